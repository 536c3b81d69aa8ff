#!/usr/bin/env python3
"""Makes every file of content/sounds/, then decodes and measures them. Needs oggenc and oggdec (vorbis-tools).

    tools/synthesise_sounds.py [NAME...]    makes those sounds, or all
    tools/synthesise_sounds.py --check      only measures, and fails if a file breaks the rules

A sound is a list of samples. Everything is in C major, so that the effects sit well on the music.
"""

import argparse
import array
import functools
import itertools
import math
import pathlib
import random
import subprocess
import sys

RATE = 44100
TAU = 2 * math.pi
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "content" / "sounds"

LOUDNESS = -17.0  # of the loudest fifth of a second, weighted as the ear does, in dB of full scale
LOUDNESS_TOLERANCE = 3.0
MASTERING_PEAK = -4.2  # leaves room for what the encoder adds
HIGHEST_PEAK = -3.0
LARGEST_EDGE = 0.01  # a bigger step at either end, or at a loop's seam, is heard as a click

# ---------------------------------------------------------------------------------------------------- building blocks


def frames(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The frequency of a name such as "C5" or "F#4"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def glide(start, end, seconds):
    """A frequency that moves evenly in pitch, then stays."""
    return lambda t: start * (end / start) ** min(t / seconds, 1)


def tone(frequency, seconds, harmonics=(1,)):
    """`frequency` is a number, or a function of time."""
    at = frequency if callable(frequency) else lambda t: frequency
    phases = itertools.accumulate(TAU * at(i / RATE) / RATE for i in range(frames(seconds)))
    return [sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1)) for phase in phases]


def noise(frequency, seconds, width=1.0):
    """Noise in a band round `frequency`, which is a number below 7000 or a function of time."""
    at = frequency if callable(frequency) else lambda t: frequency
    low = band = 0.0
    samples = []
    for i in range(frames(seconds)):
        tuning = 2 * math.sin(math.pi * at(i / RATE) / RATE)
        low += tuning * band
        band += tuning * (random.uniform(-1, 1) - low - width * band)
        samples.append(band)
    top = peak(samples)
    return [sample / top for sample in samples]


def shaped(samples, attack=0.004, decay=math.inf, release=0.02):
    """Eases in, dies away with the time constant `decay`, and eases out."""

    def ease(share):
        return 1.0 if share >= 1 else 0.5 - 0.5 * math.cos(math.pi * share)

    last = len(samples) - 1
    return [
        sample * ease(i / RATE / attack) * ease((last - i) / RATE / release) * math.exp(-i / RATE / decay)
        for i, sample in enumerate(samples)
    ]


def mix(*parts):
    """Each part is (start in seconds, level, samples)."""
    total = [0.0] * max(frames(start) + len(samples) for start, _, samples in parts)
    for start, level, samples in parts:
        span = slice(frames(start), frames(start) + len(samples))
        total[span] = [old + level * new for old, new in zip(total[span], samples)]
    return total


def room(samples, wet=0.16):
    """A few fading echoes."""
    return mix((0, 1, samples), *((delay, wet * 0.68**n, samples) for n, delay in enumerate((0.043, 0.071, 0.113, 0.167))))


def looped(samples, seconds):
    """Folds what rings on past the end into the beginning."""
    length = frames(seconds)
    samples = samples + [0.0] * (-len(samples) % length)
    return [sum(turn) for turn in zip(*(samples[i : i + length] for i in range(0, len(samples), length)))]


def phrase(instrument, notes, gap, level=1.0, start=0.0):
    """The parts for a row of notes, in which "." is a rest."""
    return [(start + n * gap, level, instrument(note)) for n, note in enumerate(notes.split()) if note != "."]


# -------------------------------------------------------------------------------------------------------- instruments


def struck(frequency, partials, attack=0.003):
    """Each partial is (frequency ratio, level, decay)."""
    return mix(
        *(
            (0, level, shaped(tone(frequency * ratio, decay * 5), attack, decay, decay))
            for ratio, level, decay in partials
            if frequency * ratio < 14000
        )
    )


@functools.cache
def marimba(note):
    return struck(hertz(note), ((1, 1, 0.19), (4, 0.2, 0.045), (9.2, 0.04, 0.015)))


