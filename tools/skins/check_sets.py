#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the drawn picture sets against the layout and the resource scripts.

Usage: check_sets.py LAYOUT DIST_DIR BITMAP_DIR SOURCE_DIR

- Every picture of every set (100 % in DIST_DIR/skins and BITMAP_DIR, the
  others in DIST_DIR/skins/<percent>/) has the size of the layout's picture
  at that scale, rounded as the program rounds (each length on its own, half
  up); an icon holds its two sizes at that scale.
- Every picture the resource scripts compile in has a file of that name in
  the program's table of resource pictures (framework/resource_picture.cpp),
  under the same id, so that the other scales read it from their sets.
"""
import os
import re
import struct
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_skins  # noqa: E402

SETS = (96, 120, 144, 168, 192)


def icon_sizes(path):
    with open(path, "rb") as f:
        data = f.read()
    _, kind, count = struct.unpack_from("<HHH", data)
    assert kind == 1, path
    return [(data[6 + 16 * i] or 256, data[7 + 16 * i] or 256) for i in range(count)]


def check_sizes(layout, dist, bitmaps):
    problems, count = [], 0
    for dpi in SETS:
        generate_skins.DPI = dpi
        px = generate_skins.px
        for picture in layout["pictures"]:
            want = tuple(px(v) for v in picture["size"])
            for names in picture["states"].values():
                for name in names if isinstance(names, list) else [names]:
                    path = generate_skins.set_path(name, dist, bitmaps)
                    count += 1
                    if not os.path.exists(path):
                        problems.append("missing: " + path)
                    elif name.endswith(".ico"):
                        got = icon_sizes(path)
                        if got != [want, (px(32), px(32))]:
                            problems.append("%s: icon sizes %s at %d dpi" % (path, got, dpi))
                    else:
                        with Image.open(path) as image:
                            if image.size != want:
                                problems.append("%s: %s, not %s" % (path, image.size, want))
    generate_skins.DPI = 96
    return problems, count


def check_resource_table(source):
    ids = {}
    with open(os.path.join(source, "resources", "resource_ids.h"), encoding="utf-8") as f:
        for name, value in re.findall(r"#define\s+(\w+)\s+(\d+)", f.read()):
            ids[name] = int(value)

    def number(token):
        return int(token) if token.isdigit() else ids[token]

    compiled = {}
    for script in ("resources/k47_dialogs.rc.in", "app/k47_mouse_driver.rc.in"):
        with open(os.path.join(source, script), encoding="utf-8") as f:
            for token, name in re.findall(
                    r'^(\w+)\s+(?:BITMAP|PNG|ICON)\s+"@K47_SKIN_BITMAPS@/([^"]+)"', f.read(),
                    re.M):
                compiled[number(token)] = name
    with open(os.path.join(source, "framework", "resource_picture.cpp"), encoding="utf-8") as f:
        table = {number(token): name
                 for token, name in re.findall(r'\{(\w+), L"([^"]+)"\}', f.read())}
    return ["resource %d is %s in the scripts but %s in the table" %
            (key, compiled.get(key), table.get(key))
            for key in sorted(set(compiled) | set(table)) if compiled.get(key) != table.get(key)]


def main(argv):
    if len(argv) != 5:
        raise SystemExit(__doc__)
    import json
    layout_path, dist, bitmaps, source = argv[1:]
    with open(layout_path, encoding="utf-8") as f:
        layout = json.load(f)
    problems, count = check_sizes(layout, dist, bitmaps)
    problems += check_resource_table(source)
    for problem in problems:
        print(problem)
    if problems:
        raise SystemExit(1)
    print("%d pictures in %d sets have their scaled sizes" % (count, len(SETS)))


if __name__ == "__main__":
    main(sys.argv)
