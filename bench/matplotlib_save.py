"""Saves the curves written by bench_save --curves with matplotlib's savefig as a PNG of
the same pixel size, line widths and colours, and prints the median time of the saves."""
import os
import statistics
import sys
import tempfile
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.lines import Line2D  # noqa: E402

from matplotlib_curves import DPI, read_curves  # noqa: E402


def main():
    width, height, curves = read_curves(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    fig = plt.figure(figsize=(width / DPI, height / DPI), dpi=DPI)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(0, width)
    ax.set_ylim(height, 0)
    ax.set_axis_off()
    for colour, pen, (xs, ys) in curves:
        ax.add_line(Line2D(xs, ys, color=colour, linewidth=pen * 72 / DPI, antialiased=True,
                           solid_capstyle="round", solid_joinstyle="round"))
    times = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "plot.png")
        for _ in range(runs):
            start = time.perf_counter()
            fig.savefig(path, dpi=DPI)
            times.append((time.perf_counter() - start) * 1000)
    print(f"{statistics.median(times):.1f}")


if __name__ == "__main__":
    main()
