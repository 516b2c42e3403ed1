"""The postcards: six sets of four scenes. A set's number is an event's "resId"."""
import random

from kit import *

W, H = 370, 240


def art(name, x, y, size, flip=False, turn=0):
    return at(x, y, illustration(name, size), scale=(-1 if flip else 1, 1), turn=turn)


def stand(name, x, ground, size, flip=False):
    """An illustration with its feet, and its shadow, on `ground`."""
    return at(x, ground - 2, oval(size * .95, size * .16, radial((SHADE, .4), (SHADE, 0)))) + art(name, x, ground - size * .47, size, flip)


def air(*colours):
    return sky(W, H, *colours)


def hills(y, height, colour, foot, seed, peaks=3):
    return at(0, y, ridge(W, H / 2 - y + 30, height, colour, foot, seed, peaks))


def water(y, far, near, glint=WHITE):
    depth = H / 2 - y
    return at(0, y + depth / 2, box(W, depth, 0, gradient(far, near))) + strewn(16, y + 5, H / 2, faded(.4, box(34, 2, 1, glint)), seed=y, turn=0)


def strewn(count, top, bottom, *parts, seed=1, turn=180):
    rng = random.Random(seed)
    return "".join(at(W * ((i + rng.random()) / count - .5), rng.uniform(top, bottom), *parts, scale=rng.uniform(.55, 1.15), turn=rng.uniform(-turn, turn))
                   for i in range(count))


def each(spots, *parts):
    return "".join(at(x, y, *parts, scale=size) for x, y, size in spots)


def clouds(*spots, colour=WHITE):
    return each(spots, cloud(80, colour))


def stars(bottom=20):
    return strewn(46, -H / 2, bottom, disc(1.1, "#fffbe0"), seed=5) + strewn(6, -H / 2 + 8, bottom - 20, sparkle(14), seed=8, turn=0)


def snowfall():
    return strewn(60, -H / 2, H / 2, faded(.9, disc(2, WHITE)), seed=3)


def petals(colour="#ffc2d4"):
    return strewn(22, -H / 2, H / 2, oval(7, 4, colour), seed=4)


def peak(x, y, w, h, colour, cap=WHITE):
    """A mountain that stands on (x, y)."""
    return at(x, y, shape("M-50 0Q-22 -40 -6 -97Q0 -103 6 -97Q24 -40 50 0Z", gradient(colour, mix(colour, WHITE, .45))),
              shape("M-6 -97Q0 -103 6 -97Q11 -80 17 -66L10 -71L5 -60L-1 -71L-8 -61L-11 -70L-17 -64Q-11 -80 -6 -97Z", cap),
              faded(.12, shape("M2 -100L6 -97Q24 -40 50 0H14L4 -36L9 -58Z", "#1a2050")), scale=(w / 100, h / 100))


def karst(colour, mist):
    return shape("M-34 0Q-28 -30 -22 -62Q-17 -104 2 -100Q18 -98 20 -64Q30 -66 32 -34L40 0Z", gradient(colour, mist))


def fir(colour, snow=None):
    tier = polygon([(0, -26), (17, 0), (-17, 0)], colour, colour, 2) + (shape("M0 -28L11 -10Q6 -6 3 -11Q-1 -5 -5 -11Q-8 -7 -11 -10Z", snow) if snow else "")
    return at(0, -4, box(5, 10, 1, "#5b3a24")) + each(((0, -8, 1.1), (0, -24, .88), (0, -38, .62)), tier)


def tree(colour):
    crown = each(((-16, -38, .9), (16, -40, .95), (0, -57, 1.1), (0, -38, .9)), disc(17, gradient(mix(colour, WHITE, .3), colour)))
    return stroke("M0 0v-34", "#6b3a22", 6) + crown + each(((-7, -62, 1), (13, -45, .8), (-19, -42, .7)), faded(.35, disc(4, WHITE)))


def house(wall, roof, window="#ffe08a"):
    panes = at(0, -13, row(22, *[glow(26, window) + box(9, 10, 1.5, window)] * 2))
    return (at(13, -44, box(7, 16, 1, mix(wall, SHADE, .3))) + at(0, -15, box(46, 30, 1, wall)) + panes + at(0, -8, box(8, 16, 2, mix(wall, SHADE, .55)))
            + polygon([(-29, -28), (-15, -46), (15, -46), (29, -28)], roof, roof, 4))


