"""Particles that fill the whole screen."""
from kit import *

particles("particles/xue.plist", glow(32, WHITE), 32, count=90, duration=ENDLESS, life=(14, 2), angle=(270, 15), speed=(110, 40), area=(420, 0),
          size=(22, 10), opacity=(.9, .4))
particles("particles/lihua.plist", box(30, 16, 4, WHITE), 32, count=600, duration=.25, life=(2, .4), angle=(70, 16), speed=(1150, 380), gravity=(0, -1000),
          size=(24, 8), spin=360, colour="#d9b399", colour_variance=.55, opacity=(1, .6))
