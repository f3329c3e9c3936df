#!/usr/bin/env python3
"""The full-size outputs of meridia-cli checked as a maker would: the template PDF rendered
with pdftoppm and measured, the SVG opened with rsvg-convert, the millimetre DXF read with
ezdxf and compared with the screen-layout DXF, and bad input refused without a file left behind.

Usage: full_size_check.py MERIDIA_CLI WORK_DIR CASE
Exits 77 when a case needs hour lines and the geometry draws none yet.
"""
import math
import os
import shutil
import stat
import subprocess
import sys

CLI, WORK, CASE = sys.argv[1], sys.argv[2], sys.argv[3]
SKIP = 77


def run(*args, expect=0):
    p = subprocess.run([CLI, *args], capture_output=True, text=True)
    if expect is not None and p.returncode != expect:
        sys.exit(f"meridia-cli {' '.join(args)}: exit {p.returncode}, expected {expect}\n"
                 f"{p.stdout}{p.stderr}")
    return p


def fresh(name):
    folder = os.path.join(WORK, name)
    if os.path.exists(folder):
        for root, dirs, _ in os.walk(folder):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        shutil.rmtree(folder)
    os.makedirs(folder)
    return folder


def new_dial(folder, name, *options):
    path = os.path.join(folder, name)
    run("new", path, *options)
    return path


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P5", fields
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:pos + 1 + w * h]


def render_page(pdf, page, dpi, out, crop=None):
    args = ["pdftoppm", "-gray", "-r", str(dpi), "-f", str(page), "-l", str(page), "-singlefile"]
    if crop:
        x, y, w, h = crop
        args += ["-x", str(x), "-y", str(y), "-W", str(w), "-H", str(h)]
    subprocess.run(args + [pdf, out], check=True)
    return read_pgm(out + ".pgm")


def page_size_mm(pdf, page):
    info = subprocess.run(["pdfinfo", "-f", str(page), "-l", str(page), pdf],
                          capture_output=True, text=True, check=True).stdout
    for line in info.splitlines():
        words = line.split()
        if (words[:3] == ["Page", str(page), "size:"]) or words[:2] == ["Page", "size:"]:
            parts = line.split(":")[1].split()
            return float(parts[0]) * 25.4 / 72, float(parts[2]) * 25.4 / 72
    sys.exit(f"no size for page {page} of {pdf}:\n{info}")


def dark_runs(values):
    """(start, length) of the runs of dark pixels."""
    runs, start = [], None
    for i, v in enumerate(values + [255]):
        if v < 128 and start is None:
            start = i
        elif v >= 128 and start is not None:
            runs.append((start, i - start))
            start = None
    return runs


def measure_scale_bars(pdf, page, margin=10.0, dpi=254):
    """The horizontal and vertical 100 mm bars of a sheet, in mm as printed."""
    px = dpi / 25.4
    w_mm, h_mm = page_size_mm(pdf, page)
    w, h, pixels = render_page(pdf, page, dpi, os.path.join(WORK, "page"))
    # The bar's pen is 0.3 mm wide and its ticks leave it on one side: of the lines of pixels
    # across the bar, those that miss the ticks give its length (flat caps).
    def length(lines):
        runs = [n for line in lines for _, n in dark_runs(line) if n > 90 * px]
        return min(runs) if runs else 0
    y = round((h_mm - margin + 2.5) * px)
    best = length(list(pixels[r * w:(r + 1) * w]) for r in range(y - 4, y + 5))
    x = round((margin - 2.5) * px)
    best_v = length([pixels[r * w + c] for r in range(h)] for c in range(x - 4, x + 5))
    # Flat caps: the run is the bar itself.
    return best / px, best_v / px


def case_scale():
    folder = fresh("scale")
    sol = new_dial(folder, "d.sol", "--latitude", "45,0", "--declination", "30,0")
    for options in ([], ["--paper", "A3", "--landscape"], ["--single-page"]):
        pdf = os.path.join(folder, "t.pdf")
        run("template", sol, pdf, *options)
        page = 1 if "--single-page" in options else 2
        horizontal, vertical = measure_scale_bars(pdf, page)
        for name, value in (("horizontal", horizontal), ("vertical", vertical)):
            if abs(value - 100) > 0.2:
                sys.exit(f"{options}: the {name} bar measures {value:.3f} mm")
        print(f"{options or ['A4']}: bars {horizontal:.2f} mm and {vertical:.2f} mm")


