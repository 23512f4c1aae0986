"""Finds a decorated window in a screenshot by its title bar (the decoration plugin's bar, near
black when the window is active, grey when not): prints "x y width height state" of the bar,
state "active" or "inactive", or nothing when there is none."""
import subprocess
import sys

# The decoration plugin's bars (the panel is (41, 39, 38)), and KWin's own when it decorates.
BARS = {(8, 7, 6): "active", (48, 48, 48): "inactive", (239, 240, 241): "active"}
CLOSE = 3
MIN_WIDTH = 200  # narrower dark runs are text or shadows, not a title bar


def main(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                            capture_output=True).stdout

    def bar_state(x, y):
        i = 3 * (y * width + x)
        for colour, state in BARS.items():
            if all(abs(pixels[i + c] - colour[c]) <= CLOSE for c in range(3)):
                return state
        return None

    for y in range(height):
        x = 0
        while x < width:
            state = bar_state(x, y)
            if not state:
                x += 1
                continue
            start = x
            while x < width and bar_state(x, y) == state:
                x += 1
            if x - start >= MIN_WIDTH:
                bar = 0
                while y + bar < height and bar_state(start + 1, y + bar) == state:
                    bar += 1
                print(start, y, x - start, bar, state)
                return

if __name__ == "__main__":
    main(sys.argv[1])
