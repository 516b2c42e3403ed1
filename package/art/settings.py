"""The settings, the language chooser and the rating stars."""
from kit import *

WOOD = FINISHES["wood"]


def sign(name, size=52, colour=WOOD.base):
    return at(0, 2, symbol(name, size, WHITE)) + symbol(name, size, colour)


def track(w, h, on):
    return well(w - 4, h - 6, "#62bd36" if on else "#c4ae8e", h)


def knob(size, on):
    return at(0, size * .03, badge(size, "cream", disc(size * .13, "#62bd36" if on else "#c4ae8e")))


@picture("UI/setting/small_frame_hasShare.png", 620, 640)
def rows_ground(w, h):
    """A tray for the social buttons and their names; the rows above it lie on the dialog itself."""
    return at(0, h / 2 - 77, well(w - 10, 114, PAPER, 34))


picture("UI/setting/line_xu.png", 590, 6, row(20, *[box(11, 3, 1.5, "#dfbd88")] * 29))

for on, off, w, h in (("anniu2", "anniu4", 130, 56), ("switch_small_select", "switch_small_unselect", 104, 56),
                      ("roleSound/switchOpenDi", "roleSound/switchCloseDi", 104, 46)):
    surface(f"UI/setting/{on}.png", w, h, track, True)
    surface(f"UI/setting/{off}.png", w, h, track, False)
for folder, size in (("", 60), ("roleSound/", 52)):
    picture(f"UI/setting/{folder}yuan_1.png", size, size, knob(size - 2, True))
    picture(f"UI/setting/{folder}yuan_2.png", size, size, knob(size - 2, False))

for name, mark in (("sound", "sound"), ("music", "music"), ("zhendong", "vibrate"), ("roleSound", "voice")):
    picture(f"UI/setting/roleSound/{name}.png", 60, 54, sign(mark))
    picture(f"UI/setting/roleSound/{name}_off.png", 60, 54, sign(mark, colour="#c4ae8e"), symbol("slash", 46, RED, CREAM))
    if name != "roleSound":
        picture(f"UI/setting/{name}.png", 62, 58, sign(mark))

for name, drawing in (("yuyan", "globe-showing-asia-australia"), ("ruhewan", "open-book"), ("theme", "artist-palette"), ("fenxiang", "love-letter")):
    picture(f"UI/setting/{name}.png", 68, 68, shadowed(illustration(drawing, 58), drop=2, blur=1.5))

surface("UI/setting/anniu.png", 180, 78, button, "wood")
picture("UI/setting/btn_goto.png", 100, 78, button(100, 78, "wood", symbol("next", 38, CREAM, WOOD.lip)))
picture("UI/setting/iconlianxi.png", 120, 60, button(120, 60, "wood", symbol("mail", 38, CREAM, WOOD.lip)))
picture("UI/setting/iconpaihang.png", 62, 62, round_button(62, "wood", "chart"))

# Our own signs, not the networks' marks: friends, photographs, films and music.
for name, finish, mark in (("facebook", "blue", illustration("thumbs-up", 40)), ("instagram", "pink", illustration("camera", 44)),
                           ("youtube", "red", illustration("clapper-board", 40)), ("tiktok", "teal", illustration("headphone", 40))):
    picture(f"UI/setting/{name}.png", 90, 70, raised(90, 70, 22, finish, mark, lip=5, shadow=3))

surface("UI/settinglanguage/tiao.png", 640, 120, lambda w, h: raised(w - 12, h - 4, 28, "cream", box(w - 30, h - 28, 24, gradient("#fffefa", "#fff9ea")), lip=5))
picture("UI/settinglanguage/tiao_title.png", 640, 68, "")
picture("UI/settinglanguage/quan.png", 56, 56, well(54, 54, PAPER, 27))
picture("UI/settinglanguage/dduihao.png", 64, 64, at(0, -2, symbol("tick", 54, paint("green"), FINISHES["green"].lip)))

picture("UI/rates/xin.png", 96, 96, star(96))
picture("UI/rates/xin1.png", 96, 96, polygon(spikes(5, 41, 22), "#c29552", "#c29552", 10), at(0, 1, polygon(spikes(5, 38, 20), CREAM, CREAM, 7)))
picture("UI/rates/tiles.png", 420, 170, sparkles(400, 150, 8, 30, "#ffc94a", seed=5), at(-82, 10, tile(46), turn=-14, scale=.8), at(82, 10, tile(21), turn=14, scale=.8),
        at(0, 0, tile(None, "ivory", illustration("red-heart", 76)), scale=.95))
