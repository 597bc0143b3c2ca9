"""The skeleton that all figures share, and the means to dress it. At rest a figure faces +z with its arms hanging."""

import math

import clips
import gltf
import palette
from shapes import add, ball, lathe, quaternion, times, tube

ROOT = "Bip001"
SIDES = {"Left": -1, "Right": 1}
FRAMES_PER_SECOND = 20


class Figure:
    """A skeleton of the given proportions. `style` names the way it fights, a key of clips.STYLES."""

    def __init__(self, name, style, leg=0.5, torso=0.55, girth=0.27, arm=0.5, head=0.38, size=1.0):
        self.name, self.style, self.size = name, style, size
        self.leg, self.torso, self.girth, self.arm, self.head = leg, torso, girth, arm, head
        self.corners = []
        self.bones = {  # name: (parent, offset from it)
            ROOT: (None, (0, leg, 0)),
            "Spine": (ROOT, (0, torso * 0.2, 0)),
            "Chest": ("Spine", (0, torso * 0.4, 0)),
            "Cape": ("Chest", (0, torso * 0.33, -girth * 0.7)),
            "Neck": ("Chest", (0, torso * 0.4, 0)),
            "Head": ("Neck", (0, head * 0.8, 0)),
        }
        for side, sign in SIDES.items():
            self.bones |= {
                f"{side}Arm": ("Chest", (sign * girth * 1.05, torso * 0.2, 0)),
                f"{side}Forearm": (f"{side}Arm", (0, -arm / 2, 0)),
                f"{side}Hand": (f"{side}Forearm", (0, -arm / 2, 0)),
                f"{side}Thigh": (ROOT, (sign * girth * 0.5, 0, 0)),
                f"{side}Calf": (f"{side}Thigh", (0, -leg * 0.45, 0)),
                f"{side}Foot": (f"{side}Calf", (0, -leg * 0.4, 0)),
            }
        self.bones |= {"Weapon": ("RightHand", (0, 0, 0)), "Weapon2": ("LeftHand", (0, 0, 0))}

    def rest_position(self, bone):
        parent, offset = self.bones[bone]
        return add(self.rest_position(parent), offset) if parent else offset

    def wear(self, bone, **shapes):
        """Fixes shapes, named by their colour and placed relative to the bone, to that bone."""
        for colour, shape in shapes.items():
            placed = shape.at(*self.rest_position(bone)).sized(self.size)
            self.corners += gltf.painted(colour, placed, list(self.bones).index(bone))

    def wear_pair(self, limb, **shapes):
        """The shapes on the right limb and their mirror images on the left."""
        for side, sign in SIDES.items():
            self.wear(side + limb, **{colour: shape.scaled(x=sign) for colour, shape in shapes.items()})

    def wear_on_head(self, **shapes):
        """The shapes are made for a head of radius 1."""
        self.wear("Head", **{colour: shape.sized(self.head) for colour, shape in shapes.items()})

    def hold(self, bone, **shapes):
        """The shapes are made upright, which is how they stand when the forearm points forward."""
        self.wear(bone, **{colour: shape.turned(x=90) for colour, shape in shapes.items()})

    def add_trunk(self, colour, belt):
        profile = lathe((0.55, -0.35), (1, -0.1), (1, 0.3), (0.85, 0.65), (0.35, 0.85), sides=10)
        self.wear("Spine", **{colour: profile.scaled(self.girth, self.torso, self.girth * 0.85)})
        band = lathe((1.06, -0.1), (1.06, 0.07), sides=10)
        self.wear("Spine", **{belt: band.scaled(self.girth, self.torso, self.girth * 0.85)})
        self.wear("Spine", gold=ball(self.girth * 0.22, 6).scaled(z=0.5).at(z=self.girth * 0.9))

    def add_limbs(self, sleeve, hand, trousers, boot, thickness=0.085):
        def segment(length, top, bottom):
            return tube((0, top, 0, 0), (0, 0, 0, top), (0, -length, 0, bottom), (0, -length - bottom / 2, 0, 0))

        self.wear_pair("Arm", **{sleeve: segment(self.arm / 2, thickness * 1.1, thickness)})
        self.wear_pair("Forearm", **{sleeve: segment(self.arm * 0.36, thickness, thickness * 1.2)})
        self.wear_pair("Hand", **{hand: ball(thickness * 1.2, 6)})
        self.wear_pair("Thigh", **{trousers: segment(self.leg * 0.45, thickness * 1.35, thickness * 1.1)})
        self.wear_pair("Calf", **{boot: segment(self.leg * 0.4, thickness * 1.25, thickness * 1.15)})
        foot = ball(1, 6).scaled(thickness * 1.45, self.leg * 0.17, thickness * 2)
        self.wear_pair("Foot", **{boot: foot.at(z=thickness * 0.6)})

    def add_face(self, skin, eyes="ink"):
        self.wear_on_head(**{skin: ball(1, 12).scaled(y=0.92)})
        self.wear_on_head(**{eyes: ball(0.14, 6).scaled(y=1.5, z=0.6).at(0.36, -0.04, 0.89).paired()})
        self.wear_on_head(white=ball(0.05, 4).at(0.33, 0.06, 0.97).paired())

    def add_smile(self):
        self.wear_on_head(
            blush=ball(0.15, 6).scaled(y=0.6, z=0.35).turned(15, 38).at(0.56, -0.31, 0.72).paired(),
            crimson=ball(0.09, 6).scaled(y=0.5, z=0.5).at(0, -0.38, 0.88),
        )

    def to_glb(self):
        document = gltf.Document()
        nodes = {}
        for bone, (parent, offset) in self.bones.items():
            nodes[bone] = document.node(bone, nodes.get(parent), times(offset, self.size))
        document.node("FootStep")
        document.node(f"{self.name}_wuqi", nodes["Weapon"])
        document.node("Duang", nodes["Head"], (0, self.head * self.size * 1.7, 0))
        material = document.material("palette", palette.texture(), extras={"shader": "Hero/Battle"})
        skin = document.skin(list(nodes.values()), [times(self.rest_position(bone), self.size) for bone in nodes])
        document.node("Body", mesh=document.mesh("Body", self.corners, material, skinned=True), skin=skin)
        for name, (seconds, motion) in clips.for_style(self.style).items():
            self._add_clip(document, nodes, name, seconds, motion)
        return document.to_bytes()

    def _add_clip(self, document, nodes, name, seconds, motion):
        frames = math.ceil(seconds * FRAMES_PER_SECOND)
        poses = [motion(frame / frames) for frame in range(frames + 1)]
        tracks = {
            (node, "rotation"): [quaternion(*pose.get(bone, clips.ZERO)) for pose in poses]
            for bone, node in nodes.items()
            if any(bone in pose for pose in poses)
        }
        shifts = [add((0, 1, 0), pose.get(clips.SHIFT, clips.ZERO)) for pose in poses]
        tracks[nodes[ROOT], "translation"] = [times(shift, self.leg * self.size) for shift in shifts]
        document.animation(name, [seconds * frame / frames for frame in range(frames + 1)], tracks)
