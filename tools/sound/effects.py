"""The short sounds."""

from synth import RATE, WOOD, Track, decayed, faded, glide, harp, kalimba, marimba, music_box, noise


def mixed(seconds, *events):
    """Mixes (start, signal, gain) events and lets them die away by the end."""
    track = Track(seconds + 4)
    for event in events:
        track.add(*event)
    return faded(track.samples[: round(seconds * RATE)], 0.0005, seconds / 4)


def run(instrument, pitches, gap, start=0.0, gain=1.0):
    return [(start + index * gap, instrument(pitch, 0.5), gain) for index, pitch in enumerate(pitches)]


def button_pop():
    return decayed(glide([360, 700, 820], 0.1), 0.028)


def block_snap():
    return mixed(0.12, (0, WOOD, 0.5), (0.035, WOOD, 1), (0.035, decayed(glide([320, 240], 0.07), 0.02), 0.8))


def move_grass():
    rustle = decayed(noise(0.16, 900, 3800), 0.035, attack=0.012)
    return mixed(0.2, (0, decayed(glide([210, 120], 0.1), 0.03), 1), (0.01, rustle, 0.22))


def object_pick():
    return mixed(0.6, *run(kalimba, [79, 84, 88], 0.06))


def object_use():
    return mixed(0.5, (0, WOOD, 0.8), *run(marimba, [67, 74], 0.09, start=0.05))


def bounce():
    return decayed(glide([300, 170, 290, 190, 260, 200, 235, 210], 0.36), 0.12, attack=0.005)


def finish():
    return mixed(0.9, *run(marimba, [72, 76, 79], 0.11))


def result_win():
    fanfare = run(marimba, [67, 72, 76, 79, 76, 79], 0.12)
    chord = run(harp, [48, 60, 67, 72, 76], 0.02, start=0.78, gain=0.45)
    return mixed(2.2, *fanfare, *chord, *run(music_box, [84, 88, 91], 0.12, start=0.78, gain=0.6))


def result_lose():
    """A shrug that ends on a question, so that it asks for another try."""
    return mixed(1.3, *run(kalimba, [67, 64, 60, 62], 0.19))


# File name: (sound, peak in dB).
EFFECTS = {
    "button-pop": (button_pop, -12),
    "block-snap": (block_snap, -12),
    "move-grass": (move_grass, -16),
    "object-pick": (object_pick, -11),
    "object-use": (object_use, -11),
    "bounce": (bounce, -11),
    "finish": (finish, -11),
    "result-win": (result_win, -8),
    "result-lose": (result_lose, -12),
}
