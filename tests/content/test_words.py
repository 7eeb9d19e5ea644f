"""The word edition's data, derived from the shipped tables and the real sources."""

import contextlib
import io
import json
import os
import shutil
import sqlite3
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools/content"))

import raster
import word_table
import words
from cache import Cache
from plan import ContentError, Plan

CACHE = Cache(os.environ.get("PINTU_CONTENT_CACHE") or ROOT / "build/content-cache")


def derive(content):
    """Answers the declared outputs by path under the game resources, with the dictionary made."""
    plan = Plan(content, CACHE)
    words.add(plan)
    files = {name.removeprefix(f"{words.GAME_RES}/"): data for name, data in plan.outputs.items()}
    files["Word.db"] = CACHE.bytes_of(files["Word.db"])
    return files


def ink(template, **values):
    svg = (ROOT / "content" / words.GAME_RES / "svg" / template).read_text("utf-8")
    for placeholder, value in values.items():
        svg = svg.replace(f"_{placeholder}_", value)
    return Image.open(io.BytesIO(raster.png(svg))).convert("RGBA")


class WordsTest(unittest.TestCase):
    def test_every_level_has_its_strokes_and_a_full_dictionary_row(self):
        files = derive(ROOT / "content")
        db = self.enterContext(contextlib.closing(sqlite3.connect(":memory:")))
        db.deserialize(files["Word.db"])
        db.row_factory = sqlite3.Row
        rows = {row["id"]: dict(row) for row in db.execute("select * from table_word")}

        # Each place, in the order of the place list, has the characters that the table gives it, in their order.
        place_list = json.loads((ROOT / "content" / words.GAME_RES / "place/place_list.json").read_text("utf-8"))
        places = [place["id"] for place in place_list["places"]]
        taught = word_table.read_rows(ROOT / "content/word/characters/characters.txt")
        strokes_per_place = []
        for index, place in enumerate(places):
            levels = [item["title"] for item in json.loads(files[f"guanka/guanka_list_place{index}.json"])["items"]]
            self.assertEqual(levels, [row["character"] for row in taught if row["place"] == place], place)
            for text in levels:
                data = json.loads(files[f"guanka/word/{ord(text):x}.json"])
                self.assertEqual(str(len(data["strokes"])), rows[text]["bihuaCount"], text)
                self.assertEqual({type(n) for line in data["medians"] for point in line for n in point}, {int}, text)
                self.assertLessEqual({key for key, cell in rows[text].items() if not cell}, {"antonym", "homoionym"})
            strokes_per_place.append(sum(int(rows[text]["bihuaCount"]) for text in levels))
        self.assertEqual(strokes_per_place, sorted(strokes_per_place), "the easiest place comes first")

        for text, facts in {"一": "yī yi1 GGLL 一", "地": "dì di4 FBN 地", "马": "mǎ ma3 CNNG 馬"}.items():
            self.assertEqual([rows[text][key] for key in ("pinyin", "audio", "wubi", "fanti")], facts.split())

    def test_the_templates_draw_upright_on_one_canvas(self):
        # The long last stroke of 上 is its base.
        data = json.loads(derive(ROOT / "content")["guanka/word/4e0a.json"])
        centre_line = "M " + "L ".join(f"{x} {y} " for x, y in data["medians"][-1])
        outline = ink("word.svg", PATH=data["strokes"][-1])
        line = ink("stroke.svg", PATH=centre_line, WIDTH="100", COLOR="#FF0000")

        self.assertEqual((outline.size, line.size), ((1024, 1024), (1024, 1024)))
        self.assertGreater(outline.getbbox()[1], 700)
        for x, y in data["medians"][-1][1:-1]:
            pixel = (x + 64) * 8 // 9, (964 - y) * 8 // 9
            self.assertEqual((outline.getpixel(pixel), line.getpixel(pixel)), ((255,) * 4, (255, 0, 0, 255)))
        self.assertIsNone(ink("stroke.svg", PATH="", WIDTH="100", COLOR="#FF0000").getbbox())

    def test_a_row_that_disagrees_with_the_sources_is_refused_by_name(self):
        content = Path(self.enterContext(tempfile.TemporaryDirectory())) / "content"
        shutil.copytree(ROOT / "content", content)
        table = content / "word/characters/characters.txt"
        sound = table.read_text("utf-8")
        for old, new, message in [
            ("| 十 | 横 竖 |", "| 十 | 横 |", "十: 1 stroke names, but 2 strokes"),
            ("| 十 | 横 竖 |", "| 十 | 竖 横 |", "十: stroke 1 is called 竖, but heads"),
            ("| 十 | 横 竖 |", "| 十 | 横 坚 |", "十: stroke 2 is called 坚, which is no kind"),
            ("| 十 | 横 竖 |", "| 十 |", r"characters.txt:\d+: 13 cells"),
            ("| ten |", "| |", '十: "english" is blank'),
            ("| 馬 |", "| 马 |", "马: Unihan does not give"),
            ("小马 马车", "小牛 马车", "马: it does not occur in 小牛"),
            ("numbers | 二 |", "numbers | 一 |", "一: it is listed twice"),
            ("numbers | 二 |", "numbers | A |", "A: there is no stroke data"),
            ("numbers | 十 |", "sums | 十 |", "十: its place sums"),
        ]:
            with self.subTest(message):
                table.write_text(sound.replace(old, new), "utf-8")
                with self.assertRaisesRegex(ContentError, message):
                    derive(content)


if __name__ == "__main__":
    unittest.main()
