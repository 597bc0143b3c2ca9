"""The five heroes, the three monsters and the boss."""

import random

from rig import ROOT, Figure
from shapes import ball, box, cone, dome, gem, hoop, lathe, loft, plate, rod, tube


def hair(tilt=38, degrees=105, radius=1.1):
    """A cap that covers the back of the head and leaves the face free."""
    return dome(radius, degrees).turned(x=-tilt)


def fringe():
    lock = ball(0.3, 6).scaled(1.15, 0.9, 0.6)
    return lock.turned(-25).at(0, 0.52, 0.82) + lock.turned(-20, 32, -25).at(0.48, 0.42, 0.72).paired()


def cape(length, width):
    def row(y, half, z):
        return [(-half, y, z + 0.07), (0, y, z), (half, y, z + 0.07), (0, y, z - 0.07)]

    return loft([row(-length, width, -0.14), row(-length * 0.4, width * 0.85, -0.08), row(0, width * 0.55, 0)])


def add_robe(figure, colour, hem, length=0.36, flare=0.42):
    figure.wear(
        ROOT,
        **{
            colour: lathe((flare, -length), (figure.girth * 1.02, 0.06), sides=10).faceted(),
            hem: hoop(flare, 0.035).at(y=-length),
        }
    )


def knight():
    f = Figure("knight", "blade", girth=0.31, torso=0.58)
    f.add_trunk("blue", "leather")
    f.add_limbs("iron", "steel", "navy", "steel", thickness=0.095)
    f.add_face("skin")
    f.add_smile()
    f.wear_on_head(
        steel=hair(28, 100, 1.13) + ball(0.4, 6).scaled(x=0.45, y=1.3).at(0.92, -0.25, 0.2).paired(),
        gold=hoop(1.12, 0.09, 12).at(y=-0.18).turned(x=-28) + gem(0.2, 0.6).at(0, 0.55, 1),
        red=tube(
            (0, 0.95, 0.1, 0.1), (0, 1.5, -0.1, 0.3), (0, 1.55, -0.75, 0.36), (0, 0.95, -1.3, 0.24), (0, 0.3, -1.4, 0)
        ).scaled(x=0.75),
    )
    f.wear("Chest", steel=ball(0.27).scaled(1.05, 0.75, 0.7).at(0, 0.02, 0.11), gold=gem(0.06, 0.16).at(0, 0.03, 0.3))
    f.wear_pair(
        "Arm",
        steel=dome(0.18, 100, 8, 3).turned(z=-25).at(0.02),
        gold=hoop(0.17, 0.025, 8).turned(z=-25).at(0.01, -0.03),
    )
    f.wear(ROOT, blue=lathe((0.37, -0.16), (0.3, 0.06), sides=10).faceted())
    f.wear("Cape", red=cape(0.78, 0.38))
    f.hold(
        "Weapon",
        leather=rod(0.035, -0.16, 0.14),
        gold=box(0.36, 0.07, 0.09).at(y=0.12) + ball(0.06, 6).at(y=-0.18),
        white=lathe((0.085, 0.18), (0.11, 0.82), (0, 1.02), sides=4).scaled(z=0.35).faceted(),
    )
    shield = plate(0.06, (0, -0.4), (0.26, -0.12), (0.28, 0.26), (0, 0.33), (-0.28, 0.26), (-0.26, -0.12))
    f.hold(
        "Weapon2", gold=shield.at(z=0.11) + gem(0.11, 0.3).scaled(z=0.5).at(z=0.18), blue=shield.sized(0.8).at(z=0.14)
    )
    return f


