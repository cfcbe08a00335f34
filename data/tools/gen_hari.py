#!/usr/bin/env python3
"""Writes program/Hari.dat, the meters' needle table: 102 needle tips in dial
coordinates (x and y from -1000 to 1000, y up, pivot at 0,0), one record
"X,Y,0,0,0,0" a line. Tip k stands for k percent of the full scale on the dial's
270-degree arc from the lower left (225 degrees) clockwise over the top to the
lower right (-45 degrees); tip 101, for anything beyond the scale, lies a little
past the end."""
import math
import os
import sys

RADIUS = 850.0
START_DEGREES = 225.0
DEGREES_PER_PERCENT = 2.7


def tips():
    for k in range(102):
        angle = math.radians(START_DEGREES - DEGREES_PER_PERCENT * k)
        yield round(RADIUS * math.cos(angle), 1), round(RADIUS * math.sin(angle), 1)


def number(value):
    text = "%.1f" % value
    text = text[:-2] if text.endswith(".0") else text
    return "0" if text == "-0" else text


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    lines = ["%s,%s,0,0,0,0\r\n" % (number(x), number(y)) for x, y in tips()]
    with open(os.path.join(data, "program", "Hari.dat"), "w", encoding="ascii", newline="") as f:
        f.write("".join(lines))


if __name__ == "__main__":
    main()