@functools.cache
def xylophone(note):
    return struck(hertz(note), ((1, 1, 0.11), (3, 0.35, 0.04), (6, 0.1, 0.015)))


@functools.cache
def bell(note):
    return struck(hertz(note), ((1, 1, 0.24), (2, 0.25, 0.15), (2.76, 0.16, 0.08), (5.4, 0.05, 0.04)))


@functools.cache
def guitar(note):
    return struck(hertz(note), [(n, math.sin(n * 0.7) / n**1.3, 0.24 / n**0.75) for n in range(1, 10)], 0.004)


@functools.cache
def bass(note):
    return struck(hertz(note), ((1, 1, 0.24), (2, 0.45, 0.16), (3, 0.16, 0.09)), 0.01)


@functools.cache
def horn(note, seconds=0.13, sag=0.0):
    def frequency(t):
        return hertz(note) * (1 + 0.012 * min(t, 0.5) * math.sin(TAU * 5.5 * t) - sag * t)

    return shaped(tone(frequency, seconds, (1, 0.65, 0.45, 0.25, 0.14, 0.06)), 0.02, 1.2, seconds * 0.4)


@functools.cache
def pad(note, seconds):
    voices = ((0, 0.5, tone(hertz(note) * detune, seconds, (1, 0.2))) for detune in (0.998, 1.002))
    return shaped(mix(*voices), 0.5, release=0.7)


def blip(start, end, seconds, harmonics=(1, 0.15)):
    return shaped(tone(glide(start, end, seconds * 0.6), seconds, harmonics), 0.004, seconds / 3, seconds / 3)


def burst(frequency, seconds, width=1.0):
    return shaped(noise(frequency, seconds, width), 0.003, seconds / 4, seconds / 3)


def sparkle(start, seconds, count, level):
    notes = "C7 D7 E7 G7 A7 G6 A6".split()
    return [(start + seconds * n / count, level * (1 - 0.7 * n / count), xylophone(random.choice(notes))) for n in range(count)]


# ------------------------------------------------------------------------------------------------------------- sounds

SOUNDS = {}


def sound(trim=0.0, loop=False):
    """Registers a sound under its function's name. `trim` (dB) lowers one that is heard all the time."""

    def register(make):
        SOUNDS[make.__name__] = (make, trim, loop)
        return make

    return register


@sound(trim=-3)
def sound_click():
    return mix((0, 1, blip(520, 880, 0.09)), (0, 0.25, blip(1560, 1760, 0.04)))


@sound(trim=-3)
def sound_coin():
    return mix((0, 0.6, xylophone("G6")), (0.05, 1, xylophone("C7")))


@sound(trim=-7)
def sound_tac():
    return struck(hertz("C6"), ((1, 1, 0.011), (2.3, 0.3, 0.006), (0.5, 0.4, 0.012)), 0.002)


@sound(trim=-2)
def sound_firework_launch():
    whistle = shaped(tone(glide(700, 1900, 0.36), 0.36), 0.06, release=0.12)
    rush = shaped(noise(glide(900, 3800, 0.36), 0.36, 0.6), 0.05, release=0.15)
    crackle = [(random.uniform(0.45, 0.95), random.uniform(0.1, 0.3), burst(4200, 0.025)) for _ in range(16)]
    return room(mix((0, 0.16, whistle), (0, 0.3, rush), (0.38, 0.9, blip(190, 60, 0.3)), (0.38, 0.7, burst(900, 0.35)), *crackle))


@sound(trim=-3)
def audience_clapping_hall_01_crop1_stereo():
    claps = []
    for _ in range(22):
        hands, pace, level = burst(random.uniform(900, 2400), 0.05, 0.7), random.uniform(0.17, 0.27), random.uniform(0.4, 1)
        claps += [(n * pace + random.uniform(0, pace), level, hands) for n in range(int(2.4 / pace))]
    return shaped(room(mix(*claps), 0.4), 0.2, release=1.3)


@sound()
def puzzle_success_guitar_2_three_note_dry_stereo():
    return mix(*phrase(guitar, "E4 G4 C5", 0.1), (0.2, 0.5, guitar("C4")), (0.21, 0.5, guitar("E5")))


