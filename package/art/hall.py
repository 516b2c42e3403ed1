"""The hall: its bars and tabs, the start page's entries and buttons, and the difficulty chooser."""
from kit import *

WOOD, JADE = FINISHES["wood"], FINISHES["jade"]

# The top bar
surface("UI/hall/dingbar.png", 240, 120, raised, 20, "wood")
surface("UI/start/touxiang.png", 240, 70, pill)
surface("UI/start/dt_hz_jindut2.png", 176, 24, groove, "#3a1d08")
surface("UI/start/dt_hz_jindut1.png", 168, 16, bar, "blue")
picture("UI/hall/nameplate.png", 244, 100, faded(.72, box(244, 98, 26, "#5b2f12")))
picture("plexory/shezhi.png", 92, 92, round_button(92, "wood", "gear"))


@picture("UI/hall/ditiao.png", 300, 150)
def tab_bar(w, h):
    """A plank, pale enough for dark captions."""
    plank = box(w, h - 8, 0, gradient("#f3c98a", "#e6b06c", "#d0924e"))
    return (at(0, 5 - h / 2, box(w, 10, 0, gradient((SHADE, 0), (SHADE, .3)))) + at(0, 4, plank)
            + at(0, 11 - h / 2, box(w, 6, 0, WOOD.base)) + at(0, 15.5 - h / 2, box(w, 3, 0, "#ffe9c2")))


surface("UI/hall/ditiao1.png", 250, 150, card, "wood")
surface("UI/hall/ditiao2.png", 230, 150, card, "gold")
surface("UI/hall/kuang.png", 170, 150, picture_frame)


def tab_icons(stem, name):
    picture(f"{stem}.png", 96, 96, shadowed(illustration(name, 78), drop=2, blur=1.5, opacity=.3))
    plate = at(0, 10, raised(170, 196, 30, "gold"))
    caption_ground = at(0, 61, box(148, 38, 19, gradient("#6b3a17", "#8a4a1c")))
    picture(f"{stem}_1.png", 170, 176, plate, caption_ground, at(0, -22, shadowed(illustration(name, 104), drop=3, blur=2, opacity=.3)))


for tab, name in enumerate(("house", "spiral-calendar", "framed-picture", "crown")):
    tab_icons(f"UI/hall/tab/item{tab}", name)
for tab, name in enumerate(("spiral-calendar", "house", "crown")):
    tab_icons(f"UI/hall/item{tab}", name)


def signboard(roof):
    """An entry of the centre row: a card under a little tiled roof."""
    colours = FINISHES[roof]
    eaves = "M-155 -150Q-128 -146 -112 -178H112Q128 -146 155 -150Q152 -126 128 -126H-128Q-152 -126 -155 -150Z"
    ribs = "".join(stroke(f"M{x * .84} -178L{x} -124", colours.lip, 2.5) for x in range(-126, 127, 21))
    tiles = shape(eaves, paint(roof), colours.lip, 3) + clipped(shape(eaves, WHITE), faded(.45, ribs))
    crest = at(0, -179, box(240, 13, 6, paint("gold"), FINISHES["gold"].lip, 2))
    return at(0, 24, card(296, 342)) + at(0, -4, shadowed(tiles, crest, drop=4, blur=2))


picture("UI/hall/display_ban.png", 320, 390, signboard("jade"))
picture("UI/hall/displayBanNew.png", 320, 390, signboard("red"))


def window(path, *scene):
    """The page sets these pictures 3 points left of the card's middle."""
    picture(path, 270, 214, at(3, 0, clipped(box(258, 208, 18, WHITE), *scene)))


picture("UI/hall/centerPicBg.png", 270, 214, at(3, 0, box(264, 214, 21, "#e6c795")))
window("UI/hall/daliyChallengeCenterPic.png", box(260, 210, 0, gradient("#bfe3d0", "#e9f6dc")), at(0, 16, faded(.9, rays(380, WHITE))),
       at(0, 104, oval(330, 70, "#9fd0a8")), at(0, 16, sparkles(240, 120, 6, 28)))
