"""Checks the game's characters against its font chain and makes the symbol subset.

The engine draws each character with the first font of the chain that has it: Teko, then
DejaVu Sans Bold, then a small subset of Symbola. This script reads the characters the
texts use, reports which fall back to DejaVu, and writes a Symbola subset holding exactly
the characters that neither Teko nor DejaVu has.

usage: font_fallback.py CHARACTERS.txt TEKO.ttf DEJAVU.ttf SYMBOLA.ttf OUT.ttf
Needs fontTools (Debian's python3-fonttools) and its pyftsubset command.
"""
import subprocess
import sys

from fontTools.ttLib import TTFont


def read_characters(path):
    """ASCII printable characters plus every non-blank character of the file's non-comment lines."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("//"):
                continue
            chars.update(ch for ch in line if not ch.isspace())
    return sorted(chars)


def character_map(path):
    return set(TTFont(path, lazy=True).getBestCmap())


def describe(chars):
    return " ".join(f"{ch} (U+{ord(ch):04X})" for ch in chars)


def main(argv):
    if len(argv) != 6:
        print("[Assets] usage: font_fallback.py CHARACTERS.txt TEKO.ttf DEJAVU.ttf SYMBOLA.ttf OUT.ttf")
        return 2
    characters_path, teko_path, dejavu_path, symbola_path, out_path = argv[1:]
    chars = read_characters(characters_path)
    teko, dejavu, symbola = (character_map(p) for p in (teko_path, dejavu_path, symbola_path))

    on_dejavu = [ch for ch in chars if ord(ch) not in teko and ord(ch) in dejavu]
    on_symbola = [ch for ch in chars if ord(ch) not in teko and ord(ch) not in dejavu]
    nowhere = [ch for ch in on_symbola if ord(ch) not in symbola]
    on_symbola = [ch for ch in on_symbola if ord(ch) in symbola]

    in_teko = len(chars) - len(on_dejavu) - len(on_symbola) - len(nowhere)
    print(f"[Assets] fonts: {len(chars)} characters checked, {in_teko} in Teko")
    if on_dejavu:
        print("[Assets] fonts: drawn with DejaVu Sans Bold: " + describe(on_dejavu))
    if nowhere:
        print("[Assets] fonts: no font of the chain has " + describe(nowhere))
    if not on_symbola:
        print("[Assets] fonts: nothing needs Symbola; no subset written")
        return 1 if nowhere else 0
    print("[Assets] fonts: Symbola subset holds " + describe(on_symbola))
    unicodes = ",".join(f"U+{ord(ch):04X}" for ch in on_symbola)
    result = subprocess.run(["pyftsubset", symbola_path, f"--unicodes={unicodes}", f"--output-file={out_path}",
                             "--name-IDs=*", "--name-languages=*", "--notdef-outline"],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print("[Assets] fonts: pyftsubset failed: " + result.stderr.strip())
        return 1
    written = character_map(out_path)
    missing = [ch for ch in on_symbola if ord(ch) not in written]
    if missing:
        print("[Assets] fonts: the subset lacks " + describe(missing))
        return 1
    return 1 if nowhere else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
