"""Derived files, stored under a digest of everything they were made from. Several builds may share one cache."""

import fcntl
import functools
import hashlib
import inspect
import os
import shutil
import subprocess
import uuid
from pathlib import Path

from plan import ContentError


def run(command, stdin=b"", cwd=None):
    """Runs a tool and answers what it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, cwd=cwd, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed (see packages.txt)") from None
    if done.returncode != 0:
        raise ContentError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}.draft")
    try:
        draft.write_bytes(data)
        os.replace(draft, path)
    finally:
        draft.unlink(missing_ok=True)


@functools.cache
def _code_of(make):
    return make.__qualname__, Path(inspect.getsourcefile(make)).read_bytes()


def _digest(*values):
    digest = hashlib.sha256()
    for value in values:
        data = value.read_bytes() if isinstance(value, Path) else repr(value).encode()
        digest.update(hashlib.sha256(data).digest())
    return digest.hexdigest()[:40]


class Cache:
    """One cache folder: the results of recipes, and the installed npm packages."""

    def __init__(self, folder):
        self.folder = Path(folder).resolve()

    def bytes_of(self, recipe):
        key = _digest(*_code_of(recipe.make), *recipe.args)
        entry = self.folder / "files" / key[:2] / key
        if entry.is_file():
            return entry.read_bytes()
        try:
            data = recipe.make(*recipe.args)
        except Exception as error:
            raise ContentError(f"{recipe.origin}: {error}") from error
        write_atomically(entry, data)
        return data

    def npm_modules(self, content):
        """Installs exactly what the lock file in `content` lists, once, and answers the node_modules folder."""
        files = [content / "package.json", content / "package-lock.json"]
        folder = self.folder / "npm" / _digest(*files)
        installed = folder / "installed"
        if not installed.exists():
            folder.mkdir(parents=True, exist_ok=True)
            with open(folder / "lock", "w") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                if not installed.exists():
                    print("content: installing the npm packages", flush=True)
                    for file in files:
                        shutil.copy(file, folder)
                    run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=folder)
                    installed.touch()
        return folder / "node_modules"
