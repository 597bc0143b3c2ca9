"""The bitmap fonts of the numbers that float over a fight: brush strokes with a dark rim, drawn from the paths below.

A number label is drawn at size 33 with letters pulled 9 units together (20 for critical hits), so each glyph's advance
gives that back: neighbouring rims just touch."""

import json

from svg import tag, to_png

# Paths in glyph units: x from 0 to the glyph's width, y from 0 at the top to 6 at the foot.
GLYPHS = {
    "0": (3, "M1.5 0C0 0 0 1.5 0 3S0 6 1.5 6 3 4.5 3 3 3 0 1.5 0Z"),
    "1": (2.6, "M0.2 1.2L1.5 0V6M0.2 6H2.6"),
    "2": (3, "M0.2 1.2C0.6 0 2.9-0.2 2.9 1.6 2.9 3.2 0 4.4 0 6H3"),
    "3": (3, "M0.2 0.4C1.4-0.2 3 0.2 2.8 1.5 2.7 2.6 1.6 2.9 1.2 2.9 2.2 2.9 3.1 3.6 3 4.6 2.8 6.2 0.8 6.3 0 5.6"),
    "4": (3.1, "M2.2 6V0L0 4.2H3.1"),
    "5": (3, "M2.8 0H0.4L0.2 2.8C1.2 2.2 3 2.4 3 4.2 3 6.2 0.8 6.4 0 5.6"),
    "6": (3, "M2.6 0.3C0.8-0.2 0 1.6 0 3.6 0 5.4 0.8 6 1.5 6 2.4 6 3 5.2 3 4.2 3 3 2.2 2.5 1.5 2.5 0.8 2.5 0.2 3 0 3.6"),
    "7": (3, "M0 0H3L1.2 6"),
    "8": (3, "M1.5 2.8C0.5 2.8 0.2 2.1 0.2 1.4 0.2 0.5 0.8 0 1.5 0S2.8 0.5 2.8 1.4 2.5 2.8 1.5 2.8 0 3.4 0 4.5 "
             "0.6 6 1.5 6 3 5.5 3 4.5 2.5 2.8 1.5 2.8Z"),
    "9": (3, "M0.4 5.7C2.2 6.2 3 4.4 3 2.4 3 0.6 2.2 0 1.5 0 0.6 0 0 0.8 0 1.8 0 3 0.8 3.5 1.5 3.5 2.2 3.5 2.8 3 3 2.4"),
    "+": (3, "M1.5 1.5V4.5M0 3H3"),
    "-": (2.4, "M0 3H2.4"),
    # The words of outcomes without a number: MISS, IMMUNE, BLOCK, ABSORB.
    "A": (3, "M0 6L1.5 0 3 6M0.5 4H2.5"),
    "B": (2.9, "M0 3H1.6C2.9 3 2.9 0 1.6 0H0V6H1.8C3.2 6 3.2 3 1.6 3"),
    "C": (3, "M3 0.6C2.4 0 1.9 0 1.6 0 0.4 0 0 1.5 0 3S0.4 6 1.6 6C1.9 6 2.4 6 3 5.4"),
    "E": (2.8, "M2.8 0H0V6H2.8M0 3H2.3"),
    "I": (1.6, "M0 0H1.6M0.8 0V6M0 6H1.6"),
    "K": (3, "M0 0V6M3 0L0 3.6M1 2.6L3 6"),
    "L": (2.6, "M0 0V6H2.6"),
    "M": (4, "M0 6V0L2 3.6 4 0V6"),
    "N": (3, "M0 6V0L3 6V0"),
    "O": (3.4, "M1.7 0C0 0 0 1.5 0 3S0 6 1.7 6 3.4 4.5 3.4 3 3.4 0 1.7 0Z"),
    "R": (3, "M0 6V0H1.7C3.1 0 3.1 3 1.7 3H0M1.6 3L3 6"),
    "S": (3, "M2.9 0.6C2.2 0 0.2-0.2 0.2 1.5 0.2 3.2 3 2.8 3 4.5 3 6.3 0.8 6.2 0 5.5"),
    "U": (3, "M0 0V4.4C0 6.5 3 6.5 3 4.4V0"),
}

LINE_HEIGHT = 50
LABEL_SIZE = 33
SCALE = LABEL_SIZE / LINE_HEIGHT
STROKE, RIM = 0.95, 0.8
SHEET_WIDTH = 512

# Name: (fill, rim, pixels per glyph unit, the letter spacing of its labels).
FONTS = {
    "GongjiFont": ("#FFF3D6", "#4A2C12", 6.3, -9),
    "DiaoxueFont": ("#FF6A55", "#3A0D0D", 6.3, -9),
    "HuixueFont": ("#86F07E", "#0F3A12", 6.3, -9),
    "BaojiFont": ("#FFC23A", "#6B2A00", 8.4, -20),
    "BaojiFontLM": ("#FF4766", "#3A0010", 8.4, -20),
}


def layout(unit, spacing):
    """Each glyph's rectangle on the sheet, its offset and its advance, in pixels."""
    pad = unit * (STROKE + RIM) / 2 + 2
    height = round(6 * unit + 2 * pad)
    placed, x, y = {}, 0, 0
    for character, (width, _) in GLYPHS.items():
        picture = round(width * unit + 2 * pad)
        if x + picture > SHEET_WIDTH:
            x, y = 0, y + height
        # The rims of neighbours meet, whatever the label's spacing takes away.
        advance = round((width + 0.85 * (STROKE + RIM)) * unit - spacing / SCALE)
        placed[character] = {"rect": [x, y, picture, height], "offset": [0, (LINE_HEIGHT - height) // 2],
                             "advance": advance, "pad": pad}
        x += picture
    return placed, y + height


def sheet(name):
    fill, rim, unit, spacing = FONTS[name]
    placed, height = layout(unit, spacing)
    strokes = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round"}
    glyphs = []
    for character, (_, path) in GLYPHS.items():
        x, y, _, _ = placed[character]["rect"]
        pad = placed[character]["pad"]
        glyphs.append(
            tag(
                "g",
                tag("path", d=path, stroke=rim, stroke_width=STROKE + RIM, **strokes),
                tag("path", d=path, stroke=fill, stroke_width=STROKE, **strokes),
                transform=f"translate({x + pad:.2f} {y + pad:.2f}) scale({unit})",
            )
        )
    return to_png((SHEET_WIDTH, height), (0, 0, SHEET_WIDTH, height), glyphs)


def template(name):
    _, _, unit, spacing = FONTS[name]
    placed, _ = layout(unit, spacing)
    glyphs = {character: {key: glyph[key] for key in ("rect", "offset", "advance")} for character, glyph in placed.items()}
    font = {"class": "BitmapFont", "texture": {"asset": f"./{name}.png"}, "lineHeight": LINE_HEIGHT, "glyphs": glyphs}
    return json.dumps({"components": [font]}).encode()


def settings():
    """Smaller copies would blur neighbouring glyphs into each other."""
    return json.dumps({"wrap": "Clamp", "mipmaps": False}).encode()
