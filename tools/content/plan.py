"""What a content build is to produce. Jobs declare outputs here; nothing is made until every job has spoken."""

import json
from dataclasses import dataclass
from pathlib import Path

EDITIONS = ("picture", "word")


class ContentError(Exception):
    """A fault in the content or the machine's set-up, worded for the person who runs the build."""


def read_json(file):
    try:
        return json.loads(file.read_bytes())
    except ValueError as error:
        raise ContentError(f"{file}: {error}") from error


@dataclass(frozen=True)
class Recipe:
    """A file that `make(*args)` answers as bytes. `origin` names what to blame when that fails."""

    make: object
    args: tuple
    origin: str


class Plan:
    """The outputs of one build, by path under the output folder. A later declaration replaces an earlier one."""

    def __init__(self, content, cache):
        self.content = Path(content)
        self.cache = cache
        self.outputs = {}

    def copy(self, output, source):
        if not Path(source).is_file():
            raise ContentError(f"{source}: no such file (is everything in packages.txt installed?)")
        self.outputs[str(output)] = Path(source)

    def write(self, output, data):
        self.outputs[str(output)] = data.encode() if isinstance(data, str) else data

    def derive(self, output, make, *args, origin=None):
        """Declares a costly output, made in parallel with others and cached.

        `make` must depend on nothing but its own module and `args`: plain values, or a Path, which counts by content.
        """
        self.outputs[str(output)] = Recipe(make, args, str(origin or output))

    def npm(self, package):
        """The folder of a package of content/package.json, installed on first use."""
        return self.cache.npm_modules(self.content) / package
