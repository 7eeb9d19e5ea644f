"""The things that a scene is made of: our own drawings and packaged icons, all usable in the same way.

A figure is about 100 units large and stands on the origin, so placing one takes only a point and a size.
"""

import io
from dataclasses import dataclass
from xml.etree import ElementTree

from PIL import Image

import icons
import raster
from plan import ContentError, Recipe

UNIT = 100
_FRAME = (-75, -125, 150, 150)
_ICON_PIXELS = 128


def read_svg(file):
    """The root element of an authored file, with plain tag names."""
    try:
        root = ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(f"{file}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def document(body, view):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{view[2]}" height="{view[3]}" viewBox="{" ".join(map(str, view))}">{body}</svg>'
    )


@dataclass(frozen=True)
class Figure:
    """`points` sample what the figure covers and `box` (left, top, right, bottom) bounds it, in its own units."""

    name: str
    definition: str
    points: tuple
    box: tuple


class Figures:
    """Finds figures by name: an id in one of the drawing files, or else an icon."""

    def __init__(self, plan, folder):
        self._plan = plan
        self._known = {}
        self._drawings = {e.get("id"): e for file in sorted(folder.glob("*.svg")) for e in read_svg(file)}
        self.patterns = "".join(markup(e) for e in self._drawings.values() if e.tag == "pattern")

    def __getitem__(self, name):
        if name not in self._known:
            definition = markup(self._drawings[name]) if name in self._drawings else self._icon(name)
            mask = self._mask(name, definition, _FRAME)
            left, top = _FRAME[:2]
            pixels = mask.load()
            samples = ((x, y) for x in range(0, mask.width, 2) for y in range(0, mask.height, 2))
            points = tuple((left + x, top + y) for x, y in samples if pixels[x, y])
            box = tuple(edge + offset for edge, offset in zip(mask.getbbox(), (left, top, left, top)))
            self._known[name] = Figure(name, definition, points, box)
        return self._known[name]

    def _icon(self, name):
        """Icons sit anywhere in their square; this one is moved and scaled to stand on the origin."""
        body, _, _ = icons.icon(self._plan, f"noto:{name}", f"{name}.")
        left, top, right, bottom = self._mask(name, body, (0, 0, _ICON_PIXELS, _ICON_PIXELS)).getbbox()
        scale = UNIT / max(right - left, bottom - top)
        return f'<g id="{name}" transform="scale({scale:.4f}) translate({-(left + right) / 2} {-bottom})">{body}</g>'

    def _mask(self, name, body, view):
        png = self._plan.cache.bytes_of(Recipe(raster.png, (document(body, view),), name))
        return Image.open(io.BytesIO(png)).convert("RGBA").getchannel("A").point(lambda alpha: 255 * (alpha > 40))
