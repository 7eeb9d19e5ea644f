"""Now and then a line on what a long build is doing. A build that is quicker than that prints none."""

import threading

# Seconds between two lines; filling a fresh cache prints about six.
SECONDS = 5


class Progress:
    """For as long as it is entered, a thread of its own prints `doing` every SECONDS, when it has changed."""

    def __init__(self):
        self.doing = "starting"
        self._lock = threading.Lock()
        self._ready = 0
        self._ended = threading.Event()
        self._teller = threading.Thread(target=self._tell, daemon=True)

    def __enter__(self):
        self._teller.start()
        return self

    def __exit__(self, *_):
        self._ended.set()
        self._teller.join()

    def count(self, total):
        """Answers a function that notes one more of `total` files in place, and passes its argument through."""

        def ready(result):
            with self._lock:
                self._ready += 1
                self.doing = f"{self._ready} of {total} files ready"
            return result

        self._ready = 0
        self.doing = f"0 of {total} files ready"
        return ready

    def _tell(self):
        # A step that takes longer than SECONDS is told once, not again at each turn.
        told = None
        while not self._ended.wait(SECONDS):
            if self.doing != told:
                told = self.doing
                print(f"content: {told}", flush=True)
