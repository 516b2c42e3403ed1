"""Buttons, panels and bars. Each lies inside its w x h box, lip and shadow included."""
from collections import namedtuple

from .svg import *
from .symbols import symbol

Finish = namedtuple("Finish", "light base lip")
FINISHES = {
    "green": Finish("#9be04f", "#4cae26", "#2c7415"),
    "gold": Finish("#ffe070", "#f5a623", "#b56508"),
    "orange": Finish("#ffb65c", "#f07a1e", "#a8480c"),
    "blue": Finish("#6fd0ff", "#2a8fe0", "#145a9c"),
    "red": Finish("#ff8a70", "#dd4433", "#932017"),
    "pink": Finish("#ffb3cf", "#ec6398", "#a62f60"),
    "purple": Finish("#c9a0ff", "#8a56d8", "#552d96"),
    "teal": Finish("#74e6d4", "#1fae9f", "#0f6f68"),
    "jade": Finish("#3fae7e", "#1b7a55", "#0c4630"),
    "wood": Finish("#d99a58", "#a9652f", "#6b3a17"),
    "dark": Finish("#8a5530", "#5b2f12", "#381a07"),
    "cream": Finish("#fffdf4", "#fbeccb", "#cfa56a"),
    "paper": Finish("#fbeccb", "#f2d7a2", "#c29552"),
    "grey": Finish("#d9d5cc", "#a39d92", "#6c665c"),
    "silver": Finish("#f6faff", "#b4c3d6", "#6d7f99"),
    "bronze": Finish("#f7c08c", "#c9783a", "#84441a"),
    "ivory": Finish("#ffffff", "#f3ecd9", "#1f9160"),
    "chosen": Finish("#fffbd0", "#ffe27a", "#1f9160"),
}


def paint(finish):
    return gradient(*FINISHES[finish][:2])


def raised(w, h, radius, finish, *content, lip=8, shadow=4):
    """The one shape behind every button, panel and tile: shadow, lip, lit face, rim light. `content` is centred on the face."""
    face_w, face_h = w - 2 * shadow, h - lip - 2 * shadow
    cast = at(0, lip + shadow * .6, faded(.35, blurred(shadow * .45, box(face_w, face_h, radius, SHADE)))) if shadow else ""
    return at(0, -(lip + shadow) / 2, cast, at(0, lip / 2, box(face_w, face_h + lip, min(radius, face_h / 2), FINISHES[finish].lip)),
              box(face_w, face_h, radius, paint(finish)),
              box(face_w - 4, face_h - 4, radius - 2, "none", gradient((WHITE, .85), (WHITE, 0)), min(3, h / 16)), *content)


def button(w, h, finish, *content):
    gloss = at(0, -h * .21, faded(.24, box(w - h * .5, h * .28, h * .14, WHITE)))
    return raised(w, h, h * .35, finish, gloss, *content, lip=min(8, h * .08), shadow=min(4, h * .04))


def round_button(size, finish, sign=None, *content, roundness=.34):
    """A square button (a disc at roundness 0.5) that carries one of the symbols."""
    pale = finish in ("cream", "paper", "ivory", "silver")
    mark = symbol(sign, size * .54, INK if pale else CREAM, None if pale else FINISHES[finish].lip) if sign else ""
    return raised(size, size, size * roundness, finish, mark, *content, lip=size * .07, shadow=size * .04)


def badge(size, finish, *content):
    return raised(size, size, size / 2, finish, *content, lip=size * .06, shadow=size * .04)


def card(w, h, finish="cream", *content, radius=28):
    return raised(w, h, radius, finish, *content, lip=7)


def well(w, h, colour=PAPER, radius=26):
    """A hollow in a panel, for content to sit in."""
    outline = box(w, h, radius, colour)
    return clipped(outline, box(w, h, 0, mix(colour, SHADE, .22)), at(0, 5, blurred(2, box(w - 2, h, radius, colour))))


def panel(w, h, finish="wood", inside="cream", radius=52, border=18):
    return raised(w, h, radius, finish, box(w - 8 - 2 * border, h - 18 - 2 * border, radius - border * .8, paint(inside),
                                            mix(FINISHES[finish].base, FINISHES[finish].lip, .5), 2), lip=10)


def dialog(w, h, band=84):
    """The standard dialog: a wooden frame round a cream sheet, whose top is a band for the title."""
    sheet = box(w - 32, h - 40, 42, paint("cream"))
    heading = at(0, (band - h) / 2, box(w, band, 0, gradient("#ffeebb", "#fbd78a")), at(0, band / 2, box(w, 4, 0, "#e8b565"), at(0, 4, box(w, 4, 0, WHITE))))
    return raised(w, h, 54, "wood", lip=10) + at(0, -8, sheet, clipped(sheet, at(0, 8, heading)), box(w - 32, h - 40, 42, "none", "#8f5426", 2))


