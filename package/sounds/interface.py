"""Buttons and dialogs."""
from kit import *

for path in ("sound/button.mp3", "sub_button.mp3", "sub_button.wav"):
    sound(path, notes(MARIMBA, "G5", hold=.08), notes(WOODBLOCK, "C5", force=.3), level=.7)
sound("sound/close_button.mp3", notes(MARIMBA, "E5 C5", .055, hold=.08), level=.65)
sound("sound/popDialog.mp3", notes(KALIMBA, "G4 D5", .06), hiss(.14, 600, 2200, force=.15), level=.6)
sound("sound/mrtz_day_choose.mp3", notes(KALIMBA, "A5"), notes(WOODBLOCK, "E5", force=.3), level=.65)
sound("sound/badgeIOut.mp3", hiss(.3, 2400, 500), level=.45)
