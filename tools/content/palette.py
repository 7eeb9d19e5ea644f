"""Lets SVG art name the game's own colours: fill="@Orange" is the entry "Orange" of the colour table."""

import functools
import re

from plan import ContentError, read_json

TABLE = "common/Resources/ConfigData/Color/Color.json"


@functools.cache
def _colours(plan):
    return read_json(plan.content / TABLE)


def expand(plan, svg):
    def colour(match):
        if match[1] not in _colours(plan):
            raise ContentError(f'no colour is called "{match[1]}"')
        return f'"rgb({_colours(plan)[match[1]]})"'

    return re.sub(r'"@(\w+)"', colour, svg)
