"""Misty landscapes, and the pieces to compose others from."""
import math
import random
from collections import namedtuple

from .light import glow
from .svg import *

Mood = namedtuple("Mood", "top mist sun far near")
MOODS = {
    "spring": Mood("#ffdfa8", "#f8f0d0", "#ffd27a", "#bcd6b4", "#2f8a66"),
    "sand": Mood("#f6cf94", "#fdf0d2", "#fff8e0", "#e6c595", "#a96f3a"),
    "autumn": Mood("#ffab8a", "#ffe6c8", "#fff1c2", "#f0ae98", "#a83c3c"),
    "lake": Mood("#8fcdf2", "#e8f6f6", "#fffbe0", "#a9cfe6", "#2f6fa8"),
    "blossom": Mood("#ffc4d6", "#fff1e6", "#fffbe6", "#e3bfdc", "#8f62a8"),
    "winter": Mood("#b4cff0", "#ffffff", "#fffdf0", "#d3e0f2", "#7f9fc9"),
    "night": Mood("#17204d", "#5f68a8", "#fff4c8", "#4a5596", "#141c45"),
}


def sky(w, h, *colours):
    return box(w, h, 0, gradient(*colours))


def sun(size, colour="#ffd98a"):
    return faded(.8, glow(size * 3, mix(colour, WHITE, .5))) + disc(size / 2, colour)


def ridge(w, depth, height, colour, mist, seed=1, peaks=3):
    """A range of hills whose crest wanders `height` about y = 0 and fades into mist `depth` below."""
    rng = random.Random(seed)
    waves = [(rng.uniform(.5, 1) / k ** 1.2, rng.uniform(.7, 1.3) * k * peaks * 2 / w, rng.uniform(0, 6)) for k in (1, 2.3, 4.7)]
    crest = [(x, -height * sum(a * math.sin(f * x + p) for a, f, p in waves)) for x in (w * (i / 120 - .5) for i in range(121))]
    return polygon([(-w / 2, depth), *crest, (w / 2, depth)], gradient(colour, (mist, 1, .85)))


def cloud(size, colour=WHITE):
    return scaled(size / 100, shape("M-38 16a12 12 0 0 1 0 -24a17 17 0 0 1 26 -9a20 20 0 0 1 37 7a13 13 0 1 1 10 26Z", gradient(colour, (colour, .55))))


def birds(size, colour=INK):
    wings = stroke("M-12 -3q7 -5 12 4q5 -9 12 -4", colour, 2.2)
    return scaled(size / 100, at(-32, 8, wings), at(4, -12, wings, scale=.8, turn=-8), at(34, 6, wings, scale=.6, turn=6))


def bamboo(height, colour="#2f8a66", seed=1):
    """A stalk that grows up from (0, 0)."""
    rng, leaf, drawing = random.Random(seed), shape("M0 0Q34 -15 92 0Q36 11 0 0Z", colour), ""
    for joint in range(round(height / 110)):
        drawing += at(0, -55 - 110 * joint, box(17 - joint, 106, 5, gradient(mix(colour, WHITE, .25), colour, across=True)), at(0, -54, box(22 - joint, 5, 2, colour)))
        if joint:
            side = rng.choice((0, 0, 180))
            drawing += "".join(at(0, -110 * (joint + 1), leaf, turn=side + fan + rng.uniform(-12, 12), scale=rng.uniform(.7, 1.1)) for fan in (-30, 5, 38))
    return drawing


def blossom_branch(length, petal="#ffb3c8", bark="#6b3a17", seed=1):
    """A flowering bough that reaches right from (0, 0)."""
    rng = random.Random(seed)
    flower = around(5, 8, disc(7, gradient(mix(petal, WHITE, .35), petal))) + disc(3.5, "#ffe9a0")
    spots = ((50, 22), (88, 2), (120, -22), (150, -26), (112, 42), (150, 66), (178, 92), (180, 34), (222, 36), (252, 56), (290, 58), (228, 8), (20, -6))
    return scaled(length / 300, stroke("M0 0Q60 10 105 34", bark, 11), stroke("M105 34Q170 28 220 42", bark, 7),
                  stroke("M220 42Q250 58 290 58M62 14Q95 -16 150 -26M112 36Q140 70 178 92M190 36L228 8", bark, 4),
                  *(at(x + rng.uniform(-5, 5), y + rng.uniform(-7, 7), flower, turn=rng.uniform(0, 72), scale=rng.uniform(.7, 1.25)) for x, y in spots))


def pagoda(height, colour, window="#fff0c0"):
    """A tower that stands on (0, 0)."""
    storey = at(0, -9, box(30, 20, 0, colour), at(0, 2, box(7, 10, 3, window))) + shape("M-30 -21Q-16 -19 -9 -29h18Q16 -19 30 -21Q26 -15 16 -15h-32Q-26 -15 -30 -21Z", colour)
    return scaled(height / 100, *(at(0, y, storey, scale=size) for y, size in ((0, 1.1), (-28, .92), (-52, .75), (-71, .58))), stroke("M0 -86v-14", colour, 2))


def landscape(w, h, mood="spring", seed=1, *midground):
    """Sky, sun and four ranges of hills. `midground` stands behind the second nearest."""
    top, mist, light, far, near = MOODS[mood] if isinstance(mood, str) else mood
    unit, rng = min(w, h), random.Random(seed)
    clouds = "".join(at(w * x, h * (y + rng.uniform(-.03, .03)), faded(.6, cloud(unit * size))) for x, y, size in ((-.3, -.24, .26), (.36, -.09, .2), (.05, -.35, .15)))
    hills = [at(0, h * y, ridge(w, h * .5, h * rise, mix(far, near, i / 3), mist, seed * 10 + i))
             for i, (y, rise) in enumerate(((-.02, .064), (.1, .056), (.235, .045), (.37, .034)))]
    return clipped(box(w, h, 0, WHITE), sky(w, h, top, (mist, 1, .55)), at(w * .25, -h * .16, sun(unit * .22, light)), clouds, *hills[:2], *midground, *hills[2:])
