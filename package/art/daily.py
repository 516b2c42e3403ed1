"""The daily challenge's calendar, the seven-day bonus and both wheels."""
from kit import *

# ---- The calendar page


@picture("UI/challenge/new/bg.png", 750, 1334)
def trophy_room(w, h):
    """A lacquered wall. What must keep its place on any screen has a picture of its own."""
    lattice = "".join(at(x, 0, box(3, h, 0, "#ffd9a0")) for x in range(-350, 351, 100)) + "".join(at(0, y, box(w, 3, 0, "#ffd9a0")) for y in range(-550, 667, 100))
    return box(w, h, 0, gradient("#b9452f", "#e08a4e", "#c9743c", "#8f4f24")) + faded(.1, lattice) + at(0, -340, faded(.6, glow(760)))


picture("UI/challenge/new/window.png", 380, 380, disc(186, "#6b3a17"), clipped(disc(172, WHITE), at(0, 60, landscape(500, 600, "spring", 5))), ring(176, paint("gold"), 10))
picture("UI/challenge/new/beam.png", 120, 130, at(0, 56, box(120, 18, 0, gradient((SHADE, .4), (SHADE, 0)))), at(0, -9, box(120, 112, 0, paint("dark"))), at(0, 46, box(120, 6, 0, paint("gold"))))
picture("UI/challenge/new/bough.png", 220, 160, at(-115, -10, blossom_branch(190, seed=3), turn=8))
picture("UI/challenge/left.png", 84, 84, round_button(84, "gold", "back", roundness=.5))
picture("UI/challenge/right.png", 84, 84, round_button(84, "gold", "next", roundness=.5))
picture("UI/challenge/tiao2.png", 630, 130, "")
picture("UI/challenge/rilik1.png", 82, 68, raised(82, 68, 16, "paper", lip=4, shadow=2))
picture("UI/challenge/rilik.png", 82, 68, at(0, -1, box(74, 58, 16, "none", "#ecd9b0", 2)))
picture("UI/challenge/hglogo1.png", 60, 60, disc(28, paint("red"), FINISHES["red"].lip, 2), at(0, -2, illustration("crown", 42)))


@picture("UI/challenge/new/anji.png", 420, 180)
def pedestal(w, h):
    """The trophy stands 69 below the top; the board hides the lowest 73."""
    top = oval(330, 54, gradient("#c9362a", "#f2705a"), FINISHES["gold"].light, 5)
    return at(0, -26, shape("M-165 0v70h330v-70Z", gradient("#932017", "#dd4433", "#932017", across=True), FINISHES["red"].lip), top, at(0, 3, faded(.3, oval(200, 24, SHADE))))


@picture("UI/challenge/new/ban_zhuo.png", 720, 760)
def calendar_board(w, h):
    header = at(0, 32 - h / 2, box(w - 20, 56, 26, gradient("#6b3a17", "#7d4620")))
    return raised(w, h, 34, "wood", lip=6, shadow=2) + header + at(4, -48, box(650, 535, 26, FINISHES["wood"].lip))


@picture("UI/challenge/tiao.png", 640, 525)
def calendar_sheet(w, h):
    sheet = box(w, h, 22, paint("cream"))
    return sheet + clipped(sheet, at(0, 38 - h / 2, box(w, 76, 0, paint("jade")), at(0, 38, box(w, 4, 0, GOLD))))


# ---- The seven-day bonus

def hanging_card(w, h, finish, *decoration):
    return card(w, h, finish) + at(0, -14, well(w - 32, 138, MINT if finish == "cream" else "#fff3cf", 20), clipped(box(w - 32, 138, 20, WHITE), *decoration))


def claimed_cover(w, h):
    return faded(.3, box(w, h, 28, "#8a5a1c"))


picture("UI/dailybonus/dikuai.png", 204, 226, hanging_card(204, 226, "cream", faded(.8, glow(170, WHITE))))
picture("UI/dailybonus/dikuai7.png", 640, 230, hanging_card(640, 230, "gold", rays(640), confetti(600, 138, 22, seed=4), glow(220, WHITE)) + at(0, 78, box(120, 38, 19, CREAM)))
picture("UI/dailybonus/huikuang1.png", 204, 226, "")
picture("UI/dailybonus/huikuang7.png", 680, 230, "")
picture("UI/dailybonus/zhezhao.png", 204, 226, at(0, 3, claimed_cover(196, 218)))
picture("UI/dailybonus/zhezhao_7.png", 640, 230, at(0, -2, claimed_cover(632, 222)))
picture("UI/dailybonus/dui.png", 120, 120, outlined(WHITE, 5, symbol("tick", 104, "#6ccb35", FINISHES["green"].lip)))
picture("UI/dailybonus/jiangbei.png", 124, 124, at(0, 0, outlined(WHITE, 4, trophy(100, "gold", star(28, "red"))), turn=12))
picture("UI/dailybonus/shengzi_heng.png", 664, 14, box(664, 9, 4, "#b8352a") + row(12, *[stroke("M-3 3L3 -3", "#ff9a7a", 2.5)] * 55))
picture("UI/dailybonus/shengjie.png", 44, 56, at(0, 8, disc(7, "#8a5530")) + at(0, -6, box(8, 30, 4, paint("red"))) + at(0, -18, box(15, 15, 4, paint("red"), FINISHES["red"].lip, 2), turn=45))
for day, amount in ((2, 2), (4, 3), (6, 5)):
    picture(f"UI/dailybonus/jinbi_{day}.png", 124, 124, coin_pile(120, amount))


