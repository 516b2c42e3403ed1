"""What moves over the board: the pointing finger, the prize wheel's button, and the banners of a game."""
from kit import *


@skeleton("spines/finger.json", "finger_an")
def tapping_finger(rig):
    ripple = rig.part(halo(130, WHITE), 130, opacity=0)
    hand = rig.part(finger(128), 128, at=(52, -52), pivot=(-52, 52))
    (rig.animation("finger_an", 1.1).move(hand, (0, (16, -16)), (.35, 0, IN), (.55, 0), (1.1, (16, -16)))
     .scale(hand, (0, 1), (.35, 1), (.45, .86, OUT), (.7, 1)).flash(ripple, .35, .6))


@skeleton("spines/zhuanpan.json", "zhuanpan2")
def prize_wheel_icon(rig):
    slices = "".join(wedge(42, 60 * i, 60 * i + 60, colour, WHITE, 2) for i, colour in enumerate(FESTIVE))
    wheel = rig.part(disc(50, paint("wood"), FINISHES["wood"].lip) + slices + around(12, 46, disc(2.2, CREAM)) + star(30), 106, at=(6, 4))
    needle = rig.part(shape("M-9 -11h18L0 13Z", paint("red"), FINISHES["red"].lip), 30, at=(6, 50), pivot=(0, 9))
    rig.animation("zhuanpan2", 2.6).turn(wheel, (0, 0), (.3, 20), (2.6, -1080, OUT)).shake(needle, .4, 1.4, 18)


@skeleton("spines/tfbg.json", "animation")
def banner_glitter(rig):
    rig.animation("animation", 1.2).twinkle(300, 12, 4, at=(0, 44)).twinkle(260, 12, 3, at=(0, -38), size=30)


@skeleton("spines/caitiao.skel", "caidai")
def streamers(rig):
    party = rig.animation("caidai", 1.8).shockwave(0, 520, at=(0, 80)).confetti(0, 42, 400, (0, 140), 1.6)
    for i, colour in enumerate(FESTIVE):
        party.burst(.04 * i, stroke("M-26 0q7 -16 13 0t13 0t13 0t13 0", colour, 7), 64, 3, 360, (0, 140), 1.5, fall=330)


def fan_leaf(radius, half_angle):
    """One fold, pointing up from the rivet at the drawing's foot."""
    def band(outer, inner, start, end, fill):
        return polygon([polar(inner, start), polar(outer, start), polar(outer, end), polar(inner, end)], fill, fill, 1)

    folds = band(radius, 70, -half_angle, 0, "#d63e2e") + band(radius, 70, 0, half_angle, "#b82c22")
    hems = "".join(band(outer, inner, -half_angle, 0, "#ffd75e") + band(outer, inner, 0, half_angle, "#e9a92c")
                   for outer, inner in ((radius, radius - 14), (radius - 21, radius - 24), (78, 70)))
    blossom = at(0, 45 - radius, around(5, 5.5, disc(4, "#ffc9b8")), disc(2.5, GOLD))
    return at(0, radius / 2 - 8, at(0, -32, box(11, 84, 5, paint("wood"), FINISHES["wood"].lip, 1.5)), folds, hems, blossom)


@skeleton("spines/shanzi.skel", "idle", slots="zi")
def stage_fan(rig):
    radius, leaves, step = 300, 13, 12
    whole = rig.group(at=(0, -85))
    light = rig.part(rays(400), 400, at=(0, 120), parent=whole, scale=1.9)
    opening = rig.animation("idle", 1.8).pop_in(whole, 0, .3).fade_in(light, .2, .3).spin(light, 40)
    for i in range(leaves):
        angle = step * (i - leaves // 2)
        leaf = rig.part(fan_leaf(radius, step / 2), 72, radius + 12, at=(0, radius / 2 - 8), pivot=(0, 8 - radius / 2), parent=whole, turn=angle)
        opening.turn(leaf, (.1, -angle), (.55, 0, BACK))
    rig.part(disc(15, paint("gold"), FINISHES["gold"].lip) + disc(6, paint("jade")), 36, parent=whole)
    words = rig.slot("zi", at=(0, 88), parent=whole)
    opening.fade_in(words, .35, .2).burst(.4, reach=330, at=(0, 60), count=16, seconds=.8).twinkle(480, 200, at=(0, 80))


def target_banner(path, finish, emblem):
    @skeleton(path, "idle", slots="Target 829")
    def banner(rig):
        cloth = (box(750, 290, 0, paint(finish)) + "".join(at(0, y, box(750, 12, 0, paint("gold")), box(750, 2, 0, "#fff3b4")) for y in (-144, 144))
                 + faded(.12, row(125, *[around(5, 22, disc(16, WHITE))] * 7)))
        band = rig.part(cloth, 750, 300)
        crest = rig.part(sticker(emblem, 120), 150, at=(0, 170))
        plate = rig.part(card(340, 120, "gold", box(318, 92, 22, paint("cream"))), 340, 120, at=(0, -60))
        title = rig.slot("Target", at=(0, 42))
        rig.slot("829", at=(0, 6), parent=plate)
        (rig.animation("idle", 1.5).scale(band, (0, (1, 0)), (.3, 1, BACK)).slide_in(title, (-260, 0), .15).drop_in(crest, .15, 120)
         .pop_in(plate, .35).burst(.5, reach=260, at=(0, -55)).twinkle(660, 220))


target_banner("spines/spine_open.skel", "red", "bullseye")
target_banner("spines/spine_open2.skel", "teal", "national-park")
