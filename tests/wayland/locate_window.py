"""Finds a decorated window in a screenshot by its title bar (the decoration plugin's dark
bar): prints "x y width height" of the bar, or nothing when there is none."""
import subprocess
import sys

DARK = 16        # the bar's colour is (8, 7, 6); the panel and the desktop are lighter
MIN_WIDTH = 200  # narrower dark runs are text or shadows, not a title bar


def main(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                            capture_output=True).stdout

    def dark(x, y):
        i = 3 * (y * width + x)
        return max(pixels[i], pixels[i + 1], pixels[i + 2]) <= DARK

    for y in range(height):
        x = 0
        while x < width:
            if not dark(x, y):
                x += 1
                continue
            start = x
            while x < width and dark(x, y):
                x += 1
            if x - start >= MIN_WIDTH:
                bar = 0
                while y + bar < height and dark(start + 1, y + bar):
                    bar += 1
                print(start, y, x - start, bar)
                return
    

if __name__ == "__main__":
    main(sys.argv[1])
