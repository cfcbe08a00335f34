#!/usr/bin/env python3
"""Lists the program state that lives outside the state records.

Reads the object files of a build (every target but tests, test support,
benchmarks, demos and fuzz targets) and lists each variable the compiler put in
writable storage: namespace-scope and class-static variables and function-local
statics. Allowed are
  - the function-local statics of the accessors named in ACCESSORS (each the one
    accessor of a state record, or of a process-wide table that must live as long
    as the process),
  - constants the compiler could not put in read-only storage because they are
    built at start-up (declared const in the source),
  - the few variables named in ALLOWED, each with its reason.
Prints every other one and exits 1; exits 0 when there is none.

    python3 scripts/mutable_state.py <build folder>
"""

import json
import os
import re
import struct
import subprocess
import sys

# Accessors whose function-local statics hold a record (by the function's own
# name, without namespaces, class, template arguments and parameters).
ACCESSORS = {
    # program state records
    "Settings", "References", "SystemData", "Params", "LinkSession", "ModelTable",
    "MessageBoxes", "CurrentError", "DriveRuns", "Shell", "SystemConfig", "TraceState",
    "AnalyzerState",
    # the oscilloscope state its window and dialogs share
    "Oscillo",
    # the alarm history, kept while its window is closed
    "AlarmHistoryState",
    # the editor's language; the main window's busy window and its cursors
    "HeldLanguageBase", "Busy", "ReadyCursor", "BusyWindowCursor",
    # seams installed by a higher layer
    "Mapping", "Splash", "Opener", "Hook", "DialogHook", "PointerHook",
    # the filter that refuses the user's presses while a command's gap runs
    "Refusal",
    # process-wide tables: loaded servers, open links, tag sequences of the ports,
    # server modules, the math library's work tables and its kept transform tables,
    # the analyzer's link calls that a recorded stop uses
    "Servers", "OpenLinks", "OfPort", "AutomationModule", "BridgeModule", "WorkTables", "kept", "AnalyzerLink",
}

# Variables that must stay as they are.
ALLOWED = {
    # set by the signal handler, which may touch nothing else
    "stopRequested": "signal flag",
    # the switch through which tests make string allocation fail
    "refuseAllocations": "test seam",
    # the resource compiler's registration object
    "dummy": "generated resource registration",
    # the SingleAttempt scopes alive, back to 0 once the request they cover returned
    "singleAttemptDepth": "scope count",
    # the innermost OpeningReads scope alive, back to none once the opening ended
    "openingUnderWay": "scope under way",
    # the pass of reads whose step runs, back to none once the step ended
    "passUnderWay": "scope under way",
    # the innermost RequestGaps scope alive, back to none once its work ended
    "gapsUnderWay": "scope under way",
    # the attempts of a drive request under way, back to 0 once the attempt returned
    "attemptsUnderWay": "scope count",
}

# Qt's own per-type registrations, instantiated from its headers.
LIBRARY_STATICS = re.compile(r"^(std::|QtPrivate::|QMetaTypeId)")

TEST_TARGET = re.compile(r"(^|_)(tests?|bench|benchmark|demo|fuzz)(_|$)|^test_|^bench_|^fuzz_|testsupport")
WRITABLE = re.compile(r"^\.(bss|data|data\.rel|data\.rel\.local|tbss|tdata)(\.|$)")
# Data the compiler makes, not variables of the source: guards, vtables and type
# information, the sanitizers' records (clang's __unnamed_N), and clang's copies of
# local constant aggregates (__const.) and of initializer lists (constinit).
SKIPPED = ("_ZGV", "_ZGR", "DW.ref", "__asan", "__odr_asan", ".L", "__sancov", "___asan", "_ZTV", "_ZTI", "_ZTS",
           "__unnamed_", "__const.", "constinit")


CLONE_SUFFIX = re.compile(r"(\.llvm)?\.\d+$")


