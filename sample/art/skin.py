"""The UI's skin: one atlas of frames, buttons and icons, and the backdrop of the update and login screens."""

import json
import random

from svg import glow, tag, to_png

CELL = 64
COLUMNS = 4
INK, PAPER, GOLD, NIGHT = "#5A3A1E", "#F7EBCF", "#F0B545", "#1B2440"


def box(fill, stroke, radius, **more):
    return tag("rect", x=3, y=3, width=58, height=58, rx=radius, fill=fill, stroke=stroke, stroke_width=4, **more)


def button(face, shade):
    return [
        box(shade, INK, 14),
        tag("rect", x=5, y=5, width=54, height=47, rx=12, fill=face),
        tag("rect", x=11, y=8, width=42, height=5, rx=2.5, fill="white", opacity=0.45),
    ]


def line(path):
    return tag("path", d=path, fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")


SPEAKER = tag("path", d="M10 24h10l13-11v38l-13-11h-10z", fill=INK)

# Name: (drawing in a cell, the margin that slicing does not stretch).
SPRITES = {
    "panel": ([box(PAPER, INK, 16)], 24),
    "plate": ([box(NIGHT, GOLD, 18, fill_opacity=0.8)], 24),
    "button": (button(GOLD, "#C4842A"), 22),
    "button_plain": (button("#E9DAB6", "#BCA67A"), 22),
    "coin": (
        [
            tag("circle", cx=32, cy=32, r=27, fill=GOLD, stroke="#A86A1C", stroke_width=4),
            tag("path", d="M32 16l11 16-11 16-11-16z", fill="#FFF0B8"),
        ],
        0,
    ),
    "sound_on": ([SPEAKER, line("M41 24q6 8 0 16M48 17q12 15 0 30")], 0),
    "sound_off": ([SPEAKER, line("M42 24l14 16M56 24l-14 16")], 0),
}


def corner(index):
    return index % COLUMNS * CELL, index // COLUMNS * CELL


def atlas_image():
    cells = [
        tag("g", *drawing, transform="translate({} {})".format(*corner(index)))
        for index, (drawing, _) in enumerate(SPRITES.values())
    ]
    side = CELL * COLUMNS
    return to_png((side, side), (0, 0, side, side), cells)


def atlas_settings():
    """Smaller copies would blur neighbouring sprites into each other."""
    return json.dumps({"wrap": "Clamp", "mipmaps": False}).encode()


def atlas_template():
    sprites = {
        name: {"rect": [*corner(index), CELL, CELL], "border": [margin] * 4}
        for index, (name, (_, margin)) in enumerate(SPRITES.items())
    }
    return json.dumps({"components": [{"class": "Atlas", "texture": {"asset": "./skin.png"}, "sprites": sprites}]}).encode()


def ridge(chance, height, roughness, step, colour):
    peaks = "".join(f"L{x} {height + chance.uniform(-roughness, roughness):.0f}" for x in range(0, 1136 + step, step))
    return tag("path", d=f"M0 640{peaks}V640z", fill=colour)


def tower(x, top, width):
    return f"M{x} 520V{top}h-6l{width / 2 + 6} {-width * 1.2}l{width / 2 + 6} {width * 1.2}h-6V520z"


def backdrop():
    """A castle on a ridge at dusk."""
    chance = random.Random("dusk")
    shades = ((0, NIGHT), (0.45, "#5B4B8A"), (0.7, "#E58A6B"), (0.85, "#FFD48A"))
    stars = [(chance.uniform(0, 1136), chance.uniform(0, 240), chance.uniform(0.6, 1.8)) for _ in range(70)]
    castle = "M850 520V400h170V520z" + tower(835, 372, 36) + tower(905, 325, 52) + tower(1000, 380, 34)
    windows = ((849, 392), (927, 346), (927, 392), (1013, 400))
    pines = [(x + chance.uniform(-14, 14), chance.uniform(50, 100)) for x in range(0, 1150, 44)]
    return to_png(
        (1136, 640),
        (0, 0, 1136, 640),
        [
            tag("linearGradient", *[tag("stop", offset=at, stop_color=shade) for at, shade in shades], id="sky", x2=0, y2=1),
            glow("sun", "#FFF0B8", (0.16, 1), (0.2, 0.45), (1, 0)),
            tag("rect", width=1136, height=640, fill="url(#sky)"),
            *[tag("circle", cx=x, cy=y, r=size, fill="white", opacity=0.7) for x, y, size in stars],
            tag("circle", cx=230, cy=420, r=260, fill="url(#sun)"),
            ridge(chance, 450, 40, 90, "#6E5689"),
            tag("path", d=castle, fill="#3C3566"),
            *[tag("rect", x=x, y=y, width=8, height=15, rx=4, fill=GOLD) for x, y in windows],
            ridge(chance, 495, 16, 140, "#3C3566"),
            *[tag("path", d=f"M{x - 26} 600l26 {-tall}l26 {tall}z", fill="#242A4C") for x, tall in pines],
            ridge(chance, 585, 8, 160, NIGHT),
        ],
    )
