"""Buttons and dialogs."""
from kit import *

sound("sound/button.mp3", notes(MARIMBA, "G5", hold=.08), notes(WOODBLOCK, "C5", force=.3), level=.7)