@sound()
def puzzle_success_xylophone_2notes():
    return room(mix(*phrase(xylophone, "G5 C6", 0.11)))


@sound()
def sound_success():
    return room(mix(*phrase(bell, "C5 E5 G5 C6", 0.075), *sparkle(0.3, 0.25, 4, 0.2)))


@sound()
def sound_fanfare():
    chord = [(0.6, 0.6, horn(note, 0.8)) for note in ("C4", "G4", "E5", "C5")]
    return room(mix(*phrase(horn, "G4 G4 G4 A4 B4", 0.12), *chord, *sparkle(0.6, 0.6, 8, 0.4)))


@sound()
def sound_two_notes_ui_key():
    return room(mix(*phrase(marimba, "E5 A5", 0.12)))


@sound()
def sound_big_collect():
    run = phrase(xylophone, "C5 E5 G5 A5 C6 E6 G6", 0.045)
    return room(mix(*run, (0.32, 1, bell("C6")), (0.32, 0.6, bell("G6")), *sparkle(0.35, 0.5, 10, 0.45)))


@sound()
def sound_chest_open():
    creak = shaped(tone(glide(130, 230, 0.22), 0.22, (0.3, 0.5, 0.7, 0.5, 0.4, 0.2)), 0.05, release=0.06)
    shine = phrase(bell, "G5 C6 D6 G6", 0.055, 0.5, start=0.3)
    return room(mix((0, 0.6, blip(420, 300, 0.06)), (0.04, 0.18, creak), (0.26, 1, blip(210, 110, 0.16)), *shine))


@sound(trim=-2)
def sound_progress():
    return room(mix(*phrase(marimba, "C4 D4 E4 G4 A4 C5 D5 E5 G5", 0.075)))


@sound()
def sound_freeze():
    wind = shaped(noise(glide(6000, 1800, 0.7), 0.8, 0.35), 0.08, 0.35, 0.3)
    return room(mix((0, 0.8, wind), *phrase(bell, "E7 B6 G6 E6 B5", 0.06, 0.45)), 0.3)


@sound()
def sound_shrink():
    def wobble(t):
        return glide(1100, 260, 0.45)(t) * (1 + 0.07 * math.sin(TAU * 17 * t))

    return mix((0, 1, shaped(tone(wobble, 0.45, (1, 0.2)), 0.02, 0.5, 0.12)), (0, 0.2, burst(glide(3500, 900, 0.4), 0.45)))


@sound()
def sound_metal_bar():
    partials = ((1, 1, 0.2), (1.012, 0.5, 0.22), (2.76, 0.7, 0.14), (5.4, 0.4, 0.08), (8.93, 0.15, 0.04))
    return room(mix((0, 1, struck(hertz("G4"), partials)), (0, 0.5, burst(3000, 0.04))))


@sound()
def sound_merge():
    """Usually played an octave down."""
    return mix((0, 0.8, blip(600, 1050, 0.07)), (0.04, 1, blip(880, 1570, 0.11)))


@sound(trim=-5)
def sound_puffing():
    """Low and plain, because it rises by three octaves as the balloon grows."""
    body = shaped(tone(glide(175, 215, 0.16), 0.2, (1, 0.3, 0.08)), 0.025, 0.1, 0.09)
    return mix((0, 1, body), (0, 0.22, shaped(noise(620, 0.2, 0.7), 0.03, 0.1, 0.1)))


@sound()
def pop_balloon():
    splash = shaped(noise(glide(2200, 600, 0.25), 0.3, 0.6), 0.02, 0.09, 0.1)
    return room(mix((0, 0.7, burst(1900, 0.1)), (0, 1, blip(480, 120, 0.17, (1, 0.4))), (0.02, 0.7, splash)), 0.25)


@sound(trim=-1)
def balloon_done():
    def boing(t):
        return glide(300, 523, 0.07)(t) * (1 + 0.05 * math.exp(-9 * t) * math.sin(TAU * 22 * t))

    return room(shaped(tone(boing, 0.3, (1, 0.22, 0.06)), 0.008, 0.085, 0.08), 0.1)


