#!/usr/bin/env python3
"""Films the outro from the game's art. Needs the Debian packages librsvg2-bin and ffmpeg.

The film has no words and no sound: the game lays its caption over it, and its music plays on.
"""

import argparse
import functools
import math
import random
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
STAGE = (1600, 1000)
FRAME = (1280, 800)
RATE = 24
FADE = 0.4

SHIP_LAYERS = "legs engine left-wing right-wing boosters hull hatch window antenna nose crystal".split()
BUILDING_ORDER = "legs hull engine left-wing right-wing boosters hatch window nose crystal antenna".split()
SHIP_PLACE = (800, 500)
SHIP_HEIGHT = 620
CONFETTI = ["#ffd44d", "#ee5350", "#5fdcc8", "#ffffff", "#b98cf2"]

# For each film: where the ship is mended, who sees it off, and the planet that it leaves behind.
FILMS = {
    "outro": ("meadow", "savanna desert forest coast meadow bamboo outback jungle glacier lagoon", "story/globe"),
    "outro-planet": ("planet", "planet planet planet planet", "map/planet-pink"),
}


@functools.cache
def load(name):
    """A drawing, with ids that no other has, and its width over its height."""
    document = (ASSETS / "art" / f"{name}.svg").read_text()
    _, _, width, height = map(float, re.search(r'viewBox="([^"]+)"', document)[1].split())
    return re.sub(r'( id="|href="#|url\(#)', rf"\g<1>{name.replace('/', '-')}-", document), width / height


def group(content, x=0, y=0, turn=0, scale=1, opacity=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})" opacity="{opacity}">{content}</g>'


def picture(name, height, x=0, y=0, **placing):
    """Centred on (x, y)."""
    document, aspect = load(name)
    width = height * aspect
    box = f'<svg x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}"'
    return group(document.replace("<svg", box, 1), x, y, **placing)


def backdrop(name):
    return picture(name, STAGE[1], STAGE[0] / 2, STAGE[1] / 2)


def launch_field(world):
    """The open middle of a world's backdrop."""
    return picture(f"worlds/{world}/backdrop", STAGE[1] * 2.1, STAGE[0] / 2, 40)


def ramp(time, start, end):
    return min(1, max(0, (time - start) / (end - start)))


def ease(progress):
    return progress * progress * (3 - 2 * progress)


def crowd(hosts, time):
    """Half of them on either side of the ship, hopping."""
    figures = []
    for index, host in enumerate(hosts):
        side, rank = (-1, 1)[index % 2], index // 2
        hop = 20 * abs(math.sin(time * 4 + index * 1.3))
        x = SHIP_PLACE[0] + side * (340 + rank * 84)
        figures.append((rank % 2, picture(f"worlds/{host}/host", 190, x, 650 + rank % 2 * 105 - hop)))
    return "".join(figure for _, figure in sorted(figures, key=lambda entry: entry[0]))


def confetti(time):
    pieces = ""
    chance = random.Random(1)
    for index in range(40):
        x = chance.uniform(0, STAGE[0]) + 30 * math.sin(time * 2 + index)
        y = time * chance.uniform(170, 290) - chance.uniform(20, 500)
        piece = f'<rect x="-9" y="-6" width="18" height="12" rx="3" fill="{CONFETTI[index % len(CONFETTI)]}"/>'
        pieces += group(piece, x, y, turn=time * 200 + index * 40)
    return pieces


def flying_ship(time):
    flame = picture("ship/flame", 183 + 22 * math.sin(time * 30), 0, 345)
    return flame + picture("ship/flying", SHIP_HEIGHT)


