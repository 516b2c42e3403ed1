"""The plain signs on buttons, drawn on a 48-point grid."""
from .svg import CREAM, polar, scaled, shape, stroke

_SPEAKER = "M-19 -6h7l11 -10v32l-11 -10h-7Z"
_COG = "".join("M{} {}L{} {}".format(*polar(13, angle), *polar(18, angle)) for angle in range(0, 360, 45))

# name: (lines, their width, filled area)
SYMBOLS = {
    "back": ("M7 -17L-10 0L7 17", 10, ""),
    "next": ("M-7 -17L10 0L-7 17", 10, ""),
    "up": ("M-17 7L0 -10L17 7", 10, ""),
    "down": ("M-17 -7L0 10L17 -7", 10, ""),
    "close": ("M-13 -13L13 13M13 -13L-13 13", 10, ""),
    "tick": ("M-16 1L-5 13L17 -12", 10, ""),
    "plus": ("M-15 0h30M0 -15v30", 10, ""),
    "minus": ("M-15 0h30", 10, ""),
    "pause": ("M-10 -14v28M10 -14v28", 10, ""),
    "play": ("", 0, "M-10 -16L17 0L-10 16Z"),
    "arrow": ("", 0, "M-20 -6h20v-11L20 0L0 17v-11h-20Z"),
    "menu": ("M-16 -13h32M-16 0h32M-16 13h32", 7, ""),
    "gear": ("M-11 0a11 11 0 1 0 22 0a11 11 0 1 0 -22 0" + _COG, 9, ""),
    "home": ("M-20 0L0 -18L20 0", 6, "M-13 -2L0 -14L13 -2v19h-7v-11h-12v11h-7Z"),
    "lock": ("M-9 -2v-7a9 9 0 0 1 18 0v7", 6, "M-14 -1h28v19h-28Z"),
    "restart": ("M14 8A16 16 0 1 1 11 -11", 7, "M18 -18v14h-14Z"),
    "info": ("M0 -16v.1M0 -2v19", 9, ""),
    "alert": ("M0 16v.1M0 2v-19", 9, ""),
    "help": ("M-10 -9a10 10 0 1 1 15 8q-5 3 -5 6M0 18v.1", 8, ""),
    "sound": ("M7 -7q5 7 0 14M14 -14q10 14 0 28", 4.5, _SPEAKER),
    "mute": ("M8 -6l12 12M20 -6l-12 12", 4.5, _SPEAKER),
    "music": ("M-6 12v-25l21 -5v25M-6 -8l21 -5", 5, "M-17 13a5 4 0 1 0 10 0a5 4 0 1 0 -10 0M4 8a5 4 0 1 0 10 0a5 4 0 1 0 -10 0"),
    "vibrate": ("M-8 -17h16v34h-16ZM-17 -8v16M17 -8v16", 5, ""),
    "voice": ("M-14 -2a14 14 0 0 0 28 0M0 12v8", 4.5, "M-4 -15a4 4 0 0 1 8 0v12a4 4 0 0 1 -8 0Z"),
    "slash": ("M-19 -19L19 19", 6, ""),
    "edit": ("M12 -17l5 5", 7, "M-17 17l2 -9l18 -18l7 7l-18 18Z"),
    "share": ("M12 -13L-12 0L12 13", 4.5, "".join(f"M{x - 4} {y}a4 4 0 1 0 8 0a4 4 0 1 0 -8 0" for x, y in ((12, -13), (-12, 0), (12, 13)))),
    "mail": ("M-19 -13h38v26h-38ZM-18 -12L0 3L18 -12", 5, ""),
    "globe": ("M-18 0a18 18 0 1 0 36 0a18 18 0 1 0 -36 0h36M0 -18q-16 18 0 36q16 -18 0 -36", 4, ""),
    "clock": ("M-18 0a18 18 0 1 0 36 0a18 18 0 1 0 -36 0M0 -10v11l8 5", 5, ""),
    "chart": ("M-14 16v-10M0 16v-32M14 16v-20", 9, ""),
    "heart": ("", 0, "M0 17C-30 -3 -12 -25 0 -8C12 -25 30 -3 0 17Z"),
}


def symbol(name, size, colour=CREAM, outline=None):
    lines, width, area = SYMBOLS[name]

    def layer(ink, swell):
        return (stroke(lines, ink, width + swell) if lines else "") + (shape(area, ink, ink, 5 + swell) if area else "")

    return scaled(size / 48, layer(outline, 6) if outline else "", layer(colour, 0))