def arch_bridge(colour):
    posts = "".join(f"M{x} {-30 + x * x / 250:.1f}v-15" for x in range(-80, 81, 20))
    return (shape("M-96 8Q0 -70 96 8H66Q0 -46 -66 8Z", gradient(colour, mix(colour, SHADE, .35))) + stroke(posts, colour, 3.5)
            + stroke("M-88 -13Q0 -75 88 -13", mix(colour, WHITE, .15), 4))


def reflected(y, *parts):
    return at(0, y, faded(.25, scaled((1, -.7), *parts)), *parts)


def lantern():
    return glow(62, "#ffb347") + illustration("red-paper-lantern", 34)


def sky_lantern():
    return faded(.8, glow(46, "#ffb347")) + shape("M-9 -9Q0 -17 9 -9L6 11H-6Z", gradient("#ff8a3c", "#ffeaa0"))


def balloon(cloth, stripe):
    bag = shape("M0 -40C38 -40 40 4 9 26H-9C-40 4 -38 -40 0 -40Z", gradient(mix(cloth, WHITE, .2), cloth))
    return (stroke("M-8 26l3 11M8 26l-3 11", INK, 1) + at(0, 40, box(13, 9, 2, "#8f5426")) + bag
            + clipped(bag, at(0, -6, oval(40, 70, stripe), oval(16, 70, cloth)), at(24, 4, faded(.12, disc(26, SHADE)))))


def firework(colour):
    return faded(.5, glow(96, colour)) + around(16, 24, box(2, 20, 1, gradient(colour, (WHITE, .2)))) + around(16, 40, disc(2, mix(colour, WHITE, .5)), start=11)


def cherry_bridge():
    return (air("#ffc4d6", "#fff4e4") + at(60, -48, sun(44, "#fffbe6")) + hills(-5, 22, "#dcb6dc", "#fff1e6", 3) + hills(22, 9, "#93c99a", "#d8ecc0", 6)
            + water(44, "#c5e8f0", "#62b4d8") + each(((-150, 50, 1.3), (-112, 42, .8), (150, 52, 1.4)), tree("#f79ab8")) + at(8, 0, reflected(46, arch_bridge("#dd4433")))
            + art("swan", -62, 88, 52, True) + art("swan", -12, 92, 44) + at(-190, -108, blossom_branch(190)) + petals())


def panda_grove():
    far = "".join(at(x, 100, bamboo(440, "#9ccf9a", x), scale=.55) for x in (-110, -55, 10, 70, 125))
    near = at(-160, 130, bamboo(440, "#2f8a66", 2), scale=.75, turn=3) + at(165, 130, mirrored(bamboo(440, "#2a7d58", 5)), scale=.75, turn=-4)
    fur = "#33363b"
    body = (oval(96, 84, gradient(WHITE, "#e6e6dc")) + at(0, -24, oval(84, 32, fur)) + at(-38, -4, oval(24, 50, fur), turn=12)
            + each(((-38, 32, 1), (38, 32, 1)), oval(36, 32, fur), at(0, 3, oval(15, 12, "#c9a39a"))) + at(0, -58, illustration("panda", 92))
            + at(34, 20, bamboo(220, "#4cae26", 3), scale=.42, turn=18) + at(36, -8, oval(24, 40, fur), turn=-40))
    return (air("#f6f8c8", "#cfe8b8") + at(40, -90, faded(.6, rays(420, "#fffbd0"))) + far + hills(74, 8, "#7cc45a", "#3f9a4a", 2) + near
            + at(-8, 104, oval(140, 20, radial((SHADE, .4), (SHADE, 0)))) + at(-8, 56, body) + art("butterfly", -98, -8, 30, turn=-20) + stand("seedling", 104, 108, 32))