def archer():
    f = Figure("archer", "bow", leg=0.56, torso=0.52, girth=0.23, arm=0.54, head=0.36)
    f.add_trunk("green", "leather")
    f.add_limbs("cream", "leather", "pine", "leather", thickness=0.072)
    f.add_face("skin")
    f.add_smile()
    f.wear_on_head(
        ginger=hair()
        + fringe()
        + tube((0, 0.2, -0.9, 0.2), (0, 0, -1.45, 0.4), (0, -0.8, -1.55, 0.3), (0, -1.4, -1.3, 0)),
        skin=tube((0.85, -0.1, 0.1, 0.22), (1.6, 0.3, -0.15, 0), sides=4).paired(),
        green=lathe((1.12, 0), (0.85, 0.3), (0.4, 0.8), (0, 1), sides=8).scaled(z=1.2).turned(-18).at(0, 0.62, -0.1),
        red=tube((0.6, 0.9, 0.1, 0.04), (0.9, 1.5, -0.4, 0.2), (1, 1.9, -1.1, 0), sides=4),
    )
    f.wear("Neck", gold=hoop(0.17, 0.06, 8))
    f.wear(ROOT, green=lathe((0.31, -0.17), (0.23, 0.06), sides=7).faceted())
    arrows = cone(0.045, 0.2, 4).turned(x=180).at(0.04, 0.46).around(3)
    f.wear("Chest", leather=rod(0.09, -0.28, 0.26).turned(z=-35).at(z=-0.27), white=arrows.turned(z=-35).at(z=-0.27))
    limb = tube(
        (0, 0, 0.02, 0.04), (0, 0.25, 0, 0.05), (0, 0.5, -0.13, 0.035), (0, 0.62, -0.25, 0.025), (0, 0.72, -0.2, 0)
    )
    f.hold(
        "Weapon2",
        wood=limb + limb.scaled(y=-1),
        white=rod(0.01, -0.62, 0.62, 3).at(z=-0.25),
        gold=rod(0.06, -0.14, 0.14),
    )
    return f


def mage():
    f = Figure("mage", "staff", leg=0.46, girth=0.28, head=0.36)
    f.add_trunk("violet", "plum")
    f.add_limbs("violet", "skin", "plum", "plum")
    add_robe(f, "violet", "gold", length=0.33)
    f.add_face("skin")
    beard = tube((0, -0.35, 0.45, 0.62), (0, -0.9, 0.7, 0.55), (0, -1.75, 0.95, 0), sides=8)
    whiskers = tube((0.02, -0.3, 1, 0.13), (0.4, -0.42, 0.98, 0.16), (0.8, -0.3, 0.85, 0), sides=5)
    brow = tube((0.18, 0.26, 0.93, 0.07), (0.65, 0.26, 0.8, 0.09), sides=4)
    f.wear_on_head(white=hair(55) + beard + whiskers.paired() + brow.paired(), blush=ball(0.17, 6).at(0, -0.17, 1))
    crown = tube(
        (0, 0, 0, 0.95),
        (0, 0.8, -0.05, 0.6),
        (0, 1.5, -0.25, 0.32),
        (0.3, 1.85, -0.7, 0.16),
        (0.6, 1.6, -1.1, 0),
        sides=8,
    )
    hat = {
        "plum": crown + lathe((1.6, -0.08), (1.6, -0.02), (0.8, 0.14), sides=12).faceted(),
        "gold": lathe((1.02, 0.08), (0.9, 0.36), sides=12) + gem(0.22, 0.5).at(0.62, 1.45, -1.12),
    }
    f.wear_on_head(**{colour: shape.at(y=0.55).turned(x=-20) for colour, shape in hat.items()})
    claw = tube((0.02, 0.82, 0, 0.035), (0.15, 0.96, 0, 0.03), (0.12, 1.14, 0, 0), sides=4)
    f.hold("Weapon", bark=rod(0.035, -0.6, 0.85), gold=claw.around(3), orange=gem(0.12, 0.42, 5).at(y=1.08))
    return f


def witch():
    f = Figure("witch", "staff", leg=0.56, torso=0.5, girth=0.22, head=0.36)
    f.add_trunk("teal", "navy")
    f.add_limbs("navy", "skin", "navy", "white", thickness=0.07)
    add_robe(f, "teal", "white", length=0.3, flare=0.46)
    f.add_face("skin", eyes="navy")
    f.add_smile()
    tail = tube((0.85, 0.55, -0.3, 0.15), (1.35, 0.35, -0.45, 0.42), (1.45, -0.6, -0.55, 0.36), (1.2, -1.7, -0.6, 0))
    spikes = gem(0.16, 0.75).at(0.42, 1.08, 0.3).turned(z=-10).paired() + gem(0.2, 1.1).at(0, 1.25, 0.42)
    f.wear_on_head(ice=hair() + fringe() + tail.paired(), cyan=spikes, navy=ball(0.24, 6).at(0.98, 0.6, -0.3).paired())
    f.wear("Neck", white=hoop(0.18, 0.085, 8).at(y=-0.03))
    f.wear("Cape", navy=cape(0.72, 0.36))
    flake = gem(0.055, 0.3).at(y=0.16).turned(x=90).around(6).turned(x=90)
    f.hold("Weapon", steel=rod(0.025, -0.35, 0.55), cyan=flake.at(y=0.72), white=ball(0.08, 6).at(y=0.72))
    return f


