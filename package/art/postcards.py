"""The postcard event's path, its dialogs, and the collection."""
from kit import *

FOLDER = "UI/activity/postcard/"
CARD_W, CARD_H = 370, 240


@picture(FOLDER + "bg/1.png", 750, 1334)
def meadow(w, h):
    """Hills behind the path; only the margins carry detail."""
    slopes = "".join(at(0, y, ridge(w, 520, 34, colour, mist, seed, 2)) for y, colour, mist, seed in (
        (-400, "#b5dcc0", "#eef6d4", 3), (-230, "#a4d69c", "#e8f4c8", 8), (-20, "#98d288", "#dff0b8", 5), (190, "#86c878", "#c6e6a0", 12), (440, "#4fa866", "#2f8a5a", 6)))
    plants = "".join(at(x, y, illustration(name, size)) for name, x, y, size in (
        ("evergreen-tree", -338, -270, 84), ("deciduous-tree", 346, -262, 76), ("deciduous-tree", -346, -40, 104), ("blossom", 338, 60, 30), ("tulip", -340, 150, 44),
        ("evergreen-tree", 352, 160, 100), ("blossom", -322, 300, 34), ("mushroom", 340, 350, 38)))
    return at(0, -420, sky(w, 500, "#a9def2", "#fdf6dc")) + at(250, -470, sun(90)) + at(-180, -480, cloud(150)) + slopes + plants


@picture(FOLDER + "bg/hedge.png", 750, 560)
def hedge(w, h):
    def bushes(top, colours, first):
        return "".join(at(x, top + 46 + x * 7 % 13, disc(46, gradient(*colours))) for x in range(first - 400, 420, 68))

    flowers = "".join(at(x, y - h / 2, illustration(name, size)) for name, x, y, size in (
        ("tulip", -318, 130, 62), ("blossom", -256, 164, 36), ("cherry-blossom", -214, 56, 28), ("blossom", 226, 52, 28), ("tulip", 320, 138, 58), ("cherry-blossom", 258, 170, 34)))
    ground = at(0, 50, box(w, h - 100, 0, gradient("#2f8f58", "#1f6f48")))
    return bushes(-h / 2, ("#7fd06a", "#3f9f58"), 0) + ground + bushes(26 - h / 2, ("#52b45e", ("#2f8f58", 1, .7)), 34) + flowers


picture(FOLDER + "topBar.png", 750, 120, box(750, 120, 0, paint("wood")), at(0, 56, box(750, 8, 0, FINISHES["wood"].lip)), at(0, 50, box(750, 3, 0, "#efc188")))
surface(FOLDER + "bottomBar.png", 750, 240, raised, 48, "wood")
picture(FOLDER + "bangzhu.png", 72, 72, round_button(72, "blue", "help", roundness=.5))

for state, finish in enumerate(("cream", "green", "gold"), 1):
    picture(f"{FOLDER}btn_{state}.png", 116, 116, badge(116, finish, faded(.5, ring(44, WHITE if state > 1 else "#e8c98f", 3))))
    present = gift(88) if state < 3 else faded(.9, gift(84)) + at(30, 30, badge(44, "green", symbol("tick", 24)))
    picture(f"{FOLDER}gift_{state}.png", 136, 136, rosette(136, finish, at(0, -3, present)))
picture(FOLDER + "btn_xuanzhong.png", 190, 190, glow(190, "#fff07a"), halo(160, "#fff07a"))
picture(FOLDER + "gift_xuanzhong.png", 220, 220, rays(220), halo(180, "#fff07a"))
picture(FOLDER + "arrow.png", 60, 72, at(0, -8, symbol("arrow", 50, "#ff6b57", WHITE), turn=90))

# Each piece of path: its size, its centre line, and how far the code shifts its fill (y up).
PIECES = {1: (96, 211, "M-48 -94.5H-13a50 50 0 0 1 50 50V105.5", (2, 3)),
          2: (168, 22, "M-84 0H84", (0, 0)),
          3: (110, 198, "M55 -88H26a70 70 0 0 0 -70 70V18a70 70 0 0 0 70 70H55", (-2, 0)),
          4: (96, 203, "M37 -101.5V40.5a50 50 0 0 1 -50 50H-48", (2, -2))}
for piece, (w, h, line, (right, up)) in PIECES.items():
    picture(f"{FOLDER}progressBg_{piece}.png", w, h, stroke(line, "#b98a54", 22), stroke(line, "#f7e8c4", 16))
    picture(f"{FOLDER}progress_4/progress_{piece}.png", w + 8, h + 8, at(-right, up, stroke(line, "#f5a623", 16), stroke(line, "#ffdc62", 7)))


