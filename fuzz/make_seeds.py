#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The seeds are kept in the repository; run this again only to change them.
Each seed is a small, well-formed example of what its target reads, so that
the fuzzer starts from the interesting formats rather than from nothing.
"""
import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def frame(ident, body, flags=b"\0\0"):
    return ident + struct.pack(">I", len(body)) + flags + body


def frame24(ident, body, flags=b"\0\0"):
    return ident + syncsafe(len(body)) + flags + body


def frame22(ident, body):
    return ident + struct.pack(">I", len(body))[1:] + body


def text_frame(ident, text, encoding=0):
    return frame(ident, bytes([encoding]) + text)


def comm_frame(description, text, language=b"eng"):
    return frame(b"COMM", b"\0" + language + description + b"\0" + text)


def id3v2_tag(frames, padding=0, major=3):
    body = b"".join(frames) + bytes(padding)
    return b"ID3" + bytes([major, 0, 0]) + syncsafe(len(body)) + body


def trailer(title=b"", artist=b"", album=b"", year=b"", comment=b"", track=None, genre=255):
    def field(text, width):
        return text[:width].ljust(width, b"\0")

    if track is None:
        tail = field(comment, 30)
    else:
        tail = field(comment, 28) + bytes([0, track])
    return b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) + tail + bytes([genre])


# MPEG-2 Layer III, 8 kbit/s, 22050 Hz: 26-byte frames keep the seeds small.
SMALL_HEADER = bytes([0xFF, 0xF3, 0x10, 0x64])
SMALL_FRAME = 26
# MPEG-1 Layer III, 128 kbit/s, 44100 Hz: 417-byte frames.
MPEG1_HEADER = bytes([0xFF, 0xFB, 0x90, 0x64])
# MPEG-2 Layer III, 80 kbit/s, 22050 Hz: 261-byte frames, Xing header at 21.
XING_HEADER = bytes([0xFF, 0xF3, 0x90, 0x64])
XING_FRAME = 261
XING_OFFSET = 21


def frames(count, header=SMALL_HEADER, length=SMALL_FRAME):
    return (header + bytes(length - 4)) * count


def xing_frame(flags, frame_count, byte_count, quality=50):
    fields = b"Xing" + struct.pack(">I", flags)
    if flags & 1:
        fields += struct.pack(">I", frame_count)
    if flags & 2:
        fields += struct.pack(">I", byte_count)
    if flags & 4:
        fields += bytes(range(100))
    if flags & 8:
        fields += struct.pack(">I", quality)
    body = XING_HEADER + bytes(XING_OFFSET - 4) + fields
    return body + bytes(XING_FRAME - len(body))


def name_input(artist, album, title, track, pattern):
    def field(text):
        return bytes([len(text)]) + text

    return field(artist) + field(album) + field(title) + struct.pack(">i", track) + pattern


def pattern_input(pattern, texts, numbers):
    def field(text):
        return bytes([len(text)]) + text

    return field(pattern) + b"".join(field(t) for t in texts) + bytes(numbers)


SEEDS = {
    "id3v2_frames": {
        "texts": text_frame(b"TIT2", b"Slow River") + text_frame(b"TPE1", b"The Lanterns")
        + text_frame(b"TALB", b"Harbour Lights") + text_frame(b"TRCK", b"7/12") + bytes(8),
        "comment-and-raw": comm_frame(b"desc", b"a comment") + frame(b"TXXX", b"\0key\0value")
        + frame(b"APIC", bytes(12)) + text_frame(b"TIT2", b"\xff\xfeT\0i\0", 1),
        "short-comment": frame(b"COMM", b"\0en") + frame(b"COMM", b"\0engno zero byte") + frame(b"TIT2", b""),
        "runs-past-end": text_frame(b"TPE1", b"Artist") + b"TIT2" + struct.pack(">I", 0x7FFFFFF0) + b"\0\0abc",
    },
    "audio_info": {
        "tags-and-cbr": id3v2_tag([text_frame(b"TIT2", b"Title"), text_frame(b"TPE2", b"Artist"),
                                   text_frame(b"TRCK", b"3")], padding=16)
        + frames(6) + trailer(b"V1 title", b"V1 artist", b"V1 album", b"1999", b"OLD:x.mp3", track=4, genre=17),
        "xing": xing_frame(15, 1000, 400000) + frames(2, XING_HEADER, XING_FRAME),
        "xing-frames-only": id3v2_tag([text_frame(b"TALB", b"Album")]) + xing_frame(1, 50, 0)
        + frames(1, XING_HEADER, XING_FRAME),
        "false-start": bytes(10) + MPEG1_HEADER + bytes(40) + frames(5) + trailer(b"t", track=None),
        "tag-past-end": b"ID3\x03\0\0" + syncsafe(4096) + text_frame(b"TIT2", b"cut short"),
        "trailer-only": bytes(64) + trailer(b"Only", b"Trailer", comment=b"x" * 30),
    },
    "mpeg_frame": {
        "mpeg1-layer3": MPEG1_HEADER + bytes(12),
        "after-false-syncs": bytes([0xFF, 0xFF]) + MPEG1_HEADER + bytes(4),
        "layer2-mono": bytes([0xFF, 0xE0, 0xFF, 0xFD, 0x10, 0xC0]),
        "layer1-and-mpeg25": bytes([0xFF, 0xFF, 0x40, 0x64, 0xFF, 0xE3, 0x18, 0x00]),
        "reserved": bytes([0xFF, 0xEB, 0xF0, 0x00, 0xFF, 0xF9, 0x0C, 0x00]),
    },
    "id3v1_roundtrip": {
        "with-track": trailer(b"Slow River", b"The Lanterns", b"Harbour Lights", b"2004", b"fine", track=7, genre=12),
        "no-track": trailer(b"A", b"B", b"C", b"1", b"c" * 30),
        "blanks-and-zeros": b"TAG" + b"abc\0def" + b" " * 23 + b"  xyz\t  " + bytes(22) + b" " * 30 + b"19  "
        + b"OLD:old name.mp3" + bytes(12) + b"\0\0\x05",
        "in-longer-block": bytes(72) + trailer(b"far", track=255, genre=0),
    },
    "name_parts": {
        "worked-example": name_input(b"The Lanterns", b"Harbour Lights", b"Slow River", 7, b"ABabrt"),
        "dots-and-slashes": name_input(b"..", b"A.B.C.", b"Rock/Pop", 0, b"ABat"),
        "backslashes": name_input(b"Jazz\\Blue", b"\\\\\\x", b"What?", 1234, b"Aat"),
        "high-codes": name_input(b"Caf\xe9 \xdcber", b"\x01\x1f\x84\x85", b"A<B|C>", -5, b"Brat"),
        "blanks": name_input(b"Foo", b"", b"   ", 0, b"at"),
    },
    # A pattern, then artist, album artist, album, title, year, genre,
    # composer, name, then track, tracks, disc, discs, compilation, bit rate
    # and two factors of the length.
    "name_pattern": {
        "deep": pattern_input(b"{albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}",
                              [b"Solo", b"Band", b"Rec", b"Song", b"2019", b"Rock", b"", b"old"], [3, 12, 1, 2, 0, 128, 5, 40]),
        "compilation": pattern_input(b'{compilation|albumartist|artist|"Unknown"}/{genre}/{name}',
                                     [b"A/B", b"", b"..", b"x:y", b"", b"", b"", b"."], [0, 0, 1, 1, 1, 0, 0, 0]),
        "long-letters": pattern_input(b"{artist}/{artist} {title} [[{bitrate}]] {length}",
                                      [b"\xc3\xa9" * 60, b"", b"", b"\xd0\x96" * 60, b"", b"", b"", b""], [7, 0, 0, 0, 0, 200, 9, 9]),
    },
    # First byte: version 2 + (byte % 3), flags 0x80 unsynchronisation and
    # 0x40 extended header; the rest is the tag body.
    "id3v2_tag": {
        "v24-syncsafe-long-title": bytes([2]) + frame24(b"TIT2", b"\0" + b"L" * 180) + frame24(b"TPE1", b"\0A"),
        "v24-plain-sizes": bytes([2]) + text_frame(b"TIT2", b"L" * 180) + text_frame(b"TPE1", b"A"),
        "v24-frame-unsync-data-length": bytes([2]) + frame24(b"TIT2", b"\0\0\0\x04\0A\xff\0\xe0", b"\0\x03"),
        "v23-unsync-ext-header": bytes([0xC1]) + b"\0\0\0\x06" + bytes(6)
        + text_frame(b"TIT2", b"\xff\xfeA\0\xff\0\xd8\0\0", 1) + bytes(8),
        "v22-frames": bytes([0]) + frame22(b"TT2", b"\x01\xff\xfeT\0") + frame22(b"TAL", b"\x03K\xc3\xb6ln")
        + frame22(b"PIC", bytes(20)),
        "v23-encodings": bytes([1]) + text_frame(b"TIT2", b"\0S\x20\xac", 2)
        + text_frame(b"TALB", b"\xc0\xaf\xe2\x82", 3) + text_frame(b"TPE1", b"\xfe\xff\xdc\x00", 1),
    },
    # First byte: the code page (byte % 18: Windows-1252, then the list the
    # user picks from), second byte: the room for an encoded text; the rest
    # is a single-byte tag text.
    "code_pages": {
        "windows-1251": bytes([2, 30]) + "Кино — Звезда".encode("cp1251"),
        "shift-jis-cut": bytes([13, 7]) + "さくら 東京".encode("shift_jis"),
        "gb18030-four-bytes": bytes([15, 30]) + "爱".encode("gb18030") + b"\x81\x30\x81\x30",
        "euc-kr-lone-lead": bytes([17, 30]) + "사랑".encode("euc_kr") + b"\xb0",
        "koi8-u": bytes([7, 12]) + "пісня".encode("koi8_u"),
    },
    "wildcard": {
        "extension": b"Song.MP3\0*.mp3",
        "contains": b"Best of Ozzy\0*OZZY*",
        "any": b"no extension\0*.*",
        "question-marks": b"abc.def\0a?c.*",
        "stars": b"aaaaaaaaaaaaaaaaaaaaaab\0*a*a*a*a*a*a*c",
    },
}


def main():
    corpus = HERE / "corpus"
    shutil.rmtree(corpus, ignore_errors=True)
    for target, seeds in SEEDS.items():
        directory = corpus / target
        directory.mkdir(parents=True)
        for name, data in seeds.items():
            (directory / name).write_bytes(data)


if __name__ == "__main__":
    main()