def tulip_fields():
    sail = box(3, 50, 1, INK) + at(7, -6, box(12, 36, 1, CREAM, "#b98a54", 1.2))
    mill = (polygon([(-22, 0), (-13, -62), (13, -62), (22, 0)], gradient("#d98a58", "#a9552f", across=True)) + shape("M-16 -62Q0 -86 16 -62Z", "#5b3a34")
            + at(0, -9, box(11, 18, 4, CREAM)) + at(0, -62, around(4, 26, sail, start=35), disc(4, INK)))
    beds = "".join(polygon([(i * 34 - 204, 26), (i * 34 - 175, 26), (i * 100 - 514, 120), (i * 100 - 600, 120)], gradient(mix(colour, WHITE, .4), colour))
                   for i, colour in enumerate(("#f0504c", "#ffd23f", "#f27fb4", "#a678f0") * 3))
    return (air("#6fbdf2", "#eaf8f8") + clouds((-110, -72, 1.1), (-10, -88, .6), (150, -40, .7)) + hills(18, 7, "#7cc46a", "#3f9a4a", 4) + beds + at(78, 28, mill)
            + each(((-70, 24, .42),), mill) + each(((-150, 26, .5), (-126, 26, .4)), tree("#4fa85a"))
            + "".join(art("tulip", x, y, 62, turn=x / 14) for x, y in ((-160, 92), (-122, 104), (-84, 112), (124, 106), (162, 94))) + art("honeybee", -98, 52, 24))


def rainbow_meadow():
    bow = "".join(ring(150 - 7 * i, colour, 7.5) for i, colour in enumerate(("#ff6b57", "#ffa63f", "#ffe23f", "#6fd05a", "#4fb5f5", "#a678f0")))
    return (air("#9ad8f7", "#fff8e0") + at(10, 58, faded(.75, bow)) + clouds((-128, -4, 1.2), (146, -14, 1.1), (-140, -88, .6)) + hills(26, 14, "#a6dc82", "#6dbb55", 8, 2)
            + at(118, 44, tree("#ffb3c8")) + hills(66, 9, "#7ccb52", "#3f9a3a", 1, 2) + strewn(18, 78, 118, illustration("blossom", 15), seed=2, turn=30)
            + stand("rabbit", -52, 104, 84, True) + stand("baby-chick", 36, 104, 38) + stand("hatching-chick", 80, 108, 40) + art("monarch-butterfly", 14, 8, 30, turn=20))


def lighthouse_point():
    tower = polygon([(-19, 0), (-11, -84), (11, -84), (19, 0)], gradient(WHITE, "#dfe3ee", across=True))
    light = (at(0, -94, polygon([(0, 0), (-260, -30), (-260, 30)], gradient(("#fff6b8", 0), ("#fff6b8", .8), across=True)), glow(70))
             + tower + clipped(tower, each(((0, -22, 1), (0, -60, 1)), box(44, 18, 0, "#dd4433"))) + at(0, -94, box(16, 16, 2, "#ffe98a", "#3a4466", 2))
             + at(0, -85, box(32, 4, 2, "#3a4466")) + shape("M-13 -102L0 -115L13 -102Z", "#dd4433"))
    cliff = shape("M20 120L44 76L52 44Q110 20 185 34V120Z", gradient("#96786a", "#54465a")) + shape("M46 50Q60 26 120 25Q160 24 185 30V48Q120 40 46 50Z", "#62b25a")
    return (air("#4f6fc0", "#f7a6a0", "#ffe0a0", "#ffe0a0") + at(-90, 26, sun(50, "#fff1c2")) + clouds((-130, -40, .9), (10, -20, .6), colour="#ffe0d8") + water(32, "#f3b79a", "#2f6fa8")
            + cliff + at(148, 36, house(CREAM, "#3a6aa8"), scale=.7) + at(98, 36, light) + art("sailboat", -70, 62, 56) + at(-30, -28, birds(70, WHITE))
            + each(((24, 116, .7), (48, 120, .5)), cloud(70)))


