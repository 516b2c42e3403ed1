"""The chest or gift box that rewards come out of, ready to animate."""
from .light import glow, rays
from .motion import IN, OUT, STEP
from .things import chest_body, chest_lid, coin, gift_body, gift_lid


class RewardBox:
    """Several may share a rig: made with hidden=True, each shows only in the animations that it acts in."""

    def __init__(self, rig, kind="chest", size=300, finish=None, at=(0, 0), hidden=False):
        self.size, self.mouth, self.hinged = size, (at[0], at[1] + size * .1), kind == "chest"
        finish = finish or ("wood" if self.hinged else "red")
        band = "red" if finish in ("gold", "orange", "cream") else "gold"
        self.light = rig.part(rays(320), 320, at=self.mouth, scale=size * 2.1 / 320, opacity=0)
        self.whole = rig.group((at[0], at[1] - size * .42), opacity=0 if hidden else 1)
        centre = {"at": (0, size * .42), "parent": self.whole}
        if self.hinged:
            self.open_lid = rig.part(chest_lid(size, finish, True), size, pivot=(0, size * .09), opacity=0, **centre)
        rig.part(chest_body(size, finish) if self.hinged else gift_body(size, finish, band), size, **centre)
        self.gleam = rig.part(glow(160), 160, at=(0, size * .54), parent=self.whole, scale=(size / 150, size / 230), opacity=0, additive=True)
        self.lid = rig.part(chest_lid(size, finish) if self.hinged else gift_lid(size, finish, band), size, pivot=(0, size * .04), **centre)

    def rest(self, animation):
        return animation.hold(self.whole, fade=1).pulse(self.whole, (.985, 1.03))

    def beckon(self, animation, start=0):
        """Hops and rattles for 1.1 s."""
        animation.hold(self.whole, fade=1).hop(self.whole, start, self.size * .12).shake(self.whole, start + .6, .5, 5)
        return animation.move(self.lid, (start + .2, 0), (start + .36, (0, self.size * .06), OUT), (start + .5, 0, IN))

    def open(self, animation, start=0, event="1"):
        """Rattles, crouches and bursts open at 0.5 s, when the event fires; all is over after 1.1 s."""
        burst = start + .5
        animation.hold(self.whole, fade=1).shake(self.whole, start, .36, 7)
        animation.scale(self.whole, (start + .25, 1), (burst - .05, (1.16, .82)), (burst + .08, (.92, 1.14), OUT), (burst + .22, (1.04, .97)), (burst + .34, 1))
        if self.hinged:
            animation.scale(self.lid, (burst - .05, 1), (burst, (1, .4), IN)).fade(self.lid, (0, 1), (burst, 0, STEP))
            animation.fade(self.open_lid, (0, 0), (burst, 1, STEP)).scale(self.open_lid, (burst, (1, .3)), (burst + .1, (1, 1.2), OUT), (burst + .25, 1))
        else:
            animation.move(self.lid, (burst - .03, 0), (burst + .4, (self.size * .4, self.size * .7), OUT))
            animation.turn(self.lid, (burst - .03, 0), (burst + .4, -40, OUT)).fade_out(self.lid, burst + .2)
        animation.fade_in(self.light, burst, .15).pop_in(self.light, burst).fade_in(self.gleam, burst, .1)
        animation.shockwave(burst, self.size * 1.9, self.mouth).burst(burst, reach=self.size * .9, at=self.mouth)
        animation.burst(burst, coin(44), 44, 7, self.size * .7, self.mouth, fall=self.size * .2)
        return animation.event(event, burst) if event else animation

    def stand_open(self, animation):
        animation.hold(self.whole, fade=1).hold(self.lid, fade=0).hold(self.light, fade=1).spin(self.light, 30).shimmer(self.gleam, .6)
        if self.hinged:
            animation.hold(self.open_lid, fade=1)
        return animation.twinkle(self.size * 1.1, self.size * .7, at=self.mouth)
