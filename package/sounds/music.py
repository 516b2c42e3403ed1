"""The background music: twenty-four slow bars of harp, with a tune passed between koto and flute."""
from kit import *

QUAVER = .42
BAR = 8 * QUAVER

# chord: (the harp's figure, the held notes under it)
CHORDS = {
    "C": ("C3 G3 C4 E4 G4 E4 D4 .", "C3+G3+E4"),
    "Am": ("A2 E3 A3 C4 E4 C4 A3 .", "A2+E3+C4"),
    "F": ("F2 C3 A3 C4 G4 E4 C4 .", "F2+C3+A3"),
    "G": ("G2 D3 G3 A3 D4 A3 G3 .", "G2+D3+A3"),
    "Dm": ("D3 A3 C4 D4 E4 D4 A3 .", "D3+A3+C4"),
}
PROGRESSION = "C Am F G C Am G C  F C Dm Am F C Dm G  C Am F G Am F G C".split()

THEME = ["E5 . . G5 A5 . G5 .", "E5 . D5 C5 A4 . . .", "C5 . . D5 E5 . G5 E5", "D5 . . . . . . ."]
ANSWER = ["E5 . . G5 A5 . C6 .", "A5 . G5 E5 C5 . . .", "D5 . E5 D5 A4 . G4 .", "C5 . . . . . . ."]
BRIDGE = ["A4 . . . C5 . D5 .", "E5 . . . . . G5 .", "A5 . . G5 E5 . D5 .", "E5 . . . . . . .",
          "C5 . . . A4 . C5 .", "G5 . . . E5 . . .", "D5 . . E5 D5 . C5 .", "D5 . . . . . . ."]
FAREWELL = ["E5 . . G5 A5 . E5 .", "G5 . E5 D5 C5 . A4 .", "G4 . A4 . D5 . . .", "C5 . . . . . . ."]


def melody(instrument, bars, first_bar, force):
    """Each note rings until the next, for a minim and a half at most."""
    played = notes(instrument, " ".join(bars), QUAVER, first_bar * BAR, force=force)
    ends = [note.start for note in played[1:]] + [played[-1].start + BAR]
    return [note._replace(seconds=min(end - note.start, 6 * QUAVER)) for note, end in zip(played, ends)]


accompaniment = [notes(HARP, CHORDS[chord][0], QUAVER, bar * BAR, 3 * QUAVER, .42) + notes(PAD, CHORDS[chord][1], start=bar * BAR, hold=BAR, force=.12)
                 for bar, chord in enumerate(PROGRESSION)]
chimes = [notes(CELESTA, figure, QUAVER / 2, (bar + .5) * BAR, force=.25) for bar, figure in ((3, "G5 A5 D6"), (7, "E6 D6 C6"), (15, "D6 E6 G6"), (19, "A5 G5 D6"))]

music("sound/bgmusic.mp3", len(PROGRESSION) * BAR, *accompaniment, *chimes,
      melody(KOTO, THEME + ANSWER, 0, .5), melody(FLUTE, BRIDGE, 8, .36), melody(KOTO, THEME + FAREWELL, 16, .5), melody(VIBRAPHONE, THEME, 16, .25))
