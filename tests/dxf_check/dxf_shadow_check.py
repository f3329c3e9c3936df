#!/usr/bin/python3
"""Checks a DXF export against the sky: every vertex must be where the gnomon tip's shadow falls.

For each vertex the sun direction is recovered from the wall point and the gnomon tip (a plain
3-D computation, independent of the program's dial formulas), giving an hour angle H and a sun
declination d. Then every polyline must be one of:
  - a straight solar hour line: the same H at every vertex, a multiple of 15/(n+1) degrees;
  - a date curve: the same d at every vertex, the declination of a month position;
  - a clock-hour curve: H = 15 h + longitude + equation of time for the day whose sun
    declination is d, with the same clock hour h at every vertex.
Vertices on the edge of the drawing rectangle end a clipped piece: they lie on a chord, not on
the curve, and only the straight lines check them. Collapsed segments (drawing point 0, 0) carry
no geometry and are skipped.

Usage: dxf_shadow_check.py MERIDIA_CLI WORKDIR NAME [options of meridia-cli new]
"""
import json
import math
import os
import subprocess
import sys

import ezdxf
from ezdxf import recover


def sun_declination(n):
    def p1(n):
        return -8.36572 - 0.459855 * n + 0.0110752 * n**2 - 5.69044e-05 * n**3 + 8.3194e-08 * n**4

    def p2(m):
        return (2340.6 - 35.7882 * m + 0.223013 * m**2 - 0.000698147 * m**3 + 1.08085e-06 * m**4
                - 6.5556e-10 * m**5)
    if n <= 79:
        return p2(n + 365)
    if n <= 263:
        return p1(n)
    return p2(n)


def equation_of_time(n):
    a = math.radians(1.9713 * n + 199)
    b = math.radians(0.9856 * n + 175)
    return (595 * math.sin(a) + 442 * math.sin(b)) / 60


def month_declination(x):
    c = [-9.56142579205312, 6.97423698299795, 3.50167028249568, -0.942425305145018,
         0.0234849906027076, 0.00333332627711212]
    t = x - 6 if x > 7 else x
    p = sum(ci * t**i for i, ci in enumerate(c))
    return -p if x > 7 else p


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


class Sky:
    """Wall, gnomon and sun in east-north-up coordinates, the foot at the origin."""

    def __init__(self, record):
        phi = record["Latitude"]
        dec = record["Declination"]
        self.phi = phi
        self.normal = (math.sin(dec), -math.cos(dec), 0.0)  # out of the wall
        self.right = (math.cos(dec), math.sin(dec), 0.0)    # to the right, facing the wall
        self.down = (0.0, 0.0, -1.0)
        length = record["GnomonLength"]
        south_pole = (0.0, -math.cos(phi), -math.sin(phi))
        self.tip = tuple(length * c for c in south_pole)
        self.foot_x = record["FootX"]

    def sun_at(self, x, y):
        """Hour angle and declination, degrees, of the sun that puts the shadow at (x, y)."""
        p = tuple((x - self.foot_x) * r + y * d for r, d in zip(self.right, self.down))
        s = tuple(t - q for t, q in zip(self.tip, p))
        norm = math.sqrt(dot(s, s))
        s = tuple(c / norm for c in s)
        pole = (0.0, math.cos(self.phi), math.sin(self.phi))
        meridian = (0.0, -math.sin(self.phi), math.cos(self.phi))
        d = math.degrees(math.asin(max(-1.0, min(1.0, dot(s, pole)))))
        h = math.degrees(math.atan2(-s[0], dot(s, meridian)))
        return h, d


def nearest_multiple(value, step):
    k = round(value / step)
    return k, abs(value - k * step)


class HalfYear:
    """The days of one half year and their sun declinations."""

    def __init__(self, first, last):
        self.days = list(range(first, last + 1))
        self.decl = [sun_declination(n) for n in self.days]

    def day_for(self, d, not_before):
        """The fractional day, from not_before on, whose sun declination is d, or None.
        The vertices of a curve come in the order of their days; near a solstice the
        declination hardly moves, so the first day that fits is the one, not the best."""
        for tolerance in (0.002, 0.2):
            for i in range(len(self.days) - 1):
                if self.days[i + 1] < not_before:
                    continue
                da, db = self.decl[i], self.decl[i + 1]
                if min(da, db) - tolerance <= d <= max(da, db) + tolerance:
                    f = 0.5 if da == db else min(1.0, max(0.0, (d - da) / (db - da)))
                    return max(not_before, self.days[i] + f)
        return None


