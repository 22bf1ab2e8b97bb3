"""The mutant run: small faults a person could make, put one at a time into a scratch copy of the
tree, each built and tried by the fast suite and then by the end-to-end cases. It prints one
table: which test of the fast suite killed the mutant, which end-to-end case did, or that it
survived. A mutant that no longer applies, or does not build, stops the run: the list must be
kept true to the code.
Usage: mutants.py REPO SCRATCH JOBS [NAME ...]  (names pick some of the mutants)
MUTANTS_SKIP: a label pattern of end-to-end cases to leave out."""

import os
import re
import struct
import subprocess
import sys
import time


class Mutant:
    def __init__(self, name, path, *changes, seen=True, apply=None):
        """changes: (old, new) pairs, each old text found exactly once; apply: a function of
        the file's path that changes it instead. seen: whether a user would see it (or hear
        it, with a screen reader), so that an end-to-end case must kill it too."""
        self.name, self.path, self.changes, self.seen, self.apply = (name, path, changes, seen,
                                                                      apply)


def unpad_icon_rows(path):
    """The 22 x 22 entry's pixel rows written without their padding to 4 bytes."""
    data = bytearray(open(path, "rb").read())
    count = struct.unpack_from("<H", data, 4)[0]
    entries = [list(struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)) for i in range(count)]
    index = next(i for i, e in enumerate(entries) if e[0] == 22)
    side, size, offset = 22, entries[index][6], entries[index][7]
    body = data[offset:offset + size]
    head = 40 + 256 * 4
    padded = (side + 3) // 4 * 4
    rows = [body[head + r * padded:head + r * padded + side] for r in range(side)]
    mask = body[head + side * padded:]
    new_body = body[:head] + b"".join(rows) + mask
    struct.pack_into("<I", new_body, 20, side * side + len(mask))
    shrink = len(body) - len(new_body)
    data[offset:offset + size] = new_body
    entries[index][6] = len(new_body)
    for e in entries:
        if e[7] > offset:
            e[7] -= shrink
    for i, e in enumerate(entries):
        struct.pack_into("<BBBBHHII", data, 6 + 16 * i, *e)
    open(path, "wb").write(bytes(data))


MUTANTS = [
    Mutant("boy and girl swapped", "engine/month_evaluation.cpp",
           ("if (value > VerdictThreshold) return Verdict::Boy;",
            "if (value > VerdictThreshold) return Verdict::Girl;"),
           ("if (value < -VerdictThreshold) return Verdict::Girl;",
            "if (value < -VerdictThreshold) return Verdict::Boy;")),
    Mutant("cycle start off by one", "engine/curve_selection.cpp",
           ("if (pairCode <= 6) return 7 - pairCode;", "if (pairCode <= 6) return 8 - pairCode;")),
    # No curve changes its sign between days 14 and 18, so no verdict a user sees changes.
    Mutant("deciding day 15", "engine/include/engine/month_evaluation.h",
           ("VerdictDay = 16;", "VerdictDay = 15;"), seen=False),
    Mutant("deciding day 17", "engine/include/engine/month_evaluation.h",
           ("VerdictDay = 16;", "VerdictDay = 17;"), seen=False),
    Mutant("curve 3 with its sign flipped", "engine/daily_curves.cpp",
           ("return (1.521L * Power(x, 3)", "return -(1.521L * Power(x, 3)")),
    Mutant("last day of a 31-day month not drawn", "ui/curve_chart.cpp",
           ("for (int day = 1; day <= days; ++day) {",
            "for (int day = 1; day <= days - (days == 31); ++day) {")),
    Mutant("the bars above the axis blue", "ui/curve_chart.cpp",
           ("value > 0.0 ? clNavy : clPurple", "value > 0.0 ? clBlue : clPurple")),
    Mutant("the chart a pixel lower", "ui/curve_chart.cpp",
           ("const double zeroLevel = static_cast<double>(height) / 2;",
            "const double zeroLevel = static_cast<double>(height) / 2 + 1;")),
    Mutant("February misspelt in the list", "ui/main.dfm",
           ("      'Февраль'\n", "      'Феврал'\n")),
    Mutant("the dates' Tab order swapped", "ui/main.dfm",
           ("    TabOrder = 0\n    OnChange = dtpMotherChange",
            "    TabOrder = 1\n    OnChange = dtpMotherChange"),
           ("    TabOrder = 1\n    OnChange = dtpFatherChange",
            "    TabOrder = 0\n    OnChange = dtpFatherChange")),
    Mutant("the manual's message changed", "ui/main.cpp",
           ("в файле readme.txt\");", "в файле readme.doc\");")),
    Mutant("the About box back 10 pixels lower", "vcl/forms/form_window.cpp",
           ("Top() + clientInFrame_.Y);", "Top() + clientInFrame_.Y + 10);")),
    Mutant("the manual's button acting on the press", "ui/main.cpp",
           ("  PressImageButton(pnlManual);\n}", "  PressImageButton(pnlManual);\n  ShowManual();\n}"),
           ("  ReleaseImageButton(pnlManual);\n  ShowManual();\n}",
            "  ReleaseImageButton(pnlManual);\n}")),
    Mutant("the splash held 1 s", "ui/logo.cpp", ("Sleep(2000);", "Sleep(1000);")),
    Mutant("the 22 x 22 icon rows unpadded", "ui/icon/MAINICON.ico", apply=unpad_icon_rows),
    Mutant("a click no longer choosing the date's field", "vcl/controls/date_time_picker.cpp",
           ("        SelectField(FieldAt(\n            lineEdit()->cursorPositionAt("
            "static_cast<QMouseEvent*>(event)->position().toPoint())));\n", "")),
    Mutant("the long date kept where it cannot fit", "vcl/controls/date_time_picker.cpp",
           ("? longDate : DateFormat(locale(), QLocale::ShortFormat);", "? longDate : longDate;")),
    Mutant("the chosen month's colour given to the highlight", "vcl/controls/pick_list.cpp",
           ("QPalette::HighlightedText, palette()", "QPalette::Highlight, palette()")),
    Mutant("the drag's press told the window manager from the screens' corner",
           "vcl/platform/screen_pixel.h",
           ("return origin + (point - origin) * ratio;", "return point * ratio;")),
    Mutant("--version printing a version of its own", "TiskaroMervane.cpp",
           ('"Tiskaro Mervane " TM_VERSION,', '"Tiskaro Mervane " TM_VERSION ".1",'), seen=False),
    Mutant("the exit button without its name", "ui/main.dfm",
           ("      AccessibleName = 'Выход'\n", "")),
    Mutant("the mail link with no program said nothing of", "vcl/kernel/linux/windows.cpp",
           ("  TellNoProgram(link);\n  return SE_ERR_NOASSOC;", "  return SE_ERR_NOASSOC;")),
]


