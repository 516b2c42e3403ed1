"""Contact sheets, for looking at pictures and animations without starting the game."""
import base64
import math

from .cache import BakeError
from .motion import STEP
from .pictures import render
from .skeletons import cropped, describe
from .svg import at, box, document, faded, text

SHEET_WIDTH, GROUND, CELL_GROUND = 1600, "#55685f", "#7d9187"
FILM_FRAMES = 8


def sheet(cells):
    """A PNG of (caption, w, h, drawing) cells; large ones are shrunk, the more so the more there are."""
    if not cells:
        raise BakeError("nothing matches")
    room = 760 if len(cells) <= 4 else 380 if len(cells) <= 24 else 250 if len(cells) <= 70 else 180
    drawing, x, y, shelf = "", 8, 8, 0
    for caption, w, h, content in cells:
        scale = min(1, room / max(w, h)) if w != SHEET_WIDTH - 16 else 1
        width = max(w * scale, len(caption) * 7.6)
        if x + width > SHEET_WIDTH:
            x, y, shelf = 8, y + shelf + 28, 0
        drawing += at(x + width / 2, y + 8, text(caption, 13)) + at(x + width / 2, y + 18 + h * scale / 2, box(w, h, 0, CELL_GROUND), content, scale=scale)
        x, shelf = x + width + 10, max(shelf, h * scale)
    height = math.ceil(y + shelf + 28)
    return render(document(SHEET_WIDTH, height, box(SHEET_WIDTH, height, 0, GROUND) + at(-SHEET_WIDTH / 2, -height / 2, drawing)))


def picture_cell(path, size, file):
    w, h = map(int, size.split("x"))
    source = f"data:image/{'png' if path.endswith('.png') else 'jpeg'};base64,{base64.b64encode(file.read_bytes()).decode()}"
    return "/".join(path.rsplit(".", 1)[0].split("/")[-2:]), w, h, f'<image x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" href="{source}"/>'


def _eased(curve, progress):
    if not curve or curve == STEP:
        return 0 if curve else progress

    def along(first, second, t):
        return 3 * (1 - t) ** 2 * t * first + 3 * (1 - t) * t * t * second + t ** 3

    return along(curve[1], curve[3], min((i / 50 for i in range(51)), key=lambda t: abs(along(curve[0], curve[2], t) - progress)))


def _sample(keys, time, read, default):
    if not keys:
        return default
    index = max(i for i, key in enumerate(keys) if key["time"] <= time)
    key, following = keys[index], keys[min(index + 1, len(keys) - 1)]
    share = key is not following and _eased(key.get("curve"), (time - key["time"]) / (following["time"] - key["time"]))
    return read(key) + (read(following) - read(key)) * share


def _pose(description, drawings, animation, time):
    def opacity_of(key):
        return int(key["color"][6:], 16) / 255

    transforms, frame = {None: ""}, ""
    for bone in description["bones"]:
        def value(channel, member, default):
            return _sample(animation["bones"].get(bone["name"], {}).get(channel), time, lambda key: key[member], default)

        transforms[bone["name"]] = (f'{transforms[bone.get("parent")]} translate({bone["x"] + value("translate", "x", 0)} {-bone["y"] - value("translate", "y", 0)})'
                                    f' rotate({-bone["rotation"] - value("rotate", "angle", 0)})'
                                    f' scale({bone["scaleX"] * value("scale", "x", 1) or 1e-3} {bone["scaleY"] * value("scale", "y", 1) or 1e-3})')
    for slot in description["slots"]:
        timelines = animation["slots"].get(slot["name"], {})
        region = [slot.get("attachment"), *(key["name"] for key in timelines.get("attachment", ()) if key["time"] <= time)][-1]
        opacity = _sample(timelines.get("color"), time, opacity_of, opacity_of(slot))
        if region and opacity > 0:
            attachment = description["skins"]["default"][slot["name"]][region]
            frame += f'<g transform="{transforms[slot["bone"]]}">{faded(opacity, at(attachment["x"], -attachment["y"], drawings[region]))}</g>'
    return frame


def film_cells(path, rig):
    """One strip of frames for each animation."""
    description, drawings = describe(rig), {name: cropped(*region) for region, name in rig.regions.items()}
    side, pitch = max(120, *description["skeleton"].values()) * 1.5, (SHEET_WIDTH - 16) / FILM_FRAMES
    for name, animation in description["animations"].items():
        seconds = rig.animations[name].seconds
        frames = (at(pitch * (i - (FILM_FRAMES - 1) / 2), 0, cropped(_pose(description, drawings, animation, seconds * i / (FILM_FRAMES - 1)), side, side), scale=pitch / side)
                  for i in range(FILM_FRAMES))
        yield f"{path}: {name}, {seconds} s", SHEET_WIDTH - 16, pitch, "".join(frames)
