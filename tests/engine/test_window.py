"""The real window on an X server of its own shows the same picture as the game drawn off screen, upright and whole.
Usage: test_window.py BUILD_DIR"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "build")
DESKTOP = (1280, 1024)
SIZE = (480, 800)
PATIENCE = 30


def mean_difference(one, other):
    return sum(ImageStat.Stat(ImageChops.difference(one, other)).mean) / 3


class Desktop:
    """Xvfb, which picks a free display itself and says which."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", f"{DESKTOP[0]}x{DESKTOP[1]}x24"],
            pass_fds=[write],
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as answer:
            self.display = ":" + answer.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    def grab(self):
        return ImageGrab.grab(xdisplay=self.display).convert("RGB")


class WindowTest(unittest.TestCase):
    def test_the_window_shows_the_screen_as_drawn_off_screen(self):
        size = f"{SIZE[0]}x{SIZE[1]}"
        with tempfile.TemporaryDirectory() as folder:
            expected_file = Path(folder) / "expected.png"
            subprocess.run(
                [BUILD / "bin/pintu-drive", "--size", size, "--data", Path(folder) / "drive"],
                input=f"wait 4\nshot {expected_file}\n",
                text=True,
                capture_output=True,
                check=True,
            )
            expected = Image.open(expected_file).convert("RGB")
            with Desktop() as desktop:
                environment = dict(os.environ, DISPLAY=desktop.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
                command = [BUILD / "bin/pintu", "--size", size, "--data", Path(folder) / "window"]
                with subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL) as game:
                    try:
                        # The window is centred, as nothing on this desktop moves it.
                        left, top = (DESKTOP[0] - SIZE[0]) // 2, (DESKTOP[1] - SIZE[1]) // 2
                        deadline, difference = time.monotonic() + PATIENCE, 255
                        while difference > 2 and time.monotonic() < deadline:
                            time.sleep(0.5)
                            shown = desktop.grab().crop((left, top, left + SIZE[0], top + SIZE[1]))
                            difference = mean_difference(shown, expected)
                    finally:
                        game.terminate()
        self.assertLess(difference, 2, "the window differs from the screen drawn off screen")
        flipped = expected.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
        self.assertGreater(mean_difference(shown, flipped), 10, "the screen is too plain to tell upside down")


if __name__ == "__main__":
    unittest.main()
