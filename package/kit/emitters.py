"""Particle effects, as property lists with a picture beside them."""
import plistlib
from pathlib import PurePosixPath

from .outputs import catalogue, themed
from .pictures import picture
from .svg import channels

ENDLESS = -1
_ONE, _SOURCE_ALPHA, _ONE_MINUS_SOURCE_ALPHA = 1, 770, 771


def _varying(value):
    return value if isinstance(value, tuple) else (value, 0)


def particles(path, drawing, side, count=30, duration=.1, life=(.8, .2), angle=(90, 180), speed=(300, 100), gravity=(0, 0), area=(0, 0),
              size=None, end_size=None, spin=180, colour="#ffffff", end_colour=None, colour_variance=0, opacity=(1, 0), additive=False):
    """`drawing` fills a square of `side`. Life, angle (90 is up), speed and the sizes are a value or (value, variance);
    `area` is how far from the emitter particles start, `opacity` is (at birth, at death). The emitter gives count / life particles
    a second for `duration`, so a short burst shows count * duration / life of them."""
    texture = PurePosixPath(path).with_suffix(".png")
    picture(str(texture), side, side, drawing)
    size = size or (side, side * .3)
    values = {"emitterType": 0, "maxParticles": count, "duration": duration, "gravityx": gravity[0], "gravityy": gravity[1],
              "sourcePositionx": 0, "sourcePositiony": 0, "sourcePositionVariancex": area[0], "sourcePositionVariancey": area[1],
              "blendFuncSource": _SOURCE_ALPHA if additive else _ONE, "blendFuncDestination": _ONE if additive else _ONE_MINUS_SOURCE_ALPHA,
              "radialAcceleration": 0, "radialAccelVariance": 0, "tangentialAcceleration": 0, "tangentialAccelVariance": 0, "textureFileName": texture.name}
    for name, value in (("particleLifespan", life), ("angle", angle), ("speed", speed), ("startParticleSize", size),
                        ("finishParticleSize", size if end_size is None else end_size), ("rotationStart", (0, spin)), ("rotationEnd", (0, spin * 2))):
        values[name], values[f"{name}Variance"] = map(float, _varying(value))
    for stage, tint, alpha in (("start", colour, opacity[0]), ("finish", end_colour or colour, opacity[1])):
        for channel, level in zip(("Red", "Green", "Blue"), channels(tint)):
            values[f"{stage}Color{channel}"], values[f"{stage}ColorVariance{channel}"] = level / 255, float(colour_variance)
        values[f"{stage}ColorAlpha"], values[f"{stage}ColorVarianceAlpha"] = float(alpha), 0.
    catalogue.declare_bytes(themed(path), plistlib.dumps(values))
