#!/usr/bin/python3
"""Makes everything under assets/sound. Needs the Debian packages python3-numpy and ffmpeg."""

import subprocess
from pathlib import Path

import numpy as np

import ambiences
from band import Band
from effects import EFFECTS
from synth import RATE
from tunes import TUNES

SOUND_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
CODECS = {".wav": ["-c:a", "pcm_s16le"], ".ogg": ["-c:a", "libvorbis", "-q:a", "2"]}
LOOP_POWER_DB = -18
LOOP_PEAK_DB = -2


def gain_to(decibels, level):
    return 10 ** (decibels / 20) / level


def levelled(loop):
    """Makes all loops equally loud, as far as their peaks allow."""
    return loop * min(gain_to(LOOP_POWER_DB, loop.std()), gain_to(LOOP_PEAK_DB, np.abs(loop).max()))


def write(name, samples):
    path = SOUND_FOLDER / name
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-"]
    repeatable = ["-fflags", "+bitexact", "-flags", "+bitexact"]
    command = ["ffmpeg", "-y", "-v", "error", *source, *CODECS[path.suffix], *repeatable, str(path)]
    subprocess.run(command, input=samples.astype("<f4").tobytes(), check=True)
    print(f"{name}: {len(samples) / RATE:.1f} s")


def main():
    for name, (effect, peak) in EFFECTS.items():
        samples = effect()
        write(f"effects/{name}.wav", samples * gain_to(peak, np.abs(samples).max()))
    for name, tune in TUNES.items():
        write(f"music/{name}.ogg", levelled(Band(tune).play()))
    for name, layers in ambiences.AMBIENCES.items():
        write(f"ambience/{name}.ogg", levelled(ambiences.play(layers)))


if __name__ == "__main__":
    main()
