"""Rewards and props that many screens show. Each fits a square of `size`."""
from .illustrations import illustration
from .light import glow, sparkle
from .surfaces import FINISHES, paint, raised
from .svg import *
from .symbols import symbol
from .tiles import tile

_GOLD_EDGE = FINISHES["gold"].lip


def coin(size):
    blossom = around(5, 14, disc(10.5, "#fff3b4"))
    return scaled(size / 100, at(0, 3, disc(46, _GOLD_EDGE)), at(
        0, -2, disc(46, gradient("#fff09a", "#f7a81f"), "#cf8010", 2), disc(34, gradient("#ee9c14", "#ffd24a"), "#d98a12", 2),
        at(0, 2.5, around(5, 14, disc(10.5, "#cf8010"))), blossom, disc(6.5, "#f5a623"), faded(.85, stroke("M-36 -18A40 40 0 0 1 -14 -38", WHITE, 4))))


def _coin_stack(count):
    lying = (shape("M-22 0v7a22 10 0 0 0 44 0v-7Z", gradient("#d98a12", "#ffcf45", "#c9770c", across=True), _GOLD_EDGE, 1.2)
             + oval(44, 20, gradient("#fff09a", "#ffc532"), "#cf8010", 1.2) + oval(29, 12, "#f5ae26"))
    return "".join(at((-1) ** i * .9, -8 * i, lying) for i in range(count))


