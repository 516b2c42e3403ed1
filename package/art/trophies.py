"""The twelve monthly trophies of the daily challenge, and the shelves on which they are listed."""
from kit import *


def metal(finish):
    colours = FINISHES[finish]
    return gradient(colours.base, mix(colours.light, WHITE, .35), colours.light, colours.base, mix(colours.base, colours.lip, .5), across=True)


def cast(path, finish="gold"):
    return shape(path, metal(finish), FINISHES[finish].lip, 3)


def rim(w, h=13, finish="gold"):
    return box(w, h, h / 2, metal(finish), FINISHES[finish].lip, 3)


def wire(path, finish="gold", width=9):
    return stroke(path, FINISHES[finish].lip, width + 5) + stroke(path, FINISHES[finish].light, width)


def both(*parts):
    return "".join(parts) + mirrored(*parts)


def gem(size, finish):
    return disc(size / 2, paint(finish), FINISHES[finish].lip, 2) + at(-size * .14, -size * .16, faded(.8, disc(size * .13, WHITE)))


def figure(name, size):
    return shadowed(illustration(name, size), drop=2, blur=1.5)


def stem(top, finish="gold"):
    return cast(f"M-9 {top}Q-6 66 -40 80H40Q6 66 9 {top}Z", finish) + at(0, top + 9, rim(36, 12, finish))


def gloss(path):
    return faded(.65, stroke(path, WHITE, 6))


def snow_crystal():
    arm = wire("M0 0V-76M0 -34l-20 -18M0 -34l20 -18M0 -56l-12 -12M0 -56l12 -12", "blue", 7)
    return stem(34, "silver") + at(0, -40, around(6, 0, arm), polygon(spikes(3, 29, 29), metal("silver"), FINISHES["silver"].lip), gem(30, "blue"))


def lantern():
    ribs = "".join(oval(w, 104, "none", "#ffd76a", 2.5) for w in (40, 92))
    return (stem(40) + wire("M0 46C-118 40 -112 -116 0 -116C112 -116 118 40 0 46", width=8) + stroke("M0 -114V34", "#b56508", 4)
            + at(0, -38, oval(132, 106, radial("#ffc070", "#f0452c", "#c22418"), FINISHES["red"].lip), ribs, at(0, -53, rim(54)), at(0, 53, rim(54)),
                 star(50)))


def blossom_vase():
    vase = "M-20 -30Q-14 -8 -36 6C-70 34 -44 66 -28 80H28C44 66 70 34 36 6Q14 -8 20 -30Z"
    twigs = both(stroke("M0 -20Q-10 -60 -66 -66", "#6b3a17", 6), at(-70, -62, figure("cherry-blossom", 70)))
    return (twigs + stroke("M0 -20V-80", "#6b3a17", 6) + at(0, -84, figure("cherry-blossom", 82)) + cast(vase, "pink") + at(0, -30, rim(56))
            + at(0, 34, rim(102, 10), gem(28, "jade")) + gloss("M-26 14q-10 6 -13 11"))


def butterfly_hoop():
    leaves = "".join(at(*polar(78, side * angle), oval(17, 38, paint("green"), FINISHES["green"].lip, 2.5), turn=side * (angle - 62))
                     for side in (-1, 1) for angle in range(40, 170, 20))
    return stem(36) + at(0, -36, leaves, disc(66, radial("#fffbe6", "#ffe9a0"), FINISHES["gold"].lip, 13), ring(66, paint("gold"), 8), figure("butterfly", 108))


def folding_fan():
    folds = "".join(wedge(122, a, a + 15, "#fff1e0" if a % 30 else "#ffc9c0", "#d9776a", 1.5) for a in range(-75, 75, 15))
    (x, y) = polar(122, 75)
    return stem(22) + at(0, 16, folds, wire(f"M0 0L{-x} {y}A122 122 0 0 1 {x} {y}Z", width=5), wedge(42, -75, 75, metal("gold"), FINISHES["gold"].lip),
                         at(0, -80, figure("hibiscus", 66)), both(at(-66, -56, figure("blossom", 38))), gem(26, "red"))


def lotus_bowl():
    def petal(turn, size):
        return at(0, 0, shape("M0 0C-44 -30 -30 -84 0 -112C30 -84 44 -30 0 0Z", gradient("#ff8fb8", "#fff0f4"), "#c2447a", 3), turn=turn, scale=size)

    bloom = both(petal(66, .98), petal(44, 1.02), petal(22, 1.1)) + petal(0, 1.2)
    return at(0, 12, bloom) + stem(42) + cast("M-84 2Q-70 48 0 48Q70 48 84 2Z", "jade") + at(0, 2, rim(180)) + at(0, 27, row(38, *[gem(16, "gold")] * 3))


def sun_disc():
    return stem(30) + at(0, -40, polygon(spikes(12, 85, 56), paint("orange"), FINISHES["orange"].lip), at(0, 0, polygon(spikes(12, 74, 50), paint("gold"), FINISHES["gold"].lip), turn=15),
                         disc(52, metal("gold"), FINISHES["gold"].lip), figure("sun-with-face", 116))


