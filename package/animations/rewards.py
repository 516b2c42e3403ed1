"""Reward boxes and the icons that advertise rewards."""
from kit import *


def opening_box(kind, size, finish):
    def fill(rig):
        prize = RewardBox(rig, kind, size, finish)
        prize.beckon(rig.animation("Box4_A1", 1.4))
        prize.open(rig.animation("Box4_A3", 1.1))
        prize.stand_open(rig.animation("Box4_A4", 2))
        return prize

    return fill


skeleton("spines/box_bl.skel", "Box4_A3 Box4_A4", events="1")(opening_box("gift", 320, "red"))
skeleton("spines/xxbx/xxbx.json", "Box4_A3 Box4_A4", events="1", atlas="spines/xxbx/XXbx.atlas")(opening_box("chest", 320, "purple"))
