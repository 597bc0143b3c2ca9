"""The music and the sound effects."""

import re

from synth import glide, hiss, looped, mix, note, to_wav

PITCHES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
STEPS_PER_BAR = 8
ECHO_STEPS = 3

# Per tune: seconds a step, the lead's timbre, a drum pattern, a chord for each bar, and the melody. In a melody a
# letter is a note (a capital is an octave higher, "#" sharpens), "-" holds it for another step and "." is a rest.
TUNES = {
    "town": (
        0.3,
        "flute",
        "....h...",
        "C Am F G C Am F G F G Em Am F G C C",
        "e-g-C-g- a-e-a--- f-a-C-a- g---d--- e-g-C-D- E-C-a--- a-C-D-C- b---g--- "
        "a-C-F-E- D---b-g- g-b-E-D- C---a--- a-gaC-a- g-abD-b- C---g-e- C-----..",
    ),
    "battle": (
        0.2,
        "horn",
        "k.h.s.hk",
        "Am Am F G Am Am F E F G Am Am F G E E",
        "a--eaabC b-a-e--- f--cffga g-d-g--- a--eaabC D-C-E--- F-E-D-C- b---g#--- "
        "C--aC-F- D--bD-G- E-DCD-Cb a---e--- f-a-C-F- G-F-E-D- E--bE--b g#-b-E-..",
    ),
    "boss": (
        0.18,
        "horn",
        "k.kks.kh",
        "Dm Dm A# A Dm Dm Gm A A# C Dm Dm Gm A# A A",
        "d--d-fe- d---a--- a#--a-gf- e---c#--- d--d-fa- D---C-a- a#-a-g-f- e---a--- "
        "D--Da#-f- E--EC-g- F-E-D-a- D------- g-a#-D-G- F-D-a#-f- e-a-C#-E- a-----..",
    ),
}


def melody(timbre, text, step, octave=0):
    """The events of a line of notes."""
    events, time = [], 0
    for letter, sharp, held in re.findall(r"([a-gA-G.])(#?)(-*)", text):
        seconds = step * (1 + len(held))
        if letter != ".":
            pitch = PITCHES[letter.lower()] + len(sharp) + 12 * (letter.isupper() + octave)
            events.append((time, 1, note(timbre, pitch, seconds + 0.05)))
        time += seconds
    return events


def music(name):
    step, timbre, beat, chords, tune = TUNES[name]
    drums = {
        "k": (1.1, glide("flute", 130, 35, 0.16, 16)),
        "s": (0.4, hiss(0.7, 0.3, 0.14, 22)),
        "h": (0.12, hiss(1, 1, 0.06, 50)),
    }
    lead = melody(timbre, tune, step)
    events = [
        (time + step * delay, volume, sound)
        for time, _, sound in lead
        for delay, volume in ((0, 0.6), (ECHO_STEPS, 0.12))
    ]
    for bar, chord in enumerate(chords.split()):
        root = (PITCHES[chord[0].lower()] + ("#" in chord) + 5) % 12 - 17
        third = 3 if "m" in chord else 4
        for i, interval in enumerate((0, 7, 12, third + 12, 12, 7, third + 12, 7)):
            time = (bar * STEPS_PER_BAR + i) * step
            events.append((time, 0.25, note("pluck", root + interval, step * 2)))
            if i % 4 == 0:
                events.append((time, 0.55, note("bass", root - 12, step * 3)))
            if beat[i] in drums:
                events.append((time, *drums[beat[i]]))
    return to_wav(looped(mix(*events), len(chords.split()) * STEPS_PER_BAR * step), peak=0.55)


def jingle(timbre, text, step, octave=0):
    return mix(*melody(timbre, text, step, octave))


def thud(pitch, seconds):
    return mix(
        (0, 1, glide("bass", pitch, pitch / 4, seconds, 4 / seconds)), (0, 0.8, hiss(0.5, 0.03, seconds, 5 / seconds))
    )


