"""Composes one level picture: a backdrop, its sky, the subject and the props. docs/levels.md explains the elements."""

import itertools
from dataclasses import dataclass
from random import Random
from xml.etree.ElementTree import Element, fromstring

from figures import UNIT, document, markup, read_svg
from placement import Room, spread
from plan import ContentError

SIDE = 1024
_HOVER = 110

# A thin rim in a darker shade of the subject's own colours, which sets it off against any backdrop.
_RIM = (
    '<filter id="rim" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="2.6"/>'
    '<feColorMatrix values=".55 0 0 0 0 0 .5 0 0 0 0 0 .55 0 0 0 0 0 12 -.7"/>'
    '<feComposite in="SourceGraphic" operator="over"/></filter>'
)


@dataclass(frozen=True)
class Scene:
    """What a picture shows. `seed` decides where the props land; without a `subject` it is scenery alone."""

    seed: str
    backdrop: str
    sky: str = ""
    subject: str = ""
    friends: tuple = ()
    size: float = 0
    sink: float = 0
    wear: tuple = ()
    mirror: bool = False
    fly: bool = False


def _numbers(element, name, default=None):
    text = element.get(name, default)
    if text is None:
        raise ContentError(f'<{element.tag}> needs "{name}"')
    return [float(word) for word in text.split()]


