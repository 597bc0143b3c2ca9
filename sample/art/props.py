"""Scenery and buildings. Each is a dictionary from colour to shape, stands on the origin and faces -z, the camera."""

import random

from shapes import ball, box, cone, dome, gem, hoop, lathe, plate, rod, tube


def lump(radius, seed):
    return ball(radius, 6).roughened(radius * 0.14, random.Random(seed)).faceted()


def trunk(height):
    return lathe((0.34, 0), (0.2, 0.4), (0.16, height), sides=5).faceted()


def tree(colour):
    return {
        "bark": trunk(1.8),
        colour: lump(1.35, 1).at(y=2.6) + lump(0.9, 2).at(0.95, 1.95, -0.3) + lump(0.8, 3).at(-0.9, 2.05, 0.2),
    }


def pine():
    return {
        "bark": trunk(1),
        "pine": cone(1.4, 1.9, 7).at(y=0.8) + cone(1.1, 1.7, 7).turned(y=25).at(y=1.8) + cone(0.75, 1.5, 7).at(y=2.8),
    }


def dead_tree():
    return {
        "basalt": (
            tube((0, 0, 0, 0.36), (0.15, 1.2, 0, 0.2), (-0.2, 2.2, 0, 0.14), (0.1, 3.2, 0.2, 0), sides=5)
            + tube((0.1, 1.2, 0, 0.14), (0.9, 1.7, 0.2, 0.1), (1.1, 2.6, 0, 0), sides=4)
            + tube((-0.1, 1.8, 0, 0.1), (-0.8, 2.1, -0.3, 0.08), (-1.2, 2.8, -0.2, 0), sides=4)
        ).faceted()
    }


def rock(colour):
    return {colour: lump(0.8, 4).scaled(y=0.75).at(y=0.3) + lump(0.4, 5).at(0.85, 0.1, -0.35)}


def hill(colour):
    return {colour: dome(7, 100, 7, 3).roughened(0.6, random.Random(colour)).faceted().scaled(y=0.7, z=0.7)}


def toadstool():
    return {"cream": lathe((0.2, 0), (0.13, 0.6), sides=6), "rose": dome(0.55, 90, 8, 2).scaled(y=0.7).at(y=0.55)}


def crystal(colour):
    return {
        "basalt": lump(0.6, 6).scaled(y=0.4),
        colour: gem(0.35, 2.4, 5).at(y=0.7) + gem(0.22, 1.5, 5).at(y=0.6).turned(x=35).around(3),
    }


def wall():
    """Four metres long, along x."""
    return {
        "stone": box(4, 1.5, 0.9),
        "slate": box(4, 0.25, 1.05),
        "sand": box(4, 0.15, 1.05).at(y=1.5)
        + (box(0.55, 0.4, 0.9).at(0.5, 1.65) + box(0.55, 0.4, 0.9).at(1.5, 1.65)).paired(),
    }


def fence():
    post = plate(0.14, (-0.09, 0), (0.09, 0), (0.09, 0.8), (0, 0.95), (-0.09, 0.8))
    return {
        "wood": post + post.at(x=0.87).paired(),
        "bark": box(2.6, 0.1, 0.08).at(y=0.25) + box(2.6, 0.1, 0.08).at(y=0.6),
    }


def pillar():
    return {"slate": box(1.2, 0.35, 1.2), "stone": rod(0.42, 0.35, 2.6, 8), "sand": box(1.05, 0.25, 1.05).at(y=2.6)}


def brazier():
    return {
        "slate": lathe((0.45, 0), (0.18, 0.3), (0.18, 0.9), (0.55, 1.25), sides=6).faceted(),
        "orange": gem(0.4, 1.1, 5).at(y=1.4),
        "gold": gem(0.16, 0.6).at(0.28, 1.4).around(3),
    }


