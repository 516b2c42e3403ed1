"""The obstacles on the board, the praise for removing them, and the fireworks."""
from kit import *


@skeleton("spines/v14/daoju_ice.json", "appear idle")
def ice(rig):
    block = rig.part(ICE, 144, 152)
    rig.animation("appear", .6).scale(block, (0, (1.3, 1.3)), (.22, .96, IN), (.34, 1)).fade_in(block, 0, .2).burst(.2, ICE_SHARD, 36, 6, 110, seconds=.4)
    rig.animation("idle", 3.2).twinkle(110, 120, 2, size=30)


particles("particles/v14/ice_diaoluo.plist", ICE_SHARD, 36, count=40, duration=.12, life=(.45, .1), angle=(270, 50), speed=(90, 50), gravity=(0, -900),
          area=(55, 6), size=(22, 8), opacity=(1, .3))
particles("particles/v14/suikuai_3_2.plist", ICE_SHARD, 36, count=150, duration=.08, life=(.65, .15), angle=(90, 130), speed=(420, 180), gravity=(0, -1700),
          area=(45, 45), size=(42, 18), end_size=20, opacity=(1, .2))


@skeleton("spines/v14/daoju_tm.json", "appear_1 appear_2 idle chufa_da die")
def vine(rig):
    # The game hangs the vine a little above the tile's middle; this brings it back over the tile's face.
    plant = rig.group(at=(0, -4))
    stems = rig.part(VINE_STEMS, 156, parent=plant)
    leaves = [rig.part(LEAF, 68, at=(x, -y), turn=-turn, scale=.8, parent=plant) for x, y, turn in VINE_LEAVES]
    growing = rig.animation("appear_1", .8).scale(stems, (0, 1.5), (.25, .94, IN), (.4, 1)).turn(stems, (0, 35), (.3, 0, OUT)).fade_in(stems, 0, .2)
    leaving = rig.animation("appear_2", .5).scale(plant, (0, 1), (.15, .92), (.5, 1.4, IN)).fade_out(plant, .2, .3)
    idle = rig.animation("idle", 3)
    tugged = rig.animation("chufa_da", .5).scale(plant, (0, 1), (.1, 1.1, OUT), (.24, .92), (.38, 1.03), (.5, 1))
    for i, leaf in enumerate(leaves):
        growing.pop_in(leaf, .2 + .035 * i, .35)
        leaving.pop_out(leaf, .02 * i)
        idle.sway(leaf, 7 * (-1) ** i, 1 + i % 2)
        tugged.shake(leaf, 0, .5, 26)
    rig.animation("die", .7).scale(plant, (0, 1), (.2, 1.25, OUT)).fade_out(plant, .03, .17).burst(.03, at(-14, 11, LEAF), 40, 12, 150, seconds=.65, fall=90)


@skeleton("spines/v14/daoju_muxiang.json", "appear idle_1 idle_2 chufa_1 chufa_2 sui_1 sui_2")
def crates(rig):
    lower, upper = (rig.part(crate(cracked), 140, 150) for cracked in (True, False))
    rig.animation("appear", .5).drop_in(upper, 0, 120)
    rig.animation("idle_1", 1).hold(lower, fade=0)
    rig.animation("idle_2", 1).hold(upper, fade=0)
    rig.animation("chufa_1", .4).hold(lower, fade=0).shake(upper, 0, .4, 6)
    rig.animation("chufa_2", .4).hold(upper, fade=0).shake(lower, 0, .4, 6)
    for name, broken, count in (("sui_1", upper, 8), ("sui_2", lower, 12)):
        blow = rig.animation(name, .65).scale(broken, (0, 1), (.06, .9), (.18, 1.25, OUT)).fade_out(broken, .06, .12)
        blow.burst(.06, puff(70, "#f7e3c4"), 70, 5, 90, seconds=.45).burst(.06, SPLINTER, 52, count, 170, seconds=.58, fall=130)
        if broken is lower:
            blow.hold(upper, fade=0)
        else:
            blow.shake(lower, .1, .4, 5)


