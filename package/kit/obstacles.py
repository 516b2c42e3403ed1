"""What may lie on a tile of 140 x 150, or between two. All but the crate leave the tile's face in sight."""
from .light import sparkle
from .surfaces import FINISHES, paint, raised
from .svg import *

_WOOD, _LEAF, _GLUE = FINISHES["wood"], FINISHES["green"], FINISHES["pink"]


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
# x, y and turn of each leaf along the stems.
VINE_LEAVES = ((-52, -58, 5), (2, -62, 35), (50, -60, 110), (-62, -8, -50), (62, 4, 105), (-58, 46, 40), (-8, 60, 215), (26, 62, 10))
VINE_STEMS = (box(126, 124, 18, radial(("#c8f060", 0), ("#9be04f", .08, .75), ("#62c234", .4)))
              + shadowed(_cord("M-62 -56Q-70 -20 -60 4T-60 58M60 -58Q70 -24 60 0T62 56", 16, "#4a2a0c", "#9a6a2c"),
                       _cord("M-66 -46Q-44 -70 -10 -60T66 -56M-66 52Q-30 70 4 60T66 50", 16, "#4a2a0c", "#b07c34"),
                       _cord("M-68 -30Q-50 -40 -38 -66M68 26Q50 38 40 66", 11, "#1f5c10", "#8ad848"), drop=2, blur=1.5)
              + at(-54, -54, around(5, 7, disc(6, "#ffd0e4", "#ec6398", 1.5)), disc(4.5, GOLD)))
VINE = VINE_STEMS + "".join(at(x, y, LEAF, turn=turn) for x, y, turn in VINE_LEAVES)

GLUE = (shadowed(shape("M-18 -50Q0 -38 18 -50Q28 -44 19 -32Q11 -24 19 -15Q30 -2 19 8Q11 18 19 28Q29 44 17 50Q0 38 -17 50Q-29 44 -19 29Q-11 19 -19 9"
                       "Q-30 -2 -19 -14Q-11 -23 -19 -32Q-28 -44 -18 -50Z", gradient(_GLUE.light, _GLUE.base, across=True), _GLUE.lip, 3), drop=2, blur=1.5)
        + faded(.8, stroke("M-12 -39q6 6 5 14M-13 -6q-4 5 0 10", WHITE, 4), at(-9, 35, disc(2.5, WHITE))))
GLUE_DROP = shape("M0 -13Q10 0 9 5A9 9 0 0 1 -9 5Q-10 0 0 -13Z", paint("pink"), _GLUE.lip, 2) + at(-3, 4, disc(2.2, WHITE))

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
