#!/usr/bin/python3
"""Computes the reference values the plantfit tests compare against, with
numpy and scipy, and writes them to reference.txt beside this script.

Each line: <case>.<field> <value> <value> ...  (full precision). The tests
read the file; rerun this script only when a case is added or changed."""
import os

import numpy as np
from scipy import signal

lines = []


def put(name, values):
    flat = np.asarray(values, dtype=float).ravel()
    lines.append(name + " " + " ".join(repr(float(v)) for v in flat))


def put_complex(name, values):
    values = np.asarray(values, dtype=complex).ravel()
    put(name + ".re", values.real)
    put(name + ".im", values.imag)


rng = np.random.default_rng(20261214)

# Tustin conversion (no prewarping) against scipy's bilinear transform.
tustin_cases = {
    "first": ([0.0, 1.0], [1.0, 1.0], 0.1),
    "second": ([0.0, 2.0, 30.0], [1.0, 0.8, 400.0], 0.005),
    "third": ([0.5, 0.0, 3.0, 7.0], [1.0, 6.0, 11.0, 6.0], 0.02),
    "resonant": ([0.0, 0.0, 1.0e4, 5.0e5, 1.0e8], [1.0, 20.0, 2.0e4, 1.5e5, 1.0e8], 0.001),
}
for name, (num, den, T) in tustin_cases.items():
    numd, dend = signal.bilinear(num, den, fs=1.0 / T)
    put(f"c2d.{name}.num", num)
    put(f"c2d.{name}.den", den)
    put(f"c2d.{name}.T", [T])
    put(f"c2d.{name}.numd", numd)
    put(f"c2d.{name}.dend", dend)

# Inverse Tustin: substitute z = (2 + Ts)/(2 - Ts) with numpy's polynomial
# arithmetic and normalise the denominator.
def inverse_tustin(coefficients, T):
    n = len(coefficients) - 1
    up = np.poly1d([T, 2.0])
    down = np.poly1d([-T, 2.0])
    total = np.poly1d([0.0])
    for k, c in enumerate(coefficients):
        total = total + c * up ** (n - k) * down ** k
    return np.concatenate([np.zeros(n + 1 - len(total.coeffs)), total.coeffs])


for name, (numd, dend, T) in {
    "first": ([0.2, 0.1], [1.0, -0.7], 0.01),
    "second": ([0.01, 0.02, 0.01], [1.0, -1.6, 0.8], 0.002),
}.items():
    num = inverse_tustin(numd, T)
    den = inverse_tustin(dend, T)
    put(f"d2c.{name}.numd", numd)
    put(f"d2c.{name}.dend", dend)
    put(f"d2c.{name}.T", [T])
    put(f"d2c.{name}.num", num / den[0])
    put(f"d2c.{name}.den", den / den[0])

# Roots, compared as multisets.
for name, p in {
    "quadratic": [1.0, -3.0, 2.0],
    "cubic": [2.0, 1.0, -4.0, 3.0],
    "pairs": [1.0, 0.5, 30.0, 4.0, 200.0],
    "random8": list(rng.normal(size=9)),
}.items():
    put(f"roots.{name}.p", p)
    put_complex(f"roots.{name}.r", np.roots(p))

# Polynomial values at real and complex points.
p = [0.5, -1.0, 2.0, 3.0]
x = np.array([-2.0, -0.5, 0.0, 1.5, 4.0])
put("polyval.real.p", p)
put("polyval.real.x", x)
put("polyval.real.y", np.polyval(p, x))
xc = np.array([1j, 2.0 + 0j, -1.0 + 0.5j, 0.3 - 2.0j])
put_complex("polyval.complex.x", xc)
put_complex("polyval.complex.y", np.polyval(p, xc))

num = [1.0, 3.0]
den = [1.0, 2.0, 10.0]
xr = np.array([0.0, 1.0, -3.0, 2.5])
put("rationalval.real.num", num)
put("rationalval.real.den", den)
put("rationalval.real.x", xr)
put("rationalval.real.y", np.polyval(num, xr) / np.polyval(den, xr))
s = 1j * np.array([0.5, 3.0, 40.0])
put_complex("rationalval.complex.x", s)
put_complex("rationalval.complex.y", np.polyval(num, s) / np.polyval(den, s))

# Polynomial from roots, product of polynomials.
r = np.array([-1.0 + 2.0j, -1.0 - 2.0j, -3.0 + 0j, 0.5 + 0j])
put_complex("poly.mixed.r", r)
put("poly.mixed.p", np.real(np.poly(r)))
a = rng.normal(size=5)
b = rng.normal(size=3)
put("conv.random.a", a)
put("conv.random.b", b)
put("conv.random.c", np.convolve(a, b))

