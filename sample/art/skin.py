"""The UI's skin: one atlas of frames, buttons and icons, and the backdrop of the update and login screens."""

import json
import math
import random

from svg import glow, tag, to_png

CELL = 64
COLUMNS = 8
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


def star(fill, stroke):
    points = " ".join(
        f"{32 + radius * math.sin(math.pi * i / 5):.1f},{34 - radius * math.cos(math.pi * i / 5):.1f}"
        for i, radius in zip(range(10), [28, 12] * 5)
    )
    return [tag("polygon", points=points, fill=fill, stroke=stroke, stroke_width=4, stroke_linejoin="round")]


def tick_box(ticked):
    mark = [tag("path", d="M18 33l10 10 19-22", fill="none", stroke="#2E7D32", stroke_width=7, stroke_linecap="round")]
    return [box(PAPER, INK, 10)] + (mark if ticked else [])


def badge(colour, *drawing):
    """A round icon for a hero's role."""
    return [tag("circle", cx=32, cy=32, r=28, fill=colour, stroke=INK, stroke_width=4), *drawing]


def light(path, width=6):
    return tag("path", d=path, fill="none", stroke=PAPER, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round")


def emblem(*drawing):
    """A team mate's sign on a skill button: light strokes with a dark rim, to stand on the button's dark face."""
    return [tag("g", *drawing, fill="none", stroke=NIGHT, stroke_width=10, stroke_linecap="round", stroke_linejoin="round"),
            tag("g", *drawing, fill="none", stroke="#FFF0B8", stroke_width=5, stroke_linecap="round", stroke_linejoin="round")]


def shape(path, colour=PAPER):
    return [tag("path", d=path, fill=colour, stroke=INK, stroke_width=3, stroke_linejoin="round")]


# The battle's head-up display.
HUD = {
    # A bar's frame, and its fill: white, to be tinted, with a lighter band along its top.
    "bar_back": ([tag("rect", x=2, y=2, width=60, height=60, rx=9, fill="#14182B", stroke=INK, stroke_width=4)], 12),
    "bar_fill": (
        [
            tag("rect", width=64, height=64, fill="#E6E6E6"),
            tag("rect", width=64, height=22, fill="white"),
            tag("rect", y=52, width=64, height=12, fill="#BDBDBD"),
        ],
        0,
    ),
    "skill_ring": (
        [
            tag("circle", cx=32, cy=32, r=28, fill=NIGHT, fill_opacity=0.85, stroke=GOLD, stroke_width=5),
            tag("circle", cx=32, cy=32, r=22, fill="none", stroke="#C4842A", stroke_width=1.5),
        ],
        0,
    ),
    "skill_shade": ([tag("circle", cx=32, cy=32, r=26, fill="black")], 0),
    "lock": (
        [
            tag("path", d="M22 30v-7a10 10 0 0 1 20 0v7", fill="none", stroke=INK, stroke_width=9),
            tag("path", d="M22 30v-7a10 10 0 0 1 20 0v7", fill="none", stroke=GOLD, stroke_width=4),
            tag("rect", x=16, y=29, width=32, height=24, rx=4, fill=GOLD, stroke=INK, stroke_width=3),
            tag("circle", cx=32, cy=39, r=3.5, fill=INK),
            tag("rect", x=30.5, y=40, width=3, height=7, fill=INK),
        ],
        0,
    ),
    "emblem_knight": (emblem(tag("path", d="M32 10V44M22 38H42M32 44V54")), 0),
    "emblem_archer": (emblem(tag("path", d="M20 12Q48 32 20 52M20 12V52M14 32H50M44 26L50 32 44 38")), 0),
    "emblem_mage": (emblem(tag("path", d="M32 10C40 22 48 28 44 42A12 12 0 0 1 20 42C17 33 25 30 26 22C30 28 33 22 32 10")), 0),
    "emblem_witch": (emblem(tag("path", d="M32 10V54M13 21L51 43M13 43L51 21M26 12L32 18 38 12M26 52L32 46 38 52")), 0),
    "emblem_healer": (emblem(tag("path", d="M32 14V50M14 32H50")), 0),
    "alert": (
        [
            tag("circle", cx=32, cy=32, r=27, fill="#E8413A", stroke=INK, stroke_width=4),
            tag("path", d="M32 17V36", stroke="white", stroke_width=8, stroke_linecap="round"),
            tag("circle", cx=32, cy=47, r=4.5, fill="white"),
        ],
        0,
    ),
    # The guide's arrow, pointing down at what it shows.
    "guide_arrow": (shape("M24 6h16v26h12L32 58 12 32h12z", GOLD), 0),
    "icon_pause": (shape("M18 14h10v36h-10zM36 14h10v36h-10z"), 0),
    "icon_play": (shape("M22 13L50 32 22 51z"), 0),
    "icon_speed": (shape("M11 16L31 32 11 48zM33 16L53 32 33 48z"), 0),
    # The joystick's pad, with a chevron toward each way it steers, and the knob that the thumb pushes over it.
    "joystick_base": (
        [
            tag("circle", cx=32, cy=32, r=29, fill=NIGHT, fill_opacity=0.55, stroke=GOLD, stroke_width=2.5),
            tag("circle", cx=32, cy=32, r=17, fill="none", stroke="#C4842A", stroke_width=1, stroke_opacity=0.7),
            *[
                tag("path", d="M27 9L32 4 37 9", fill="none", stroke="#FFF0B8", stroke_width=2.5, stroke_linecap="round",
                    stroke_linejoin="round", transform=f"rotate({angle} 32 32)")
                for angle in (0, 90, 180, 270)
            ],
        ],
        0,
    ),
    "joystick_knob": (
        [
            tag("circle", cx=32, cy=32, r=28, fill=GOLD, stroke=INK, stroke_width=4),
            tag("circle", cx=32, cy=32, r=19, fill="#C4842A", opacity=0.6),
            tag("ellipse", cx=26, cy=22, rx=11, ry=6, fill="white", opacity=0.45),
        ],
        0,
    ),
}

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
    "star_on": (star(GOLD, "#A86A1C"), 0),
    "star_off": (star("#8A8FA8", "#4B4F66"), 0),
    "tick_on": (tick_box(True), 16),
    "tick_off": (tick_box(False), 16),
    "role_sword": (badge("#77829B", light("M47 17L28 36", 8), light("M20 30l14 14", 5), light("M25 39l-9 9", 5)), 0),
    "role_bow": (badge("#43AD55", light("M22 14q22 18 0 36", 5), light("M22 14v36", 2), light("M16 32h30M40 26l6 6-6 6")), 0),
    "role_flame": (badge("#EA4A45", tag("path", d="M32 12c4 10 14 14 12 26a12 12 0 0 1-24 0c0-8 6-10 6-16 4 4 4 8 6 8 2-6 0-12 0-18z", fill=PAPER)), 0),
    "role_frost": (badge("#3F7FE8", light("M32 14v36M16 23l32 18M16 41l32-18", 5)), 0),
    "role_heal": (badge("#E85D94", light("M32 18v28M18 32h28", 9)), 0),
    **HUD,
}


def corner(index):
    return index % COLUMNS * CELL, index // COLUMNS * CELL


def atlas_image():
    cells = [
        tag("g", *drawing, transform="translate({} {})".format(*corner(index)))
        for index, (drawing, _) in enumerate(SPRITES.values())
    ]
    width, height = CELL * COLUMNS, CELL * -(-len(SPRITES) // COLUMNS)
    return to_png((width, height), (0, 0, width, height), cells)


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
