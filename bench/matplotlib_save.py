"""Saves the curves written by bench_save --curves with matplotlib's savefig as a PNG of
the same pixel size, line widths and colours, and prints the median time of the saves."""
import os
import statistics
import sys
import tempfile
import time

from matplotlib_curves import DPI, figure_of, read_curves


def main():
    width, height, curves = read_curves(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    fig = figure_of(width, height, curves)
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
