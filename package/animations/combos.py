"""The combo words and their bursts, the collect goals, and the automatic merges."""
from kit import *

# The game loads the words at this scale, so they are drawn that much larger to stay sharp.
WORD_SCALE = 1.5
# word: (finish, font size on screen, width on screen)
WORDS = {"Good": ("green", 68, 200), "Awesome": ("blue", 62, 300), "Excellent": ("purple", 82, 400), "Amazing": ("red", 106, 500), "Unbelievable": ("gold", 108, 740)}


def shout(word, size, finish):
    light, base, lip = FINISHES[finish]
    return (at(0, size * .06, text(word, size, lip, mix(lip, SHADE, .4), size * .3)) + text(word, size, lip, WHITE, size * .26)
            + text(word, size, gradient(mix(light, WHITE, .65), light, base), lip, size * .14))


@skeleton("spines/v9/Combo_zi.json", " ".join(WORDS))
def combo_words(rig):
    for tier, (word, (finish, size, width)) in enumerate(WORDS.items()):
        whole = rig.group(opacity=0)
        rig.part(faded(.8, glow(100, FINISHES[finish].light)), 100, parent=whole, scale=(width / 115, size / 55), additive=True)
        letters = rig.part(shout(word, size, finish), width, size * 1.6, parent=whole, scale=1 / WORD_SCALE)
        cheer = rig.animation(word, 1.2).fade(whole, (0, 0), (.08, 1), (.9, 1), (1.2, 0)).pop_in(whole, 0, .35).turn(letters, (0, 12), (.2, -3, OUT), (.4, 0))
        cheer.move(whole, (0, 0), (.9, (0, 22), OUT), (1.2, (0, 55), IN)).burst(.1, size=26, count=6 + 2 * tier, reach=50 + width * .25)


@skeleton("spines/v9/combo_pmh.json", "1 2 3")
def combo_bursts(rig):
    for grade in (1, 2, 3):
        burst = rig.animation(str(grade), 1.4).shockwave(0, 420 + 140 * grade, seconds=.55).burst(0, star(44), 44, 6 + 3 * grade, 260 + 50 * grade, seconds=.9, fall=90)
        if grade > 1:
            burst.confetti(.05, 18 * grade, 400, seconds=1.3)
        if grade > 2:
            for i, spot in enumerate(((-220, 250), (230, 170), (-170, -230), (200, -260))):
                burst.shockwave(.2 + .13 * i, 240, spot, colour=FESTIVE[i]).burst(.2 + .13 * i, count=8, reach=140, at=spot)


@skeleton("spines/v9/combo_da.json", "animation")
def combo_master(rig):
    light = rig.part(rays(500), 500, at=(0, 50), scale=1.7, additive=True)
    crown = rig.part(illustration("crown", 250), 250, at=(0, 230))
    upper = rig.part(shout("Combo", 124, "red"), 480, 190, at=(0, 50))
    lower = rig.part(shout("Master", 160, "gold"), 620, 230, at=(0, -95))
    show = rig.animation("animation", 2.2).fade_in(light, .2, .4).spin(light, 50).slide_in(upper, (-500, 0)).slide_in(lower, (500, 0), .15).drop_in(crown, .45)
    show.shockwave(.7, 760, (0, 50)).confetti(.7, 48, 440, (0, 150)).twinkle(600, 420, 8, (0, 50), 60)


# ---- Collect goals ----

# A tray for the cards still to collect, sized for one small card with its count or tick at the corner; the game
# widens it for more.
surface("plexory/collect/di.png", 180, 140, lambda w, h: at(0, 4, panel(w, h - 4, radius=34, border=7)))
# The hollow where a card to collect will land, in the card's own size: a recess with a stitched rim, so that it reads
# as a place waiting for its card.
picture("plexory/collect/kong.png", 140, 150, at(0, -6, well(128, 130, "#ecd2a0", radius=18),
                                                   box(112, 114, 12, "none", "#c49a5c", 4).replace("/>", ' stroke-dasharray="12 9"/>')))
picture("plexory/collect/duihao.png", 72, 72, badge(72, "green", symbol("tick", 44, WHITE, FINISHES["green"].lip)))
particles("particles/shouji_tuowei.plist", sparkle(64), 64, count=70, duration=ENDLESS, life=(.4, .12), speed=(40, 30), area=(8, 8), size=(70, 24), end_size=10,
          colour="#fff3b0", end_colour="#ffa030")

# The icon fills its hollow as the score nears the target.
for ending, icon in (("", illustration("crown", 44)), ("2", illustration("framed-picture", 42))):
    picture(f"plexory/targetIconBg{ending}.png", 52, 52, outlined("#632309", 2.5, tinted("#fff6e0", icon)), faded(.3, icon))
    picture(f"plexory/targetIcon{ending}.png", 52, 52, icon)


@skeleton("spines/mahjong/spine_peng.skel", "boom")
def targets_collected(rig):
    light = rig.part(rays(420), 420, opacity=0, additive=True)
    rig.animation("boom", 1.3).flash(light, 0, 1.3, 1.2).spin(light, 40).shockwave(.15, 420).burst(.15, star(28), 28, 14, 240, seconds=.9, fall=60)


# ---- Automatic merges ----

picture("plexory/v15/autoMergeCard.png", 140, 150, tile(None, "ivory", box(118, 114, 13, paint("purple")), rays(116), sticker("high-voltage", 92)))
picture("plexory/v15/tuowei.png", 64, 128, clipped(box(64, 128, 0, WHITE), blurred(3, polygon([(0, -62), (13, 52), (0, 60), (-13, 52)], "#ffc93c")),
                                                    blurred(1, polygon([(0, -30), (5, 52), (-5, 52)], WHITE))))

TILE_SHARD = polygon([(-15, -9), (6, -16), (16, 6), (-6, 15)], paint("ivory"), "#c9bfa4", 2) + polygon([(16, 6), (-6, 15), (-5, 19), (16, 11)], FINISHES["ivory"].lip)
for name, drawing, size in (("sui_kuai", TILE_SHARD, 44), ("2sui_kuai1", TILE_SHARD, 30), ("2sui_kuai2", sparkle(40), 44)):
    particles(f"particles/v15/{name}.plist", drawing, 40, count=90, duration=.15, life=(.7, .2), angle=(90, 70), speed=(430, 200), gravity=(0, -1900),
              area=(45, 45), size=(size, 14), opacity=(1, .3))


@skeleton("spines/v15/xc_lz.json", "sui_1 sui_2")
def shattering(rig):
    rig.animation("sui_1", .8).burst(0, TILE_SHARD, 40, 14, 170, seconds=.8, fall=260)
    rig.animation("sui_2", .7).shockwave(0, 280).burst(0, TILE_SHARD, 40, 10, 220, seconds=.6).burst(0, reach=160)


def banner(width, height, finish, seconds):
    def fill(rig):
        cloth = rig.part(ribbon(width, height, finish), width, height)
        rig.slot("zi", at=(0, height * .1), parent=cloth)
        rig.animation("animation", seconds).pop_in(cloth).fade_out(cloth, seconds - .3, .3).twinkle(width, height, 6)
    return fill


skeleton("spines/v15/autoMerge/teshu_1.json", "animation", slots="zi")(banner(720, 130, "purple", 2.2))
skeleton("spines/v15/autoMerge/teshu_2.json", "animation", slots="zi")(banner(340, 100, "orange", 1.5))
