"""Tiles, combos and the special cards."""
from kit import *


def clack(pitches, step=.03, start=0, force=.7):
    """Tile on tile."""
    return notes(WOODBLOCK, pitches, step, start, .1, force) + hiss(.025, 3600, 2600, start, force * .35, attack=.08)


def crumble(pieces, hertz, start=0, step=.045):
    return [crack for i in range(pieces) for crack in hiss(.07, hertz * (1.2 if i % 2 else 1), hertz * .5, start + step * i, .7 * .8 ** i, attack=.06)]


sound("sound/synthesis2.mp3", clack("G5 C6"), notes(KALIMBA, "E5 A5", .05, .02), notes(CELESTA, "E6", start=.08, force=.45))
sound("sound/cubeShake.mp3", clack("E5 D5 E5", .06, force=.5), level=.6)
sound("sound/moveBack.mp3", clack("C5 G4", .05), notes(MARIMBA, "A3", force=.5), level=.65)
sound("sound/number_copy.mp3", clack(run("C4", 10), .05, force=.5), notes(HARP, run("C4", 10), .05, force=.6), level=.8)
sound("sound/washCard.mp3", clack("C5 G5 D5 A4 E5 C5 A5 D5 G4 E5 G5 C5 A5 E5", .048), hiss(.75, 900, 2600, force=.25), level=.8)
sound("sound/btnTips.mp3", notes(CELESTA, "G5 C6 E6 G6", .06), notes(VIBRAPHONE, "C5", force=.5), level=.8)
sound("sound/rocket.mp3", hiss(.5, 400, 4200, force=.8, attack=.3), notes(PAN_FLUTE, run("G5", 5), .06, hold=.07, force=.5), level=.75)
sound("sound/cubeBreak.mp3", notes(TAIKO, "C4", force=.7), clack("A5 E5 C5", .04), crumble(4, 2400))
sound("sound/collectCardsLizi.mp3", notes(CELESTA, run("A5", 5), .04, force=.6), hiss(.3, 2500, 6000, force=.1), level=.7)
sound("sound/collectCardDone.mp3", notes(MARIMBA, "G5 C6", .07), notes(GLOCKENSPIEL, "E6", start=.14, force=.5), level=.85)

sound("sound/combo.mp3", notes(KOTO, run("G4", 4), .05), notes(CELESTA, "G5+C6", start=.2))
# Each word of praise starts higher and runs further than the one before.
for rank, (word, first, chord) in enumerate((("good", "C4", "A5"), ("awesome", "E4", "G5+C6"), ("excellent", "G4", "C6+E6"),
                                             ("amazing", "A4", "C6+E6+A6"), ("unbelievable", "C5", "E6+G6+C7"))):
    steps = 3 + 2 * rank
    sound(f"sound/v9/combo_{word}.mp3", notes(HARP, run(first, steps), .045), notes(CELESTA, chord, start=.045 * steps, hold=.6),
          notes(STRINGS, "C4+G4", hold=.3 + .1 * rank, force=.1 * rank))
sound("sound/v9/master.mp3", notes(TAIKO, "C3 . C3", .08, force=.6), notes(KOTO, "A4 C5 D5 E5 G5 . A5+E5", .06), notes(GLOCKENSPIEL, "A6", start=.36, force=.4))

sound("sound/v14/ice_show.mp3", notes(GLOCKENSPIEL, run("A6", 5, down=True), .06, force=.5), hiss(.5, 6500, 3500, force=.2), level=.7)
sound("sound/v14/ice_click.mp3", notes(GLOCKENSPIEL, "A6", hold=.06, force=.5), crumble(1, 5500), level=.55)
sound("sound/v14/ice_merge.mp3", crumble(5, 5800), notes(GLOCKENSPIEL, "E6 A6 D6 G6", .04, force=.6), level=.85)
sound("sound/v14/vine_click.mp3", notes(PIZZICATO, "D4"), hiss(.14, 2600, 1600, force=.3), level=.6)
sound("sound/v14/vine_move.mp3", notes(PIZZICATO, run("G3", 5), .07), hiss(.45, 1400, 3200, force=.3), level=.7)
sound("sound/v14/vine_merge.mp3", crumble(2, 3000), notes(PIZZICATO, "G4 C5 E5", .05), hiss(.3, 3400, 1400, .06, .25), level=.85)
sound("sound/v14/box_show.mp3", notes(MARIMBA, "C3 E3 G3", .1), clack("C4 E4 G4", .1, force=.5), level=.75)
sound("sound/v14/box_click.mp3", clack("A3 A3", .08), notes(MARIMBA, "A2", force=.5), level=.65)
sound("sound/v14/box_merge.mp3", clack("G3 D4", .05), crumble(3, 1500), level=.85)
sound("sound/v14/box_merge_all.mp3", clack("G3 D4 A4", .05), crumble(5, 1700), notes(KALIMBA, "C5 E5 G5", .06, .1))
sound("sound/v14/board_show.mp3", notes(TAIKO, "G3 C4", .12, force=.6), clack("D4 G4", .12), level=.75)
sound("sound/v14/board_click.mp3", notes(TAIKO, "A3", hold=.1, force=.5), clack("C4"), level=.65)
sound("sound/v14/board_broken.mp3", notes(TAIKO, "E3"), crumble(6, 1300), clack("E4 C4 A3", .07, .05))
sound("sound/v14/glue_show.mp3", notes(KALIMBA, "C4 G3 D4 A3", .08), hiss(.35, 250, 700, force=.3), level=.7)
sound("sound/v14/glue_touch.mp3", notes(KALIMBA, "D4 A3", .05), hiss(.12, 800, 220, force=.4), level=.6)
sound("sound/v14/glue_merge.mp3", hiss(.14, 250, 1600, force=.5, attack=.85), notes(KALIMBA, "G4 D5 G5", .04, .11), level=.85)
sound("sound/v14/hammer_use.mp3", hiss(.22, 500, 2200, force=.3, attack=.8), notes(TAIKO, "C3", start=.22, force=1), crumble(5, 2000, .22),
      notes(CELESTA, "C6 E6 G6", .05, .32, force=.6))
sound("sound/v14/debuff_1.mp3", notes(VIBRAPHONE, "C5 E5 G5", .07), level=.8)
sound("sound/v14/debuff_2.mp3", notes(VIBRAPHONE, "E5 G5 A5 C6", .07), level=.9)
sound("sound/v14/debuff_3.mp3", notes(VIBRAPHONE, "G5 A5 C6 . C6+E6", .07), notes(HARP, run("C4", 8), .04),
      *(hiss(.05, 1900, 1300, .3 + .11 * clap, .35, attack=.06) for clap in range(5)))
