"""The statistics page and the best-score dialog."""
from kit import *


def tab(w, h, finish):
    """Its foot runs out of the picture, to stand on the page."""
    return at(0, 22, raised(w, h + 36, 30, finish, lip=0, shadow=3))


@picture("UI/statistics/statisticsBg.png", 750, 1334)
def page(w, h):
    lattice = "".join(at((column - 4) * 100 + line % 2 * 50, (line - 7) * 100, around(4, 7, disc(5, "#e8c48a"))) for line in range(1, 15) for column in range(9))
    return box(w, h, 0, gradient("#fff6dc", "#f8e3b4")) + faded(.3, lattice) + at(0, 4 - h / 2, box(w, 8, 0, paint("wood")))


picture("UI/statistics/biaotiBg.png", 120, 100, "")
surface("UI/statistics/big_frame_1.png", 230, 105, tab, "gold")
surface("UI/statistics/big_frame_2.png", 230, 105, tab, "paper")
for chosen, other, w in (("frame_1", "frame_2", 220), ("subTabFourSelect", "subTabFourUnSelect", 174)):
    picture(f"UI/statistics/{chosen}.png", w, 84, at(0, 5, raised(w, 76, 26, "dark", lip=4, shadow=3)))
    picture(f"UI/statistics/{other}.png", w, 84, at(0, 5, raised(w, 76, 26, "paper", lip=4, shadow=3)))

picture("UI/statistics/contentDi.png", 710, 96, at(0, 3, raised(710, 92, 20, "dark", at(256, 0, well(134, 56, "#47230b", 20)), lip=4, shadow=2)))
picture("UI/statistics/biaotiDi.png", 710, 96, at(0, 3, raised(710, 92, 20, "jade", lip=4, shadow=2)))
picture("UI/statistics/fengeXian.png", 660, 4, box(660, 3, 1.5, "#d9b27a"))
for index, name in enumerate(("sun", "spiral-calendar", "crescent-moon", "confetti-ball", "trophy", "triangular-flag", "fire")):
    picture(f"UI/statistics/{index}.png", 52, 56, illustration(name, 52))

surface("UI/statistics/resetBtn.png", 260, 70, raised, 22, "dark", lip=4, shadow=2)
picture("UI/statistics/resetBtnLine.png", 260, 4, box(260, 3, 1.5, "#ffc783"))
surface("UI/hall/collection/statis/playTimesDi.png", 290, 56, well, PAPER, 28)

surface("UI/statistics/diban.png", 640, 570, lambda w, h: well(w - 16, h, PAPER, 32))
surface("UI/statistics/ditiao.png", 640, 128, lambda w, h: at(0, 5, card(w - 4, h - 10, "gold", box(w - 30, h - 42, 20, paint("cream")))))
picture("UI/hall/fengexian.png", 540, 4, box(540, 3, 1.5, "#edd5a8"))
