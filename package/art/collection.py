"""The way to the collection, and the boards that hold its postcards."""
from kit import *

picture("UI/challenge/new/shoucang.png", 92, 92, round_button(92, "cream", None, trophy(64)))
picture("UI/challenge/new/fanhui.png", 92, 92, round_button(92, "cream", "back"))
surface("UI/challenge/new/biaoti.png", 500, 100, raised, 34, "paper")
surface("UI/hall/collection/challenge/jiangbeiban.png", 320, 290, card)
picture("UI/hall/collection/challenge/yun.png", 300, 270, at(0, -35, box(280, 188, 16, PAPER)))