EFFECTS = {
    "sound_click001": lambda: glide("flute", 700, 1100, 0.07, 30),
    "sound_close001": lambda: glide("flute", 700, 350, 0.11, 20),
    "sound_jinru001": lambda: jingle("bell", "gC--", 0.08, 1),
    "sound_xianjing001": lambda: jingle("bell", "cegC---", 0.06, 1),
    "sound_kaishi001": lambda: jingle("horn", "ggC---", 0.1),
    "sound_zhengzhan001": lambda: mix((0, 1, thud(140, 0.3)), (0.1, 0.7, jingle("horn", "cg---", 0.12))),
    "sound_swing": lambda: hiss(0.03, 0.6, 0.2, 7),
    "sound_hit": lambda: thud(240, 0.16),
    "sound_slam": lambda: thud(110, 0.7),
    "sound_arrow": lambda: mix((0, 1, glide("pluck", 420, 260, 0.14, 22)), (0.02, 0.3, hiss(0.9, 0.3, 0.2, 12))),
    "sound_bolt": lambda: mix((0, 1, glide("flute", 1100, 250, 0.28, 9)), (0, 0.3, hiss(0.2, 0.5, 0.28, 9))),
    "sound_beam": lambda: mix((0, 1, glide("horn", 180, 420, 0.9)), (0, 1, glide("horn", 186, 432, 0.9))),
    "sound_frost": lambda: mix((0, 0.6, jingle("bell", "BGEbg--", 0.05, 1)), (0, 0.3, hiss(1, 0.5, 0.5, 7))),
    "sound_heal": lambda: jingle("bell", "cegCE----", 0.08, 1),
    "sound_blast": lambda: mix((0, 1, thud(75, 0.9)), (0, 0.7, hiss(0.7, 0.05, 0.9, 4))),
    "sound_burn": lambda: mix(*((i * 0.11, 0.5, hiss(0.8, 0.4, 0.12, 30)) for i in range(24))),
    "sound_shield": lambda: mix((0, 0.8, jingle("bell", "CG--", 0.07, 1)), (0, 0.5, glide("horn", 260, 520, 0.5))),
    "sound_death": lambda: mix((0, 1, glide("pluck", 380, 80, 0.45)), (0.3, 0.8, thud(120, 0.25))),
    "sound_roar": lambda: mix(
        (0, 1, glide("horn", 95, 55, 1.1)), (0, 1, glide("horn", 118, 62, 1.1)), (0, 2, hiss(0.15, 0.04, 1.1, 2))
    ),
    "sound_star": lambda: jingle("bell", "bE----", 0.07, 1),
    "sound_victory": lambda: mix(
        (0, 1, jingle("horn", "gggC--gCE-----", 0.13)), (0, 0.6, jingle("horn", "eeeg--egC-----", 0.13))
    ),
    "sound_defeat": lambda: jingle("flute", "e-d#-d-c#-----", 0.18),
    **{
        f"voice_{hero}": lambda pitch=pitch: mix(
            (0, 1, glide("horn", pitch, pitch * 1.2, 0.11)),
            (0.13, 1, glide("horn", pitch * 1.5, pitch * 1.25, 0.22, 6)),
        )
        for hero, pitch in {"knight": 190, "archer": 330, "mage": 140, "witch": 390, "healer": 460}.items()
    },
    # A hero's cheer on the showcase's pedestal: a call that rises twice, lower for the men.
    **{
        f"voice_cheer_{voice}": lambda pitch=pitch: mix(
            (0, 1, glide("horn", pitch, pitch * 1.33, 0.14)),
            (0.18, 1, glide("horn", pitch * 1.33, pitch * 1.78, 0.3, 5)),
        )
        for voice, pitch in {"male": 200, "female": 400}.items()
    },
}


def effect(name):
    return to_wav(EFFECTS[name](), peak=0.6)
