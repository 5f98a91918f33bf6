#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the version resource of a Windows program: the fixed file and
product versions, then its strings, one "name=value" a line.
Usage: pe_version.py FILE.exe"""
import struct
import sys

RT_VERSION = 16


def resource_data(pe, kind):
    """The bytes of the first resource of a type, found through .rsrc."""
    (pe_at,) = struct.unpack_from("<I", pe, 0x3C)
    if pe[pe_at:pe_at + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", pe, pe_at + 6)
    optional = pe_at + 24
    magic = struct.unpack_from("<H", pe, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva = struct.unpack_from("<I", pe, directories + 2 * 8)[0]
    table = optional + optional_size
    for i in range(sections):
        _, virtual_size, rva, raw_size, raw_at = struct.unpack_from("<8sIIII", pe, table + 40 * i)
        if rva <= rsrc_rva < rva + max(virtual_size, raw_size):
            base = raw_at + (rsrc_rva - rva)
            delta = raw_at - rva
            break
    else:
        raise ValueError("no resource section")

    def entries(at):
        named, numbered = struct.unpack_from("<12xHH", pe, at)
        for n in range(named + numbered):
            ident, target = struct.unpack_from("<II", pe, at + 16 + 8 * n)
            yield ident, target

    def first(at, ident=None):
        for entry, target in entries(at):
            if ident is None or entry == ident:
                return target
        raise ValueError("resource not found")

    name_dir = first(base, kind) & 0x7FFFFFFF
    lang_dir = first(base + name_dir) & 0x7FFFFFFF
    leaf = first(base + lang_dir)
    data_rva, size = struct.unpack_from("<II", pe, base + leaf)
    return pe[data_rva + delta:data_rva + delta + size]


def blocks(data, at, end):
    """The child blocks (key, value bytes, children range) between at and end."""
    while at < end:
        length, value_length, value_type = struct.unpack_from("<HHH", data, at)
        if length == 0:
            return
        key_end = at + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[at + 6:key_end].decode("utf-16-le")
        value_at = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if value_type == 1 else value_length
        value = data[value_at:value_at + value_size]
        children = (value_at + value_size + 3) & ~3
        yield key, value, children, at + length
        at = (at + length + 3) & ~3


def main():
    pe = open(sys.argv[1], "rb").read()
    data = resource_data(pe, RT_VERSION)
    root = next(blocks(data, 0, len(data)))
    _, fixed, children, end = root
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != 0xFEEF04BD:
        raise ValueError("no fixed version information")

    def quad(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    print(f"fixed.file={quad(file_ms, file_ls)}")
    print(f"fixed.product={quad(product_ms, product_ls)}")
    for key, _, table_at, table_end in blocks(data, children, end):
        if key != "StringFileInfo":
            continue
        for _, _, strings_at, strings_end in blocks(data, table_at, table_end):
            for name, value, _, _ in blocks(data, strings_at, strings_end):
                print(f"{name}={value.decode('utf-16-le').rstrip(chr(0))}")


if __name__ == "__main__":
    main()