window("UI/hall/matchCenterBg.png", box(260, 210, 0, gradient("#5aa8ea", "#c4e6fb")), at(0, 20, faded(.7, rays(380, WHITE))), at(0, 16, confetti(250, 150, 18)))
picture("UI/hall/matchIcon.png", 150, 150, medal(150, "gold", disc(37, paint("gold"))))
picture("UI/hall/centerTitleBg.png", 272, 48, raised(272, 48, 16, "wood", box(256, 31, 11, gradient("#7a4420", "#96592a")), lip=5, shadow=3))
surface("UI/hall/center_small_btn.png", 210, 70, button, "gold")
surface("UI/hall/center_join_small_btn.png", 210, 70, button, "blue")
picture("UI/hall/clockBg.png", 176, 68, at(0, -10, box(172, 48, 19, gradient("#7a4420", "#5b2f12"), "#d99a58", 2.5)))
picture("UI/hall/clockIcon.png", 36, 44, at(0, -4, disc(13, CREAM, GOLD, 3), stroke("M0 -7v7l5 4", INK, 2.6)))

picture("UI/hall/bottom_wood_btn.png", 480, 140,
        raised(480, 140, 50, "gold", box(450, 104, 40, paint("cream"), "#e39a2a", 2), at(-172, 0, badge(70, "green", at(2, 0, symbol("play", 36, WHITE, FINISHES["green"].lip))))))
picture("UI/hall/bottom_green_btn.png", 480, 128, button(480, 128, "green"))

# The side entries
picture("UI/hall/new/btn_di_small.png", 130, 130, badge(130, "cream"))
picture("UI/hall/new/icon_libao.png", 120, 120, gift(116))
picture("UI/hall/new/btn_heng2.png", 126, 52, at(0, -4, raised(126, 44, 16, "dark", lip=3, shadow=2)))
picture("UI/hall/new/clockBg.png", 110, 28, box(106, 25, 12, "#4a2810", "#d99a58", 1.5))

# The difficulty chooser
CHOOSER = "UI/hall/difficulty/"


def chooser_panel(w, h):
    """It runs on below its picture, into the foot that shows while it overshoots."""
    felt = box(w - 36, h + 60, 40, gradient("#1d7352", "#0c3d2d"), "#4a2810", 3)
    hills = at(0, 235, ridge(w, 160, 46, "#2f8a66", "#14553f", 3, 4)) + at(0, 290, ridge(w, 120, 40, "#3fa078", "#1b6a4b", 8, 3))
    return at(0, 50, raised(w + 8, h + 100, 54, "wood"), at(0, -2, felt, clipped(felt, at(0, -48, faded(.6, hills)))))


picture(CHOOSER + "difficulty_di.png", 978, 690, chooser_panel(978, 690))
picture(CHOOSER + "difficulty_foot.png", 978, 42, at(0, -365, chooser_panel(978, 690)))
# A row leaves its middle 400 points to the unlock hint, clear of the face on its left.
picture(CHOOSER + "choose_btn.png", 640, 120, raised(640, 120, 40, "cream", lip=6, shadow=3))
picture(CHOOSER + "heizhe.png", 640, 120, at(0, -1.5, faded(.26, box(634, 114, 40, "#3a2a1a"))))
picture(CHOOSER + "suo.png", 48, 72, at(0, 0, padlock(48)))
for name, face in (("easy", "smiling-face-with-smiling-eyes"), ("normal", "thinking-face"), ("hard", "smiling-face-with-sunglasses")):
    picture(f"{CHOOSER}{name}_emoji.png", 76, 84, at(0, -4, shadowed(illustration(face, 68), drop=2, blur=1.5, opacity=.25)))

# The tip that there is no video
picture("UI/freecoin/heidi.png", 460, 340, well(460, 340, MINT, 30), at(-10, 8, shadowed(illustration("television", 240))),
        at(140, -92, text("z", 64, CREAM, INK), at(38, -30, text("z", 44, CREAM, INK))), at(-130, 92, illustration("sleeping-face", 104)))

# The contest's entry
picture("UI/activity/collectAct/open/paiming.png", 70, 48, badge(48, "red"))

# The offer to replay the tutorial
picture("UI/hall/how_to_play.png", 540, 260, well(540, 260, MINT, 30),
        at(0, -14, *(at(x, 0, disc(7, JADE.base)) for x in range(-56, 57, 28)), *(at(x, 0, shadowed(tile(45)), scale=1.05) for x in (-160, 160))),
        at(196, 58, shadowed(finger(116))))
