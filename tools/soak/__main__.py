"""Runs a reliability trial against a build: python3 tools/soak build/dev kills --cases 20

A trial is a series of numbered cases, each of them a few runs of the driver. A case that fails leaves its scripts,
logs and writable folder in BUILD/soak/, and --first repeats it.
"""
import argparse
import shutil
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import damage
import endurance
import kills
import monkey
from driver import Bench, Fault

TRIALS = {
    "monkey": monkey.Monkey,
    "kills": kills.Kills,
    "damage": damage.Damage,
    "full-disk": damage.FullDisk,
    "games": endurance.Games,
    "days": endurance.Days,
}


def main():
    parser = argparse.ArgumentParser(prog="tools/soak", description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("trial", choices=TRIALS)
    parser.add_argument("--long", action="store_true", help="the full trial, instead of the sample that ./check runs")
    parser.add_argument("--cases", type=int, help="so many cases")
    parser.add_argument("--first", type=int, default=0, help="the number of the first")
    parser.add_argument("--jobs", type=int, default=1)
    options = parser.parse_args()

    trial = TRIALS[options.trial](options.long)
    cases = options.cases or (trial.LONG_CASES if options.long else trial.SHORT_CASES)

    def run_case(number):
        bench = Bench(options.build.resolve(), f"{options.trial}-{number}")
        try:
            tally = Counter(trial.run(bench, number), passed=1)
        except Fault as fault:
            print(f"FAILED {options.trial} {number}, kept in {bench.folder}: {fault}", flush=True)
            return Counter(failed=1)
        shutil.rmtree(bench.folder)
        return tally

    with ThreadPoolExecutor(options.jobs) as pool:
        total = sum(pool.map(run_case, range(options.first, options.first + cases)), Counter())
    print(f"{options.trial}: " + ", ".join(f"{count} {what}" for what, count in total.items()))
    return 1 if total["failed"] else 0


sys.exit(main())