def run(command, cwd=None, log=None):
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, errors="replace")
    if log:
        with open(log, "a") as out:
            out.write(f"$ {' '.join(command)}\n{result.stdout}\n")
    return result


def failed_tests(output):
    """The names ctest lists after "The following tests FAILED:"."""
    if "The following tests FAILED:" not in output:
        return []
    return re.findall(r"^\s*\d+ - (\S+)", output.split("The following tests FAILED:")[-1], re.M)


def apply(mutant, scratch):
    path = os.path.join(scratch, mutant.path)
    original = open(path, "rb").read()
    if mutant.apply:
        mutant.apply(path)
    else:
        text = original.decode("utf-8")
        for old, new in mutant.changes:
            if text.count(old) != 1:
                raise SystemExit(f"mutant '{mutant.name}' no longer applies: {old!r} is found "
                                 f"{text.count(old)} times in {mutant.path}")
            text = text.replace(old, new)
        open(path, "w", encoding="utf-8").write(text)
    return path, original


def suite(build, jobs, labels, log):
    """The tests of ctest's label choice that failed, or None if all passed."""
    result = run(["ctest", "--test-dir", build, "-j", str(jobs)] + labels, log=log)
    failed = failed_tests(result.stdout)
    if result.returncode != 0 and not failed:
        failed = ["(ctest failed: see the log)"]
    return failed or None


FAST = ["-LE", "e2e|package|build"]
# MUTANTS_SKIP: a label pattern the end-to-end run leaves out, e.g. "desktops|orca" for speed.
END_TO_END = ["-L", "e2e"] + (["-LE", os.environ["MUTANTS_SKIP"]]
                              if os.environ.get("MUTANTS_SKIP") else [])


def cell(failed):
    if not failed:
        return "-"
    more = f" and {len(failed) - 1} more" if len(failed) > 1 else ""
    return failed[0] + more


def main():
    repo, scratch, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    chosen = [m for m in MUTANTS if len(sys.argv) <= 4 or m.name in sys.argv[4:]]
    build = os.path.join(scratch, "build")
    log = os.path.join(scratch, "mutants.log")
    files = run(["git", "-C", repo, "ls-files", "-z"]).stdout.split("\0")
    subprocess.run(["tar", "-C", repo, "-cf", "-", "--null", "-T", "-"],
                   input="\0".join(f for f in files if f).encode(),
                   stdout=open(os.path.join(scratch, "tree.tar"), "wb"), check=True)
    subprocess.run(["tar", "-C", scratch, "-xf", os.path.join(scratch, "tree.tar")], check=True)
    configure = run(["cmake", "-S", scratch, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
                    log=log)
    if configure.returncode != 0 or run(["cmake", "--build", build, "-j", str(jobs)],
                                        log=log).returncode != 0:
        raise SystemExit(f"the tree does not build; see {log}")
    for labels in (FAST, END_TO_END):
        if suite(build, jobs, labels, log):
            raise SystemExit(f"the tree fails its own tests ({' '.join(labels)}); see {log}")

    rows = []
    for mutant in chosen:
        started = time.monotonic()
        path, original = apply(mutant, scratch)
        try:
            if run(["cmake", "--build", build, "-j", str(jobs)], log=log).returncode != 0:
                raise SystemExit(f"mutant '{mutant.name}' does not build; see {log}")
            fast = suite(build, jobs, FAST, log)
            end_to_end = suite(build, jobs, END_TO_END, log)
        finally:
            open(path, "wb").write(original)
        survived = not fast or (mutant.seen and not end_to_end)
        rows.append((mutant.name, cell(fast), cell(end_to_end),
                     "survived" if survived else "killed"))
        print(f"{mutant.name}: {rows[-1][3]} ({time.monotonic() - started:.0f} s)", flush=True)
    run(["cmake", "--build", build, "-j", str(jobs)], log=log)

    header = ("mutant", "killed by the fast suite", "killed end to end", "")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
    print()
    for row in [header] + rows:
        print(" | ".join(text.ljust(width) for text, width in zip(row, widths)).rstrip())
    survivors = [r[0] for r in rows if r[3] == "survived"]
    print(f"\n{len(rows)} mutants, {len(survivors)} survived" +
          (": " + ", ".join(survivors) if survivors else ""))
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
