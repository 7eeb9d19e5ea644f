"""Synthesises the sounds and the music from the scores in content/common/sounds, and lists them by key.

A score has a tempo in steps a minute, a peak level in dB, and voices. A voice is an instrument (the sox effects that
sound one note) and a line of steps: a note such as C5, a chord such as C4+E4, or "." for none; "|" only helps the eye.
"""

import functools
import json
import operator
from array import array
from pathlib import PurePosixPath

from cache import run
from plan import EDITIONS, read_json

RATE = 44100
# The mixer's own rate, so that nothing is resampled while the game plays.
STORED_RATE = 22050
RAW = ("-t", "f32", "-r", RATE, "-c", 1)
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def _frequency(note):
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[0]] + note.count("#")) / 12)


@functools.cache
def _note(instrument, note):
    """In an instrument, {1} stands for the note's frequency, {2} for twice that, and so on."""
    effects = instrument.format(*(f"{_frequency(note) * multiple:.2f}" for multiple in range(9)))
    return array("f", run(["sox", "-R", "-r", RATE, "-n", *RAW, "-", *effects.split()]))


def render(score, instruments):
    mix = array("f")
    for voice in score["voices"]:
        steps = " ".join(voice["steps"]).replace("|", " ").split()
        for index, step in enumerate(steps):
            start = round(index * 60 / score["tempo"] * RATE)
            for note in step.split("+") if step != "." else ():
                samples = _note(instruments[voice["instrument"]], note)
                end = start + len(samples)
                mix.extend([0] * (end - len(mix)))
                mix[start:end] = array("f", map(operator.add, mix[start:end], samples))
    finish = [*score.get("effects", "").split(), "rate", STORED_RATE, "norm", score["peak"]]
    # -R fixes the stream's serial number, so that equal scores give equal files.
    return run(["sox", "-R", *RAW, "-", "-t", "ogg", "-C", 3, "-", *finish], mix.tobytes())


def add(plan):
    folder = plan.content / "common/sounds"
    instruments = read_json(folder / "instruments.json")
    tables = {"ConfigAudioApp": {}, "ConfigAudioAppCommon": {}}
    for file in (folder / "effects.json", folder / "music.json"):
        for path, score in read_json(file).items():
            table = "ConfigAudioApp" if path.startswith("App/") else "ConfigAudioAppCommon"
            tables[table][PurePosixPath(path).name] = path
            for edition in EDITIONS:
                plan.derive(f"{edition}/Resources/{path}.ogg", render, score, instruments, origin=f"{file}: {path}")
    for edition in EDITIONS:
        for name, table in tables.items():
            plan.write(f"{edition}/Resources/ConfigData/Audio/{name}.json", json.dumps(table, indent=4))