def leaping_fish():
    waves = "".join(at(x, y, disc(27, paint("blue"), FINISHES["blue"].lip), stroke("M-15 0a15 15 0 0 1 30 0", WHITE, 4)) for x, y in ((-58, 4), (58, 4), (-20, 0), (20, 0)))
    drops = "".join(at(x, y, gem(size, "blue")) for x, y, size in ((-84, -44, 16), (-70, -78, 11), (86, -50, 14), (76, -96, 10)))
    return (at(0, -66, figure("tropical-fish", 122), turn=24) + drops + waves + stem(44, "silver") + cast("M-92 6Q-60 52 0 52Q60 52 92 6Z", "silver")
            + at(0, 8, rim(192, 12, "silver")) + at(0, 32, gem(22, "teal")))


def moon_rabbit():
    crescent = cast("M18 -122A84 84 0 1 0 82 -14A64 64 0 1 1 18 -122Z")
    return stem(36, "silver") + at(0, -40, disc(78, radial("#5f58b8", "#2c2a70"), "#1d1b52")) + crescent + at(20, -44, figure("rabbit", 84)) + at(70, -100, star(44))


def maple_urn():
    urn = cast("M-46 -22Q-40 -10 -58 6Q-70 50 0 54Q70 50 58 6Q40 -10 46 -22Z", "bronze")
    return (both(at(-52, -52, figure("maple-leaf", 84), turn=-36), wire("M-56 6q-36 -12 -32 14t38 16", "bronze", 7)) + at(0, -72, figure("maple-leaf", 104))
            + stem(48, "bronze") + urn + at(0, -22, rim(112, 14)) + at(0, 18, row(30, gem(16, "gold"), gem(26, "red"), gem(16, "gold"))))


def golden_pagoda():
    def storey(w):
        roof = cast(f"M{-w - 26} -12Q{-w} -4 {-w + 12} -26H{w - 12}Q{w} -4 {w + 26} -12Q{w + 16} 4 {w} 4H{-w}Q{-w - 16} 4 {-w - 26} -12Z")
        return at(0, 17, box(w * 1.6, 32, 2, paint("red"), FINISHES["red"].lip), at(0, 3, row(w * .48, *[box(w * .24, 17, 5, "#fff0b0")] * 3))) + roof

    return wire("M0 -70V-110", width=5) + at(0, -113, gem(20, "jade")) + at(0, 48, storey(66)) + at(0, -6, storey(52)) + at(0, -60, storey(38))


def champion_cup():
    return (both(wire("M-56 -56h-36q-4 58 54 68")) + at(0, -96, figure("crown", 78)) + stem(34) + cast("M-62 -68C-64 6 -38 40 0 40S64 6 62 -68Z")
            + at(0, -68, rim(140, 15)) + gloss("M-46 -50q0 34 12 54") + at(0, -18, disc(33, paint("red"), FINISHES["red"].lip), star(48)))


def plinth(finish):
    """Its front carries the month's progress."""
    return at(0, 105, box(150, 42, 9, paint(finish), FINISHES[finish].lip), at(0, -10, faded(.25, box(136, 8, 4, WHITE)))) + at(0, 83, rim(124, 11)) + at(0, 124, rim(168, 9))


MONTHS = ((snow_crystal, "blue"), (lantern, "red"), (blossom_vase, "jade"), (butterfly_hoop, "green"), (folding_fan, "pink"), (lotus_bowl, "teal"),
          (sun_disc, "orange"), (leaping_fish, "blue"), (moon_rabbit, "purple"), (maple_urn, "dark"), (golden_pagoda, "jade"), (champion_cup, "red"))


def unwon(whole):
    """A month still to win is only its pale impress, so it cannot pass for a silver trophy."""
    return tinted("#e8d6b6", whole) + faded(.22, greyed(whole))


for month, (design, finish) in enumerate(MONTHS, 1):
    whole = design() + plinth(finish)
    picture(f"UI/challenge/jiangbei/{month}/djiangbei1.png", 250, 260, whole + at(-96, -100, sparkle(34)) + at(100, 44, sparkle(26)))
    picture(f"UI/challenge/jiangbei/{month}/djiangbei2.png", 250, 260, unwon(whole))

SHELF = "UI/hall/collection/challenge/"


@picture(SHELF + "hongbu.png", 300, 140)
def runner(w, h):
    """A red cloth over a stand, with a plate for the month's name."""
    fringe = at(0, 54, row(14, *[box(6, 20, 3, paint("gold"))] * 19))
    return (fringe + shape("M-112 -62H112L138 -24H-138Z", gradient("#c9362a", "#f2705a"), FINISHES["red"].lip)
            + at(0, 13, box(276, 74, 8, paint("red"), FINISHES["red"].lip)) + at(0, 11, box(232, 48, 16, paint("cream"), "#e8b565")))


picture(SHELF + "muban.png", 750, 56, at(0, 18, box(750, 20, 0, gradient((SHADE, .3), (SHADE, 0)))) + at(0, -8, box(750, 38, 0, paint("wood")))
        + at(0, -24, box(750, 6, 0, "#efc188")) + at(0, 10, box(750, 5, 0, FINISHES["wood"].lip)))
# The same ears stand by won and unwon trophies alike, so they are straw rather than gold.
picture(SHELF + "daosui.png", 300, 170, at(0, -6, both(*(
    at(*polar(128, angle), oval(15, 36, paint("paper"), FINISHES["paper"].lip, 2), turn=angle + lean) for angle in range(66, 126, 12) for lean in (-125, -65)))))
picture(SHELF + "title_zhuangshi.png", 520, 56, both(stroke("M84 0H236", "#d9a866", 4), at(84, 0, box(14, 14, 2, paint("orange")), turn=45), at(244, 0, disc(6, "#d9a866"))))
