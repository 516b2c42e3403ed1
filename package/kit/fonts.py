"""Fills the game's nine font names with freely licensed fonts."""
import struct
import zlib
from pathlib import Path

from .cache import CACHE, NPM_VERSION, BakeError, cached_folder, digest, npm_modules
from .outputs import catalogue

NOTO = Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto")
KOREAN_FACE, CHINESE_FACE = 1, 2

# The last lends its digits to the other scripts, from a file of its own, since a font file has one repertoire.
DISPLAY_FONTS = ("PoetsenOne.ttf", "Mikado.ttf", "numbers.ttf")
NOTO_FONTS = {
    "vistaBold.ttf": (NOTO_CJK / "NotoSansCJK-Bold.ttc", CHINESE_FACE),
    "SourceHanSansKR-Bold.ttf": (NOTO_CJK / "NotoSansCJK-Bold.ttc", KOREAN_FACE),
    "FrancoisOne-Regular.ttf": (NOTO / "NotoSans-Bold.ttf", None),
    "tahomabd.ttf": (NOTO / "NotoSansThai-Bold.ttf", None),
    "NotoSansArabic-Bold.ttf": (NOTO / "NotoSansArabic-Bold.ttf", None),
    "NotoSansHebrew-Bold.ttf": (NOTO / "NotoSansHebrew-Bold.ttf", None),
    "NotoSans-Bold.ttf": (NOTO / "NotoSans-Bold.ttf", None),
}


def _font_file(flavour, tables):
    """A single font from (tag, checksum, content) tables."""
    level = len(tables).bit_length() - 1
    head = flavour + struct.pack(">4H", len(tables), 16 << level, level, 16 * len(tables) - (16 << level))
    body = b""
    for tag, checksum, content in tables:
        head += struct.pack(">4s3I", tag, checksum, 12 + 16 * len(tables) + len(body), len(content))
        body += content + bytes(-len(content) % 4)
    return head + body


def _from_woff(data):
    tables = []
    for index in range(struct.unpack_from(">H", data, 12)[0]):
        tag, offset, packed, length, checksum = struct.unpack_from(">4s4I", data, 44 + 20 * index)
        content = data[offset:offset + packed]
        tables.append((tag, checksum, zlib.decompress(content) if packed < length else content))
    return _font_file(data[4:8], tables)


def _from_collection(data, face):
    start = struct.unpack_from(">I", data, 12 + 4 * face)[0]
    entries = (struct.unpack_from(">4s3I", data, start + 12 + 16 * i) for i in range(struct.unpack_from(">H", data, start + 4)[0]))
    return _font_file(data[start:start + 4], [(tag, checksum, data[offset:offset + length]) for tag, checksum, offset, length in entries])


def _display_font():
    return _from_woff((npm_modules() / "@fontsource/poetsen-one/files/poetsen-one-latin-400-normal.woff").read_bytes())


def drawing_fonts():
    """A fontconfig file with only the fonts that pictures use, so they come out alike on every machine."""
    def fill(folder):
        (folder / "display.ttf").write_bytes(_display_font())
        (folder / "fonts.conf").write_text(
            f'<fontconfig><dir prefix="relative">.</dir><dir>{NOTO_CJK}</dir><cachedir>{CACHE}/fontconfig</cachedir></fontconfig>')

    return cached_folder(f"fonts-{NPM_VERSION}", fill) / "fonts.conf"


def declare_fonts():
    for name in DISPLAY_FONTS:
        catalogue.declare(f"fonts/{name}", digest("display font", NPM_VERSION), _display_font)
    for name, (source, face) in NOTO_FONTS.items():
        if not source.exists():
            raise BakeError(f"{source} is missing (see packages.txt)")
        catalogue.declare(f"fonts/{name}", digest(source, source.stat().st_size, face),
                          lambda source=source, face=face: source.read_bytes() if face is None else _from_collection(source.read_bytes(), face))
