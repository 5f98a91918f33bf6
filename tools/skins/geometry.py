#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The rectangles, polygons and click points of layout.json's elements with ids.

Usage:
  geometry.py header LAYOUT OUT_H   the portable C++ header the code reads
  geometry.py [--dpi N] point LAYOUT ID
                                    "x y": where the end-to-end tests click ID
  geometry.py [--dpi N] rect LAYOUT ID
                                    "left top right bottom": ID's rectangle or
                                    its polygon's bounding box
  geometry.py [--dpi N] size LAYOUT PICTURE
                                    "width height" of a picture
  geometry.py --dpi N px VALUE...   lengths of the layout at N dots per inch

--dpi N gives the places as the program lays them out at N dots per inch
(96 is 100 %): every coordinate scaled on its own, rounding half up, as the
program and the picture generator round them.

An element with "id" is a place the code uses: a control sits there, the
program draws there, or a test clicks there. Its "rect" is (left, top,
right, bottom) with right and bottom outside it, as Windows has it; its
"points" are a polygon's corners. The click point is "click" when given,
otherwise the rectangle's centre or the polygon's centroid.
"""
import json
import math
import os
import re
import sys

ID = re.compile(r"^[a-z][a-z0-9_]*(\.[a-z0-9_]+)*$")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def constant(name):
    """kMainTabLighting for "main.tab.lighting", kMainWindow for "main_window"."""
    return "k" + "".join(part[:1].upper() + part[1:] for part in re.split(r"[._]", name))


def at_dpi(value, dpi):
    """A coordinate of the layout at dpi: floor((v * dpi + 48) / 96)."""
    return (value * dpi + 48) // 96


def half_up(value):
    return int(math.floor(value + 0.5))


def bounds(element):
    if "rect" in element:
        return list(element["rect"])
    xs = [p[0] for p in element["points"]]
    ys = [p[1] for p in element["points"]]
    return [min(xs), min(ys), max(xs), max(ys)]


def centroid(points):
    area = cx = cy = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        cross = x0 * y1 - x1 * y0
        area += cross
        cx += (x0 + x1) * cross
        cy += (y0 + y1) * cross
    area /= 2
    return [half_up(cx / (6 * area)), half_up(cy / (6 * area))]


def click(element):
    if "click" in element:
        return list(element["click"])
    if "rect" in element:
        l, t, r, b = element["rect"]
        return [(l + r) // 2, (t + b) // 2]
    return centroid([tuple(p) for p in element["points"]])


def elements(layout):
    """(picture, element) of every element with an id, in the layout's order."""
    seen = set()
    for picture in layout["pictures"]:
        for element in picture.get("elements", []):
            if "id" not in element:
                continue
            name = element["id"]
            if not ID.match(name):
                raise SystemExit("bad id (lower case, digits, _ and .): " + name)
            if name in seen:
                raise SystemExit("id used twice: " + name)
            if ("rect" in element) == ("points" in element):
                raise SystemExit(name + ": an id needs either a rect or points")
            seen.add(name)
            yield picture, element


def find(layout, name):
    for _, element in elements(layout):
        if element["id"] == name:
            return element
    raise SystemExit("no element with id " + name)


def ints(values):
    return ", ".join(str(v) for v in values)


def words(values):
    return " ".join(str(v) for v in values)


