#!/usr/bin/python3
"""Checks the merged tag of every MP3 file below a directory against an
independent reader of its tags (Python's mutagen, Debian python3-mutagen).

Usage: check-merged-tags.py SONVIRA_CLI DIRECTORY

For each file, `sonvira-cli info --format json` gives the merged title, artist,
album and track; mutagen reads the ID3v2 frames (or the ID3v1 trailer when the
file has no ID3v2 frames), and the expected value is the first value of the
first frame that has one (TIT2/TIT1, TPE2/TPE1/TPE3, TALB, TRCK/TPOS), in
Windows-1252 with "?" for what it cannot hold, cut at 30 characters; a track
"N/M" in TRCK gives N. An ID3v2.3 tag that is unsynchronised as a whole is
resynchronised here before mutagen reads it. Prints the share of files whose four fields all agree
and each file that differs; exits 1 unless every file agrees.
"""
import io
import json
import os
import pathlib
import subprocess
import sys

from mutagen.id3 import ID3, ID3NoHeaderError

WIDTH = 30


def code_page(text, encoding):
    # A single-byte text keeps its bytes; mutagen reads it as Latin-1.
    if encoding == 0:
        return text.encode("latin-1")
    return text.encode("cp1252", errors="replace")


def first_text(tag, ids):
    for ident in ids:
        frame = tag.get(ident)
        if frame is None or not frame.text:
            continue
        value = code_page(str(frame.text[0]).split("\0")[0], int(frame.encoding))
        if value:
            return value, ident
    return b"", None


def track_of(text, ident):
    text = text.decode("latin-1")
    if ident == "TRCK" and "/" in text:
        number, total = text.split("/", 1)
        if total.isdigit():
            text = number
    stripped = text.lstrip(" ")
    return int(stripped) if stripped.lstrip("+-").isdigit() else 0


def trailer(path):
    data = pathlib.Path(path).read_bytes()[-128:]
    if len(data) < 128 or data[:3] != b"TAG":
        return None

    def field(offset):
        return data[offset:offset + 30].split(b"\0")[0].rstrip(bytes(range(33)))

    track = data[126] if data[125] == 0 and data[126] != 0 else 0
    return {"Title": field(3), "Artist": field(33), "Album": field(63), "Track": track}


def resynchronised(path):
    """The file's ID3v2.3 tag with its unsynchronisation undone, when it has
    one: mutagen leaves such a tag's frames as stored when an extended header
    comes first."""
    data = pathlib.Path(path).read_bytes()
    if len(data) < 10 or data[:3] != b"ID3" or data[3] != 3 or not data[5] & 0x80:
        return path
    size = (data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9]
    body = data[10:10 + size].replace(b"\xff\x00", b"\xff")
    header = data[:5] + bytes([data[5] & 0x7F]) + bytes(
        (len(body) >> shift) & 0x7F for shift in (21, 14, 7, 0))
    return io.BytesIO(header + body + data[10 + size:])


def expected(path):
    try:
        tag = ID3(resynchronised(path), load_v1=False)
    except ID3NoHeaderError:
        tag = None
    v1 = trailer(path)
    if not tag or len(tag) == 0:
        return v1 or {"Title": b"", "Artist": b"", "Album": b"", "Track": 0}
    result = {}
    for key, ids in (("Title", ["TIT2", "TIT1"]), ("Artist", ["TPE2", "TPE1", "TPE3"]), ("Album", ["TALB"])):
        value, _ = first_text(tag, ids)
        result[key] = (value or (v1[key] if v1 else b""))[:WIDTH]
    value, ident = first_text(tag, ["TRCK", "TPOS"])
    result["Track"] = track_of(value, ident) if value else (v1["Track"] if v1 else 0)
    return result


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, root = sys.argv[1], sys.argv[2]
    paths = sorted(str(p) for p in pathlib.Path(root).rglob("*") if p.is_file() and p.suffix.lower() == ".mp3")
    agree = 0
    for start in range(0, len(paths), 200):
        batch = paths[start:start + 200]
        out = subprocess.run([cli, "info", "--format", "json", *batch], capture_output=True, check=False).stdout
        for path, line in zip(batch, out.decode("ascii").splitlines()):
            tag = json.loads(line)["Tag"]
            got = {key: os.fsencode(tag[key]) for key in ("Title", "Artist", "Album")}
            got["Track"] = tag["Track"]
            want = expected(path)
            if got == want:
                agree += 1
            else:
                print(f"{path}: merged {got}, tags hold {want}")
    print(f"{agree} of {len(paths)} files agree ({100.0 * agree / max(len(paths), 1):.2f} %)")
    sys.exit(0 if agree == len(paths) else 1)


if __name__ == "__main__":
    main()