def production_objects(build):
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    for e in entries:
        m = re.search(r"-o (\S+\.o) ", e["command"])
        if not m or "/build/" in e["file"].replace(os.path.abspath(build), "/build/"):
            continue
        target = re.search(r"CMakeFiles/([^/]+)\.dir/", m.group(1))
        if target is None or TEST_TARGET.search(target.group(1)) or "/tests/" in e["file"] or "/bench/" in e["file"]:
            continue
        obj = os.path.join(e["directory"], m.group(1))
        if os.path.exists(obj):
            yield obj, e["file"]


def elf_symbols(obj):
    """(name, section, is_object) of each symbol defined in a section of an ELF object,
    read from its symbol table alone: none of the code or debug sections is read."""
    with open(obj, "rb") as f:
        head = f.read(64)
        if head[:4] != b"\x7fELF" or head[4] != 2:
            return
        endian = "<" if head[5] == 1 else ">"
        shoff, = struct.unpack_from(endian + "Q", head, 0x28)
        shentsize, shnum, shstrndx = struct.unpack_from(endian + "HHH", head, 0x3A)
        f.seek(shoff)
        table = f.read(shentsize * shnum)
        sections = [struct.unpack_from(endian + "IIQQQQIIQQ", table, i * shentsize) for i in range(shnum)]

        def data(index):
            f.seek(sections[index][4])
            return f.read(sections[index][5])

        def text(blob, at):
            return blob[at:blob.index(b"\0", at)].decode("utf-8", "replace")

        section_names = data(shstrndx)
        for index, section in enumerate(sections):
            if section[1] != 2:  # the symbol table
                continue
            symbols, names = data(index), data(section[6])
            for at in range(0, len(symbols), 24):
                name, info, _, shndx = struct.unpack_from(endian + "IBBH", symbols, at)
                if 0 < shndx < len(sections):
                    yield (text(names, name), text(section_names, sections[shndx][0]),
                           info & 0xF == 1)  # STT_OBJECT


def writable_symbols(obj):
    for name, section, is_object in elf_symbols(obj):
        if is_object and WRITABLE.match(section) and not name.startswith(SKIPPED):
            # An optimiser's copy of a variable (clang's `name.0`) is the variable itself.
            yield CLONE_SUFFIX.sub("", name)


def demangle(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    return out.splitlines()


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def with_headers(source, root):
    """The text of the source and of every header of the tree it includes, directly or not."""
    texts, pending, seen = [], [source], set()
    while pending:
        path = os.path.normpath(pending.pop())
        if path in seen:
            continue
        seen.add(path)
        text = read(path)
        texts.append(text)
        for header in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.MULTILINE):
            for candidate in (os.path.join(root, header), os.path.join(os.path.dirname(path), header)):
                if os.path.isfile(candidate):
                    pending.append(candidate)
    return "\n".join(texts)


def declared_const(source, variable):
    """True when the source, or a header it includes, declares `variable` const (or constexpr)."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    pattern = re.compile(r"^[ \t]*(static[ \t]+)?(inline[ \t]+)?(const|constexpr)\b[^;]*?\b" + re.escape(variable) +
                         r"\s*(\[[^\]]*\])?\s*[=({;]", re.MULTILINE)
    return pattern.search(with_headers(source, root)) is not None


def function_name(qualified):
    """`ns::Class::Name<T>(args)` -> `Name`."""
    plain = qualified.replace("(anonymous namespace)", "anonymous")
    cut = min((i for i in (plain.find("("), plain.find("<")) if i >= 0), default=len(plain))
    return plain[:cut].rpartition("::")[2]


def allowed(name, source):
    if LIBRARY_STATICS.match(name):
        return True
    if ")::" in name:
        function = name[: name.rindex(")::") + 1]
        if function_name(function) in ACCESSORS:
            return True
    variable = re.sub(r"\[.*$", "", name.rpartition("::")[2])
    return variable in ALLOWED or declared_const(source, variable)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    symbols = [(name, source) for obj, source in production_objects(argv[1]) for name in writable_symbols(obj)]
    names = demangle([name for name, _ in symbols]) if symbols else []
    found = [f"{os.path.relpath(source)}: {name}" for name, (_, source) in zip(names, symbols)
             if not allowed(name, source)]
    for line in sorted(set(found)):
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
