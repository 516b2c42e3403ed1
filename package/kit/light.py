"""Glows, rays and glitter. `size` is the whole width."""
import random

from .svg import *

FESTIVE = ("#ff6b57", "#ffd23f", "#58c93a", "#3fb0f5", "#f27fb4", "#a678f0")


def glow(size, colour="#ffe9a0"):
    return disc(size / 2, radial((mix(colour, WHITE, .6), 1), (colour, .7, .3), (colour, .22, .65), (colour, 0)))


def rays(size, colour="#ffd75e", count=12):
    # One shape under one radial fill: a gradient on each turned beam would not reach 0 at its tip.
    beams = "".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(size / 2, (360 * i - 80) / count), *polar(size / 2, (360 * i + 80) / count)) for i in range(count))
    return shape(beams, radial((mix(colour, WHITE, .6), 1), (colour, .55), (colour, 0))) + faded(.8, glow(size * .6, colour))


def halo(size, colour="#ffe9a0"):
    return disc(size / 2, radial((colour, 0, .55), (colour, .55, .84), (mix(colour, WHITE, .7), 1, .92), (colour, 0)))


def sparkle(size, colour="#fff3b0"):
    return faded(.6, glow(size * .8, colour)) + scaled(size / 100, shape("M0 -50Q6 -6 50 0Q6 6 0 50Q-6 6 -50 0Q-6 -6 0 -50Z", radial(WHITE, colour)))


def _scatter(w, h, count, seed, draw):
    rng = random.Random(seed)
    return "".join(at(w * ((i + rng.random()) / count - .5), h * (rng.random() - .5), draw(rng)) for i in range(count))


def sparkles(w, h, count=7, size=34, colour="#fff3b0", seed=1):
    return _scatter(w - size, h - size, count, seed, lambda rng: sparkle(size * rng.uniform(.45, 1), colour))


def confetti(w, h, count=30, seed=1):
    return _scatter(w - 24, h - 24, count, seed, lambda rng: at(0, 0, box(rng.uniform(10, 20), 9, 3, rng.choice(FESTIVE)), turn=rng.uniform(0, 180)))


def puff(size, colour=WHITE):
    fill = gradient(colour, mix(colour, "#c9b79a", .3))
    return around(6, size * .27, disc(size * .21, mix(colour, "#c9b79a", .2))) + disc(size * .34, fill)
