"""The coin shop, free coins, and the shop of themes and tile skins."""
from kit import *

SHOP, FACES = "UI/iapnewshop/", "UI/FaceShop/"


@picture(SHOP + "shopBg.png", 750, 1334)
def market_stall(w, h):
    planks = row(94, *[box(3, h, 0, "#d9a868")] * 9)
    return box(w, h, 0, gradient("#ffe9bd", "#f3c888")) + faded(.35, planks) + at(0, 470, faded(.7, glow(900)))


@picture(SHOP + "counter.png", 1100, 280)
def counter(w, h):
    """As wide as a tablet, with its wares inside a phone's width."""
    top = at(0, 101, box(w, 80, 0, paint("wood"))) + at(0, 63, box(w, 16, 0, FINISHES["wood"].light))
    wares = (at(-275, -22, illustration("potted-plant", 180)) + at(282, -17, illustration("teapot", 160))
             + at(-135, 8, coin_pile(130, 2)) + at(140, 8, coin_pile(130, 3)) + at(0, -22, chest(190, opened=True)))
    return top + shadowed(wares)


@picture(SHOP + "titleBg.png", 1100, 150)
def awning(w, h):
    board = at(0, 22, shadowed(box(w + 20, 96, 0, paint("cream"))) + at(0, 46, box(w, 6, 0, FINISHES["wood"].base)))
    stripes = [shape("M-50-75H50V-38Q50-6 0-6T-50-38Z", paint("cream" if n % 2 else "red")) for n in range(11)]
    return board + shadowed(row(100, *stripes))


@picture(SHOP + "wares.png", 750, 260)
def wares(w, h):
    """A lower shelf of the stall's own goods, hung under the packs when no bundle takes the top of the wall."""
    board = at(0, 96, shadowed(box(w + 40, 24, 0, paint("wood"))) + at(0, -9, box(w, 6, 0, FINISHES["wood"].light)))
    tiles = at(-292, 44, tile(45), scale=.5, turn=-7) + at(-228, 42, tile(46), scale=.5) + at(-164, 44, tile(47), scale=.5, turn=7)
    goods = (at(-20, 22, gift(128, "red")) + at(96, 46, illustration("bellhop-bell", 78)) + at(228, 44, coin_pile(120, 4))
             + at(318, 50, illustration("gem-stone", 58)))
    string = stroke("M0 -130V-100", "#8f5426", 3)
    lantern = string + at(0, -58, illustration("red-paper-lantern", 92))
    return at(-300, 0, lantern) + at(300, 0, lantern) + board + shadowed(tiles + goods)


@picture(SHOP + "heng1.png", 750, 40)
def shelf(w, h):
    return at(0, -3, shadowed(box(w + 40, 24, 0, paint("wood"))) + at(0, -9, box(w, 6, 0, FINISHES["wood"].light)))


picture(SHOP + "cao2.png", 225, 280, card(225, 280) + at(0, -40, well(201, 172, MINT, 20)) + at(0, 24, pill(201, 46)))
for pack in range(1, 7):
    picture(SHOP + f"jinbi{pack}.png", 180, 140, faded(.8, glow(140)) + coin_pile(108 + 5 * pack, pack))
picture(SHOP + "jinbi7.png", 260, 190, rays(190) + at(0, -6, coin_pile(180, 5)) + sparkles(240, 170, 5))
picture(SHOP + "jinbi_top.png", 62, 62, coin(60))
surface(SHOP + "jinbi_topdi.png", 190, 50, pill)
surface(SHOP + "gemsBan.png", 220, 54, pill)
surface(SHOP + "anniu1.png", 190, 74, button, "green")
picture(SHOP + "hot.png", 84, 84, sticker("fire", 70))
picture(SHOP + "best.png", 84, 84, sticker("crown", 70))
picture(SHOP + "tiao1.png", 220, 42, box(216, 38, 19, CREAM, FINISHES["cream"].lip, 2))
picture(SHOP + "nameBan.png", 320, 120, at(0, 23, ribbon(320, 74, "cream")))
for number, finish in enumerate(("blue", "orange", "purple", "red"), 2):
    picture(SHOP + f"zhekou{number}.png", 116, 118, at(-8, 8, rosette(100, finish)))

picture(SHOP + "cao1.png", 780, 330, at(39, 10, raised(700, 276, 36, "orange", sparkles(640, 220, 9, 26))))
picture(SHOP + "NewBundle/bundleDi.png", 700, 330, at(0, 10, raised(700, 276, 36, "purple", sparkles(640, 220, 9, 26))))
picture(SHOP + "NewBundle/giftIcon.png", 230, 180, rays(180) + at(-62, 42, coin_pile(90, 2)) + gift(160) + at(72, 36, bulb(84), turn=14))
surface(SHOP + "NewBundle/giftContent.png", 290, 56, pill)
picture(SHOP + "NewBundle/more.png", 90, 150, at(0, -33, rosette(84, "gold")))
picture(SHOP + "NewBundle/libaoDialog/close.png", 84, 84, round_button(84, "red", "close", roundness=.5))

picture("UI/freecoin/dikuang.png", 560, 340, well(556, 336, "#ffdf94", 40) + rays(330) + at(-205, 104, coin_pile(120, 2)) + at(205, 104, coin_pile(120, 3))
        + at(0, 4, card(330, 170)) + sparkles(520, 290, 9))

surface(FACES + "frame_1.png", 280, 80, button, "wood")
surface(FACES + "frame_2.png", 280, 80, button, "cream")
surface(FACES + "anniu.png", 190, 70, button, "green")
picture(FACES + "watchAdIcon.png", 52, 52, video(50))
picture(FACES + "ban.png", 650, 570, at(0, -12, well(630, 540, MINT, 30)))
surface(FACES + "dui2.png", 120, 60, button, "blue")
picture(FACES + "dui4.png", 44, 44, round_button(44, "green", "tick", roundness=.5))
picture(FACES + "majingParent.png", 840, 160, "")
picture(FACES + "materialBg.png", 610, 215, "")
picture(FACES + "materialTiao.png", 586, 194, card(586, 194))
picture(FACES + "themeBg.png", 200, 250, at(0, 6, card(198, 212)))


def chosen(w, h):
    return box(w - 30, h - 30, 26, "none", FINISHES["green"].base, 7) + at(w / 2 - 30, 30 - h / 2, round_button(56, "green", "tick", roundness=.5))


picture(FACES + "xuanzhong.png", 210, 210, chosen(210, 210))
picture(FACES + "xuanzhong_2.png", 610, 224, at(0, -2, chosen(608, 218)))
