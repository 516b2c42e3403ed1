#!/usr/bin/env python3
"""Bakes the game package from the recipes in this folder. See docs/package.md."""
import argparse
import importlib
import re
import sys
from pathlib import Path

from kit.cache import SOURCES, BakeError
from kit.data import declare_languages, declare_levels, declare_links
from kit.fonts import declare_fonts
from kit.illustrations import illustration, illustration_names
from kit.outputs import catalogue, is_baked, sources_digest
from kit.samples import sample_cells
from kit.sheets import film_cells, picture_cell, sheet
from kit.skeletons import rigs

RECIPE_FOLDERS = ("art", "animations", "sounds", "events")
BUILD = SOURCES.parent / "build"
MOST_ILLUSTRATIONS_DRAWN = 80


def load_recipes():
    declare_fonts()
    declare_languages()
    declare_links()
    declare_levels()
    for folder in RECIPE_FOLDERS:
        for source in sorted((SOURCES / folder).rglob("*.py")):
            catalogue.recipe = source.relative_to(SOURCES)
            try:
                importlib.import_module(".".join(catalogue.recipe.with_suffix("").parts))
            except BakeError as error:
                raise BakeError(f"{catalogue.recipe}: {error}") from None


def matching(pattern, names):
    return sorted(name for name in names if pattern.search(name))


def cells_to_show(options):
    if options.kit:
        return list(sample_cells())
    if options.find:
        names = [name for name in matching(options.find, illustration_names()) if "skin-tone" not in name]
        print(" ".join(names))
        return [(name, 110, 110, illustration(name, 110)) for name in names[:MOST_ILLUSTRATIONS_DRAWN]]
    load_recipes()
    if options.film:
        return [cell for path in matching(options.film, rigs) for cell in film_cells(path, rigs[path])]
    paths = [path for path in matching(options.sheet, catalogue.outputs) if path.lower().endswith((".png", ".jpg"))]
    return [picture_cell(path, catalogue.outputs[path].note, file) for path, file in catalogue.bake(paths).items()]


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=BUILD / "package", metavar="DIR", help="where the package goes (default: build/package)")
    parser.add_argument("--to", type=Path, default=BUILD / "sheet.png", metavar="PNG", help="where a sheet goes (default: build/sheet.png)")
    instead = parser.add_mutually_exclusive_group()
    for name, purpose in (("sheet", "draw the matching pictures"), ("film", "draw the animations of the matching skeletons"),
                          ("list", "list the matching files"), ("find", "list and draw the matching illustrations")):
        instead.add_argument(f"--{name}", type=re.compile, metavar="PATTERN", help=purpose)
    instead.add_argument("--kit", action="store_true", help="draw one of everything in the kit")
    return parser.parse_args()


def main(options):
    if options.sheet or options.film or options.find or options.kit:
        drawn = sheet(cells_to_show(options))
        options.to.parent.mkdir(parents=True, exist_ok=True)
        options.to.write_bytes(drawn)
        print(options.to)
    elif options.list:
        load_recipes()
        for path in matching(options.list, catalogue.outputs):
            print(path, catalogue.outputs[path].note, catalogue.outputs[path].recipe)
    elif not is_baked(options.out, sources := sources_digest()):
        load_recipes()
        print(f"Baked {catalogue.write(options.out, sources)} of {len(catalogue.outputs)} files.")


if __name__ == "__main__":
    try:
        main(parse_options())
    except (BakeError, OSError) as error:
        sys.exit(f"bake: {error}")
