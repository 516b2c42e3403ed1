"""The garden dog, and the tiles that keep the player company during a wait."""
from kit import *


@skeleton("spines/gouzi1.json", "gou2_1 gou2_2 gou3_1")
def dog(rig):
    body = rig.part(illustration("dog", 180), 180, at=(0, 84), pivot=(0, -84))
    heart = rig.part(symbol("heart", 44, FINISHES["pink"].base), 46, at=(-60, 180), opacity=0)
    rig.animation("gou2_1", 2).pulse(body, (1.01, 1.04), 2)
    rig.animation("gou2_2", 1.5).hop(body, 0, 36).hop(body, .75, 24).flash(heart, .4, 1).move(heart, (.4, 0), (1.4, (0, 50)))
    rig.animation("gou3_1", 1.6).sway(body, 4, 2).float(body, 6, 4)


@skeleton("common/spines/icon_topfree.json", "A1")
def waiting_tiles(rig):
    wave = rig.animation("A1", 1.2)
    for place, tile_id in enumerate((46, 45, 21)):
        wave.hop(rig.part(scaled(.5, tile(tile_id)), 70, 76, at=(76 * (place - 1), 0), pivot=(0, -36)), .16 * place, 30)
