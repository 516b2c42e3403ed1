"""Builds a skeleton and its atlas from parts. A rig is placed like the game's nodes: y up."""
import json
import math
from dataclasses import dataclass
from pathlib import PurePosixPath

from .cache import BakeError
from .motion import Animation
from .outputs import catalogue, themed
from .pictures import picture
from .svg import at as place, pair

GUTTER = 2
LARGEST_PAGE = 4096

rigs = {}


@dataclass(eq=False)
class Part:
    """A bone, and the slot of the same name when it has a picture or the game asks for it."""
    name: str
    parent: "Part" = None
    at: tuple = (0, 0)
    scale: tuple = (1, 1)
    turn: float = 0
    opacity: float = 1
    has_slot: bool = False
    region: str = None
    size: tuple = (0, 0)
    pivot: tuple = (0, 0)
    additive: bool = False


class Rig:
    def __init__(self):
        self.root = Part("root")
        self.parts, self.regions, self.animations = [self.root], {}, {}
        self._effects = {}

    def region(self, drawing, w, h):
        return self.regions.setdefault((drawing, w, h), f"r{len(self.regions)}")

    def group(self, at=(0, 0), parent=None, scale=1, turn=0, opacity=1, name=None):
        """A bone without a picture, to move several parts as one."""
        if any(part.name == name for part in self.parts):
            raise BakeError(f"two parts are called {name}")
        self.parts.append(Part(name or f"p{len(self.parts)}", parent or self.root, at, pair(scale), turn, opacity))
        return self.parts[-1]

    def slot(self, name, at=(0, 0), parent=None, **pose):
        """An empty slot for the game to hang nodes on."""
        part = self.group(at, parent, name=name, **pose)
        part.has_slot = True
        return part

    def part(self, drawing, w, h=None, at=(0, 0), parent=None, pivot=(0, 0), additive=False, name=None, **pose):
        """A picture centred on `at`, which turns and scales about `pivot` (measured from its centre, as are its children)."""
        part = self.slot(name, (at[0] + pivot[0], at[1] + pivot[1]), parent, **pose)
        part.size, part.pivot, part.additive = (math.ceil(w), math.ceil(h or w)), pivot, additive
        part.region = self.region(drawing, *part.size)
        return part

    def effect(self, animation, drawing, size, at):
        """A hidden part for one of the animation's sparks. Animations share them, since only one plays at a time."""
        pool = self._effects.setdefault((drawing, size, at), [])
        free = next((part for part in pool if (part, "opacity") not in animation.timelines), None)
        if not free:
            free = self.part(drawing, size, at=at, opacity=0)
            pool.append(free)
        return free

    def animation(self, name, seconds):
        if name in self.animations:
            raise BakeError(f"two animations are called {name}")
        self.animations[name] = Animation(self, seconds)
        return self.animations[name]


def _lineage(part):
    while part:
        yield part
        part = part.parent


def _colour(opacity):
    return f"ffffff{round(255 * min(1, max(0, opacity))):02x}"


def _point(value):
    return {"x": round(value[0], 3), "y": round(value[1], 3)}


def _keys(timeline, members):
    """In a recipe an ease leads into its key; in the file it leads out of the one before."""
    times = sorted(timeline)
    keys = [{"time": time, **members(timeline[time][0])} for time in times]
    for key, following in zip(keys, times[1:]):
        if timeline[following][1] and "name" not in key:
            key["curve"] = timeline[following][1]
    return keys if times[0] == 0 else [{"time": 0, **members(timeline[times[0]][0])}] + keys


def _opacity_keys(part, timelines):
    """A slot fades with the nearest part, itself or above it, that the animation fades."""
    share = 1
    for ancestor in _lineage(part):
        if (ancestor, "opacity") in timelines:
            return share and _keys(timelines[ancestor, "opacity"], lambda opacity: {"color": _colour(opacity * share)})
        share *= ancestor.opacity


def _describe_animation(rig, name, animation):
    timelines = dict(animation.timelines)
    times = [time for timeline in timelines.values() for time in timeline] + [event["time"] for event in animation.events]
    if times and not 0 <= min(times) <= max(times) <= animation.seconds + 1e-3:
        raise BakeError(f'"{name}" lasts {animation.seconds} s but has keys from {min(times)} to {max(times)} s')
    # The file knows an animation's length only by its last key.
    clock = timelines.get((rig.root, "rotate"), {0: (0, None)})
    timelines[rig.root, "rotate"] = {animation.seconds: (clock[max(clock)][0], None)} | clock
    bones, slots = {}, {}
    for (part, channel), timeline in timelines.items():
        if channel == "attachment":
            slots.setdefault(part.name, {})[channel] = _keys({0: (part.region, None)} | timeline, lambda region: {"name": region})
        elif channel != "opacity":
            bones.setdefault(part.name, {})[channel] = _keys(timeline, (lambda angle: {"angle": round(angle, 2)}) if channel == "rotate" else _point)
    for part in rig.parts:
        if part.has_slot and (keys := _opacity_keys(part, timelines)):
            slots.setdefault(part.name, {})["color"] = keys
    return {"bones": bones, "slots": slots, "events": sorted(animation.events, key=lambda event: event["time"])}


