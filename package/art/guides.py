"""The three-step guides to the match, the postcards, the daily challenge and the collection contest."""
from kit import *


def step(name, colour, *content, folder="tips"):
    picture(f"UI/{folder}/{name}.png", 300, 190, card(300, 190, "cream", well(272, 154, colour, 20), *content))


def pair_of_tiles(first, second):
    return at(-26, 0, tile(first), scale=.56, turn=-10) + at(30, 2, tile(second, "chosen"), scale=.56, turn=10)


def postcard(scene, turn):
    return at(0, 0, shadowed(box(104, 116, 8, WHITE), drop=3, blur=2), at(0, -8, illustration(scene, 92)), turn=turn)


def standing(place, finish, animal, length):
    return (box(240, 40, 14, "#ffe27a" if place == 1 else CREAM) + at(-96, 0, badge(34, finish, text(str(place), 20, INK)))
            + at(-56, 0, illustration(animal, 34)) + at(-30 + length / 2, 0, bar(length, 16)))


def calendar():
    days = "".join(at((i % 5 - 2) * 40, i // 5 * 31 - 15, illustration("crown", 26) if i < 7 else disc(12, paint("green") if i == 7 else PAPER))
                   for i in range(15))
    sheet = box(224, 134, 14, WHITE)
    return shadowed(sheet, drop=2, blur=2) + clipped(sheet, at(0, -52, box(224, 32, 0, paint("red")))) + days + at(34, 42, finger(64))


ON = symbol("arrow", 36, WHITE, FINISHES["wood"].base)

step("paihangtishi1", MINT, at(-56, 0, pair_of_tiles(45, 45)), at(34, 0, ON), at(92, 0, star(76)))
step("paihangtishi2", "#cfe8f7", *(at(0, i * 46 - 46, standing(i + 1, *entry))
                                   for i, entry in enumerate((("gold", "panda", 136), ("silver", "fox", 104), ("bronze", "frog", 70)))))
step("paihangtishi3", "#fbdf9f", rays(170), row(84, medal(90, "silver", star(32), cloth="blue"), medal(130, "gold", star(44)), medal(90, "bronze", star(32), cloth="green")))

step("huodongtishi1", MINT, stroke("M-96 34Q-60 -60 -20 -4T70 4", WHITE, 9),
     *(at(x, y, badge(58, finish, mark)) for x, y, finish, mark in ((-96, 34, "green", symbol("tick", 28)), (-50, -30, "green", symbol("tick", 28)),
                                                                    (8, 28, "gold", symbol("play", 28)))), at(84, -8, illustration("wrapped-gift", 84)))
step("huodongtishi2", "#cfe8f7", rays(170), postcard("sunrise", -6), at(-92, -30, sparkle(40)), at(90, 28, sparkle(48)))
step("huodongtishi3", "#fbdf9f", at(-72, 6, postcard("desert-island", -14), scale=.9), at(72, 6, postcard("sunrise-over-mountains", 14), scale=.9),
     postcard("national-park", 0))

step("tiaozhantishi1", MINT, calendar())
step("tiaozhantishi2", "#cfe8f7", at(-58, 0, pair_of_tiles(46, 46)), at(30, 0, ON), at(90, -4, illustration("crown", 76)))
step("tiaozhantishi3", "#fbdf9f", rays(170), trophy(140, "gold", star(30, "red")), at(-92, 14, illustration("crown", 52), turn=-14),
     at(92, 14, illustration("crown", 52), turn=14))


def curved_arrow():
    """Comes from the left and turns down."""
    body = "M-46 -42C6 -48 32 -24 32 10H50L18 48L-14 10H4C4 -12 -12 -24 -46 -22Z"
    return at(0, 4, shape(body, FINISHES["gold"].lip, FINISHES["gold"].lip, 8)) + shape(body, paint("gold"), paint("gold"), 5)


picture("UI/tips/jiantou2.png", 120, 120, curved_arrow())
picture("UI/tips/jiantou1.png", 120, 120, at(0, 0, curved_arrow(), turn=90))

CONTEST = "activity/collectAct/tips"
for theme, item in enumerate(("key", "gem-stone", "four-leaf-clover"), 1):
    step(f"theme{theme}_1", MINT, at(-56, 0, pair_of_tiles(45, 45)), at(34, 0, ON), at(92, 0, sticker(item, 72)), folder=CONTEST)
    step(f"theme{theme}_2", "#cfe8f7", *(at(0, i * 46 - 46, standing(i + 1, finish, animal, length), at(length - 8, 0, illustration(item, 30)))
                                         for i, (finish, animal, length) in enumerate((("gold", "panda", 104), ("silver", "fox", 76), ("bronze", "frog", 48)))), folder=CONTEST)
    step(f"theme{theme}_3", "#fbdf9f", rays(170), row(88, chest(76, "blue"), chest(116, "red"), chest(76, "green")), at(48, -44, sticker(item, 44)), folder=CONTEST)
picture(f"UI/{CONTEST}/jiantou1.png", 120, 120, curved_arrow())
picture(f"UI/{CONTEST}/jiantou2.png", 120, 120, at(0, 0, curved_arrow(), turn=90))
