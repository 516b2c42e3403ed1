"""What moves on the board: the selection, the burst of a match, the shine of a lost game, the revive, a tip's flourishes."""
from kit import *

PLATE_W, PLATE_H = CARD_FACE


def on_card(rig, stretch, offset=(0, 0)):
    """A group that is measured like the card itself, in a skeleton that the game stretches and moves."""
    return rig.group(at=(-offset[0] / stretch[0], (CARD_RISE - offset[1]) / stretch[1]), scale=(1 / stretch[0], 1 / stretch[1]))


@skeleton("spines/mahjong/spine_zhanshi.skel", animations="idle")
def selection(rig):
    def edge(colour, width):
        return box(PLATE_W - 2, PLATE_H - 2, 16, "none", colour, width)

    card = on_card(rig, (1.7, 1.8), (3, 0))
    aura = rig.part(blurred(4, edge("#ffd21f", 17)), 176, 166, parent=card)
    # The wash stays off the middle, where the face must still be read.
    rig.part(box(PLATE_W, PLATE_H, 16, radial(("#fff23a", 0, .7), ("#ffdf0f", .42, 1))) + edge("#f26a00", 11) + edge("#fffbd8", 4.5), 148, 138, parent=card)
    rig.animation("idle", 1.2).shimmer(aura, .45).pulse(aura, .98)


@skeleton("spines/mahjong/spine_xiaochu.skel", animations="huang")
def match_burst(rig):
    """Loaded at 0.6 of this size."""
    light = rig.part(glow(200, "#ffd84a"), 200, opacity=0, additive=True)
    chip = polygon([(-12, -9), (11, -12), (13, 7), (-4, 13)], gradient(WHITE, "#f0dfb6"), "#d9b56a", 2)
    burst = rig.animation("huang", .6).flash(light, 0, .36, grow=2).shockwave(0.02, 380, seconds=.42, colour="#ffd84a")
    burst.burst(.04, chip, 34, count=7, reach=190, seconds=.52, fall=110).burst(0, size=72, count=8, reach=210, seconds=.58)


@skeleton("spines/mahjong/spine_shuaguang.skel", animations="shuaguang")
def shine(rig):
    """A gleam that crosses one card, frame by frame so that it keeps inside the plate."""
    def gleam(x):
        band = box(48, 220, 0, gradient(("#fff4d6", 0), ("#fff4d6", .11), ("#fff4d6", 0), across=True))
        return clipped(box(PLATE_W, PLATE_H, 16, WHITE), at(x, 0, band, turn=22))

    # Both add light, so a stroke under them keeps its distance from the ground and the face still reads.
    card = on_card(rig, (1.8, 1.65))
    wash = rig.part(box(PLATE_W, PLATE_H, 16, "#ffe7a8"), PLATE_W, PLATE_H, parent=card, opacity=0, additive=True)
    streak = rig.part(gleam(-90), PLATE_W, PLATE_H, parent=card, additive=True)
    sweep = rig.animation("shuaguang", .6).fade(wash, (0, 0), (.15, .04), (.6, 0))
    sweep.show(streak, *((i * .035, gleam(-90 + 20 * i)) for i in range(10)), (.35, None))


@skeleton("spines/v6/fuhuo.skel", animations="animation")
def revive(rig):
    """A whirl that draws the cards in, and flings them out again after 0.8 s."""
    gust = stroke("M0 0A130 130 0 0 1 170 60", gradient(("#fff3b0", 0), ("#fff3b0", 1), across=True), 12)
    whirl = rig.part(around(3, 170, gust) + scaled(.62, around(3, 170, gust, start=60)), 440, opacity=0, additive=True)
    light = rig.part(rays(420), 420, opacity=0, additive=True)
    a = rig.animation("animation", 1.3)
    a.fade(whirl, (0, 0), (.2, 1), (.65, 1), (.8, 0)).turn(whirl, (0, 0), (.8, -620, IN)).scale(whirl, (0, 1.6), (.8, .3, IN))
    a.flash(light, .62, .68, grow=1.7).spin(light, 90).shockwave(.78, 760, seconds=.5).burst(.78, size=56, count=16, reach=340, seconds=.52)


@skeleton("spines/spine_jilici.skel", animations="1_zuo 1_you 2_zuo 2_you")
def flourish(rig):
    """An ornament for the left ("zuo") or right ("you") end of a banner: 1 is stars, 2 is blossom."""
    leaf = shape("M0 0Q-15 -20 0 -44Q15 -20 0 0Z", paint("green"), FINISHES["green"].lip, 2)
    blossom = at(-8, -8, leaf, turn=-48) + at(-8, 8, leaf, turn=-132) + illustration("cherry-blossom", 66)
    stars = at(-30, -32, star(34), turn=-20) + at(-32, 30, star(26), turn=15) + star(70)
    for style, drawing in (("1", stars), ("2", blossom)):
        for side, way in (("zuo", 1), ("you", -1)):
            ornament = rig.part(scaled((way, 1), drawing), 112, at=(-16 if way > 0 else -2, 0), opacity=0)
            a = rig.animation(f"{style}_{side}", .9).hold(ornament, fade=1).pop_in(ornament, .08, .45)
            a.turn(ornament, (.08, -70 * way), (.6, 0, BACK)).burst(.2, size=34, count=6, reach=80)
