"""The content build, run over a small content folder with the real tools."""

import contextlib
import io
import json
import os
import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import pictures
import progress
import sounds
import texts
import words
from build import build
from cache import Cache
from plan import ContentError, Plan

ROOT = Path(__file__).resolve().parents[2]


def language_table(*rows):
    """A texts file of these (key, Chinese, English) rows under the build's header. A further language, as a new one is
    added, repeats the English, so that the tests hold whatever languages the build has."""
    more = len(texts.HEADER) - 3
    return texts.table([(*row, *[row[-1]] * more) for row in rows], "the test")


def square(fill, extra=""):
    shape = f'<rect width="8" height="8" fill="{fill}"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"{extra}>{shape}</svg>'


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.author("common/Resources/ConfigData/Color/Color.json", '{"Sky": "0,0,255"}')
        self.author("common/Resources/UI/Tile.svg", square("@Sky", ' data-border="1,2,3,4"'))
        self.author("common/texts/a.csv", language_table(("HI", "你好", "Hi, you")))

    def author(self, name, text):
        file = self.root / "content" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, "utf-8")
        return file

    def build(self):
        return build(self.root / "content", self.out, self.root / "cache", jobs=("texts", "authored"))

    def picture(self, name):
        with Image.open(self.out / name) as picture:
            return picture.format, picture.convert("RGB").getpixel((4, 4))

    def borders(self, edition):
        return json.loads((self.out / edition / "Resources/ConfigDataCommon/Image/ImageRes.json").read_text())

    def test_an_edition_is_laid_over_the_common_files(self):
        self.author("word/Resources/UI/Tile.svg", square("red"))
        self.author("common/art/Plain.svg", square("$fill"))
        self.author("word/art/variants.json", '{"Plain": {"UI/Wall.jpg": {"fill": "white"}}}')
        self.author("common/Packaged/GameRes/svg/word.svg", "_PATH_")
        self.author("common/texts/b.csv", language_table(("BYE", "再见", "Bye")).replace("\n", "\n\n", 1).rstrip())
        self.build()

        self.assertEqual(self.picture("picture/Resources/UI/Tile.png"), ("PNG", (0, 0, 255)))
        self.assertEqual(self.picture("word/Resources/UI/Tile.png"), ("PNG", (255, 0, 0)))
        self.assertEqual(self.picture("word/Resources/UI/Wall.jpg"), ("JPEG", (255, 255, 255)))
        self.assertEqual(self.borders("picture"), {"Tile": {"path": "UI/Tile.png", "board": "1,2,3,4"}})
        self.assertEqual(self.borders("word"), {})
        self.assertEqual((self.out / "word/Packaged/GameRes/svg/word.svg").read_text(), "_PATH_")
        self.assertEqual(
            (self.out / "word/Resources/ConfigDataCommon/language/language.csv").read_text("utf-8"),
            language_table(("HI", "你好", "Hi, you"), ("BYE", "再见", "Bye")),
        )

    def test_a_long_build_says_now_and_then_what_it_is_doing_and_a_quick_one_says_nothing(self):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            self.build()
        self.assertEqual(printed.getvalue(), "")

        self.author("common/Resources/ConfigData/Color/Color.json", '{"Sky": "0,255,0"}')
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), mock.patch.object(progress, "SECONDS", 0.0005):
            self.build()
        lines = printed.getvalue().splitlines()
        self.assertTrue(lines)
        shape = r"content: (starting|planning (texts|authored)|\d+ of (\d+) files ready)"
        self.assertEqual([line for line in lines if not re.fullmatch(shape, line)], [])
        self.assertEqual(len(lines), len(set(lines)), "a step that lasts is told once")

    def test_a_rebuild_touches_only_what_changed(self):
        doomed = self.author("word/Packaged/Old/note.txt", "old")
        self.build()
        foreign = self.out / "word/index.json"
        foreign.write_text("{}")
        self.assertEqual(self.build(), 0)

        self.author("common/Resources/ConfigData/Color/Color.json", '{"Sky": "0,255,0" }')
        self.assertEqual(self.build(), 4, "the colour table and the tile, in two editions")
        self.assertEqual(self.picture("word/Resources/UI/Tile.png")[1], (0, 255, 0))

        (self.out / "word/Resources/UI/Tile.png").write_text("damaged")
        self.assertEqual(self.build(), 1)

        doomed.unlink()
        self.build()
        self.assertFalse((self.out / "word/Packaged").exists())
        self.assertTrue(foreign.exists())

    def test_a_fault_names_its_file_until_it_is_mended(self):
        self.author("common/art/Plain.svg", square("$fill"))
        for name, text, message in (
            ("common/texts/b.csv", language_table(("HI", "嗨", "Hey")), r"b\.csv:2: HI is already defined at .*a\.csv:2"),
            ("word/texts/c.csv", language_table(("A", "", "x")), rf"c\.csv:2: expected {len(texts.HEADER)} filled cells"),
            ("word/texts/c.csv", language_table(("A", "一", "one")).rstrip() + ", two\n", r"c\.csv:2"),
            ("word/texts/c.csv", ",".join(reversed(texts.HEADER)) + "\n", r"c\.csv:1"),
            ("word/Resources/Bad.svg", "<svg", r"Bad\.svg: rsvg-convert failed"),
            ("word/Resources/Bad.svg", square("@Mud"), r'Bad\.svg: no colour is called "Mud"'),
            ("word/Resources/Bad.svg", '<use data-icon="art:None"/>', r'Bad\.svg: no icon is called "art:None"'),
            ("word/Resources/Bad.svg", square("red", ' data-border="4"'), r"Bad\.svg: data-border"),
            ("word/art/variants.json", '{"Plain": {"UI/A": {}}}', r"variants\.json: UI/A: .*fill"),
        ):
            with self.subTest(message):
                file = self.author(name, text)
                for _ in range(2):
                    self.assertRaisesRegex(ContentError, message, self.build)
                file.unlink()
                self.build()

    def test_a_language_given_only_its_texts_column_is_named_in_each_table_that_lacks_it(self):
        """The first step of docs/recipes.md alone: every texts file has the new column, and the tables made from the
        levels and the characters do not."""
        shutil.copytree(ROOT / "content", self.root / "shipped")
        step_one = [*(self.root / "shipped").glob("*/texts/*.csv")]
        step_one.append(self.root / "shipped/word/Packaged/GameRes/place/language/language.csv")
        for file in step_one:
            header, *rows = file.read_text("utf-8-sig").splitlines()
            rows = [row and f"{row},{row.rsplit(',', 1)[-1]}" for row in rows]
            file.write_text("\n".join([f"{header},XX", *rows]) + "\n", "utf-8")
        cache = Cache(os.environ.get("PINTU_CONTENT_CACHE") or ROOT / "build/content-cache")
        with mock.patch.object(texts, "HEADER", [*texts.HEADER, "XX"]):
            for job, message in (
                (pictures, r"levels/places\.csv:1: the first line must be id,CN,EN,XX,icon,"),
                (words, r"^tools/content/words\.py, the characters' names: "),
            ):
                with self.subTest(job.__name__):
                    self.assertRaisesRegex(ContentError, message, job.add, Plan(self.root / "shipped", cache))

    def test_a_score_always_gives_the_same_file(self):
        score = {"tempo": 600, "peak": -9, "voices": [{"instrument": "beep", "steps": ["A4 . | C5+E5"]}]}
        first, second = (sounds.render(score, {"beep": "synth 0.1 sine {1} vol 0.3"}) for _ in range(2))
        self.assertTrue(first.startswith(b"OggS"))
        self.assertEqual(first, second)


if __name__ == "__main__":
    unittest.main()
