"""The illustration set. Drawings only name an illustration; its outline is read when a picture is really rendered."""
import difflib
import functools
import json
import os
import re

from .cache import NPM_VERSION, BakeError, cached_folder, npm_modules
from .svg import at


@functools.cache
def _folder():
    def split(folder):
        for name, icon in json.loads((npm_modules() / "@iconify-json/noto/icons.json").read_text())["icons"].items():
            (folder / name).write_text(icon["body"])

    return cached_folder(f"illustrations-{NPM_VERSION}", split)


@functools.cache
def illustration_names():
    return frozenset(os.listdir(_folder()))


def illustration(name, size):
    if name not in illustration_names():
        raise BakeError(f"no illustration '{name}'; close: {', '.join(difflib.get_close_matches(name, illustration_names(), 6, .5))}")
    return at(-size / 2, -size / 2, f'<use href="#art-{name}"/>', scale=size / 128)


def with_illustrations(document):
    def outline(name):
        body = re.sub(r'( id="|url\(#|href="#)', rf"\1{name}-", (_folder() / name).read_text())
        return f'<g id="art-{name}">{body}</g>'

    return document.replace("<defs>", "<defs>" + "".join(map(outline, set(re.findall(r'"#art-([^"]+)"', document)))), 1)
