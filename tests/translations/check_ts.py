#!/usr/bin/env python3
"""Checks the translation sources against the code: lupdate reads src/ into copies of the .ts
files, and every entry must then be finished, still in the code and translated, with the same
placeholders, the same access-key mark and the same trailing space or line end as its source.

usage: check_ts.py LUPDATE SOURCE_FOLDER TS_FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(re.findall(r"%L?\d", text))


def access_marks(text):
    # "&&" is a literal ampersand, not a mark.
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = (translation.text or "") if translation is not None else ""
            kind = translation.get("type") if translation is not None else None
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where} is no longer in the code")
            elif kind == "unfinished" or not text:
                found.append(f"{where} is not translated")
            elif placeholders(source) != placeholders(text):
                found.append(f"{where} -> {text!r}: placeholders differ")
            elif access_marks(source) != access_marks(text):
                found.append(f"{where} -> {text!r}: access-key marks differ")
            elif source.endswith((" ", "\n")) and text[-1] != source[-1]:
                found.append(f"{where} -> {text!r}: ends otherwise than its source")
    return found


def main():
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "-locations", "none", sources, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        # lupdate's own complaints (a tr() it cannot place in a context) are faults too.
        for line in run.stderr.splitlines():
            if "warning" in line.lower() or "error" in line.lower():
                failures.append(f"lupdate: {line}")
        for ts, copy in zip(ts_files, copies):
            failures += [f"{os.path.basename(ts)}: {p}" for p in problems(copy)]
    for failure in failures:
        print(failure)
    print(f"{len(ts_files)} translation files checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
