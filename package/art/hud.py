"""The bars of the game screen, its banners and the revive offer."""
from kit import *

picture("plexory/dingbar.png", 120, 113, box(120, 113, 0, paint("wood")))
picture("plexory/fanhui.png", 92, 92, round_button(92, "wood", "back"))
picture("plexory/zanting.png", 96, 96, round_button(96, "wood", "pause"))


def score_window(w):
    return box(w + 4, 80, 23, "#e2b877") + well(w, 76, "#6b3a17", 21)


@picture("plexory/fenshulan-di.png", 330, 108)
def score_board(w, h):
    """The score stands two thirds across; a fan of tiles keeps the first third."""
    tiles = at(-19, 2, tile(46), scale=.42, turn=-12) + at(18, 0, tile(45), scale=.45, turn=9)
    return card(w, h, "cream", at(-101, 2, tiles), at(w * .17, 1, score_window(192)))


surface("plexory/fenshulan-di-target.png", 250, 108, card, "cream", at(0, 1, score_window(222)))


@picture("plexory/prizeBg.png", 130, 112)
def prize_tab(w, h):
    """Its right end runs off the screen."""
    return at(30, 0, raised(w + 60, h, 48, "gold", box(w + 38, h - 28, 42, paint("cream")), lip=6))


surface("plexory/bestTipsBg.png", 420, 108, raised, 34, "red", box(400, 82, 28, paint("gold")), box(390, 72, 24, paint("cream")), lip=6)
picture("plexory/noAdTipsBg.png", 620, 170, at(0, -3, shadowed(box(610, 156, 42, "#4a2810", "#d99a58", 4), drop=5, blur=2)))

picture("plexory/v9/box.png", 360, 230, at(-10, -6, faded(.8, glow(220))), at(-10, -52, gift_body(250, "purple")),
        at(96, 36, gift_lid(130, "purple"), turn=62), sparkles(300, 170, 6))

picture("UI/rescue/tiao13.png", 320, 320, at(0, 5, disc(154, FINISHES["wood"].lip)), disc(154, paint("wood")),
        disc(140, paint("cream")), ring(118, "#d9bf92", 26), well(190, 190, "#1b7a55", 95))
picture("UI/rescue/tiao12.png", 320, 320, at(0, -1, ring(118, FINISHES["orange"].lip, 29), ring(118, gradient("#ffd84f", "#f07a1e"), 24),
                                             faded(.45, ring(123, WHITE, 4))))
for digit in range(10):
    picture(f"UI/rescue/{digit}.png", 140, 170, at(0, -4, lettering(str(digit), 140, gradient(WHITE, "#ffe9a8"), "#0c4630")))

surface("UI/rescue/v14/frame_1.png", 700, 900, dialog)
picture("UI/rescue/v14/frame_2.png", 600, 460, at(0, 12, well(580, 430, PAPER, 32)))


@picture("UI/rescue/v14/icon_shuaxin.png", 300, 240)
def reshuffle(w, h):
    """Tiles that change places."""
    arc = "M-92 -34A98 98 0 0 1 62 -76"
    head = at(74, -66, shape("M-14 -22L20 0L-14 22Z", paint("green"), FINISHES["green"].lip, 4), turn=44)
    arrow = stroke(arc, FINISHES["green"].lip, 22) + head + stroke(arc, "#7ccb3c", 15)
    return (faded(.8, rays(240)) + arrow + at(0, 0, arrow, turn=180)
            + at(-32, 0, tile(21), scale=.66, turn=-13) + at(32, 4, tile(45), scale=.7, turn=10))