@skeleton("spines/v14/daoju_js.json", "appear jz chufa_s_da die appear_heng jz_heng chufa_h_da die_heng")
def glue(rig):
    # A tile's face sits above its middle, and so does the gap between two rows.
    strips = rig.part(GLUE, 40, 132, at=(0, 8), opacity=0), rig.part(GLUE, 40, 132, at=(0, 5), scale=(1.25, .95), turn=90, opacity=0)
    for strip, ending, tug in zip(strips, ("", "_heng"), ("chufa_s_da", "chufa_h_da")):
        rig.animation("appear" + ending, .5).hold(strip, fade=1).scale(strip, (0, 0), (.2, (.7, 1.2), OUT), (.35, (1.25, .92)), (.5, 1))
        rig.animation("jz" + ending, 2.4).hold(strip, fade=1).pulse(strip, (1.07, .98))
        rig.animation(tug, .5).hold(strip, fade=1).scale(strip, (0, 1), (.12, (1.7, .82), OUT), (.27, (.75, 1.1)), (.4, (1.15, .96)), (.5, 1))
        snap = rig.animation("die" + ending, .6).scale(strip, (0, 1), (.16, (2.2, .6), OUT)).fade_out(strip, .08, .1)
        snap.burst(.1, GLUE_DROP, 32, 10, 120, seconds=.5, fall=90)


@skeleton("spines/v14/daoju_mg.json", " ".join(f"appear_{way} idle_{way} chufa_{way}_da die_{way}" for way in "sh"))
def fence(rig):
    for way, rail in (("s", rig.part(FENCE, 44, 156, opacity=0)), ("h", rig.part(FENCE, 44, 156, at=(0, 4), turn=90, opacity=0))):
        rig.animation(f"appear_{way}", .45).hold(rail, fade=1).scale(rail, (0, (1, 0)), (.22, (.85, 1.15), OUT), (.34, (1.1, .96)), (.45, 1))
        rig.animation(f"idle_{way}", 1).hold(rail, fade=1)
        rig.animation(f"chufa_{way}_da", .45).hold(rail, fade=1).shake(rail, 0, .45, 8).scale(rail, (0, 1), (.08, (1.3, 1), OUT), (.3, 1))
        rig.animation(f"die_{way}", .6).shake(rail, 0, .18, 12).fade_out(rail, .1, .08).burst(.1, SPLINTER, 52, 8, 130, seconds=.5, fall=110)


def thumbs_up(finish, sparks):
    def fill(rig):
        mark = rig.part(rosette(104, finish, outlined(WHITE, 3, illustration("thumbs-up", 58))), 108)
        praise = rig.animation("animation", 1.1).pop_in(mark, .05, .35).turn(mark, (0, 30), (.3, -10, OUT), (.5, 0))
        praise.move(mark, (0, 0), (.75, (0, 34), OUT), (1.1, (0, 70), IN)).fade_out(mark, .8, .3).burst(.15, size=28, count=sparks, reach=95)
    return fill


skeleton("spines/v14/spine_dianzan1.json", "animation")(thumbs_up("blue", 6))
skeleton("spines/v14/spine_dianzan2.json", "animation")(thumbs_up("red", 10))


@skeleton("spines/v14/spine_guzhang.json", "animation_2")
def applause(rig):
    whole = rig.group()
    light = rig.part(rays(260), 260, parent=whole, additive=True)
    hands = rig.part(sticker("clapping-hands", 124), 140, parent=whole)
    clap = rig.animation("animation_2", 1.5).pop_in(whole).spin(light, 60).move(whole, (0, 0), (1.5, (0, 50), OUT)).fade_out(whole, 1.2, .3).confetti(.15, 24, 170, seconds=1.1)
    for beat in (.35, .6, .85):
        clap.scale(hands, (beat, 1), (beat + .08, (.82, 1.08), IN), (beat + .25, 1, OUT)).turn(hands, (beat, 0), (beat + .08, -9), (beat + .25, 0))


picture("plexory/v14/huojian1.png", 130, 70, ROCKET)
particles("particles/v14/t_1.plist", sparkle(48), 48, count=50, duration=ENDLESS, life=(.35, .1), speed=(50, 30), area=(8, 8), size=(14, 6), end_size=56,
          colour="#ffe9a0", end_colour="#ff6b2a")
particles("particles/v14/particle_huojian.plist", glow(64, "#ffb040"), 64, count=260, duration=.08, life=(.55, .2), speed=(380, 200), gravity=(0, -420),
          size=(52, 20), end_size=10, colour_variance=.25, additive=True)
picture("particles/v14/particle_huojian2.png", 64, 64, sparkle(64))

picture("plexory/v14/debuffTipsBg.png", 120, 120, faded(.92, box(116, 116, 30, paint("dark"))), box(114, 114, 29, "none", "#e8b565", 4))
