#!/usr/bin/python3
"""Checks the derived levels of the picture edition. Usage: check_level_pictures.py BUILD_CONTENT_DIR

Every listed level must have its names, picture and thumbnail, and no piece of a 6 x 6 cut may be so blank that a child
could not tell where it goes.
"""

import csv
import json
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter

SIDE = 1024
CUT = 6
EDGE_CONTRAST = 24  # of 255, within three pixels, in any one colour channel
LEAST_EDGE_SHARE = 0.015  # about one line across the piece


def blank_cells(picture):
    """(column, row, share of edge pixels) of each cell with too little in it."""
    red, green, blue = picture.filter(ImageFilter.BoxBlur(1)).split()
    edges = Image.new("L", picture.size)
    for channel in (red, green, blue):
        for shift in ((3, 0), (0, 3)):
            edges = ImageChops.lighter(edges, ImageChops.difference(channel, ImageChops.offset(channel, *shift)))
    # Shifting wraps round, which draws a false edge along the top and the left.
    edges = edges.crop((3, 3, *edges.size)).point(lambda contrast: 255 * (contrast >= EDGE_CONTRAST))
    shares = edges.convert("F").resize((CUT, CUT), Image.BOX)
    cells = ((column, row, shares.getpixel((column, row)) / 255) for row in range(CUT) for column in range(CUT))
    return [cell for cell in cells if cell[2] < LEAST_EDGE_SHARE]


def named_keys(file):
    return {row["KEY"] for row in csv.DictReader(file.read_text("utf-8").splitlines()) if row["CN"] and row["EN"]}


def picture_faults(file, is_alpha, background):
    picture = Image.open(file)
    if picture.size != (SIDE, SIDE) or picture.mode != ("RGBA" if is_alpha else "RGB"):
        yield f"{file}: is {picture.mode} of {picture.size}"
        return
    shown = Image.alpha_composite(background, picture).convert("RGB") if is_alpha else picture
    for column, row, share in blank_cells(shown):
        yield f"{file}: the piece in column {column}, row {row} is nearly blank ({share:.1%} edges)"


def faults(root):
    if len(blank_cells(Image.linear_gradient("L").resize((SIDE, SIDE)).convert("RGB"))) != CUT * CUT:
        yield "the measure takes a bare gradient for detail"
    background = Image.open(root / "bg_game_pic.png").convert("RGBA")
    place_names = named_keys(root / "place/language/language.csv")
    unclaimed_names = named_keys(root / "language/language.csv")
    places = [place["id"] for place in json.loads((root / "place/place_list.json").read_bytes())["places"]]
    if not places:
        yield "there are no places"
    for place in places:
        levels = json.loads((root / f"guanka/item_{place}.json").read_bytes())["items"]
        if not levels or f"STR_PLACE_{place}" not in place_names or not any(root.glob(f"place/image/{place}.*")):
            yield f"{place}: lacks levels, a name or a picture"
        for level in levels:
            name = f"{place}/{level['id']}"
            if level["id"] not in unclaimed_names or not (root / f"image_thumb/{name}.jpg").is_file():
                yield f"{name}: lacks a name of its own or a thumbnail"
            unclaimed_names.discard(level["id"])
            file = root / f"image/{name}.{'png' if level['is_alpha'] else 'jpg'}"
            yield from picture_faults(file, level["is_alpha"], background)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(faults(Path(sys.argv[1]) / "picture/Packaged/GameRes")) or 0)
