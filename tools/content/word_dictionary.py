"""Makes the dictionary Word.db from the authored rows, Unihan and the five-stroke code table."""

import bz2
import collections
import contextlib
import datetime
import sqlite3
import unicodedata
from pathlib import Path

from plan import ContentError

UNIHAN = [Path(f"/usr/share/unicode/Unihan_{name}.txt.bz2") for name in ("Readings", "IRGSources", "Variants")]
WUBI = Path("/usr/share/rime-data/wubi86.dict.yaml")

# Rows are stamped with a fixed day, a millisecond apart in playing order, so that every build gives the same file.
_DAY = datetime.date(2026, 1, 1)
_DAY_IN_MILLISECONDS = (_DAY - datetime.date.min) // datetime.timedelta(milliseconds=1)
_TONE_MARKS = "\u0304\u0301\u030c\u0300"


def _code_point(text):
    return f"U+{ord(text):04X}"


def _read_unihan(files, texts):
    wanted = {_code_point(text): text for text in texts}
    facts = collections.defaultdict(dict)
    for file in files:
        for line in bz2.decompress(file.read_bytes()).decode().splitlines():
            code, _, fact = line.partition("\t")
            if code in wanted:
                field, _, values = fact.partition("\t")
                facts[wanted[code]][field] = values.split()
    return facts


def _read_wubi(file):
    """The full code of each character: the shorter ones are typing shortcuts."""
    codes = {}
    for line in file.read_text("utf-8").splitlines():
        text, code, *_ = line.split("\t") + [""]
        if len(code) > len(codes.get(text, "")):
            codes[text] = code
    return codes


def _numbered(pinyin):
    """The syllable with its tone as a digit, as recordings are named: "nǚ" gives "nü3"."""
    letters = unicodedata.normalize("NFD", pinyin)
    tone = next((number for number, mark in enumerate(_TONE_MARKS, 1) if mark in letters), 5)
    return unicodedata.normalize("NFC", "".join(letter for letter in letters if letter not in _TONE_MARKS)) + str(tone)


def _check(row, unihan, wubi):
    text, count = row["character"], len(row["strokes"].split())
    if not wubi or "kMandarin" not in unihan:
        raise ContentError(f"{text}: it has no five-stroke code or no reading")
    if count != int(unihan["kTotalStrokes"][0]):
        raise ContentError(f"{text}: {count} stroke names, but Unihan counts {unihan['kTotalStrokes'][0]} strokes")
    if _code_point(row["traditional"]) not in unihan.get("kTraditionalVariant", [_code_point(text)]):
        raise ContentError(f"{text}: Unihan does not give {row['traditional']} as its traditional form")
    for use in [*row["words"].split(), row["example"]]:
        if text not in use:
            raise ContentError(f"{text}: it does not occur in {use}")


def _record(position, row, shapes, stroke_file, unihan, wubi):
    _check(row, unihan, wubi)
    pinyin = row["reading"] or unihan["kMandarin"][0]
    return {
        "id": row["character"],
        "title": row["character"],
        "pinyin": pinyin,
        "zuci": "、".join(row["words"].split()),
        "bushou": row["radical"],
        "bihuaCount": unihan["kTotalStrokes"][0],
        "bihuaName": "、".join(row["strokes"].split()),
        "bihuaOrder": " ".join(shapes),
        "audio": _numbered(pinyin),
        "gif": stroke_file,
        "meanBasic": f"{row['meaning']}\n{row['english']}",
        "meanDetail": f"{row['hint']}\n例句：{row['example']}\n{row['example_english']}",
        "antonym": "、".join(row["antonyms"].split()),
        "homoionym": "、".join(row["synonyms"].split()),
        "wubi": wubi.upper(),
        "fanti": row["traditional"],
        "date": f"{_DAY.year}.{_DAY.month}.{_DAY.day}",
        "addtime": str(_DAY_IN_MILLISECONDS + position),
    }


def database(entries, wubi_file, *unihan_files):
    """The bytes of the SQLite file. An entry is (authored row, stroke shapes, path of the stroke file)."""
    unihan = _read_unihan(unihan_files, [row["character"] for row, _, _ in entries])
    wubi = _read_wubi(wubi_file)
    records = [
        _record(position, row, shapes, stroke_file, unihan[row["character"]], wubi.get(row["character"]))
        for position, (row, shapes, stroke_file) in enumerate(entries)
    ]
    columns = records[0].keys()
    with contextlib.closing(sqlite3.connect(":memory:")) as db:
        with db:
            db.execute(f"create table table_word ({', '.join(f'{column} text' for column in columns)})")
            db.executemany(f"insert into table_word values ({', '.join(f':{column}' for column in columns)})", records)
        return db.serialize()
