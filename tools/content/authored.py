"""Lays each edition's files over the common ones, and turns SVG art into pictures.

Art is either a file under Resources or Packaged ("Sky.svg" gives Sky.png, "Sky.jpg.svg" gives Sky.jpg), or a variant:
a drawing of common/art with the $values that a layer's art/variants.json gives it.
"""

import json
import re
from pathlib import PurePosixPath
from string import Template

import icons
import palette
import raster
from plan import EDITIONS, ContentError, read_json

KEPT_AS_SVG = "Packaged/GameRes/svg/"
BORDER_TABLE = "Resources/ConfigDataCommon/Image/ImageRes.json"


def add_picture(plan, output, svg, origin):
    """Declares the picture `output`, a .png or a .jpg, from SVG text."""
    try:
        svg = palette.expand(plan, icons.expand(plan, svg))
    except (ContentError, ValueError) as error:
        raise ContentError(f"{origin}: {error}") from error
    plan.derive(output, raster.jpeg if output.endswith(".jpg") else raster.png, svg, origin=origin)


def _picture_name(stem):
    return stem if stem.endswith(".jpg") else stem + ".png"


def _variants(plan, layer):
    listing = layer / "art/variants.json"
    for drawing, variants in (read_json(listing) if listing.exists() else {}).items():
        source = plan.content / "common/art" / f"{drawing}.svg"
        template = Template(source.read_text("utf-8"))
        for stem, values in variants.items():
            origin = f"{listing}: {stem}"
            try:
                yield _picture_name(f"Resources/{stem}"), origin, template.substitute(values)
            except (KeyError, ValueError) as error:
                raise ContentError(f"{origin}: {source.name} lacks a value: {error}") from error


def _files(layer):
    for file in sorted([*layer.glob("Resources/**/*"), *layer.glob("Packaged/**/*")]):
        name = file.relative_to(layer).as_posix()
        if not file.is_file() or file.name.startswith("."):
            continue
        if file.suffix == ".svg" and not name.startswith(KEPT_AS_SVG):
            yield _picture_name(name.removesuffix(".svg")), file, file.read_text("utf-8", "replace")
        else:
            yield name, file, None


def _border(svg, origin):
    found = re.search(r'<svg\b[^>]*\sdata-border="([^"]*)"', svg)
    if found and not re.fullmatch(r"\d+(,\d+){3}", found[1]):
        raise ContentError(f'{origin}: data-border must read "left,bottom,right,top" in pixels')
    return found and found[1]


def add(plan):
    for edition in EDITIONS:
        sources = {}
        for layer in (plan.content / "common", plan.content / edition):
            sources.update((name, (origin, svg)) for name, origin, svg in (*_variants(plan, layer), *_files(layer)))

        borders = {}
        for name, (origin, svg) in sources.items():
            if svg is None:
                plan.copy(f"{edition}/{name}", origin)
                continue
            add_picture(plan, f"{edition}/{name}", svg, origin)
            if border := _border(svg, origin):
                borders[PurePosixPath(name).stem] = {"path": name.removeprefix("Resources/"), "board": border}
        # The one image table that the index maker reads and never writes.
        plan.write(f"{edition}/{BORDER_TABLE}", json.dumps(borders, indent=4, sort_keys=True))
