"""SIGKILLs in play, purchases and revives: the game starts as it was just before or just after the step in progress."""
import bisect
import itertools
import json
import operator
import random
import shutil
import threading
import time

from driver import require

KEYS = ["My_Coins", "GAME_PROP_TIPS_NUM", "GAME_DATA"]
PROBE = [f"get {key}" for key in KEYS]
STARTING = ["My_Coins=2000", "GAME_PROP_TIPS_NUM=0", "NewBundleIsBuyDone=false"]


def starting_options(sets=()):
    """Later settings take the place of earlier ones."""
    return {"set": [*STARTING, *sets]}


def pause(seconds):
    """In short steps, so that each pays once at most."""
    return ["wait 0.25"] * int(seconds * 4)


def buy_hints(button):
    return ["tap hintButton", *pause(0.75), f"tap {button}", *pause(2.5)]


USE_HINTS = ["tap hintButton", "play 1", *pause(0.5)] * 3
# A game with one match left, which ends in the offer of a revive.
TO_REVIVE = ["open GameScene", *pause(2), "play 1", "until reviveForCoins", *pause(1)]
# A step of several lines lasts until its effect has settled: a revive is paid for at the tap and dealt a second later.
STORIES = [
    ("regular", ["open GameScene 1", *pause(3), *buy_hints("buy"), *USE_HINTS, *buy_hints("video"), *["play 1"] * 6]),
    ("big-sale", ["open UI_NewBundleBuyDialog", *pause(1), "tap buy", *pause(3), "open UI_IAPNewShopDialog", *pause(1),
                  "tap varnisk.coin1", *pause(2), "tap varnisk.coin4", *pause(1)]),
    ("last-pair", ["open GameScene", *pause(2), *buy_hints("buy"), "play 1", *pause(6), *["play 1"] * 4]),
    ("obstacles", ["open GameScene", *pause(2), *["play 1", *pause(1)] * 5]),
    ("dead-end", [*TO_REVIVE, ("tap reviveForCoins", "wait 3"), *buy_hints("buy"), *["play 1"] * 4]),
    ("dead-end", [*TO_REVIVE, ("tap reviveForVideo", "wait 3"), *buy_hints("video"), *USE_HINTS, "play 1"]),
    # Short of the price: the shop opens over the offer, then the free coins, and the coins bought pay for it.
    ("dead-end", [*TO_REVIVE, "tap reviveForCoins", *pause(1), "tap varnisk.coin1", *pause(2), "tap close", *pause(1),
                  'tap "UI_FreeCoinsDialog > close"', *pause(1), ("tap reviveForCoins", "wait 3"), *["play 1"] * 3],
     ["My_Coins=150"]),
]


def lines(step):
    return [step] if isinstance(step, str) else list(step)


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

    def rehearse(self, bench, story):
        """What the player holds, and how many writes the store has had, before the first step and after each."""
        profile, steps, *sets = STORIES[story]
        with self.lock:
            if story not in self.rehearsals:
                probe = [*PROBE, "writes"]
                answers = bench.run(probe + [line for step in steps for line in (*lines(step), *probe)],
                                    profile=profile, **starting_options(*sets))
                states, writes, at = [], [], 0
                for size in [0, *(len(lines(step)) for step in steps)]:
                    at += size
                    states.append(holdings(answers[at:at + len(KEYS)]))
                    writes.append(answers[at + len(KEYS)]["writes"])
                    at += len(probe)
                self.rehearsals[story] = states, writes
                shutil.rmtree(bench.home)
            return self.rehearsals[story]

    def run(self, bench, number):
        dice = random.Random(number)
        story = number % len(STORIES)
        profile, steps, *sets = STORIES[story]
        states, writes = self.rehearse(bench, story)
        saves = [n for n in range(len(steps)) if states[n] != states[n + 1]]
        payments = [n for n in saves if purse(states[n]) != purse(states[n + 1])]
        trades = [n for n in payments if all(map(operator.ne, purse(states[n]), purse(states[n + 1])))]
        choices = [trades, payments, saves, range(len(steps))][number // len(STORIES) % 4]
        step = dice.choice(choices or payments or saves)

        # A save takes microseconds and a timer would seldom hit one, so most kills come in the middle of a write.
        by_timer = self.long and dice.random() < 0.3
        first = min(writes[step] + 1, writes[-1])
        last = max(first, writes[step + 1])
        fatal = 0 if by_timer else dice.randint(first, last) if self.long else (first + last) // 2
        # The answers that have come when each step begins; the timer strikes after one of its lines.
        starts = list(itertools.accumulate((len(lines(step)) for step in steps), initial=0))
        strike = 1 + starts[step] + dice.randrange(starts[step + 1] - starts[step])

        def kill_soon(process, count):
            if by_timer and count == strike:
                time.sleep(dice.random() * 0.02)
                process.kill()

        script = [line for step in steps for line in lines(step)]
        answers = bench.run([f"die-at-write {fatal}", *script, "wait 1000"], killed=True, after_answer=kill_soon,
                            profile=profile, **starting_options(*sets))
        require(len(answers) - 1 <= len(script), "the kill never came")
        done = bisect.bisect_right(starts, len(answers) - 1) - 1

        found = holdings(bench.run([*PROBE, "resume-play"])[:len(KEYS)])
        allowed = states[done:done + 2]
        require(purse(found) in map(purse, allowed),
                f"killed in step {done + 1}: coins and hints are {purse(found)}, not of {[*map(purse, allowed)]}")
        require(board(found) in map(board, allowed), f"killed in step {done + 1}: the saved board is neither's")
        require((purse(found), board(found)) in [(purse(state), board(state)) for state in allowed],
                f"killed in step {done + 1}: coins and hints {purse(found)} were saved with the other board")
        return {"kills by timer" if by_timer else "kills within a write": 1}
