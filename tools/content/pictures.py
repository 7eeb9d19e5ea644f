"""The places and levels of the picture edition: lists, names, pictures and thumbnails. See docs/levels.md."""

import csv
import json
import re
from dataclasses import dataclass, replace
from pathlib import Path

import raster
import texts
from figures import Figures
from plan import ContentError
from scene import Composer, Scene

ROOT = "picture/Packaged/GameRes"
THUMBNAIL_SIDE = 384
COVER_SIDE = 512

# What the game shows behind a level that is a transparent subject.
BACKGROUND = Scene(seed="background", backdrop="meadow", sky="rainbow")


def _columns():
    """The columns of a table of places or levels: a name in each language of the language tables after the id."""
    return ["id", *texts.HEADER[1:], "icon", "backdrop", "sky", "friends", "options"]


@dataclass(frozen=True)
class Entry:
    """One line of a table: a place or a level. An entry without a backdrop is a transparent subject."""

    id: str
    names: tuple
    scene: Scene
    origin: str


def _options(text):
    for option in text.split():
        if option in ("mirror", "fly"):
            yield option, True
        elif found := re.fullmatch(r"(size|sink)=(\d+)", option):
            yield found[1], int(found[2])
        elif found := re.fullmatch(r"wear=([\w-]+):(-?\d+):(\d+):(\d+)", option):
            yield "wear", (found[1], *map(int, found.groups()[1:]))
        else:
            raise ValueError(f'unknown option "{option}"')


def _entry(row, origin):
    if len(row) != len(_columns()):
        raise ValueError(f"expected {len(_columns())} cells, {','.join(_columns())}")
    key, *names = row[: len(texts.HEADER)]
    icon, backdrop, sky, friends, options = row[len(texts.HEADER) :]
    if not (re.fullmatch(r"[a-z0-9-]+", key) and all(names)):
        languages = ", ".join(texts.HEADER[1:])
        raise ValueError(f"expected an id of small letters, digits and dashes, and a name in {languages}")
    scene = Scene(key, backdrop, sky, icon or key, tuple(friends.split()), **dict(_options(options)))
    return Entry(key, tuple(names), scene, origin)


def _read(file, seen):
    """The entries of a table. Progress and names are stored by id, so an id that is already in `seen` is an error."""
    rows = csv.reader(file.read_text("utf-8-sig").splitlines())
    if next(rows, None) != _columns():
        raise ContentError(f"{file}:1: the first line must be {','.join(_columns())}")
    entries = []
    for row in filter(None, rows):
        origin = f"{file}:{rows.line_num}"
        try:
            entries.append(_entry(row, origin))
        except ValueError as error:
            raise ContentError(f"{origin}: {error}") from error
        if seen.setdefault(row[0], origin) != origin:
            raise ContentError(f"{origin}: {row[0]} is already defined at {seen[row[0]]}")
    return entries


def _json(value):
    return json.dumps(value, indent=4) + "\n"


def add(plan):
    folder = plan.content / "picture/levels"
    figures = Figures(plan, folder / "drawings")

    def compose(scene, origin, part=Composer.picture):
        try:
            return part(Composer(folder, figures, scene))
        except (ContentError, OSError, ValueError) as error:
            raise ContentError(f"{origin}: {error}") from error

    def derive(name, svg, origin, side=None):
        make = raster.jpeg if name.endswith(".jpg") else raster.png
        plan.derive(f"{ROOT}/{name}", make, svg, side, side, origin=origin)

    def add_level(place, level):
        name, origin = f"{place.id}/{level.id}", level.origin
        if level.scene.backdrop:
            svg = compose(level.scene, origin)
            derive(f"image/{name}.jpg", svg, origin)
        else:
            merged = replace(level.scene, seed=BACKGROUND.seed, backdrop=BACKGROUND.backdrop, sky=BACKGROUND.sky)
            derive(f"image/{name}.png", compose(merged, origin, Composer.cutout), origin)
            svg = compose(merged, origin)
        derive(f"image_thumb/{name}.jpg", svg, origin, THUMBNAIL_SIDE)

    places = _read(folder / "places.csv", {})
    seen, words = {}, []
    for place in places:
        levels = _read(folder / "places" / f"{place.id}.csv", seen)
        for level in levels:
            add_level(place, level)
        words += [(level.id, *level.names) for level in levels]
        items = [{"id": level.id, "is_alpha": not level.scene.backdrop} for level in levels]
        plan.write(f"{ROOT}/guanka/item_{place.id}.json", _json({"type": place.id, "items": items}))
        derive(f"place/image/{place.id}.jpg", compose(place.scene, place.origin), place.origin, COVER_SIDE)

    derive("bg_game_pic.png", compose(BACKGROUND, "the background picture"), "the background picture")
    maker = f"tools/content/{Path(__file__).name}"
    plan.write(f"{ROOT}/language/language.csv", texts.table(words, f"{maker}, the levels' names"))
    place_names = ((f"STR_PLACE_{p.id}", *p.names) for p in places)
    plan.write(f"{ROOT}/place/language/language.csv", texts.table(place_names, f"{maker}, the places' names"))
    listed = [{"id": place.id, "game": "pintu", "gameId": "pintu"} for place in places]
    plan.write(f"{ROOT}/place/place_list.json", _json({"places": listed}))