def palm_beach():
    shore = "M-185 74Q-90 48 0 68T185 56V120H-185Z"
    return (air("#43b0f0", "#dff8ff", "#dff8ff") + at(30, -76, sun(38, "#fff3a8")) + clouds((130, -52, .9), (-50, -40, .6)) + at(110, 8, shape("M-50 0Q-20 -30 4 -14Q24 -24 50 0Z", "#58b08a"))
            + water(6, "#1fa6d0", "#9af0dc") + at(0, -7, shape(shore, WHITE)) + shape(shore, gradient("#ffefbe", "#f2cc84")) + stand("palm-tree", -122, 100, 170)
            + stand("umbrella-on-ground", 104, 104, 92) + stand("crab", 8, 108, 40) + art("spiral-shell", -48, 104, 22) + art("sailboat", 14, 8, 34))


def coral_reef():
    beams = "".join(polygon([(x, -120), (x + 26, -120), (x - 20, 100), (x - 80, 100)], gradient((WHITE, .3), (WHITE, 0))) for x in (-90, 0, 80, 170))
    weed = stroke("M0 0q-12 -20 0 -38t0 -38M12 0q12 -14 2 -30t4 -26", "#2fb88a", 6)
    return (air("#4fdce6", "#1670b8") + beams + hills(58, 16, "#1a68a8", "#15589a", 5, 5) + hills(98, 6, "#f2dca0", "#d9b878", 2)
            + each(((-96, 112, 1), (84, 114, .8), (172, 108, 1.3)), weed) + art("coral", -144, 72, 96) + art("coral", 132, 88, 70, True) + art("turtle", 4, -18, 112, turn=10)
            + art("tropical-fish", 46, 64, 44) + art("tropical-fish", -44, 70, 32) + art("jellyfish", 138, -56, 50) + each(((-140, -40, 1), (-116, -20, .8), (-150, -10, .7)), illustration("fish", 28))
            + strewn(12, -110, 40, faded(.7, ring(4, WHITE, 1.2)), seed=6))


def dolphin_sunset():
    splash = each(((-12, 0, .5), (10, 2, .4)), cloud(70)) + each(((-24, -16, 1), (22, -14, .8), (4, -22, .7)), disc(2.5, WHITE))
    return (air("#7a4aa8", "#ff7f78", "#ffd27a", "#ffd27a") + at(0, 14, sun(116, "#fff0b0")) + clouds((-128, -58, 1), (126, -74, .8), (150, -16, .6), colour="#ffc2b0")
            + water(44, "#ff9f70", "#4a3a98", "#fff0b0") + each([(0, 50 + 11 * i, 1 - i * .14) for i in range(6)], faded(.75, box(110, 4, 2, "#ffeaa0")))
            + art("dolphin", -40, 14, 100) + art("dolphin", 66, 40, 64) + at(-18, 72, splash) + at(80, 80, splash, scale=.7) + at(-130, -6, birds(60, "#5a2a60")))


def maple_temple():
    return (air("#ffab8a", "#fff0d0") + at(-20, -34, sun(64, "#fff6d0")) + hills(-2, 24, "#eeaa96", "#ffe6c8", 7) + hills(44, 14, "#d9785a", "#f7c090", 2) + at(70, 70, pagoda(160, "#a02f2f"))
            + each(((10, 88, .8), (140, 84, 1.1), (-150, 84, .9)), tree("#f5a623")) + hills(92, 7, "#a8482c", "#7c2f22", 4)
            + each(((-96, 116, 1), (172, 126, 1)), tree("#e0452c")) + at(-190, -100, blossom_branch(170, "#f0503c", "#6b2a1f")) + strewn(8, -90, 100, illustration("maple-leaf", 20), seed=9))


