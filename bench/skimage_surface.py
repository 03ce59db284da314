#!/usr/bin/python3
"""The same work as bench_volume, in numpy and scikit-image: psi of a hydrogen-like orbital on a
size^3 grid over the same cube, the level whose |psi| > c holds the probability, and the
surfaces psi = c and psi = -c by marching cubes. Each run of it alternates with one run of
bench_volume, so that both meet the same load on a shared machine. Prints the medians:

    skimage_surface.py BENCH_VOLUME ORBITAL RUNS
    -> ours_ms ours_processor_ms ours_triangles closed scikit_ms scikit_triangles"""
import re
import subprocess
import sys
import time
from math import factorial, pi, sqrt

import numpy as np
from skimage import measure

SIZE = 128
PROBABILITY = 0.9

# Real harmonics times r^l (x, y, z polynomials) with their normalisation, as the program has them.
HARMONICS = {
    4: (sqrt(5) / 4 / sqrt(pi), lambda x, y, z: 2 * z * z - x * x - y * y),
    12: (sqrt(105) / 4 / sqrt(pi), lambda x, y, z: 2 * x * y * z),
}
DEGREE = {4: 2, 12: 3}


def laguerre(k, a):
    """Coefficients of the generalised Laguerre polynomial L_k^a, lowest power first."""
    return [(-1) ** i * factorial(k + a) / (factorial(k - i) * factorial(a + i) * factorial(i))
            for i in range(k + 1)]


def psi_grid(n, angorbital, extent, Z=1.0):
    l = DEGREE[angorbital]
    norm, harmonic = HARMONICS[angorbital]
    # R = N rho^l e^(-rho/2) L(rho), rho = 2 Z r / n; rho^l / r^l goes into the constant.
    radial_norm = sqrt((2 * Z / n) ** 3 * factorial(n - l - 1) / (2 * n * factorial(n + l)))
    constant = np.float32(norm * radial_norm * (2 * Z / n) ** l)
    coefficients = [np.float32(c) for c in laguerre(n - l - 1, 2 * l + 1)]
    axis = np.linspace(-extent, extent, SIZE, dtype=np.float32)
    z, y, x = np.meshgrid(axis, axis, axis, indexing="ij")
    rho = np.sqrt(x * x + y * y + z * z) * np.float32(2 * Z / n)
    poly = np.full_like(rho, coefficients[-1])
    for c in reversed(coefficients[:-1]):
        poly = poly * rho + c
    return constant * poly * np.exp(-rho / 2) * harmonic(x, y, z)


def level_for(values, probability):
    density = np.sort((values * values).ravel())[::-1]
    cumulative = np.cumsum(density, dtype=np.float64)
    index = np.searchsorted(cumulative, probability * cumulative[-1])
    return float(np.sqrt(density[min(index, density.size - 1)]))


def run(n, angorbital, extent):
    values = psi_grid(n, angorbital, extent)
    c = level_for(values, PROBABILITY)
    step = 2 * extent / (SIZE - 1)
    meshes = [measure.marching_cubes(sign * values, c, spacing=(step, step, step))
              for sign in (1, -1)]
    return sum(len(m[1]) for m in meshes)


def ours(bench, orbital):
    """One run of bench_volume: the numbers of its line by the word before each, and whether
    the surface was closed."""
    line = subprocess.run([bench, "1", orbital], check=True, capture_output=True,
                          text=True).stdout.split(orbital, 1)[1]
    words = dict(re.findall(r"([a-z]+) ([-0-9.e]+)", line))
    return words, line.split()[-1]


def main():
    bench, orbital, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    first, _ = ours(bench, orbital)
    n, angorbital, extent = int(first["n"]), int(first["angorbital"]), float(first["extent"])
    mine, processor, theirs = [], [], []
    for _ in range(runs):
        words, closed = ours(bench, orbital)
        mine.append(float(words["median"]))
        processor.append(float(words["processor"]))
        start = time.perf_counter()
        triangles = run(n, angorbital, extent)
        theirs.append((time.perf_counter() - start) * 1000)
    print(f"{np.median(mine):.2f} {np.median(processor):.2f} {words['triangles']} {closed} "
          f"{np.median(theirs):.2f} {triangles}")


if __name__ == "__main__":
    main()
