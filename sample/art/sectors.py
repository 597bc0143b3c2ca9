"""The fans that a damage node lays out for a sector-shaped area, one template for each angle it knows.

A fan lies in its own x-y plane, opening along +y with a radius of 1, and is 1 thick along z. The damage node scales
it to (radius, radius, 5) and turns it so that +y points ahead of the node and z points up. Only its collider matters:
the fan is never drawn.
"""

import json
import math

import gltf
from shapes import unit

ANGLES = (20, 30, 45, 60, 90, 120, 180)
# The arc is made of steps of at most this many degrees.
STEP = 15
HALF_THICKNESS = 0.5


def name(angle):
    return f"Sector{angle}"


def arc(angle):
    steps = math.ceil(angle / STEP)
    turns = (math.radians(-angle / 2 + angle * i / steps) for i in range(steps + 1))
    return [(math.sin(turn), math.cos(turn)) for turn in turns]


def corners(angle):
    """The triangles of the fan, each corner a vertex."""
    rim = arc(angle)
    apex = (0.0, 0.0)
    triangles = []

    def vertex(point, z, normal):
        return gltf.Vertex((point[0], point[1], z), normal, (0, 0))

    for a, b in zip(rim, rim[1:]):
        # Both faces, clockwise as seen from outside, and the rim between them.
        triangles += [vertex(p, HALF_THICKNESS, (0, 0, 1)) for p in (apex, b, a)]
        triangles += [vertex(p, -HALF_THICKNESS, (0, 0, -1)) for p in (apex, a, b)]
        outward = unit((a[0] + b[0], a[1] + b[1], 0))
        top_a, top_b = vertex(a, HALF_THICKNESS, outward), vertex(b, HALF_THICKNESS, outward)
        low_a, low_b = vertex(a, -HALF_THICKNESS, outward), vertex(b, -HALF_THICKNESS, outward)
        triangles += [top_a, top_b, low_b, top_a, low_b, low_a]
    for edge, sense in ((rim[0], 1), (rim[-1], -1)):
        side = (-edge[1] * sense, edge[0] * sense, 0)
        top_apex, low_apex = vertex(apex, HALF_THICKNESS, side), vertex(apex, -HALF_THICKNESS, side)
        top_edge, low_edge = vertex(edge, HALF_THICKNESS, side), vertex(edge, -HALF_THICKNESS, side)
        side_faces = [top_apex, low_apex, low_edge, top_apex, low_edge, top_edge]
        triangles += side_faces if sense > 0 else side_faces[::-1]
    return triangles


def fans_glb():
    """One file with a mesh for each angle, named as its template. A mesh is only read through a node."""
    document = gltf.Document()
    for angle in ANGLES:
        document.node(name(angle), mesh=document.mesh(name(angle), corners(angle), material=None))
    return document.to_bytes()


def template(angle):
    """A convex trigger over the fan; a damage node keeps the collider it finds."""
    fan = {"asset": f"art/sectors/fans.glb#{name(angle)}"}
    components = [{"class": "MeshFilter", "mesh": fan}, {"class": "MeshCollider", "convex": True, "isTrigger": True}]
    return json.dumps({"name": name(angle), "components": components}, indent=1).encode()