def main():
    cli, work, name, new_options = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    os.makedirs(work, exist_ok=True)
    base = os.path.join(work, name)
    document = base + ".sol"
    subprocess.run([cli, "new", document] + new_options, check=True, stdout=subprocess.DEVNULL)
    subprocess.run([cli, "render", document, "--dxf", base + ".dxf", "--save", base + ".drawn.sol"],
                   check=True)
    record = json.loads(subprocess.run([cli, "info", base + ".drawn.sol"], check=True,
                                       capture_output=True, text=True).stdout)

    doc, auditor = recover.readfile(base + ".dxf")
    assert not auditor.errors, f"DXF reader found errors: {auditor.errors}"
    ezdxf.readfile(base + ".dxf")  # the strict reader too

    sky = Sky(record)
    width, height = record["DrawWidth"], record["DrawHeight"]
    step = 15.0 / (record["Subdivisions"] + 1)
    lon = record["Longitude"]
    month_step = 1.0 / (record["MonthDivisions"] + 1)
    months = [month_declination(m + j * month_step) for m in (1, 2, 3, 7, 8, 9)
              for j in range(record["MonthDivisions"] + 1)] + [month_declination(4),
                                                                month_declination(10)]
    halves = [HalfYear(-6, 171), HalfYear(171, 360)]

    polylines = list(doc.modelspace().query("POLYLINE"))
    assert len(polylines) > 2, "no dial lines in the DXF"
    counts = {"hour line": 0, "date curve": 0, "clock-hour curve": 0}
    worst = {"hour line": 0.0, "date curve": 0.0, "clock-hour curve": 0.0}
    for index, line in enumerate(polylines[:-2]):  # the last two are the foot cross
        points = []
        for v in line.vertices:
            x, y = v.dxf.location.x, height - v.dxf.location.y
            assert math.isfinite(x) and math.isfinite(y), f"polyline {index}: non-finite vertex"
            if x == 0 and y == 0:
                continue
            edge = min(abs(x), abs(x - width), abs(y), abs(y - height)) < 1e-3
            points.append((x, y, edge))
        if not points:
            continue
        suns = [sky.sun_at(x, y) for x, y, _ in points]
        inner = [s for s, p in zip(suns, points) if not p[2]] or suns

        # Straight solar hour line: one hour angle for every vertex.
        k, err = nearest_multiple(suns[0][0], step)
        spread = max(abs(h - k * step) for h, _ in suns)
        if spread < 0.01:
            counts["hour line"] += 1
            worst["hour line"] = max(worst["hour line"], spread)
            continue
        # Date curve: one sun declination, that of a month position.
        target = min(months, key=lambda m: abs(m - inner[0][1]))
        spread = max(abs(d - target) for _, d in inner)
        if spread < 0.01:
            counts["date curve"] += 1
            worst["date curve"] = max(worst["date curve"], spread)
            continue
        # Clock-hour curve: one clock hour, after the longitude and the equation of time.
        best = None
        for days in halves:
            hours = []
            day = days.days[0]
            for h, d in inner:
                day = days.day_for(d, day)
                if day is None:
                    break
                hours.append((h - lon - equation_of_time(day) / 4) / 15)
            else:
                kh, _ = nearest_multiple(hours[0] * 15, step)
                spread = max(abs(hh * 15 - kh * step) for hh in hours) / 15 * 60  # minutes
                if best is None or spread < best:
                    best = spread
        if best is not None and best < 0.75:
            counts["clock-hour curve"] += 1
            worst["clock-hour curve"] = max(worst["clock-hour curve"], best)
            continue
        raise AssertionError(f"polyline {index} ({len(points)} vertices, first at "
                             f"{points[0][:2]}) is no hour line, date curve or clock-hour curve: "
                             f"sun at {suns[:3]}")

    print(f"{document}: {counts}; worst deviations: hour lines {worst['hour line']:.2e} deg, "
          f"date curves {worst['date curve']:.2e} deg, "
          f"clock-hour curves {worst['clock-hour curve']:.2e} min")
    assert counts["hour line"] > 0


if __name__ == "__main__":
    main()
