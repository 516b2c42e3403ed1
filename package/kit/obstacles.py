"""What may lie on a tile of 140 x 150, or between two. All but the crate, the stone and the firework leave the tile's face in sight."""
from .light import sparkle
from .surfaces import FINISHES, paint, raised
from .svg import *
from .symbols import symbol
from .things import padlock
from .tiles import CARD_FACE, NAVY

_WOOD, _LEAF = FINISHES["wood"], FINISHES["green"]


def _cord(path, width, dark, light):
    return stroke(path, dark, width) + stroke(path, light, width - 5)


def _ice():
    block = box(134, 142, 20, WHITE)
    depth = box(134, 142, 20, gradient(("#8fe0ff", .5), ("#6cc8f8", .3), ("#2f9be6", .55))) + blurred(5, box(134, 142, 20, "none", "#3fb0f5", 20))
    side = at(0, 66, box(140, 20, 0, gradient("#8fdcff", "#2f93dc")))
    gleam = faded(.75, stroke("M-58 -22L-30 -50", WHITE, 7), stroke("M-58 -6L-52 -12M34 50L58 26", WHITE, 4))
    cracks = faded(.8, stroke("M66 -22l-12 6l2 10l-8 5M-66 34l11 2l4 11l9 3", WHITE, 2))
    snow = shape("M-68 -50Q-70 -73 -46 -73H46Q70 -73 68 -50L62 -34L55 -55Q48 -58 43 -56L38 -46L32 -59Q0 -55 -26 -60L-32 -50L-38 -58Q-46 -55 -52 -56L-60 -28Z",
                 gradient(WHITE, "#d3f1ff"), "#7cc8f0", 2)
    return clipped(block, depth, side, gleam, cracks) + box(134, 142, 20, "none", "#c9f2ff", 4) + snow + at(52, 46, sparkle(26, "#dff6ff"))


ICE = _ice()
ICE_SHARD = polygon([(-13, 6), (-4, -16), (14, -6), (7, 16)], gradient(WHITE, "#6cc8f8"), "#e6faff", 2) + faded(.7, stroke("M-4 -14L1 2L7 14", WHITE, 1.5))

LEAF = shape("M0 0Q2 -24 30 -22Q30 4 0 0Z", paint("green"), _LEAF.lip, 2) + faded(.7, stroke("M3 -2L21 -16", _LEAF.lip, 1.5))
# x, y and the way each leaf points (degrees, clockwise from the right). They lie along the stems, so that none reaches
# over a neighbouring tile or into the middle of the face.
_LEAF_WAYS = ((-34, -51, -12), (22, -53, -168), (56, -22, -82), (57, 28, 86), (28, 52, 170), (-26, 53, 12), (-57, 22, -96), (-56, -24, 94))
# x, y and turn of each leaf, the turn that lays the leaf's own slant along its way.
VINE_LEAVES = tuple((x, y, way + 36) for x, y, way in _LEAF_WAYS)
VINE_STEMS = at(0, 0, box(126, 124, 18, radial(("#c8f060", 0), ("#9be04f", .16, .7), ("#62c234", .55)))
                + shadowed(_cord("M-62 -56Q-70 -20 -60 4T-60 58M60 -58Q70 -24 60 0T62 56", 16, "#4a2a0c", "#9a6a2c"),
                           _cord("M-66 -46Q-44 -70 -10 -60T66 -56M-66 52Q-30 70 4 60T66 50", 16, "#4a2a0c", "#b07c34"),
                           _cord("M-66 -30Q-50 -40 -40 -62M66 26Q50 38 42 62", 11, "#1f5c10", "#8ad848"), drop=2, blur=1.5)
                + at(-54, -54, around(5, 7, disc(6, "#ffd0e4", "#ec6398", 1.5)), disc(4.5, GOLD)), scale=.88)
VINE = VINE_STEMS + "".join(at(x, y, LEAF, turn=turn, scale=.8) for x, y, turn in VINE_LEAVES)

# Honey between two tiles: a narrow amber seam with a drip at each end, clear enough to read the faces through.
_HONEY = ("#ffe27a", "#f2a81d", "#b86a06")
GLUE = (shadowed(shape("M-9 -50Q0 -44 9 -50Q15 -40 11 -30Q8 -20 11 -10Q14 2 11 12Q8 22 11 32Q15 42 12 48Q16 58 10 62A7 7 0 0 1 0 58"
                       "Q-3 52 -9 50Q-15 40 -11 30Q-8 20 -11 10Q-14 -2 -11 -12Q-8 -22 -11 -32Q-15 -42 -9 -50Z",
                       gradient(("#ffe27a", .92), ("#f2a81d", .88), ("#d98a0c", .92), across=True), _HONEY[2], 2), drop=1.5, blur=1.5)
        + faded(.85, stroke("M-4 -40q3 8 2 18M-4 -2q-2 6 0 12", WHITE, 3), at(6, 56, disc(2, WHITE))))
GLUE_DROP = shape("M0 -13Q10 0 9 5A9 9 0 0 1 -9 5Q-10 0 0 -13Z", gradient(*_HONEY[:2]), _HONEY[2], 2) + at(-3, 4, disc(2.2, WHITE))

FENCE = shadowed(box(24, 138, 9, gradient("#f7cd92", "#c9813f", "#96551f", across=True), _WOOD.lip), faded(.45, stroke("M-2 -30q4 14 0 28M4 8q-3 12 0 24", _WOOD.lip, 2)),
                 *(at(0, y, box(32, 16, 6, paint("gold"), FINISHES["gold"].lip, 2), disc(2.5, FINISHES["gold"].lip)) for y in (-52, 52)), drop=3, blur=2)
