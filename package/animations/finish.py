"""The trophy, banners, boxes and glitter at the end of a game."""
from kit import *

particles("particles/particle_tuowei2.plist", sparkle(48), 48, count=40, duration=ENDLESS, life=(.5, .15), speed=(40, 30), area=(12, 12), size=(38, 12), end_size=6)
particles("particles/Box_lizi1.plist", sparkle(48, "#ffd23f"), 48, count=16, duration=ENDLESS, life=(1.2, .3), angle=(90, 35), speed=(130, 50), area=(70, 10),
          size=(28, 10), end_size=6)
particles("particles/particle_box.plist", sparkle(48), 48, count=26, duration=ENDLESS, life=(1.6, .4), angle=(90, 70), speed=(150, 60), area=(90, 20),
          size=(30, 12), end_size=6, additive=True)


@skeleton("spines/jiangbei2.json", "jiangbei1 jiangbei2 jiangbei3")
def best_score_trophy(rig):
    bowl = (0, 215)
    light = rig.part(rays(360), 360, at=bowl, scale=2, additive=True)
    cup = rig.part(trophy(370, "gold", star(28, "red")), 370, at=(0, 165), pivot=(0, -175))
    rig.animation("jiangbei1", 1.2).drop_in(cup).fade_in(light, .25).pop_in(light, .25).shockwave(.25, 620, bowl).burst(.25, reach=320, count=16, at=bowl)
    rig.animation("jiangbei2", 3).spin(light, 30).pulse(cup, 1.025, 2).twinkle(380, 300, 8, bowl, 52)
    rig.animation("jiangbei3", .4).pop_out(cup, 0, .35).fade_out(light, 0)


@skeleton("spines/spine_open_box.skel", "open daiji", slots="zi")
def bonus_banner(rig):
    banner = rig.part(ribbon(680, 150, "gold"), 680, 150, at=(0, 40))
    rig.slot("zi", at=(0, 15), parent=banner)
    rig.animation("open", 1.5).pop_in(banner).confetti(.1, at=(0, 40))
    rig.animation("daiji", 3).pulse(banner, 1.02).twinkle(640, 150, 7, (0, 40))


CONTEST_BOXES = {"A": ("wood", 190), "B": ("green", 200), "C": ("blue", 210), "D": ("red", 220)}


@skeleton("spines/v15/collect/spine_qdbox.json", " ".join(f"Box_{tier}{state}" for tier in CONTEST_BOXES for state in range(5)), events="1")
def contest_boxes(rig):
    """Each tier arrives (0), rests (1), is tapped (2), opens (3) and stands open (4)."""
    for tier, (finish, size) in CONTEST_BOXES.items():
        prize = RewardBox(rig, "chest", size, finish, at=(0, size * .16), hidden=True)
        rig.animation(f"Box_{tier}0", .5).drop_in(prize.whole)
        prize.rest(rig.animation(f"Box_{tier}1", 2))
        prize.beckon(rig.animation(f"Box_{tier}2", 1.1))
        prize.open(rig.animation(f"Box_{tier}3", 1.1))
        prize.stand_open(rig.animation(f"Box_{tier}4", 2))
