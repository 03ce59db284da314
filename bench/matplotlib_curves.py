"""Draws the curves written by bench_plot --curves with matplotlib's Agg backend at the same
pixel size, line widths and colours, antialiased, and prints the median canvas draw time."""
import statistics
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.lines import Line2D  # noqa: E402

DPI = 100


def read_curves(path):
    with open(path) as f:
        width, height = (int(v) for v in f.readline().split())
        curves = []
        for line in f:
            if line.startswith("curve"):
                _, r, g, b, pen = line.split()
                colour = (int(r) / 255, int(g) / 255, int(b) / 255)
                curves.append([colour, float(pen), None])
            elif line.strip():
                values = [float(v) for v in line.split()]
                curves[-1][2] = (values[0::2], values[1::2])
    return width, height, curves


def figure_of(width, height, curves):
    """A figure of width x height pixels showing the curves, in pixel coordinates."""
    fig = plt.figure(figsize=(width / DPI, height / DPI), dpi=DPI)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(0, width)
    ax.set_ylim(height, 0)
    ax.set_axis_off()
    for colour, pen, (xs, ys) in curves:
        ax.add_line(Line2D(xs, ys, color=colour, linewidth=pen * 72 / DPI, antialiased=True,
                           solid_capstyle="round", solid_joinstyle="round"))
    return fig


def main():
    width, height, curves = read_curves(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    fig = figure_of(width, height, curves)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        fig.canvas.draw()
        times.append((time.perf_counter() - start) * 1000)
    print(f"{statistics.median(times):.2f} {len(curves)}")


if __name__ == "__main__":
    main()