def fox_wood():
    path = shape("M4 40Q-30 70 -90 120H90Q30 80 22 40Z", gradient("#ffeab8", "#e8b878"))
    fox = (shape("M14 -6C60 4 76 -34 62 -60C42 -52 44 -28 14 -26Z", "#f0801e") + shape("M62 -60C50 -55 47 -48 43 -41Q56 -44 67 -36Q67 -50 62 -60Z", CREAM)
           + shape("M-26 0Q-30 -40 -14 -62H14Q32 -36 28 0Z", gradient("#f7962e", "#dd6a14")) + shape("M-14 -56Q0 0 14 -56Z", CREAM)
           + each(((-10, -8, 1), (10, -8, 1)), box(10, 18, 5, "#5b3420")) + at(0, -74, illustration("fox", 66)))
    return (air("#ffe9a8", "#ffcf8a") + at(10, -10, glow(260, "#fff6d0")) + each([(x, 46, 1.1 + x % 3 / 6) for x in (-170, -118, -62, 76, 127, 176)], tree("#f7bc5a"))
            + hills(44, 4, "#dca048", "#a8622c", 3) + path + each(((-152, 92, 2.5),), tree("#e0602c")) + each(((158, 88, 2.4),), tree("#ee8a22")) + at(-14, 106, fox)
            + stand("hedgehog", 92, 112, 46) + stand("mushroom", -104, 112, 34) + strewn(9, -100, 110, illustration("fallen-leaf", 20), seed=3))


def harvest_farm():
    barn = (shape("M-38 0V-40L-24 -62L0 -72L24 -62L38 -40V0Z", gradient("#e0503c", "#b5302a")) + stroke("M-42 -37L-26 -64L0 -75L26 -64L42 -37", "#5b3a34", 6)
            + stroke("M-15 0v-30h30v30l-30 -30M-15 0l30 -30", CREAM, 2.5) + at(0, -50, disc(6, CREAM)))
    bale = disc(14, paint("gold"), "#c98a22", 1.5) + stroke("M0 0a3 3 0 0 1 5 2a6 6 0 0 1 -12 -1a8 8 0 0 1 14 -6", "#c98a22", 1.4)
    return (air("#86c8ee", "#fff0c8", "#fff0c8") + clouds((-20, -80, .9), (130, -62, 1.1)) + hills(6, 12, "#b6c46a", "#e8d888", 5, 2) + each(((-140, 36, .9), (-20, 28, .6)), tree("#ee8a22"))
            + hills(36, 6, "#f7d264", "#d9962e", 9, 2) + at(-78, 46, barn) + each(((30, 36, .7), (150, 40, .8)), bale) + stand("tractor", 70, 92, 76)
            + "".join(art("sunflower", x, y, 66) for x, y in ((-164, 84), (-126, 98), (166, 96))) + art("sheaf-of-rice", -76, 104, 46) + stand("rooster", -16, 112, 42, True))


def balloon_valley():
    return (air("#9ab4ee", "#ffd8c0", "#fff0c0") + at(-110, 22, sun(46, "#fff6d0")) + hills(36, 18, "#c9a0c0", "#ffe0c8", 11, 4) + hills(70, 13, "#d98a62", "#f7c898", 6, 4)
            + hills(104, 8, "#a8562c", "#8a4222", 2) + each(((-160, 120, .6), (-130, 124, .5), (120, 122, .55), (158, 120, .7)), tree("#f5a623")) + clouds((120, -84, .8), (-150, -50, .6))
            + at(18, -32, balloon("#e0453c", "#ffe070"), scale=1.75) + at(-84, -58, balloon("#1fae9f", CREAM), scale=.9) + at(126, -4, balloon("#8a56d8", "#ffb3cf"), scale=.8)
            + at(-58, 22, balloon("#f5a623", CREAM), scale=.42))


def snowy_village():
    return (air("#1f2c6a", "#7f8fd0") + stars(-20) + at(122, -74, sun(34, "#fff4c8")) + peak(-90, 40, 260, 116, "#5a68b0", "#dfe8ff") + peak(50, 40, 220, 84, "#6674b8", "#dfe8ff")
            + hills(38, 8, "#dfe8ff", "#a9bce8", 3, 2) + each(((-150, 56, .9), (-44, 46, .7), (160, 60, 1)), fir("#24566a", WHITE)) + at(-98, 66, house("#b5523c", WHITE), scale=.95)
            + at(104, 64, house("#4a7aa8", WHITE), scale=.85) + hills(88, 6, WHITE, "#c5d4f2", 7, 2) + at(6, 96, house("#c98a4a", WHITE), scale=1.5)
            + each(((-166, 122, 1.3), (140, 124, 1.1)), fir("#1b5a52", WHITE)) + snowfall())