def pill(w, h, colour="#5b2f12", opacity=.72):
    """The translucent ground of a counter or a short note."""
    return faded(opacity, box(w, h, h / 2, colour))


def groove(w, h, colour="#7a4a24"):
    """The empty track of a progress bar."""
    return box(w, h, h / 2, mix(colour, CREAM, .6)) + well(w - 5, h - 5, colour, h / 2)


def bar(w, h, finish="green"):
    return box(w, h, h / 2, paint(finish)) + at(0, -h * .22, faded(.4, box(w - h * .6, h * .24, h, WHITE)))


def ribbon(w, h, finish="red", *content, tail=None, trim=.27):
    """A title banner with folded tails; its face is centred a tenth of the height above the middle.
    Shorter tails leave a wider face and trim lines further out leave a taller one, for a title that fills the banner."""
    colours, low = FINISHES[finish], h / 2 - 3
    tail = min(h * .75, w * .16) if tail is None else tail
    end = (polygon([(3 - w / 2, -h * .22), (tail * 1.4 - w / 2, -h * .22), (tail * 1.4 - w / 2, low), (3 - w / 2, low), (tail * .35 - w / 2, h * .13)],
                   gradient(colours.base, mix(colours.base, colours.lip, .6)), colours.lip, 3)
           + polygon([(tail * .8 - w / 2, h * .27), (tail * 1.4 - w / 2, h * .27), (tail * 1.4 - w / 2, low)], colours.lip))
    lines = "".join(at(0, side * h * trim, faded(.55, box(w - tail * 1.4 - h * .4, 2, 1, "#fff0b0"))) for side in (-1, 1))
    return end + mirrored(end) + at(0, -h * .07, raised(w - tail * 1.4, h * .84, h * .16, finish, lines, *content, lip=h * .05, shadow=3))


def bubble(w, h, finish="cream", tail="down", offset=0, radius=24):
    """A speech bubble whose 16-point tail points down, up, left or right, `offset` from the middle of that side."""
    dx, dy, turn = {"down": (0, 1, 0), "up": (0, -1, 180), "left": (-1, 0, 90), "right": (1, 0, -90)}[tail]
    body_w, body_h, colours = w - 8 - 16 * abs(dx), h - 8 - 16 * abs(dy), FINISHES[finish]

    def outline(fill, edge):
        tip = at(dx * body_w / 2 + offset * abs(dy), dy * body_h / 2 + offset * abs(dx), shape("M-17 -3L0 15L17 -3Z", fill, edge, 6), turn=turn)
        return box(body_w, body_h, radius, fill, edge, 6) + tip

    return at(-8 * dx, -8 * dy, outline(colours.lip, colours.lip), outline(mix(colours.light, colours.base, .5), None))


def picture_frame(w, h, finish="gold", border=12, radius=28):
    """A frame with an open middle."""
    def band(colour, width, inset=0):
        return box(w - border - 2 - inset, h - border - 2 - inset, radius - (border + inset) / 2, "none", colour, width)

    return band(FINISHES[finish].lip, border + 1) + band(paint(finish), border - 3) + band(gradient((WHITE, .85), (WHITE, .1)), 2, 6 - border)


def switch(w, h, on):
    knob = at((w - h) / 2 * (1 if on else -1), h * .03, badge(h * .94, "cream"))
    return well(w - 4, h * .86, "#62bd36" if on else "#b9a488", h) + knob


def rosette(size, finish, *content):
    colours = FINISHES[finish]
    petals = spikes(14, size * .45, size * .39)
    return (at(0, size * .02, polygon(petals, colours.lip, colours.lip, size * .05))
            + at(0, -size * .015, polygon(petals, paint(finish), paint(finish), size * .05), faded(.6, ring(size * .33, WHITE, size * .018)), *content))


def medal(size, finish, *content, cloth="red"):
    """A disc over two ribbon ends; `content` is centred on the disc, which is about half the size across."""
    colours = FINISHES[finish]
    end = at(-size * .13, size * .24, shape("M-11 -24h22v46l-11 -9l-11 9Z", paint(cloth), FINISHES[cloth].lip, 1.5), scale=size / 100, turn=18)
    return end + mirrored(end) + at(0, -size * .1, rosette(size * .8, finish, disc(size * .25, gradient(colours.base, colours.light), colours.lip, size * .012), *content))
