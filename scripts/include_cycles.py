#!/usr/bin/env python3
"""Lists the include cycles among the units of each source folder.

A unit is a header and its source file (Foo.h and Foo.cpp); unit A depends on unit B
when A's header or source includes B's header. A cycle is a group of two or more
units of one folder that reach each other. Prints each cycle and exits 1 when there
is one; exits 0 when there is none.

    python3 scripts/include_cycles.py [root] [folder ...]

The folders default to every folder under app/, server/, linedrv/, mathlib/,
platform/, modelfile/, editor/, uninstall/ and tools/ that holds sources.
"""

import os
import re
import sys
from collections import defaultdict

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".c")
TOP_FOLDERS = ("app", "server", "linedrv", "mathlib", "platform", "modelfile", "editor", "uninstall", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    return os.path.splitext(path)[0]


def folder_units(root, folder):
    """The units of one folder (no subfolders) and the headers each unit includes."""
    includes = defaultdict(set)
    base = os.path.join(root, folder)
    for name in sorted(os.listdir(base)):
        path = os.path.join(base, name)
        if not os.path.isfile(path) or not name.endswith(SOURCE_ENDINGS):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        unit = unit_of(os.path.join(folder, name))
        includes[unit]
        for target in INCLUDE.findall(text):
            includes[unit].add(target)
    return includes


def resolve(unit, target, units):
    """The unit of the folder an include names, or None when it names none of them."""
    for candidate in (target, os.path.join(os.path.dirname(unit), target)):
        named = unit_of(os.path.normpath(candidate))
        if named in units and named != unit:
            return named
    return None


def cycles(graph):
    """Strongly connected groups of two or more units (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def source_folders(root):
    for top in TOP_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            if any(name.endswith(SOURCE_ENDINGS) for name in filenames):
                yield os.path.relpath(dirpath, root)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folders = argv[2:] or list(source_folders(root))
    total = 0
    for folder in folders:
        includes = folder_units(root, folder)
        graph = {u: {r for t in targets if (r := resolve(u, t, includes)) is not None} for u, targets in includes.items()}
        for group in cycles(graph):
            total += 1
            print(f"{folder}: " + ", ".join(os.path.basename(u) for u in group))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
