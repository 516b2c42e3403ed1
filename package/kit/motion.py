"""One animation of a rig: keyed timelines, and the moves that most of them are made of. Every call returns the animation."""
import math
import random

from .light import FESTIVE, halo, sparkle
from .svg import box, pair

LINEAR, STEP = None, "stepped"
SMOOTH, IN, OUT, BACK = [.37, 0, .63, 1], [.5, 0, .9, .5], [.1, .6, .4, 1], [.3, 1.6, .6, 1]


class Animation:
    def __init__(self, rig, seconds):
        self.rig, self.seconds = rig, seconds
        self.timelines = {}  # (part, channel) -> {time: (value, ease into it)}
        self.events = []
        self._random = random.Random(len(rig.animations))

    def _key(self, part, channel, keys, convert=lambda value: value):
        timeline = self.timelines.setdefault((part, channel), {})
        for time, value, *ease in keys:
            time = round(time, 4)
            # A move that starts where another ends leaves that one's ease alone.
            timeline[time] = (convert(value), ease[0] if ease else timeline.get(time, (None, SMOOTH))[1])
        return self

    def move(self, part, *keys):
        return self._key(part, "translate", keys, pair)

    def turn(self, part, *keys):
        return self._key(part, "rotate", keys)

    def scale(self, part, *keys):
        return self._key(part, "scale", keys, pair)

    def fade(self, part, *keys):
        return self._key(part, "opacity", keys)

    def show(self, part, *keys):
        """Swaps the part's picture for other drawings of its size; None shows nothing."""
        return self._key(part, "attachment", keys, lambda drawing: drawing and self.rig.region(drawing, *part.size))

    def hold(self, part, **pose):
        for channel, value in pose.items():
            getattr(self, channel)(part, (0, value))
        return self

    def event(self, name, time):
        self.events.append({"time": time, "name": name})
        return self

    def fade_in(self, part, start=0, seconds=.25):
        return self.fade(part, (start, 0), (start + seconds, 1))

    def fade_out(self, part, start, seconds=.25):
        return self.fade(part, (start, 1), (start + seconds, 0))

    def pop_in(self, part, start=0, seconds=.4):
        return self.scale(part, (start, 0), (start + seconds * .55, 1.15, OUT), (start + seconds * .8, .96), (start + seconds, 1))

    def pop_out(self, part, start, seconds=.25):
        return self.scale(part, (start, 1), (start + seconds * .35, 1.12), (start + seconds, 0, IN))

    def slide_in(self, part, offset, start=0, seconds=.4):
        return self.move(part, (start, offset), (start + seconds, 0, BACK)).fade_in(part, start, seconds * .4)

    def _land(self, part, time):
        return self.scale(part, (time, (.95, 1.06)), (time + .07, (1.14, .86), OUT), (time + .17, (.97, 1.04)), (time + .25, 1))

    def drop_in(self, part, start=0, height=300):
        """Falls, squashes and settles in 0.5 s."""
        return self.move(part, (start, (0, height)), (start + .25, 0, IN)).fade_in(part, start, .1)._land(part, start + .25)

    def hop(self, part, start=0, height=30):
        """Crouches, jumps and settles in 0.7 s."""
        self.scale(part, (start, 1), (start + .13, (1.1, .88)), (start + .22, (.93, 1.1), OUT))
        return self.move(part, (start + .13, 0), (start + .3, (0, height), OUT), (start + .45, 0, IN))._land(part, start + .45)

    def shake(self, part, start=0, seconds=.5, degrees=8):
        return self.turn(part, *((start + seconds * i / 6, degrees * swing) for i, swing in enumerate((0, 1, -1, .8, -.6, .3, 0))))

    def flash(self, part, start=0, seconds=.5, grow=1.3):
        """Swells and dies away; for a part that is otherwise at opacity 0."""
        return self.fade(part, (start, 0), (start + seconds * .2, 1, OUT), (start + seconds, 0)).scale(part, (start, .3), (start + seconds, grow, OUT))

    def _wave(self, channel, part, rest, far, cycles):
        return channel(part, *((self.seconds * i / (2 * cycles), far if i % 2 else rest) for i in range(2 * cycles + 1)))

    def float(self, part, height=10, cycles=1):
        return self._wave(self.move, part, 0, (0, height), cycles)

    def pulse(self, part, size=1.06, cycles=1):
        return self._wave(self.scale, part, 1, size, cycles)

    def shimmer(self, part, low=.5, cycles=1):
        return self._wave(self.fade, part, 1, low, cycles)

    def sway(self, part, degrees=4, cycles=1):
        steps = 12 * cycles
        return self.turn(part, *((self.seconds * i / steps, degrees * math.sin(math.tau * i / 12), LINEAR) for i in range(steps + 1)))

    def spin(self, part, degrees=360):
        """Turns clockwise at an even pace. The kit's rays repeat every 30 degrees."""
        return self.turn(part, (0, 0), (self.seconds, -degrees, LINEAR))

    def shockwave(self, start=0, size=300, at=(0, 0), seconds=.5, colour="#ffe9a0"):
        wave = self.rig.effect(self, halo(200, colour), 200, at)
        return self.flash(wave, start, seconds, size / 200)

    def burst(self, start=0, drawing=None, size=44, count=12, reach=180, at=(0, 0), seconds=.6, fall=0):
        """Throws copies of a drawing (sparkles, if none) outwards; `fall` lets them sink as they go."""
        for i in range(count):
            bit, end = self.rig.effect(self, drawing or sparkle(size), size, at), start + seconds * self._random.uniform(.75, 1)
            angle, distance = math.tau * (i + self._random.random() * .7) / count, reach * self._random.uniform(.55, 1)
            flight = [(start + (end - start) * t, (math.cos(angle) * distance * (1 - (1 - t) ** 3), math.sin(angle) * distance * (1 - (1 - t) ** 3) - fall * t * t), LINEAR)
                      for t in (0, .1, .22, .36, .52, .68, .84, 1)]
            self.move(bit, *flight).turn(bit, (start, 0), (end, self._random.uniform(-200, 200), OUT))
            self.scale(bit, (start, .4), (start + (end - start) * .25, self._random.uniform(.7, 1.1), OUT), (end, .4, IN))
            self.fade(bit, (start, 0), (start + .03, 1), (end, 0, IN))
        return self

    def confetti(self, start=0, count=36, reach=340, at=(0, 0), seconds=1.4):
        for colour in FESTIVE:
            self.burst(start, box(24, 13, 3, colour), 26, count // len(FESTIVE), reach, at, seconds, fall=reach * .8)
        return self

    def twinkle(self, w, h, count=6, at=(0, 0), size=40):
        """Sparkles that come and go over an area."""
        seconds = min(.7, self.seconds)
        for i in range(count):
            spot = (at[0] + w * ((i * .618 + .1) % 1 - .5), at[1] + h * self._random.uniform(-.5, .5))
            glint, start = self.rig.effect(self, sparkle(size), size, (0, 0)), (self.seconds - seconds) * i / max(1, count - 1)
            self.hold(glint, move=spot, fade=1).turn(glint, (start, 0), (start + seconds, -70, LINEAR))
            self.scale(glint, (start, 0), (start + seconds / 2, self._random.uniform(.6, 1)), (start + seconds, 0))
        return self
