"""The tutorial's finish, the hammer, and the little boards that explain each obstacle."""
from kit import *


@skeleton("spines/spine_ydjs.skel", "open idle", slots="zi")
def tutorial_done(rig):
    light = rig.part(rays(720), 720, at=(0, 60), additive=True)
    fan = [rig.part(tile(face_id), 140, 150, at=(x, y), turn=turn, scale=scale)
           for face_id, x, y, turn, scale in ((46, -130, 112, 16, 1), (21, 130, 112, -16, 1), (45, 0, 140, 0, 1.15))]
    banner = rig.part(ribbon(720, 190), 720, 190)
    rig.slot("zi", at=(0, 19), parent=banner)
    opening = rig.animation("open", 1.5).pop_in(banner).fade_in(light, .2).confetti(.15, at=(0, 80), seconds=1.3)
    idle = rig.animation("idle", 4).spin(light, 30).pulse(banner, 1.02, 2)
    for i, card in enumerate(fan):
        opening.pop_in(card, .2 + .1 * i)
        idle.float(card, 8, 2)


@skeleton("spines/spine_jiesuan.skel", "open idle hualizi", slots="zi")
def result_title(rig):
    """The banner over a game's result, and petals that drift by themselves."""
    title = rig.group(opacity=0)
    light = rig.part(faded(.55, glow(200, "#ffb84d")), 200, at=(0, 30), parent=title, scale=(4.2, 1.5))
    banner = rig.part(ribbon(640, 136), 640, 136, parent=title)
    rig.slot("zi", at=(0, 6), parent=banner)
    opening = rig.animation("open", .9).fade_in(title, 0, .12).pop_in(light, .1, .5).burst(.15, reach=330, count=16)
    opening.scale(banner, (0, (.2, .7)), (.22, (1.1, .94), OUT), (.36, (.97, 1.03)), (.48, 1))
    rig.animation("idle", 4).hold(title, fade=1).pulse(light, 1.12).pulse(banner, 1.015, 2)
    petal = shape("M0 14C-16 4 -13 -14 -4 -14L0 -9L4 -14C13 -14 16 4 0 14Z", gradient("#fff0f4", "#ff9dbb"), "#f07fa4", 1)
    drift = rig.animation("hualizi", 4)
    for i in range(14):
        part = rig.part(petal, 32, at=(640 * ((i * .618) % 1 - .5), 150 - 130 * ((i * .37) % 1)), opacity=0, scale=.7 + .1 * (i % 5))
        start = i * 1.6 / 13
        drift.move(part, (start, 0), (start + 2.4, (50 * (-1) ** i, -220), LINEAR)).turn(part, (start, 0), (start + 2.4, 200 * (-1) ** i, LINEAR))
        drift.fade(part, (start, 0), (start + .4, 1), (start + 1.8, 1), (start + 2.4, 0))
    drift.twinkle(620, 300, 10)


@skeleton("spines/v14/daoju_chuizi.json", "appear idle chufa")
def hammer(rig):
    head = rig.part(mallet(150), 150, at=(20, 20), pivot=(0, -62), turn=-20)
    rig.animation("appear", .4).pop_in(head)
    rig.animation("idle", 1.4).sway(head, 8).float(head, 8)
    blow = rig.animation("chufa", .7).turn(head, (0, 0), (.14, -25, OUT), (.24, 88, IN), (.34, 70, OUT), (.45, 78)).fade_out(head, .45)
    blow.shockwave(.24, 220, at=(-40, -40), seconds=.4).burst(.24, reach=120, at=(-40, -40), seconds=.45)


@skeleton("spines/v15/collect/Game_Fankui.json", "lizi")
def item_landing(rig):
    rig.animation("lizi", .45).shockwave(0, 110, seconds=.4).burst(0, size=24, count=8, reach=64, seconds=.45)