@sound(trim=-3)
def balloon_pop_2():
    return mix((0, 1, blip(700, 1500, 0.08)), (0, 0.25, burst(2600, 0.025)))


@sound()
def button_pressed():
    return mix((0, 1, blip(300, 150, 0.13, (1, 0.5))), (0, 0.4, burst(1500, 0.03)), (0.07, 0.7, xylophone("G5")))


@sound(trim=-4, loop=True)
def leaderboard_climb():
    return looped(mix(*phrase(xylophone, "C5 E5 G5 D5 G5 A5 E5 A5 C6 G5 C6 E6", 0.08)), 0.96)


@sound()
def leaderboard_rank():
    return room(mix((0, 0.8, blip(220, 110, 0.15)), *phrase(bell, "G5 C6 E6", 0.03, 0.6)))


@sound()
def key_collect():
    return room(mix(*phrase(bell, "A5 E6 A6", 0.06)))


@sound()
def game_over():
    return room(mix(*phrase(lambda note: horn(note, 0.24), "G4 F#4 F4", 0.26), (0.78, 1, horn("E4", 0.7, 0.08))))


@sound()
def game_over_2():
    return room(mix(*phrase(marimba, "E5 C5 A4 E4", 0.16)))


@sound()
def victory():
    return room(mix(*phrase(horn, "C5 E5 G5 . E5", 0.11), (0.55, 0.8, horn("G5", 0.6)), (0.55, 0.6, horn("C5", 0.6))))


@sound()
def victory_2():
    return room(mix(*phrase(marimba, "G4 C5 E5 G5 . E5 G5 C6", 0.09), *sparkle(0.63, 0.3, 5, 0.3)))


@sound(trim=-4)
def birds():
    starts = (0, 0.11, 0.22, 0.7, 0.8, 1.3, 1.39, 1.48, 1.6)
    return room(mix(*((start, 1, blip(random.uniform(2200, 2800), random.uniform(3200, 4000), 0.08)) for start in starts)))


@sound(trim=-3)
def balloon_inflate():
    return shaped(mix((0, 1, noise(glide(500, 1500, 0.7), 0.7, 0.4)), (0, 0.15, tone(glide(200, 420, 0.7), 0.7))), 0.12, release=0.2)


@sound(trim=-3)
def balloon_stretch():
    def squeak(t):
        return glide(380, 760, 0.35)(t) * (1 + 0.04 * math.sin(TAU * 43 * t))

    return shaped(tone(squeak, 0.35, (1, 0.4, 0.3, 0.1)), 0.05, release=0.12)


# Each bar: the bass's root and fifth, the chord, and the tune in eighths.
CHORDS = {
    "C": ("C3 G2", "E4 G4 C5"),
    "Am": ("A2 E3", "E4 A4 C5"),
    "F": ("F2 C3", "F4 A4 C5"),
    "G": ("G2 D3", "D4 G4 B4"),
    "Em": ("E2 B2", "E4 G4 B4"),
    "Dm": ("D3 A2", "D4 F4 A4"),
}
VERSE = [
    ("C", "E5 . G5 . . E5 D5 C5"),
    ("Am", "E5 . . A4 C5 . . ."),
    ("F", "A4 . C5 F5 . E5 C5 ."),
    ("G", "D5 . . . G4 A4 B4 D5"),
    ("C", "E5 . G5 . . A5 G5 E5"),
    ("Am", "C5 . E5 . A5 . . G5"),
    ("F", "F5 . A5 F5 . C5 D5 E5"),
    ("G", "D5 . B4 . G4 . . ."),
]
BRIDGE = [
    ("F", "A5 . . G5 A5 . C6 ."),
    ("G", "B5 . G5 . D5 . . ."),
    ("Em", "G5 . . E5 G5 . B5 ."),
    ("Am", "A5 . E5 . C5 . . ."),
    ("Dm", "F5 . . E5 F5 . A5 ."),
    ("G", "G5 . D5 . B4 . D5 ."),
    ("C", "E5 . . D5 C5 . . ."),
    ("G", ". . . . G4 . B4 D5"),
]