def northern_lights():
    def curtain(y, colour):
        return at(0, y, blurred(5, shape("M-200 10Q-110 -50 -20 -6T200 -30V-90Q90 -10 -20 -66T-200 -50Z", gradient((colour, 0), (colour, .55), (colour, .95)))))

    return (air("#0c1440", "#1f5a86") + stars() + curtain(-44, "#b06af0") + curtain(-4, "#4ff0b0") + peak(-120, 54, 190, 66, "#2f4f86", "#cfeaf4") + peak(120, 54, 220, 80, "#2f4f86", "#cfeaf4")
            + water(52, "#2f9a9a", "#14306a", "#9af7d8") + polygon([(-130, 96), (110, 96), (96, 116), (-112, 118)], "#7fc0e0")
            + polygon([(-130, 96), (-92, 78), (70, 76), (110, 96), (40, 106), (-80, 105)], gradient(WHITE, "#d3ecf7"))
            + stand("penguin", -44, 98, 84, True) + stand("penguin", 18, 98, 50) + stand("penguin", 60, 96, 38))


def snowman_hill():
    ball = radial((WHITE, 1, .6), "#d3e2f5")
    snowman = (stroke("M-24 -62L-58 -82M-48 -76l-3 -13M24 -62L56 -76M46 -72l10 6", "#6b3a17", 3) + at(0, -26, disc(36, ball)) + at(0, -66, disc(27, ball)) + at(0, -102, disc(21, ball))
               + stroke("M-18 -85Q0 -77 18 -85M12 -82l6 24", "#dd4433", 8) + each(((-7, -107, 1), (7, -107, 1), (0, -66, 1.1), (0, -52, 1.1), (0, -32, 1.1)), disc(2.4, "#33363b"))
               + polygon([(0, -103), (17, -98), (0, -97)], "#f07a1e") + stroke("M-8 -94q7 5 13 1", "#33363b", 1.4) + art("top-hat", -3, -131, 42, turn=-10))
    return (air("#7fc0f2", "#f4faff") + at(-120, -70, sun(36, "#fffbe0")) + hills(14, 16, "#c5d8f2", WHITE, 4, 2) + each(((-160, 50, .9), (-122, 44, .7), (96, 44, .7), (150, 66, 1.5)), fir("#2f8a76", WHITE))
            + hills(66, 8, WHITE, "#c9dcf5", 9, 2) + at(0, 108, oval(120, 16, "#b4c9e8")) + at(0, 98, snowman, scale=1.15) + stand("sled", -112, 110, 66) + stand("deer", 104, 112, 70)
            + art("bird", -62, -8, 24, True) + snowfall())


def cable_car():
    return (air("#3f94e6", "#e4f4ff") + clouds((-134, -20, .9), (140, -76, .7)) + peak(-120, 100, 230, 130, "#7f9fd0") + peak(130, 100, 240, 140, "#7f9fd0") + peak(20, 104, 280, 196, "#5a7cbc")
            + hills(84, 12, WHITE, "#c9dcf5", 5, 2) + each(((-170, 116, 1), (-138, 122, .8), (-20, 104, .5), (166, 120, .9)), fir("#1f6a62", WHITE))
            + stroke("M-185 -56L185 -128", "#3a4466", 2) + at(-82, -76, stroke("M-9 2l18 -4M0 0v24", "#3a4466", 4), at(0, 48, box(66, 54, 14, paint("red"), "#932017", 2),
                                                                 at(0, -7, row(19, *[box(15, 20, 4, gradient("#e4f8ff", "#8fd0f2"))] * 3)), at(0, 13, box(64, 4, 0, CREAM))))
            + art("skier", 82, 80, 62))


def lantern_river():
    boat = shape("M-52 -12Q0 4 52 -14Q40 10 0 10T-52 -12Z", "#2a1830") + shape("M-22 -4Q-20 -28 2 -28T24 -5Z", "#6b3a2a") + at(42, -26, lantern(), scale=.55)
    return (air("#1a1a52", "#8a4a8a", "#f0906a") + stars(-40) + each(((-150, 52, 1.1), (-92, 52, .7), (100, 52, .8), (156, 52, 1.2)), karst("#3a2a6a", "#7a4a86"))
            + water(50, "#b0608a", "#1f1a52", "#ffcf7a") + at(-24, 0, reflected(86, boat)) + strewn(15, -104, 26, sky_lantern(), seed=7, turn=8) + at(34, -44, sky_lantern(), scale=2.1)
            + each(((90, 92, 1), (142, 76, .7), (-134, 96, .9)), glow(50, "#ffb347"), illustration("lotus", 32)))