def coin_pile(size, amount=3):
    """Stacks of coins, from a few (1) to a hoard (6)."""
    # x, y, height, and the amount from which the stack is there
    stacks = ((-30, 6, 4, 5), (30, 6, 5, 6), (0, 12, 4, 3), (-50, 28, 1, 4), (50, 28, 0, 4), (-19, 28, 2, 1), (22, 32, 1, 2), (-26, 50, -2, 5))
    pile = "".join(at(x, y, _coin_stack(height + (amount + 1) // 2)) for x, y, height, since in stacks if amount >= since)
    span = (88, 100, 116, 150, 152, 152)[amount - 1]
    front = at(12, 28, coin(46), turn=12) if amount == 1 else at(6, 42 if amount < 4 else 46, coin(42), turn=12)
    return scaled(size / span, at(4 * (amount == 1), (-22, -28, -14, -14, -8, -6)[amount - 1], pile, front, at(-24, 6, sparkle(24))))


def star(size, finish="gold"):
    colours, corners = FINISHES[finish], spikes(5, 43, 23)
    facets = "".join(polygon([(0, 0), corners[i], corners[i + 1]], WHITE) for i in range(0, 10, 2))
    return scaled(size / 100, at(0, 5, polygon(corners, colours.lip, colours.lip, 13)),
                  at(0, 2, polygon(corners, paint(finish), paint(finish), 9), faded(.28, facets)))


def bulb(size):
    """The hint."""
    glass = "M-15 22C-15 8 -33 4 -33 -16a33 31 0 0 1 66 0C33 4 15 8 15 22Z"
    return scaled(size / 100, at(0, 41, oval(18, 13, "#4c5a70")), at(0, 31, box(30, 20, 7, paint("silver"), "#5b6b84", 3), stroke("M-13 0h26", "#6d7f99", 2.5)),
                  shape(glass, gradient("#fffbd8", "#ffe24d", "#ffbe1f"), "#b56508", 3.5), at(0, -14, glow(56, "#fffbd0")),
                  stroke("M-5 20L-11 -8q5 7 11 0q6 7 11 0L5 20", "#ee8f14", 3.5), stroke("M-23 -19q2 -15 16 -19", WHITE, 5))


def mallet(size):
    """The hammer, upright."""
    bands = "".join(at(x, 0, box(9, 42, 3, paint("gold"), FINISHES["gold"].lip, 2)) for x in (-24, 24))
    head = box(74, 38, 11, paint("red"), FINISHES["red"].lip, 2.5) + at(0, -10, faded(.4, box(62, 6, 3, WHITE))) + bands
    handle = box(14, 72, 7, gradient("#e8b070", "#a9652f", across=True), FINISHES["wood"].lip, 2.5)
    return scaled(size / 100, at(0, 11, handle), at(0, -26, head))


def video(size, finish="blue"):
    """The sign of a reward for watching a video."""
    holes = "".join(at(x, y, faded(.85, box(8, 8, 2, WHITE))) for x in (-36, 36) for y in (-18, 0, 18))
    return scaled(size / 100, box(100, 82, 21, WHITE), raised(93, 75, 17, finish, holes, at(1, 0, symbol("play", 42, WHITE, FINISHES[finish].lip)), lip=6, shadow=0))


def padlock(size, finish="gold"):
    shackle, keyhole = "M-20 0v-20a20 20 0 0 1 40 0v20", at(0, -4, disc(8, INK), at(0, 10, box(7, 16, 3, INK)))
    return scaled(size / 100, stroke(shackle, "#5b6b84", 16), stroke(shackle, "#dfe8f4", 10), at(0, 19, raised(80, 62, 15, finish, keyhole, lip=6, shadow=2)))


def finger(size):
    """A hand that points at the top-left corner of its square."""
    hand = ("M-9 8V-50a9.5 9.5 0 0 1 19 0V-16a8.5 8.5 0 0 1 17 2a8 8 0 0 1 16 4a7.5 7.5 0 0 1 14 5V16Q57 34 46 44H4Q-8 36 -29 8"
            "q-6 -10 2 -14q8 -3 18 14Z")
    glove = (shape(hand, gradient(WHITE, "#f6e6cc"), INK, 4) + stroke("M10 -16v14M27 -14v14M43 -10v12", "#cfa56a", 3)
             + at(25, 49, box(54, 17, 7, paint("red"), INK, 4)))
    return scaled(size / 128, shadowed(at(-18, -3, glove, turn=-36), drop=3, blur=2))


def trophy(size, finish="gold", *emblem):
    """A cup; `emblem` is centred on its bowl, on a 100-point grid with about 34 points of room."""
    colours = FINISHES[finish]
    metal = gradient(colours.base, colours.light, colours.base, mix(colours.base, colours.lip, .4), across=True)
    handle = stroke("M-26 -32h-15q-3 27 24 32", colours.lip, 9) + stroke("M-26 -32h-15q-3 27 24 32", colours.light, 5)
    return scaled(size / 100, handle, mirrored(handle), shape("M-5 8q1 14 -11 21h32q-12 -7 -11 -21Z", metal, colours.lip, 2),
                  shape("M-29 -42C-30 -6 -18 12 0 12S30 -6 29 -42Z", metal, colours.lip, 2), at(0, -43, box(66, 9, 4, metal, colours.lip, 2)),
                  at(0, 38, box(56, 19, 5, paint("dark"), FINISHES["dark"].lip, 2), box(28, 8, 2, metal)),
                  faded(.6, stroke("M-21 -33q0 18 6 28", WHITE, 3)), at(0, -17, *emblem))


def _trim(w, h, radius=3):
    return box(w, h, radius, paint("gold"), _GOLD_EDGE, 1.6)


def chest_body(size, finish="wood"):
    colours = FINISHES[finish]
    straps = "".join(at(x, 20, _trim(11, 42), at(0, 4, disc(1.8, _GOLD_EDGE))) for x in (-29, 29))
    return scaled(size / 100, at(0, 42, faded(.25, oval(96, 11, SHADE))), shape("M-43 -1l6 -9h74l6 9Z", "#4a2208", _GOLD_EDGE, 2), at(0, -4, oval(70, 11, "#ffd84d")),
                  shape("M-43 0h86l-3 40h-80Z", paint(finish), colours.lip, 2), faded(.4, stroke("M-41 15h82M-40 27h80", colours.lip, 1.4)),
                  straps, at(0, 39, _trim(85, 7)), at(0, 1, _trim(90, 8)), at(0, 10, _trim(21, 23, 7), disc(3.6, INK), at(0, 4, box(3, 8, 1, INK))))


def chest_lid(size, finish="wood", opened=False):
    """Drawn in the same square as the body; thrown open, it stands behind it."""
    colours = FINISHES[finish]
    if opened:
        return scaled(size / 100, shape("M-37 -9l-7 -28q0 -9 10 -9h68q10 0 10 9l-7 28Z", paint("gold"), _GOLD_EDGE, 2),
                      shape("M-32 -9l-5 -26q0 -4 5 -4h64q5 0 5 4l-5 26Z", gradient(colours.lip, colours.base)))
    straps = "".join(at(x, -21, _trim(11, 36, 4), at(0, -4, disc(1.8, _GOLD_EDGE))) for x in (-29, 29))
    return scaled(size / 100, shape("M-44 -4v-10q0 -23 22 -23h44q22 0 22 23v10Z", paint(finish), colours.lip, 2),
                  faded(.4, stroke("M-43 -19h86", colours.lip, 1.4), stroke("M-18 -31h36", WHITE, 3.5)), straps, at(0, -6, _trim(92, 8)), at(0, -6, _trim(15, 14, 4)))


def chest(size, finish="wood", opened=False):
    if opened:
        return chest_lid(size, finish, True) + at(0, -size * .12, glow(size * .75)) + chest_body(size, finish)
    return chest_body(size, finish) + chest_lid(size, finish)


def gift_body(size, finish="red", band="gold"):
    colours = FINISHES[finish]
    spots = "".join(at(x, y, disc(3, WHITE)) for x, y in ((-26, 8), (-17, 21), (-27, 33), (26, 8), (17, 21), (27, 33)))
    return scaled(size / 100, at(0, 44, faded(.25, oval(88, 10, SHADE))), at(0, 17, box(72, 54, 6, paint(finish), colours.lip, 2)), faded(.35, spots),
                  at(0, 17, box(16, 54, 1, paint(band), FINISHES[band].lip, 1.5)), at(0, -9, oval(70, 8, colours.lip, colours.lip, 2)))


def gift_lid(size, finish="red", band="gold"):
    edge = FINISHES[band].lip
    loop = shape("M0 -22C-8 -50 -36 -50 -31 -32Q-27 -21 0 -22Z", paint(band), edge, 1.8) + faded(.5, shape("M-3 -24Q-16 -40 -22 -33Q-20 -26 -3 -24Z", edge))
    return scaled(size / 100, loop, mirrored(loop), at(0, -12, box(84, 20, 6, paint(finish), FINISHES[finish].lip, 2), at(0, -5, faded(.4, box(74, 3, 2, WHITE))),
                                                       box(18, 20, 1, paint(band), edge, 1.5)), at(0, -25, box(15, 13, 5, paint(band), edge, 1.8)))


def gift(size, finish="red", band="gold"):
    return gift_body(size, finish, band) + gift_lid(size, finish, band)


def wordmark(size):
    """The game's name; about 3.8 times as wide as `size`."""
    return at(0, size * .08, text("Varnisk", size, "#6b3a17", "#6b3a17")) + text("Varnisk", size, paint("gold"), INK)


def logo(width):
    """Three tiles over the name; 0.68 times as high as wide."""
    return scaled(width / 500, at(-130, -42, tile(46), turn=-14, scale=1.1), at(130, -42, tile(21), turn=14, scale=1.1),
                  at(0, -70, tile(45), scale=1.25), at(0, 80, wordmark(128)))


def sticker(name, size):
    """An illustration with a white border and a shadow, for busy grounds."""
    return shadowed(outlined(WHITE, size * .04, illustration(name, size * .84)), drop=size * .02, blur=size * .012)
