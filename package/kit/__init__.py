"""All that a recipe needs: `from kit import *`. See docs/package.md."""
from .audio import (BELLS, CELESTA, FLUTE, GLOCKENSPIEL, HARP, KALIMBA, KOTO, MARIMBA, MUSIC_BOX, PAD, PAN_FLUTE, PIZZICATO, STRINGS, TAIKO,
                    VIBRAPHONE, WOODBLOCK, XYLOPHONE, hiss, music, notes, run, sound)
from .boxes import RewardBox
from .data import plain, table
from .emitters import ENDLESS, particles
from .illustrations import illustration
from .light import *
from .obstacles import *
from .motion import BACK, IN, LINEAR, OUT, SMOOTH, STEP
from .pictures import digits, lettering, picture, surface
from .scenery import *
from .skeletons import skeleton
from .surfaces import *
from .svg import *
from .symbols import SYMBOLS, symbol
from .things import *
from .tiles import *
