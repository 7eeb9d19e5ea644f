"""Reads the authored table of characters and joins each row with its stroke data, refusing what does not agree."""

import math
from dataclasses import dataclass

from plan import ContentError, read_json

_MAY_BE_BLANK = ("reading", "antonyms", "synonyms")


@dataclass(frozen=True)
class Character:
    """One character that we teach: its authored row, the shapes of its named strokes, and its stroke data."""

    row: dict
    shapes: list
    outlines: list
    medians: list

    @property
    def text(self):
        return self.row["character"]

    @property
    def stroke_file(self):
        return f"guanka/word/{ord(self.text):04x}.json"


def read_rows(file):
    """The rows of a table with "|" between its cells, as dictionaries. The first row names the columns."""
    lines = [
        (number, [cell.strip() for cell in line.split("|")])
        for number, line in enumerate(file.read_text("utf-8").splitlines(), 1)
        if line.strip() and not line.startswith("#")
    ]
    columns = lines[0][1]
    for number, cells in lines:
        if len(cells) != len(columns):
            raise ContentError(f"{file}:{number}: {len(cells)} cells, expected {len(columns)}")
    return [dict(zip(columns, cells)) for _, cells in lines[1:]]


def _check_stroke(number, name, median, kinds):
    if name not in kinds:
        raise ContentError(f"stroke {number} is called {name}, which is no kind of stroke")
    (start_x, start_y), (end_x, end_y) = median[0], median[-1]
    heading = math.degrees(math.atan2(start_y - end_y, end_x - start_x))
    least, most = map(int, kinds[name]["heading"].split())
    if not least <= heading <= most:
        raise ContentError(f"stroke {number} is called {name}, but heads {heading:.0f} degrees in the stroke file")


def _character(row, kinds, stroke_folder):
    for column, cell in row.items():
        if not cell and column not in _MAY_BE_BLANK:
            raise ContentError(f'"{column}" is blank')
    file = stroke_folder / f"{row['character']}.json"
    if not file.is_file():
        raise ContentError("there is no stroke data for it")
    data = read_json(file)
    # The game reads whole numbers only.
    medians = [[[round(x), round(y)] for x, y in median] for median in data["medians"]]
    names = row["strokes"].split()
    if not len(names) == len(data["strokes"]) == len(medians):
        raise ContentError(f"{len(names)} stroke names, but {len(data['strokes'])} strokes in the stroke file")
    for number, (name, median) in enumerate(zip(names, medians), 1):
        _check_stroke(number, name, median, kinds)
    return Character(row, [kinds[name]["shape"] for name in names], data["strokes"], medians)


def read(folder, stroke_folder):
    """The characters of the table in `folder`, by their text, in playing order."""
    kinds = {kind["name"]: kind for kind in read_rows(folder / "strokes.txt")}
    table = folder / "characters.txt"
    characters = {}
    for row in read_rows(table):
        try:
            if row["character"] in characters:
                raise ContentError("it is listed twice")
            characters[row["character"]] = _character(row, kinds, stroke_folder)
        except ContentError as error:
            raise ContentError(f"{table}: {row['character']}: {error}") from None
    return characters
