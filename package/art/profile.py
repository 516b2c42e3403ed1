"""The profile dialog and the gallery of level badges."""
from kit import *

BLOSSOM = around(5, 9, disc(7, "#e8c48a")) + disc(4, CREAM)


@picture("UI/head/innerBg.png", 660, 680)
def inner_ground(w, h):
    """The card at the top, and an ornament under the hint, both of which the price bar covers."""
    rule = at(120, 0, box(180, 3, 1.5, gradient(("#e8c48a", 1), ("#e8c48a", 0), across=True)))
    return at(0, -h * .32 + 4, card(636, 196, "paper")) + at(0, h / 2 - 14, BLOSSOM, rule, mirrored(rule))


picture("UI/head/nameDibanTouch.png", 640, 200, "")
picture("UI/head/name_di.png", 340, 60, well(338, 58, "#b9793f", 29),
        at(-134, 1, at(0, -9, disc(9, CREAM)), shape("M-15 16a15 14 0 0 1 30 0Z", CREAM)))
picture("UI/head/edit.png", 62, 64, round_button(62, "green", "edit", roundness=.5))
surface("UI/head/jindutiao.png", 330, 42, groove)
surface("UI/head/jindutiao1.png", 320, 32, bar, "blue")
picture("UI/head/exp.png", 64, 64, rosette(62, "blue"))
picture("UI/head/tishi.png", 52, 54, round_button(52, "gold", "help", roundness=.5))
surface("UI/head/tishi_di.png", 380, 190, bubble, "dark", "up", 80)
# One line of warning, its middle 12 above the picture's, under the dialog's title and pointing at the name.
picture("UI/head/nameTishi.png", 380, 80, at(0, -4, bubble(380, 62, "red", "down", -80)))
surface("UI/head/biaoqian.png", 240, 64, raised, 20, "wood", lip=4, shadow=2)
surface("UI/head/biaoqian1.png", 240, 64, raised, 20, "paper", lip=4, shadow=2)
picture("UI/head/scrollBg.png", 652, 340, well(630, 340, PAPER, 22))
picture("UI/head/lock.png", 48, 48, outlined(CREAM, 2, padlock(42)))
picture("UI/head/duihao.png", 48, 48, round_button(48, "green", "tick", roundness=.5))
for name in ("kuang", "frame_xuanzhong"):
    picture(f"UI/head/{name}.png", 160, 160, blurred(3, box(140, 140, 34, "none", "#b6f06a", 11)), box(138, 138, 33, "none", paint("green"), 9))
surface("UI/head/tiao1.png", 630, 136, card, "paper")
surface("UI/head/anniu.png", 180, 84, button, "green")

picture("UI/badge/ban2.png", 420, 340, card(420, 330, "paper", at(0, 46, well(380, 204, CREAM))), at(0, -96, ribbon(380, 84)))
picture("UI/badge/shadow.png", 200, 200, tinted("#d9bd8f", rosette(190, "grey")))
picture("UI/badge/arrow.png", 72, 72, symbol("next", 64, paint("green"), FINISHES["green"].lip))
picture("UI/badge/lock.png", 80, 80, padlock(76, "wood"))

surface("UI/start/ditiao1.png", 200, 54, pill)
picture("UI/hall/jia.png", 56, 58, round_button(56, "green", "plus"))