# ---- The wheels

def segments(radius, start, finishes):
    """Six of them, the first centred `start` degrees clockwise from the top."""
    def segment(index):
        colours = FINISHES[finishes[index % len(finishes)]]
        return at(0, 0, wedge(radius, -30, 30, gradient(colours.light, colours.base, mix(colours.base, colours.lip, .4)), "#fff0b0", 5), turn=start + 60 * index)

    return "".join(map(segment, range(6))) + disc(radius, radial((SHADE, 0, .88), (SHADE, .3)))


def lit_rim(radius, width, finish, phase=0):
    def lamp(lit):
        return (glow(width * 1.3) if lit else "") + disc(width * .22, WHITE if lit else "#f5a623", FINISHES["gold"].lip, 1.5)

    edges = "".join(ring(radius + side * width / 2, FINISHES["gold"].lip, 9) + ring(radius + side * width / 2, paint("gold"), 6) for side in (-1, 1))
    return ring(radius, paint(finish), width) + edges + around(12, radius, lamp(phase == 0)) + around(12, radius, lamp(phase == 1), start=15)


def pointer(path, finish):
    return shadowed(shape(path, paint(finish), WHITE, 9) + shape(path, paint(finish), FINISHES[finish].lip, 2.5), drop=2, blur=1.5)


def wheel_prize(path, drawing):
    picture(path, 112, 112, outlined(WHITE, 3, drawing))


picture("UI/dailySpin/biaoti.png", 590, 140, ribbon(590, 140))
picture("UI/dailySpin/guanbi.png", 76, 76, round_button(76, "cream", "close", roundness=.5))
picture("UI/dailySpin/timeBg.png", 270, 50, box(266, 46, 23, paint("dark"), "#e8b565", 3))
picture("UI/dailySpin/spinDi.png", 640, 640, at(0, 8, disc(310, FINISHES["red"].lip)))
picture("UI/dailySpin/spinInner.png", 544, 544, segments(270, 0, ("purple", "teal", "orange", "blue", "pink", "green")))
picture("UI/dailySpin/waikuang.png", 640, 640, lit_rim(289, 38, "red"))
picture("UI/dailySpin/zhizhen.png", 64, 72, pointer("M0 -28L25 30H-25Z", "red"))
picture("UI/dailySpin/zhizhenYuan.png", 108, 108, at(0, 4, rosette(104, "gold", disc(27, paint("red"), FINISHES["red"].lip, 2), star(36))))
surface("UI/dailySpin/spinBtn.png", 420, 130, button, "gold")
wheel_prize("UI/dailySpin/tishi2.png", bulb(98))
for name, amount in (("jinbi2", 1), ("jinbi3", 3), ("jinbi4", 6)):
    wheel_prize(f"UI/dailySpin/{name}.png", coin_pile(98, amount))

# The prize wheel is the daily spin's sibling: the same colours, rim, needle and hub at its own size.
PEG = disc(7, paint("gold"), FINISHES["gold"].lip, 2)
picture("UI/prize/yuan1.png", 474, 474, segments(235, 30, ("purple", "teal", "orange", "blue", "pink", "green")) + around(6, 226, PEG))
for phase, name in enumerate(("yuan2", "yuan3")):
    picture(f"UI/prize/{name}.png", 584, 584, at(0, 8, disc(274, FINISHES["red"].lip)) + lit_rim(253, 32, "red", phase))
picture("UI/prize/yuandian.png", 16, 16, PEG)
# A flapper hung from its pin near the top, so that little of it rises into the line above the wheel.
picture("UI/prize/zhen.png", 56, 84, pointer("M0 37L-12.5 -8.7A14 14 0 1 1 12.5 -8.7Z", "red") + at(0, -21, PEG))
picture("UI/prize/ding.png", 112, 112, at(0, 4, rosette(108, "gold", disc(28, paint("red"), FINISHES["red"].lip, 2), star(37))))
# Its title may run across 85% of the banner, and the line under it must clear the needle: short tails, a low banner.
picture("UI/prize/biaotidiban.png", 560, 88, ribbon(560, 88, tail=36, trim=.34))
wheel_prize("UI/prize/tishi.png", bulb(102))
for number, amount in ((1, 2), (2, 3), (3, 6)):
    wheel_prize(f"UI/prize/coin_{number}.png", coin_pile(102, amount))
