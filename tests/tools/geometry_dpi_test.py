#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""geometry.py --dpi gives the places the program lays out at a scale: the
same rounding as DisplayScale::Px (tests/controls_model/display_scale_test.cpp
has the same table), each coordinate on its own, 96 as the layout is."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(ROOT, "tools", "skins", "geometry.py")
LAYOUT = os.path.join(ROOT, "tools", "skins", "layout.json")

CASES = [  # dpi, value, scaled
    (96, 37, 37), (120, 1, 1), (120, 2, 3), (120, 958, 1198), (144, 1, 2), (144, 3, 5),
    (144, 958, 1437), (168, 648, 1134), (192, 958, 1916), (144, -3, -4), (120, -2, -2),
]


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *args], check=True, capture_output=True,
                          text=True).stdout.split()


def words(*args):
    return [int(v) for v in run(*args)]


def main():
    failures = []
    for dpi, value, scaled in CASES:
        got = words("--dpi", str(dpi), "px", str(value))
        if got != [scaled]:
            failures.append("px %d at %d: %s, not %d" % (value, dpi, got, scaled))
    for dpi in (96, 120, 144, 168, 192):
        size = words("--dpi", str(dpi), "size", LAYOUT, "main_window")
        if size != [(958 * dpi + 48) // 96, (648 * dpi + 48) // 96]:
            failures.append("main window at %d: %s" % (dpi, size))
        rect = words("--dpi", str(dpi), "rect", LAYOUT, "main.apply")
        plain = words("rect", LAYOUT, "main.apply")
        if rect != words("--dpi", str(dpi), "px", *map(str, plain)):
            failures.append("main.apply at %d: %s" % (dpi, rect))
        point = words("--dpi", str(dpi), "point", LAYOUT, "main.apply")
        if not (rect[0] < point[0] < rect[2] and rect[1] < point[1] < rect[3]):
            failures.append("main.apply's click at %d: %s outside %s" % (dpi, point, rect))
    for bad in (["--dpi", "x", "px", "1"], ["--dpi", "1000", "px", "1"]):
        if subprocess.run([sys.executable, SCRIPT, *bad], capture_output=True).returncode == 0:
            failures.append("accepted " + " ".join(bad))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