def banner(colour):
    cloth = plate(0.04, (0, 1.3), (0.45, 1.65), (0.45, 2.9), (-0.45, 2.9), (-0.45, 1.65))
    return {
        "bark": rod(0.06, 0, 3.1) + box(1.1, 0.08, 0.1).at(0, 2.88, -0.08),
        colour: cloth.at(z=-0.1),
        "gold": gem(0.12, 0.35).at(y=3.2) + gem(0.2, 0.6).scaled(z=0.2).at(0, 2.2, -0.13),
    }


def barrel():
    return {
        "wood": lathe((0.36, 0), (0.46, 0.45), (0.36, 0.9)).faceted(),
        "iron": rod(0.44, 0.18, 0.26, 8) + rod(0.44, 0.64, 0.72, 8),
    }


def lamp():
    return {
        "basalt": lathe((0.2, 0), (0.06, 0.3), (0.06, 2), sides=4).faceted() + cone(0.34, 0.25, 4).at(y=2.4),
        "gold": lathe((0.14, 2), (0.24, 2.4), sides=4).faceted(),
    }


def arch(width, height):
    half = width / 2
    return plate(
        0.16,
        (-half, 0),
        (half, 0),
        (half, height - half),
        (half * 0.6, height - half * 0.25),
        (0, height),
        (-half * 0.6, height - half * 0.25),
        (-half, height - half),
    )


def house(roof, width=4.0, height=2.4, depth=3.6):
    half, front = width / 2, -depth / 2
    slope = plate(
        depth + 0.7,
        (half + 0.5, height - 0.45),
        (half + 0.5, height - 0.15),
        (0, height + half * 0.9 + 0.3),
        (0, height + half * 0.9),
    )
    posts = box(0.22, height, 0.22).at(half, 0, front) + box(0.22, height, 0.22).at(half, 0, -front)
    window = arch(0.6, 0.85).at(half * 0.6, 0.95, front).paired() + arch(0.6, 0.8).at(0, height + 0.35, front)
    return {
        "cream": plate(depth, (-half, 0), (half, 0), (half, height), (0, height + half * 0.9), (-half, height)),
        roof: slope.paired(),
        "water": window,
        "wood": arch(1, 1.7).at(0, 0.2, front),
        "bark": posts.paired()
        + box(width, 0.2, depth + 0.16).at(y=height - 0.1)
        + box(0.3, 0.25, depth + 0.9).at(y=height + half * 0.9 + 0.15),
        "stone": box(width + 0.2, 0.4, depth + 0.1)
        + box(1.4, 0.2, 0.8).at(z=front - 0.3)
        + box(0.6, 1.9, 0.6).at(half * 0.55, height + 0.3, 0.6),
    }


def tavern():
    awning = box(0.6, 0.08, 1.3).turned(x=-22).at(0, 2.2, -2.6)
    return house("tile", width=5.2, height=2.8, depth=4) | {
        "red": awning + awning.at(x=1.2).paired(),
        "white": awning.at(x=0.6).paired(),
        "leather": barrel()["wood"].at(3.3, 0, -1.6) + barrel()["wood"].at(3.4, 0, -0.6),
    }


def forge():
    anvil = box(0.5, 0.5, 0.4) + plate(0.45, (-0.4, 0.5), (0.3, 0.5), (0.8, 0.8), (-0.4, 0.8))
    return house("navy") | {
        "slate": lathe((1.2, 0), (1.1, 1.6), (0.5, 2.6), (0.45, 5), sides=6).faceted().turned(y=30).at(-2.7, 0, -0.6),
        "orange": arch(0.8, 1).at(-2.7, 0.25, -1.62),
        "iron": anvil.at(2.4, 0, -2.7),
    }


def turret(radius, height):
    return {
        "stone": lathe(
            (radius * 1.12, 0), (radius, height * 0.8), (radius * 1.2, height * 0.85), (radius * 1.2, height)
        ).faceted(),
        "blue": cone(radius * 1.45, radius * 2.2, 8).at(y=height),
        "gold": gem(0.16, 0.6).at(y=height + radius * 2.2),
        "navy": arch(0.45, 0.9).at(0, height * 0.55, -radius),
    }


