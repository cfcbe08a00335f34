#!/usr/bin/env python3
"""Checks that scripts/demo-system.sh starts each simulated drive of the demo system
with the capacity the demo system file names for that station, so that System Read
on the demo finds no size difference. Argument: the repository's top folder."""
import re
import struct
import sys


def main():
    script = open(sys.argv[1] + "/scripts/demo-system.sh", encoding="utf-8").read()
    listed = re.search(r"capacities=\(([^)]*)\)", script)
    if listed is None:
        print("demo-system.sh: no capacities of the demo system")
        return 1
    named = []
    for escaped in re.findall(r"'((?:\\x[0-9a-fA-F]{2}){4})'", listed.group(1)):
        raw = bytes(int(h, 16) for h in re.findall(r"\\x([0-9a-fA-F]{2})", escaped))
        named.append(round(struct.unpack("<f", raw)[0], 4))
    started = {}
    for number, kw in re.findall(r'--station "(\d+):\$\{demo_models\[\d+\]\}(?:@([0-9.]+))?"', script):
        started[int(number)] = float(kw) if kw else None
    faults = []
    for number, kw in enumerate(named):
        if started.get(number) != kw:
            faults.append(f"station {number}: the demo system names {kw} kW, drivesim starts it with "
                          f"{started.get(number, 'no station')}")
    if len(started) != len(named):
        faults.append(f"{len(started)} simulated stations for {len(named)} in the demo system")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
