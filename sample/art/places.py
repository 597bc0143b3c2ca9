"""The town and the battlefields: a painted ground, scenery merged into one mesh, and named landmarks."""

import math
import random
from collections import namedtuple
from dataclasses import dataclass, field

import gltf
import palette
import props
from svg import glow, tag, to_png

WIDTH, DEPTH, PIXELS_PER_METRE = 80, 56, 25
FIELD_X, FIELD_Z = 20, 7  # half the size of a battlefield's open ground
LIGHTMAP_PIXELS_PER_METRE = 8
# Where the sunlight goes: the direction of a light turned (50, 35, 0), as the scenes have it.
SUN = (math.sin(math.radians(35)) * math.cos(math.radians(50)), -math.sin(math.radians(50)),
       math.cos(math.radians(35)) * math.cos(math.radians(50)))
# Half of the light that reaches level ground under that sun, of intensity 0.6, and a sky of #A8ADBD; and of the sky's
# alone. The shaders double a lightmap's colour.
SUN_AND_SKY, SKY_ONLY = "#8f9199", "#54575e"

Placed = namedtuple("Placed", "prop x z yaw size", defaults=[0, 1])
Soil = namedtuple("Soil", "base light dark road road_edge specks horizon")

GRASS = Soil("#82c257", "#b2dc6a", "#4f9f50", "#e3c58c", "#c3ad6e", ["#fffdf0", "#ffe066", "#ffb3d1"], "hill")
BOG = Soil("#4f8f7c", "#74b08a", "#35607a", "#93977f", "#62806f", ["#c9f5ff", "#d6b0ff"], "crag")
ASH = Soil("#6f5868", "#957070", "#463850", "#a98c80", "#55435a", ["#ff8f35", "#ffcb3d"], "crag")


