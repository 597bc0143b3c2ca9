"""A tiny synthesiser. A sound is a list of samples."""

import functools
import io
import math
import operator
import random
import struct
import wave

RATE = 22050
ATTACK, RELEASE = 0.006, 0.04

# The strengths of the harmonics, and how fast a note dies away.
TIMBRES = {
    "pluck": ((1, 0.5, 0.25, 0.12), 5),
    "flute": ((1, 0.2, 0.1), 1.2),
    "horn": ((1, 0.6, 0.45, 0.25, 0.15), 1.5),
    "bass": ((1, 0.45, 0.15), 3),
    "bell": ((1, 0, 0.3, 0, 0, 0.12), 4),
}


def shaped(samples, decay):
    length = len(samples)
    return [
        s * math.exp(-decay * i / RATE) * min(1, i / (ATTACK * RATE), (length - i) / (RELEASE * RATE))
        for i, s in enumerate(samples)
    ]


@functools.cache
def one_cycle(timbre):
    return [
        sum(a * math.sin(math.tau * (n + 1) * i / 1024) for n, a in enumerate(TIMBRES[timbre][0])) for i in range(1024)
    ]


def glide(timbre, start, end, seconds, decay=None):
    """A tone that slides from one frequency to another."""
    cycle, count = one_cycle(timbre), int(seconds * RATE)
    samples = [cycle[int((start + (end - start) * i / count / 2) * i / RATE * 1024) % 1024] for i in range(count)]
    return shaped(samples, decay or TIMBRES[timbre][1])


@functools.cache
def note(timbre, semitones, seconds):
    """Pitches count semitones from middle C."""
    frequency = 261.63 * 2 ** (semitones / 12)
    return glide(timbre, frequency, frequency, seconds)


def hiss(start, end, seconds, decay):
    """Noise whose brightness, from 0 to 1, slides from start to end."""
    chance, level, count, samples = random.Random(1), 0, int(seconds * RATE), []
    for i in range(count):
        level += (chance.uniform(-2, 2) - level) * (start + (end - start) * i / count)
        samples.append(level)
    return shaped(samples, decay)


def mix(*events):
    """Events are (start in seconds, volume, sound)."""
    track = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in events)
    for start, volume, sound in events:
        span = slice(int(start * RATE), int(start * RATE) + len(sound))
        track[span] = [old + volume * new for old, new in zip(track[span], sound)]
    return track


def looped(track, seconds):
    """Cuts a track to length, with what rang on past its end laid over its beginning."""
    length = int(seconds * RATE)
    track = track + [0.0] * (2 * length - len(track))
    return list(map(operator.add, track[:length], track[length:]))


def to_wav(samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *[int(s * gain) for s in samples]))
    return data.getvalue()
