#!/usr/bin/env python3
"""Writes the shipped model definition files: one Japanese .INV (Shift-JIS) and one
English .INE (Windows-1252) per model file, into data/files/jp and data/files/us.

The output is deterministic: running the script again gives the same bytes.
Usage: gen_models.py [data folder]   (default: the folder above this script)
"""
import os
import sys

from params import parameter_records

# name, file base, series, voltage code, machine code, type code, capacities (kW),
# options, software version
MODELS = [
    ("VQ-L320", "VQL320", 191, 2, "00BF", "L", [0.1, 0.2, 0.4, 0.75, 1.5, 2.2, 3.7],
     ["xx", "OPT-AX1", "OPT-RS1"], "1.02"),
    ("VQ-M320", "VQM320", 245, 2, "00F5", "M", [0.4, 0.75, 1.5, 2.2, 3.7, 5.5, 7.5, 11, 15, 22, 30, 37, 45, 55],
     ["xx", "OPT-AX1", "OPT-DA1", "OPT-RS1", "OPT-CC1"], "2.10"),
    ("VQ-M320J", "VQM320J", 170, 2, "00AA", "MJ", [0.4, 0.75, 1.5, 2.2, 3.7, 5.5, 7.5],
     ["xx", "OPT-RS1"], "1.30"),
    ("VQ-M440", "VQM440", 247, 4, "00F7", "M4", [0.4, 0.75, 1.5, 2.2, 3.7, 5.5, 7.5, 11, 15, 18.5, 22, 30, 37, 45, 55],
     ["xx", "OPT-AX1", "OPT-DA1", "OPT-CC1", "OPT-NC1"], "3.05"),
    ("VQ-M440", "VQM440L", 247, 4, "00F7", "M4", [75, 90, 110, 132, 160, 185, 220, 250, 280, 315, 355, 400, 450, 500, 560],
     ["xx", "OPT-AX1", "OPT-DA1", "OPT-CC1", "OPT-NC1"], "3.05"),
    ("VQ-M440-EC", "VQM440EC", 247, 4, "00F8", "M4E", [0.4, 0.75, 1.5, 2.2, 3.7, 5.5, 7.5, 11, 15, 22],
     ["xx", "OPT-CC1"], "3.05"),
    ("VQ-M440-CH", "VQM440CH", 247, 4, "00F9", "M4C", [30, 37, 45, 55, 75, 90, 110],
     ["xx", "OPT-CC1"], "3.05"),
    ("VQ-N320", "VQN320", 85, 2, "0055", "N", [0.1, 0.2, 0.4, 0.75, 1.5, 2.2, 3.7],
     ["xx", "OPT-RS1"], "1.10"),
    ("VQ-R320", "VQR320", 69, 2, "0045", "R", [0.4, 0.75, 1.5, 2.2, 3.7, 5.5, 7.5, 11, 15],
     ["xx", "OPT-AX1", "OPT-RS1"], "1.21"),
    ("VQ-P340", "VQP340", 37, 4, "0025", "P", [0.75, 1.5, 2.2, 3.7, 5.5, 7.5, 11, 15, 22, 30, 37, 45, 55],
     ["xx", "OPT-ENC1", "OPT-AX1", "OPT-DA1", "OPT-CC1"], "4.00"),
    ("VQ-K340", "VQK340", 165, 4, "00A5", "K", [0.4, 0.75, 1.5, 2.2, 3.7, 5.5, 7.5, 11, 15],
     ["xx", "OPT-AX1", "OPT-RS1"], "2.01"),
    ("VX-H200", "VXH200", 0, 2, "0010", "", [0.2, 0.4, 0.75, 1.5],
     ["xx", "OPT-RS1"], "1.00"),
]


def number_text(value):
    """The general text of a number: 0.75 -> 0.75, 55.0 -> 55."""
    text = ("%.7g" % value)
    return text


def rated_current(kw, voltage_code):
    per_kw = 4.2 if voltage_code == 2 else 2.1
    return round(kw * per_kw + 0.4, 1)


def model_file(model, japanese):
    name, base, series, vcode, code, typecode, caps, options, sw = model
    large = base.endswith("L")
    records = parameter_records(series, japanese, large)
    lines = ["[Inverter]", "Name=" + name, "TypeCode=" + typecode, "VCapacity=%d" % vcode, "Code=" + code]
    for i, kw in enumerate(caps):
        lines.append("Capacity%d=%s" % (i, number_text(kw)))
        lines.append("ICapacity%d=%s" % (i, number_text(rated_current(kw, vcode))))
    for j, option in enumerate(options):
        lines.append("Option%d=%s" % (j, option))
    lines.append("SoftWareVersion=" + sw)
    lines.append("Paramater=%d" % len(records))
    lines.append("[Paramater]")
    lines.extend(records)
    text = "\r\n".join(lines) + "\r\n"
    return text.encode("cp932" if japanese else "cp1252")


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for model in MODELS:
        for japanese, folder, ext in ((True, "jp", ".INV"), (False, "us", ".INE")):
            path = os.path.join(data, "files", folder, model[1] + ext)
            with open(path, "wb") as f:
                f.write(model_file(model, japanese))


if __name__ == "__main__":
    main()
