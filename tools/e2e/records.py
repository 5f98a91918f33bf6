#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program's binary records as the end-to-end tests read and write them:
the settings image (a profile file, an exported file) and the slots of
Macro.cfg. The offsets are the records' own (config/settings_image.h,
config/button_setting.h, config/macro_record.h), written here once.

Usage:
  records.py get FILE FIELD...     settings fields, one line ("dpi": the
                                   seven levels joined by commas)
  records.py record FILE BUTTON    "type 0xACTION target|name" of a button
  records.py macro-id FILE BUTTON  "0x%08X", the button's macro identifier
  records.py settings FILE CODE [ARG...]
                                   runs CODE with s, the settings of FILE
                                   (missing: an empty image with its magic),
                                   and args, then writes them back
  records.py settings-copy SOURCE OUT CODE [ARG...]
                                   the same from SOURCE into OUT
  records.py part FILE PART        the hex of a part of a settings image:
                                   "buttons" (the magic and the button
                                   records) or "after_buttons" (the rest)
  records.py slot FILE K           slot K of Macro.cfg: "ID REPEAT COUNT NAME
                                   EVENTS..." (press:KEY release:KEY pause:MS),
                                   "free" for an unused one
  records.py macros FILE CODE [ARG...]
                                   runs CODE with m, the macro file FILE,
                                   and args, then writes it back
  records.py new-macros FILE CODE [ARG...]
                                   the same from an empty library