def header(layout):
    out = [
        "// Generated from tools/skins/layout.json by tools/skins/geometry.py: edit those.",
        "// Rectangles are (left, top, right, bottom), right and bottom outside, in pixels",
        "// of their picture; polygons list their corners in order.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstddef>",
        "",
        '#include "controls/model/geometry.h"',
        "",
        "namespace k47::geometry {",
        "",
        "// The code's own rectangle and point, so a place of the layout is one as it is.",
        "using Rect = ::k47::Rect;",
        "using Point = ::k47::Point;",
        "struct Size {",
        "    int width;",
        "    int height;",
        "};",
        "",
        "// A rectangle as the platform's own, such as RECT: ToRect<RECT>(kMainApply).",
        "template <typename R>",
        "constexpr R ToRect(const Rect& r)",
        "{",
        "    return R{r.left, r.top, r.right, r.bottom};",
        "}",
        "",
        "// A polygon's corners as the platform's points, such as POINT.",
        "template <typename P, std::size_t N>",
        "constexpr std::array<P, N> ToPoints(const Point (&corners)[N])",
        "{",
        "    std::array<P, N> out{};",
        "    for (std::size_t i = 0; i < N; ++i)",
        "        out[i] = P{corners[i].x, corners[i].y};",
        "    return out;",
        "}",
        "",
        "// The pictures' sizes.",
    ]
    names = set()

    def define(name):
        if name in names:
            raise SystemExit("two things would be named " + name)
        names.add(name)
        return name

    for picture in layout["pictures"]:
        name = define(constant(picture["name"]) + "Size")
        out.append("constexpr Size {}{{{}}};".format(name, ints(picture["size"])))
    table = []
    current = None
    for picture, element in elements(layout):
        if picture is not current:
            current = picture
            out += ["", "// " + picture["name"]]
        name = define(constant(element["id"]))
        if "rect" in element:
            out.append("constexpr Rect {}{{{}}};".format(name, ints(element["rect"])))
            corners = "nullptr, 0"
        else:
            points = ", ".join("{{{}}}".format(ints(p)) for p in element["points"])
            out.append("constexpr Point {}[] = {{{}}};".format(name, points))
            corners = "{}, {}".format(name, len(element["points"]))
        table.append('    {{"{}", {}, {{{}}}, {}, {{{}}}}},'.format(
            element["id"], constant(picture["name"]) + "Size", ints(bounds(element)), corners,
            ints(click(element))))
    out += [
        "",
        "// Every element with an id, for the checks of the layout.",
        "struct Element {",
        "    const char* id;",
        "    Size picture;         // the size of the picture it sits in",
        "    Rect bounds;          // its rectangle, or its polygon's bounding box",
        "    const Point* corners; // its polygon's corners; nullptr for a rectangle",
        "    int cornerCount;",
        "    Point click;          // where the end-to-end tests click it",
        "};",
        "constexpr Element kElements[] = {",
    ] + table + [
        "};",
        "",
        "} // namespace k47::geometry",
        "",
    ]
    return "\n".join(out)


def main(argv):
    argv = list(argv)
    dpi = 96
    if len(argv) > 2 and argv[1] == "--dpi":
        try:
            dpi = int(argv[2])
        except ValueError:
            raise SystemExit("--dpi needs a whole number")
        if not 48 <= dpi <= 480:
            raise SystemExit("--dpi out of range (48 to 480)")
        del argv[1:3]
    if len(argv) >= 2 and argv[1] == "px":
        print(words(at_dpi(int(v), dpi) for v in argv[2:]))
        return
    if len(argv) != 4:
        raise SystemExit(__doc__)
    command, layout_path, arg = argv[1:]
    layout = load(layout_path)

    def scaled(values):
        return words(at_dpi(v, dpi) for v in values)

    if command == "header":
        text = header(layout)
        # Written only when it changes, so a new colour rebuilds no code.
        try:
            with open(arg, encoding="utf-8") as f:
                if f.read() == text:
                    return
        except FileNotFoundError:
            pass
        os.makedirs(os.path.dirname(os.path.abspath(arg)), exist_ok=True)
        with open(arg, "w", encoding="utf-8") as f:
            f.write(text)
    elif command == "point":
        print(scaled(click(find(layout, arg))))
    elif command == "rect":
        print(scaled(bounds(find(layout, arg))))
    elif command == "size":
        for picture in layout["pictures"]:
            if picture["name"] == arg:
                print(scaled(picture["size"]))
                return
        raise SystemExit("no picture " + arg)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
