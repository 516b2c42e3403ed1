"""The collection contest: the climbing plate, and the prize dialog's banner and lights."""
from kit import *

FOLDER = "spines/v15/collect/"


def plate_rim(rig):
    rim = box(740, 130, 32, "none", "#ffe070", 12)
    return rig.part(blurred(7, rim) + box(740, 130, 32, "none", "#fffbe0", 4), 790, 180, opacity=0, additive=True)


@skeleton(FOLDER + "Banzi_Up.json", "glow")
def climbing(rig):
    rim = plate_rim(rig)
    glow_up = rig.animation("glow", 1.8).fade(rim, (0, 0), (.2, 1), (1.4, .8), (1.8, 0)).twinkle(720, 150, 8)
    for i, x in enumerate((-320, -170, 30, 190, 330)):
        arrow = rig.part(symbol("up", 48, "#fff3b0", FINISHES["gold"].lip), 56, at=(x, 60), opacity=0)
        start = .1 + i * 3 % 5 * .16
        glow_up.move(arrow, (start, (0, 0)), (start + .8, (0, 90), OUT)).fade(arrow, (start, 0), (start + .15, 1), (start + .8, 0))


@skeleton(FOLDER + "Banzi_Glow.json", "animation")
def landing(rig):
    landed = rig.animation("animation", .8).flash(plate_rim(rig), 0, .6, 1.12)
    for x in (-290, 0, 290):
        landed.burst(.05, star(36), size=36, count=8, reach=130, at=(x, 0), fall=40)


@skeleton(FOLDER + "jl_hengfu.json", "appear idle", slots="zi")
def prize_banner(rig):
    banner = rig.part(ribbon(680, 150), 680, 150)
    rig.slot("zi", at=(0, 15), parent=banner)
    rig.animation("appear", 1.6).pop_in(banner).confetti(.15)
    rig.animation("idle", 3).float(banner, 5).twinkle(640, 150)


@skeleton(FOLDER + "jb_tc_lz.json", "appear idle")
def prize_light(rig):
    """Shown at half size, behind a prize that stands above its middle."""
    light = rig.part(glow(260) + faded(.6, rays(330)), 330, at=(0, 82), additive=True)
    rig.animation("appear", .5).pop_in(light)
    rig.animation("idle", 4).spin(light, 60).twinkle(260, 260, 5, at=(0, 82), size=60)
