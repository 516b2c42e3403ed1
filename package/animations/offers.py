"""The big sale's poster. The game lays the title, the goods, the prices and the clock over it."""
from kit import *


@skeleton("spines/pobing_libao.json", "open idle")
def big_sale(rig):
    poster = rig.group()
    velvet = box(604, 762, 42, gradient("#8a56d8", "#552d96", "#3a1a6e"), FINISHES["gold"].lip, 2)
    rig.part(raised(640, 808, 54, "gold", velvet, lip=10), 640, 808, at=(0, -22), parent=poster)
    # The clock's own plate is not drawn: this darker one keeps the lilac countdown readable on the velvet.
    rig.part(pill(280, 58, "#1c0a36", .88), 280, 58, at=(6, -335), parent=poster)
    light = rig.part(rays(400), 400, at=(0, 180), parent=poster, additive=True)
    heaps = [rig.part(coin_pile(170, 5), 170, at=(x, 118), parent=poster) for x in (-118, 130)]
    hint = rig.part(bulb(120), 120, at=(180, 246), parent=poster, turn=-16)
    present = rig.part(gift(270, "red"), 270, at=(0, 175), parent=poster, pivot=(0, -120))
    seal = rig.part(rosette(128, "gold"), 132, at=(-255, 157), parent=poster)
    rig.part(ribbon(620, 130), 620, 130, at=(0, 376), parent=poster)

    opening = rig.animation("open", .8).pop_in(poster, 0, .35).drop_in(present, .2, 160).pop_in(hint, .4).pop_in(seal, .3)
    for heap in heaps:
        opening.pop_in(heap, .3)
    opening.burst(.3, at=(0, 180), seconds=.5)
    rig.animation("idle", 3).spin(light, 30).hop(present, 1, 18).float(hint).pulse(seal, 1.05, 2).twinkle(520, 280, 8, at=(0, 180))
