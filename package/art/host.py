"""The host's sheets: video, store, share, review, legal pages, alerts and toasts."""
from kit import *

STAGE = (540, 320)

surface("host/frame.png", 660, 840, panel)
surface("host/banner.png", 590, 116, ribbon)
surface("host/accept.png", 264, 108, button, "green")
surface("host/decline.png", 264, 108, button, "orange")
surface("host/groove.png", 480, 38, groove)
surface("host/bar.png", 80, 26, bar)
picture("host/toast.png", 96, 72, box(96, 72, 24, "#3d2110"))

picture("host/film.png", *STAGE, clipped(box(*STAGE, 26, WHITE), landscape(*STAGE, "spring", 4)))
for place, tile_id in enumerate((46, 45, 21)):
    picture(f"host/dancer{place}.png", 126, 135, at(0, 0, tile(tile_id), scale=0.9))


def scene(name, *drawing):
    picture(f"host/{name}.png", *STAGE, well(*STAGE) + faded(0.55, rays(310)) + "".join(drawing))


scene("purchase", at(0, -40, illustration("shopping-bags", 180)))
scene("store", illustration("convenience-store", 210))
scene("share", illustration("love-letter", 200))
scene("review", *(at(place * 96, abs(place) * 16 - 16, star(112 - abs(place) * 14), turn=place * 9) for place in (-2, 2, -1, 1, 0)))
scene("privacy", illustration("shield", 210))
scene("terms", illustration("scroll", 200))
scene("alert", illustration("bell", 190))