def _describe_bone(part):
    offset = part.parent.pivot if part.parent else (0, 0)
    return {"name": part.name, **({"parent": part.parent.name} if part.parent else {}), **_point((part.at[0] - offset[0], part.at[1] - offset[1])),
            "rotation": part.turn, "scaleX": part.scale[0], "scaleY": part.scale[1]}


def _describe_slot(part):
    return {"name": part.name, "bone": part.name, "color": _colour(math.prod(ancestor.opacity for ancestor in _lineage(part))),
            **({"attachment": part.region} if part.region else {}), **({"blend": "additive"} if part.additive else {})}


def _describe_attachments(rig, part):
    swaps = (region for animation in rig.animations.values() for region, _ in animation.timelines.get((part, "attachment"), {}).values())
    return {region: {**_point((-part.pivot[0], -part.pivot[1])), "width": part.size[0], "height": part.size[1]} for region in (part.region, *swaps) if region}


def _content_size(rig):
    pictured = [part for part in rig.parts if part.region]
    solid = [part for part in pictured if part.opacity and not part.additive] or pictured
    return [max((2 * abs(part.at[axis] - part.pivot[axis]) + part.size[axis] * abs(part.scale[axis]) for part in solid), default=0) for axis in (0, 1)]


def describe(rig, size=None):
    width, height = size or _content_size(rig)
    return {"skeleton": {"width": width, "height": height},
            "bones": [_describe_bone(part) for part in rig.parts],
            "slots": [_describe_slot(part) for part in rig.parts if part.has_slot],
            "skins": {"default": {part.name: _describe_attachments(rig, part) for part in rig.parts if part.region}},
            "events": {event["name"]: {} for animation in rig.animations.values() for event in animation.events},
            "animations": {name: _describe_animation(rig, name, animation) for name, animation in rig.animations.items()}}


def pack(regions):
    """Lays (drawing, w, h) regions on shelves; answers the page's size and each one's top-left corner."""
    area = sum((w + GUTTER) * (h + GUTTER) for _, w, h in regions)
    page_w = max([math.ceil(math.sqrt(area) * 1.15), *(w for _, w, _ in regions)]) + 2 * GUTTER
    corners, x, y, shelf = {}, GUTTER, GUTTER, 0
    for region in sorted(regions, key=lambda region: -region[2]):
        _, w, h = region
        if x + w + GUTTER > page_w:
            x, y, shelf = GUTTER, y + shelf + GUTTER, 0
        corners[region], x, shelf = (x, y), x + w + GUTTER, max(shelf, h)
    return page_w, y + shelf + GUTTER, corners


def cropped(drawing, w, h):
    return f'<svg x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" viewBox="{-w / 2} {-h / 2} {w} {h}">{drawing}</svg>'


def _declare_atlas(path, rig):
    page, (page_w, page_h, corners) = path.with_suffix(".png"), pack(rig.regions)
    if max(page_w, page_h) > LARGEST_PAGE:
        raise BakeError(f"the parts need a page of {page_w} x {page_h}; draw the large, soft ones smaller and scale them")
    listing, drawing = f"\n{page.name}\nsize: {page_w},{page_h}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n", ""
    for region, (x, y) in corners.items():
        _, w, h = region
        listing += f"{rig.regions[region]}\n  rotate: false\n  xy: {x}, {y}\n  size: {w}, {h}\n  orig: {w}, {h}\n  offset: 0, 0\n  index: -1\n"
        drawing += place(x + (w - page_w) / 2, y + (h - page_h) / 2, cropped(*region))
    picture(str(page), page_w, page_h, drawing)
    catalogue.declare_bytes(themed(str(path)), listing.encode())


def skeleton(path, animations="", slots="", events="", atlas=None, size=None):
    """Decorates a function that fills a rig. The names are those that the game relies on; `size` overrides the content size."""
    def build(fill):
        rig = Rig()
        try:
            fill(rig)
            description = describe(rig, size)
            for kind, wanted, present in (("animation", animations, rig.animations), ("event", events, description["events"]),
                                          ("slot", slots, [slot["name"] for slot in description["slots"]])):
                if lacking := [name for name in wanted.split() if name not in present]:
                    raise BakeError(f"lacks the {kind} {', '.join(lacking)}")
            _declare_atlas(PurePosixPath(atlas or path).with_suffix(".atlas"), rig)
        except BakeError as error:
            raise BakeError(f"{path}: {error}") from None
        catalogue.declare_bytes(themed(path), json.dumps(description, separators=(",", ":")).encode())
        rigs[path] = rig
        return fill

    return build
