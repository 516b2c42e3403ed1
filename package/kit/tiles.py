"""The mahjong tile and its 42 faces. A face fills about 110 x 110."""
from .illustrations import illustration
from .surfaces import raised
from .svg import *

NAVY = "#23324d"
FACE_IDS = [*range(11, 20), *range(21, 30), *range(31, 40), *range(41, 48), *range(51, 55), *range(61, 65)]
_PICTURED = {31: "peacock", 51: "cherry-blossom", 52: "tulip", 53: "sunflower", 54: "lotus",
             61: "seedling", 62: "watermelon", 63: "maple-leaf", 64: "snowman-without-snow"}


def _grid(columns, rows, colour):
    return [(x, y, colour) for x in columns for y in rows]


# value: (radius, pips)
_DOTS = {
    2: (25, [(0, -27, BLUE), (0, 27, GREEN)]),
    3: (20, [(-32, -32, BLUE), (0, 0, RED), (32, 32, GREEN)]),
    4: (23, [(-27, -27, BLUE), (27, -27, GREEN), (-27, 27, GREEN), (27, 27, BLUE)]),
    5: (19, [(-33, -33, BLUE), (33, -33, GREEN), (0, 0, RED), (-33, 33, GREEN), (33, 33, BLUE)]),
    6: (16.5, _grid((-20, 20), (-38,), GREEN) + _grid((-20, 20), (4, 38), RED)),
    7: (14, [(-36, -41, GREEN), (0, -30, GREEN), (36, -19, GREEN)] + _grid((-18, 18), (11, 41), RED)),
    8: (13.5, _grid((-18, 18), (-42, -14, 14, 42), NAVY)),
    9: (16.5, [pip for y, colour in ((-36, BLUE), (0, RED), (36, GREEN)) for pip in _grid((-36, 0, 36), (y,), colour)]),
}
# value: (height, canes)
_CANES = {
    2: (50, [(0, -27, BLUE), (0, 27, GREEN)]),
    3: (50, [(0, -27, RED)] + _grid((-28, 28), (27,), GREEN)),
    4: (50, [(-25, -27, BLUE), (25, -27, GREEN), (-25, 27, GREEN), (25, 27, BLUE)]),
    5: (50, _grid((-36, 36), (-27, 27), GREEN) + [(0, 0, RED)]),
    6: (50, _grid((-33, 0, 33), (-27,), GREEN) + _grid((-33, 0, 33), (27,), BLUE)),
    7: (33, [(0, -37, RED)] + _grid((-33, 0, 33), (0, 37), GREEN)),
    9: (33, _grid((-33, 33), (-37, 0, 37), GREEN) + _grid((0,), (-37, 0, 37), RED)),
}


def pip(radius, colour):
    return disc(radius, colour) + ring(radius * .62, WHITE, radius * .17) + disc(radius * .24, WHITE)


def cane(height, colour):
    knots = "".join(at(0, y, box(20, 6, 3, colour)) for y in (3 - height / 2, 0, height / 2 - 3))
    return box(15, height, 5, colour) + knots + faded(.8, box(3, height - 12, 1.5, WHITE))


def face(tile_id):
    """11-19 characters, 21-29 dots, 31-39 bamboo, 41-44 winds, 45-47 dragons, 51-54 flowers, 61-64 seasons."""
    suit, value = divmod(tile_id, 10)
    if tile_id in _PICTURED:
        return outlined("#6b4a3a", 1.8, illustration(_PICTURED[tile_id], 104))
    if suit == 1:
        # All nine share the lower sign, so the numeral takes the room; the digit is for those who cannot read it.
        numeral = scaled((1.12, 1), glyph("一二三四伍六七八九"[value - 1], 62, BLUE, thickening=1.9))
        return at(0, -23, numeral) + at(0, 32, scaled((1.12, 1), glyph("萬", 47, RED))) + at(-46, 38, text(value, 34, NAVY))
    if tile_id == 21:
        return disc(50, GREEN) + around(12, 38, disc(6, WHITE)) + disc(28, WHITE) + pip(24, RED)
    if suit == 2:
        radius, pips = _DOTS[value]
        return "".join(at(x, y, pip(radius, colour)) for x, y, colour in pips)
    if tile_id == 38:
        half = at(-42, -27, cane(50, GREEN)) + at(-16, -27, cane(50, GREEN), turn=32)
        return "".join(scaled((x, y), half) for x in (-1, 1) for y in (-1, 1))
    if suit == 3:
        height, canes = _CANES[value]
        return "".join(at(x, y, cane(height, colour)) for x, y, colour in canes)
    if tile_id == 47:
        return box(80, 94, 8, "none", BLUE, 10) + box(52, 66, 3, "none", BLUE, 4)
    return glyph("東南西北中發"[value - 1], 98, {45: RED, 46: GREEN}.get(tile_id, NAVY))


def tile(tile_id=None, finish="ivory", *content):
    """A tile of 140 x 150 with its shadow; without an id, a blank one."""
    return raised(140, 150, 18, finish, face(tile_id) if tile_id else "", *content, lip=14, shadow=3)


# The plate of a card on the board, and how far its middle lies above the card's.
CARD_FACE, CARD_RISE = (134, 124), 6
# skin: (plate, back, edge of the plate)
_SKINS = {0: (("#ffffff", "#f3ecd9"), ("#3cc088", "#1f9160"), "#d9cfb4"),
          1: (("#ffefc6", "#f4d08e"), ("#c9502e", "#8e2c18"), "#d3a35c")}


def card_tile(skin, *content):
    """A card of the board, in 140 x 148: ivory on jade, or boxwood on lacquer. Its lip shows above the card in the next row."""
    (w, h), (plate, back, edge) = CARD_FACE, _SKINS[skin]
    outline = box(w, h, 16, gradient(*plate))
    grain = "".join(stroke(f"M{x} -64q{5 - x % 11} 30 0 62t{x % 5 - 2} 66", "#d9a557", 1 + x % 3 * .6) for x in (-55, -43, -26, -14, 3, 17, 29, 46, 57))
    return at(0, -CARD_RISE, at(0, 13, faded(.45, blurred(1.4, box(w, h + 2, 17, "#000000")))), at(0, 12, box(w, h, 17, gradient((back[0], 1, .8), back[1]))),
              at(0, 3.5, box(w, h, 16, edge)), outline, clipped(outline, faded(.3, grain)) if skin else "",
              box(w - 4, h - 4, 14, "none", gradient((WHITE, .9), (WHITE, .1)), 2.5), *content)
