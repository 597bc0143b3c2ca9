"""Textures for particles, beams and marks on the ground. They are white, to be tinted, and span -1 to 1."""

import random

from svg import glow, tag, to_png

SIZE = 128


def disc(*stops, colour="white"):
    return [glow("disc", colour, *stops), tag("circle", r=1, fill="url(#disc)")]


def filled(path, **more):
    return tag("path", d=path, fill="white", **more)


def outlined(name, width, **more):
    return tag(name, fill="none", stroke="white", stroke_width=width, stroke_linecap="round", **more)


def spokes(count, element):
    return [tag("g", element, transform=f"rotate({360 * i / count})") for i in range(count)]


def smoke():
    chance = random.Random("smoke")
    return [glow("puff", "white", (0.3, 0.6), (1, 0))] + [
        tag("circle", cx=chance.uniform(-0.45, 0.45), cy=chance.uniform(-0.45, 0.45), r=0.5, fill="url(#puff)")
        for _ in range(9)
    ]


def noise():
    return [
        tag(
            "filter",
            tag("feTurbulence", type="fractalNoise", baseFrequency=4, numOctaves=3),
            tag("feColorMatrix", values="2 0 0 0 -.5 " * 3 + "0 0 0 0 1"),
            id="noise",
            color_interpolation_filters="sRGB",
        ),
        tag("rect", x=-1, y=-1, width=2, height=2, filter="url(#noise)"),
    ]


def beam():
    stops = [
        tag("stop", offset=at, stop_color="white", stop_opacity=alpha)
        for at, alpha in ((0, 0), (0.35, 0.45), (0.45, 1), (0.55, 1), (0.65, 0.45), (1, 0))
    ]
    return [
        tag("linearGradient", *stops, id="beam", x2=0, y2=1),
        tag("rect", x=-1, y=-1, width=2, height=2, fill="url(#beam)"),
    ]


HALO = disc((0, 0.5), (1, 0))
RIM = disc((0, 0.1), (0.75, 0.25), (0.94, 0.6), (0.95, 1), (0.98, 1), (1, 0))

ALL = {
    "glow": disc((0, 1), (0.25, 0.7), (0.6, 0.2), (1, 0)),
    "spark": HALO + [filled("M0-1Q.08-.08 1 0Q.08.08 0 1Q-.08.08-1 0Q-.08-.08 0-1")],
    "star": HALO + spokes(5, filled("M0-.85L.24-.3 0 .05-.24-.3z")),
    "ring": disc((0.55, 0), (0.88, 1), (1, 0)),
    "smoke": smoke(),
    "flame": HALO + [filled("M0-.9C.1-.4.55-.1.5.35A.5.5 0 0 1-.5.35C-.55 0-.1-.3 0-.9", opacity=0.85)],
    "snowflake": HALO + spokes(6, outlined("path", 0.09, d="M0 0V-.85M-.2-.7L0-.5.2-.7")),
    "cross": HALO + spokes(4, outlined("path", 0.32, d="M0-.5V0")),
    "slash": [filled(f"M-.95.2A.96.96 0 0 1 .95.2A1 {bulge} 0 0 0-.95.2", opacity=0.4) for bulge in (0.3, 0.6, 0.85)],
    "rune": [
        outlined("circle", 0.04, r=0.95),
        outlined("circle", 0.025, r=0.78),
        outlined("circle", 0.025, r=0.38),
        *spokes(7, outlined("path", 0.025, d="M0-.78Q.25-.55 0-.38Q-.25-.55 0-.78")),
        *spokes(18, outlined("path", 0.05, d="M-.05-.865H.05")),
    ],
    "range": RIM,
    "pointer": [filled("M0-.9L.7.1H.28V.85H-.28V.1H-.7z")],
    "beam": beam(),
    "shadow": disc((0.4, 0.45), (1, 0), colour="#1d2a45"),
    "noise": noise(),
}


def png(name):
    return to_png((SIZE, SIZE), (-1, -1, 2, 2), ALL[name])
