"""The cards in both skins, their frames and marks, and the table that they lie on in each theme."""
from kit import *

CARD_W, CARD_H = 140, 148

for skin in (0, 1):
    for tile_id in FACE_IDS:
        picture(f"cards/{skin}/{tile_id}.png", CARD_W, CARD_H, card_tile(skin, face(tile_id)))
        for folder, tint in enumerate(("#9fb8a8", "#c9bda6")):
            veil = at(0, -CARD_RISE, faded(.3, box(*CARD_FACE, 16, tint)))
            picture(f"cards_gray/{folder}/{skin}/{tile_id}.png", CARD_W, CARD_H, greyed(card_tile(skin, face(tile_id))) + veil)
    picture(f"cards/{skin}/firework.png", CARD_W, CARD_H, card_tile(skin, FIREWORK))

picture("cards/stone.png", CARD_W, CARD_H, STONE)
for name, drawing in CARD_MARKS.items():
    picture(f"cards/marks/{name}.png", CARD_W, CARD_H, at(0, -CARD_RISE, drawing))
picture("cards/shadow.png", 164, 168, at(2, 5, faded(.45, blurred(4, box(136, 138, 18, SHADE)))))


def mark(colour, rim):
    """Tints and stars a card's face, and leaves the figure on it clear. It is placed 3 points above the card's centre."""
    w, h = CARD_FACE
    wash = box(w, h, 16, radial((colour, .1, .45), (colour, .62, 1)))
    return at(0, 3 - CARD_RISE, wash, box(w - 5, h - 5, 14, "none", rim, 5), at(w / 2 - 17, 17 - h / 2, outlined(WHITE, 3, star(30))))


picture("plexory/collectCardMaskYellow.png", CARD_W, CARD_H, mark("#ffc21a", "#f5a623"))
picture("plexory/collectCardMaskBlue.png", CARD_W, CARD_H, mark("#39b4ff", "#2a8fe0"))
picture("plexory/moveMask.png", CARD_W, CARD_H, box(134, 134, 17, gradient("#fff6b8", "#ffd84a")))


@picture("plexory/tishikuang.png", 92, 88)
def hint_frame(w, h):
    """Drawn at 1.73 times this size."""
    def edge(colour, width):
        return box(75, 70, 9, "none", colour, width)

    return blurred(2.2, edge("#ff9d00", 7)) + box(75, 70, 9, radial(("#ffd21f", .1, .55), ("#ffb400", .42, 1))) + edge("#f0500a", 6.4) + edge("#fff3a0", 2.4)


# The lanes of a drag lie over the cards too: a faint wash and a brighter edge light the table, and leave faces as they are.
picture("plexory/rowColTips.png", 35, 35, faded(.06, box(40, 40, 0, "#ffe25a")), faded(.4, box(34, 34, 2, "none", "#ffe25a", 1.2)))


@picture("plexory/mergeLine/heng.png", 256, 64)
def match_line(w, h):
    """Stretched from card to card, and pointed at both ends."""
    def beam(thickness, colour):
        return shape(f"M-124 0C-90 {-thickness} 90 {-thickness} 124 0C90 {thickness} -90 {thickness} -124 0Z", colour)

    return faded(.8, blurred("2 5", beam(22, "#ffb400"))) + blurred(1, beam(12, "#ffe25a")) + beam(5.5, WHITE)


# The fingertip is at the middle of the top edge.
picture("plexory/clickFinger.png", 184, 136, at(31, 2, finger(122), turn=20))
picture("plexory/comboTipsBg.png", 300, 120, raised(300, 120, 32, "gold", box(278, 92, 26, paint("cream")), lip=6))


def table(w, h, wood, cloth):
    """Stretched to each size of board, so the frame is as thick as the middle size allows."""
    frame = FINISHES[wood]
    felt = box(w - 50, h - 62, 26, gradient(*cloth))
    lamp = faded(.16, oval(w, h * .95, radial((mix(cloth[0], WHITE, .5), 1), (cloth[0], 0))))
    inner_shade = faded(.6, blurred(6, at(0, 5, box(w - 44, h - 54, 28, "none", mix(cloth[1], "#000000", .6), 14))))
    return (raised(w, h, 46, wood, lip=12, shadow=2)
            + at(0, -7, box(w - 44, h - 56, 29, gradient(frame.lip, mix(frame.base, frame.lip, .5))), felt, clipped(felt, lamp, inner_shade)))


THEMES = {None: ("wood", ("#5c3a20", "#3f2512")), "green": ("wood", ("#17593f", "#0d3f2d")),
          "red": ("gold", ("#7d2226", "#541419")), "blue": ("silver", ("#1d4a7d", "#122f55"))}
for theme, (wood, cloth) in THEMES.items():
    line = mix(cloth[0], WHITE, .45)
    # As large as a board is on screen.
    picture("plexory/mapBoarder.png", 788, 984, at(0, 0, table(1182, 1476, wood, cloth), scale=2 / 3), theme=theme)
    picture("plexory/mapline_h.png", 64, 4, faded(.26, box(70, 3, 0, line)), theme=theme)
    picture("plexory/mapline_v.png", 4, 64, faded(.26, box(3, 70, 0, line)), theme=theme)
