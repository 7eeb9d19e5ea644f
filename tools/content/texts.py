"""Joins the small per-topic text files of each layer into the language tables that the game reads."""

import csv
import io

from plan import EDITIONS, ContentError

HEADER = ["KEY", "CN", "EN"]


def table(rows, origin):
    """The text of a language table with the given rows, each a key and its texts in the order of HEADER. A row without
    a text for each language would show its key untitled in the languages it lacks, so it is an error that names
    `origin`, where the rows are made."""
    rows = list(rows)
    for row in rows:
        if len(row) != len(HEADER):
            raise ContentError(
                f"{origin}: {row[0]} has texts for {','.join(HEADER[1 : len(row)])}, where the language tables have"
                f" {','.join(HEADER[1:])}: each language needs its column here too (docs/recipes.md, A language)"
            )
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([HEADER, *rows])
    return text.getvalue()


def read(files):
    """The rows of the files, checked: a filled cell for each column of HEADER, and no key twice."""
    rows, first_seen = [], {}
    for file in files:
        try:
            reader = csv.reader(io.StringIO(file.read_text("utf-8-sig")), strict=True)
            if next(reader, None) != HEADER:
                raise ContentError(f"{file}:1: the first line must be {','.join(HEADER)}")
            for row in filter(None, reader):
                place = f"{file}:{reader.line_num}"
                if len(row) != len(HEADER) or not all(cell.strip() for cell in row):
                    raise ContentError(
                        f"{place}: expected {len(HEADER)} filled cells, {','.join(HEADER)}"
                        " (quote a text that holds a comma)"
                    )
                if row[0] in first_seen:
                    raise ContentError(f"{place}: {row[0]} is already defined at {first_seen[row[0]]}")
                first_seen[row[0]] = place
                rows.append(row)
        except (csv.Error, UnicodeDecodeError) as error:
            raise ContentError(f"{file}: {error}") from error
    return rows


def add(plan):
    def joined(layer):
        folder = plan.content / layer / "texts"
        return table(read(sorted(folder.glob("*.csv"))), folder)

    common = joined("common")
    for edition in EDITIONS:
        plan.write(f"{edition}/Resources/ConfigDataCommon/language/language.csv", common)
        plan.write(f"{edition}/Resources/ConfigData/language/language.csv", joined(edition))
