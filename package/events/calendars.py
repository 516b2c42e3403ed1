"""The event calendars, from January 2026 to the end of 2037, and the 49 levels of a postcard event.

Saved progress is keyed by event id: never remove or renumber one.
"""
import calendar
import itertools
import random
from datetime import date, timedelta

from kit import table

FIRST_DAY, HORIZON = date(2026, 1, 1), date(2038, 1, 1)
POSTCARD, MATCH = 0, 1
PICTURE_SETS, MEDAL_DESIGNS, MEDAL_FOLDER = 6, 5, 99

LEVELS = 49
SCORE, COLLECT, CLEAR = 1, 2, 3
FACES = [suit * 10 + rank for suit, ranks in enumerate((9, 9, 9, 7, 4, 4), 1) for rank in range(1, ranks + 1)]
# The board (1 easy, 2 hard, 3 expert) of each level, a group of seven a line; each group ends on its hardest.
BOARDS = [int(board) for board in "1111112" "1112122" "1212222" "2222223" "2223233" "2323333" "2333333"]
GOALS = (SCORE, COLLECT, SCORE, CLEAR, COLLECT, SCORE, COLLECT, CLEAR, SCORE, COLLECT)
# By board: about what its pairs score, and the bonus for clearing it.
POINTS = {1: (70, 50), 2: (145, 100), 3: (300, 300)}


def target_score(board, boards_to_play):
    """A target between the pairs' score and the bonus would only ever mean "clear the board", so there is none."""
    pairs, bonus = POINTS[board]
    return 5 * round((pairs * boards_to_play + (bonus if boards_to_play > 1 else 0)) / 5)


def level_module(picture_set, level):
    board, progress = BOARDS[level], level / (LEVELS - 1)
    goal = SCORE if level == LEVELS - 1 else GOALS[level % len(GOALS)]
    param = []
    if goal == SCORE:
        param = [target_score(board, .45 + 1.25 * progress - (.25 if board == 3 else 0))]
    elif goal == COLLECT:
        # A board holds four tiles of a face, so a count of six takes a second board.
        second_board = level >= (40 if board == 3 else 25)
        faces = random.Random(picture_set * LEVELS + level).sample(FACES, min(4, 1 + (level + 6) // 10))
        for place, face in enumerate(faces):
            param += [face, 6 if place == 0 and second_board else 4]
    return {"boardType": board, "gameType": goal, "param": param, "lib_id": 1 + round(9 * progress)}


def module_id(picture_set, level):
    return (picture_set + 1) * 100 + level + 1


def entry(kind, start, days, res_id, name):
    return {"type": kind, "startTime": f"{start} 00:00:00", "day": days, "resId": res_id, "name": name}


def postcard_event(number, start, days):
    pictures = number % PICTURE_SETS
    levels = [module_id(pictures, level) for level in range(LEVELS)]
    return entry(POSTCARD, start, days, pictures, f"activity_name_{pictures}") | {"levels": levels}


def match_event(start, days, res_id):
    return entry(MATCH, start, days, res_id, "activity_name_match")


def periods(first_day, lengths):
    """Back-to-back (start, days) up to the horizon."""
    for days in itertools.cycle(lengths):
        if first_day >= HORIZON:
            return
        yield first_day, days
        first_day += timedelta(days)


MONTHS = [calendar.monthrange(year, month)[1] for year in range(FIRST_DAY.year, HORIZON.year) for month in range(1, 13)]
MONDAY_BEFORE = FIRST_DAY - timedelta(FIRST_DAY.weekday())

table("module.txt", {module_id(pictures, level): level_module(pictures, level)
                     for pictures in range(PICTURE_SETS) for level in range(LEVELS)})
table("activity_festival_cfg.txt", {number: postcard_event(number, *period) for number, period in enumerate(periods(FIRST_DAY, MONTHS))})
table("activity_rank_cfg.txt", {number: match_event(*period, number % MEDAL_DESIGNS + 1)
                                for number, period in enumerate(periods(MONDAY_BEFORE, [7]))})
# The oldest saves have one calendar: two weeks of postcards, then a week's match.
table("activity.txt", {number: match_event(*period, MEDAL_FOLDER) if number % 2 else postcard_event(number // 2, *period)
                       for number, period in enumerate(periods(MONDAY_BEFORE, [14, 7]))})
