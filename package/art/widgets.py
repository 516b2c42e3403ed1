"""Pictures of the kit's optional widgets: the portal, the shortcut offer, the video bar, the option dialog and the tilt hints."""
from kit import *


def button_pair(normal, pressed, w, h, finish, content):
    picture(normal, w, h, button(w, h, finish, content))
    picture(pressed, w, h, at(0, 2, button(w, h, finish, content), scale=.94))


def sign(name, size, finish):
    return symbol(name, size, WHITE, FINISHES[finish].lip)


for number in range(1, 10):
    picture(f"portal/{number}.png", 56, 50, scaled(.33, tile(10 + number)))
button_pair("portal/ui_start.png", "portal/ui_start1.png", 180, 100, "green", sign("play", 52, "green"))

picture("shortcut/add_2_screen.png", 96, 96, round_button(96, "blue", "home"))
picture("shortcut/ui_gb.png", 72, 72, round_button(72, "red", "close", roundness=.5))
picture("shortcut/ui_tkt.png", 540, 600, panel(540, 600), at(0, -70, well(440, 330), at(-120, 0, tile(45)), symbol("arrow", 64, GOLD, INK),
                                                              at(125, 0, illustration("mobile-phone", 190))))
button_pair("shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png", 280, 104, "green", sign("tick", 56, "green"))

picture("awv/bar.png", 170, 150, panel(170, 150, radius=34, border=9))
picture("awv/bar1.png", 170, 150, at(0, -4, blurred(2, box(156, 130, 32, "none", "#fff3b0", 7))))
picture("awv/f1.png", 90, 90, video(88))
picture("awv/f2.png", 90, 90, video(80))
picture("awv/x1.png", 48, 48, round_button(48, "red", "close", roundness=.5))
picture("awv/x2.png", 48, 48, round_button(43, "red", "close", roundness=.5))

button_pair("common/ui_btnn_1.png", "common/ui_btnn_2.png", 130, 104, "gold", illustration("video-game", 72))
picture("ui_battery_icon.png", 96, 96, round_button(96, "cream", None, illustration("battery", 62)))
picture("UI/PRIVACY.png", 96, 96, round_button(96, "blue", "lock"))

surface("ui_button_buy.png", 200, 84, button, "green", sign("tick", 44, "green"))
surface("ui_button_cancel.png", 200, 84, button, "red", sign("close", 44, "red"))
surface("ui_xb.png", 480, 76, card, radius=22)
picture("ui_gx.png", 48, 48, symbol("tick", 46, FINISHES["green"].light, FINISHES["green"].lip))
surface("ui_slt.png", 750, 100, raised, 20, "wood")
picture("ui_choose.png", 220, 64, row(64, star(44), star(58), star(44)))
picture("ui_cancel.png", 72, 72, round_button(72, "red", "close", roundness=.5))

picture("common/zzgc_gj_zsjt.png", 150, 150, sticker("mobile-phone", 130), at(48, -44, symbol("restart", 46, GOLD, INK)))
picture("zzgc_gj_jt_1.png", 72, 72, at(0, 0, symbol("arrow", 68, GOLD, INK), turn=90))
picture("zzgc_gj_jt_2.png", 72, 72, at(0, 0, symbol("arrow", 68, GOLD, INK), turn=-90))
