#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The file side of the kill test of the utility's saves.

  save_kill.py seed MACRO_CFG STATE
      writes a library of one macro of game 21 and starts the state file
  save_kill.py kill PID FOLDER SEED
      kills PID (SIGKILL, as a task manager's end of the process) either the
      moment a saved file or its replacement (*.tmp) changes, or at a random
      time; prints what it did
  save_kill.py check STATE FOLDER DRIVER_OUT REGISTRY_DUMP
      checks every saved file and registry value against the contents the
      program may have written: the one before the kill or a new one whole;
      a REGISTRY_DUMP of "-" leaves the registry to a later check
  save_kill.py learn STATE FOLDER DRIVER_OUT REGISTRY_DUMP
      the same after a normal end, which must have written the last edit
"""
import glob
import json
import os
import random
import signal
import struct
import sys
import time

MACRO_FILE_SIZE = 2052000
SLOT = 4104
REPEAT_AT = 16
PROFILE_SIZE = 22124
PROFILE_MAGIC = 0x80800210
STS_VALUES = ["LeftClickCount", "MidClickCount", "RightClickCount", "ScrollUpCount",
              "ScrollDownCount", "Distance"]
# Counted once per driver round each.
STS_PER_ROUND = {"LeftClickCount": 1, "MidClickCount": 1, "RightClickCount": 1,
                 "ScrollUpCount": 1}


def macro_image(repeat):
    """The library as the program stores it: one macro of two events."""
    slot = bytearray(SLOT)
    events = [0xC0000041, 0xE0000041]
    struct.pack_into("<6I", slot, 0, 104 + 4 * len(events), 0xE8E80010, 0x15000001, 0,
                     repeat, len(events))
    struct.pack_into("<2I", slot, 24, *events)
    name = "Kill".encode("utf-16-le")
    slot[4024:4024 + len(name)] = name
    return bytes(slot) + bytes(MACRO_FILE_SIZE - SLOT)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def seed(macro_cfg, state_path):
    with open(macro_cfg, "wb") as f:
        f.write(macro_image(3))
    save_state(state_path, {"repeat": 3, "profile": None, "sts": {}, "checks": 0,
                            "shown": 0, "torn_tmp": 0, "rounds_unchecked": 0})


def load_state(path):
    with open(path) as f:
        return json.load(f)


def save_state(path, state):
    with open(path + ".new", "w") as f:
        json.dump(state, f)
    os.replace(path + ".new", path)


def temp_files(folder):
    return glob.glob(os.path.join(folder, "*.tmp")) + \
        glob.glob(os.path.join(folder, "Profile", "*.tmp"))


def saved_files(folder):
    """The saved files and their replacements: a save changes one of them."""
    return temp_files(folder) + [os.path.join(folder, "Macro.cfg")] + \
        glob.glob(os.path.join(folder, "Profile", "*.cfg"))


def signature(folder):
    sig = {}
    for path in saved_files(folder):
        try:
            st = os.stat(path)
            sig[path] = (st.st_ino, st.st_size, st.st_mtime_ns)
        except FileNotFoundError:
            pass
    return sig


def kill(pid, folder, seed_value):
    rng = random.Random(seed_value)
    start = time.monotonic()
    pick = rng.random()
    if pick < 0.6:
        # The moment a saved file or its replacement is made, grows or is
        # replaced, give or take 2 ms: inside the write, its flush or the
        # rename. Now and then a later save than the first, and now and then
        # the profile's.
        only_profile = pick < 0.2
        wanted = 1 + rng.randrange(3)
        before = signature(folder)
        deadline = start + 8.0
        trigger = None
        while time.monotonic() < deadline and trigger is None:
            now = signature(folder)
            changed = [p for p in now if before.get(p) != now[p] and
                       (not only_profile or os.sep + "Profile" + os.sep in p)]
            if changed:
                wanted -= 1
                if wanted == 0:
                    trigger = os.path.relpath(changed[0], folder)
                before = now
            time.sleep(0.0005)
        spin = rng.random() * 0.002
        end = time.monotonic() + spin
        while time.monotonic() < end:
            pass
        how = "on %s +%.2f ms" % (trigger, spin * 1000) if trigger else "no save seen in 8 s"
    else:
        delay = rng.random() * 3.0
        time.sleep(delay)
        how = "at %.0f ms" % (delay * 1000)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        fail("the program had ended before its kill")
    print("killed %s after %.0f ms" % (how, (time.monotonic() - start) * 1000))


def driver_lines(path):
    shown, repeats, rounds = None, [], 0
    with open(path, errors="replace") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and parts[0] == "shown":
                shown = parts[1]
            elif len(parts) == 2 and parts[0] == "repeat":
                repeats.append(int(parts[1]))
                rounds += 1
    return shown, repeats, rounds


def registry_values(dump):
    values = {}
    key = None
    with open(dump, errors="replace") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line.startswith("HKEY_"):
                key = line.rsplit("\\", 1)[-1]
                continue
            parts = line.split()
            if len(parts) >= 2 and parts[1] == "REG_BINARY":
                values[(key, parts[0])] = bytes.fromhex(parts[2] if len(parts) > 2 else "")
    return values


def check(state_path, folder, driver_out, dump, ended_normally):
    state = load_state(state_path)
    shown, repeats, rounds = driver_lines(driver_out)

    # The program started on what the last run left: its macro shows the
    # repeat count of the file.
    if shown is not None:
        if shown != str(state["repeat"]):
            fail("the macro page shows %s, the file held %d" % (shown, state["repeat"]))
        state["shown"] += 1

    with open(os.path.join(folder, "Macro.cfg"), "rb") as f:
        data = f.read()
    if len(data) != MACRO_FILE_SIZE:
        fail("Macro.cfg holds %d bytes" % len(data))
    repeat = struct.unpack_from("<I", data, REPEAT_AT)[0]
    if data != macro_image(repeat):
        fail("Macro.cfg is neither its old nor a new content (repeat %d)" % repeat)
    if repeat != state["repeat"] and repeat not in repeats:
        fail("Macro.cfg holds repeat %d, never typed" % repeat)
    if ended_normally and repeats and repeat != repeats[-1]:
        fail("the end of the program left repeat %d, not the last typed %d"
             % (repeat, repeats[-1]))
    state["repeat"] = repeat

    for path in sorted(glob.glob(os.path.join(folder, "Profile", "Profile*.cfg"))):
        with open(path, "rb") as f:
            image = f.read()
        if len(image) != PROFILE_SIZE or struct.unpack_from("<I", image)[0] != PROFILE_MAGIC:
            fail("%s is cut short or foreign (%d bytes)" % (path, len(image)))
        if os.path.basename(path) == "Profile1.cfg":
            if state["profile"] is None or ended_normally:
                state["profile"] = image.hex()
            elif image.hex() != state["profile"]:
                fail("Profile1.cfg is neither its old nor its new content")

    values = registry_values(dump) if dump != "-" else {}
    info = values.get(("K47", "ConfigInfo"))
    if info is not None and len(info) != 8000:
        fail("ConfigInfo holds %d bytes" % len(info))
    for name in STS_VALUES:
        value = values.get(("STS", name))
        if value is None:
            continue
        if len(value) != 4:
            fail("%s holds %d bytes" % (name, len(value)))
        count = struct.unpack("<I", value)[0]
        before = state["sts"].get(name, 0)
        most = before + STS_PER_ROUND.get(name, 1 << 31) * (rounds + state["rounds_unchecked"])
        if not before <= count <= most:
            fail("%s is %d, after %d and %d rounds" % (name, count, before, rounds))
        state["sts"][name] = count
    if values:
        state["rounds_unchecked"] = 0

    if not values:
        state["rounds_unchecked"] += rounds
    state["torn_tmp"] += sum(1 for p in temp_files(folder)
                             if os.path.getsize(p) not in (MACRO_FILE_SIZE, PROFILE_SIZE))
    state["checks"] += 1
    save_state(state_path, state)
    print("ok: repeat %d, %d rounds, statistics %s" %
          (repeat, rounds, ",".join(str(state["sts"].get(n, "-")) for n in STS_VALUES)))


def main(argv):
    if argv[1] == "seed":
        seed(argv[2], argv[3])
    elif argv[1] == "kill":
        kill(int(argv[2]), argv[3], int(argv[4]))
    elif argv[1] in ("check", "learn"):
        check(argv[2], argv[3], argv[4], argv[5], argv[1] == "learn")
    elif argv[1] == "summary":
        state = load_state(argv[2])
        print("%d checks, %d starts showed the saved macro, %d replacement files left "
              "cut short by a kill" % (state["checks"], state["shown"], state["torn_tmp"]))
    else:
        fail("unknown command " + argv[1])


if __name__ == "__main__":
    main(sys.argv)
