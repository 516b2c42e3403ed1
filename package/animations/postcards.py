"""The glitter on the cards of the postcard path."""
from kit import *


@skeleton("spines/spine_hddj.skel", "idle idle_wusuo")
def card_glitter(rig):
    ring_of_light = rig.part(halo(170), 170, additive=True, opacity=0)
    locked = rig.animation("idle", 3).twinkle(330, 200, 6)
    locked.fade(ring_of_light, (0, 0), (.3, .6), (1.2, 0)).scale(ring_of_light, (0, .5), (1.2, 1.2, OUT))
    rig.animation("idle_wusuo", 3).twinkle(330, 200, 4)
