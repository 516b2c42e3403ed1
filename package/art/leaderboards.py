"""The leaderboards of the match and of the collection contest, and the contest's dialogs."""
from kit import *

MATCH, CONTEST = "UI/activity/match/", "UI/activity/collectAct/"
CONTEST_ITEMS = ("key", "gem-stone", "four-leaf-clover")


def others_bar(w, h):
    return raised(w, h, 30, "cream", lip=5, shadow=2)


def own_bar(w, h):
    """As tall as the other bars; the rest of its picture is light."""
    face = box(w - 16, 112, 26, gradient("#fffbd8", "#ffe48c"))
    return faded(.7, blurred(4, box(w - 14, 132, 34, "#ffe9a0"))) + raised(w - 4, 132, 32, "gold", face, lip=5, shadow=2)


def lantern(x, drop, size):
    return at(x, drop - 667, at(0, -drop / 2, box(3, drop, 0, "#e8b565")), faded(.5, glow(size * 2.2)), illustration("red-paper-lantern", size))


@picture(MATCH + "bg_new.png", 750, 1334)
def festival_night(w, h):
    hills = (at(0, -20, ridge(w, 700, 70, "#7c3550", "#5a2646", seed=4))
             + at(0, 250, ridge(w, 500, 60, "#4d2142", "#371834", seed=7)) + at(0, 520, ridge(w, 300, 40, "#2e142e", "#241026", seed=2)))
    return (sky(w, h, "#3a1740", "#8c3350", "#f09a5c", "#f09a5c") + at(0, -330, faded(.3, rays(1100, count=16)), faded(.6, glow(760)))
            + at(0, -470, sparkles(w, 340, 14, 24, seed=5)) + hills + lantern(-338, 660, 60) + lantern(338, 740, 60))


def flag(w, h, finish):
    colours, half, top = FINISHES[finish], 102, 12 - h / 2
    def cloth(inset, *style):
        return polygon([(inset - half, top), (half - inset, top), (half - inset, h / 2 - 62 - inset / 2), (0, h / 2 - 12 - inset), (inset - half, h / 2 - 62 - inset / 2)], *style)

    rod = box(2 * half + 12, 14, 7, paint("gold"), FINISHES["gold"].lip, 2) + row(2 * half + 8, *[disc(10, paint("gold"), FINISHES["gold"].lip, 2)] * 2)
    return (shadowed(cloth(0, gradient(colours.base, mix(colours.base, colours.lip, .75)), colours.lip, 4))
            + cloth(9, "none", "#ffd875", 3) + at(0, -h * .25, faded(.45, glow(200))) + at(0, top, rod))


def podium(w, h, finish):
    colours = FINISHES[finish]
    top = at(0, 21 - h / 2, raised(228, 42, 16, finish, lip=6, shadow=2))
    return at(0, 12, raised(208, h - 24, 20, finish, box(184, h - 66, 12, "none", colours.light, 2))) + top


for place, (cloth, stone) in enumerate((("red", "gold"), ("blue", "blue"), ("jade", "green")), 1):
    surface(f"{MATCH}qizi_{place}.png", 276, 400 if place == 1 else 360, flag, cloth)
    picture(f"{MATCH}topScoreDi{place}.png", 172, 42, well(172, 42, mix(FINISHES[cloth].lip, SHADE, .3), 21))
    surface(f"{CONTEST}{place}.png", 290, (200, 188, 180)[place - 1], podium, stone)
    picture(f"{CONTEST}scoreBg{place}.png", 140, 52, at(0, -4, well(140, 42, FINISHES[stone].lip, 21)))

surface(MATCH + "tiao.png", 738, 130, others_bar)
surface(MATCH + "tiao_me.png", 750, 164, own_bar)
picture(MATCH + "jiangpaidi.png", 84, 84, well(80, 80, PAPER, 40))
picture(MATCH + "Game_icon_bi.png", 46, 46, badge(46, "green", illustration("pencil", 26)))
picture(MATCH + "fanhui.png", 92, 92, round_button(92, "wood", "back"))
picture(MATCH + "info.png", 92, 92, round_button(92, "wood", None, text("?", 58, CREAM, FINISHES["wood"].lip)))
# Never drawn: its height places the pinned row and the button. The pinned row then covers the list's fifth row
# exactly, so that no sliver of a row shows above it when the list rests on a row.
picture(MATCH + "scroll_frame.png", 750, 685, "")
picture(MATCH + "shangzhezhao.png", 750, 60, box(750, 60, 0, gradient((SHADE, .5), (SHADE, 0))))
picture(MATCH + "xiazhezhao.png", 750, 60, box(750, 60, 0, gradient((SHADE, 0), (SHADE, .5))))
# Opaque across the middle, where the list is cut off, and fading out both ways over the rows and the dim behind.
# The cut lies 66 to 69 below the top of the upper one and 58 to 60 above the bottom of the lower one.
BAND = "#171913"
picture(MATCH + "blackzhezhao.png", 750, 150,
        box(750, 150, 0, gradient((BAND, 0, 0), (BAND, .45, .22), (BAND, 1, .4), (BAND, 1, .66), (BAND, .45, .84), (BAND, 0, 1))))

picture(CONTEST + "bg.png", 750, 1334, landscape(750, 1334, "spring", 11), at(0, -370, faded(.45, rays(900)), confetti(720, 360, 26, seed=3)))
surface(CONTEST + "normalRankDiBan.png", 738, 130, others_bar)
surface(CONTEST + "selfRankDiBan.png", 750, 150, own_bar)
picture(CONTEST + "scoreBgNormal.png", 128, 52, well(128, 52, PAPER))
picture(CONTEST + "scoreBgSelf.png", 128, 52, well(128, 52, "#ffd262"))


def stand():
    return at(0, 12, oval(250, 50, FINISHES["jade"].lip)) + oval(250, 50, paint("jade")) + oval(214, 36, "none", "#ffd875", 3)


picture(CONTEST + "open/innerBg.png", 645, 421, well(610, 410, "#fbe7b4"), at(0, -84, glow(250, WHITE), sparkles(540, 200, 9, 40, WHITE, seed=2)), at(0, 2, stand()))
picture(CONTEST + "open/taizi.png", 250, 76, stand())
picture(CONTEST + "open/daojishi.png", 260, 50, at(-6, 0, pill(230, 46, opacity=.9)))

picture(CONTEST + "rewards/biaoti.png", 600, 150, ribbon(600, 150))
picture(CONTEST + "rewards/dengpao.png", 130, 130, bulb(126))
picture(CONTEST + "rewards/jinbi.png", 130, 130, coin_pile(128, 3))

for theme, item in enumerate(CONTEST_ITEMS, 1):
    picture(f"{CONTEST}res/theme_{theme}.png", 170, 170, sticker(item, 150))
