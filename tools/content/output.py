"""Brings the output folder in line with a plan, touching only what differs."""

import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from cache import write_atomically
from plan import Recipe


def _stamp(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def stamp_trees(*folders):
    """The time and size of every file under the folders: equal stamps mean that no input changed."""
    stamps = {}
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = [child for child in children if child not in ("__pycache__", "node_modules")]
            stamps.update((path, _stamp(path)) for path in (os.path.join(parent, name) for name in names))
    return stamps


class Output:
    """The output folder and the record of the last build. Files that other programs put there are left alone."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.record_file = self.folder / ".record.json"
        try:
            self.record = json.loads(self.record_file.read_text())
        except (OSError, ValueError):
            self.record = {"inputs": None, "outputs": {}}

    def is_current(self, inputs):
        return self.record["inputs"] == inputs and all(
            _stamp(f"{self.folder}/{name}") == stamp for name, stamp in self.record["outputs"].items()
        )

    def update(self, plan, inputs, progress):
        """Answers how many files were written or removed."""
        stale = self.record["outputs"].keys() - plan.outputs.keys()
        for name in stale:
            self._remove(self.folder / name)
        # Recorded first, so that what a failed build leaves behind can still be recognised as stale.
        self._save(None, plan)
        ready = progress.count(len(plan.outputs))
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            written = sum(pool.map(lambda name: ready(self._place(name, plan)), sorted(plan.outputs)))
        self._save(inputs, plan)
        return written + len(stale)

    def _place(self, name, plan):
        data = plan.outputs[name]
        if isinstance(data, Recipe):
            data = plan.cache.bytes_of(data)
        elif isinstance(data, Path):
            data = data.read_bytes()
        path = self.folder / name
        if path.is_file() and path.read_bytes() == data:
            return False
        write_atomically(path, data)
        return True

    def _remove(self, path):
        path.unlink(missing_ok=True)
        folder = path.parent
        while folder != self.folder and folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent

    def _save(self, inputs, plan):
        self.record = {"inputs": inputs, "outputs": {name: _stamp(self.folder / name) for name in sorted(plan.outputs)}}
        write_atomically(self.record_file, json.dumps(self.record).encode())
