"""Finds room for things in a scene. Areas are (x, y, width, height); a spot is where a figure's foot goes."""

import math

from figures import UNIT

_CELL = 16
_CANDIDATES = 24


def spread(random, area, count):
    """`count` spots that fill the area evenly without looking regular, from back to front."""
    x, y, width, height = area
    rows = max(1, round(math.sqrt(count * height / width)))
    columns = math.ceil(count / rows)
    wander = 0.45 if height else 0
    spots = [
        (
            x + width * (column + 0.5 + random.uniform(-wander, wander)) / columns,
            y + height * (row + random.random()) / rows,
        )
        for row in range(rows)
        for column in range(columns)
    ]
    return sorted(spots, key=lambda spot: spot[1])


class Room:
    """Remembers which parts of a scene are covered, so that nothing new hides or touches what is there."""

    def __init__(self):
        self._covered = set()
        self._spots = []

    def cover(self, figure, x, y, size):
        scale = size / UNIT
        self._covered.update(((x + u * scale) // _CELL, (y + v * scale) // _CELL) for u, v in figure.points)

    def claim(self, random, area, figure, size):
        """Takes a free spot of the area that is far from those taken before. None when the area is too crowded."""
        x, y, width, height = area
        spots = [(x + width * random.random(), y + height * random.random()) for _ in range(_CANDIDATES * 8)]
        free = (spot for spot in spots if self._is_free(figure, *spot, size))
        best = max((spot for _, spot in zip(range(_CANDIDATES), free)), key=self._elbow_room, default=None)
        if best:
            self.cover(figure, *best, size)
            self._spots.append(best)
        return best

    def _is_free(self, figure, x, y, size):
        left, top, right, bottom = (
            int((origin + edge * size / UNIT) // _CELL) for origin, edge in zip((x, y, x, y), figure.box)
        )
        return self._covered.isdisjoint((u, v) for u in range(left, right + 1) for v in range(top, bottom + 1))

    def _elbow_room(self, spot):
        return min((math.dist(spot, other) for other in self._spots), default=0)
