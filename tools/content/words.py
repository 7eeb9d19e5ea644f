"""The data of the word edition: level lists, stroke files, the dictionary, the game's language table and pictures."""

import json
from pathlib import Path

import authored
import texts
import word_dictionary
import word_table
from plan import ContentError, read_json
from word_pictures import Painter

GAME_RES = "word/Packaged/GameRes"


def _json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def _levels_by_place(plan, characters):
    """The characters of each place, in the order of the place list."""
    folder = plan.content / GAME_RES / "place"
    levels = {place["id"]: [] for place in read_json(folder / "place_list.json")["places"]}
    for character in characters.values():
        if character.row["place"] not in levels:
            raise ContentError(f"{character.text}: its place {character.row['place']} is not in place_list.json")
        levels[character.row["place"]].append(character)
    names = {key for key, *_ in texts.read([folder / "language/language.csv"])}
    for place, members in levels.items():
        if not members or f"STR_PLACE_{place}" not in names:
            raise ContentError(f"{folder}: the place {place} needs characters and a name")
    return levels


def _add_data(plan, characters, levels):
    for index, members in enumerate(levels.values()):
        items = [{"title": character.text, "detail": character.row["english"]} for character in members]
        plan.write(f"{GAME_RES}/guanka/guanka_list_place{index}.json", _json({"items": items}))
    for character in characters.values():
        strokes = {"strokes": character.outlines, "medians": character.medians}
        plan.write(f"{GAME_RES}/{character.stroke_file}", _json(strokes))
    names = [(text, text, character.row["english"]) for text, character in characters.items()]
    maker = f"tools/content/{Path(__file__).name}, the characters' names"
    plan.write(f"{GAME_RES}/language/language.csv", texts.table(names, maker))
    entries = [(character.row, character.shapes, character.stroke_file) for character in characters.values()]
    sources = [word_dictionary.WUBI, *word_dictionary.UNIHAN]
    plan.derive(f"{GAME_RES}/Word.db", word_dictionary.database, entries, *sources)


def _add_pictures(plan, characters, levels):
    def add_picture(name, svg):
        authored.add_picture(plan, f"{GAME_RES}/{name}", svg, name)

    painter = Painter(
        (plan.content / "common/Resources/App/UI/Game/WordBg.svg").read_text("utf-8"),
        (plan.content / GAME_RES / "svg/word.svg").read_text("utf-8"),
    )
    for text, character in characters.items():
        add_picture(f"image/{text}/{text}.png", painter.tile(character))
    # Every place shares these files by a level's position, so they can show its number but not its character.
    for number in range(1, max(map(len, levels.values())) + 1):
        add_picture(f"image_detail/{number}.jpg", painter.number(number))

    folder = plan.content / "word/places"
    covers = {row["place"]: row["characters"].split() for row in word_table.read_rows(folder / "covers.txt")}
    for stars, (place, members) in enumerate(levels.items(), 1):
        if place not in covers or not set(covers[place]) <= {character.text for character in members}:
            raise ContentError(f"{folder}/covers.txt: the place {place} needs a row of its own characters")
        scene = (folder / f"{place}.svg").read_text("utf-8")
        add_picture(f"place/image/{place}.png", painter.cover(scene, [characters[t] for t in covers[place]], stars))


def add(plan):
    characters = word_table.read(plan.content / "word/characters", plan.npm("hanzi-writer-data"))
    levels = _levels_by_place(plan, characters)
    _add_data(plan, characters, levels)
    _add_pictures(plan, characters, levels)