@dataclass
class Place:
    """Roads are (SVG path in metres, width); paving is (x, z, radius); landmarks get an object of their own."""

    name: str
    soil: Soil
    roads: list = field(default_factory=list)
    paving: list = field(default_factory=list)
    scenery: list = field(default_factory=list)
    landmarks: dict = field(default_factory=dict)
    baked: bool = False  # shade in a lightmap of its own rather than painted into the ground

    def __post_init__(self):
        self.random = random.Random(self.name)

    def scatter(self, kinds, count, allowed, spacing=2.4):
        for _ in range(count * 40):
            x, z = self.random.uniform(-34, 34), self.random.uniform(-15, 21)
            if count and allowed(x, z) and all(math.hypot(x - p.x, z - p.z) > spacing for p in self.scenery):
                kind = self.random.choice(kinds)
                self.scenery.append(Placed(kind, x, z, self.random.uniform(0, 360), self.random.uniform(0.8, 1.3)))
                count -= 1

    def surround(self, tall, low, half_x=FIELD_X, back=FIELD_Z, front=FIELD_Z):
        """Only low things stand between the camera and the open ground."""

        def behind_or_beside(x, z):
            return back + 2.5 < z < back + 11 or (abs(x) > half_x + 3 and -front < z < back + 3)

        def along_the_edges(x, z):
            return 2.5 < abs(x) < half_x + 6 and (back + 1 < z < back + 3 or -front - 5 < z < -front - 1.3)

        self.scatter(tall, 70, behind_or_beside)
        self.scatter(low, 36, along_the_edges, spacing=2)
        for x in range(-40, 41, 8):
            self.scenery.append(Placed(self.soil.horizon, x, 27, size=self.random.uniform(0.9, 1.4)))

    def to_glb(self):
        document = gltf.Document()
        ground = document.material(f"{self.name}_ground", self._paint())
        ground_mesh = document.mesh("Ground", gltf.flat(WIDTH, DEPTH), ground, lightmapped=self.baked)
        document.node("Ground", mesh=ground_mesh)
        colours = document.material("palette", palette.texture())
        merged = [corner for placed in self.scenery for corner in corners_of(placed)]
        document.node("Scenery", mesh=document.mesh("Scenery", merged, colours))
        for name, placed in self.landmarks.items():
            mesh = document.mesh(name, corners_of(placed._replace(x=0, z=0)), colours)
            document.node(name, position=(placed.x, 0, placed.z), mesh=mesh)
        return document.to_bytes()

    def _paint(self):
        soil = self.soil
        layers = [
            glow("light", soil.light, (0, 0.7), (1, 0)),
            glow("dark", soil.dark, (0, 0.55), (1, 0)),
            glow("shadow", "#1d2a45", (0.45, 0.4), (1, 0)),
            tag("rect", x=-WIDTH / 2, y=-DEPTH / 2, width=WIDTH, height=DEPTH, fill=soil.base),
        ]
        layers += [
            tag(
                "circle",
                cx=x,
                cy=z,
                r=self.random.uniform(2, 6),
                fill=self.random.choice(["url(#light)", "url(#dark)"]),
            )
            for x, z in self._spots(170)
        ]
        for colour in (soil.light, soil.dark):
            tufts = "".join(f"M{x - 0.16:.2f} {z + 0.2:.2f}l.1-.2m.06 0v.3m.06-.3l.1.2" for x, z in self._spots(1100))
            layers.append(stroke(tufts, colour, 0.06))
        layers += [tag("circle", cx=x, cy=z, r=0.08, fill=self.random.choice(soil.specks)) for x, z in self._spots(900)]
        for colour, margin, opacity in ((soil.road_edge, 1.1, 0.35), (soil.road_edge, 0.4, 1), (soil.road, 0, 1)):
            layers += [stroke(path, colour, width + margin, opacity=opacity) for path, width in self.roads]
        layers += [
            tag("ellipse", cx=x, cy=z, rx=self.random.uniform(0.1, 0.35), ry=0.12, fill=soil.road_edge, opacity=0.55)
            for x, z in self._spots(900)
        ]
        for circle in self.paving:
            layers += self._flagstones(*circle)
        if not self.baked:
            layers += self._contact_shade("url(#shadow)")
        return to_png(
            (WIDTH * PIXELS_PER_METRE, DEPTH * PIXELS_PER_METRE),
            (-WIDTH / 2, -DEPTH / 2, WIDTH, DEPTH),
            [tag("g", *layers, transform="scale(1 -1)")],
        )

    def lightmap(self):
        """The light that reaches the ground, at half strength: sun and sky in the open, the sky alone in the shadows
        that the scenery casts along the sunlight, and less still right under it."""
        to_ground = (-SUN[0] / SUN[1], -SUN[2] / SUN[1])
        shadows = []
        for placed in self.scenery + list(self.landmarks.values()):
            corners = [corner.position for corner in corners_of(placed)]
            for i in range(0, len(corners), 3):
                laid = [(x + y * to_ground[0], z + y * to_ground[1]) for x, y, z in corners[i : i + 3]]
                shadows.append("M" + "L".join(f"{x:.2f} {z:.2f}" for x, z in laid) + "Z")
        blur = tag("filter", tag("feGaussianBlur", stdDeviation=0.35), id="soft", x="-10%", y="-10%", width="120%",
                   height="120%")
        layers = [
            glow("under", SKY_ONLY, (0, 0.9), (1, 0)),
            blur,
            tag("rect", x=-WIDTH / 2, y=-DEPTH / 2, width=WIDTH, height=DEPTH, fill=SUN_AND_SKY),
            tag("path", d="".join(shadows), fill=SKY_ONLY, filter="url(#soft)"),
            *self._contact_shade("url(#under)"),
        ]
        return to_png(
            (WIDTH * LIGHTMAP_PIXELS_PER_METRE, DEPTH * LIGHTMAP_PIXELS_PER_METRE),
            (-WIDTH / 2, -DEPTH / 2, WIDTH, DEPTH),
            [tag("g", *layers, transform="scale(1 -1)")],
        )

    def _contact_shade(self, fill):
        """A soft patch of shade under each thing that stands on the ground."""
        for placed in self.scenery + list(self.landmarks.values()):
            reach = placed.size * max(abs(p[0]) for shape in props.ALL[placed.prop].values() for p in shape.points)
            yield tag("ellipse", cx=placed.x + 0.2, cy=placed.z, rx=reach * 1.35, ry=reach * 1.1, fill=fill)

    def _spots(self, count):
        return [(self.random.uniform(-WIDTH, WIDTH) / 2, self.random.uniform(-DEPTH, DEPTH) / 2) for _ in range(count)]

    def _flagstones(self, x, z, radius):
        yield tag("circle", cx=x, cy=z, r=radius + 0.6, fill=self.soil.road_edge)
        yield tag("circle", cx=x, cy=z, r=0.45, fill=self.soil.road)
        for ring in range(1, radius + 1):
            length = math.tau * ring / (ring * 4 + 1)
            yield tag(
                "circle",
                cx=x,
                cy=z,
                r=ring,
                fill="none",
                stroke=self.soil.road,
                stroke_width=0.88,
                stroke_dasharray=f"{length - 0.12:.3f} 0.12",
                stroke_dashoffset=self.random.uniform(0, length),
                opacity=self.random.uniform(0.6, 1),
            )