# Inverse and eigenvalues.
A = rng.normal(size=(6, 6))
put("inv.real.A", A)
put("inv.real.X", np.linalg.inv(A))
Ac = rng.normal(size=(4, 4)) + 1j * rng.normal(size=(4, 4))
put_complex("inv.complex.A", Ac)
put_complex("inv.complex.X", np.linalg.inv(Ac))
E = rng.normal(size=(7, 7))
put("eig.random.A", E)
put_complex("eig.random.values", np.linalg.eigvals(E))
M1 = rng.normal(size=(3, 4)) + 1j * rng.normal(size=(3, 4))
M2 = rng.normal(size=(4, 2))
put_complex("mult.mixed.A", M1)
put("mult.mixed.B", M2)
put_complex("mult.mixed.C", M1 @ M2)

# Frequency responses.
def phase_degrees(H):
    return np.degrees(np.unwrap(np.angle(H)))


def put_bode(name, num, den, w):
    _, H = signal.freqs(num, den, worN=w)
    put(f"bode.{name}.num", num)
    put(f"bode.{name}.den", den)
    put(f"bode.{name}.gain", 20 * np.log10(np.abs(H)))
    put(f"bode.{name}.phase", phase_degrees(H))


w = np.logspace(-1, 3, 40)
put_bode("third", [0.0, 0.0, 50.0, 1000.0], [1.0, 12.0, 420.0, 2000.0], w)
put("bode.third.w", w)

numd = [0.02, 0.01, -0.005]
dend = [1.0, -1.5, 0.7]
T = 0.01
b_limited = np.log10(np.pi / T)
w = np.logspace(0, b_limited, 50)
_, H = signal.freqz(numd, dend, worN=w * T)
put("dbode.second.num", numd)
put("dbode.second.den", dend)
put("dbode.second.T", [T])
put("dbode.second.gain", 20 * np.log10(np.abs(H)))
put("dbode.second.phase", phase_degrees(H))
put("dbode.second.w", w)

# Margins of a sampled loop: gain and phase crossings, grid point before.
numd = [0.0, 0.05, 0.04]
dend = [1.0, -1.6, 0.62]
T = 0.01
w = np.logspace(-1, np.log10(np.pi / T), 400)
_, H = signal.freqz(numd, dend, worN=w * T)
g = 20 * np.log10(np.abs(H))
ph = phase_degrees(H)
pm = [0.0, 1800000.0]
gm = [0.0, 1000000.0]
for k in range(len(w) - 1):
    if g[k] >= 0 and g[k + 1] < 0 and ph[k] + 180 < pm[1]:
        pm = [w[k], ph[k] + 180]
    if ph[k] >= -180 and ph[k + 1] < -180 and -g[k] < gm[1]:
        gm = [w[k], -g[k]]
put("margin.loop.num", numd)
put("margin.loop.den", dend)
put("margin.loop.PM", pm)
put("margin.loop.GM", gm)

# Step and impulse responses by the difference equation.
def simulate(b, a, T, t_end, impulse):
    n = int(np.trunc(t_end / T))
    K = int(np.trunc(t_end / (200 * T) + 1))
    u = np.zeros(n) if impulse else np.ones(n)
    if impulse:
        u[0] = 1.0
    v = signal.lfilter(b, a, u)
    stored = v[::K]
    e1 = np.cumsum(T * np.abs(u - v))
    e2 = np.sum(T * e1)
    return stored, e1[-1], e2


for kind in ("step", "impulse"):
    stored, e1, e2 = simulate([0.0, 0.1, 0.05], [1.0, -1.2, 0.45], 0.01, 3.0, kind == "impulse")
    put(f"{kind}.second.y", stored)
    put(f"{kind}.second.e", [e1, e2])

# Spectra.
for name, n, T in (("short", 100, 0.001), ("pow2", 1000, 0.002)):
    t = np.arange(n)
    x = np.sin(2 * np.pi * 0.05 * t) + 0.3 * np.cos(2 * np.pi * 0.21 * t) + 0.1 * rng.normal(size=n)
    N = n if n <= 256 else 1 << (n.bit_length() - 1)
    X = np.fft.fft(x[:N])
    put(f"fft.{name}.x", x)
    put(f"fft.{name}.T", [T])
    put(f"fft.{name}.db", 20 * np.log10(np.abs(X)))
    put_complex(f"fft.{name}.X", X)
    put(f"fft.{name}.w", (np.arange(N) + 1) * 2 * np.pi / (N * T))

# The largest record: 20000 samples of a formula the test rebuilds, of which
# the first 16384 are transformed; a spread of bins is kept.
t = np.arange(20000)
x = np.sin(0.01 * t) + 0.5 * np.cos(0.37 * t + 0.2) + 1e-4 * t
X = np.fft.fft(x[:16384])
bins = np.arange(0, 16384, 97)
put("fft.large.bins", bins)
put_complex("fft.large.X", X[bins])

