"""The calendar's selection and trophy glow, and the stage of the daily spin."""
from kit import *


@skeleton("spines/spine_quanquan.skel", "open")
def chosen_day(rig):
    plate = rig.part(raised(86, 72, 18, "chosen", lip=4, shadow=2) + at(0, -1, box(80, 64, 18, "none", "#1f9160", 5)), 90, 76)
    rig.animation("open", .35).scale(plate, (0, .6), (.18, 1.14, OUT), (.35, 1)).fade_in(plate, 0, .1)


@skeleton("spines/spine_zhanshi.skel", "idle")
def trophy_glow(rig):
    beams = rig.part(rays(450), 450, scale=2, additive=True)
    light = rig.part(glow(320), 320, scale=2, additive=True)
    rig.animation("idle", 3).spin(beams, 60).pulse(light, 1.12, 2).twinkle(640, 640, 10, size=56)


@skeleton("spines/spin/spine_shanzi.skel", "open idle", slots="zi di")
def spin_stage(rig):
    """A round of pleats unfolds from the top behind the wheel, both ways until they meet below it, and the title drops in."""
    blossom = around(5, 9, disc(7.5, gradient(WHITE, "#ffd3dc"))) + disc(4.5, GOLD)
    pleat = wedge(354, -10, 0, "#2f9e6e") + wedge(354, 0, 10, "#1d7a55")
    leaf = at(0, 190, wedge(366, -10, 10, GOLD, "#a8691c", 2), pleat, wedge(354, -10, 10, "none", "#f6d88a", 2), at(0, -329, blossom))

    beams = rig.part(faded(.6, rays(500)), 500, scale=2.1, additive=True)
    opening, idle = rig.animation("open", .6), rig.animation("idle", 4)
    for angle in range(-170, 171, 20):
        fold = rig.part(leaf, 136, 384, at=(0, 190), pivot=(0, -190), turn=angle)
        opening.turn(fold, (0, -angle), (.5, 0, OUT))
    wheel = rig.group()
    rig.slot("di", parent=wheel)
    banner = rig.part(ribbon(590, 140), 590, 140, at=(0, 470))
    rig.slot("zi", at=(0, 10), parent=banner)
    opening.pop_in(wheel, 0, .5).slide_in(banner, (0, 160), .1, .45).fade_in(beams, .2, .4)
    idle.spin(beams, 30).twinkle(720, 860, 8)


@skeleton("spines/spin/huojiang.skel", "1 2")
def winning_segment(rig):
    """Its origin lies 155 above the wheel's centre."""
    outline = at(0, 155, wedge(262, -29, 29, gradient((GOLD, .28), (GOLD, .08)), "#fff6b0", 10))
    light = rig.part(blurred(4, outline), 310, 350, opacity=0, additive=True)
    for name, sparks in (("1", 14), ("2", 7)):
        blinks = ((beat / 6, beat % 2) for beat in range(7))
        rig.animation(name, 1).fade(light, *blinks).burst(.05, count=sparks, reach=150, at=(0, 50), seconds=.8)
