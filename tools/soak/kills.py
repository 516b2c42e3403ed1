"""SIGKILL in play and in purchases: the game starts again as it was just before or just after the step in progress."""
import json
import operator
import random
import shutil
import threading
import time

from driver import require

KEYS = ["My_Coins", "GAME_PROP_TIPS_NUM", "GAME_DATA"]
PROBE = [f"get {key}" for key in KEYS]
STARTING_OPTIONS = {"set": ["My_Coins=2000", "GAME_PROP_TIPS_NUM=0", "NewBundleIsBuyDone=false"]}


def pause(seconds):
    """In short steps, so that each pays once at most."""
    return ["wait 0.25"] * int(seconds * 4)


def buy_hints(button):
    return ["tap hintButton", *pause(0.75), f"tap {button}", *pause(2.5)]


USE_HINTS = ["tap hintButton", "play 1", *pause(0.5)] * 3
STORIES = [
    ("regular", ["open GameScene 1", *pause(3), *buy_hints("buy"), *USE_HINTS, *buy_hints("video"), *["play 1"] * 6]),
    ("big-sale", ["open UI_NewBundleBuyDialog", *pause(1), "tap buy", *pause(3), "open UI_IAPNewShopDialog", *pause(1),
                  "tap varnisk.coin1", *pause(2), "tap varnisk.coin4", *pause(1)]),
    ("last-pair", ["open GameScene", *pause(2), *buy_hints("buy"), "play 1", *pause(6), *["play 1"] * 4]),
    ("obstacles", ["open GameScene", *pause(2), *["play 1", *pause(1)] * 5]),
]


def holdings(answers):
    coins, hints, game = (answer["value"] for answer in answers)
    return {"coins": coins, "hints": hints, "game": game}


def purse(state):
    return state["coins"], state["hints"]


def board(state):
    return state["game"] and json.loads(state["game"])["cubeMap"]


class Kills:
    SHORT_CASES, LONG_CASES = 4, 1000

    def __init__(self, long):
        self.long = long
        self.rehearsals = {}
        self.lock = threading.Lock()

    def rehearse(self, bench, profile, steps):
        """What the player holds, and how many writes the store has had, before the first step and after each."""
        with self.lock:
            if profile not in self.rehearsals:
                probe = [*PROBE, "writes"]
                answers = bench.run(probe + [line for step in steps for line in (step, *probe)], profile=profile,
                                    **STARTING_OPTIONS)
                starts = range(0, len(answers), len(probe) + 1)
                self.rehearsals[profile] = ([holdings(answers[n:n + len(KEYS)]) for n in starts],
                                            [answers[n + len(KEYS)]["writes"] for n in starts])
                shutil.rmtree(bench.home)
            return self.rehearsals[profile]

    def run(self, bench, number):
        dice = random.Random(number)
        profile, steps = STORIES[number % len(STORIES)]
        states, writes = self.rehearse(bench, profile, steps)
        saves = [n for n in range(len(steps)) if states[n] != states[n + 1]]
        payments = [n for n in saves if purse(states[n]) != purse(states[n + 1])]
        trades = [n for n in payments if all(map(operator.ne, purse(states[n]), purse(states[n + 1])))]
        choices = [trades, payments, saves, range(len(steps))][number // len(STORIES) % 4]
        step = dice.choice(choices or saves)

        # A save takes microseconds and a timer would seldom hit one, so most kills come in the middle of a write.
        by_timer = self.long and dice.random() < 0.3
        first = min(writes[step] + 1, writes[-1])
        last = max(first, writes[step + 1])
        fatal = 0 if by_timer else dice.randint(first, last) if self.long else (first + last) // 2

        def kill_soon(process, count):
            if by_timer and count == step + 1:
                time.sleep(dice.random() * 0.02)
                process.kill()

        answers = bench.run([f"die-at-write {fatal}", *steps, "wait 1000"], killed=True, after_answer=kill_soon,
                            profile=profile, **STARTING_OPTIONS)
        done = len(answers) - 1
        require(done <= len(steps), "the kill never came")

        found = holdings(bench.run([*PROBE, "resume-play"])[:len(KEYS)])
        allowed = states[done:done + 2]
        require(purse(found) in map(purse, allowed),
                f"killed in step {done + 1}: coins and hints are {purse(found)}, not of {[*map(purse, allowed)]}")
        require(board(found) in map(board, allowed), f"killed in step {done + 1}: the saved board is neither's")
        return {"kills by timer" if by_timer else "kills within a write": 1}
