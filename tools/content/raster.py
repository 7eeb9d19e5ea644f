"""Turns self-contained SVG text into picture files. With a width and a height, the picture is drawn at that size."""

import io

from PIL import Image

from cache import run


def png(svg, width=None, height=None):
    size = ["--width", width, "--height", height] if width else []
    return run(["rsvg-convert", *size], svg.encode())


def jpeg(svg, width=None, height=None, quality=88):
    picture = Image.open(io.BytesIO(png(svg, width, height))).convert("RGB")
    file = io.BytesIO()
    # Full colour resolution: flat art has hard coloured edges, which subsampling smears.
    picture.save(file, "JPEG", quality=quality, subsampling=0, optimize=True)
    return file.getvalue()