def moon_rabbit():
    grass = stroke("M0 0Q2 -30 -12 -56M4 0Q8 -34 22 -50M2 0Q6 -40 4 -68", "#141c45", 2) + each(((-14, -60, 1), (24, -54, 1), (4, -73, 1)), oval(6, 18, "#e8d8b0"))
    moon = sun(150, "#fff0b8") + each(((-34, -28, 1.2), (30, -40, .7), (44, 8, 1)), faded(.5, disc(11, "#f2d88a")))
    return (air("#141c4d", "#4a5aa8") + stars(60) + at(10, -22, moon) + clouds((-84, -4, 1.1), (108, -52, .8), colour="#a9b4e8") + shape("M-185 104Q0 36 185 104V120H-185Z", gradient("#2f4a7a", "#141c45"))
            + stand("rabbit", -14, 78, 84, True) + stand("moon-cake", 54, 82, 36) + each(((-150, 116, 1.2), (-116, 118, .8), (146, 118, 1.1)), grass) + strewn(8, 50, 110, glow(14), seed=2))


def harbour_fireworks():
    rng = random.Random(4)
    town = ""
    for x in range(-176, 190, 27):
        height = rng.randint(24, 66)
        panes = [(dx, -y, 1) for y in range(8, height - 4, 9) for dx in (-6, 0, 6) if rng.random() < .6]
        town += at(x, 0, at(0, -height / 2, box(25, height, 2, rng.choice(("#232060", "#2f2a74")))), each(panes, box(3, 4, 0, "#ffd97a")))
    return (air("#0f1240", "#6a3a96") + stars() + at(-96, -52, firework("#ff7fb0"), scale=1.15) + at(22, -60, firework("#ffd23f"), scale=1.3) + at(126, -36, firework("#5fe0f0"), scale=.95)
            + at(-32, -6, firework("#9be04f"), scale=.5) + water(70, "#4a2f86", "#12143f", "#ffcf7a") + reflected(70, town) + art("ferris-wheel", -118, 30, 84) + art("ferry", 76, 88, 58))


def dragon_parade():
    string = stroke("M-185 -112Q0 -62 185 -112", "#ffd27a", 1.5) + each([(x, -70 - x * x / 1370, 1) for x in (-155, -95, 95, 155)], lantern())
    return (air("#5a1440", "#d9483c", "#ffb060") + at(0, 6, faded(.55, rays(420, GOLD, 16))) + at(-136, 104, pagoda(130, "#6a1a30")) + at(140, 104, pagoda(104, "#6a1a30"))
            + hills(102, 3, "#4a1226", "#2f0c1c", 1) + string + art("dragon", 0, 14, 164) + clouds((-66, 94, .9), (64, 98, 1), colour="#ffe2a8") + faded(.9, scaled(.5, confetti(W * 2, H * 2, 34))))


def savanna_dusk():
    acacia = stroke("M0 0Q4 -30 -4 -48L-26 -70M-2 -44L24 -72", "#4a2418", 5) + each(((-24, -74, 1), (22, -78, 1.1), (0, -86, .9)), oval(66, 16, "#4a4a22"))
    return (air("#f0703c", "#ffc85a", "#fff0b0") + at(6, 4, sun(104, "#fff6d0")) + peak(-110, 50, 260, 70, "#c9705a", "#ffe8d0") + hills(48, 3, "#e0a040", "#a8622c", 2) + at(126, 60, acacia, scale=1.25)
            + stand("giraffe", -96, 106, 136, True) + stand("elephant", 46, 106, 88) + stand("elephant", 118, 110, 46) + at(10, -78, birds(80)))


