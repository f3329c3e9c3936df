#!/usr/bin/env python3
"""meridia-cli geometry checked three ways: its JSON has exactly the members a reader expects;
its strokes are the millimetre DXF's (read with ezdxf), vertex for vertex, to 0.001 mm, and the
CSV holds the same vertices; and its own plane, nodus and directions put the sun where the
strokes say (hour lines at their hour angle, each date curve at one declination, nothing where
the sun cannot shine on the planes drawn by projection); and the worst points `verify` names
are vertices of the geometry's strokes.

Usage: geometry_check.py MERIDIA_CLI WORK_DIR CASE
"""
import csv
import io
import json
import math
import os
import shutil
import subprocess
import sys

CLI, WORK, CASE = sys.argv[1], sys.argv[2], sys.argv[3]
SKIP = 77

# The dial of each case: the options of `meridia-cli new`.
CASES = {
    "original": ["--latitude", "40,0", "--declination", "30,0"],
    "horizontal_52n": ["--latitude", "52,0", "--reclination", "90"],
    "reclined_40": ["--latitude", "45,0", "--reclination", "40"],
    "inclined_30": ["--latitude", "45,0", "--reclination", "-30"],
    "polar": ["--latitude", "40,0", "--reclination", "50"],
    "equatorial": ["--latitude", "40,0", "--declination", "180,0", "--reclination", "40"],
    "north_wall_34s": ["--latitude", "34,0", "--latitude-side", "S"],
    "horizontal_10n": ["--latitude", "10,0", "--reclination", "90"],
    "pole_wall_50n": ["--latitude", "50,0", "--declination", "180,0", "--latitude-side", "N"],
    "zone": ["--latitude", "41,0", "--longitude", "2,17", "--longitude-side", "E",
             "--utc-offset", "+01:00", "--declination", "35,0", "--reclination", "25"],
    "accurate": ["--latitude", "33,87", "--latitude-side", "S", "--longitude", "151,2",
                 "--longitude-side", "E", "--utc-offset", "+10:00", "--sun", "accurate",
                 "--sun-year", "2027", "--declination", "20,0", "--declination-side", "W",
                 "--reclination", "15", "--nodus-height", "90"],
}

LAYER_OF = {"frame": "frame", "hour-line": "hour-lines", "date-curve": "date-curves",
            "clock-hour-curve": "clock-hour-curves", "foot-cross": "gnomon",
            "substyle": "gnomon", "gnomon-foot": "gnomon", "nodus-foot": "gnomon"}


def run(*args, expect=0):
    p = subprocess.run([CLI, *args], capture_output=True, text=True)
    if expect is not None and p.returncode != expect:
        sys.exit(f"meridia-cli {' '.join(args)}: exit {p.returncode}, expected {expect}\n"
                 f"{p.stdout}{p.stderr}")
    return p


def fresh():
    if os.path.exists(WORK):
        shutil.rmtree(WORK)
    os.makedirs(WORK)
    return WORK


def check_members(g):
    def keys(obj, wanted, where):
        if set(obj) != set(wanted):
            sys.exit(f"{where} has {sorted(obj)}, not {sorted(wanted)}")
    keys(g, ["units", "plane", "frame", "nodus", "style", "zone", "sun", "strokes"], "geometry")
    if g["units"] != "mm":
        sys.exit("units are not mm")
    keys(g["plane"], ["latitude", "longitude", "facing_azimuth", "reclination"], "plane")
    keys(g["frame"], ["width", "height"], "frame")
    keys(g["nodus"], ["foot", "height"], "nodus")
    keys(g["style"], ["foot", "length"], "style")
    keys(g["zone"], ["utc_offset_minutes", "summer_shift_hours"], "zone")
    keys(g["sun"], ["model", "start_year"], "sun")
    if not isinstance(g["zone"]["utc_offset_minutes"], int) or \
            g["zone"]["summer_shift_hours"] not in (0, 1, 2):
        sys.exit(f"zone {g['zone']}")
    if g["sun"]["model"] not in ("fits", "accurate"):
        sys.exit(f"sun {g['sun']}")
    if g["nodus"]["height"] <= 0:
        sys.exit("the nodus has no height")
    for s in g["strokes"]:
        keys(s, ["kind", "hour", "month_position", "half_year", "points"], "a stroke")
        if s["kind"] not in LAYER_OF:
            sys.exit(f"unknown kind {s['kind']}")
        if s["half_year"] not in (None, "june-december", "december-june"):
            sys.exit(f"half year {s['half_year']}")
        if (s["hour"] is None) != (s["kind"] not in ("hour-line", "clock-hour-curve")):
            sys.exit(f"hour {s['hour']} on a {s['kind']}")
        if (s["month_position"] is None) != (s["kind"] != "date-curve"):
            sys.exit(f"month position {s['month_position']} on a {s['kind']}")
        if s["month_position"] is not None and not 1 <= s["month_position"] <= 12:
            sys.exit(f"month position {s['month_position']}")


