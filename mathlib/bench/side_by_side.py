#!/usr/bin/python3
"""Times plantfit and numpy/scipy side by side in one process, on the same
inputs and doing the same work, and prints one line per job: the best time
of each side over several rounds, their ratio (plantfit / numpy) and how far
the two results lie apart.

    side_by_side.py /full/path/to/libplantfit.so [rounds]

The jobs are those of PlantfitBench.cpp: fft of 16384 samples (all five rows
of the spectrum), ARX 25/25 on 16384 samples (normal equations on both sides;
its distance is taken from a least-squares solution), Bode of an order-20
model on 1000 frequencies (gain in dB, phase in degrees, frequencies), and
inverse and eigenvalues of a 180 x 180 matrix. Times are processor time of
this process, so other work on a shared machine counts less; the rounds
alternate between the two sides. Run it by hand on a Release build; it needs
the Debian packages python3-numpy and python3-scipy, and both sides use the
BLAS and LAPACK that the system's alternatives select."""
import ctypes
import os
import sys
import time
import timeit

import numpy as np
from scipy import signal

def load(path):
    path = os.path.realpath(path)
    if not os.path.isfile(path):
        sys.exit(f"no library at {path}")
    lib = ctypes.CDLL(path)
    ptr = ctypes.POINTER(ctypes.c_double)
    i32 = ctypes.c_int32
    signatures = {
        "fft": [ptr, ptr, ctypes.c_double],
        "arx": [ptr, ptr, ptr, i32, i32],
        "bode": [ptr, ptr, ptr, ctypes.c_double, ctypes.c_double, i32],
        "inv": [ptr, ptr],
        "eig": [ptr, ptr],
    }
    for name, args in signatures.items():
        getattr(lib, name).argtypes = args
        getattr(lib, name).restype = i32
    return lib


def record(values):
    """A real array record: rows, columns, then the values row by row."""
    values = np.atleast_2d(np.asarray(values, dtype=float))
    return np.concatenate([[values.shape[0], values.shape[1]], values.ravel()])


def room(n):
    return np.full(n, np.nan)


def at(a):
    return a.ctypes.data_as(ctypes.POINTER(ctypes.c_double))


def hashed(t):
    v = np.sin(t * 12.9898) * 43758.5453
    return v - np.floor(v) - 0.5


def order20(base):
    p = np.array([1.0])
    for k in range(10):
        w = base * 1.5**k
        p = np.convolve(p, [1.0, 0.2 * w, w * w])
    return p


def spread(actual, expected):
    """Largest difference relative to the largest magnitude of the expected values."""
    actual = np.asarray(actual)
    expected = np.asarray(expected)
    return float(np.max(np.abs(actual - expected)) / max(np.max(np.abs(expected)), 1e-300))


def fft_job(lib):
    t = np.arange(16384, dtype=float)
    x = np.sin(0.01 * t) + 0.5 * np.cos(0.37 * t + 0.2) + hashed(t)
    T = 0.001
    rec = record(x)
    out = room(2 + 5 * 16384)

    def ours():
        lib.fft(at(out), at(rec), T)

    def theirs():
        n = x.size
        spectrum = np.empty((5, n))
        X = np.fft.fft(x)
        spectrum[0] = 20.0 * np.log10(np.abs(X))
        spectrum[1] = 0.0
        spectrum[2] = (np.arange(n) + 1.0) * (2.0 * np.pi / (n * T))
        spectrum[3] = X.real
        spectrum[4] = X.imag
        return spectrum

    def distance():
        ours()
        rows = out[2:].reshape(5, -1)
        reference = theirs()
        X = reference[3] + 1j * reference[4]
        return max(spread(rows[3] + 1j * rows[4], X),
                   spread(10.0 ** (rows[0] / 20.0), np.abs(X)),
                   spread(rows[2], reference[2]))

    return ours, theirs, distance


