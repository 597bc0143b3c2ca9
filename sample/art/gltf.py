"""Writes binary glTF. Callers work in the game's left-handed space; x is mirrored on the way out."""

import json
import struct
from collections import namedtuple

import palette

Vertex = namedtuple("Vertex", "position normal uv joint", defaults=[0])

COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
CLAMP_TO_EDGE = 33071


def painted(colour, shape, joint=0):
    """The shape's triangle corners in a colour of the palette."""
    low, high = min(p[1] for p in shape.points), max(p[1] for p in shape.points)
    return [
        Vertex(position, normal, palette.coordinates(colour, (position[1] - low) / (high - low)), joint)
        for position, normal in shape.corners()
    ]


def flat(width, depth, height=0):
    """The corners of a level rectangle that shows a whole texture, its top towards +z."""
    corners = [(0, 0), (1, 0), (1, 1), (0, 0), (1, 1), (0, 1)]
    return [Vertex(((u - 0.5) * width, height, (0.5 - v) * depth), (0, 1, 0), (u, v)) for u, v in corners]


def mirrored(value):
    """A position, direction or rotation in the file's space."""
    return (-value[0], value[1], value[2]) if len(value) == 3 else (value[0], -value[1], -value[2], value[3])


class Document:
    """One file under construction. Each method adds something and returns its index."""

    def __init__(self):
        self.binary = bytearray()
        self.json = {
            "asset": {"version": "2.0"},
            "scene": 0,
            "scenes": [{"nodes": []}],
            "samplers": [{"wrapS": CLAMP_TO_EDGE, "wrapT": CLAMP_TO_EDGE}],
        }

    def material(self, name, png, **properties):
        image = self._add("images", name=name, mimeType="image/png", bufferView=self._view(png))
        surface = {"baseColorTexture": {"index": self._add("textures", source=image, sampler=0)}, "metallicFactor": 0}
        return self._add("materials", name=name, pbrMetallicRoughness=surface, **properties)

    def mesh(self, name, corners, material, skinned=False, lightmapped=False):
        """A lightmapped mesh reads its lightmap with the same coordinates as its texture."""
        numbers = {}
        indices = [numbers.setdefault(corner, len(numbers)) for corner in corners]
        indices[0::3], indices[2::3] = indices[2::3], indices[0::3]  # mirroring turns triangles inside out
        attributes = {
            "POSITION": self._accessor([mirrored(v.position) for v in numbers], bounded=True),
            "NORMAL": self._accessor([mirrored(v.normal) for v in numbers]),
            "TEXCOORD_0": self._accessor([v.uv for v in numbers]),
        }
        if lightmapped:
            attributes["TEXCOORD_1"] = attributes["TEXCOORD_0"]
        if skinned:
            attributes["JOINTS_0"] = self._accessor([(v.joint, 0, 0, 0) for v in numbers], "B")
            attributes["WEIGHTS_0"] = self._accessor([(1, 0, 0, 0)] * len(numbers))
        primitive = {"attributes": attributes, "indices": self._accessor([(i,) for i in indices], "H")}
        if material is not None:
            primitive["material"] = material
        return self._add("meshes", name=name, primitives=[primitive])

    def node(self, name, parent=None, position=(0, 0, 0), **properties):
        index = self._add("nodes", name=name, translation=mirrored(position), **properties)
        if parent is None:
            self.json["scenes"][0]["nodes"].append(index)
        else:
            self.json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def skin(self, joints, rest_positions):
        matrices = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for x, y, z in rest_positions]
        return self._add("skins", joints=joints, inverseBindMatrices=self._accessor(matrices))

    def animation(self, name, times, tracks):
        """Tracks map (node, "translation" or "rotation") to a value for each of the times."""
        clock = self._accessor([(time,) for time in times], bounded=True)
        samplers = [
            {"input": clock, "output": self._accessor(list(map(mirrored, values)))} for values in tracks.values()
        ]
        channels = [{"sampler": i, "target": {"node": node, "path": path}} for i, (node, path) in enumerate(tracks)]
        return self._add("animations", name=name, samplers=samplers, channels=channels)

    def to_bytes(self):
        text = json.dumps({**self.json, "buffers": [{"byteLength": len(self.binary)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary), b"BIN")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self.binary)) + chunks + self.binary

    def _add(self, kind, **entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def _view(self, data):
        view = self._add("bufferViews", buffer=0, byteOffset=len(self.binary), byteLength=len(data))
        self.binary += data + bytes(-len(data) % 4)
        return view

    def _accessor(self, rows, code="f", bounded=False):
        layout = struct.Struct(f"<{len(rows[0])}{code}")
        data = b"".join(layout.pack(*row) for row in rows)
        bounds = {}
        if bounded:
            columns = list(zip(*layout.iter_unpack(data)))
            bounds = {"min": list(map(min, columns)), "max": list(map(max, columns))}
        return self._add(
            "accessors",
            bufferView=self._view(data),
            componentType=COMPONENT_TYPES[code],
            count=len(rows),
            type=ELEMENT_TYPES[len(rows[0])],
            **bounds,
        )