def desert_caravan():
    pyramid = polygon([(-60, 0), (0, -70), (14, 0)], "#f7cf86") + polygon([(14, 0), (0, -70), (60, 0)], "#cf924a")
    return (air("#4fb4dc", "#ffeec0", "#ffeec0") + at(-112, -70, sun(40, "#fffbe0")) + each(((128, 34, .9), (48, 38, 1.5), (-50, 32, .6)), pyramid) + hills(38, 7, "#f5c878", "#e8a858", 3, 2)
            + stand("palm-tree", -150, 62, 78) + at(-118, 64, oval(84, 13, "#4fc4dc", "#8fc46a", 3)) + hills(88, 9, "#eaa850", "#c97a34", 8, 2)
            + stand("camel", -18, 106, 80) + stand("two-hump-camel", 66, 106, 66) + stand("camel", 134, 106, 46))


def jungle_falls():
    rock = shape("M-185 -62Q-100 -84 -34 -52L-40 70H-185Z", gradient("#3f9a5a", "#4a6a5a"))
    fall = at(0, 8, box(78, 124, 10, gradient("#8fdcf2", WHITE))) + stroke("M-24 -44v54M-6 -30v74M12 -46v46M26 -14v58", "#6fc4e6", 2.5)
    return (air("#a9e8e0", "#f4fbd8") + hills(-58, 14, "#8fcfa0", "#cfe8cf", 6) + fall + rock + mirrored(rock) + each(((-150, -40, .9), (-92, -48, .6), (100, -46, .7), (160, -40, .9)), tree("#2f9a4a"))
            + water(66, "#8ff0e0", "#1f9ab0") + clouds((-22, 62, .7), (24, 64, .7)) + stand("flamingo", 84, 112, 96) + stroke("M-190 44Q-140 34 -84 44", "#6b3a17", 7) + art("parrot", -118, 10, 88, True)
            + art("herb", -160, 98, 72) + art("hibiscus", -116, 102, 42) + art("herb", 166, 96, 72, True))


def mountain_express():
    arches = "".join(f"M{x - 22} 120V84a22 22 0 0 1 44 0v36Z" for x in range(-180, 181, 60))
    viaduct = f'<path fill-rule="evenodd" fill="{gradient("#e8c9a0", "#b08a62")}" d="M-210 46H210V120H-210Z{arches}"/>' + at(0, 48, box(W, 6, 0, "#8a6444"))
    coach = (each(((-18, -5, 1), (18, -5, 1)), disc(6, "#33363b")) + at(0, -23, box(62, 30, 4, paint("red")), at(0, -3, row(14, *[box(10, 11, 2, "#fff0c0")] * 4)))
             + at(0, -39, box(68, 6, 3, "#4a4452")) + at(-34, -12, box(8, 3, 0, "#33363b")))
    return (air("#62b8f2", "#f0faf4") + peak(-110, 60, 260, 140, "#7f9fc9") + peak(84, 60, 300, 164, "#6a8cc0") + hills(40, 14, "#6dbb6a", "#2f8a66", 3) + water(98, "#8fd8ee", "#4fa8d8") + viaduct
            + each(((6, 45, 1), (76, 45, 1), (146, 45, 1)), coach) + art("locomotive", -70, 9, 78) + clouds((-84, -40, .4), (-52, -58, .6), (0, -76, .8)) + each(((-170, 128, 1.3), (168, 130, 1.1)), fir("#1f6a4a")))


SETS = ((cherry_bridge, panda_grove, tulip_fields, rainbow_meadow),
        (palm_beach, coral_reef, lighthouse_point, dolphin_sunset),
        (maple_temple, fox_wood, harvest_farm, balloon_valley),
        (snowman_hill, cable_car, snowy_village, northern_lights),
        (lantern_river, moon_rabbit, harbour_fireworks, dragon_parade),
        (mountain_express, desert_caravan, jungle_falls, savanna_dusk))

for res_id, scenes in enumerate(SETS):
    for number, scene in enumerate(scenes, 1):
        drawing = clipped(box(W, H, 10, WHITE), scene())
        for folder in ("res", "res_new"):
            picture(f"UI/activity/{folder}/{res_id}/bg{number}.png", W, H, drawing)
