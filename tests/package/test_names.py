"""Holds the files, animations and slots that the game's code names against the baked package.

A name that is put together at run time is only matched as a pattern; the driver reports those that a run really misses.
"""
import json
import re
import unittest
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PACKAGE = ROOT / "build" / "package"

LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
FILE_NAME = r"[^ ]*[^ .]\.(png|jpg|JPG|mp3|wav|plist|skel|atlas|ttf)|.*spines/.+\.json"
# A function that completes a picture's name: std::string art(std::string_view name) { return fmt::format("UI/x/{}.png", name); }
NAMER = r'std::string (\w+)\(std::string_view \w+\) \{\s*return fmt::format\("([^"{]*)\{\}(\.png)"'
# The code that asks for these does without them.
NOT_SHIPPED = {"bg/ad/p{}.jpg", "shopBg/ad/p{}.png", "UI/loading/bgnew{}.JPG"}
# A matched card spins away by itself, so its burst carries no copy of it.
SLOTS_LEFT_OUT = {"vk"}


@cache
def sources():
    """The code without its comments, by path."""
    paths = [path for folder in ("Classes", "host/shell") for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp")]
    return {path.relative_to(ROOT): re.sub(rf"""('\\?.'|{LITERAL})|//.*""", lambda found: found[1] or "", path.read_text()) for path in sorted(paths)}


@cache
def baked():
    """What the base theme finds, by the name that the code uses. The other themes only shadow it."""
    files = {str(path.relative_to(PACKAGE)): path for path in PACKAGE.rglob("*") if path.is_file()}
    return {name.removeprefix("ipad/"): path for name, path in files.items() if not name.startswith("ipad_")}


def pattern(name):
    return ".+".join(map(re.escape, re.split(r"\{\d*\}|%d", name)))


def files_like(name):
    """A name may lack its leading folders, which the code then puts before it."""
    return re.findall(rf"^(?:.*/)?{pattern(name.lstrip('/'))}$", "\n".join(baked()), re.MULTILINE)


def files_named_in(code):
    names = {name for name in re.findall(LITERAL, code) if re.fullmatch(FILE_NAME, name)}
    for function, folder, ending in re.findall(NAMER, code):
        names |= {folder + name + ending for name in re.findall(rf"\b{function}\({LITERAL}\)", code)}
    return names - NOT_SHIPPED


@cache
def skeletons_named_in(code):
    stems = "|".join(pattern(re.sub(r"\.(json|skel)$", "", name)) for name in re.findall(LITERAL, code) if name[:1].isalpha() and ("/" in name or "{" not in name))
    files = [name for name in baked() if re.search(r"spines/.*\.(json|skel)$", name)]
    return [json.loads(baked()[name].read_text()) for name in files if re.search(rf"(^|/)({stems})\.(json|skel)$", name)]


def skeletons_near(path):
    """Those that a source names or has the factory make; failing that, those of the sources in its folder."""
    code = sources()[path]
    own = skeletons_named_in(code)
    made = skeletons_named_in(sources()[Path("Classes/common/UI_CreatorSkeletons.cpp")]) if re.search(r"UI_Creator::create\w+Animation", code) else []
    return own + made or [rig for other, text in sources().items() if other.is_relative_to(path.parent) for rig in skeletons_named_in(text)]


def texts_passed_to(function, code):
    """The texts in calls of a function, up to the first closing bracket. One that is added to something is an ending."""
    return {"{}" * bool(added) + name for arguments in re.findall(rf"\b(?:{function})\(([^;)]*)", code)
            for added, name in re.findall(rf"(\+ )?{LITERAL}", arguments) if "/" not in name}


class NamesInTheCode(unittest.TestCase):
    def assert_all_found(self, names_in, found):
        asked = [(path, name) for path, code in sources().items() for name in sorted(names_in(code))]
        self.assertTrue(asked, "the code no longer reads as this test expects")
        missing = [f"{path}: {name}" for path, name in asked if not found(path, name)]
        if missing:
            self.fail("not in the package:\n" + "\n".join(missing))

    def test_every_file_is_baked(self):
        self.assert_all_found(files_named_in, lambda _, name: files_like(name))

    def test_every_animation_is_in_its_skeleton(self):
        self.assert_all_found(lambda code: texts_passed_to("play|loop|playOnce|setAnimation|addAnimation", code),
                              lambda path, name: any(re.fullmatch(pattern(name), known) for rig in skeletons_near(path) for known in rig["animations"]))

    def test_every_slot_is_in_its_skeleton(self):
        self.assert_all_found(lambda code: texts_passed_to("getSlotNode", code) - SLOTS_LEFT_OUT,
                              lambda path, name: any(slot["name"] == name for rig in skeletons_near(path) for slot in rig["slots"]))


if __name__ == "__main__":
    unittest.main()
