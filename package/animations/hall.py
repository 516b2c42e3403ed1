"""The logo, and what moves in the hall."""
from kit import *


@skeleton("spines/spine_Logo.skel", "idle")
def game_logo(rig):
    light = rig.part(glow(200, "#fff6d0"), 200, at=(0, 50), scale=(2.7, 1.9), opacity=.7)
    tiles = [rig.part(scaled(size, tile(tile_id)), 140 * size, 150 * size, at=place, turn=turn, pivot=(0, -60))
             for tile_id, size, place, turn in ((46, 1.02, (-104, 52), 15), (21, 1.02, (104, 52), -15), (45, 1.16, (0, 76), 0))]
    name = rig.part(wordmark(120), 470, 140, at=(0, -42))
    idle = rig.animation("idle", 4.8).pulse(light, 1.08, 2).twinkle(420, 220, 7, at=(0, 30))
    for start, piece in zip((.5, .82, .66), tiles):
        idle.hop(piece, start, 12)
    idle.scale(name, (1, 1), (1.18, (1.035, .96), OUT), (1.4, (.99, 1.015)), (1.6, 1))


@skeleton("spines/hallItem.json", "yanwu jiangbei duihao2 duihao3")
def tab_flourishes(rig):
    smoke = rig.animation("yanwu", 2.4)
    for start in (0, .5, 1):
        wisp = rig.part(puff(26), 28, at=(-26, 62), opacity=0)
        smoke.flash(wisp, start, 1.4, 1.1).move(wisp, (start, 0), (start + 1.4, (-10, 30), OUT))
    rig.animation("jiangbei", 2.4).twinkle(100, 80, 5, at=(0, 24), size=34)
    tick = rig.part(badge(84, "green", symbol("tick", 48, WHITE)), 84, at=(156, 24), opacity=0)
    rig.animation("duihao2", .7).fade_in(tick, 0, .1).pop_in(tick, 0, .5).burst(.1, size=30, count=8, reach=80, at=(156, 24))
    rig.animation("duihao3", 2).hold(tick, fade=1).pulse(tick, 1.1)


def beckoning(rig, name, drawing, size, at):
    """An entry that hops for attention now and then."""
    light = rig.part(rays(size * 1.3), size * 1.3, at=at)
    thing = rig.part(drawing, size, at=at, pivot=(0, -size * .4))
    rig.animation(name, 3).spin(light, 60).hop(thing, .3, size * .1).twinkle(size * .9, size * .7, 4, at, size * .26)


@skeleton("spines/pobing_icon.json", "idle")
def bundle_entry(rig):
    beckoning(rig, "idle", at(0, -6, gift(96)) + at(-32, 26, coin(36)) + at(34, 20, bulb(48)), 112, (10, 32))


@skeleton("spines/v1/spine_xzzs.json", "xz")
def promotion_entry(rig):
    beckoning(rig, "xz", chest(220, "red", opened=True), 224, (0, 0))


@skeleton("spines/spin/zhuanpan_tb.skel", "idle")
def spin_entry(rig):
    gold = FINISHES["gold"]
    slices = "".join(wedge(46, 60 * i, 60 * i + 60, colour, WHITE, 2) for i, colour in enumerate(FESTIVE))
    rig.part(shape("M-12 -30h24l16 56h-56Z", paint("wood"), FINISHES["wood"].lip), 64, at=(0, -38))
    wheel = rig.part(disc(55, paint("gold"), gold.lip) + around(12, 50.5, disc(2.6, WHITE)) + slices + coin(28), 116, at=(0, 6))
    needle = rig.part(shape("M-9 -11h18L0 13Z", paint("red"), FINISHES["red"].lip), 30, at=(0, 58), pivot=(0, 9))
    rig.animation("idle", 4).turn(wheel, (.4, 0), (2.6, -720)).shake(needle, .8, 1.4, 16).twinkle(100, 90, 3, size=28)


@skeleton("spines/v15/collect/yaoshi_icon.json", "idle_1 idle_2 idle_3")
def contest_entry(rig):
    light = rig.part(rays(140), 140, at=(0, 28))
    for theme, name in enumerate(("key", "gem-stone", "four-leaf-clover"), 1):
        token = rig.part(sticker(name, 92), 96, at=(-8, 32), opacity=0)
        rig.animation(f"idle_{theme}", 3).hold(token, fade=1).spin(light, 60).float(token, 5, 2).sway(token, 6)
