"""Damaged saves, pictures and a full disk: the game starts and can be played, and what was not damaged is kept."""
import json
import os
import random
import re
import shutil
import sqlite3
import struct
import threading
from contextlib import closing
from pathlib import Path

from driver import require

# The kinds of the store's values.
BOOL, INT, DOUBLE, TEXT, BYTES = range(5)
# What a player would miss most. Starting the game changes none of them.
TREASURES = ["My_Coins", "Spend_Coins", "GAME_PROP_TIPS_NUM", "PLAY_TIMES", "OpenStarBoxTimes", "FIRST_PLAY_TIME",
             "0_4_GAME_BEST_SCORE_BY_TYPE", "1_4_GAME_BEST_SCORE_BY_TYPE", "GAME_GUIDED"]
# Players who have, between them, every document and file that the game keeps.
HISTORIES = [
    ("challenger", ["open event_game", "wait 3", "play 200", "wait 8", "open challenge_game", "wait 3", "play 200",
                    "wait 8", "open GameScene 0", "lose-game", "open GameScene 1", "resume-play"]),
    ("obstacles", ["open GameScene", "resume-play"]),
    ("version-5", ["open UI_MatchDialog", "wait 2", "open GameScene", "lose-game", "resume-play"]),
    ("version-2", ["open UI_MatchDialog", "wait 2", "open event_game", "wait 3", "play 200", "wait 8", "resume-play"]),
]
STRANGE_VALUES = [None, True, -1, 0, 99, 100000, 0.5, -1e300, "", "text", [], [[]], [1, "a"], {}, {"a": 1}]
STRANGE_ROWS = [(TEXT, "text"), (TEXT, "[1,"), (BOOL, 1), (DOUBLE, -2.5), (INT, -1), (INT, 99), (BYTES, b"\xff\0")]
# Those that the player writes, and the game only reads.
SETTINGS_FILES = {"host.properties": "group=a\nvideo=complete\n",
                  "remote-settings.json": '{"05_RescueStartLevel": 1, "APPCONFIG_S3_AppRestartWaitingTimes": 7200}'}
# Screens that read much of what is saved, and that a few random inputs would seldom reach.
TOUR = ["UI_HallScene 0", "UI_HallScene 1", "UI_HallScene 2", "UI_HallScene 3", "UI_HeadSculptureDialog",
        "UI_SettingDialog", "UI_FaceShopScene", "UI_IAPNewShopDialog", "UI_DailySpinDialog", "UI_CollectionDialog"]
LATER = "2026-12-26T13:00"


def truncate(data, dice):
    return data[:dice.choice([0, dice.randrange(len(data) + 1), dice.randrange(len(data) + 1)])]


