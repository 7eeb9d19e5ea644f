"""The frames of the loading spinner: a swell that runs round a ring of coloured beads."""

import math

from authored import add_picture
from plan import EDITIONS

FRAMES = 68
LAPS = 2
BEADS = ("Red", "Orange", "Yellow", "Green", "Teal", "Blue", "Purple", "Pink")


def _frame(number):
    lap = number * LAPS % FRAMES / FRAMES
    beads = []
    for index, colour in enumerate(BEADS):
        place = index / len(BEADS)
        swell = ((1 + math.cos((lap - place) * math.tau)) / 2) ** 2
        x, y = 64 + 44 * math.sin(place * math.tau), 64 - 44 * math.cos(place * math.tau)
        beads.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{7 + 9 * swell:.2f}" fill="@{colour}"/>')
    ring = f'<g stroke="@White" stroke-width="3">{"".join(beads)}</g>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">{ring}</svg>'


def add(plan):
    for edition in EDITIONS:
        for number in range(FRAMES):
            output = f"{edition}/Resources/UI/UIKit/UIViewLoading/loading_animate{number}.png"
            add_picture(plan, output, _frame(number), output)