def healer():
    f = Figure("healer", "staff", leg=0.44, torso=0.5, girth=0.25, arm=0.46, head=0.39)
    f.add_trunk("white", "rose")
    f.add_limbs("white", "tan", "cream", "rose", thickness=0.08)
    add_robe(f, "white", "rose", length=0.3, flare=0.4)
    f.add_face("tan")
    f.add_smile()
    f.wear_on_head(
        pink=hair(degrees=118, tilt=48) + fringe() + ball(0.42).at(0.85, 0.8, -0.15).paired(),
        gold=hoop(0.62, 0.07, 12).turned(x=-12).at(0, 1.55, -0.15),
    )
    f.wear("Neck", rose=lathe((0.32, -0.16), (0.14, 0.03), sides=10))
    feathers = [
        tube((0.05, 0, 0, 0.04), (0.35, 0, -0.08, 0.1), (length, 0, -0.14, 0), sides=4).turned(z=angle)
        for length, angle in ((0.75, 25), (0.62, -2), (0.48, -30))
    ]
    f.wear("Cape", white=sum(feathers[1:], feathers[0]).paired().at(0, -0.12, -0.06))
    f.hold(
        "Weapon",
        cream=rod(0.03, -0.5, 0.68),
        gold=hoop(0.18, 0.04).turned(x=90).at(y=0.85),
        lime=ball(0.1).at(y=0.85),
        rose=ball(0.06, 6).at(y=0.64),
    )
    return f


def scowl():
    return tube((0.12, 0.14, 0.98, 0.07), (0.62, 0.36, 0.78, 0.07), sides=4).paired()


def tusks(length):
    return cone(0.11, length, 4).turned(x=15).at(0.36, -0.56, 0.8).paired()


def goblin():
    f = Figure("goblin", "blade", leg=0.36, torso=0.42, girth=0.23, arm=0.46, head=0.35)
    f.add_trunk("crimson", "bark")
    f.add_limbs("lime", "lime", "bark", "lime", thickness=0.068)
    f.add_face("lime", eyes="crimson")
    ear = tube((0.8, 0, 0, 0.2), (1.3, 0.15, -0.1, 0.36), (2.1, 0.5, -0.25, 0), sides=5).scaled(z=0.5)
    f.wear_on_head(
        lime=ear.paired() + tube((0, -0.12, 0.85, 0.2), (0, -0.28, 1.4, 0)),
        white=tusks(0.3),
        ink=scowl() + ball(0.4, 6).scaled(y=0.2, z=0.4).at(0, -0.52, 0.7),
        red=sum(
            (cone(0.24, 0.7, 4).at(y=0.8).turned(x=angle) for angle in (-15, -45)),
            cone(0.22, 0.55, 4).at(y=0.8).turned(x=15),
        ),
    )
    f.wear(ROOT, bark=lathe((0.29, -0.14), (0.23, 0.05), sides=6).faceted())
    f.hold(
        "Weapon",
        wood=lathe((0.035, -0.12), (0.05, 0.2), (0.13, 0.55), (0.07, 0.68), sides=6).faceted(),
        steel=cone(0.04, 0.12, 4).turned(x=90).at(0, 0.52, 0.1).around(4),
    )
    return f


def shroom():
    f = Figure("shroom", "staff", leg=0.26, torso=0.36, girth=0.3, arm=0.36, head=0.36)
    f.add_trunk("cream", "moss")
    f.add_limbs("cream", "cream", "cream", "bark", thickness=0.07)
    f.add_face("cream")
    spot = ball(0.32, 6).scaled(y=0.3).at(y=1.66)
    spots = spot + spot.turned(x=38).around(4) + spot.turned(x=68).around(6).turned(y=20)
    cap = {"red": dome(1.7), "white": spots, "sand": lathe((0.8, -0.25), (1.62, 0), sides=12)}
    f.wear_on_head(**{colour: shape.scaled(y=0.72).at(y=0.55).turned(x=-18) for colour, shape in cap.items()})
    f.wear_on_head(ink=scowl() + ball(0.12, 6).scaled(z=0.4).at(0, -0.42, 0.86))
    f.wear("Neck", leaf=gem(0.09, 0.3).turned(x=115).at(0, -0.03, 0.28).around(7))
    f.hold("Weapon", moss=rod(0.025, -0.2, 0.3), violet=ball(0.13).at(y=0.38))
    return f


