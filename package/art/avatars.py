"""Avatars and their frames, level badges and match medals."""
from kit import *

SIDE = 130
PORTRAITS = {
    0: (("panda", "green"), ("fox", "blue"), ("cat-face", "pink"), ("rabbit-face", "teal")),
    1: (("tiger-face", "jade"), ("dog-face", "blue"), ("koala", "gold"), ("frog", "pink"), ("monkey-face", "green"), ("lion", "purple"),
        ("owl", "teal"), ("penguin", "orange"), ("hamster", "jade"), ("pig-face", "blue"), ("bear", "gold"), ("unicorn", "purple"), ("dragon-face", "red")),
}


def avatar(animal, finish, seed):
    light, base, _ = FINISHES[finish]
    ground = box(116, 116, 26, gradient(mix(light, WHITE, .6), mix(base, WHITE, .25)))
    pattern = faded(.5, rays(220, WHITE, 8)) if seed % 2 else faded(.35, around(9, 52, disc(9, WHITE), start=seed * 7))
    return clipped(ground, ground, pattern, at(0, 3, shadowed(illustration(animal, 88), drop=3, blur=2, opacity=.25)))


for group, portraits in PORTRAITS.items():
    for index, (animal, finish) in enumerate(portraits):
        picture(f"UI/head/sign/{group}/{index}.png", SIDE, SIDE, avatar(animal, finish, index))


def frame(finish, ornament="", corners=((-1, -1), (1, 1))):
    return picture_frame(SIDE - 2, SIDE - 2, finish, 12, 33) + "".join(at(48 * x, 48 * y, ornament) for x, y in corners)


picture("UI/head/frame/0/0.png", SIDE, SIDE, frame("gold"))
picture("UI/head/frame/0/1.png", SIDE, SIDE, frame("jade", illustration("leaf-fluttering-in-wind", 32)))
picture("UI/head/frame/0/2.png", SIDE, SIDE, frame("pink", illustration("cherry-blossom", 32)))
picture("UI/head/frame/0/3.png", SIDE, SIDE, frame("blue", star(32, "silver")))
picture("UI/head/frame/2/0.png", SIDE, SIDE, frame("red", star(28), ((-1, 1), (1, 1))), at(0, -47, illustration("crown", 40)))
picture("UI/head/rankYuan.png", 56, 56, badge(56, "gold", disc(20, paint("red"))))

# Forty level badges: every five levels a new colour, and within it one more star. Each forty levels earn the next crown.
BADGE_FINISHES = ("wood", "bronze", "green", "teal", "blue", "purple", "red", "gold")
for level in range(40):
    rank, stars = divmod(level, 5)
    pips = "".join(at(*polar(50, 180 + 24 * (i - stars / 2)), star(24)) for i in range(stars + 1))
    emblem = scaled(.42, tile(FACE_IDS[level]))
    picture(f"UI/badge/{level + 1}.png", 180, 200, at(0, 18, rosette(160, BADGE_FINISHES[rank], at(0, -4, emblem), pips)))


def crown(finish, gem):
    colours = FINISHES[finish]
    points = ((-36, -14), (0, -24), (36, -14))
    return (shape("M-30 20L-36 -14L-16 2L0 -24L16 2L36 -14L30 20Z", paint(finish), colours.lip, 3)
            + "".join(at(x, y, disc(5, colours.light, colours.lip, 2)) for x, y in points) + at(0, 8, disc(7, paint(gem), FINISHES[gem].lip, 2)))


for number, (metal, gem) in enumerate(((metal, gem) for metal in ("bronze", "silver", "gold", "purple") for gem in ("green", "blue", "pink", "teal", "red")), 41):
    picture(f"UI/badge/{number}.png", 180, 200, at(0, -66, crown(metal, gem)))

# The leaderboard writes the place on the disc, so the emblem hangs below it.
MEDAL_SERIES = (("lotus", "red"), ("butterfly", "blue"), ("maple-leaf", "jade"), ("tropical-fish", "teal"), ("peacock", "purple"))
for series, (emblem, cloth) in enumerate(MEDAL_SERIES):
    for place, metal in enumerate(("gold", "silver", "bronze", "teal"), 1):
        picture(f"UI/activity/res/99/{series}/huizhang_{place}.png", 220, 220, medal(220, metal, cloth=cloth), at(0, 70, sticker(emblem, 72)))
# Elsewhere a face is struck on the disc: the place, or a star (0) for one of the first ten.
for place in range(11):
    metal = FINISHES[{1: "gold", 2: "silver", 3: "bronze"}.get(place, "teal")]
    size = 88 if place < 10 else 68
    face = at(0, 3, text(place, size, metal.lip, metal.lip, 9)) + text(place, size, CREAM, metal.lip, 9) if place else star(84)
    picture(f"UI/activity/medal/face_{place}.png", 220, 220, at(0, -25, face, at(38, -34, sparkle(30))))
