"""The sound of each world: beds of wind and water, with the calls of what lives there."""

import numpy as np

from synth import TAU, Track, decayed, faded, glide, marimba, music_box, noise, times

SECONDS = 36


def bed(low, high, swells, depth, gain):
    """Noise that rises and falls a whole number of times in a loop."""

    def lay(track, random):
        turn = TAU * times(SECONDS) / SECONDS
        swell = 0.5 + 0.35 * np.sin(swells * turn) + 0.15 * np.sin((swells + 2) * turn + random.uniform(0, TAU))
        track.add(0, noise(SECONDS, low, high, random.integers(1 << 30)) * (1 - depth + depth * swell**2), gain)

    return lay


def calls(voice, count, gain):
    """A voice heard now and then, near and far."""

    def lay(track, random):
        for index in range(count):
            start = (index + random.uniform(0, 0.8)) * SECONDS / count
            track.add(start, voice(random), gain * random.uniform(0.4, 1))

    return lay


def song(contour, seconds, gap, most, overtone=0.0):
    """A voice that sings one contour of frequencies several times over."""

    def voice(random):
        pitches = np.array(contour) * random.uniform(0.9, 1.1)
        note = faded(glide(pitches, seconds) + overtone * glide(2 * pitches, seconds), seconds / 4, seconds / 2)
        return np.tile(np.concatenate([note, np.zeros_like(times(gap))]), random.integers((most + 1) // 2, most + 1))

    return voice


def chime(instrument, pitches):
    return lambda random: instrument(random.choice(pitches), 2)


def bubble(random):
    pitch = random.uniform(450, 1100)
    return decayed(glide([pitch, pitch * 1.7], 0.07), 0.02)


BREEZE = bed(200, 900, 3, 0.7, 1)
WIND = bed(250, 600, 4, 0.85, 1.4)
LEAVES = bed(1200, 3500, 5, 0.9, 0.3)
SURF = bed(150, 1800, 5, 0.9, 1.6)
STREAM = bed(600, 2400, 7, 0.25, 0.3)
HUM = bed(110, 200, 2, 0.5, 0.7)

finch = song([2600, 3600, 3000], 0.08, 0.05, 5)
warbler = song([2100, 2700, 2200, 2900, 2400], 0.3, 0.1, 2)
dove = song([480, 560, 500], 0.32, 0.14, 3, overtone=0.1)
gull = song([1100, 1550, 1350, 1000], 0.33, 0.12, 3, overtone=0.35)
cricket = song([3900, 3950], 0.025, 0.025, 10)
frog = song([330, 420, 300], 0.06, 0.03, 5, overtone=0.7)
woodpecker = song([800, 650], 0.018, 0.045, 12, overtone=0.5)
whistler = song([1300, 1350, 2300], 0.4, 0.25, 2)
whale = song([260, 400, 380, 290], 2.2, 0.1, 1, overtone=0.25)

AMBIENCES = {
    "meadow": [BREEZE, LEAVES, calls(finch, 9, 1.2), calls(warbler, 5, 1)],
    "savanna": [BREEZE, calls(cricket, 20, 0.5), calls(dove, 4, 1.5)],
    "desert": [WIND, bed(2000, 4500, 4, 0.95, 0.2), calls(chime(music_box, [69, 76]), 4, 0.9)],
    "forest": [BREEZE, STREAM, calls(bubble, 70, 0.7), calls(woodpecker, 3, 1.4), calls(warbler, 5, 0.9)],
    "coast": [SURF, WIND, calls(gull, 5, 1.5)],
    "bamboo": [LEAVES, STREAM, calls(chime(marimba, [62, 69, 71, 74]), 12, 1), calls(finch, 4, 0.6)],
    "outback": [WIND, HUM, calls(cricket, 12, 0.5), calls(whistler, 3, 1)],
    "jungle": [STREAM, LEAVES, calls(frog, 9, 0.9), calls(whistler, 5, 0.8), calls(finch, 7, 0.6)],
    "glacier": [WIND, calls(whale, 2, 1.2), calls(chime(music_box, [86, 90, 93]), 6, 0.6)],
    "lagoon": [bed(200, 2400, 4, 0.9, 1.4), calls(bubble, 24, 0.8), calls(warbler, 3, 0.7)],
    "planet": [HUM, calls(bubble, 16, 1), calls(chime(music_box, [79, 84, 86, 88, 91]), 10, 0.8)],
}


def play(layers):
    track = Track(SECONDS)
    random = np.random.default_rng(1)
    for lay in layers:
        lay(track, random)
    return track.in_room(0.4)