Xs = rng.normal(size=12) + 1j * rng.normal(size=12)
put_complex("ifft.random.X", Xs)
put_complex("ifft.random.x", np.fft.ifft(Xs))

x = rng.normal(size=9)
y = rng.normal(size=11)
n = 9
put("correl.random.x", x)
put("correl.random.y", y)
put("correl.random.r", [np.dot(x[:n], np.roll(y[:n], -i)) / n for i in range(n)])

# ARX: least squares on the regressor matrix.
N = 400
u = rng.normal(size=N)
y = np.zeros(N)
for t in range(N):
    y[t] = (1.3 * (y[t - 1] if t >= 1 else 0) - 0.5 * (y[t - 2] if t >= 2 else 0)
            + 0.4 * u[t] + 0.2 * (u[t - 1] if t >= 1 else 0) + 0.01 * rng.normal())
na, nb = 2, 3
L = max(na, nb - 1)
rows = [[-y[t - 1 - i] for i in range(na)] + [u[t - i] for i in range(nb)] for t in range(L, N)]
theta = np.linalg.lstsq(np.array(rows), y[L:], rcond=None)[0]
put("arx.noisy.y", y)
put("arx.noisy.u", u)
put("arx.noisy.theta", theta)

X = rng.normal(size=(3, 20))
Y = rng.normal(size=(20, 1))
put("jcff.random.X", X)
put("jcff.random.Y", Y)
put("jcff.random.b", np.linalg.solve(X @ X.T, X @ Y))

# Root tables of a discrete polynomial: s = ln(z)/T, sorted by |s|.
T = 0.01
zr = np.exp(np.array([-1 + 10j, -1 - 10j, -30 + 0j, -5 + 80j, -5 - 80j]) * T)
pz = np.real(np.poly(zr))
s = np.log(np.roots(pz)) / T
order = np.argsort(np.abs(s), kind="stable")
put("zfz.mixed.p", pz)
put("zfz.mixed.T", [T])
put("zfz.mixed.omega", np.sort(np.abs(s)))
put("zfz.mixed.zeta", (-s.real / np.abs(s))[order])

# The largest cases, on values the tests rebuild exactly: a linear
# congruential sequence in integers, scaled to [-0.5, 0.5).
def lcg(count, seed):
    s = seed
    values = np.empty(count)
    for k in range(count):
        s = (1103515245 * s + 12345) % 2147483648
        values[k] = s / 2147483648.0 - 0.5
    return values


# A spectrum of 16384 samples: noise on a sawtooth of period 97; a spread of
# bins with both ends and the middle.
N = 16384
x = lcg(N, 5) + np.arange(N) % 97 / 97.0
X = np.fft.fft(x)
bins = np.union1d(np.arange(0, N, 31), [N // 2, N - 1])
put("fft.n16384.bins", bins)
put_complex("fft.n16384.X", X[bins])

# Bode of an order-20 model on 1000 points: ten lightly damped pairs each.
def order20(base):
    p = np.array([1.0])
    for k in range(10):
        w = base * 1.5**k
        p = np.convolve(p, [1.0, 0.2 * w, w * w])
    return p


put_bode("order20", order20(12.0), order20(10.0), np.logspace(-1, 4, 1000))

# Inverse of a 180 x 180 matrix of the sequence, row by row; a spread of its
# values in row-major order.
n = 180
Xinv = np.linalg.inv(lcg(n * n, 7).reshape(n, n))
cells = np.union1d(np.arange(0, n * n, 37), [n * n - 1])
put("inv.n180.cells", cells)
put("inv.n180.X", Xinv.ravel()[cells])

# ARX 25/25 on 16384 samples of a second-order system driven by the sequence:
# the least-squares solution (the normal equations have a condition near 1e7).
N = 16384
u = lcg(N, 11)
e = lcg(N, 13)
y = np.zeros(N)
for t in range(N):
    v = u[t] + 0.01 * e[t]
    if t >= 1:
        v += 1.5 * y[t - 1] + 0.5 * u[t - 1]
    if t >= 2:
        v -= 0.7 * y[t - 2]
    y[t] = v
na = nb = 25
L = max(na, nb - 1)
rows = np.column_stack([-y[L - 1 - i:N - 1 - i] for i in range(na)] + [u[L - i:N - i] for i in range(nb)])
put("arx.n16384.theta", np.linalg.lstsq(rows, y[L:], rcond=None)[0])

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference.txt"), "w") as f:
    f.write("# Reference values for the plantfit tests, written by gen_reference.py.\n")
    f.write("\n".join(lines) + "\n")
