"""Instruments and the few signal tools that the effects, tunes and ambiences share."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(pitch):
    """The frequency of a MIDI pitch: 60 is the middle C."""
    return 440 * 2 ** ((pitch - 69) / 12)


def faded(signal, attack, release):
    """Eases a signal in and out, so that it cannot click."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def glide(frequencies, seconds):
    """A sine that slides through evenly spaced frequencies."""
    t = times(seconds)
    curve = np.interp(t, np.linspace(0, seconds, len(frequencies)), frequencies)
    return np.sin(TAU * np.cumsum(curve) / RATE)


def decayed(signal, seconds, attack=0.002):
    return faded(signal * np.exp(-np.arange(len(signal)) / RATE / seconds), attack, 0.01)


def band(signal, low, high):
    """A gentle band-pass. It works in a circle, so a loop stays a loop."""
    f = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high, seed=0):
    """Noise of unit power in a band; its end runs into its start."""
    signal = band(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return signal / signal.std()


class Track:
    """A stretch of time to mix into. What runs past the end comes back in at the start, which makes loops seamless."""

    def __init__(self, seconds):
        self.samples = np.zeros(round(seconds * RATE))

    def add(self, start, signal, gain=1.0):
        places = (round(start * RATE) + np.arange(len(signal))) % len(self.samples)
        self.samples[places] += signal * gain

    def in_room(self, wet, seconds=1.6):
        """The samples with a soft echo."""
        room = decayed(noise(seconds, 200, 3500), seconds / 6, attack=0.03)
        room /= np.linalg.norm(room)
        count = len(self.samples)
        return self.samples + wet * np.fft.irfft(np.fft.rfft(self.samples) * np.fft.rfft(room, count), count)


def struck(partials, ring, attack=0.003):
    """An instrument that is hit or plucked. A partial is (frequency ratio, gain, share of the ringing time)."""

    def play(pitch, seconds):
        t = times(min(ring * 5, seconds + ring * 1.5))
        tone = sum(
            gain * np.sin(TAU * hertz(pitch) * ratio * t) * np.exp(-t / (ring * share))
            for ratio, gain, share in partials
        )
        return faded(tone, attack, ring)

    return play


def held(harmonics, attack, release, vibrato=0.0):
    """An instrument that is blown or bowed, from the gains of its harmonics."""

    def play(pitch, seconds):
        t = times(seconds + release / 2)
        wobble = 1 + vibrato * np.sin(TAU * 5 * t) * np.minimum(t / 0.5, 1)
        phase = TAU * np.cumsum(hertz(pitch) * wobble) / RATE
        tone = sum(gain * np.sin(phase * number) for number, gain in enumerate(harmonics, 1))
        return 0.55 * faded(tone * np.exp(-t / 4), attack, release)

    return play


def string(brightness, ring):
    return struck([(n, 0.8 * brightness ** (n - 1), n**-0.7) for n in range(1, 8)], ring)


marimba = struck([(1, 1, 1), (4, 0.25, 0.2), (9.2, 0.04, 0.08)], 0.3)
kalimba = struck([(1, 1, 1), (2, 0.08, 0.5), (5.4, 0.12, 0.1)], 0.45)
music_box = struck([(1, 0.9, 1), (2, 0.2, 0.6), (4, 0.08, 0.3), (6.3, 0.02, 0.1)], 0.6)
steel_pan = struck([(1, 0.8, 1), (2, 0.45, 0.8), (3.01, 0.18, 0.5), (4.02, 0.06, 0.3)], 0.35, attack=0.008)
harp = string(0.35, 0.6)
guitar = string(0.5, 0.4)
lute = string(0.6, 0.3)
bass = struck([(1, 1, 1), (2, 0.45, 0.7), (3, 0.15, 0.4)], 0.5, attack=0.012)
flute = held([1, 0.2, 0.08, 0.02], 0.05, 0.12, vibrato=0.004)
ocarina = held([1, 0.03, 0.05], 0.035, 0.1, vibrato=0.005)
reed = held([0.9, 0.15, 0.35, 0.08, 0.12, 0.03], 0.04, 0.1, vibrato=0.002)
pad = held([1, 0.3, 0.1], 0.6, 0.9, vibrato=0.001)

DRUM = decayed(glide([170, 95, 85, 80], 0.25), 0.07)
BONGO = decayed(glide([380, 300, 290], 0.14), 0.035)
WOOD = decayed(glide([900, 860], 0.07) + 0.3 * glide([1500, 1450], 0.07), 0.014, attack=0.001)
SHAKER = 0.16 * decayed(noise(0.1, 3500, 7000), 0.025, attack=0.012)
