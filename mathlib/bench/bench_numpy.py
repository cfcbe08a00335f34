#!/usr/bin/python3
"""Times numpy/scipy on the inputs of PlantfitBench.cpp, for a side-by-side
look at the plantfit benchmark: fft of 16384 points, ARX 25/25 on 16384
samples (least squares), Bode of an order-20 model on 1000 frequencies, and
inverse and eigenvalues of a 180 x 180 matrix."""
import timeit

import numpy as np
from scipy import signal


def hashed(t):
    v = np.sin(t * 12.9898) * 43758.5453
    return v - np.floor(v) - 0.5


def order20(base):
    p = np.array([1.0])
    for k in range(10):
        w = base * 1.5 ** k
        p = np.convolve(p, [1.0, 0.2 * w, w * w])
    return p


t = np.arange(16384, dtype=float)
x = np.sin(0.01 * t) + 0.5 * np.cos(0.37 * t + 0.2) + hashed(t)

u = hashed(t)
e = 0.01 * hashed(t + 100000.0)
y = signal.lfilter([1.0, 0.5], [1.0, -1.5, 0.7], u) + signal.lfilter([1.0], [1.0, -1.5, 0.7], e)
na = nb = 25
L = max(na, nb - 1)
idx = np.arange(L, len(y))


def arx():
    phi = np.column_stack([-y[idx - 1 - i] for i in range(na)] + [u[idx - i] for i in range(nb)])
    return np.linalg.solve(phi.T @ phi, phi.T @ y[idx])


num, den = order20(12.0), order20(10.0)
w = np.logspace(-1, 4, 1000)
n = 180
A = np.sin(0.7 * (np.arange(n)[:, None] * n + np.arange(n)[None, :] + 1)) + 2.0 * np.eye(n)

cases = {
    "fft16384": lambda: np.fft.fft(x),
    "arx25x25on16384": arx,
    "bodeOrder20on1000": lambda: signal.freqs(num, den, worN=w),
    "inv180": lambda: np.linalg.inv(A),
    "eig180": lambda: np.linalg.eigvals(A),
}
for name, fn in cases.items():
    runs = 20
    seconds = min(timeit.repeat(fn, number=runs, repeat=3)) / runs
    print(f"{name:22s} {seconds * 1e3:10.3f} ms")
