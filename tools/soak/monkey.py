"""Random inputs over every profile: no report, nothing missing, and always a way back to a board."""
import random

from driver import PROFILES, require

# The design's shape, taller and wider ones, and phones and tablets at their full pixel sizes.
SIZES = ["750x1334", "750x1334", "600x1300", "768x1024", "1080x2400", "1536x2048"]
# English most often, and every language the game speaks.
LANGUAGES = ["en"] * 5 + ("ar cs da de el en es fr he id it ja kk ko ms nl no pt pt-BR ro ru sv th tr vi zh-Hans "
                          "zh-Hant").split()


class Monkey:
    SHORT_CASES, LONG_CASES = 3, 1000

    def __init__(self, long):
        self.inputs = 1000 if long else 150

    def run(self, bench, number):
        dice = random.Random(number)
        profile = PROFILES[-number % len(PROFILES)]
        [answer] = bench.run([f"monkey {self.inputs}"], profile=profile, seed=number, size=dice.choice(SIZES),
                             language=dice.choice(LANGUAGES), host=f"group={dice.choice('abcdefgh')}",
                             clock=f"2026-{dice.randint(1, 12):02}-{dice.randint(1, 28):02}T{dice.randint(0, 23):02}:57")
        require(not answer["stuck"], f"stuck after {answer['inputs']} inputs")
        return {"inputs": answer["inputs"]}