def golem():
    f = Figure("golem", "blade", leg=0.5, torso=0.85, girth=0.55, arm=0.9, head=0.27)
    chance = random.Random("golem")

    def boulder(radius):
        return ball(radius, 6).roughened(radius * 0.13, chance).faceted()

    f.wear(ROOT, slate=boulder(0.36).scaled(y=0.7))
    f.wear(
        "Chest",
        stone=boulder(0.58).scaled(y=0.8, z=0.8).at(y=-0.04),
        cyan=gem(0.13, 0.36).at(0, 0, 0.42),
        moss=boulder(0.42).scaled(y=0.4).at(0, 0.28, -0.15),
    )
    f.wear("Cape", cyan=gem(0.13, 0.8).turned(-30, 0, -20).at(0.2, 0.1).paired())
    f.wear(
        "Head",
        stone=boulder(0.29).at(0, -0.04, 0.14),
        cyan=box(0.09, 0.07, 0.1).at(0.1, -0.05, 0.36).paired(),
        slate=box(0.44, 0.09, 0.2).at(0, 0.03, 0.33),
    )
    f.wear_pair(
        "Arm",
        stone=boulder(0.28).at(0.08),
        slate=boulder(0.18).at(y=-0.33),
        moss=boulder(0.22).scaled(y=0.4).at(0.08, 0.22),
    )
    f.wear_pair("Forearm", stone=boulder(0.23).at(y=-0.17))
    f.wear_pair("Hand", slate=boulder(0.26))
    f.wear_pair("Thigh", slate=boulder(0.19).at(y=-0.1))
    f.wear_pair("Calf", stone=boulder(0.23).scaled(y=0.8, z=1.2).at(0, -0.11, 0.04))
    return f


def ogre():
    f = Figure("ogre", "blade", leg=0.5, torso=0.8, girth=0.48, arm=0.76, head=0.33, size=1.55)
    f.add_trunk("red", "ink")
    f.add_limbs("red", "crimson", "basalt", "basalt", thickness=0.145)
    f.add_face("red", eyes="gold")
    horn = tube((0.7, 0.5, 0, 0.3), (1.4, 0.75, 0, 0.27), (1.7, 1.4, 0.15, 0.17), (1.45, 2.1, 0.3, 0))
    f.wear_on_head(
        cream=horn.paired(),
        ink=scowl() + hair(50, 90),
        white=tusks(0.45).scaled(x=1.5).at(0, -0.05, 0.12),
        crimson=ball(0.72).scaled(1.1, 0.55).at(0, -0.55, 0.35) + ball(0.18, 6).at(0, -0.18, 0.98),
        gold=hoop(0.55, 0.1, 8).at(y=0.95) + cone(0.16, 0.55, 4).at(0, 0.95, 0.55).around(5),
    )
    f.wear("Spine", tan=ball(0.34).scaled(y=0.85, z=0.55).at(0, 0.28, 0.26))
    f.wear(ROOT, basalt=lathe((0.56, -0.22), (0.46, 0.08), sides=8).scaled(z=0.9).faceted())
    f.wear_pair(
        "Arm",
        basalt=dome(0.27, 100, 8, 3).turned(z=-25).at(0.03),
        cream=(cone(0.07, 0.26).at(y=0.24).turned(z=-15) + cone(0.06, 0.2).at(y=0.24).turned(z=-58)).at(0.03),
    )
    f.wear_pair("Forearm", gold=hoop(0.17, 0.045, 8).at(y=-0.22))
    f.wear("Cape", plum=cape(0.95, 0.58).at(z=-0.05))
    f.hold(
        "Weapon",
        bark=rod(0.05, -0.3, 0.85),
        iron=rod(0.24, -0.33, 0.33).turned(x=90).at(y=0.95),
        orange=rod(0.26, -0.08, 0.08).turned(x=90).at(y=0.95),
        cream=cone(0.09, 0.25).at(y=1.18),
    )
    return f


ALL = (knight, archer, mage, witch, healer, goblin, shroom, golem, ogre)
