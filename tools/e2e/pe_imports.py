#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that Windows programs import only Known DLLs the ordinary way.

A DLL imported the ordinary way is loaded before the program runs a line, and
unless Windows keeps it among its Known DLLs it is looked for in the program's
folder first. Every other DLL must be delay-loaded. Prints each program's
ordinary imports, and fails on any outside the list below.
Usage: pe_imports.py PROGRAM.exe..."""
import struct
import sys

# The Known DLLs that every supported Windows lists (HKLM\SYSTEM\
# CurrentControlSet\Control\Session Manager\KnownDLLs), kept to the names that
# are certain; ntdll.dll is always mapped first. A DLL that only some versions
# list (gdiplus, for one) counts as not known.
KNOWN_DLLS = {
    "ntdll.dll", "kernel32.dll", "advapi32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll",
    "msvcrt.dll", "ole32.dll", "oleaut32.dll", "rpcrt4.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "ws2_32.dll", "psapi.dll", "normaliz.dll", "nsi.dll", "wldap32.dll",
    "imagehlp.dll", "msctf.dll", "clbcatq.dll", "sechost.dll",
}

IMPORT_DIRECTORY = 1


class Pe:
    def __init__(self, data):
        self.data = data
        (pe_at,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe_at:pe_at + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe_at + 6)
        optional = pe_at + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        self.directories = optional + (112 if magic == 0x20B else 96)
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8xIIII", data, table + 40 * i)
                         for i in range(sections)]

    def offset(self, rva):
        for virtual_size, at, raw_size, raw_at in self.sections:
            if at <= rva < at + max(virtual_size, raw_size):
                return raw_at + rva - at
        raise ValueError(f"address {rva:#x} in no section")

    def directory(self, index):
        return struct.unpack_from("<II", self.data, self.directories + 8 * index)

    def name_at(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def dll_names(self, index, entry_size, name_field):
        rva, size = self.directory(index)
        names = []
        if rva == 0 or size == 0:
            return names
        at = self.offset(rva)
        while True:
            entry = self.data[at:at + entry_size]
            if len(entry) < entry_size or entry == bytes(entry_size):
                return names
            (name_rva,) = struct.unpack_from("<I", entry, name_field)
            names.append(self.name_at(name_rva))
            at += entry_size


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    failed = False
    for path in sys.argv[1:]:
        pe = Pe(open(path, "rb").read())
        ordinary = pe.dll_names(IMPORT_DIRECTORY, 20, 12)
        print(f"{path}\n  imports: {', '.join(ordinary)}")
        if not ordinary:
            print(f"FAILED: {path}: no import table found")
            failed = True
        for name in ordinary:
            if name.lower() not in KNOWN_DLLS:
                print(f"FAILED: {path} imports {name}, which is not a Known DLL: "
                      "a file of that name beside the program would be loaded")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