def case_geometry():
    """On the single page, the noon line of a wall declining 30 degrees east at 45 N stands
    straight below the foot and starts 0.08 of the height below it (80 mm on a dial 100 cm
    high), measured from the frame's corner."""
    folder = fresh("geometry")
    sol = new_dial(folder, "d.sol", "--latitude", "45,0", "--declination", "30,0")
    pdf = os.path.join(folder, "t.pdf")
    dxf = os.path.join(folder, "d.dxf")
    run("render", sol, "--dxf-mm", dxf)
    if "hour-lines" not in layers_with_entities(dxf):
        print("the geometry draws no hour lines yet")
        return SKIP
    run("template", sol, pdf, "--single-page")
    dpi = 254
    px = dpi / 25.4
    # The frame's top-left corner: the first grey frame line in the page's margin corner.
    w, h, pixels = render_page(pdf, 1, dpi, os.path.join(WORK, "corner"), (0, 0, 600, 600))
    corner_y = next(r for r in range(h) if sum(pixels[r * w + c] < 200 for c in range(w)) > 300)
    # Where the top frame line begins: the vertical scale bar in the margin beside the frame is
    # dark over as many rows as the frame's left edge, but it is no horizontal run.
    row = corner_y + 1
    corner_x = next(c for c in range(w - 50)
                    if all(pixels[row * w + c + i] < 200 for i in range(50)))
    # The noon line near x = 700 mm, between 60 and 200 mm below the foot.
    x0 = corner_x + round(690 * px)
    y0 = corner_y
    w, h, pixels = render_page(pdf, 1, dpi, os.path.join(WORK, "noon"),
                               (x0, y0, round(20 * px), round(200 * px)))
    column_darkness = [sum(255 - pixels[r * w + c] for r in range(round(100 * px), h))
                       for c in range(w)]
    noon = max(range(w), key=lambda c: column_darkness[c])
    noon_mm = (x0 + noon - corner_x) / px
    if abs(noon_mm - 700) > 0.3:
        sys.exit(f"the noon line stands {noon_mm:.2f} mm from the left edge, not 700")
    start = next(r for r in range(round(30 * px), h)
                 if min(pixels[r * w + c] for c in range(noon - 2, noon + 3)) < 128)
    start_mm = start / px
    if abs(start_mm - 80) > 0.3:
        sys.exit(f"the noon line starts {start_mm:.2f} mm below the foot, not 80")
    print(f"noon line at {noon_mm:.2f} mm, from {start_mm:.2f} mm below the foot")


def layers_with_entities(path):
    import ezdxf
    doc = ezdxf.readfile(path)
    return {e.dxf.layer for e in doc.modelspace()}


def case_svg():
    folder = fresh("svg")
    sol = new_dial(folder, "d.sol", "--height", "100", "--width", "140")
    svg = os.path.join(folder, "d.svg")
    run("render", sol, "--svg", svg)
    text = open(svg, encoding="utf-8").read()
    if 'width="1400mm"' not in text or 'height="1000mm"' not in text:
        sys.exit("the SVG is not sized 1400 x 1000 mm:\n" + text[:400])
    if 'viewBox="0 0 1400 1000"' not in text:
        sys.exit("the SVG's user unit is not the millimetre")
    for group in ("frame", "hour-lines", "hour-labels", "date-curves", "clock-hour-curves",
                  "gnomon"):
        if f'<g id="{group}">' not in text:
            sys.exit(f"no group {group}")
    png = os.path.join(folder, "d.png")
    # At 25.4 dots per inch a millimetre is a pixel.
    subprocess.run(["rsvg-convert", "--dpi-x", "25.4", "--dpi-y", "25.4", "-o", png, svg],
                   check=True)
    with open(png, "rb") as f:
        head = f.read(24)
    width, height = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    if (width, height) != (1400, 1000):
        sys.exit(f"rsvg-convert gives {width} x {height} pixels")
    print("SVG 1400 x 1000 mm, six groups, opened by rsvg-convert")


