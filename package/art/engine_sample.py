"""What the gallery's page of engine features shows. The game itself uses none of it."""
from kit import *

surface("sample/card.png", 120, 120, card)
surface("sample/row.png", 100, 54, well, PAPER, 18)
surface("sample/button.png", 200, 90, button, "green")
surface("sample/groove.png", 200, 36, groove)
surface("sample/bar.png", 192, 28, bar)
picture("sample/gear.png", 84, 90, round_button(84, "wood", "gear"))
picture("sample/ring.png", 84, 84, ring(34, GREEN, 14))
picture("sample/tile.png", 140, 150, tile(45))
picture("sample/star.png", 130, 130, star(126))
picture("sample/streak.png", 32, 32, box(32, 32, 0, gradient(CREAM, GOLD, RED, GOLD, CREAM, across=True)))
particles("sample/fountain.plist", star(40), 40, count=24, duration=ENDLESS, life=(1.1, .1), angle=(90, 14), speed=(430, 50),
          gravity=(0, -700), size=(34, 8), opacity=(1, .6))


@skeleton("sample/banner.json", animations="idle", slots="title")
def banner(rig):
    light = rig.part(rays(230), 230)
    cloth = rig.part(ribbon(400, 100), 400, 100)
    rig.slot("title", at=(0, 8), parent=cloth)
    rig.animation("idle", 4).sway(cloth).spin(light, 30)
