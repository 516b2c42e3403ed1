"""Drawing primitives. A drawing is a string of SVG centred on (0, 0), y down; `+` lays one over another."""
import hashlib
import math
import re
from html import escape

INK, CREAM, PAPER, MINT = "#7c3c1a", "#fff6df", "#f7e3b8", "#cfe8cf"
RED, GREEN, BLUE, GOLD, WHITE, SHADE = "#cf2f2a", "#12803f", "#1b4fa3", "#ffc93c", "#ffffff", "#301500"

_definitions = {}
_REFERENCE = re.compile(r"#(def[0-9a-f]{12})")
# Filters work on a fixed area, because a share of the bounding box would cut off the blur of a thin shape.
_FILTER_AREA = 'filterUnits="userSpaceOnUse" x="-1500" y="-1500" width="3000" height="3000" color-interpolation-filters="sRGB"'


def _define(tag, attributes, content):
    """Gradients, filters and clips are named after their content, so equal drawings are equal strings."""
    name = "def" + hashlib.md5(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _definitions_of(drawing):
    found, pending = {}, [drawing]
    while pending:
        for name in set(_REFERENCE.findall(pending.pop())) - found.keys():
            found[name] = _definitions[name]
            pending.append(found[name])
    return "".join(found[name] for name in sorted(found))


def document(w, h, drawing):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{-w / 2} {-h / 2} {w} {h}">'
            f"<defs>{_definitions_of(drawing)}</defs>{drawing}</svg>")


def pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def channels(colour):
    digits = colour[1:] if len(colour) > 4 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[i:i + 2], 16) for i in (0, 2, 4)]


def mix(colour, other, share):
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(channels(colour), channels(other)))


def polar(radius, degrees):
    """The point `degrees` clockwise from twelve o'clock."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def _stops(stops):
    markup = ""
    for index, stop in enumerate(stops):
        colour, opacity, offset = (*stop, None)[:3] if isinstance(stop, tuple) else (stop, 1, None)
        markup += f'<stop offset="{index / (len(stops) - 1) if offset is None else offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return markup


def gradient(*stops, across=False):
    """A fill from top to bottom (or left to right). A stop is a colour, (colour, opacity) or (colour, opacity, offset)."""
    return _define("linearGradient", "" if across else 'x2="0" y2="1"', _stops(stops))


def radial(*stops):
    return _define("radialGradient", "", _stops(stops))


def at(x, y, *parts, scale=1, turn=0):
    across, down = pair(scale)
    return f'<g transform="translate({x:.6g} {y:.6g}) rotate({turn:.6g}) scale({across:.6g} {down:.6g})">{"".join(parts)}</g>'


def scaled(scale, *parts):
    return at(0, 0, *parts, scale=scale)


def mirrored(*parts):
    return scaled((-1, 1), *parts)


def around(count, radius, *parts, start=0):
    return "".join(at(0, 0, at(0, -radius, *parts), turn=start + 360 * i / count) for i in range(count))


def row(pitch, *parts):
    return "".join(at(pitch * (i - (len(parts) - 1) / 2), 0, part) for i, part in enumerate(parts))


def _style(fill, edge, width):
    return f'fill="{fill}"' + (f' stroke="{edge}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if edge else "")


def box(w, h, radius, fill, edge=None, width=3):
    return f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{max(0, min(radius, w / 2, h / 2))}" {_style(fill, edge, width)}/>'


def oval(w, h, fill, edge=None, width=3):
    return f'<ellipse rx="{w / 2}" ry="{h / 2}" {_style(fill, edge, width)}/>'


def disc(radius, fill, edge=None, width=3):
    return oval(radius * 2, radius * 2, fill, edge, width)


def ring(radius, colour, width):
    return disc(radius, "none", colour, width)


def shape(path, fill, edge=None, width=3):
    return f'<path d="{path}" {_style(fill, edge, width)}/>'


def stroke(path, colour, width):
    return shape(path, "none", colour, width)


def polygon(points, fill, edge=None, width=3):
    return shape("M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z", fill, edge, width)


def wedge(radius, start, end, fill, edge=None, width=3):
    """A slice of a disc, between two angles clockwise from twelve o'clock."""
    (x1, y1), (x2, y2) = polar(radius, start), polar(radius, end)
    return shape(f"M0 0L{x1} {y1}A{radius} {radius} 0 {int(end - start > 180)} 1 {x2} {y2}Z", fill, edge, width)


def spikes(count, outer, inner):
    """The corners of a star, for `polygon`."""
    return [polar(inner if i % 2 else outer, 180 * i / count) for i in range(count * 2)]


def text(words, size, fill=CREAM, outline=None, width=None):
    common = f'y="{size * .35}" font-family="PoetsenOne" font-size="{size}" text-anchor="middle"'
    rim = f"<text {common} {_style(outline, outline, width or size / 6)}>{escape(str(words))}</text>" if outline else ""
    return rim + f'<text {common} fill="{fill}">{escape(str(words))}</text>'


def glyph(character, size, colour, thickening=1):
    """A Chinese character in a brush-like face."""
    return (f'<text y="{size * .37}" font-family="Noto Serif CJK TC" font-weight="bold" font-size="{size}" text-anchor="middle" '
            f"{_style(colour, colour, size / 36 * thickening)}>{character}</text>")


def faded(opacity, *parts):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def clipped(outline, *parts):
    """Keeps what lies inside `outline`, which is one plain shape (not moved with `at`)."""
    return f'<g clip-path="{_define("clipPath", "", outline)}">{"".join(parts)}</g>'


def _filtered(steps, parts):
    return f'<g filter="{_define("filter", _FILTER_AREA, steps)}">{"".join(parts)}</g>'


def blurred(amount, *parts):
    return _filtered(f'<feGaussianBlur stdDeviation="{amount}"/>', parts)


def greyed(*parts):
    return _filtered('<feColorMatrix type="saturate" values="0"/>', parts)


def _flood(colour, within):
    return f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="{within}"/>'


def tinted(colour, *parts):
    """The drawing's silhouette in one colour."""
    return _filtered(_flood(colour, "SourceAlpha"), parts)


def shadowed(*parts, drop=4, blur=3, opacity=.35):
    return at(0, drop, faded(opacity, blurred(blur, tinted(SHADE, *parts)))) + "".join(parts)


def outlined(colour, width, *parts):
    """A sticker's border round any drawing."""
    swell = (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * .6}"/>'
             '<feComponentTransfer result="swollen"><feFuncA type="linear" slope="14" intercept="-.4"/></feComponentTransfer>')
    return _filtered(swell + _flood(colour, "swollen"), parts) + "".join(parts)
