"""The frames, buttons and small signs that all dialogs share."""
from kit import *

surface("UI/common/public_xiaotc.png", 700, 900, dialog)
surface("UI/common/public_datc.png", 700, 1050, dialog)
surface("UI/common/public_datc3.png", 700, 1050, dialog)
surface("UI/common/public_smallNoClose.png", 680, 700, panel, border=12)
surface("UI/common/biaotikuang.png", 480, 108, raised, 36, "paper", box(452, 72, 27, paint("cream"), "#e8b565", 3))


def sheet(w, h):
    """A white ground inside a dialog."""
    return at(0, 2, box(w - 4, h - 6, 32, "#e6c795")) + at(0, -2, box(w - 4, h - 6, 32, gradient("#fffefa", "#fff9ea"), "#edd5a8", 2))


def hollow(w, h):
    """Narrower than its picture, which dialogs stretch almost to their own edges."""
    return well(w - 20, h - 16, PAPER, 32)


surface("UI/common/frame.png", 645, 462, hollow)
surface("UI/common/frame3.png", 680, 900, hollow)
for name, w, h in (("frame2", 600, 400), ("frame_white_1", 600, 200), ("frame_white_2", 600, 300), ("frame_white_3", 640, 500), ("frame_white_4", 650, 680)):
    surface(f"UI/common/{name}.png", w, h, sheet)

for name, w, h, finish in (("1", 400, 125, "blue"), ("2", 400, 125, "gold"), ("3", 400, 125, "green"), ("4", 250, 100, "blue"),
                           ("5", 300, 110, "green"), ("6", 300, 110, "gold"), ("Green", 250, 100, "green")):
    surface(f"UI/common/anniu{name}.png", w, h, button, finish)

picture("UI/common/x.png", 80, 80, round_button(80, "red", "close", roundness=.5))
picture("UI/common/fanhui.png", 92, 92, round_button(92, "wood", "back"))
picture("UI/common/sound_1.png", 84, 84, round_button(84, "wood", "sound"))
picture("UI/common/sound_2.png", 84, 84, round_button(84, "grey", "mute"))
picture("UI/common/music_1.png", 84, 84, round_button(84, "wood", "music"))
picture("UI/common/music_2.png", 84, 84, round_button(84, "grey", "music", symbol("slash", 48, RED, CREAM)))

picture("UI/common/yuandian.png", 34, 34, disc(16, WHITE), disc(13, paint("red")), at(-3, -6, faded(.7, oval(10, 6, WHITE))))
picture("UI/common/finger.png", 128, 128, finger(128))
picture("UI/common/guang.png", 500, 500, rays(500))
picture("UI/common/daguang.png", 900, 900, rays(900, count=16))
picture("UI/common/iconMask.png", 120, 120, box(120, 120, 26, WHITE))
picture("UI/moregame/yingzi.png", 240, 48, oval(240, 48, radial((SHADE, .5), (SHADE, 0))))
picture("UI/setting/tips.png", 600, 90, faded(.92, box(596, 86, 43, "#4a2810", "#d99a58", 3)))


@picture("UI/common/itemBg.png", 180, 200)
def reward_card(w, h):
    """The prize sits a little above the middle, and its amount on the strip 40 above the foot."""
    return card(w, h, "gold", box(w - 22, h - 29, 21, paint("cream")), at(0, -14, faded(.6, rays(150, GOLD))), at(0, 65, box(128, 36, 18, "#fbdf9f")))


@picture("UI/common/Game_icon_fengexian.png", 540, 12)
def divider(w, h):
    line = gradient(("#d9b27a", 0), ("#d9b27a", 1, .2), ("#d9b27a", 1, .8), ("#d9b27a", 0), across=True)
    return box(w, 3, 1.5, line) + polygon(spikes(2, 6, 10), "#d9b27a")
