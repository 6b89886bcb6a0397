#!/usr/bin/python3
"""The figures of "Keep All Letters" on a tree of MP3 files, from the CLI's
JSON rows and an independent reader of the tags (Python's mutagen).

Usage: unicode-name-figures.py SONVIRA_CLI DIRECTORY [METHOD [BASE_CLI]]

Runs `SONVIRA_CLI run --format json` over DIRECTORY (method METHOD, default 0)
without and with --unicode. For each built name: whether it holds every letter
and digit (NFC) of the file's artist and title, as mutagen reads them from the
frames the merged tag takes them from (TPE2/TPE1/TPE3, TIT2/TIT1, else the
ID3v1 trailer; single-byte texts as Windows-1252); whether it is valid UTF-8; whether a directory
level or the file name with ".mp3" is over 255 bytes; whether one ends in a
blank or a full stop. With BASE_CLI (an older build), also compares its output
with SONVIRA_CLI's without --unicode, byte for byte. Exits 1 when a check fails.
"""
import importlib.util
import json
import os
import pathlib
import subprocess
import sys
import unicodedata

from mutagen.id3 import ID3, ID3NoHeaderError

MAX_BYTES = 255
EXTENSION = b".mp3"
LEVEL_DELIMITER = b"\\"

merged = importlib.util.spec_from_file_location(
    "check_merged_tags", pathlib.Path(__file__).with_name("check-merged-tags.py"))
check_merged_tags = importlib.util.module_from_spec(merged)
merged.loader.exec_module(check_merged_tags)


def first_text(tag, ids):
    for ident in ids:
        frame = tag.get(ident) if tag else None
        if frame is not None and frame.text:
            value = str(frame.text[0]).split("\0")[0]
            if int(frame.encoding) == 0:
                # Single-byte frames are read as Windows-1252, as the program reads them.
                value = value.encode("latin-1").decode("cp1252", errors="replace")
            if value:
                return value
    return ""


def artist_and_title(path):
    try:
        tag = ID3(check_merged_tags.resynchronised(path), load_v1=False)
    except ID3NoHeaderError:
        tag = None
    v1 = check_merged_tags.trailer(path)
    v1_text = {key: v1[key].decode("cp1252", errors="replace") for key in ("Artist", "Title")} if v1 else {}
    artist = first_text(tag, ["TPE2", "TPE1", "TPE3"]) or v1_text.get("Artist", "")
    title = first_text(tag, ["TIT2", "TIT1"]) or v1_text.get("Title", "")
    return artist, title


def letters_and_digits(text):
    return "".join(c for c in unicodedata.normalize("NFC", text) if unicodedata.category(c)[0] == "L"
                   or unicodedata.category(c) == "Nd")


def run(cli, root, method, unicode):
    args = [cli, "run", "--format", "json", "--quiet", "--method", method] + (["--unicode"] if unicode else [])
    return subprocess.run(args + [root], capture_output=True, check=True).stdout


def figures(output):
    counts = dict(names=0, with_both=0, kept=0, bad_utf8=0, too_long=0, bad_end=0)
    for line in output.decode("ascii").splitlines():
        row = json.loads(line)
        if row["Kind"] != "built":
            continue
        counts["names"] += 1
        name = os.fsencode(row["NewName"])
        levels = [level for level in os.fsencode(row["NewLoc"]).split(LEVEL_DELIMITER) if level]
        for part, size in [(level, len(level)) for level in levels] + [(name, len(name) + len(EXTENSION))]:
            try:
                part.decode("utf-8")
            except UnicodeDecodeError:
                counts["bad_utf8"] += 1
            counts["too_long"] += size > MAX_BYTES
            counts["bad_end"] += part.endswith((b" ", b"."))
        artist, title = artist_and_title(row["OrigLoc"] + row["OrigName"])
        if not artist or not title:
            continue
        counts["with_both"] += 1
        kept = letters_and_digits(name.decode("utf-8", errors="replace"))
        counts["kept"] += letters_and_digits(artist) in kept and letters_and_digits(title) in kept
    return counts


def main():
    if not 3 <= len(sys.argv) <= 5:
        sys.exit(__doc__)
    cli, root = sys.argv[1], sys.argv[2]
    method = sys.argv[3] if len(sys.argv) > 3 else "0"
    default = run(cli, root, method, False)
    print(f"{'mode':8} {'names':>6} {'art+tit':>8} {'all kept':>8} {'share':>8} {'bad UTF8':>8} {'>255 B':>7} "
          f"{'bad end':>7}")
    failed = False
    for mode, output in (("default", default), ("unicode", run(cli, root, method, True))):
        c = figures(output)
        share = 100.0 * c["kept"] / max(c["with_both"], 1)
        print(f"{mode:8} {c['names']:6} {c['with_both']:8} {c['kept']:8} {share:7.2f}% {c['bad_utf8']:8} "
              f"{c['too_long']:7} {c['bad_end']:7}")
        if mode == "unicode":
            failed = share < 99.0 or c["bad_utf8"] or c["too_long"] or c["bad_end"]
    if len(sys.argv) == 5:
        same = run(sys.argv[4], root, method, False) == default
        print(f"without --unicode, byte-identical to {sys.argv[4]}: {'yes' if same else 'NO'}")
        failed = failed or not same
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
