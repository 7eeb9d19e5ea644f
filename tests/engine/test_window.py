"""The real window on an X server of its own shows the same picture as the game drawn off screen, upright and whole, also
after a part of it was redrawn; a tool's window shows what the tool saves, and lies wholly on the desktop.
Usage: test_window.py BUILD_DIR"""

import json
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


def drive(folder, script):
    """The lines that pintu-drive answers to the script, at the window's size, on the data in the folder."""
    return subprocess.run(
        [BUILD / "bin/pintu-drive", "--size", f"{SIZE[0]}x{SIZE[1]}", "--data", folder],
        input=script,
        text=True,
        capture_output=True,
        check=True,
    ).stdout.splitlines()


class Desktop:
    """Xvfb, which picks a free display itself and says which."""

    def __init__(self, size=DESKTOP):
        self.size = size

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", f"{self.size[0]}x{self.size[1]}x24"],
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

    def environment(self):
        return dict(os.environ, DISPLAY=self.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")

    def xdotool(self, *actions):
        subprocess.run(["xdotool", *map(str, actions)], env=self.environment(), check=True)

    def window_id(self, program):
        """The X window of the program, once it is shown; none before."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
            env=self.environment(),
            capture_output=True,
            text=True,
        ).stdout.split()
        return found[0] if found else None

    def window_of(self, program):
        """Left, top, right and bottom of the program's window, once it is shown; none before."""
        window = self.window_id(program)
        if not window:
            return None
        geometry = subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window],
            env=self.environment(),
            capture_output=True,
            text=True,
        ).stdout
        values = dict(line.split("=") for line in geometry.split())
        left, top = int(values["X"]), int(values["Y"])
        return left, top, left + int(values["WIDTH"]), top + int(values["HEIGHT"])


