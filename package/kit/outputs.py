"""The files that the recipes declare, and how they reach the package's folder."""
import json
import os
import shutil
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from typing import Callable

from .cache import SOURCES, BakeError, cached_file, digest

MANIFEST = ".baked.json"


def _manifest(folder):
    try:
        manifest = json.loads((folder / MANIFEST).read_text())
        return {"sources": manifest["sources"], "files": dict(manifest["files"])}
    except (OSError, ValueError, KeyError, TypeError):
        return {"sources": None, "files": {}}


def sources_digest():
    files = sorted(path for path in SOURCES.rglob("*") if path.is_file() and "__pycache__" not in path.parts)
    return digest(*(piece for path in files for piece in (path.relative_to(SOURCES), path.read_bytes())))


def is_baked(folder, sources):
    """Whether `folder` holds all that these very sources gave, so that no recipe needs to run."""
    manifest = _manifest(folder)
    return manifest["sources"] == sources and all((folder / path).exists() for path in manifest["files"])


@dataclass
class Output:
    key: str  # changes whenever the content would
    make: Callable[[], bytes]
    recipe: str
    note: str


class Catalogue:
    def __init__(self):
        self.outputs = {}
        self.recipe = "kit"

    def declare(self, path, key, make, note=""):
        if path in self.outputs:
            raise BakeError(f"{path} is declared by both {self.outputs[path].recipe} and {self.recipe}")
        if path.startswith("/") or ".." in path.split("/") or set(path) & set(',[]"\'\\'):
            raise BakeError(f"{path} is not a usable file name")
        self.outputs[path] = Output(key, make, self.recipe, note)

    def declare_bytes(self, path, content):
        self.declare(path, digest(content), lambda: content)

    def bake(self, paths):
        """The cached file of each path, making those that are new."""
        def one(path):
            try:
                return cached_file(self.outputs[path].key, self.outputs[path].make)
            except BakeError as error:
                raise BakeError(f"{path} ({self.outputs[path].recipe}): {error}") from None

        with ThreadPoolExecutor(os.cpu_count()) as pool:
            # Quick copies come last, when their pictures are there.
            paths = sorted(paths, key=lambda path: path.endswith(".lz4"))
            return dict(zip(paths, pool.map(one, paths)))

    def write(self, folder, sources=""):
        """Brings `folder` up to date and answers how many files changed. Only files of an earlier bake are removed."""
        before = _manifest(folder)["files"]
        now = {path: output.key for path, output in self.outputs.items()}
        changed = [path for path, key in now.items() if before.get(path) != key or not (folder / path).exists()]
        baked = self.bake(changed)
        folder.mkdir(parents=True, exist_ok=True)
        # Should this bake be interrupted, the next one must not trust the files that it was replacing.
        (folder / MANIFEST).write_text(json.dumps({"sources": None, "files": before | dict.fromkeys(changed)}))
        for path in before.keys() - now.keys():
            (folder / path).unlink(missing_ok=True)
        for path, source in baked.items():
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, folder / path)
        (folder / MANIFEST).write_text(json.dumps({"sources": sources, "files": now}))
        return len(changed)


catalogue = Catalogue()


def themed(path, theme=None):
    if theme not in (None, "green", "red", "blue"):
        raise BakeError(f"there is no theme {theme}")
    return f"ipad_{theme}/{path}" if theme else f"ipad/{path}"
