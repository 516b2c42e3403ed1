"""One of everything that the kit draws, for `bake.py --kit`."""
from . import *


def sample_cells():
    for finish in FINISHES:
        yield finish, 130, 64, button(130, 64, finish)
    for draw, w, h in ((card, 160, 180), (panel, 260, 260), (dialog, 400, 460), (well, 160, 110), (pill, 160, 50), (groove, 180, 36), (bar, 170, 28),
                       (ribbon, 460, 120), (bubble, 180, 110), (picture_frame, 130, 130), (sparkles, 160, 130), (confetti, 160, 130)):
        yield draw.__name__, w, h, draw(w, h)
    yield "switch", 120, 60, switch(120, 60, True)
    for draw in (badge, rosette, medal):
        yield draw.__name__, 130, 130, draw(130, "gold")
    for draw in (glow, rays, halo, sparkle, puff, coin, star, bulb, video, padlock, finger, trophy, chest, gift, cloud, birds):
        yield draw.__name__, 130, 130, draw(130)
    yield "chest, opened", 130, 130, chest(130, "blue", True)
    yield "sticker", 130, 130, sticker("panda", 130)
    yield "logo", 250, 170, logo(250)
    for amount in range(1, 7):
        yield f"coin_pile {amount}", 130, 130, coin_pile(130, amount)
    for name in SYMBOLS:
        yield name, 72, 72, round_button(72, "wood", name)
    for tile_id in FACE_IDS:
        yield str(tile_id), 84, 90, scaled(.6, tile(tile_id))
    for seed, mood in enumerate(MOODS):
        yield mood, 300, 200, landscape(300, 200, mood, seed)
    yield "bamboo, pagoda, blossom_branch", 420, 330, at(-150, 165, bamboo(300)) + at(20, 165, pagoda(200, INK)) + at(-40, -110, blossom_branch(240))
