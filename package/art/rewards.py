"""Coins, experience and props."""
from kit import *

picture("UI/common/jb.png", 60, 60, coin(60))
picture("UI/start/jinbi.png", 64, 64, coin(64))
picture("UI/start/exp.png", 64, 64, star(64, "blue"))
picture("UI/common/EXP1.png", 48, 48, star(48, "blue"))
picture("UI/start/jb_ditiao.png", 175, 54, pill(175, 54))
picture("UI/start/Game_icon_jiahao.png", 32, 32, round_button(32, "green", "plus", roundness=.5))
picture("plexory/daoju+3.png", 110, 110, bulb(108))

picture("Icon/tub1.png", 68, 68, coin(68))
for number, prop in ((2, "hammer"), (3, "magic-wand"), (4, "magnifying-glass-tilted-left"), (5, "rocket"), (6, "bomb"), (7, "hourglass-done")):
    picture(f"Icon/tub{number}.png", 110, 110, sticker(prop, 110))
picture("Icon/tub8.png", 110, 110, bulb(108))