def case_dxf():
    import ezdxf
    folder = fresh("dxf")
    sol = new_dial(folder, "d.sol", "--latitude", "40,0", "--declination", "30,0")
    mm = os.path.join(folder, "mm.dxf")
    screen = os.path.join(folder, "screen.dxf")
    run("render", sol, "--size", "1200x800", "--dxf", screen, "--dxf-mm", mm)
    doc = ezdxf.readfile(mm)
    if doc.header.get("$INSUNITS") != 4 or doc.header.get("$MEASUREMENT") != 1:
        sys.exit("the DXF does not declare millimetres")
    names = {layer.dxf.name for layer in doc.layers}
    wanted = {"frame", "hour-lines", "hour-labels", "date-curves", "clock-hour-curves", "gnomon"}
    if not wanted <= names:
        sys.exit(f"layers missing: {wanted - names}")
    used = layers_with_entities(mm)
    if "frame" not in used or "gnomon" not in used:
        sys.exit(f"no frame or gnomon marks: {used}")
    if "hour-lines" not in used:
        print("layers and units right; the geometry draws no hour lines yet")
        return SKIP
    if not any(e.dxftype() == "TEXT" and e.dxf.layer == "hour-labels" for e in doc.modelspace()):
        sys.exit("no hour numbers as text")

    # Every vertex of the geometry's layers, scaled to the screen layout, lies within a pixel of
    # a vertex of the screen DXF. The screen fits 140 x 100 cm into 1200 x 800: 0.8 px a mm.
    scale = 800 / 1000
    vertices = set()
    for e in ezdxf.readfile(screen).modelspace():
        if e.dxftype() == "POLYLINE":
            for v in e.vertices:
                vertices.add((round(v.dxf.location.x), round(v.dxf.location.y)))
    checked = 0
    for e in doc.modelspace():
        if e.dxf.layer not in ("hour-lines", "date-curves", "clock-hour-curves"):
            continue
        points = e.get_points("xy") if e.dxftype() == "LWPOLYLINE" else \
            [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        for x, y in points:
            sx, sy = x * scale, y * scale
            near = any((round(sx) + dx, round(sy) + dy) in vertices
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if not near:
                sys.exit(f"vertex ({x:.2f}, {y:.2f}) mm = ({sx:.2f}, {sy:.2f}) px has no "
                         f"screen vertex within 1 px ({e.dxf.layer})")
            checked += 1
    print(f"{checked} vertices within 1 px of the screen DXF")


def expect_refusal(folder, target, args, words, status=None):
    before = set(os.listdir(os.path.dirname(target))) if os.path.isdir(os.path.dirname(target)) \
        else set()
    p = run(*args, expect=None)
    if p.returncode == 0:
        sys.exit(f"{args}: accepted")
    if status is not None and p.returncode != status:
        sys.exit(f"{args}: exit {p.returncode}, expected {status}: {p.stderr}")
    if words.lower() not in p.stderr.lower():
        sys.exit(f"{args}: the message does not say '{words}': {p.stderr}")
    after = set(os.listdir(os.path.dirname(target))) if os.path.isdir(os.path.dirname(target)) \
        else set()
    if after - before:
        sys.exit(f"{args}: left {after - before} behind")
    print(f"refused ({p.returncode}): {p.stderr.strip().splitlines()[0]}")


def case_bad_input():
    folder = fresh("bad")
    sol = new_dial(folder, "d.sol")
    out = os.path.join(folder, "out", "t.pdf")
    os.makedirs(os.path.dirname(out))
    expect_refusal(folder, out, ["template", os.path.join(folder, "missing.sol"), out],
                   "missing.sol", 3)
    corrupt = os.path.join(folder, "corrupt.sol")
    with open(corrupt, "wb") as f:
        f.write(b"not a dial")
    expect_refusal(folder, out, ["template", corrupt, out], "corrupt.sol", 3)
    expect_refusal(folder, out, ["template", sol, out, "--paper", "A5"], "A4|Letter|A3", 2)
    expect_refusal(folder, out, ["template", sol, out, "--overlap", "-5"], "overlap", 2)
    expect_refusal(folder, out, ["template", sol, out, "--overlap", "lots"], "millimetres", 2)
    for loose in ("0x10", " 12", "12 ", "inf", "nan", "1,5"):
        expect_refusal(folder, out, ["template", sol, out, "--overlap", loose], "millimetres", 2)
    expect_refusal(folder, out, ["template", sol, out, "--overlap", "140"], "overlap", 2)
    expect_refusal(folder, out, ["template", sol, out, "--margin", "1e9"], "margin", 2)
    expect_refusal(folder, out, ["template", sol, out, "--margin", "-1"], "margin", 2)
    huge = new_dial(folder, "huge.sol", "--height", "1000", "--width", "9000")
    expect_refusal(folder, out, ["template", huge, out], "more than 500", 1)
    # A folder no one may write: refused even to the super-user, nothing left in it.
    locked = os.path.join(folder, "locked")
    os.makedirs(locked)
    os.chmod(locked, stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP)
    target = os.path.join(locked, "t.pdf")
    expect_refusal(folder, target, ["template", sol, target], "t.pdf", 3)
    expect_refusal(folder, target, ["render", sol, "--svg", target], "t.pdf", 3)
    expect_refusal(folder, target, ["render", sol, "--dxf-mm", target], "t.pdf", 3)
    # A good template written over the same name leaves no temporary file either.
    run("template", sol, out)
    if sorted(os.listdir(os.path.dirname(out))) != ["t.pdf"]:
        sys.exit(f"left behind: {os.listdir(os.path.dirname(out))}")


def case_summary():
    """The assembly page counts the sheets in words that fit the count: one sheet has no grid
    and no overlap to speak of."""
    folder = fresh("summary")
    cases = [(("--height", "20", "--width", "15"), "1 sheet of 210 × 297 mm"),
             (("--height", "100", "--width", "140"), "sheets of 210 × 297 mm, in ")]
    for options, expected in cases:
        sol = new_dial(folder, "d.sol", *options)
        pdf = os.path.join(folder, "t.pdf")
        run("template", sol, pdf)
        text = subprocess.run(["pdftotext", "-f", "1", "-l", "1", pdf, "-"],
                              capture_output=True, text=True, check=True).stdout
        if expected not in text:
            sys.exit(f"the assembly page of a {options[1]} x {options[3]} cm dial lacks "
                     f"'{expected}':\n{text}")


def case_looks():
    """A family's own colour and width and the texts' font, read back as the tools see them: the
    millimetre DXF and the screen DXF with ezdxf, the SVG's style rules, the template's colour
    rendered by pdftoppm."""
    import ezdxf
    folder = fresh("looks")
    sol = new_dial(folder, "d.sol", "--height", "40", "--width", "56", "--colours", "black",
                   "--colour", "half-hours=#1e90ff", "--colour", "numbers=#800000",
                   "--line-width", "hour-lines=1.3", "--number-font", "DejaVu Serif")
    mm, screen, svg, pdf = (os.path.join(folder, n) for n in ("mm.dxf", "s.dxf", "d.svg", "t.pdf"))
    run("render", sol, "--dxf-mm", mm, "--dxf", screen, "--svg", svg)
    run("template", sol, pdf)

    doc = ezdxf.readfile(mm)
    blue, wide = 0, 0
    for e in doc.modelspace().query("POLYLINE LWPOLYLINE"):
        if e.dxf.layer != "hour-lines":
            continue
        if e.dxf.hasattr("true_color"):
            if e.rgb != (0x1E, 0x90, 0xFF) or e.dxf.color == 256:
                sys.exit(f"a half hour in {e.rgb}, index {e.dxf.color}")
            blue += 1
        else:
            if e.dxf.lineweight != 120 or abs(e.dxf.const_width - 1.3) > 1e-9:
                sys.exit(f"a whole hour of lineweight {e.dxf.lineweight}, width "
                         f"{e.dxf.const_width}")
            wide += 1
    if blue == 0 or wide == 0:
        sys.exit(f"{blue} blue half hours, {wide} whole hours 1.3 mm wide")
    numbers = [e for e in doc.modelspace().query("TEXT") if e.dxf.layer == "hour-labels"]
    if not numbers or any(e.rgb != (0x80, 0, 0) for e in numbers):
        sys.exit("the hour numbers are not maroon")
    style = doc.styles.get("Standard")
    if not style.has_extended_font_data or style.get_extended_font_data()[0] != "DejaVu Serif":
        sys.exit("the text style does not name the font")

    half = [e for e in ezdxf.readfile(screen).modelspace().query("POLYLINE")
            if e.dxf.layer == "HALF-HOURS"]
    if not half or any(e.rgb != (0x1E, 0x90, 0xFF) for e in half):
        sys.exit("the screen DXF has no half hours of their own colour")

    text = open(svg, encoding="utf-8").read()
    for rule in ("#hour-lines .half-hours polyline, #hour-lines .half-hours path "
                 "{ stroke: #1e90ff; stroke-width: 0.25 }",
                 "#hour-lines .hour-lines polyline, #hour-lines .hour-lines path "
                 "{ stroke: #000000; stroke-width: 1.3 }",
                 "#hour-labels .numbers text { fill: #800000; font-family: 'DejaVu Serif' }"):
        if rule not in text:
            sys.exit("the SVG lacks the rule " + rule)
    subprocess.run(["rsvg-convert", "-o", os.path.join(folder, "d.png"), svg], check=True)

    # The dial's sheet of the template in colour: the half hours' blue is there.
    out = os.path.join(folder, "sheet")
    subprocess.run(["pdftoppm", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, out],
                   check=True)
    data = open(out + ".ppm", "rb").read()
    pixels = data[data.index(b"255\n") + 4:]
    bluish = sum(1 for i in range(0, len(pixels) - 2, 3)
                 if pixels[i] < 120 and pixels[i + 1] > 110 and pixels[i + 2] > 200)
    if bluish < 20:
        sys.exit(f"only {bluish} pixels of the half hours' blue on the template's first page")
    print(f"{blue} half hours blue and {wide} hours 1.3 mm in the DXF, the SVG's rules, "
          f"{bluish} blue pixels on the template")


def case_texts():
    """Texts beyond ASCII in the millimetre DXF read back by ezdxf as they were typed: the
    motto and a date line's label in Spanish and the signs of the zodiac."""
    import ezdxf
    folder = fresh("texts")
    sol = new_dial(folder, "d.sol", "--height", "40", "--width", "56", "--zodiac", "on",
                   "--motto", "SUEÑO Y SOMBRA", "--date-line", "06-10=Cumpleaños de Ana")
    mm = os.path.join(folder, "mm.dxf")
    run("render", sol, "--dxf-mm", mm)
    texts = {}
    # Letters of Windows-1252 as its bytes, the file's code page; the signs as \U+ escapes,
    # which ezdxf's plain reader leaves as they stand.
    for e in ezdxf.readfile(mm).modelspace().query("TEXT"):
        texts.setdefault(e.dxf.layer, []).append(ezdxf.decode_dxf_unicode(e.dxf.text))
    if texts.get("motto") != ["SUEÑO Y SOMBRA"]:
        sys.exit(f"the motto reads {texts.get('motto')}")
    if "Cumpleaños de Ana" not in texts.get("date-lines", []):
        sys.exit(f"the date line reads {texts.get('date-lines')}")
    signs = set(texts.get("zodiac", []))
    if not signs or not signs <= {chr(c) for c in range(0x2648, 0x2654)}:
        sys.exit(f"the zodiac reads {sorted(signs)}")
    print(f"the motto, the label and {len(signs)} signs read back as written")


CASES = {"scale": case_scale, "geometry": case_geometry, "svg": case_svg, "dxf": case_dxf,
         "bad_input": case_bad_input, "summary": case_summary, "looks": case_looks,
         "texts": case_texts}

if __name__ == "__main__":
    os.makedirs(WORK, exist_ok=True)
    sys.exit(CASES[CASE]() or 0)