def castle():
    parts = {
        colour: shape.at(3.6, 0, -1.6).paired() + turret(1.6, 6)[colour].at(z=1)
        for colour, shape in turret(1.1, 4.4).items()
    }
    merlon = box(0.6, 0.5, 0.5).at(0, 3.4, -2)
    return parts | {
        "sand": box(7, 3.4, 4.4) + merlon + (merlon.at(x=1) + merlon.at(x=2)).paired(),
        "slate": arch(2.5, 2.9).at(z=-2.2) + box(3.2, 0.15, 1.4).at(z=-2.7),
        "bark": arch(1.9, 2.5).at(z=-2.28),
        "red": banner("red")["red"].at(1.95, 0.2, -2.15).paired(),
    }


def colosseum():
    return {
        "sand": lathe((3.3, 0), (3.2, 2.4), (2.6, 2.4), (2.2, 1), (0, 1), sides=12).faceted(),
        "cream": rod(0.28, 0, 2.8).at(z=3.3).turned(y=15).around(12),
        "tile": cone(0.45, 0.7).at(0, 2.8, 3.3).turned(y=15).around(12),
        "basalt": arch(1.1, 1.8).at(z=-3.25).around(12),
        "red": hoop(3.22, 0.12, 12).at(y=2.2),
    }


def portal():
    return {
        "slate": rod(2.4, 0, 0.25, 8) + rod(1.9, 0.25, 0.5, 8),
        "stone": hoop(1.7, 0.42).faceted().turned(x=90).at(y=2.2),
        "violet": rod(1.45, -0.05, 0.05, 10).turned(x=90).at(y=2.2),
        "lilac": hoop(0.8, 0.12).turned(x=90).at(y=2.2),
        "cyan": gem(0.22, 0.7).at(z=2.3).around(10).turned(x=90).at(y=2.2),
    }


def fountain():
    return {
        "stone": lathe(
            (1.9, 0), (1.9, 0.55), (1.6, 0.55), (1.6, 0.2), (0.3, 0.2), (0.25, 1.2), (0.9, 1.5), sides=10
        ).faceted(),
        "water": rod(1.65, 0.3, 0.42, 10) + rod(0.75, 1.45, 1.53, 10),
        "ice": gem(0.28, 1.1).at(y=2.1),
    }


def pedestal():
    """Its top is at the origin, for a figure to stand on."""
    return {
        "slate": rod(1.55, -0.5, -0.25, 12),
        "stone": rod(1.3, -0.25, 0, 12),
        "gold": hoop(1.3, 0.05, 12).at(y=-0.03),
    }


def arrow():
    """Flies along +z."""
    parts = {"wood": rod(0.025, -0.45, 0.35, 4), "steel": gem(0.07, 0.28).at(y=0.42), "red": gem(0.08, 0.3).at(y=-0.38)}
    return {colour: shape.turned(x=90) for colour, shape in parts.items()}


ALL = {
    "oak": tree("leaf"),
    "elm": tree("green"),
    "cherry": tree("pink"),
    "willow": tree("teal"),
    "pine": pine(),
    "dead_tree": dead_tree(),
    "bush": rock("green"),
    "rock": rock("stone"),
    "dark_rock": rock("basalt"),
    "hill": hill("moss"),
    "crag": hill("basalt"),
    "toadstool": toadstool(),
    "ice_crystal": crystal("cyan"),
    "fire_crystal": crystal("orange"),
    "wall": wall(),
    "fence": fence(),
    "pillar": pillar(),
    "brazier": brazier(),
    "blue_banner": banner("blue"),
    "red_banner": banner("red"),
    "barrel": barrel(),
    "lamp": lamp(),
    "cottage": house("teal", 3.2, 2, 3),
    "tavern": tavern(),
    "forge": forge(),
    "tower": turret(1.1, 3.4),
    "castle": castle(),
    "colosseum": colosseum(),
    "portal": portal(),
    "fountain": fountain(),
    "pedestal": pedestal(),
    "arrow": arrow(),
}
