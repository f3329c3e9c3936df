#!/usr/bin/env python3
"""meridia-cli read-dial on the dials Meridia itself draws on vertical walls of every kind: the
angles of the hour lines are measured from `meridia-cli geometry --json` (at the style's foot,
from the downward vertical, positive to the left as one faces the dial), and read-dial gives
back the latitude and the declination the dial was designed for: within 0.01 degrees from the
exact angles, 0.1 from angles rounded to a tenth of a degree. Without --latitude-side it names
the other hemisphere's wall with the same lines as well.

Usage: read_dial_check.py MERIDIA_CLI WORK_DIR
"""
import json
import math
import os
import shutil
import subprocess
import sys

CLI, WORK = sys.argv[1], sys.argv[2]

# The options of `meridia-cli new`, the latitude (north +) and declination (east +) they make.
CASES = [
    ("south-east wall at 40 N", ["--latitude", "40,0", "--declination", "30,0"], 40, 30),
    ("north wall at 34 S", ["--latitude", "34,0", "--latitude-side", "S"], -34, 0),
    ("wall 150 E at 34 S", ["--latitude", "34,0", "--latitude-side", "S", "--declination",
                            "150,0", "--declination-side", "E"], -34, 150),
    ("wall 150 W at 50 N", ["--latitude", "50,0", "--latitude-side", "N", "--declination",
                            "150,0", "--declination-side", "W"], 50, -150),
    ("north wall at 50 N", ["--latitude", "50,0", "--latitude-side", "N", "--declination",
                            "180,0"], 50, 180),
    ("wall 40 W at 22 S", ["--latitude", "22,0", "--latitude-side", "S", "--declination",
                           "40,0", "--declination-side", "W"], -22, -40),
    ("wall 120 E at 15 N", ["--latitude", "15,0", "--latitude-side", "N", "--declination",
                            "120,0", "--declination-side", "E"], 15, 120),
]


def run(*args, expect=0):
    p = subprocess.run([CLI, "--lang", "original", *args], capture_output=True, text=True)
    if p.returncode != expect:
        sys.exit(f"meridia-cli {' '.join(args)}: exit {p.returncode}, expected {expect}\n"
                 f"{p.stdout}{p.stderr}")
    return p


def drawn_angles(g):
    """Each drawn hour's angle: the line's far end seen from the style's foot."""
    fx, fy = g["style"]["foot"]
    angles = {}
    for s in g["strokes"]:
        if s["kind"] != "hour-line" or s["hour"] == 0 or 12 + s["hour"] in angles:
            continue
        px, py = max(s["points"], key=lambda p: math.hypot(p[0] - fx, p[1] - fy))
        if math.hypot(px - fx, py - fy) < 1:
            continue
        angles[12 + s["hour"]] = math.degrees(math.atan2(-(px - fx), -(py - fy)))
    return angles


def off(a, b):
    return abs((a - b + 180) % 360 - 180)


def read(angles, *options):
    lines = [f"--line={h:g}={a!r}" for h, a in sorted(angles.items())]
    return json.loads(run("read-dial", *lines, *options, "--json").stdout)


def check(name, options, latitude, declination):
    sol = os.path.join(WORK, "d.sol")
    run("new", sol, *options)
    angles = drawn_angles(json.loads(run("geometry", sol, "--json").stdout))
    if len(angles) < 4:
        sys.exit(f"{name}: only {len(angles)} hour lines drawn")
    side = "S" if latitude < 0 else "N"
    for rounding, within in ((0, 0.01), (0.1, 0.1)):
        measured = {h: round(a / rounding) * rounding if rounding else a
                    for h, a in angles.items()}
        r = read(measured, "--latitude-side", side)
        signed = r["declination"] * (1 if r["declination_side"] == "E" else -1)
        if r["latitude_side"] != side or abs(r["latitude"] - latitude) > within or \
                off(signed, declination) > within:
            sys.exit(f"{name} from angles rounded to {rounding}: {r}")
        if "other_hemisphere" in r:
            sys.exit(f"{name}: the other hemisphere named though the side was given")
    # Without the side: the northern wall, and the southern one beside it.
    r = read(angles)
    north, south = (r, r["other_hemisphere"]) if r["latitude_side"] == "N" else (None, None)
    if north is None or south["latitude_side"] != "S":
        sys.exit(f"{name} without a side: {r}")
    given = south if side == "S" else north
    signed = given["declination"] * (1 if given["declination_side"] == "E" else -1)
    if abs(given["latitude"] - latitude) > 0.01 or off(signed, declination) > 0.01:
        sys.exit(f"{name} without a side names {north} and {south}")
    print(f"{name}: {len(angles)} lines read back")


def main():
    if os.path.exists(WORK):
        shutil.rmtree(WORK)
    os.makedirs(WORK)
    for case in CASES:
        check(*case)
    return 0


sys.exit(main())