class Composer:
    """Turns one scene into SVG text, by replacing the scene elements of its backdrop with plain SVG."""

    def __init__(self, folder, figures, scene):
        self._figures = figures
        self._scene = scene
        self._random = Random(scene.seed)
        self._room = Room()
        self._used = {}
        self._gradients = itertools.count()
        self._root = read_svg(folder / "backdrops" / f"{scene.backdrop}.svg")
        if self._root.find("subject") is None:
            raise ContentError(f'the backdrop "{scene.backdrop}" has no <subject>')
        if (slot := self._root.find("sky")) is not None:
            if not scene.sky:
                raise ContentError(f'the backdrop "{scene.backdrop}" needs a sky')
            sky = read_svg(folder / "skies" / f"{scene.sky}.svg")
            slot.tag = "g"
            slot.extend(sky)
            if sky.get("light") and not slot.get("indoors"):
                self._light_land(slot, *_numbers(sky, "light"))

    def _light_land(self, slot, red, green, blue):
        """Tints what lies between the sky and the subject, which both keep their full colours."""
        layers = list(self._root)
        span = slice(layers.index(slot) + 1, layers.index(self._root.find("subject")))
        land = fromstring(
            '<g filter="url(#light)"><filter id="light" color-interpolation-filters="sRGB" filterUnits="userSpaceOnUse">'
            f'<feColorMatrix values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter></g>'
        )
        land.extend(layers[span])
        self._root[span] = [land]

    def picture(self):
        # What has a fixed place goes first, so that the props can keep clear of it.
        for tag, expand in (
            ("subject", self._subject),
            ("put", self._put),
            ("scatter", self._scatter),
            ("sprinkle", self._sprinkle),
            ("fill", self._fill),
        ):
            for element in list(self._root.iter(tag)):
                group = fromstring(f"<g>{expand(element)}</g>")
                if opacity := element.get("opacity"):
                    group.set("opacity", opacity)
                element.tag, element.attrib, element[:] = group.tag, group.attrib, list(group)
        return self._document("".join(markup(element) for element in self._root))

    def cutout(self):
        """The subject alone, where it would stand in the picture."""
        return self._document(self._subject(self._root.find("subject")))

    def _document(self, body):
        flip = f' transform="matrix(-1 0 0 1 {SIDE} 0)"' if self._scene.mirror else ""
        definitions = _RIM + self._figures.patterns + "".join(figure.definition for figure in self._used.values())
        return document(f"<defs>{definitions}</defs><g{flip}>{body}</g>", (0, 0, SIDE, SIDE))

    def _use(self, figure, x, y, size, color=None, tilt=0, flip=False):
        self._used[figure.name] = figure
        scale = size / UNIT
        place = f"translate({x:.1f} {y:.1f}) rotate({tilt:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
        return markup(Element("use", href=f"#{figure.name}", transform=place, color=color or "#fff"))

    def _prop(self, element, figure, x, y, size):
        tilt = _numbers(element, "tilt", "0")[0]
        color = self._random.choice(element.get("colors", "#fff").split())
        # Icons look to the left: those on the left turn round to face the subject.
        prop = self._use(figure, x, y, size, color, self._random.uniform(-tilt, tilt), flip=x < SIDE / 2)
        return self._shadow(element, figure, x, y, size) + prop

    @staticmethod
    def _shadow(element, figure, x, y, size):
        if not element.get("shadow"):
            return ""
        feet = [u for u, v in figure.points if v > -22]
        middle, reach = ((max(feet) + sign * min(feet)) / 2 * size / UNIT for sign in (1, -1))
        return (
            f'<ellipse cx="{x + middle:.1f}" cy="{y - size * 0.025:.1f}" rx="{reach + size * 0.08:.1f}" '
            f'ry="{size * 0.06:.1f}" fill="#1d2b20" opacity=".2"/>'
        )

    def _cast(self, element):
        """The element's figures in turn, each with a size."""
        names = element.get("of", "").split()
        names = list(self._scene.friends) if names == ["friends"] else self._random.sample(names, len(names))
        sizes = _numbers(element, "size")
        for name in itertools.cycle(names):
            yield self._figures[name], self._random.uniform(sizes[0], sizes[-1])

    def _subject(self, element):
        scene = self._scene
        if not scene.subject:
            return ""
        figure = self._figures[scene.subject]
        x, y, size = _numbers(element, "at")
        size = scene.size or size
        x += self._random.uniform(-1, 1) * _numbers(element, "sway", "0")[0]
        shadow = self._shadow(element, figure, x, y, size * (0.8 if scene.fly else 1))
        if element.get("anchor") == "middle":
            y -= figure.box[1] * size / UNIT / 2
        y += scene.sink - _HOVER * scene.fly
        self._room.cover(figure, x, y, size)
        body = self._use(figure, x, y, size)
        if scene.wear:
            across, up, extent = (measure * size / UNIT for measure in scene.wear[1:])
            body += self._use(self._figures[scene.wear[0]], x + across, y - up, extent)
        body = f'<g filter="url(#rim)">{body}</g>'
        if element.get("waterline") and not scene.fly:
            level = _numbers(element, "waterline")[0]
            wet = [x + u * size / UNIT for u, v in figure.points if abs(y + v * size / UNIT - level) < 20]
            body = self._afloat(body, level, min(wet, default=x), max(wet, default=x))
        return shadow + body

    @staticmethod
    def _afloat(body, level, left, right):
        """Dims what lies under a wavy waterline, and draws foam along it from `left` to `right`."""
        start, waves = left - 30, max(1, round((right - left + 60) / 70))
        step = (right + 30 - start) / waves
        line = f"{start:.1f} {level}" + f"q{step / 2:.1f} 24 {step:.1f} 0" * waves
        return (
            f'<clipPath id="above-water"><path d="M0 0V{level}L{line}H{SIDE}V0z"/></clipPath>'
            f'<g opacity=".25">{body}</g><g clip-path="url(#above-water)">{body}</g>'
            f'<path d="M{line}" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
        )

    def _put(self, element):
        figure, place = self._figures[element.get("of", "")], _numbers(element, "at")
        if not element.get("opacity"):
            self._room.cover(figure, *place)
        return self._use(figure, *place, element.get("color"))

    def _scatter(self, element):
        props = []
        for figure, size in itertools.islice(self._cast(element), int(_numbers(element, "count")[0])):
            if spot := self._room.claim(self._random, _numbers(element, "area"), figure, size):
                props.append(self._prop(element, figure, *spot, size))
        return "".join(props)

    def _sprinkle(self, element):
        spots = spread(self._random, _numbers(element, "area"), int(_numbers(element, "count")[0]))
        cast = self._cast(element)
        return "".join(self._prop(element, figure, *spot, size) for spot, (figure, size) in zip(spots, cast))

    def _fill(self, element):
        name = f"fill{next(self._gradients)}"
        top, bottom = _numbers(element, "y")
        colors = element.get("colors", "").split()
        stops = "".join(
            f'<stop offset="{index / max(1, len(colors) - 1):.2f}" stop-color="{color}"/>'
            for index, color in enumerate(colors)
        )
        shape = element.get("d", f"M0 0H{SIDE}V{SIDE}H0z")
        return (
            f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x2="0" y1="{top}" y2="{bottom}">{stops}'
            f'</linearGradient><path d="{shape}" fill="url(#{name})"/>'
        )
