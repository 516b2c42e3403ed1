"""The four themes' backgrounds, their previews, and what drifts across them."""
from kit import *

W, H = 750, 1334


def grove(colour):
    stalks = ((-352, 660, 3, 1), (-305, 440, 7, 2), (356, 550, -4, 5))
    return "".join(at(x, H / 2 + 10, scaled((-1 if x > 0 else 1, 1), bamboo(height, colour, seed)), turn=lean) for x, height, lean, seed in stalks)


def bamboo_valley():
    return landscape(W, H, "spring", 1) + at(-190, -190, faded(.45, birds(130))) + grove("#2a7d58")


def golden_hills():
    tower = at(-230, 340, pagoda(270, "#b9824a"))
    return landscape(W, H, "sand", 4, tower) + at(40, -300, faded(.4, birds(150))) + at(W / 2 + 8, -310, mirrored(blossom_branch(200, "#f59a7c", seed=3)))


def autumn_temple():
    leaves = "".join(at(x, y, faded(.8, illustration("maple-leaf", size)), turn=turn)
                     for x, y, size, turn in ((-300, -150, 44, 30), (310, 40, 36, -40), (-250, 470, 52, 70), (280, 560, 60, -15)))
    return landscape(W, H, "autumn", 7, at(235, 345, pagoda(290, "#bd5f58"))) + at(-W / 2 - 8, -310, blossom_branch(200, "#f0503c", "#6b2a1f")) + leaves


def lotus_lake():
    ripples = "".join(at(x, y, faded(.45, box(length, 4, 2, WHITE))) for x, y, length in ((180, 440, 170), (215, 470, 110), (-150, 490, 130), (60, 560, 150), (-40, 620, 90)))
    pad = shape("M0 0L46 -15A64 21 0 1 0 62 -4Z", gradient("#6cc08a", "#2f8a66"))
    flowers = "".join(at(x, y, pad, at(-8, -26, illustration("lotus", 84)), scale=size) for x, y, size in ((-285, 570, 1.2), (290, 620, 1.3), (300, 500, .7)))
    return landscape(W, H, "lake", 2) + at(0, 540, box(W, 260, 0, gradient("#cdeaf4", "#4f9fd0"))) + ripples + flowers + at(-170, -230, faded(.5, birds(130, BLUE)))


def preview(scene):
    window = box(170, 170, 22, WHITE)
    return clipped(window, at(0, -58, scene, scale=.232)) + box(170, 170, 22, "none", WHITE, 4)


for number, (theme, scene) in enumerate((("green", bamboo_valley()), (None, golden_hills()), ("red", autumn_temple()), ("blue", lotus_lake()))):
    picture("bg/bg0.jpg", W, H, scene, theme=theme)
    picture("UI/hall/hall_bg.png", W, H, scene, theme=theme)
    picture(f"shopBg/s{number}.png", 176, 176, preview(scene))
picture("shopBg/s999.png", 176, 176, at(-26, 0, tile(21), turn=-12, scale=.72), at(24, 4, tile(45), turn=10, scale=.76))
picture("UI/loading/bgnew1.JPG", W, H, landscape(W, H, "blossom", 3))

picture("bgAnim/0/dian.png", 32, 32, glow(32))
for kind in (1, 2, 3):
    picture(f"bgAnim/0/rain_{kind}.png", 6, 40 * kind, box(1.5 + kind, 40 * kind, 3, gradient((WHITE, 0), (WHITE, .7))))
for number, side in ((15, 24), (16, 34), (17, 46), (18, 60)):
    picture(f"bgAnim/2/2_{number}.png", side, side, halo(side, "#d8f4ff"), at(-side * .16, -side * .18, disc(side * .09, WHITE)))