def stroke(path, colour, width, **more):
    return tag("path", d=path, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", **more)


def corners_of(placed):
    return [
        corner
        for colour, shape in props.ALL[placed.prop].items()
        for corner in gltf.painted(colour, shape.sized(placed.size).turned(y=placed.yaw).at(placed.x, 0, placed.z))
    ]


def row(prop, xs, z):
    return [Placed(prop, x, z) for x in xs]


TRAIL = ("M-42 -2C-28 4-20 -3-8 0S10 2 18 -0.5 32 -3 42 2", 4.5)


def meadow():
    place = Place("meadow", GRASS, roads=[TRAIL], scenery=row("fence", (-14, -11.4, -1, 1.6, 4.2, 14), 7.8))
    place.surround(["oak", "oak", "elm", "pine", "pine", "cherry"], ["bush", "bush", "rock", "toadstool"])
    return place


def marsh():
    place = Place("marsh", BOG, roads=[TRAIL], scenery=row("pillar", (-12, -3, 9), 8.4))
    place.surround(["willow", "willow", "pine", "dead_tree"], ["toadstool", "toadstool", "dark_rock", "ice_crystal"])
    return place


def lair():
    place = Place("lair", ASH, roads=[TRAIL], paving=[(8, 0, 6)], scenery=row("brazier", range(-16, 17, 8), 7.8))
    place.surround(["dead_tree", "fire_crystal", "dark_rock", "pillar"], ["dark_rock", "dark_rock", "rock"])
    return place


def arena():
    place = Place("arena", GRASS, roads=[("M-17 0H17", 15)], paving=[(0, 0, 6)])
    place.scenery += row("wall", range(-22, 23, 4), 9.5) + row("tower", (-24, -8, 8, 24), 9.5)
    place.scenery += row("blue_banner", (-18, -13, -4), 8.4) + row("red_banner", (4, 13, 18), 8.4)
    place.scenery += [Placed("wall", x, z, 90) for x in (-24, 24) for z in (-5, -1, 3, 7)]
    place.scenery += row("brazier", range(-16, 17, 8), -8.6)
    place.surround(["oak", "elm", "pine"], ["bush"], half_x=24, back=10, front=9)
    return place


def town():
    roads = ["M0 8V-30", "M-42 -4C-25 0-14 -4 0 -2S25 -5 42 -1", "M-9 -2V3", "M9.5 -1.5V3", "M-17 -2V2", "M17 -2V2"]
    place = Place(
        "town",
        GRASS,
        baked=True,
        roads=[(road, 2.6) for road in roads],
        paving=[(0, -2, 4)],
        landmarks={
            "Castle": Placed("castle", 0, 8),
            "Tavern": Placed("tavern", -9, 4.5),
            "Forge": Placed("forge", 9.5, 4.5),
            "Arena": Placed("colosseum", -17.5, 4),
            "Portal": Placed("portal", 17, 3),
        },
    )
    place.scenery += [Placed("fountain", 0, -2), Placed("cottage", -9, -8, -15), Placed("cottage", 11, -8.5, 20)]
    place.scenery += row("wall", [*range(-26, -5, 4), *range(6, 27, 4)], 10) + row("tower", (-28, -14, 14, 28), 10)
    place.scenery += row("lamp", (-13, -4.5, 4.5, 13), 0.6) + row("cherry", (-22.5, 21.5), 6.5)
    place.scenery += row("fence", (-17, -14.4, -4.6, 4.6, 16, 18.6), -7) + row("blue_banner", (-2.2, 2.2), 3.4)
    place.surround(["oak", "elm", "pine", "cherry"], ["bush", "bush", "rock"], half_x=23, back=10, front=10.5)
    return place


def prop_glb(name):
    document = gltf.Document()
    colours = document.material("palette", palette.texture())
    document.node(name, mesh=document.mesh(name, corners_of(Placed(name, 0, 0)), colours))
    return document.to_bytes()


ALL = (town, meadow, marsh, lair, arena)


def lightmap(build):
    return build().lightmap()
