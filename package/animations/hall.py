"""The logo, and what moves in the hall."""
from kit import *


@skeleton("spines/spine_Logo.skel", "idle")
def game_logo(rig):
    light = rig.part(glow(200, "#fff6d0"), 200, at=(0, 50), scale=(2.7, 1.9), opacity=.7)
    tiles = [rig.part(scaled(size, tile(tile_id)), 140 * size, 150 * size, at=place, turn=turn, pivot=(0, -60))
             for tile_id, size, place, turn in ((46, 1.02, (-104, 58), 15), (21, 1.02, (104, 58), -15), (45, 1.16, (0, 84), 0))]
    name = rig.part(wordmark(120), 470, 140, at=(0, -42))
    idle = rig.animation("idle", 4.8).pulse(light, 1.08, 2).twinkle(420, 220, 7, at=(0, 30))
    for start, piece in zip((.5, .82, .66), tiles):
        idle.hop(piece, start, 16)
    idle.scale(name, (1, 1), (1.18, (1.035, .96), OUT), (1.4, (.99, 1.015)), (1.6, 1))
