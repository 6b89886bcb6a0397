#!/usr/bin/env python3
"""Checks the window's shipped translations against the sources.

lupdate runs over the window's sources into a copy of each .ts file: no entry
may be unfinished (a text without its translation) or vanished (a translation
whose text the window no longer has). Every translation keeps the
placeholders of its text, and the Alt keys (&) of the controls of one window
or menu do not clash.

Usage: translations-check.py LUPDATE SOURCE_DIR"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MAIN_WINDOW = "sonvira::TtMainForm"
PATTERN_CONTROLS = "sonvira::TPatternControls"
# The controls with an Alt key on the main window, by context and source text.
# Alt+R and Alt+O belong to the two browse buttons, whose captions carry none.
MAIN_WINDOW_KEYS = {
    (MAIN_WINDOW, t) for t in [
        "&Directory (Enter a Directory or Click Browse Button)", "&Process Sub-Directories", "&Keep All Letters",
        "Tid&y Up", "All Aud&io Formats", "&Filter (*.*, *OZZY*, *DARKSIDE*)",
        "Rename &Method (Brackets Denote Directories)", "View &Help",
        "Directory &To Move Files To (Enter a Directory or Click Browse Button)", "Check For &Upgrades",
        "&Begin Test", "Sho&w:", "Really &Convert Names", "&Stop Processing", "Undo &Last Run", "&About"]
} | {(PATTERN_CONTROLS, "Patt&ern Help"), (PATTERN_CONTROLS, "&Number Clashing Names")}
RESERVED_MAIN_WINDOW_KEYS = {"R", "O"}
MENUS = [
    {("sonvira::TResultsGrid", "&Copy"), ("sonvira::TResultsGrid", "&Open Containing Folder")},
    {("sonvira::DesktopServices", "&Rename"), ("sonvira::DesktopServices", "&Do not ask again")},
]


def accelerator(text):
    keys = re.findall(r"&([^&\s])", text.replace("&&", ""))
    return keys[0].upper() if len(keys) == 1 else None


def forms(message):
    translation = message.find("translation")
    numerus = translation.findall("numerusform")
    return [f.text or "" for f in numerus] if numerus else [translation.text or ""]


def check(path, lupdate, source_dir, work):
    problems = []
    copy = os.path.join(work, os.path.basename(path))
    shutil.copyfile(path, copy)
    sources = sorted(glob.glob(os.path.join(source_dir, "ui", "*.cpp")) + glob.glob(os.path.join(source_dir, "ui", "*.h")))
    subprocess.run([lupdate, "-silent", "-I", source_dir, "-locations", "none", *sources, "-ts", copy], check=True)
    translated = {}
    for context in ET.parse(copy).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            kind = message.find("translation").get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{kind}: {name}: {source!r}")
                continue
            for text in forms(message):
                if not text.strip():
                    problems.append(f"empty translation: {name}: {source!r}")
                for placeholder in set(re.findall(r"%L?[0-9n]", source)):
                    if placeholder not in text:
                        problems.append(f"{placeholder} missing: {name}: {source!r} -> {text!r}")
                if accelerator(source) and not accelerator(text):
                    problems.append(f"no Alt key: {name}: {source!r} -> {text!r}")
            translated[(name, source)] = forms(message)[0]
    for group, reserved in [(MAIN_WINDOW_KEYS, RESERVED_MAIN_WINDOW_KEYS)] + [(menu, set()) for menu in MENUS]:
        seen = {}
        for key in sorted(group):
            if key not in translated:
                problems.append(f"not in the file: {key}")
                continue
            letter = accelerator(translated[key])
            if letter in reserved or letter in seen:
                problems.append(f"Alt+{letter} twice: {translated[key]!r} and {seen.get(letter, 'a browse button')!r}")
            seen[letter] = translated[key]
    return problems


def main():
    lupdate, source_dir = sys.argv[1], sys.argv[2]
    files = sorted(glob.glob(os.path.join(source_dir, "ui", "translations", "*.ts")))
    if not files:
        print("no .ts files found")
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for path in files:
            problems = check(path, lupdate, source_dir, work)
            for problem in problems:
                print(f"{os.path.basename(path)}: {problem}")
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
