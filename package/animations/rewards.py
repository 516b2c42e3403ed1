"""Reward boxes, and the icons that advertise rewards."""
from kit import *

STAR_BOX = "purple"


def act_out(rig, prize, name):
    """The three states of a box: waiting (A1), opening (A3) and open (A4)."""
    prize.beckon(rig.animation(f"{name}_A1", 1.2))
    prize.open(rig.animation(f"{name}_A3", 1.1))
    prize.stand_open(rig.animation(f"{name}_A4", 2))


@skeleton("spines/box_bl.skel", "Box4_A3 Box4_A4", events="1")
def end_reward_box(rig):
    act_out(rig, RewardBox(rig, "gift", 290, "red", at=(0, 15)), "Box4")


@skeleton("spines/xxbx/xxbx.json", "Box4_A3 Box4_A4 3 4", events="1", atlas="spines/xxbx/XXbx.atlas")
def star_box(rig):
    prize = RewardBox(rig, "chest", 230, STAR_BOX, at=(0, 55))
    act_out(rig, prize, "Box4")
    prize.open(rig.animation("3", 1.1))
    prize.stand_open(rig.animation("4", 2))


@skeleton("spines/xxbx.json", "Box4_A1", atlas="spines/XXbx.atlas")
def closed_star_box(rig):
    RewardBox(rig, "chest", 260, STAR_BOX, at=(0, 45)).beckon(rig.animation("Box4_A1", 1.6).twinkle(280, 220, at=(0, 55)))


@skeleton("spines/mrbx.json", " ".join(f"Box{kind}_A{state}" for kind in (1, 2, 3) for state in (1, 3, 4)), events="1")
def daily_boxes(rig):
    for kind, finish in enumerate(("green", "blue", "red"), 1):
        act_out(rig, RewardBox(rig, "chest", 300, finish, hidden=True), f"Box{kind}")


@skeleton("spines/lihe_12.json", "lihe1_A1 lihe1_A2 lihe1_A3")
def timed_gift(rig):
    prize = RewardBox(rig, "gift", 160, "blue")
    prize.rest(rig.animation("lihe1_A1", 2))
    prize.beckon(rig.animation("lihe1_A2", 1.8))
    prize.open(rig.animation("lihe1_A3", 1.1))


@skeleton("spines/jinbi_1.json", "idle")
def turning_coin(rig):
    piece = rig.part(coin(80), 80)
    rig.animation("idle", 2.4).float(piece, 5).scale(piece, (0, 1), (1.5, 1), (1.75, (.08, 1.06), IN), (2, 1, OUT)).twinkle(60, 60, 2, size=28)


@skeleton("spines/jinbi.json", "daiji shanguang")
def gleaming_coin(rig):
    rig.animation("daiji", .8).hop(rig.part(coin(80), 80), 0, 12)
    rig.animation("shanguang", 2).twinkle(60, 60, 3, size=32)


@skeleton("spines/spine_shipin.json", "shipin_2")
def video_mark(rig):
    mark = rig.part(video(72), 72)
    rig.animation("shipin_2", .9).scale(mark, (0, 1), (.2, 1.2, OUT), (.7, 1.2), (.9, 1)).shake(mark, .15, .6, 12)


@skeleton("spines/Main_glow.json", "animation")
def landing_glow(rig):
    rig.animation("animation", .7).flash(rig.part(glow(200), 200, opacity=0, additive=True), 0, .7).shockwave(0, 220).burst(0, reach=120, size=34)


@skeleton("spines/ui_1.json", " ".join(f"zhuanpan{turns}" for turns in (1, 2, 3)))
def little_wheel(rig):
    slices = "".join(wedge(50, 60 * i, 60 * i + 60, colour, WHITE, 2) for i, colour in enumerate(FESTIVE))
    wheel = rig.part(disc(58, paint("gold"), FINISHES["gold"].lip) + slices + coin(30), 122)
    needle = rig.part(shape("M-10 -12h20L0 14Z", paint("red"), FINISHES["red"].lip), 32, at=(0, 52), pivot=(0, 10))
    for turns in (1, 2, 3):
        rig.animation(f"zhuanpan{turns}", 2.4).turn(wheel, (0, 0), (2, -360 * turns)).shake(needle, .4, 1.4, 16)
