"""The figures' animations.

A pose maps bones to Euler angles, and SHIFT to an offset of the hips in leg lengths. A positive x leans the trunk
forward and swings a hanging limb back. A motion is a function from progress (0 to 1) to a pose.
"""

import math

from shapes import add, times

SHIFT = "shift"
ZERO = (0, 0, 0)


def both(**limbs):
    """A symmetric pose, from the angles of the right side."""
    return {
        side + limb: (x, y * sign, z * sign)
        for limb, (x, y, z) in limbs.items()
        for side, sign in (("Left", -1), ("Right", 1))
    }


def arm(side, swing, spread, elbow, wrist=0, turn=0):
    """Swing is forward and up, spread and turn are away from the body; a bent wrist tips a weapon forward."""
    sign = 1 if side == "Right" else -1
    roll = 1.5 * min(spread, 25) * math.sin(math.radians(elbow))  # keeps what the hand holds clear of the head
    return {
        f"{side}Arm": (-swing, turn * sign, spread * sign),
        f"{side}Forearm": (-elbow, 0, 0),
        f"{side}Hand": (wrist, roll * sign, 0),
    }


def right(*angles, **more):
    return arm("Right", *angles, **more)


def left(*angles, **more):
    return arm("Left", *angles, **more)


def arms(*angles, **more):
    return right(*angles, **more) | left(*angles, **more)


def trunk(lean=0, twist=0, nod=0):
    """The head keeps looking ahead while the trunk twists."""
    return {"Spine": (lean, twist, 0), "Neck": (nod - lean / 2, -twist * 0.7, 0), "Cape": (8 + abs(lean), 0, 0)}


def keyed(*keys):
    """Eases through (progress, pose) keys."""

    def motion(progress):
        (start, before), (end, after) = next(pair for pair in zip(keys, keys[1:]) if progress <= pair[1][0])
        share = (progress - start) / (end - start)
        share = share * share * (3 - 2 * share)
        return {
            bone: add(times(before.get(bone, ZERO), 1 - share), times(after.get(bone, ZERO), share))
            for bone in before | after
        }

    return motion


def wave(progress, cycles=1, phase=0.0):
    return math.sin(math.tau * (progress * cycles + phase))


CROUCH = both(Thigh=(-45, 0, 8), Calf=(80, 0, 0), Foot=(-35, 0, 0)) | {SHIFT: (0, -0.22, 0)} | trunk(20)
AIRBORNE = both(Thigh=(-25, 0, 12), Calf=(60, 0, 0)) | {SHIFT: (0, 1.1, 0)} | trunk(-10) | {"Cape": (50, 0, 0)}
LUNGE = {"LeftThigh": (-40, 0, 0), "LeftCalf": (40, 0, 0), "RightThigh": (30, 0, 0), SHIFT: (0, -0.12, 0.3)}
SEATED = both(Thigh=(-85, 15, 0)) | {SHIFT: (0, -0.72, 0)} | trunk(18, nod=32) | arms(10, 30, 20)
FALLEN = (
    arms(10, 70, 10)
    | both(Thigh=(-8, 0, 16))
    | {"Bip001": (-86, 0, 0), "Neck": (14, 25, 0), "RightHand": (0, 80, 0), SHIFT: (0, -0.5, -0.7)}
)
RAISED = arms(125, 35, 15, 50, turn=10) | trunk(-12, nod=-14)
THRUST = LUNGE | right(80, 5, 10, 60) | left(-25, 30, 30) | trunk(12, -25)
DRAWN = left(88, 0, 0, turn=50) | right(75, 0, 125, turn=10) | trunk(0, 50) | both(Thigh=(0, 0, 12))
LOOSED = DRAWN | right(60, 20, 60, turn=60) | trunk(-6, 50)
SKYWARD = left(130, 0, 0, turn=40) | trunk(-18, 45, nod=-25)

# Per style: the stance, then (wind-up, strike) for each of the three attacks.
STYLES = {
    "blade": (
        right(10, 22, 55, 15, turn=15) | left(15, 20, 65, turn=15),
        [
            (right(150, 25, 40, turn=20) | trunk(-12, 30), LUNGE | right(50, 5, 5, 55) | trunk(24, -25)),
            (right(10, 85, 30, 50, turn=40) | trunk(0, 55), LUNGE | right(0, 80, 10, 70, turn=-95) | trunk(10, -50)),
            (AIRBORNE | right(165, 25, 35, turn=15), CROUCH | right(60, 5, 5, 60) | trunk(32, -15)),
        ],
    ),
    "bow": (
        right(0, 20, 35) | left(20, 20, 55, turn=20),
        [
            (DRAWN, LOOSED),
            (CROUCH | DRAWN | both(Thigh=(-45, 0, 8)), LOOSED),
            (DRAWN | SKYWARD, LOOSED | SKYWARD),
        ],
    ),
    "staff": (
        right(12, 18, 70, turn=28) | left(0, 22, 30),
        [
            (right(60, 25, 70, turn=35) | trunk(-10, 30), THRUST),
            (left(-30, 30, 80) | trunk(-5, -30), LUNGE | left(90, 5, 5, turn=20) | trunk(10, 30)),
            (RAISED, THRUST),
        ],
    ),
}


