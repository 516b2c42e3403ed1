"""The level-end screen and the reward dialogs."""
from kit import *

STAR_BOX = "purple"

picture("plexory/gamefinish/game_icon_paihang.png", 64, 64, round_button(64, "wood", None, illustration("bar-chart", 36)))
picture("plexory/gamefinish/targetMark.png", 76, 76, round_button(76, "green", "tick", roundness=.5))

for track in ("finish/jindutiao.png", "plexory/v3/jindutiao_1.png"):
    surface(track, 400, 40, groove, "#4a2a12")
picture("finish/jindutiao1.png", 390, 30, box(390, 30, 15, gradient("#7fce3c", "#3c9a1e")), at(0, -9, faded(.3, box(374, 4, 2, WHITE))))
picture("finish/starIcon.png", 64, 64, star(64))
picture("finish/medal.png", 230, 230, medal(230, "gold", star(92, "red")))
picture("finish/baoxiang.png", 110, 110, faded(.7, glow(110)), chest(88, STAR_BOX))

picture("UI/starbox/guang.png", 560, 560, rays(560))
picture("UI/starbox/jinbiicon.png", 124, 150, at(0, -18, coin_pile(112, 2)))

picture("UI/endreward/stage.png", 250, 444, box(250, 444, 0, "#120a24"), at(0, 40, oval(400, 520, radial("#4a2670", ("#2a1548", .8), ("#120a24", 0)))))
picture("UI/endreward/deng.png", 52, 40, *(at(0, y, box(42, 9, 4.5, WHITE)) for y in (-9, 9)))
picture("UI/endreward/jinbi.png", 116, 116, coin_pile(114, 3))

picture("UI/dailybonus/jinbi.png", 140, 140, coin_pile(136, 3))
picture("UI/freecoin/Game_frame_jinbidi.png", 574, 280, box(570, 276, 34, gradient("#fffdf4", "#fff3d2"), "#ecd09a", 3), sparkles(540, 250, 9, 30, "#ffd75e"))

picture("UI/activity/reward/lihe.png", 220, 220, gift(216))
picture("UI/activity/reward/tishi.png", 110, 110, bulb(108))
picture("UI/activity/postcard/card_boarder.png", 402, 278, raised(402, 278, 22, "cream", box(372, 242, 6, PAPER), lip=4))

picture("UI/getstar/dikuang.png", 620, 680, at(0, -38, panel(620, 604)), at(0, 62, well(520, 270)), at(0, -205, sparkles(500, 100, 9, 40, "#ffd75e")))
picture("UI/getstar/titlebg.png", 520, 116, ribbon(520, 116))
picture("UI/getstar/star_big.png", 76, 76, star(76))
picture("UI/newgame/xingxing1.png", 68, 68, star(68))
picture("UI/getstar/baoxiang.png", 120, 120, chest(116, STAR_BOX))
surface("UI/getstar/jindutiao2.png", 400, 42, groove)
picture("UI/getstar/jindutiao1.png", 388, 36, at(0, 3, bar(388, 30)))