"""
import os
import struct
import sys

SETTINGS_SIZE = 22124
SETTINGS_MAGIC = 0x80800210
BUTTON_COUNT = 7
BUTTONS_AT = 4
BUTTON_SIZE = 3144
TEXT_UNITS = 260
# A button record's fields: offset, format.
BUTTON_FIELDS = {
    "type": (0, "<i"),
    "macro_id": (4, "<I"),
    "combo": (12, "<I"),
    "action": (16, "<I"),
}
BUTTON_TEXTS = {"target": 20, "name": 544}
DPI_AT = 22012
DPI_LEVELS = 7
# The settings' single fields after the button records: offset, format.
SETTINGS_FIELDS = {
    "liftoff": (22076, "<i"),
    "rate": (22080, "<i"),
    "colour": (22084, "<I"),
    "custom": (22088, "<i"),
    "switch": (22092, "<i"),
    "preset": (22096, "<i"),
    "mode": (22100, "<i"),
    "precision": (22104, "<i"),
    "speed": (22108, "<i"),
    "brightness": (22112, "<i"),
    "frequency": (22116, "<i"),
    "wheel": (22120, "<i"),
}

MACRO_SLOTS = 500
MACRO_SLOT_SIZE = 4104
MACRO_TAG = 0xE8E80010
MACRO_EVENTS_AT = 24
MACRO_NAME_AT = 4024
MACRO_NAME_UNITS = 40
EVENT_KINDS = {0xC0: "press", 0xE0: "release", 0xA0: "pause"}


def press(key):
    return 0xC0000000 | key


def release(key):
    return 0xE0000000 | key


def pause(ms):
    return 0xA0000000 | ms


class Record:
    """A binary file read whole, edited in place and written whole."""

    def __init__(self, data):
        self.data = bytearray(data)

    @classmethod
    def load(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def save(self, path):
        with open(path, "wb") as f:
            f.write(bytes(self.data))


class Settings(Record):
    """A settings image: its bytes and their fields."""

    @classmethod
    def new(cls):
        s = cls(bytes(SETTINGS_SIZE))
        s.pack("<I", 0, SETTINGS_MAGIC)
        return s

    def pack(self, fmt, offset, value):
        struct.pack_into(fmt, self.data, offset, value)

    def unpack(self, fmt, offset):
        return struct.unpack_from(fmt, self.data, offset)[0]

    @staticmethod
    def button_at(button):
        return BUTTONS_AT + BUTTON_SIZE * button

    def get(self, field):
        if field == "dpi":
            return [self.unpack("<i", DPI_AT + 4 * k) for k in range(DPI_LEVELS)]
        offset, fmt = SETTINGS_FIELDS[field]
        return self.unpack(fmt, offset)

    def set(self, field, value):
        if field == "dpi":
            for k in range(DPI_LEVELS):
                self.pack("<i", DPI_AT + 4 * k, value[k] if k < len(value) else 0)
            return
        offset, fmt = SETTINGS_FIELDS[field]
        self.pack(fmt, offset, value)

    def button(self, button, field):
        offset, fmt = BUTTON_FIELDS[field]
        return self.unpack(fmt, self.button_at(button) + offset)

    def set_button(self, button, field, value):
        offset, fmt = BUTTON_FIELDS[field]
        self.pack(fmt, self.button_at(button) + offset, value)

    def text(self, button, which):
        at = self.button_at(button) + BUTTON_TEXTS[which]
        return self.data[at:at + 2 * TEXT_UNITS].decode("utf-16-le").split("\0")[0]

    def set_text(self, button, which, text, clear=False):
        """The text and its terminating zero; clear: the rest of the field zero too."""
        at = self.button_at(button) + BUTTON_TEXTS[which]
        raw = text.encode("utf-16-le") + b"\0\0"
        if len(raw) > 2 * TEXT_UNITS:
            raise ValueError("text longer than its field: " + text)
        if clear:
            raw += bytes(2 * TEXT_UNITS - len(raw))
        self.data[at:at + len(raw)] = raw

    def fill_text(self, button, which, unit):
        """The whole text field of one unit repeated, with no terminating zero."""
        at = self.button_at(button) + BUTTON_TEXTS[which]
        self.data[at:at + 2 * TEXT_UNITS] = unit.encode("utf-16-le") * TEXT_UNITS

    def end_texts(self, button):
        """A zero in the last unit of both text fields."""
        for offset in BUTTON_TEXTS.values():
            self.pack("<H", self.button_at(button) + offset + 2 * (TEXT_UNITS - 1), 0)


class MacroFile(Record):
    """Macro.cfg: 500 slots of 4104 bytes."""

    @classmethod
    def new(cls):
        return cls(bytes(MACRO_SLOTS * MACRO_SLOT_SIZE))

    def put(self, slot, ident, name, events, repeat=1, size=None, tag=MACRO_TAG):
        """A macro in slot; size defaults to 104 + 4 per event (0 for a free slot)."""
        at = slot * MACRO_SLOT_SIZE
        if size is None:
            size = 104 + 4 * len(events)
        struct.pack_into("<6I", self.data, at, size, tag, ident, 0, repeat, len(events))
        struct.pack_into("<%dI" % len(events), self.data, at + MACRO_EVENTS_AT, *events)
        raw = name.encode("utf-16-le")
        if len(raw) > 2 * (MACRO_NAME_UNITS - 1):
            raise ValueError("macro name too long: " + name)
        self.data[at + MACRO_NAME_AT:at + MACRO_NAME_AT + len(raw)] = raw

    def slot(self, k):
        """(ident, repeat, name, events) of slot k, or None when it is free."""
        s = self.data[MACRO_SLOT_SIZE * k:MACRO_SLOT_SIZE * (k + 1)]
        size, tag, ident, _, repeat, count = struct.unpack_from("<6I", s, 0)
        if size < 108 and tag >> 16 != MACRO_TAG >> 16:
            return None
        name = s[MACRO_NAME_AT:MACRO_SLOT_SIZE].decode("utf-16-le").split("\0")[0]
        events = list(struct.unpack_from("<%dI" % count, s, MACRO_EVENTS_AT))
        return ident, repeat, name, events


def slot_line(macros, k):
    found = macros.slot(k)
    if found is None:
        return "free"
    ident, repeat, name, events = found
    words = []
    for w in events:
        kind = EVENT_KINDS.get(w >> 24, "other")
        value = w & 0xFFFFFF
        words.append("%s:%s" % (kind, value if kind == "pause" else "%02X" % value))
    return "%08X %d %d %s %s" % (ident, repeat, len(events), name.replace(" ", "_"),
                                 " ".join(words))


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    command, path = argv[1], argv[2]
    if command == "get":
        s = Settings.load(path)
        out = []
        for field in argv[3:]:
            value = s.get(field)
            out.append(",".join(map(str, value)) if field == "dpi" else str(value))
        print(" ".join(out))
    elif command == "record":
        s = Settings.load(path)
        b = int(argv[3])
        print(s.button(b, "type"), "0x%08X" % s.button(b, "action"),
              s.text(b, "target") + "|" + s.text(b, "name"))
    elif command == "macro-id":
        print("0x%08X" % Settings.load(path).button(int(argv[3]), "macro_id"))
    elif command in ("settings", "settings-copy"):
        out, rest = (argv[3], argv[4:]) if command == "settings-copy" else (path, argv[3:])
        s = Settings.load(path) if os.path.exists(path) else Settings.new()
        exec(rest[0], {"s": s, "args": rest[1:]})
        s.save(out)
    elif command == "part":
        with open(path, "rb") as f:
            data = f.read()
        print((data[:DPI_AT] if argv[3] == "buttons" else data[DPI_AT:]).hex())
    elif command == "slot":
        print(slot_line(MacroFile.load(path), int(argv[3])))
    elif command in ("macros", "new-macros"):
        m = MacroFile.new() if command == "new-macros" else MacroFile.load(path)
        exec(argv[3], {"m": m, "args": argv[4:], "press": press, "release": release,
                       "pause": pause})
        m.save(path)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
