"""Lays each edition's Resources and Packaged files over the common ones. SVG art becomes a PNG, or a JPEG when it is
named like "Sky.jpg.svg"."""

import icons
import raster
from plan import EDITIONS, ContentError

KEPT_AS_SVG = "Packaged/GameRes/svg/"


def add_picture(plan, output, svg, origin):
    """Declares the picture `output`, a .png or a .jpg, from SVG text."""
    try:
        svg = icons.expand(plan, svg)
    except (ContentError, ValueError) as error:
        raise ContentError(f"{origin}: {error}") from error
    plan.derive(output, raster.jpeg if output.endswith(".jpg") else raster.png, svg, origin=origin)


def add(plan):
    for edition in EDITIONS:
        for layer in (plan.content / "common", plan.content / edition):
            for file in sorted([*layer.glob("Resources/**/*"), *layer.glob("Packaged/**/*")]):
                if not file.is_file() or file.name.startswith("."):
                    continue
                name = file.relative_to(layer).as_posix()
                if file.suffix == ".svg" and not name.startswith(KEPT_AS_SVG):
                    stem = name.removesuffix(".svg")
                    picture = stem if stem.endswith(".jpg") else stem + ".png"
                    add_picture(plan, f"{edition}/{picture}", file.read_text("utf-8", "replace"), file)
                else:
                    plan.copy(f"{edition}/{name}", file)
