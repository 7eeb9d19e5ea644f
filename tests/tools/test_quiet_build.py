"""tools/quiet-build, which ./run's build goes through: quiet when nothing was built, whole when something was."""

import subprocess
import unittest
from pathlib import Path

FILTER = Path(__file__).resolve().parents[2] / "tools/quiet-build"

IDLE = """ninja: Entering directory `build'
[0/2] Re-checking globbed directories...
[0/2] Deriving the content
[2/2] Running utility command for content
"""


def filtered(lines):
    return subprocess.run([FILTER], input=lines, capture_output=True, text=True, check=True).stdout


class QuietBuildTest(unittest.TestCase):
    def test_a_build_that_does_nothing_prints_nothing(self):
        for lines in (IDLE, "ninja: Entering directory `build'\nninja: no work to do.\n", ""):
            self.assertEqual(filtered(lines), "", lines)

    def test_a_build_that_does_something_prints_every_line_in_order(self):
        cases = (
            IDLE.replace("[2/2] Running", "[1/3] Building CXX object CMakeFiles/pintu.dir/src/bin/pintu.cpp.o\n[3/3] Running"),
            IDLE.replace("[2/2] Running utility command for content\n", "content: 12 files updated\n[2/2] Running utility command for content\n"),
            IDLE + "FAILED: bin/pintu\nld: cannot find -lSDL2\n",
        )
        for lines in cases:
            self.assertEqual(filtered(lines), lines)


if __name__ == "__main__":
    unittest.main()
