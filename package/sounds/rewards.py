"""Round ends, prizes and events."""
from kit import *


def fanfare(tune, chord, step=.11):
    """A tune on plucked strings that lands on a ringing chord."""
    landing = step * len(tune.split())
    return (notes(KOTO, tune, step) + notes(MARIMBA, tune, step, force=.6) + notes(CELESTA, chord, start=landing, hold=.9)
            + notes(HARP, "C3 G3 C4 E4 G4", .03, landing, .9) + notes(STRINGS, "C4+G4+E5", start=landing, hold=.7, force=.4))


def glitter(start, first="C6", count=6):
    return notes(MUSIC_BOX, run(first, count), .05, start, force=.45)


sound("sound/new_level.mp3", notes(HARP, run("G3", 8), .045), notes(VIBRAPHONE, "C5+G5", start=.36, hold=.7), hiss(.4, 500, 2600, force=.1))
sound("sound/number_goal.mp3", hiss(.25, 500, 2400, force=.2), notes(KOTO, "D5 G5 A5", .09, .1), level=.85)
sound("sound/number_goal2.mp3", notes(MARIMBA, "C5+G5"), notes(GLOCKENSPIEL, "C6", force=.5), level=.8)
sound("sound/congratulate.mp3", fanfare("G4 C5 E5 G5 . E5", "G5+C6+E6"), glitter(.75))
sound("sound/jiesuan.mp3", fanfare("E5 D5 C5 D5 . G4", "E5+G5+C6", .13))
sound("sound/End_Score.mp3", notes(XYLOPHONE, " ".join(f"{note} {note}" for note in run("C5", 9).split()), .05, hold=.04, force=.5), level=.6)
sound("sound/End_Score_b.mp3", notes(CELESTA, "G5 C6+E6", .08, hold=.6), notes(MARIMBA, "C4+C5", start=.08), level=.9)

sound("sound/collectGems.mp3", notes(GLOCKENSPIEL, "E6 A6 G6 C7 A6 E6 G6 C7", .05, hold=.08, force=.55), level=.7)
sound("sound/fly.mp3", hiss(.55, 700, 4200, force=.35), glitter(0, "G5", 8), level=.65)
sound("sound/flyProp_game.mp3", notes(KALIMBA, "C5 G5", .06), notes(CELESTA, "C6", start=.12), level=.8)
sound("sound/flyProp_main.mp3", notes(VIBRAPHONE, "E5+A5"), glitter(.05, "A5", 4), level=.8)
sound("sound/bonus.mp3", fanfare("C5 E5 G5", "C6+E6", .08), glitter(.3))
sound("sound/starBox.mp3", notes(CELESTA, "A5 E6", .07, hold=.5), notes(MARIMBA, "A4"), level=.85)
sound("sound/starBoxCard.mp3", hiss(.16, 1200, 4000, force=.3), notes(KALIMBA, "G5", start=.08), level=.7)
sound("sound/knock_seal.mp3", notes(TAIKO, "G3", hold=.1), notes(WOODBLOCK, "C4"), hiss(.05, 1500, 700, force=.4, attack=.06), level=.85)

# The wheel's pegs slow down over its four seconds.
sound("sound/turntable.mp3", *(notes(WOODBLOCK, "A5" if peg % 2 else "G5", start=4 * (1 - (1 - peg / 46) ** .45), hold=.04, force=.6) for peg in range(46)), level=.6)
sound("sound/scoreChange1.mp3", notes(WOODBLOCK, "A5", hold=.04), level=.5)
sound("sound/turntable_reward.mp3", fanfare("E5 G5", "C6+E6", .09))
sound("sound/turntable_Bigreward1.mp3", fanfare("C5 C5 E5 G5 . E5 G5 A5", "C6+E6+G6", .09), notes(TAIKO, "C3", start=.72, force=.6), glitter(.8, "G5", 9))

sound("sound/v15/collectSound.mp3", notes(KALIMBA, "E5 A5", .05), notes(MUSIC_BOX, "E6", start=.1, force=.5), level=.7)
sound("sound/v15/collectActReward.mp3", fanfare("A4 C5 D5 E5 G5", "G5+C6+E6", .09), glitter(.5, "E6", 5))
sound("sound/v15/rankUp.mp3", notes(HARP, run("C4", 13), .06), hiss(.8, 500, 3200, force=.12, attack=.7), level=.8)
sound("sound/v15/rankDone.mp3", notes(TAIKO, "C4", force=.5), notes(VIBRAPHONE, "C5+E5+G5", hold=.6), glitter(.08, "G5", 4), level=.9)
