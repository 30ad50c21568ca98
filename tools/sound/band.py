"""Plays a written tune: melody, chords, bass and percussion.

A melody is bars divided by "|", each with one sign per quaver: a degree of the scale (1 to 7, an octave higher
with ' and lower with ,), "-" to hold the note, or "." to rest. Chords are one degree per bar.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import synth

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
HIJAZ = (0, 1, 4, 5, 7, 8, 10)

PERCUSSION = {"D": synth.DRUM, "b": synth.BONGO, "w": 0.5 * synth.WOOD, "s": synth.SHAKER}
# The signs of the accompaniment and the bass, as steps of the scale above the chord's root.
CHORD_STEPS = {"1": [0], "3": [2], "5": [4], "8": [7], "x": [2, 4, 7], ".": []}


@dataclass
class Tune:
    """Sixteen bars: the theme with its open ending, the theme closed, a bridge, and the theme closed again."""

    key: int
    scale: tuple
    tempo: int
    lead: Callable
    bridge_lead: Callable
    backing: Callable
    backing_pattern: str
    bass_pattern: str
    percussion: str
    theme: str
    open_ending: str
    closed_ending: str
    bridge: str
    chords: str
    swing: float = 0.0

    def pitch(self, step):
        octave, degree = divmod(step, 7)
        return self.key + 12 * octave + self.scale[degree]


def notes(melody, bar_length):
    """The [first quaver, step of the scale, quavers] of each note."""
    bars = [bar.split() for bar in melody.split("|")]
    if len(bars) != 4 or any(len(bar) != bar_length for bar in bars):
        raise ValueError(f"Not four bars of {bar_length} quavers: {melody}")
    found = []
    for quaver, sign in enumerate(sign for bar in bars for sign in bar):
        if sign == "-":
            found[-1][2] += 1
        elif sign != ".":
            found.append([quaver, int(sign[0]) - 1 + 7 * (sign.count("'") - sign.count(",")), 1])
    return found


class Band:
    def __init__(self, tune):
        self.tune = tune
        self.bar_length = len(tune.backing_pattern)
        self.quaver = 30 / tune.tempo
        self.track = synth.Track(16 * self.bar_length * self.quaver)
        self.touch = np.random.default_rng(1)

    def play(self):
        self.play_melody()
        for bar, chord in enumerate(self.tune.chords.replace(" ", "")):
            self.play_chord(bar * self.bar_length, int(chord) - 1)
            if not 8 <= bar < 10:  # The bridge opens with a breath.
                self.play_percussion(bar * self.bar_length)
        return synth.band(self.track.in_room(0.3), 45, 7000)

    def play_melody(self):
        tune = self.tune
        opened = f"{tune.theme} | {tune.open_ending}"
        closed = f"{tune.theme} | {tune.closed_ending}"
        phrases = [
            (0, opened, tune.lead, 1),
            (4, closed, tune.lead, 1),
            (8, tune.bridge, tune.bridge_lead, 0.9),
            (12, closed, tune.lead, 0.85),
            (12, closed, lambda pitch, seconds: tune.bridge_lead(pitch - 12, seconds), 0.35),
        ]
        for bar, melody, instrument, gain in phrases:
            for start, step, length in notes(melody, self.bar_length):
                self.sound(bar * self.bar_length + start, instrument(tune.pitch(step), length * self.quaver), gain)

    def play_chord(self, start, root):
        tune = self.tune
        if root > 3:
            root -= 7
        for step in (0, 2, 4):
            self.sound(start, synth.pad(tune.pitch(root + step) - 12, self.bar_length * self.quaver), 0.09)
        parts = [(tune.backing_pattern, tune.backing, -12, 0.33), (tune.bass_pattern, synth.bass, -24, 0.45)]
        for pattern, instrument, shift, gain in parts:
            for quaver, sign in enumerate(pattern):
                steps = CHORD_STEPS[sign]
                for strum, step in enumerate(steps):
                    tone = instrument(tune.pitch(root + step) + shift, self.quaver)
                    self.sound(start + quaver, tone, gain / np.sqrt(len(steps)), delay=0.014 * strum)

    def play_percussion(self, start):
        for quaver, sign in enumerate(self.tune.percussion):
            if sign != ".":
                self.sound(start + quaver, PERCUSSION[sign], 0.3)

    def sound(self, quaver, signal, gain, delay=0.0):
        """Off-beats come softer and, with swing, later; no two notes are quite equally loud."""
        off_beat = quaver % 2
        start = (quaver + off_beat * self.tune.swing) * self.quaver + delay
        self.track.add(start, signal, gain * (1 - 0.15 * off_beat) * self.touch.uniform(0.9, 1))