def arx_job(lib):
    t = np.arange(16384, dtype=float)
    u = hashed(t)
    e = 0.01 * hashed(t + 100000.0)
    y = signal.lfilter([1.0, 0.5], [1.0, -1.5, 0.7], u) + signal.lfilter([1.0], [1.0, -1.5, 0.7], e)
    na = nb = 25
    lag = max(na, nb - 1)
    idx = np.arange(lag, len(y))
    y_rec = record(y)
    u_rec = record(u)
    out = room(2 + 2 * (lag + 1))

    def regressors():
        return np.column_stack([-y[idx - 1 - i] for i in range(na)] + [u[idx - i] for i in range(nb)])

    def ours():
        lib.arx(at(out), at(y_rec), at(u_rec), na, nb)

    def theirs():
        phi = regressors()
        return np.linalg.solve(phi.T @ phi, phi.T @ y[idx])

    def distance():
        ours()
        model = out[2:].reshape(2, -1)
        theta = np.concatenate([model[1, 1:na + 1], model[0, :nb]])
        best = np.linalg.lstsq(regressors(), y[idx], rcond=None)[0]
        return spread(theta, best)

    return ours, theirs, distance


def bode_job(lib):
    num = record(order20(12.0))
    den = record(order20(10.0))
    a, b, n = -1.0, 4.0, 1000
    out = room(2 + 3 * n)

    def ours():
        lib.bode(at(out), at(num), at(den), a, b, n)

    def theirs():
        response = np.empty((3, n))
        w = np.logspace(a, b, n)
        _, H = signal.freqs(num[2:], den[2:], worN=w)
        response[0] = 20.0 * np.log10(np.abs(H))
        response[1] = np.degrees(np.unwrap(np.angle(H)))
        response[2] = w
        return response

    def distance():
        ours()
        rows = out[2:].reshape(3, -1)
        reference = theirs()
        return max(spread(rows[i], reference[i]) for i in range(3))

    return ours, theirs, distance


def square_matrix(n):
    return np.sin(0.7 * (np.arange(n)[:, None] * n + np.arange(n)[None, :] + 1)) + 2.0 * np.eye(n)


def inv_job(lib):
    n = 180
    A = square_matrix(n)
    rec = record(A)
    out = room(2 + n * n)

    def ours():
        lib.inv(at(out), at(rec))

    def theirs():
        return np.linalg.inv(A)

    def distance():
        ours()
        return spread(out[2:].reshape(n, n), theirs())

    return ours, theirs, distance


def eig_job(lib):
    n = 180
    A = square_matrix(n)
    rec = record(A)
    out = room(2 + 2 * n)

    def ours():
        lib.eig(at(out), at(rec))

    def theirs():
        return np.linalg.eigvals(A)

    def distance():
        ours()
        values = out[2:2 + n] + 1j * out[2 + n:2 + 2 * n]
        reference = list(theirs())
        matched = []
        for v in values:
            k = int(np.argmin([abs(v - r) for r in reference]))
            matched.append(reference.pop(k))
        return spread(values, np.array(matched))

    return ours, theirs, distance


def per_call(fn, calls):
    """Processor time of one call, so that other work on the machine counts less."""
    return timeit.Timer(fn, timer=time.process_time).timeit(number=calls) / calls


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    lib = load(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else 7
    jobs = {
        "fft16384": (fft_job, 200),
        "arx25x25on16384": (arx_job, 5),
        "bodeOrder20on1000": (bode_job, 200),
        "inv180": (inv_job, 20),
        "eig180": (eig_job, 10),
    }
    for name, (make, calls) in jobs.items():
        ours, theirs, distance = make(lib)
        t_ours = t_theirs = float("inf")
        for _ in range(rounds):
            t_ours = min(t_ours, per_call(ours, calls))
            t_theirs = min(t_theirs, per_call(theirs, calls))
        print(f"{name:18s} plantfit {t_ours * 1e3:8.3f} ms   numpy/scipy {t_theirs * 1e3:8.3f} ms   "
              f"ratio {t_ours / t_theirs:5.2f}   apart {distance():.1e}", flush=True)


if __name__ == "__main__":
    main()