class WindowTest(unittest.TestCase):
    def test_the_window_shows_the_screen_as_drawn_off_screen(self):
        size = f"{SIZE[0]}x{SIZE[1]}"
        with tempfile.TemporaryDirectory() as folder:
            expected_file = Path(folder) / "expected.png"
            drive(Path(folder) / "drive", f"wait 4\nshot {expected_file}\n")
            expected = Image.open(expected_file).convert("RGB")
            with Desktop() as desktop:
                command = [BUILD / "bin/pintu", "--size", size, "--data", Path(folder) / "window"]
                with subprocess.Popen(command, env=desktop.environment(), stderr=subprocess.DEVNULL) as game:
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

    def test_a_press_redraws_its_part_of_the_window_and_leaves_nothing_behind(self):
        size = f"{SIZE[0]}x{SIZE[1]}"
        with tempfile.TemporaryDirectory() as folder:
            expected_file = Path(folder) / "expected.png"
            answers = drive(Path(folder) / "drive", f"wait 1\ntap btnYes\nwait 3\nshot {expected_file}\ntree\n")
            objects = next(json.loads(line)["objects"] for line in answers if '"objects"' in line)
            x, y, width, height = next(item["rect"] for item in objects if item["name"] == "btnSetting")
            button = (int(x) - 4, int(y) - 4, int(x + width) + 4, int(y + height) + 4)
            expected = Image.open(expected_file).convert("RGB")
            with Desktop() as desktop:
                command = [BUILD / "bin/pintu", "--size", size, "--data", Path(folder) / "drive"]
                with subprocess.Popen(command, env=desktop.environment(), stderr=subprocess.DEVNULL) as game:
                    try:
                        left, top = (DESKTOP[0] - SIZE[0]) // 2, (DESKTOP[1] - SIZE[1]) // 2

                        def shown():
                            return desktop.grab().crop((left, top, left + SIZE[0], top + SIZE[1]))

                        def wait_until_home():
                            deadline = time.monotonic() + PATIENCE
                            while time.monotonic() < deadline:
                                time.sleep(0.5)
                                now = shown()
                                if max(mean_difference(now, expected), mean_difference(*crop(now))) < 2:
                                    return now
                            return now

                        def crop(now):
                            return now.crop(button), expected.crop(button)

                        wait_until_home()
                        middle = (left + (button[0] + button[2]) // 2, top + (button[1] + button[3]) // 2)
                        desktop.xdotool("mousemove", str(middle[0]), str(middle[1]), "mousedown", "1", "sleep", "0.7")
                        pressed = shown()
                        # Away from every button before letting go, so that the press does nothing.
                        desktop.xdotool("mousemove", str(left + 100), str(top + 750), "sleep", "0.3", "mouseup", "1")
                        after = wait_until_home()
                    finally:
                        game.terminate()
        self.assertGreater(mean_difference(*crop(pressed)), 5, "the pressed button is not shown")
        self.assertLess(mean_difference(pressed, expected), 2, "more than the button changed")
        self.assertLess(mean_difference(*crop(after)), 2, "the window still shows the pressed button")
        self.assertLess(mean_difference(after, expected), 2, "the window differs from the screen drawn off screen")

    def test_a_tap_after_the_window_was_hidden_with_the_button_held_opens_what_it_taps(self):
        # The window system never sends the release of the button held as the window went, and takes the next press
        # for that button still held: only its release arrives.
        with tempfile.TemporaryDirectory() as folder:
            home_file = Path(folder) / "home.png"
            answers = drive(Path(folder) / "drive", f"wait 1\ntap btnYes\nwait 3\nshot {home_file}\ntree\n")
            objects = next(json.loads(line)["objects"] for line in answers if '"objects"' in line)
            x, y, width, height = next(item["rect"] for item in objects if item["name"] == "btnSetting")
            home = Image.open(home_file).convert("RGB")
            left, top = (DESKTOP[0] - SIZE[0]) // 2, (DESKTOP[1] - SIZE[1]) // 2
            with Desktop() as desktop:
                command = [BUILD / "bin/pintu", "--size", f"{SIZE[0]}x{SIZE[1]}", "--data", Path(folder) / "drive"]
                with subprocess.Popen(command, env=desktop.environment(), stderr=subprocess.DEVNULL) as game:
                    try:

                        def wait_for(is_home):
                            deadline = time.monotonic() + PATIENCE
                            while time.monotonic() < deadline:
                                time.sleep(0.5)
                                shown = desktop.grab().crop((left, top, left + SIZE[0], top + SIZE[1]))
                                if (mean_difference(shown, home) < 2) == is_home:
                                    return True
                            return False

                        self.assertTrue(wait_for(True), "the home screen never showed")
                        window = desktop.window_id(game)
                        desktop.xdotool("mousemove", left + int(x + width / 2), top + int(y + height / 2), "mousedown", 1)
                        desktop.xdotool("sleep", 0.3, "windowunmap", window, "sleep", 0.5, "windowmap", window, "sleep", 1)
                        desktop.xdotool("click", 1)
                        opened = wait_for(False)
                    finally:
                        game.terminate()
        self.assertTrue(opened, "the tap after the window came back did nothing")

    def test_a_second_copy_on_the_same_data_is_refused_and_brings_the_first_to_the_front(self):
        # The first is tall and the other wide, both centred, so the middle shows whichever is in front.
        middle = ((DESKTOP[0] - SIZE[0]) // 2, (DESKTOP[1] - SIZE[0]) // 2)
        middle = (*middle, middle[0] + SIZE[0], middle[1] + SIZE[0])

        def start(size, data, **streams):
            command = [BUILD / "bin/pintu", "--size", "x".join(map(str, size)), "--data", Path(folder) / data]
            return subprocess.Popen(command, env=environment, text=True, **streams)

        def wait_for_middle(near_first):
            deadline = time.monotonic() + PATIENCE
            while time.monotonic() < deadline:
                time.sleep(0.5)
                if (mean_difference(desktop.grab().crop(middle), first_middle) < 2) == near_first:
                    return True
            return False

        with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
            environment = dict(os.environ, DISPLAY=desktop.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
            with start(SIZE, "one", stderr=subprocess.DEVNULL) as first:
                try:
                    # Once the first screen stands still.
                    first_middle, still = None, False
                    deadline = time.monotonic() + PATIENCE
                    while not still and time.monotonic() < deadline:
                        time.sleep(1)
                        shown = desktop.grab().crop(middle)
                        still = first_middle is not None and mean_difference(shown, first_middle) < 1
                        first_middle = shown
                    self.assertTrue(still, "the first window never stood still")
                    with start(SIZE[::-1], "other", stderr=subprocess.DEVNULL) as other:
                        try:
                            self.assertTrue(wait_for_middle(False), "the other window never came to the front")
                            second = start(SIZE, "one", stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                            out, err = second.communicate(timeout=PATIENCE)
                            self.assertNotEqual(second.returncode, 0)
                            self.assertEqual(out, "")
                            self.assertEqual(len(err.splitlines()), 1, err)
                            self.assertIn("already open on the data folder " + str(Path(folder) / "one"), err)
                            self.assertTrue(wait_for_middle(True), "the first window was not brought to the front")
                            self.assertIsNone(first.poll(), "the first copy has ended")
                        finally:
                            other.terminate()
                finally:
                    first.terminate()


class ToolWindowTest(unittest.TestCase):
    """On a desktop where a tool's window opens at one size and then takes the size of what it makes."""

    TALL_DESKTOP = (1600, 1200)

    def test_the_icon_jobs_window_shows_the_icon_that_it_saves(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(self.TALL_DESKTOP) as desktop:
            saved = Path(folder) / "icon.png"
            job = Path(folder) / "icon.json"
            icon = {"type": "icon", "output": str(saved), "width": "1024", "height": "1024", "isHd": True}
            job.write_text(json.dumps(dict(icon, picBg="App/UI/AppIcon.png")))
            command = [BUILD / "bin/pintu-store", job, "--data", Path(folder) / "data"]
            with subprocess.Popen(command, env=desktop.environment(), stderr=subprocess.DEVNULL) as tool:
                try:
                    deadline, difference, window = time.monotonic() + PATIENCE, 255, None
                    while difference > 2 and time.monotonic() < deadline:
                        time.sleep(0.5)
                        window = desktop.window_of(tool)
                        if window and saved.is_file():
                            shown = desktop.grab().crop(window)
                            difference = mean_difference(shown, Image.open(saved).convert("RGB").resize(shown.size))
                finally:
                    tool.terminate()
        self.assertEqual(window and (window[2] - window[0], window[3] - window[1]), (1024, 1024))
        self.assertLess(difference, 2, "the window differs from the icon that it saved")

    def test_the_store_window_fitted_to_the_desktop_lies_wholly_on_it(self):
        def is_tall_and_on_the_desktop(window):
            left, top, right, bottom = window
            width, height = self.TALL_DESKTOP
            return bottom - top > 1000 and left >= 0 and top >= 0 and right <= width and bottom <= height

        with tempfile.TemporaryDirectory() as folder, Desktop(self.TALL_DESKTOP) as desktop:
            command = [BUILD / "bin/pintu-store", "--data", Path(folder) / "data"]
            with subprocess.Popen(command, env=desktop.environment(), stderr=subprocess.DEVNULL) as tool:
                try:
                    # The first target is a portrait one, taller than this desktop.
                    deadline, window = time.monotonic() + PATIENCE, None
                    while not (window and is_tall_and_on_the_desktop(window)) and time.monotonic() < deadline:
                        time.sleep(0.5)
                        window = desktop.window_of(tool)
                finally:
                    tool.terminate()
        self.assertIsNotNone(window)
        self.assertTrue(is_tall_and_on_the_desktop(window), f"the window {window} is not fitted wholly on the desktop")

    def test_escape_closes_a_developer_scene_that_waits_for_its_start_button(self):
        with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
            command = [BUILD / "bin/pintu-editor", "--scene", "levels", "--data", Path(folder) / "data"]
            # The desktop bus library, which the window system's video loads, keeps what it set up to the end of the
            # process; in the sanitizer build the leak checker would count that against the status read here.
            environment = desktop.environment()
            environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            with subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL) as tool:
                try:
                    deadline, found = time.monotonic() + PATIENCE, []
                    while not found and time.monotonic() < deadline:
                        time.sleep(0.5)
                        found = subprocess.run(
                            ["xdotool", "search", "--onlyvisible", "--pid", str(tool.pid)],
                            env=desktop.environment(),
                            capture_output=True,
                            text=True,
                        ).stdout.split()
                    self.assertTrue(found, "the scene's window never showed")
                    self.assertIsNone(tool.poll(), "the scene ran its job without its button being pressed")
                    key = ["xdotool", "windowfocus", "--sync", found[0], "key", "--window", found[0], "Escape"]
                    subprocess.run(key, env=desktop.environment(), check=True)
                    status = tool.wait(timeout=PATIENCE)
                finally:
                    tool.terminate()
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
