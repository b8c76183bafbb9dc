#!/usr/bin/python3
"""The browser build's font: one face of the CJK collection cut down to the
characters the game shows.

The browser has no system fonts, so the page carries one font file that must
hold every character the game can draw: all printable ASCII, every character of
the twelve language files (and its capital, for texts shown in capitals), and
every non-ASCII character of the string and character literals in src/.

  web-font.py make  --font NotoSansCJK-Bold.ttc --out ravelwick.otf
  web-font.py check --font ravelwick.otf     (exit 1 naming each missing character)
  web-font.py test                           (make into a temporary folder, then check)
  web-font.py list                           (each character and where it comes from)

The output is a plain OpenType file with CFF outlines, not subroutinized (a
little bigger as it stands, smaller once the web server compresses it, and
quicker for FreeType to draw than the same glyphs as TrueType outlines, which
FreeType would autohint), with no hinting, no layout tables and only the names
the game and the font's licence need. The same input gives the same bytes.
"""

import argparse
import io
import os
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

try:
    from fontTools import subset
    from fontTools.ttLib import TTCollection, TTFont
except ImportError:
    sys.exit("web-font: python3's fontTools is missing (Debian: python3-fonttools; scripts/install-deps.sh test)")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
# The face the game draws every text with.
DEFAULT_FAMILY = "Noto Sans CJK JP"
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp", ".inl")

# ---- the characters


def drawn_as_nothing(c):
    """Characters text layout draws as nothing (controls, invisible format
    characters, line and paragraph separators, the zero-width space): they need
    no glyph. Tab is drawn as a space."""
    cp = ord(c)
    return ((cp < 0x20 and c != "\t") or 0x7F <= cp < 0xA0 or 0x200B <= cp <= 0x200F or 0x202A <= cp <= 0x202E
            or 0x2060 <= cp <= 0x2064 or cp in (0xAD, 0xFEFF, 0x2028, 0x2029))


def language_files(assets):
    return sorted(os.path.join(assets, n) for n in os.listdir(assets) if n.startswith("qzo_") and n.endswith(".xml"))


def language_texts(path):
    """All text of a language file, as the game reads it (entities decoded)."""
    return "".join(ElementTree.parse(path).getroot().itertext())


SIMPLE_ESCAPES = {"n": 0x0A, "t": 0x09, "r": 0x0D, "a": 0x07, "b": 0x08, "f": 0x0C, "v": 0x0B,
                  "\\": 0x5C, "'": 0x27, '"': 0x22, "?": 0x3F, "e": 0x1B}
LITERAL_PREFIXES = {"u8", "u", "U", "L"}


def _decode_literal(body, wide):
    """The characters of a (non-raw) literal's body. In a narrow literal \\x and
    octal escapes are bytes of its UTF-8; in a wide one they are code points."""
    units = []  # ints: bytes (narrow) or code points (wide)
    i, n = 0, len(body)

    def put_code_point(cp):
        if wide:
            units.append(cp)
        else:
            units.extend(chr(cp).encode("utf-8", "surrogatepass"))

    while i < n:
        c = body[i]
        if c != "\\":
            put_code_point(ord(c))
            i += 1
            continue
        i += 1
        if i >= n:
            break
        e = body[i]
        if e in SIMPLE_ESCAPES:
            units.append(SIMPLE_ESCAPES[e])
            i += 1
        elif e == "x":
            j = i + 1
            while j < n and body[j] in "0123456789abcdefABCDEF":
                j += 1
            value = int(body[i + 1:j] or "0", 16)
            units.append(value if wide else value & 0xFF)
            i = j
        elif e in "01234567":
            j = i
            while j < n and j < i + 3 and body[j] in "01234567":
                j += 1
            value = int(body[i:j], 8)
            units.append(value if wide else value & 0xFF)
            i = j
        elif e in "uU":
            width = 4 if e == "u" else 8
            digits = body[i + 1:i + 1 + width]
            try:
                put_code_point(int(digits, 16))
            except ValueError:
                pass
            i += 1 + width
        else:  # an escape we do not know: its character as it stands
            put_code_point(ord(e))
            i += 1
    if wide:
        return "".join(chr(u) if 0 <= u <= 0x10FFFF and not 0xD800 <= u <= 0xDFFF else "\ufffd" for u in units)
    return bytes(units).decode("utf-8", "replace")


