#!/usr/bin/python3
"""Derives the game's content from what is authored under content/. docs/art.md tells how."""

import argparse
import importlib
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from cache import Cache
from output import Output, stamp_trees
from plan import ContentError, Plan
from progress import Progress

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent.parent

# Modules with an add(plan), imported only when there is work to do.
JOBS = (
    "third_party",
    "texts",
    "authored",
    "words",
    "spinner",
    "sounds",
    "pictures",
    "store",
)


def build(content, out, cache, jobs=JOBS):
    """Answers how many files changed."""
    output = Output(out)
    inputs = stamp_trees(content, TOOLS)
    if output.is_current(inputs):
        return 0
    plan = Plan(content, Cache(cache))
    with Progress() as progress:
        for job in jobs:
            progress.doing = f"planning {job.replace('_', ' ')}"
            importlib.import_module(job).add(plan)
        return output.update(plan, inputs, progress)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/content", help="the folder to fill")
    cache = os.environ.get("PINTU_CONTENT_CACHE") or ROOT / "build/content-cache"
    try:
        changed = build(ROOT / "content", parser.parse_args().out, cache)
    except (ContentError, OSError) as error:
        sys.exit(f"content: {error}")
    if changed:
        print(f"content: {changed} files updated")


if __name__ == "__main__":
    main()
