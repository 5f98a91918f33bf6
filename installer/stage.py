#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lays out the program folder as it ships, for the installer and the portable
archive: both programs, the skins, the language files, the empty
FWUpdate\\new_version folder and the empty macro library.
Usage: stage.py DIST_DIR STAGE_DIR"""
import shutil
import sys
from pathlib import Path

# The size of the macro library that the utility's first start expects.
MACRO_FILE_SIZE = 2_052_000


def main():
    dist, stage = Path(sys.argv[1]), Path(sys.argv[2])
    # dist/ also holds what the tests leave there (profiles, a used macro
    # library) and the control gallery: only the listed parts ship.
    shutil.rmtree(stage, ignore_errors=True)
    stage.mkdir(parents=True)
    for program in ("K47MouseDriver.exe", "Start.exe"):
        shutil.copy2(dist / program, stage / program)
    # The gallery's pictures serve the control gallery of the tests only.
    shutil.copytree(dist / "skins", stage / "skins", ignore=shutil.ignore_patterns("Gallery"))
    shutil.copytree(dist / "Language", stage / "Language")
    (stage / "FWUpdate" / "new_version").mkdir(parents=True)
    with open(stage / "Macro.cfg", "wb") as macros:
        macros.write(bytes(MACRO_FILE_SIZE))


if __name__ == "__main__":
    main()
