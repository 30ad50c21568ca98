#!/usr/bin/python3
"""Makes the game's sound: its effects, music and ambiences. Needs the Debian packages python3-numpy and ffmpeg."""

import argparse
import subprocess
from pathlib import Path

CODECS = {".wav": ["-c:a", "pcm_s16le"], ".ogg": ["-c:a", "libvorbis", "-q:a", "2"]}
LOOP_POWER_DB = -18
LOOP_PEAK_DB = -2


def gain_to(decibels, level):
    return 10 ** (decibels / 20) / level


def levelled(loop):
    """Makes all loops equally loud, as far as their peaks allow."""
    return loop * min(gain_to(LOOP_POWER_DB, loop.std()), gain_to(LOOP_PEAK_DB, abs(loop).max()))


def write(folder, rate, name, samples):
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-f", "f32le", "-ar", str(rate), "-ac", "1", "-i", "-"]
    repeatable = ["-fflags", "+bitexact", "-flags", "+bitexact"]
    command = ["ffmpeg", "-y", "-v", "error", *source, *CODECS[path.suffix], *repeatable, str(path)]
    subprocess.run(command, input=samples.astype("<f4").tobytes(), check=True)
    print(f"{name}: {len(samples) / rate:.1f} s")


def make_all(folder):
    # Only now, so that --help needs no numpy.
    import ambiences
    from band import Band
    from effects import EFFECTS
    from synth import RATE
    from tunes import TUNES

    for name, (effect, peak) in EFFECTS.items():
        samples = effect()
        write(folder, RATE, f"effects/{name}.wav", samples * gain_to(peak, abs(samples).max()))
    for name, tune in TUNES.items():
        write(folder, RATE, f"music/{name}.ogg", levelled(Band(tune).play()))
    for name, layers in ambiences.AMBIENCES.items():
        write(folder, RATE, f"ambience/{name}.ogg", levelled(ambiences.play(layers)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, allow_abbrev=False)
    parser.add_argument("--out", metavar="FOLDER",
                        help="where effects/, music/ and ambience/ go; assets/sound makes the game's own anew")
    arguments = parser.parse_args()
    if not arguments.out:
        parser.error("name the folder for the sound with --out")
    make_all(Path(arguments.out))


if __name__ == "__main__":
    main()
