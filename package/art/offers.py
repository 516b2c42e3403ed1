"""The pieces of the two timed offers."""
from kit import *

picture("UI/specialBuy/jinbiDi.png", 560, 330, at(0, -8, well(556, 310, "#ffe7ab", 36)), rays(300), at(0, -58, chest(200, "red", opened=True)), sparkles(480, 280, 9))
picture("UI/specialBuy/jinbi.png", 300, 120, at(-84, -2, coin_pile(124, 4)), at(84, -2, mirrored(coin_pile(124, 4))), at(0, -2, coin_pile(124, 5)))
surface("UI/specialBuy/reward_di.png", 240, 60, raised, 24, "red", lip=3, shadow=1)
picture("UI/specialBuy/Game_frame_jiagedi.png", 320, 100, box(316, 86, 30, paint("cream"), "#e8b565", 3))
picture("UI/specialBuy/xian.png", 170, 10, stroke("M-82 2L82 -2", RED, 2.5))
picture("UI/specialBuy/biao.png", 240, 50, box(240, 50, 25, "#4a2810"))

picture("UI/iapnewshop/hongdi.png", 124, 124, at(0, -4, rosette(120, "red")))
picture("UI/iapnewshop/clock.png", 44, 44, illustration("alarm-clock", 42))
picture("UI/iapnewshop/jinbi_icon.png", 48, 48, coin(48))
surface("UI/iapnewshop/anniu.png", 250, 78, button, "green")
picture("UI/iapnewshop/NewBundle/gift2.png", 60, 60, bulb(58))
surface("UI/iapnewshop/NewBundle/libaoDialog/rewardDi.png", 440, 76, pill, "#2c1250", .6)
picture("UI/iapnewshop/NewBundle/libaoDialog/line.png", 480, 12,
        box(480, 3, 1.5, gradient((GOLD, 0), (GOLD, 1, .25), (GOLD, 1, .75), (GOLD, 0), across=True)), polygon(spikes(2, 6, 10), GOLD))
