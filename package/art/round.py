"""The game scene's own pictures: prop buttons, the tutorial's dialogs and the panels of collect goals."""
from kit import *


def prop_button(w, h, finish, prop):
    return raised(w, h, 38, finish, at(0, -h * .27, faded(.24, box(w - 44, 24, 12, WHITE))), shadowed(prop, drop=2, blur=1.5), lip=9)


surface("plexory/daoju_dengpao.png", 156, 128, prop_button, "gold", bulb(90))
surface("plexory/v7/btn_chuizi.png", 156, 128, prop_button, "blue", at(0, 2, mallet(86), turn=32))
picture("plexory/tishi.png", 52, 52, badge(52, "red"))
picture("plexory/addProp.png", 52, 52, round_button(52, "green", "plus", roundness=.5))
surface("plexory/blueBar.png", 98, 46, button, "blue")
picture("plexory/bgMask.png", 32, 32, box(32, 32, 0, "#0b0704"))

# The empty foot lifts the bubble's tail clear of the button under it.
picture("plexory/paizi.png", 440, 216, at(0, -12, bubble(440, 176, radius=34)))

picture("plexory/heizhe.png", 188, 334, box(188, 334, 0, radial(("#2b1708", .88), ("#140a03", .9))))

surface("plexory/guide/di.png", 650, 700, panel)
picture("plexory/guide/fangkuang_di.png", 604, 146,
        clipped(shape("M-302 73V-36q0 -37 37 -37h530q37 0 37 37V73Z", WHITE),
                box(604, 146, 0, gradient(("#fbd78a", 1), ("#ffeebb", .7, .55), ("#ffeebb", 0))),
                *(at(side * 262, -36, faded(.5, around(5, 13, disc(10, WHITE)), disc(6, "#f5a623"))) for side in (-1, 1))))
surface("plexory/v14/frame_1.png", 700, 880, dialog)

# The cards to collect are shown on it at a level's start and end: sized for one card with its count or tick at the
# corner, widened by the game for more.
surface("plexory/collect/di_2.png", 200, 170, lambda w, h: at(0, 4, panel(w, h - 8, radius=44, border=12)))
picture("plexory/v15/collectResBg.png", 150, 64, raised(150, 64, 20, "dark", lip=4, shadow=2))