def breathe(pose, progress):
    rise = wave(progress)
    sway = {
        "Chest": (2.5 * rise, 0, 0),
        "Head": (2 * wave(progress, phase=-0.15), 0, 0),
        "Cape": (3 * rise, 0, 0),
        SHIFT: (0, -0.025 * (1 + rise), 0),
    } | both(Arm=(0, 0, 3 * rise))
    return pose | {bone: add(pose.get(bone, ZERO), angles) for bone, angles in sway.items()}


def run(stance, progress):
    stride = wave(progress)
    pose = (
        stance
        | trunk(14, 10 * stride)
        | {SHIFT: (0, 0.09 + 0.11 * wave(progress, 2, -0.2), 0), "Cape": (42 + 10 * wave(progress, 2), 0, 0)}
    )
    for side, sign, phase in (("Left", 1, 0), ("Right", -1, 0.5)):
        pose[f"{side}Thigh"] = (-12 - 50 * stride * sign, 0, 0)
        pose[f"{side}Calf"] = (45 + 42 * wave(progress, phase=phase + 0.3), 0, 0)
        pose |= arm(side, 5 - 32 * stride * sign, 22, 65, 15, turn=18)
    return pose


def reel(stance, progress):
    x, z = wave(progress), wave(progress, phase=0.25)
    return stance | arms(0, 15, 15, 20) | {"Spine": (12 + 8 * x, 0, 10 * z), "Neck": (8 + 12 * z, 0, -14 * x)}


def for_style(style):
    """Maps clip names to (seconds, motion)."""
    stance, attacks = STYLES[style]
    stance = trunk() | both(Thigh=(0, 0, 5)) | stance

    def through(*keys):
        """From the stance, through (progress, changes to the stance) keys, and back unless they end at 1."""
        ending = [] if keys[-1][0] == 1 else [(1, stance)]
        return keyed((0, stance), *[(at, stance | pose) for at, pose in keys], *ending)

    def strike(wind_up, blow):
        return through((0.3, wind_up), (0.45, blow), (0.65, blow))

    def turning(motion, start, end):
        spin = keyed((-1, {}), (start, {}), (end, {"Bip001": (0, 360, 0)}), (2, {"Bip001": (0, 360, 0)}))
        return lambda progress: motion(progress) | spin(progress)

    cheer = right(140, 30, 10, 60, turn=20) | trunk(-8, nod=-12)
    spread = arms(10, 80, 10, 50)
    greeting = [(0.2 + 0.12 * i, left(150, 50 - 30 * (i % 2), 15, turn=35) | {"Neck": (0, 0, -10)}) for i in range(6)]
    return {
        "breath": (2.0, lambda progress: breathe(stance, progress)),
        "run": (0.6, lambda progress: run(stance, progress)),
        **{f"attack{i + 1}": (0.8, strike(*attack)) for i, attack in enumerate(attacks)},
        "hit": (0.35, through((0.3, trunk(-22, nod=-22) | arms(30, 40, 50) | {SHIFT: (0, 0, -0.2)}))),
        "stun": (1.2, lambda progress: reel(stance, progress)),
        "death": (
            1.6,
            through(
                (0.12, trunk(-25, nod=-25) | arms(70, 45, 30) | {SHIFT: (0, 0.3, -0.3)}),
                (0.32, FALLEN),
                (0.4, FALLEN | {SHIFT: (0, -0.35, -0.75)}),
                (0.5, FALLEN),
                (1, FALLEN),
            ),
        ),
        "conjure1": (0.9, strike(*attacks[0])),
        "conjure2": (1.0, through((0.2, CROUCH), (0.45, RAISED | {SHIFT: (0, 0.3, 0)}), (0.75, RAISED))),
        "conjure3": (0.9, turning(through((0.15, CROUCH), (0.35, spread), (0.75, spread)), 0.15, 0.8)),
        "conjure4": (1.0, through((0.2, attacks[0][0]), (0.4, THRUST), (1, THRUST | trunk(6, -25)))),
        "standup": (0.8, keyed((0, stance | FALLEN), (0.55, stance | CROUCH), (1, stance))),
        "defense": (0.3, through((1, CROUCH | left(60, 0, 45, turn=-15)))),
        "victory": (1.3, through((0.18, CROUCH), (0.4, AIRBORNE | cheer), (0.6, cheer), (0.8, cheer))),
        "failure": (1.0, through((0.4, trunk(15, nod=30)), (1, SEATED))),
        "appear": (
            1.6,
            turning(
                through((0.12, CROUCH), (0.35, AIRBORNE | spread), (0.55, CROUCH), (0.7, cheer), (0.85, cheer)),
                0.12,
                0.52,
            ),
        ),
        "rest02_show": (2.0, through(*greeting)),
        "rest03": (2.4, through((0.2, {"Neck": (0, 40, 0)}), (0.45, {"Neck": (0, -40, 0)}), (0.75, RAISED))),
        "breath2": (3.0, lambda progress: breathe(stance | SEATED, progress)),
        "breath3": (
            1.4,
            through(
                (0.2, CROUCH),
                (0.4, arms(20, 75, 70) | trunk(-20, nod=-22)),
                (0.8, arms(20, 85, 80) | trunk(-16, nod=-26)),
            ),
        ),
    }
