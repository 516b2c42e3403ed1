"""Declaring pictures, and rendering them."""
import os

from .cache import NPM_VERSION, cached_file, digest, run_tool
from .fonts import drawing_fonts
from .illustrations import with_illustrations
from .outputs import catalogue, themed
from .svg import at, document, text

LARGEST_WITHOUT_QUICK_COPY = 256 * 256  # pixels


def render(markup, jpeg=False):
    png = run_tool("rsvg-convert", "--unlimited", feed=with_illustrations(markup).encode(),
                   env=os.environ | {"FONTCONFIG_FILE": str(drawing_fonts()), "RAYON_NUM_THREADS": "1"})
    return run_tool("convert", "png:-", "-quality", "93", "-sampling-factor", "1x1", "jpg:-", feed=png) if jpeg else png


def quick_copy(png):
    """The bare RGBA pixels in an LZ4 frame, which the engine unpacks many times faster than it decodes the PNG."""
    return run_tool("lz4", "-4", "-B4", "--no-frame-crc", feed=run_tool("convert", f"png:{png}", "-depth", "8", "rgba:-"))


def picture(path, w, h, *parts, theme=None):
    """Declares a picture of `parts`. Given none, it decorates a function (w, h) that returns the drawing."""
    if not parts:
        def decorate(draw):
            picture(path, w, h, draw(w, h), theme=theme)
            return draw

        return decorate
    markup, jpeg = document(round(w), round(h), "".join(parts)), path.lower().endswith(".jpg")
    key, make = digest(markup, jpeg, NPM_VERSION), lambda: render(markup, jpeg)
    catalogue.declare(themed(path, theme), key, make, f"{round(w)}x{round(h)}")
    if not jpeg and round(w) * round(h) > LARGEST_WITHOUT_QUICK_COPY:
        catalogue.declare(themed(path, theme) + ".lz4", digest(key, "lz4"), lambda: quick_copy(cached_file(key, make)))


def surface(path, w, h, draw, *arguments, theme=None, **options):
    """A picture filled by one of the kit's (w, h, ...) shapes."""
    picture(path, w, h, draw(w, h, *arguments, **options), theme=theme)


def lettering(words, size, fill, outline):
    """Chunky outlined letters standing on a lip."""
    return at(0, size * .05, text(words, size, outline, outline)) + text(words, size, fill, outline)


def digits(prefix, height, fill, outline, extras=None, first=0, width=None):
    """A digit font: prefix + 0..9 + ".png", and for each extra character prefix + its name + ".png". All are one size."""
    names = {str(digit): str(digit + first) for digit in range(10)} | (extras or {})
    for character, name in names.items():
        size = height * (.66 if character in "%MKB" else .92)
        picture(f"{prefix}{name}.png", width or height * .7, height, at(0, height * .29 - size * .35, lettering(character, size, fill, outline)))