class Lesson:
    """A board of five columns and two rows, on which a hand plays the same moves again and again."""
    PITCH = (100, 108)

    def __init__(self, rig, seconds):
        self.rig, self.seconds = rig, seconds
        lines = "".join(at(x, 0, box(2, 216, 0, WHITE)) for x in (-150, -50, 50, 150)) + box(500, 2, 0, WHITE)
        rig.part(box(536, 252, 24, paint("wood"), FINISHES["wood"].lip) + well(512, 228, "#14573c", 14) + faded(.1, lines), 540, 256)
        self.stage = rig.group()
        self.play = rig.animation("animation", seconds).fade_in(self.stage, 0, .2).fade_out(self.stage, seconds - .25)
        self.hand = None

    def offset(self, columns, rows):
        return columns * self.PITCH[0], -rows * self.PITCH[1]

    def spot(self, cell):
        return self.offset(cell[0] - 2, cell[1] - .5)

    def put(self, cell, drawing, size=170):
        return self.rig.part(scaled(.7, drawing), size * .7, at=self.spot(cell), parent=self.stage)

    def tile(self, cell, face_id):
        return self.put(cell, tile(face_id))

    def gesture(self, time, cell, way=(0, 0)):
        """The hand lands on a cell at `time`, and has gone `way` (columns, rows) 0.7 s later.
        It presses the tile's lower right corner and lies below it, so that the tile stays in sight."""
        self.hand = self.hand or self.rig.part(finger(96), 96, at=(34, -38), opacity=0)
        x, y = self.spot(cell)
        x, y = x + 30, y - 34
        dx, dy = self.offset(*way)
        self.play.move(self.hand, (time - .2, (x, y), STEP), (time + .2, (x, y)), (time + .7, (x + dx, y + dy)))
        self.play.fade(self.hand, (time - .2, 0), (time, 1), (time + .65, 1), (time + .8, 0))
        self.play.scale(self.hand, (time - .2, 1.1), (time + .15, .85), (time + .65, .85), (time + .8, 1.1))

    def drag(self, time, cell, way, *parts):
        self.gesture(time, cell, way)
        for part in parts:
            self.play.move(part, (time + .2, 0), (time + .7, self.offset(*way)))

    def refuse(self, time, cell, way, *parts):
        self.gesture(time, cell, way)
        for part in parts:
            self.play.shake(part, time + .25, .45, 7)

    def vanish(self, time, cell, *parts):
        self.play.burst(time + .1, size=30, count=7, reach=70, at=self.spot(cell), seconds=.45)
        for part in parts:
            self.play.pop_out(part, time)


@skeleton("spines/v14/shuoming_ice.json", "animation")
def ice_lesson(rig):
    board = Lesson(rig, 4.2)
    frozen, ice, twin = board.tile((3, 0), 45), board.put((3, 0), ICE), board.tile((0, 1), 45)
    board.tile((1, 0), 25)
    board.refuse(.5, (3, 0), (.5, 0), frozen, ice)
    board.drag(1.9, (0, 1), (3, 0), twin)
    board.vanish(2.8, (3, 0), frozen, ice)
    board.vanish(2.8, (3, 1), twin)


@skeleton("spines/v14/shuoming_tm.json", "animation")
def vine_lesson(rig):
    board = Lesson(rig, 4.6)
    held, _ = board.tile((1, 0), 45), board.tile((3, 0), 25)
    first, second = board.tile((0, 1), 33), board.tile((4, 1), 33)
    vine = board.put((1, 0), VINE)
    board.refuse(.5, (1, 0), (-.5, 0), held, vine)
    board.gesture(1.8, (0, 1))
    board.vanish(2.2, (0, 1), first)
    board.vanish(2.2, (4, 1), second)
    board.play.move(vine, (2.8, 0), (3.4, board.offset(2, 0))).scale(vine, (2.8, 1), (3.1, .6), (3.4, 1, BACK))


@skeleton("spines/v14/shuoming_muxiang.json", "animation")
def crate_lesson(rig):
    board = Lesson(rig, 4)
    box_stack = board.put((2, 0), crate(False))
    pairs = [(time, [(cell, board.tile(cell, face_id)) for cell in cells]) for time, face_id, cells in ((.6, 45, ((1, 0), (1, 1))), (2, 25, ((3, 0), (3, 1))))]
    for time, pair in pairs:
        board.gesture(time, pair[-1][0])
        for cell, card in pair:
            board.vanish(time + .4, cell, card)
    board.play.shake(box_stack, 1.1).show(box_stack, (1.2, scaled(.7, crate(True))))
    board.vanish(2.6, (2, 0), box_stack)


@skeleton("spines/v14/shuoming_mugun.json", "animation")
def fence_lesson(rig):
    board = Lesson(rig, 4.2)
    first, second = board.tile((0, 0), 45), board.tile((4, 0), 45)
    stopped, fences = board.tile((1, 1), 25), [board.put((1.5, row), FENCE) for row in (0, 1)]
    board.refuse(.5, (1, 1), (.7, 0), stopped, fences[1])
    board.gesture(2, (0, 0))
    for cell, part in (((0, 0), first), ((1.5, 0), fences[0]), ((4, 0), second)):
        board.vanish(2.5, cell, part)


@skeleton("spines/v14/shuoming_js.json", "animation")
def glue_lesson(rig):
    board = Lesson(rig, 3.4)
    dragged, follower, twin = board.tile((1, 1), 45), board.tile((0, 1), 25), board.tile((3, 0), 45)
    glue = board.put((.5, 1), scaled((1.3, .9), GLUE))
    board.drag(.7, (1, 1), (2, 0), dragged, follower, glue)
    board.vanish(1.7, (3, 1), dragged, glue)
    board.vanish(1.7, (3, 0), twin)
