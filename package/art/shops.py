"""The coin shop, free coins, and the shop of themes and tile skins."""
from kit import *

SHOP, FACES = "UI/iapnewshop/", "UI/FaceShop/"


@picture(SHOP + "shopBg.png", 750, 1334)
def market_stall(w, h):
    planks = row(94, *[box(3, h, 0, "#d9a868")] * 9)
    wall = box(w, h, 0, gradient("#ffe9bd", "#f3c888")) + faded(.35, planks) + at(0, 470, faded(.7, glow(900)))
    counter = at(0, 628, box(w, 80, 0, paint("wood"))) + at(0, 590, box(w, 16, 0, FINISHES["wood"].light))
    wares = (at(-290, 500, illustration("potted-plant", 190)) + at(290, 505, illustration("teapot", 170))
             + at(-135, 535, coin_pile(130, 2)) + at(140, 535, coin_pile(130, 3)) + at(0, 505, chest(190, opened=True)))
    return wall + counter + shadowed(wares)


@picture(SHOP + "titleBg.png", 1100, 150)
def awning(w, h):
    board = at(0, 22, shadowed(box(w + 20, 96, 0, paint("cream"))) + at(0, 46, box(w, 6, 0, FINISHES["wood"].base)))
    stripes = [shape("M-50-75H50V-38Q50-6 0-6T-50-38Z", paint("cream" if n % 2 else "red")) for n in range(11)]
    return board + shadowed(row(100, *stripes))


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

picture("UI/freecoin/dikuang.png", 420, 300, rays(300) + box(390, 170, 40, WHITE, FINISHES["gold"].light, 5) + sparkles(410, 280, 7))

surface(FACES + "frame_1.png", 280, 80, button, "wood")
surface(FACES + "frame_2.png", 280, 80, button, "cream")
surface(FACES + "anniu.png", 190, 70, button, "green")
picture(FACES + "watchAdIcon.png", 52, 52, video(50))
picture(FACES + "materialBg.png", 610, 215, "")
picture(FACES + "materialTiao.png", 586, 194, card(586, 194))
picture(FACES + "themeBg.png", 200, 250, at(0, 6, card(198, 212)))


def chosen(w, h):
    return box(w - 30, h - 30, 26, "none", FINISHES["green"].base, 7) + at(w / 2 - 30, 30 - h / 2, round_button(56, "green", "tick", roundness=.5))


picture(FACES + "xuanzhong.png", 210, 210, chosen(210, 210))
picture(FACES + "xuanzhong_2.png", 610, 224, at(0, -2, chosen(608, 218)))
