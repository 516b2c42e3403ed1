"""The sign that turns while an ad is fetched."""
from kit import *


@skeleton("common/spines/icon_topfree.json", animations="A1")
def ad_loading(rig):
    beads = "".join(at(0, 0, at(0, -62, faded(1 - bead / 11, disc(8 - bead * 0.4, "#8bff90"))), turn=-bead * 33) for bead in range(10))
    wheel = rig.part(beads, 150)
    sign = rig.part(video(72), 90)
    rig.animation("A1", 1.2).spin(wheel, -360).pulse(sign)