@sound(trim=-7, loop=True)
def music():
    eighth = 30 / 108
    shaker, kick = shaped(noise(6200, 0.07, 0.8), 0.012, 0.02), blip(130, 55, 0.16, (1,))
    # The verse returns an octave up on bells, so that the loop wears less.
    bars = [(bar, marimba) for bar in VERSE + BRIDGE] + [(bar, None) for bar in VERSE]
    parts = []
    for number, ((chord, tune), lead) in enumerate(bars):
        start = number * 8 * eighth
        (root, fifth), notes = CHORDS[chord][0].split(), CHORDS[chord][1].split()
        parts += phrase(bass, f"{root} . . {root} {fifth} . {root} .", eighth, 0.5, start)
        if lead:
            parts += phrase(lead, tune, eighth, 0.6, start)
        else:
            parts += phrase(lambda note: bell(f"{note[:-1]}{int(note[-1]) + 1}"), tune, eighth, 0.26, start)
        for string, note in enumerate(notes):
            parts += phrase(guitar, f". . {note} . . {note} {note} .", eighth, 0.17, start + 0.012 * string)
            parts.append((start, 0.055, pad(note, 8 * eighth + 0.6)))
        parts += [(start + n * eighth, 0.07 if n % 2 else 0.035, shaker) for n in range(8)]
        parts += [(start + n * eighth, 0.3, kick) for n in (0, 4)]
    return looped(room(mix(*parts)), len(bars) * 8 * eighth)


# ------------------------------------------------------------------------------------------- mastering and measuring


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def peak(samples):
    return max(map(abs, samples))


def loudness(samples):
    """The ear misses the lowest notes and favours the treble by some 4 dB."""
    rumble = body = 0.0
    energy = [0.0]
    for sample in samples:
        rumble += TAU * 80 / RATE * (sample - rumble)
        body += TAU * 1500 / RATE * (sample - rumble - body)
        energy.append(energy[-1] + (1.58 * (sample - rumble) - 0.58 * body) ** 2)
    window = min(frames(0.2), len(samples))
    return decibels(math.sqrt(max(late - early for early, late in zip(energy, energy[window:])) / window))


def write(name):
    make, trim, loop = SOUNDS[name]
    random.seed(name)
    samples = make() if loop else [0.0] * frames(0.002) + shaped(make(), 0.001, release=0.01)
    gain = 10 ** (min(LOUDNESS + trim - loudness(samples), MASTERING_PEAK - decibels(peak(samples))) / 20)
    pcm = array.array("h", (round(sample * gain * 32767) for sample in samples))
    options = f"--quiet --raw --raw-chan=1 --raw-rate={RATE} --quality=5 --serial=1".split()
    subprocess.run(["oggenc", *options, "-o", FOLDER / f"{name}.ogg", "-"], input=pcm.tobytes(), check=True)


def check(name):
    """Prints the figures of the file as it is stored, and tells whether they are within the rules."""
    _, trim, loop = SOUNDS[name]
    decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", FOLDER / f"{name}.ogg"], capture_output=True, check=True)
    samples = [value / 32768 for value in array.array("h", decoded.stdout)]
    top, level = decibels(peak(samples)), loudness(samples)
    # A seam is the distance from where the wave was heading.
    edge = abs(samples[0] - 2 * samples[-1] + samples[-2]) if loop else max(abs(samples[0]), abs(samples[-1]))
    good = top < HIGHEST_PEAK and abs(level - LOUDNESS - trim) < LOUDNESS_TOLERANCE and edge < LARGEST_EDGE
    print(f"{name:46} {len(samples) / RATE:6.2f} s  peak {top:5.1f}  loudness {level:5.1f}  edge {edge:.4f}", "" if good else "BAD")
    return good


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", metavar="NAME")
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()
    names = arguments.names or list(SOUNDS)
    if unknown := set(names) - set(SOUNDS):
        parser.error(f"there is no sound called {', '.join(sorted(unknown))}")
    if not arguments.check:
        FOLDER.mkdir(exist_ok=True)
        for name in names:
            write(name)
    return 0 if all([check(name) for name in names]) else 1


if __name__ == "__main__":
    sys.exit(main())