def card_face(*parts):
    return clipped(box(CARD_W, CARD_H, 10, WHITE), *parts)


picture(FOLDER + "itemReward/diBoarder.png", 402, 278, at(0, -1, raised(402, 276, 22, "gold", lip=4)))
picture(FOLDER + "itemReward/giftBox.png", CARD_W, CARD_H,
        card_face(sky(CARD_W, CARD_H, "#b98af5", "#7a48c8"), faded(.7, rays(460)), confetti(CARD_W, CARD_H, 22), at(-112, 24, bulb(104), turn=-18), at(112, 24, bulb(104), turn=18), gift(176)))
picture(FOLDER + "card_lock.png", CARD_W, CARD_H, faded(.42, box(CARD_W, CARD_H, 10, "#24183a")))
picture(FOLDER + "suo.png", 104, 104, shadowed(padlock(88)))


def airmail(w, h, colour):
    """The striped edge of a letter, in one colour for each postcard."""
    stripes = "".join(at(x, 0, box(16, h * 2, 0, colour), turn=40) for x in range(-340, 341, 42))
    outline = box(w - 8, h - 8, 14, WHITE)
    return shadowed(outline, drop=2, blur=1.5) + clipped(outline, stripes) + box(CARD_W + 8, CARD_H + 8, 12, WHITE)


for number, colour in enumerate(("#e8604c", "#3f9be6", "#58b84a", "#f5a623"), 1):
    surface(f"{FOLDER}bian{number}.png", 408, 278, airmail, colour)
picture(FOLDER + "yuan.png", 22, 22, disc(9, "#e6cfa4"))
picture(FOLDER + "yuan1.png", 26, 26, disc(11, paint("orange"), WHITE, 2))

picture("UI/activity/match/clockBg.png", 270, 46, at(-8, 0, box(250, 42, 21, paint("dark"), "#d99a58", 3)))
picture("UI/activity/reward/yuandi.png", 64, 40, box(62, 38, 19, "#fbdf9f"))
picture("UI/activity/end/bandi.png", 300, 240, faded(.55, rays(240, GOLD)), at(0, 96, oval(190, 30, radial((SHADE, .25), (SHADE, 0)))))
picture("UI/activity/end/shalou.png", 190, 190, illustration("hourglass-done", 184))
surface("UI/activity/open/topXiangKuang.png", 624, 414, picture_frame, "gold", 20, 32)


@picture("UI/activity/open/matchDisplay.png", 592, 384)
def podium(w, h):
    steps = "".join(at(x, h / 2 - height / 2, raised(164, height + 40, 18, finish, at(0, 50 - height / 2, text(place, 54, CREAM, FINISHES[finish].lip))), at(0, -height / 2 - 72, prize))
                    for x, height, finish, place, prize in ((-160, 116, "silver", 2, medal(120, "silver", star(44), cloth="blue")), (160, 92, "bronze", 3, medal(120, "bronze", star(44), cloth="green")),
                                                            (0, 150, "gold", 1, at(0, -22, trophy(164)))))
    return clipped(box(w, h, 16, WHITE), sky(w, h, "#3f9be6", "#a9e4f7"), at(0, -50, faded(.8, rays(760))), at(0, -60, confetti(w, 260, 36)), steps)


COLLECTION = "UI/hall/collection/"
picture(COLLECTION + "collect_bg.png", 750, 1334, sky(750, 1334, "#fbe6bb", CREAM, "#f7dfb0"))
surface(COLLECTION + "frame_1.png", 340, 92, raised, 28, "orange")
surface(COLLECTION + "frame_2.png", 340, 92, raised, 28, "cream")
picture(COLLECTION + "switch_btn_line.png", 750, 6, box(750, 6, 0, "#e8b565"), at(0, 2, box(750, 2, 0, WHITE)))


@picture(COLLECTION + "postcard/icon.png", 320, 250)
def blank_postcards(w, h):
    lines = "".join(at(52, y, box(84, 4, 2, "#d9b27a")) for y in (14, 34, 54))
    back = airmail(408, 278, "#e8604c")
    stamp = at(76, -36, box(40, 46, 3, MINT, "#d9b27a", 2), illustration("cherry-blossom", 30))
    return at(-14, -8, back, scale=.64, turn=-11) + at(10, 10, scaled(.66, back), box(3, 130, 1, "#e8d2a8"), lines, stamp, at(-60, 0, illustration("national-park", 92)), turn=5)
