"""The cache that all work trees share. Entries appear by an atomic rename, so several bakes may run at once."""
import fcntl
import hashlib
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
CACHE = Path(os.environ.get("VARNISK_PACKAGE_CACHE")
             or Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "varnisk" / "package").resolve()


class BakeError(Exception):
    """A fault in the package's sources or tools, told to the user in one message."""


def digest(*pieces):
    return hashlib.sha1(b"\0".join(piece if isinstance(piece, bytes) else str(piece).encode() for piece in pieces)).hexdigest()


def run_tool(*command, feed=None, **options):
    try:
        return subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=True, **options).stdout
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    except subprocess.CalledProcessError as failure:
        raise BakeError(f"{command[0]} failed: {failure.stderr.decode(errors='replace').strip()}") from None


def cached_file(key, make):
    """The file for `key`, holding the bytes that `make()` gave the first time."""
    path = CACHE / "files" / key[:2] / key
    if not path.exists():
        content = make()
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as draft:
            draft.write(content)
        os.replace(draft.name, path)
    return path


def cached_folder(name, fill):
    """The folder `name`, as `fill(folder)` left it the first time."""
    folder = CACHE / name
    if not folder.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with open(CACHE / f"{name}.lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not folder.exists():
                draft = CACHE / f"{name}.draft"
                shutil.rmtree(draft, ignore_errors=True)
                draft.mkdir()
                fill(draft)
                draft.rename(folder)
    return folder


NPM_VERSION = digest((SOURCES / "package-lock.json").read_bytes())[:12]


def npm_modules():
    def install(folder):
        for name in ("package.json", "package-lock.json"):
            shutil.copy(SOURCES / name, folder)
        run_tool("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", cwd=folder)

    return cached_folder(f"npm-{NPM_VERSION}", install) / "node_modules"