def check_against_dxf(g, dxf_path):
    import ezdxf
    polylines = [e for e in ezdxf.readfile(dxf_path).modelspace()
                 if e.dxftype() in ("POLYLINE", "LWPOLYLINE")]
    if len(polylines) != len(g["strokes"]):
        sys.exit(f"{len(g['strokes'])} strokes, {len(polylines)} DXF polylines")
    worst = 0
    for s, e in zip(g["strokes"], polylines):
        if e.dxf.layer != LAYER_OF[s["kind"]]:
            sys.exit(f"a {s['kind']} stroke is a polyline of layer {e.dxf.layer}")
        vertices = list(e.get_points("xy")) if e.dxftype() == "LWPOLYLINE" else \
            [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        if len(vertices) != len(s["points"]):
            sys.exit(f"a {s['kind']} of {len(s['points'])} points, {len(vertices)} in the DXF")
        for (x, y), (dx, dy) in zip(s["points"], vertices):
            worst = max(worst, abs(x - dx), abs(y - dy))
    if worst > 0.001:
        sys.exit(f"the strokes are up to {worst} mm from the DXF's")
    return worst


def check_csv(g, text):
    rows = list(csv.DictReader(io.StringIO(text)))
    points = [(i, s, p) for i, s in enumerate(g["strokes"]) for p in s["points"]]
    if len(rows) != len(points):
        sys.exit(f"{len(rows)} CSV rows, {len(points)} vertices")
    for row, (i, s, (x, y)) in zip(rows, points):
        if int(row["stroke"]) != i or row["kind"] != s["kind"]:
            sys.exit(f"CSV row {row} for stroke {i} ({s['kind']})")
        if abs(float(row["x"]) - x) > 1e-9 or abs(float(row["y"]) - y) > 1e-9:
            sys.exit(f"CSV row {row} for point {x}, {y}")
        if (row["hour"] == "") != (s["hour"] is None):
            sys.exit(f"CSV hour {row['hour']!r} for {s['hour']}")


def unit(v):
    n = math.sqrt(sum(c * c for c in v))
    return [c / n for c in v]


def check_shadows(g, projected):
    """The sun at each vertex, from the JSON's own frame: n, u and x = u x n."""
    phi = math.radians(g["plane"]["latitude"])
    a = math.radians(g["plane"]["facing_azimuth"])
    r = math.radians(g["plane"]["reclination"])
    n = [math.cos(r) * math.sin(a), math.cos(r) * math.cos(a), math.sin(r)]
    u = [-math.sin(r) * math.sin(a), -math.sin(r) * math.cos(a), math.cos(r)]
    x = [u[1] * n[2] - u[2] * n[1], u[2] * n[0] - u[0] * n[2], u[0] * n[1] - u[1] * n[0]]
    fx, fy = g["nodus"]["foot"]
    h = g["nodus"]["height"]
    pole = [0, math.cos(phi), math.sin(phi)]

    def sun_at(px, py):
        p = [(px - fx) * x[i] + (py - fy) * u[i] for i in range(3)]
        s = unit([h * n[i] - p[i] for i in range(3)])
        dec = math.degrees(math.asin(sum(s[i] * pole[i] for i in range(3))))
        ha = math.degrees(math.atan2(-s[0], s[2] * math.cos(phi) - s[1] * math.sin(phi)))
        alt = math.degrees(math.asin(s[2]))
        face = math.degrees(math.asin(sum(s[i] * n[i] for i in range(3))))
        return ha, dec, alt, face

    checked = 0
    for s in g["strokes"]:
        if s["kind"] not in ("hour-line", "date-curve", "clock-hour-curve"):
            continue
        declinations = []
        for px, py in s["points"]:
            ha, dec, alt, face = sun_at(px, py)
            if projected and (alt < 0.5 - 1e-6 or face < 0.5 - 1e-6):
                sys.exit(f"a {s['kind']} vertex at {px:.2f}, {py:.2f} where the sun stands "
                         f"{alt:.3f} deg above the horizon, {face:.3f} above the face")
            if s["kind"] == "hour-line":
                miss = abs((ha - 15 * s["hour"] + 180) % 360 - 180)
                if miss > 0.01:
                    sys.exit(f"hour line {s['hour']} at {px:.2f}, {py:.2f}: hour angle {ha:.4f}")
            declinations.append(dec)
            checked += 1
        if s["kind"] == "date-curve" and declinations and \
                max(declinations) - min(declinations) > 0.04:
            sys.exit(f"date curve {s['month_position']} spans declinations "
                     f"{min(declinations):.3f} to {max(declinations):.3f}")
    if checked < 100:
        sys.exit(f"only {checked} vertices of dial lines")
    return checked


def check_verify_positions(g, report):
    """Every point verify names is a vertex of a stroke of its kind in the geometry, in its frame."""
    kinds = {"hour line": "hour-line", "date curve": "date-curve",
             "clock-hour curve": "clock-hour-curve"}

    def find(kind, where, what):
        x, y = where["x_mm"], where["y_mm"]
        for s in g["strokes"]:
            if s["kind"] != kinds[kind]:
                continue
            if kind == "hour line" and "hour" in where and s["hour"] != where["hour"]:
                continue
            if kind == "date curve" and "month_position" in where and \
                    s["month_position"] != where["month_position"]:
                continue
            if any(math.hypot(px - x, py - y) <= 0.001 for px, py in s["points"]):
                return
        sys.exit(f"verify's {what} at ({x}, {y}) is no vertex of a {kind} of the geometry")

    named = 0
    hour_lines = report["hour_lines_deg"]
    # The worst hour angle may be an hour number's, which stands by a line, not on it.
    if hour_lines["points"] and hour_lines["numbers_worst"] < hour_lines["worst"]:
        find("hour line", hour_lines["where"], "worst hour line")
        named += 1
    for key, kind in (("date_curves_deg", "date curve"),
                      ("clock_hour_curves_min", "clock-hour curve")):
        if report[key]["points"]:
            find(kind, report[key]["where"], "worst " + kind)
            named += 1
    worst = report["worst_mm"]
    if worst["kind"] in kinds:
        find(worst["kind"], worst["where"], "worst point")
        named += 1
    if named == 0:
        sys.exit("verify named no point to look for")
    return named


def case_dial(name):
    folder = fresh()
    sol = os.path.join(folder, "d.sol")
    run("new", sol, *CASES[name])
    g = json.loads(run("geometry", sol, "--json").stdout)
    check_members(g)
    mm = os.path.join(folder, "mm.dxf")
    run("render", sol, "--dxf-mm", mm)
    worst = check_against_dxf(g, mm)
    check_csv(g, run("geometry", sol, "--csv").stdout)
    checked = check_shadows(g, projected=name != "original")
    named = check_verify_positions(g, json.loads(run("verify", sol, "--json").stdout))
    print(f"{name}: {len(g['strokes'])} strokes equal to the DXF's within {worst:.2g} mm; "
          f"{checked} vertices where the sun puts them; verify's {named} worst points on them")


def case_bad_input():
    folder = fresh()
    sol = os.path.join(folder, "d.sol")
    run("new", sol)
    p = run("geometry", sol, expect=2)
    if "--json" not in p.stderr:
        sys.exit("geometry without --json or --csv: " + p.stderr)
    run("geometry", sol, "--json", "--csv", expect=2)
    p = run("geometry", os.path.join(folder, "none.sol"), "--json", expect=3)
    if "none.sol" not in p.stderr:
        sys.exit("a missing document is not named: " + p.stderr)
    print("usage mistakes and a missing document refused")


def main():
    try:
        import ezdxf  # noqa: F401
    except ImportError:
        print("ezdxf is not installed")
        return SKIP
    if CASE == "bad_input":
        case_bad_input()
    else:
        case_dial(CASE)
    return 0


sys.exit(main())