SPLINTER = polygon([(-22, -7), (16, -8), (22, -2), (14, 1), (20, 7), (-18, 8), (-14, 1)], gradient("#f0be80", _WOOD.base), _WOOD.lip, 2)


def crate(cracked):
    """A whole crate is braced and shod with iron; one blow leaves it cracked."""
    braces = stroke("M-48 -46L48 46", _WOOD.lip, 22) + stroke("M-48 -46L48 46", "#e8b070", 16)
    frame = box(112, 108, 6, "none", _WOOD.lip, 17) + box(114, 110, 6, "none", "#e8b070", 13)
    planks = box(112, 108, 6, "#a9652f" if cracked else "#8f5024") + faded(.6, stroke("M-22 -54v108M0 -54v108M22 -54v108", _WOOD.lip, 3))
    if cracked:
        wear = shape("M42 -62l-18 22l10 10l-22 26l32 -24l-9 -12l14 -22Z", "#381a07") + shape("M-48 60l14 -22l-9 -10l18 -18l-8 18l8 11l-16 21Z", "#381a07")
        return raised(140, 150, 14, "wood", planks, braces, frame, wear, lip=14, shadow=3)
    shoe = at(-52, -50, shape("M-13 -5q0 -8 8 -8h27v17h-18v18h-17Z", paint("silver"), "#55657d", 2.5), at(-4, -4, disc(3, "#55657d")))
    return raised(140, 150, 14, "wood", planks, braces, mirrored(braces), frame, *(scaled((x, y), shoe) for x in (-1, 1) for y in (-1, 1)), lip=14, shadow=3)


# It points right, the way it flies.
ROCKET = (polygon([(-34, -10), (-62, 0), (-34, 10)], gradient("#ff6b2a", GOLD, across=True), "#ffd23f", 4)
          + polygon([(-14, 0), (-44, -30), (-38, 0), (-44, 30)], paint("gold"), FINISHES["gold"].lip)
          + at(-4, 0, box(66, 38, 9, paint("red"), FINISHES["red"].lip), faded(.9, stroke("M-20 15L-8 -15M2 15L14 -15", CREAM, 7)))
          + shape("M26 -24Q46 -16 61 0Q46 16 26 24Z", paint("gold"), FINISHES["gold"].lip))
FIREWORK = (box(120, 110, 12, radial("#4a3f9e", "#1d1a52")) + at(-36, -32, sparkle(40, "#ffd23f")) + at(38, 32, sparkle(32, "#ffb3cf"))
            + at(0, 0, ROCKET, scale=.98, turn=-42))


def _stone():
    outline = "M-60 -38Q-54 -62 -26 -67L26 -69Q54 -64 61 -40L67 26Q66 58 42 67L-36 69Q-64 62 -67 32Z"
    facets = (shape("M-70 -40L-30 -72H30L62 -46L30 -24L-26 -18Z", "#d5d8dc") + shape("M30 -24L62 -46L72 30L44 72L34 34Z", "#737b86")
              + shape("M-70 34L-24 42L34 34L44 72H-70Z", "#5d646f"))
    cracks = stroke("M-26 -18l8 20l-12 14l6 26M-18 2l20 6M30 -24l-6 16", "#4a505a", 3.5)
    return shadowed(clipped(shape(outline, WHITE), box(140, 144, 0, gradient("#b9bec6", "#8b929c")), facets, cracks),
                    shape(outline, "none", "#3d424b", 4), drop=2, blur=1.5)


STONE = _stone()


def _card_mark(finish, sign, *trim):
    """A rim round the plate of a card, and a sign in its corner."""
    (w, h), lip = CARD_FACE, FINISHES[finish].lip
    rim = box(w - 8, h - 8, 13, "none", lip, 11) + box(w - 8, h - 8, 13, "none", paint(finish), 6.5)
    return rim + "".join(trim) + at(w / 2 - 21, h / 2 - 17, disc(22, paint(finish), lip, 3), sign)


def _locked_mark(trim):
    """A locked card is banded in steel, riveted at its corners and hung with a padlock, whatever it was before."""
    (w, h), steel = CARD_FACE, FINISHES["silver"]
    band = box(w - 8, h - 8, 13, "none", "#4b5568", 12) + box(w - 8, h - 8, 13, "none", gradient(steel.light, steel.base), 7)
    rivets = "".join(at(x * (w / 2 - 9), y * (h / 2 - 9), disc(5.5, paint("silver"), "#4b5568", 2)) for x in (-1, 1) for y in (-1, 1))
    return band + trim + rivets + at(w / 2 - 22, h / 2 - 24, shadowed(padlock(50), drop=2, blur=1.5))


_TURN = symbol("restart", 31, WHITE, NAVY)
_CORNERS = "".join(scaled((x, y), shape("M-64 -59h30l-30 30Z", paint("wood"), _WOOD.lip, 2.5)) for x in (-1, 1) for y in (-1, 1))
_DOG_EAR = shape("M28 -58L63 -24H38Q28 -24 28 -34Z", gradient(WHITE, "#c9a0ff"), FINISHES["purple"].lip, 2.5) + shape("M28 -58H54Q63 -58 63 -48V-24Z", FINISHES["purple"].lip)
CARD_MARKS = {"flip": _card_mark("purple", _TURN, _DOG_EAR), "flip_lock": _locked_mark(_DOG_EAR),
              "box": _card_mark("wood", scaled(.23, crate(False)), _CORNERS), "box_lock": _locked_mark(_CORNERS)}