def mending(time, world, hosts, _planet):
    """The parts fly in one by one, and Vorrin jumps aboard."""
    ship = picture("ship/outline", SHIP_HEIGHT, opacity=0.5 * (1 - ramp(time, 3.6, 4)))
    for layer in SHIP_LAYERS:
        order = BUILDING_ORDER.index(layer)
        away = 1 - ease(ramp(time, 0.2 + order * 0.28, 1.1 + order * 0.28))
        side = (-1, 1)[order % 2]
        ship += picture(f"ship/{layer}", SHIP_HEIGHT, side * 1200 * away, -500 * away**2, turn=side * 200 * away)
    jump = ramp(time, 5, 5.8)
    hero = picture("characters/vorrin-" + ("cheer" if time > 4 else "wave"), 200 * (1 - 0.7 * jump),
                   610 + 190 * jump, 760 - 270 * jump - 220 * math.sin(math.pi * jump), opacity=1 - ramp(jump, 0.85, 1))
    return launch_field(world) + crowd(hosts, time) + group(ship, *SHIP_PLACE) + hero


def lift_off(time, world, hosts, _planet):
    rise = 130 * max(0, time - 0.8) ** 2
    shake = 4 * math.sin(time * 50) * (1 - ramp(time, 1, 2))
    smoke = ""
    for index in range(8):
        age = ramp(time, index * 0.12, 2.4 + index * 0.12)
        x = SHIP_PLACE[0] + (-1, 1)[index % 2] * (20 + age * (120 + index * 28))
        smoke += picture("effects/puff", 1 + 260 * age**0.4, x, 820 - age * index * 8, opacity=1 - age**2)
    ship = group(flying_ship(time), SHIP_PLACE[0] + shake, SHIP_PLACE[1] - rise)
    return launch_field(world) + crowd(hosts, time + 6) + ship + smoke + confetti(time)


def homeward(time, _world, _hosts, planet):
    way = ramp(time, 0, 5)
    scenery = (backdrop("story/space") + picture(planet, 760 - 380 * way, 260 - 40 * way, 800 - 40 * way) +
               picture("map/planet-ringed", 150 + 170 * way, 1330, 240) + picture("map/planet-teal", 110, 420, 190))
    ship = group(flying_ship(time), 480 + 760 * way, 680 - 300 * way - 130 * math.sin(math.pi * way),
                 turn=40 + 30 * way, scale=0.85 - 0.65 * way)
    return scenery + ship


def farewell(time, _world, _hosts, _planet):
    stars = "".join(picture("ui/star", 1 + 150 * ease(ramp(time, 0.5 + index * 0.3, 0.9 + index * 0.3)),
                            620 + index * 180, 230 - index % 2 * 40) for index in range(3))
    hero = picture("characters/vorrin-" + ("wave" if time % 0.8 < 0.4 else "cheer"), 430, 800, 560)
    return backdrop("story/space") + stars + hero + confetti(time)


# Each shot with its seconds, and whether the one before fades into it.
SHOTS = [(mending, 6, False), (lift_off, 4, False), (homeward, 5, True), (farewell, 3.5, True)]


def frames(cast):
    before = ""
    for shot, seconds, fades_in in SHOTS:
        for number in range(round(seconds * RATE)):
            time = number / RATE
            scene = shot(time, *cast)
            shown = before + group(scene, opacity=time / FADE) if fades_in and time < FADE else scene
            yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {STAGE[0]} {STAGE[1]}">{shown}</svg>'
        before = scene


def paint(document):
    command = ["rsvg-convert", "--width", str(FRAME[0]), "--height", str(FRAME[1])]
    return subprocess.run(command, input=document.encode(), stdout=subprocess.PIPE, check=True).stdout


def film(folder, name, world, hosts, planet):
    with ThreadPoolExecutor(2) as painters:
        pictures = b"".join(painters.map(paint, frames((world, hosts.split(), planet))))
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "image2pipe", "-framerate", str(RATE), "-i", "-",
                    "-c:v", "libvpx", "-pix_fmt", "yuv420p", "-b:v", "420k", "-crf", "12", "-g", "240",
                    "-fflags", "+bitexact", str(folder / f"{name}.webm")], input=pictures, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0], allow_abbrev=False)
    parser.add_argument("--out", metavar="FOLDER",
                        help="where the films go; assets/video makes the game's own anew")
    arguments = parser.parse_args()
    if not arguments.out:
        parser.error("name the folder for the films with --out")
    folder = Path(arguments.out)
    folder.mkdir(parents=True, exist_ok=True)
    for name, cast in FILMS.items():
        film(folder, name, *cast)


if __name__ == "__main__":
    main()
