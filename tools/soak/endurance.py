"""Many games, or many days, in one run: live nodes and memory stay flat."""
from driver import require

TOLERANCE = 1.05
# As in play, every frame is drawn, which fills the picture caches, the glyphs and the driver's textures; rasterising
# one in thirty costs far less than all of them and keeps the graphics driver's own memory in play.
DRAWING = "drawing 30"
# The same board in the same state each time, so that the counts can be compared.
STANDARD_SCREEN = ["set GAME_DATA null", "open GameScene 0", "wait 5", "memory"]


class Endurance:
    SHORT_CASES, LONG_CASES = 1, 3
    PROFILES = ["regular", "version-5", "special-cards"]

    def __init__(self, long):
        # Drawn, the caches of pictures, glyphs and layouts fill within ten games or days, as the usual screens come up,
        # and then hold at their budgets, dropping what was drawn longest ago: measured any sooner, their filling would
        # pass for a leak.
        self.warm_up, self.rounds = (10, self.LONG_ROUNDS) if long else (self.SHORT_ROUNDS // 2, self.SHORT_ROUNDS)
        # A few rounds are too few for the caches to fill.
        self.measures = ["liveNodes", "heapMb", "rssMb"] if long else ["liveNodes"]

    def run(self, bench, number):
        # The host's log of calls exists only under the driver, so it is emptied.
        one = [*self.ROUND, "calls"]
        later = one * (self.rounds - self.warm_up)
        commands = [DRAWING] + one * self.warm_up + STANDARD_SCREEN + later + STANDARD_SCREEN
        answers = bench.run(commands, profile=self.PROFILES[number % len(self.PROFILES)], seed=number, patience=7200)
        early, late = (answer for answer in answers if "liveNodes" in answer)
        print(f"{self.UNIT} {self.warm_up} and {self.rounds} of case {number}: " +
              ", ".join(f"{name} {early[name]} and {late[name]}" for name in self.measures), flush=True)
        for name in self.measures:
            require(late[name] <= early[name] * TOLERANCE, f"{name} grew from {early[name]} to {late[name]}")
        return {self.UNIT: self.rounds}


class Games(Endurance):
    UNIT, SHORT_ROUNDS, LONG_ROUNDS = "games", 4, 200
    ROUND = ["lose-game"]


class Days(Endurance):
    UNIT, SHORT_ROUNDS, LONG_ROUNDS = "days", 6, 400
    ROUND = ["background", "clock 86400", "foreground", "wait 4", "resume-play"]
