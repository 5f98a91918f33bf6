#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lays out the program folder as it ships, for the installer and the portable
archive: both programs, the skins (every scale's picture set), the language
files, the empty FWUpdate\\new_version folder and the empty macro library.
Usage: stage.py [--link] DIST_DIR STAGE_DIR
--link: the pictures are hard links to DIST_DIR's (copies where the file
system cannot link), for a folder whose pictures are only read (the
packages' stage, the end-to-end tests' copies): the sets of all scales are
hundreds of megabytes."""
import os
import shutil
import sys
from pathlib import Path

# The size of the macro library that the utility's first start expects.
MACRO_FILE_SIZE = 2_052_000


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def main():
    args = sys.argv[1:]
    link = args[:1] == ["--link"]
    if link:
        args = args[1:]
    if len(args) != 2:
        raise SystemExit(__doc__)
    dist, stage = Path(args[0]), Path(args[1])
    # dist/ also holds what the tests leave there (profiles, a used macro
    # library) and the control gallery: only the listed parts ship.
    shutil.rmtree(stage, ignore_errors=True)
    stage.mkdir(parents=True)
    for program in ("K47MouseDriver.exe", "Start.exe"):
        shutil.copy2(dist / program, stage / program)
    # The gallery's pictures serve the control gallery of the tests only.
    shutil.copytree(dist / "skins", stage / "skins", ignore=shutil.ignore_patterns("Gallery"),
                    copy_function=link_or_copy if link else shutil.copy2)
    shutil.copytree(dist / "Language", stage / "Language")
    (stage / "FWUpdate" / "new_version").mkdir(parents=True)
    with open(stage / "Macro.cfg", "wb") as macros:
        macros.write(bytes(MACRO_FILE_SIZE))


if __name__ == "__main__":
    main()
