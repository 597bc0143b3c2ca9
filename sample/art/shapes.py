"""Small solids to build models from, in the game's space: x right, y up, z forward, angles in degrees."""

import math
from dataclasses import dataclass, replace


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def subtract(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return times(a, 1 / (math.hypot(*a) or 1))


def quaternion(x, y, z):
    """The rotation about z, then x, then y, as (x, y, z, w)."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(a * math.pi / 360), math.cos(a * math.pi / 360)) for a in (x, y, z))
    return (
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    )


def rotate(rotation, point):
    twice = times(cross(rotation, point), 2)
    return add(add(point, times(twice, rotation[3])), cross(rotation, twice))


@dataclass(frozen=True)
class Shape:
    """Triangles over shared points. The cross product of a triangle's first two edges points outwards."""

    points: list
    triangles: list
    smooth: bool = False

    def at(self, x=0, y=0, z=0):
        return replace(self, points=[add(p, (x, y, z)) for p in self.points])

    def turned(self, x=0, y=0, z=0):
        rotation = quaternion(x, y, z)
        return replace(self, points=[rotate(rotation, p) for p in self.points])

    def scaled(self, x=1, y=1, z=1):
        triangles = self.triangles if x * y * z > 0 else [t[::-1] for t in self.triangles]
        return replace(self, points=[(p[0] * x, p[1] * y, p[2] * z) for p in self.points], triangles=triangles)

    def sized(self, factor):
        return self.scaled(factor, factor, factor)

    def faceted(self):
        return replace(self, smooth=False)

    def roughened(self, amount, random):
        return replace(self, points=[tuple(c + random.uniform(-amount, amount) for c in p) for p in self.points])

    def paired(self):
        """This shape and its mirror image."""
        return self + self.scaled(x=-1)

    def around(self, count):
        """Copies of this shape, evenly spaced about the y axis."""
        return sum((self.turned(y=360 * i / count) for i in range(1, count)), self)

    def __add__(self, other):
        shifted = [tuple(i + len(self.points) for i in t) for t in other.triangles]
        return replace(self, points=self.points + other.points, triangles=self.triangles + shifted)

    def corners(self):
        """Yields (position, normal) for the three corners of every triangle."""
        points = self.points
        normals = [cross(subtract(points[b], points[a]), subtract(points[c], points[a])) for a, b, c in self.triangles]
        shared = [(0, 0, 0)] * len(points)
        if self.smooth:
            for triangle, normal in zip(self.triangles, normals):
                for i in triangle:
                    shared[i] = add(shared[i], normal)
        for triangle, normal in zip(self.triangles, normals):
            for i in triangle:
                yield points[i], unit(shared[i] if self.smooth else normal)


def loft(rings, smooth=True):
    """A closed surface over rings of equal length. The first and the last ring may be a single point."""
    points, rows = [], []
    sides = max(map(len, rings))
    for ring in rings:
        rows.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    triangles = []
    for low, high in zip(rows, rows[1:]):
        for i in range(sides):
            triangles += [(low[i - 1], low[i], high[i]), (low[i - 1], high[i], high[i - 1])]
    for i in range(1, sides - 1):
        triangles += [(rows[0][0], rows[0][i + 1], rows[0][i]), (rows[-1][0], rows[-1][i], rows[-1][i + 1])]
    return Shape(points, [t for t in triangles if len(set(t)) == 3], smooth)


def circle(sides):
    return [(math.sin(math.tau * i / sides), math.cos(math.tau * i / sides)) for i in range(sides)]


def lathe(*profile, sides=8):
    """Turns (radius, height) pairs, bottom first, about the y axis."""
    return loft([[(r * s, y, r * c) for s, c in circle(sides)] if r else [(0, y, 0)] for r, y in profile])


def dome(radius, degrees=90, sides=12, rings=4):
    """The top of a sphere, down to the given angle from its pole."""
    angles = [math.radians(degrees * i / rings) for i in range(rings, -1, -1)]
    return lathe(*[(round(radius * math.sin(a), 6), radius * math.cos(a)) for a in angles], sides=sides)


def ball(radius, sides=8):
    return dome(radius, 180, sides, max(3, sides * 2 // 3))


def cone(radius, height, sides=6):
    return lathe((radius, 0), (0, height), sides=sides).faceted()


def rod(radius, bottom, top, sides=6):
    return lathe((radius, bottom), (radius, top), sides=sides).faceted()


def gem(radius, height, sides=4):
    return lathe((0, -height / 2), (radius, 0), (0, height / 2), sides=sides).faceted()


def plate(depth, *outline):
    """A convex outline of (x, y) pairs, listed anticlockwise, given a depth along z."""
    return loft([[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)], smooth=False)


def box(width, height, depth):
    """Stands on the origin."""
    return plate(depth, (-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height))


def tube(*path, sides=6):
    """Follows (x, y, z, radius) points; a radius of 0 at an end makes a tip."""
    rings, across = [], unit((1, 0.01, 0.3))
    for i, (*centre, radius) in enumerate(path):
        along = unit(subtract(path[min(i + 1, len(path) - 1)], path[max(i - 1, 0)]))
        ahead = unit(cross(across, along))
        across = cross(along, ahead)
        ring = [add(centre, add(times(across, radius * s), times(ahead, radius * c))) for s, c in circle(sides)]
        rings.append(ring if radius else [tuple(centre)])
    return loft(rings)


def hoop(radius, thickness, sides=10):
    """A ring lying flat about the y axis."""
    section = [(radius - thickness, 0), (radius, -thickness), (radius + thickness, 0), (radius, thickness)]
    closed = lathe(*section, section[0], sides=sides)
    return replace(closed, triangles=closed.triangles[: 8 * sides])
