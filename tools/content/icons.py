"""Lets SVG art use an icon by name: <use data-icon="noto:cow" x=".." y=".." width=".."/>. Besides the packaged sets
there is our own, "art": the files of content/common/art/parts."""

import functools
import itertools
import json
import re

from plan import ContentError

SETS = ("mingcute", "noto")
_USE = re.compile(r'<use\b([^>]*?)\sdata-icon="([^"]*)"([^>]*?)/>')
_ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
_ID = re.compile(r'(\bid="|url\(#|href="#)')
_PART = re.compile(r'<svg [^>]*width="(\d+)" height="(\d+)">(.*)</svg>', re.DOTALL)


@functools.cache
def _icon_set(folder):
    return json.loads((folder / "icons.json").read_bytes())


def icon(plan, name, prefix):
    """Answers (markup, width, height) of the icon "set:name", with `prefix` before each of its ids."""
    set_name, _, icon_name = name.partition(":")
    part = plan.content / "common/art/parts" / f"{icon_name}.svg"
    if set_name == "art" and part.is_file() and (found := _PART.match(part.read_text("utf-8"))):
        return _ID.sub(lambda match: match[1] + prefix, expand(plan, found[3])), int(found[1]), int(found[2])
    if set_name in SETS:
        icons = _icon_set(plan.npm(f"@iconify-json/{set_name}"))
        found = icons["icons"].get(icons.get("aliases", {}).get(icon_name, {}).get("parent", icon_name))
        if found:
            width, height = (found.get(side, icons.get(side, 16)) for side in ("width", "height"))
            return _ID.sub(lambda match: match[1] + prefix, found["body"]), width, height
    raise ContentError(f'no icon is called "{name}"')


def expand(plan, svg):
    """Replaces every icon reference by the icon. Other attributes (transform, color, filter) apply to it as usual."""
    numbers = itertools.count()

    def replace(use):
        attributes = dict(_ATTRIBUTE.findall(use[1] + use[3]))
        body, width, height = icon(plan, use[2], f"icon{next(numbers)}-")
        x, y, size = (float(attributes.pop(key, default)) for key, default in (("x", 0), ("y", 0), ("width", width)))
        attributes.pop("height", None)
        rest = "".join(f' {key}="{value}"' for key, value in attributes.items())
        return f'<g{rest}><g transform="translate({x:g} {y:g}) scale({size / width:g})">{body}</g></g>'

    return _USE.sub(replace, svg)
