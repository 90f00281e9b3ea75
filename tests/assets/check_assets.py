#!/usr/bin/env python3
"""Checks a built game root: every asset the game looks up by path is there and sound.

usage: check_assets.py ROOT [--source DIR] [--nationals FILE] [--clubs FILE]

- fonts, sounds, icons, hats, logos and credits exist and start with the right file magic;
- icons and hats have the pixel sizes of assets/raster_sizes.txt;
- every national side's round flag and every club's badge exists, with transparent corners;
- the four club alias badges exist;
- the assets that must stay absent are absent (other goal sounds, the sign-in platform's
  mark, the proprietary font, the optional generic logos).
Exits 1 and prints one line per problem when anything is wrong. Standard library only.
"""
import argparse
import os
import struct
import sys
import zlib

FONTS = ["Teko-Bold.ttf", "DejaVuSans-Bold.ttf", "Symbola-subset.ttf"]
SOUNDS = ["click.ogg", "goal1.ogg", "main_menu.mp3", "zorvan stadyum ses 2.mp3"]
LOGOS = ["game_logo.png", "icon.png", "velmor studio 2.png"]
ALIAS_BADGES = ["fb1.png", "gs1.png", "ts1.png", "mc1.png"]
ABSENT = ["goal1.wav", "goal1.mp3", "goal1.m4a", "google_play_logo.svg", "google_play_logo.svg.png",
          "IMPACT.TTF"]


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit PNG; raises ValueError if damaged."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, palette, transparency = 8, b"", None, None
    width = height = depth = colour = 0
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or colour not in (0, 2, 3, 4, 6):
        raise ValueError(f"unsupported PNG format (depth {depth}, colour type {colour})")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line

    def pixel(line, x):
        v = line[x * channels:(x + 1) * channels]
        if colour == 6:
            return tuple(v)
        if colour == 4:
            return (v[0], v[0], v[0], v[1])
        if colour == 2:
            return (v[0], v[1], v[2], 255)
        if colour == 3:
            alpha = transparency[v[0]] if transparency and v[0] < len(transparency) else 255
            return palette[v[0]] + (alpha,)
        return (v[0], v[0], v[0], 255)

    return width, height, [[pixel(line, x) for x in range(width)] for line in rows]


def png_size(path):
    """(width, height) from the PNG header, without decoding the pixels."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", head[16:24])


def magic_ok(path):
    with open(path, "rb") as f:
        head = f.read(4)
    if path.endswith(".ogg"):
        return head == b"OggS"
    if path.endswith(".mp3"):
        return head[:3] == b"ID3" or (len(head) >= 2 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0)
    if path.endswith(".ttf"):
        return head in (b"\x00\x01\x00\x00", b"true")
    if path.endswith(".png"):
        return head == b"\x89PNG"
    return True


def read_table(path, columns):
    """Non-comment lines of a whitespace- or tab-separated table, `columns` fields each."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("//"):
                fields = line.rstrip("\n").split("\t") if "\t" in line else line.split()
                rows.append([field.strip() for field in fields[:columns]])
    return rows


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []

    def problem(self, text):
        self.problems.append(text)

    def exists(self, name):
        path = os.path.join(self.root, name)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            self.problem(f"missing: {name}")
            return None
        if not magic_ok(path):
            self.problem(f"not a valid {os.path.splitext(name)[1]} file: {name}")
            return None
        return path

    def png(self, name):
        path = self.exists(name)
        if not path:
            return None
        try:
            return read_png(path)
        except (ValueError, zlib.error, IndexError, struct.error) as error:
            self.problem(f"damaged PNG {name}: {error}")
            return None

    def round_image(self, name):
        """A round flag or badge: all four corners fully transparent, the centre opaque."""
        image = self.png(name)
        if not image:
            return
        width, height, pixels = image
        corners = [pixels[0][0], pixels[0][width - 1], pixels[height - 1][0], pixels[height - 1][width - 1]]
        if any(p[3] != 0 for p in corners):
            self.problem(f"{name}: corners are not transparent")
        if pixels[height // 2][width // 2][3] != 255:
            self.problem(f"{name}: centre is not opaque")

    def absent(self, name):
        if os.path.exists(os.path.join(self.root, name)):
            self.problem(f"must not be shipped: {name}")


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--source", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--nationals", required=True)
    parser.add_argument("--clubs", required=True)
    args = parser.parse_args(argv[1:])
    nationals = args.nationals
    clubs = args.clubs
    check = Checker(args.root)

    for name in FONTS + SOUNDS + ["CREDITS.md"]:
        check.exists(name)
    for name in LOGOS:
        check.exists(name)
    for name, width, height in read_table(os.path.join(args.source, "assets", "raster_sizes.txt"), 3):
        file_name = f"{name}.png" if name.startswith("hat_") else f"{name}.svg.png"
        path = check.exists(file_name)
        if path and png_size(path) != (int(width), int(height)):
            check.problem(f"{file_name}: {'x'.join(map(str, png_size(path)))}, expected {width}x{height}")

    with open(nationals, encoding="utf-8") as f:
        national_codes = f.read().split()
    for code in national_codes:
        check.round_image(f"{code.lower()}1.png")
    for code, _, _ in read_table(clubs, 3):
        if code not in national_codes:
            check.round_image(f"{code.lower()}1.png")
    for name in ALIAS_BADGES:
        check.exists(name)
    for name in ABSENT:
        check.absent(name)
    if os.path.isdir(os.path.join(args.root, "assets")):
        for name in os.listdir(os.path.join(args.root, "assets")):
            if name.startswith("generic_"):
                check.problem(f"must not be shipped: assets/{name}")

    for text in check.problems:
        print(f"[Assets] {text}")
    print(f"[Assets] {args.root}: {'OK' if not check.problems else str(len(check.problems)) + ' problem(s)'}")
    return 1 if check.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