def source_literals(text):
    """(line, characters) of every string and character literal of C++ source
    text; comments are skipped."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c.isalnum() or c == "_":
            j = i
            if c.isdigit():  # a number, with its digit separators and exponent signs
                while j < n and (text[j].isalnum() or text[j] in "_.'" or
                                 (text[j] in "+-" and text[j - 1] in "eEpP")):
                    j += 1
                i = j
                continue
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word.endswith("R") and word[:-1] in LITERAL_PREFIXES | {""}:
                i = j  # a raw literal: the quote is read below
                open_paren = text.find("(", i)
                delimiter = ")" + text[i + 1:open_paren] + '"'
                end = text.find(delimiter, open_paren)
                end = n if end < 0 else end
                out.append((line, text[open_paren + 1:end]))
                line += text.count("\n", i, end)
                i = end + len(delimiter)
            elif j < n and text[j] in "\"'" and word in LITERAL_PREFIXES:
                i = _read_literal(text, j, word in ("u", "U", "L"), line, out)
            else:
                i = j
        elif c in "\"'":
            i = _read_literal(text, i, False, line, out)
        else:
            i += 1
    return out


def _read_literal(text, i, wide, line, out):
    quote, j, n = text[i], i + 1, len(text)
    while j < n and text[j] != quote and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    out.append((line, _decode_literal(text[i + 1:j], wide)))
    return j + 1


def source_files(src):
    files = []
    for folder, dirs, names in os.walk(src):
        dirs.sort()
        files.extend(os.path.join(folder, n) for n in sorted(names) if n.endswith(SOURCE_SUFFIXES))
    return files


def relative(path):
    return os.path.relpath(path, ROOT) if path.startswith(ROOT + os.sep) else path


def gather(assets, src):
    """Every character the game may draw, in code point order, each with the
    places it comes from (one per file)."""
    where = {}

    def add(c, file, label=None):
        if not drawn_as_nothing(c):
            where.setdefault(c, {}).setdefault(file, label or file)

    for cp in range(0x20, 0x7F):
        add(chr(cp), "printable ASCII")
    for path in language_files(assets):
        for c in language_texts(path):
            add(c, relative(path))
    for path in source_files(src):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, value in source_literals(text):
            for c in value:
                if ord(c) >= 0x80:
                    add(c, relative(path), "%s:%d" % (relative(path), line))
    # Some texts are shown in capitals. The game's capital of a letter is one
    # letter, always among the characters of Unicode's full upper case of it.
    for c, places in list(where.items()):
        for capital in c.upper():
            for file, label in list(places.items()):
                add(capital, file, "%s (the capital of %s)" % (label, describe(c)))
    return {c: ", ".join(places.values()) for c, places in sorted(where.items())}


def describe(c):
    return "U+%04X '%s'" % (ord(c), c)


# ---- the font

# Characters a face may lack that one of its own glyphs draws well: the thin
# spaces (French puts a narrow no-break space before ! ? ; :) as its space.
STAND_INS = {0x2006: 0x20, 0x2009: 0x20, 0x200A: 0x20, 0x202F: 0x20}
# What ill-formed text is shown as: the face's box for a missing character says
# the same, so a face without it needs no stand-in.
REPLACEMENT = "\ufffd"


def open_face(path, family):
    """The face of a font file (or collection) whose family is family; the
    first face when none is, or family is empty."""
    if path.lower().endswith((".ttc", ".otc")):
        faces = TTCollection(path, lazy=True).fonts
        count = len(faces)
        index = next((k for k, f in enumerate(faces) if family and f["name"].getDebugName(1) == family), 0)
        return TTFont(path, fontNumber=index, recalcTimestamp=False, recalcBBoxes=False), index, count
    return TTFont(path, recalcTimestamp=False, recalcBBoxes=False), 0, 1


def make(font_path, family, out_path, characters):
    face, index, count = open_face(font_path, family)
    cmap = face.getBestCmap()
    stand_ins = {ord(c): STAND_INS[ord(c)] for c in characters
                 if ord(c) not in cmap and STAND_INS.get(ord(c)) in cmap}
    lacking = [c for c in characters if ord(c) not in cmap and ord(c) not in stand_ins and c != REPLACEMENT]
    # Glyph variants chosen by variation selectors: the game never asks for them.
    face["cmap"].tables = [t for t in face["cmap"].tables if t.format != 14]

    options = subset.Options()
    options.layout_features = []  # the game lays text out itself: no substitutions or positioning
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "JSTF", "VORG", "vhea", "vmtx", "DSIG", "meta"]
    options.hinting = False
    options.desubroutinize = True
    options.notdef_outline = True  # a missing glyph shows as a box, not as nothing
    options.glyph_names = False
    # Family and style (the game finds its face by them), the copyright and the licence.
    options.name_IDs = [0, 1, 2, 13, 14]
    options.name_languages = [0x0409]
    options.name_legacy = False
    options.recalc_timestamp = False
    options.prune_unicode_ranges = True

    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(face)
    for table in face["cmap"].tables:
        if table.isUnicode():
            for cp, stand_in in stand_ins.items():
                if stand_in in table.cmap and (cp <= 0xFFFF or table.format in (12, 13)):
                    table.cmap[cp] = table.cmap[stand_in]
    buffer = io.BytesIO()
    face.save(buffer, reorderTables=True)
    data = buffer.getvalue()
    # Written only when it changed, so what depends on it is not redone.
    try:
        with open(out_path, "rb") as f:
            unchanged = f.read() == data
    except OSError:
        unchanged = False
    if not unchanged:
        os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
        temporary = out_path + ".part"
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, out_path)
    return len(data), index, count, lacking


def check(font_path, characters):
    """The characters the font at font_path lacks (U+FFFD may be drawn as the
    box of a missing character)."""
    cmap = TTFont(font_path, lazy=True).getBestCmap()
    return [c for c in characters if ord(c) not in cmap and c != REPLACEMENT]


def report_missing(missing, characters, font_path):
    for c in missing:
        print("web-font: %s, used in %s, is missing from %s" % (describe(c), characters[c], font_path),
              file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mode", choices=["make", "check", "test", "list"])
    parser.add_argument("--font", help="the font to cut down (make, test) or to check (check)")
    parser.add_argument("--family", default=DEFAULT_FAMILY, help="the face of a collection to use")
    parser.add_argument("--out", help="the font file to write (make)")
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--src", default=os.path.join(ROOT, "src"))
    args = parser.parse_args()

    started = time.monotonic()
    characters = gather(args.assets, args.src)
    if args.mode == "list":
        for c, origin in characters.items():
            print("%s\t%s" % (describe(c), origin))
        return 0

    if args.mode == "check":
        if not args.font:
            parser.error("check needs --font")
        missing = check(args.font, characters)
        report_missing(missing, characters, args.font)
        return 1 if missing else 0

    source = args.font or DEFAULT_FONT
    if args.mode == "make":
        if not args.out:
            parser.error("make needs --out")
        size, index, count, lacking = make(source, args.family, args.out, characters)
        for c in lacking:
            print("web-font: warning: %s, used in %s, is not in %s; the browser shows a box for it" %
                  (describe(c), characters[c], source), file=sys.stderr)
        print("web-font: %s: %d characters from face %d of %d of %s, %d bytes, %.1f s" %
              (relative(args.out), len(characters), index, count, source, size, time.monotonic() - started))
        return 0

    # test: make the font from the real files, then read it back.
    with tempfile.TemporaryDirectory(prefix="web-font-") as folder:
        out = os.path.join(folder, "ravelwick.otf")
        make(source, args.family, out, characters)
        missing = check(out, characters)
        report_missing(missing, characters, "the browser's font (made from %s)" % source)
    if missing:
        return 1
    print("web-font: all %d characters the game shows are in the browser's font" % len(characters))
    return 0


if __name__ == "__main__":
    sys.exit(main())