def zero_run(data, dice):
    """Zeros where a disk lost a sector, past the header."""
    start = dice.randrange(len(data) // 4, len(data)) if data else 0
    return data[:start] + bytes(len(data[start:start + 64])) + data[start + 64:]


def flip_bits(data, dice, flips=None):
    data = bytearray(data)
    for _ in range(flips or dice.choice([1, 1, 3]) if data else 0):
        data[dice.randrange(len(data))] ^= 1 << dice.randrange(8)
    return bytes(data)


def retype(data, dice):
    """Gives some members of a JSON text, or the whole of it, another type or an absurd value."""
    share = dice.choice([0.02, 0.1, 0.3])

    def spoil(value):
        if dice.random() < (share / 4 if isinstance(value, (dict, list)) else share):
            return dice.choice(STRANGE_VALUES)
        if isinstance(value, dict):
            return {key: spoil(member) for key, member in value.items()}
        return [spoil(item) for item in value] if isinstance(value, list) else value

    try:
        document = json.loads(data)
    except ValueError:
        document = None
    spoiled = spoil(document)
    return json.dumps(dice.choice(STRANGE_VALUES) if spoiled == document else spoiled).encode()


def rot(kind, value, dice):
    """A value with a bit flipped or its end missing."""
    if kind == TEXT:
        return kind, dice.choice([truncate, flip_bits])(value, dice)
    layout = "d" if kind == DOUBLE else "i"
    return kind, struct.unpack(layout, flip_bits(struct.pack(layout, value), dice, 1))[0]


def smash_page(data, dice):
    """Flips bits where a page of the database says what it holds."""
    start = dice.randrange(0, len(data), 4096)
    return data[:start] + flip_bits(data[start:start + 12], dice, 4) + data[start + 12:]


def declared_keys():
    sources = sorted((Path(__file__).parents[2] / "Classes").rglob("*.cpp"))
    keys = re.findall(r'Saved(?:Family)?<[\w:]+> ?\w*\{"([^"]+)"', "".join(map(Path.read_text, sources)))
    return {key.replace("{}", part) for key in keys for part in "0123"}


def read_store(home):
    with closing(sqlite3.connect(home / "store.db")) as store:
        store.text_factory = bytes
        return {key.decode(): (kind, value) for key, kind, value in store.execute("SELECT key, kind, value FROM store")}


def write_store(home, values, as_if_saved):
    """The checksums either give the change away, or are dropped, so that the values reach the game."""
    rows = [(*row, key) for key, row in values.items()]
    with closing(sqlite3.connect(home / "store.db")) as store, store:
        store.executemany("REPLACE INTO store (kind, value, key) VALUES (?, ?, ?)" if as_if_saved else
                          "UPDATE store SET kind = ?, value = ? WHERE key = ?", rows)


class Aftermath:
    """A trial that starts from the folder of a player with some history."""

    def __init__(self, long):
        self.inputs = 40 if long else 10
        self.tour = [line for screen in TOUR for line in (f"open {screen}", "wait 0.5")] if long else []
        self.histories = HISTORIES if long else HISTORIES[1:2]
        self.homes = {}
        self.lock = threading.Lock()

    def move_in(self, bench, number):
        profile, commands = self.histories[number % len(self.histories)]
        with self.lock:
            if profile not in self.homes:
                bench.run(commands, profile=profile)
                for name, text in SETTINGS_FILES.items():
                    (bench.home / name).write_text(text)
                self.homes[profile] = {path.name: path.read_bytes() for path in sorted(bench.home.iterdir())}
        for name, data in self.homes[profile].items():
            (bench.home / name).write_bytes(data)
        return read_store(bench.home)

    def play(self, bench, number, kept, first=(), then=(), **options):
        """Checks the values once the game has loaded, then plays; answers the answers to `then`."""
        checks = [f"expect {key} {json.dumps(bool(value) if kind == BOOL else value)}"
                  for key, (kind, value) in kept.items() if key in TREASURES]
        commands = [*first, "until-gone UI_LoadingScene", *checks, "lose-game", *self.tour, "open UI_HallScene",
                    f"monkey {self.inputs}"]
        answers = bench.run([*commands, *then], seed=number, clock=LATER, patience=300, **options)
        require(not answers[len(commands) - 1]["stuck"], "stuck")
        return answers[len(commands):]


def damage_pictures(package, copy, dice):
    """Copies the package, its files linked, and damages every JPEG background and a share of the other pictures and
    their quick copies in the copy. Answers their names as the game asks for them."""
    shutil.copytree(package, copy, copy_function=os.link)
    share = dice.choice([0.01, 0.05, 0.2])
    pictures = sorted(path for path in copy.rglob("*") if path.suffix.lower() in (".png", ".jpg", ".lz4"))
    damaged = [path for path in pictures if path.suffix.lower() == ".jpg" or dice.random() < share]
    for path in damaged:
        # Backgrounds are damaged within, where only decoding finds it; the rest in any way.
        harm = zero_run if path.suffix.lower() == ".jpg" else dice.choice([truncate, flip_bits, zero_run])
        data = harm(path.read_bytes(), dice)
        path.unlink()
        path.write_bytes(data)
    # Without the theme's folder, which the game leaves to its search paths, and as a picture of a quick copy.
    return {str(path.relative_to(copy).with_suffix("" if path.suffix == ".lz4" else path.suffix)).split("/", 1)[-1]
            for path in damaged}


class Damage(Aftermath):
    SHORT_CASES, LONG_CASES = 4, 1200

    def run(self, bench, number):
        dice = random.Random(number)
        values = self.move_in(bench, number)
        turn = number // len(self.histories)
        if turn % 4 == 3:
            return self.damage_pictures(bench, number, dice, values)
        documents = [key for key, (kind, value) in values.items() if kind == TEXT and value[:1] in (b"{", b"[")]
        files = sorted(path.name for path in bench.home.iterdir() if path.stat().st_size and "store.db" not in path.name)
        # Counted among the cases that damage saves.
        turn = turn // 4 * 3 + turn % 4
        target = ["types", "documents", "database", "types", "documents", "bits"][turn % 6]
        share = dice.choice([0.15, 0.5])

        spoiled, spoiled_files = {}, []
        if target == "documents":
            # Each of them meets each harm in turn.
            harm = [truncate, retype, retype, flip_bits, retype][turn % 5]
            spoiled = {key: (TEXT, harm(values[key][1], dice)) for key in documents}
            spoiled_files = files
        elif target == "types":
            spoiled = {key: dice.choice(STRANGE_ROWS) for key in sorted(declared_keys() | values.keys())
                       if dice.random() < share}
        elif target == "bits":
            spoiled = {key: rot(*row, dice) for key, row in values.items() if dice.random() < share}
        else:
            harm = dice.choice([truncate, smash_page, flip_bits])
            spoiled_files = ["store.db"]
        write_store(bench.home, spoiled, as_if_saved=target != "bits")
        for name in spoiled_files:
            (bench.home / name).write_bytes(harm((bench.home / name).read_bytes(), dice))
        shutil.copytree(bench.home, bench.folder / "damaged")

        # Flipped bits are noticed, and mended from the spare copy.
        lost = {} if target == "bits" else spoiled
        # Without this flag the player is taken for a new one, whose purse starts empty.
        kept = {} if "App_first_launch" in lost else {key: row for key, row in values.items() if key not in lost}
        self.play(bench, number, kept)
        return {"damaged values": len(spoiled), "damaged files": len(spoiled_files)}

    def damage_pictures(self, bench, number, dice, values):
        """Stand-ins take the place of what was damaged, and nothing else goes missing."""
        damaged = damage_pictures(bench.drive.parent.parent / "package", bench.folder / "package", dice)
        # Drawn as in play, so that pictures are decoded.
        missing = self.play(bench, number, values, first=["drawing 5"], then=["take-missing"],
                            package=bench.folder / "package")[0]["missing"]
        def damaged_or_drawn_from_one(name):
            """A skeleton's pictures lie on a page of its atlas, a picture beside it."""
            skeleton, _, picture = name.partition(": picture ")
            folder = "/" + skeleton.rpartition("/")[0]
            return any(name.endswith(damage) or picture and folder.endswith("/" + damage.rpartition("/")[0])
                       for damage in damaged)

        unexplained = [name for name in missing if not damaged_or_drawn_from_one(name)]
        require(not unexplained, f"missing, but not damaged: {unexplained}")
        # Every screen has its background, which the reader must have found damaged.
        require(any(name.endswith("bg/bg0.jpg") for name in missing), "a damaged background was not noticed")
        shutil.rmtree(bench.folder / "package")
        return {"damaged pictures": len(damaged)}


class FullDisk(Aftermath):
    SHORT_CASES, LONG_CASES = 1, 40

    def run(self, bench, number):
        room = random.Random(number).choice([0, 3000, 20_000, 200_000]) if number else 0
        self.move_in(bench, number)

        # The disk fills in play and stays full for a new start, which then finds room again.
        answers = bench.run([f"disk {room}", f"monkey {self.inputs}", "restart", "resume-play", "disk", "wait 5",
                             "get My_Coins"], seed=number, clock=LATER)
        require(not answers[1]["stuck"], "stuck")
        values = read_store(bench.home)
        require(values["My_Coins"][1] == answers[-1]["value"], "the coins were not saved once there was room")
        require(not list(bench.home.glob("*.damaged")), "the store was damaged")
        self.play(bench, number, values)
        return {"full disks": 1}
