#!/usr/bin/env python3
"""Checks that the includes between the rooms of the tree point down.

A room is a top-level folder that builds one library; the top-level CMakeLists.txt lists them in
dependency order. A room's sources may include the headers of its own room and of the rooms listed
before it; an include of a room listed after it is a fault unless it is one of the ties below, whose
headers include nothing of the room below them. Nothing outside tests/ and bench/ includes a file
under tests/.

Usage: check_room_includes.py SOURCE_ROOT. Prints one line per fault and exits 1 when there is one.
"""
import os
import re
import sys

# Includes that point up a room, each with the reason it cannot point down. Each one names a
# header of declarations only, which includes nothing of the room below it: no chain of includes
# leads from a room back into itself.
UPWARD_TIES = {
    ("raster", "drawing/batch_target.h"):
        "the fills on the batch-draw target and the icon routines read the target's globals, "
        "which the drawing library's batch draw owns and sets",
    ("raster", "drawing/blend_table.h"):
        "the icon routines blend through the drawing library's blend table, built with its shape tables",
    ("raster", "drawing/graph_setup.h"):
        "the graphics library's start and end build and free the drawing library's shape and font tables",
    ("host", "app/core/ix_wendax.h"):
        "the host's entry functions drive the application object g_obApp, which has no base class "
        "the host could declare; they see only its class declaration",
}

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
MAY_INCLUDE_TESTS = ("tests", "bench")


def rooms_in_order(root):
    """The rooms as the top-level CMakeLists.txt adds them: foreach(module ...) ... endforeach()."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as cmake:
        match = re.search(r"foreach\(module\s+([^)]*)\)", cmake.read())
    if match is None:
        sys.exit("check_room_includes: no foreach(module ...) list of rooms in CMakeLists.txt")
    return match.group(1).split()


def sources(root):
    """Every source file outside the build folders, as a path relative to root."""
    for top in sorted(os.listdir(root)):
        if top.startswith((".", "build")) or not os.path.isdir(os.path.join(root, top)):
            continue
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def includes(root, path):
    """(line number, included path) of every quoted include of the file."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    root = sys.argv[1]
    rooms = rooms_in_order(root)
    rank = {room: position for position, room in enumerate(rooms)}
    allowed = dict(UPWARD_TIES)
    used = set()
    faults = []
    for path in sources(root):
        top = path.split(os.sep)[0]
        for number, included in includes(root, path):
            target = included.split("/")[0]
            if top in rank and target in rank and rank[target] > rank[top]:
                fault = f"includes {included}, of the room {target} above {top}"
            elif target == "tests" and top not in MAY_INCLUDE_TESTS:
                fault = f"includes {included} from outside tests/ and bench/"
            else:
                continue
            if (top, included) in allowed:
                used.add((top, included))
            else:
                faults.append(f"{path}:{number}: {fault}")
    for top, included in sorted(allowed.keys() - used):
        faults.append(f"{top} no longer includes {included}: remove it from the allowed includes")
    for top, header in sorted(UPWARD_TIES.keys() & used):
        for number, included in includes(root, header):
            if included.split("/")[0] == top:
                faults.append(f"{header}:{number}: includes {included}, of the room {top} that includes it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
