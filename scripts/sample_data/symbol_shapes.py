"""The pen, the palette and the components from which the section symbols are put together.

A deck is 100 units high, y grows downwards, and the air flows from left to right. Every function returns SVG text.
Symbols are mirrored where the air flows the other way, so they carry no lettering.
"""

import math

DECK = 100
RAIL = 5  # the frame profile along the top and the bottom
TOP, BOTTOM = 10, 90  # of a component that fills the casing

INK, WHITE, CASING, FRAME, STEEL, DARK = "#263238", "#ffffff", "#f6f8fa", "#b4c0c9", "#dde4e9", "#78909c"
HOT, HOT_FILL, COLD, COLD_FILL = "#c62828", "#fbdcd7", "#1565c0", "#d6e9fa"
WATER, MEDIUM, GREEN, FLAME, SAND = "#8ec9ee", "#fdf0c8", "#d5ebd9", "#f9a825", "#e8dcc3"
THIN, NORMAL, BOLD = 0.5, 1, 1.8


def _number(value):
    return f"{round(value, 2) + 0:g}"


def _element(name, fill, stroke, pen, **attributes):
    attributes.update(fill=fill, stroke=stroke if stroke != INK else None, stroke_width=pen if pen != NORMAL else None)
    text = " ".join(f'{key.replace("_", "-")}="{value if isinstance(value, str) else _number(value)}"'
                    for key, value in attributes.items() if value is not None)
    return f"<{name} {text}/>\n"


def rect(x, y, w, h, fill=WHITE, stroke=INK, width=NORMAL, radius=None):
    return _element("rect", fill, stroke, width, x=x, y=y, width=w, height=h, rx=radius)


def circle(x, y, r, fill=WHITE, stroke=INK, width=NORMAL):
    return _element("circle", fill, stroke, width, cx=x, cy=y, r=r)


def path(d, fill=None, stroke=INK, width=NORMAL, dash=None):
    return _element("path", fill, stroke, width, d=d, stroke_dasharray=dash)


def line(*points, stroke=INK, width=NORMAL, dash=None):
    return path("M" + " ".join(f"{_number(x)},{_number(y)}" for x, y in points), None, stroke, width, dash)


def polygon(*points, fill=WHITE, stroke=INK, width=NORMAL):
    return path("M" + " ".join(f"{_number(x)},{_number(y)}" for x, y in points) + "Z", fill, stroke, width)


def group(transform, *parts):
    return f'<g transform="{transform}">\n{"".join(parts)}</g>\n'


def spread(start, end, count):
    """The middles of `count` equal parts."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def picture(w, h, *parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<g fill="none" stroke="{INK}" stroke-linejoin="round" stroke-linecap="round">\n{"".join(parts)}</g>\n</svg>\n')


def section(w, *parts, h=DECK):
    """A length of casing with its components."""
    return picture(w, h, rect(0, 0, w, h, CASING, DARK, THIN), *parts, rect(0, 0, w, RAIL, FRAME, "none"),
                   rect(0, h - RAIL, w, RAIL, FRAME, "none"),
                   *(line((0, y), (w, y), width=width) for y, width in [(0, NORMAL), (RAIL, THIN), (h - RAIL, THIN), (h, NORMAL)]))


def mirrored(w, *parts):
    return group(f"translate({w},0) scale(-1,1)", *parts)


def laid_flat(*parts):
    """Swaps x and y."""
    return group("matrix(0,1,1,0,0,0)", *parts)


def arrow(*points, colour=DARK):
    (x0, y0), (x1, y1) = points[-2:]
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return line(*points, stroke=colour, width=1.4) + group(
        f"translate({x1},{y1}) rotate({_number(angle)})", polygon((2, 0), (-5, -3.2), (-5, 3.2), fill=colour, stroke="none"))


def partition(x0, y0, x1, y1):
    return line((x0, y0), (x1, y1), width=BOLD)


def door(x, w, top=11, bottom=89):
    return (rect(x, top, w, bottom - top, WHITE, radius=2)
            + "".join(rect(x - 1.2, y - 3.5, 2.4, 7, DARK, width=THIN) + rect(x + w - 6.5, y - 4, 2.4, 8, INK, "none", radius=1)
                      for y in (top + 26, bottom - 22)))


def tray(x, w):
    return polygon((x, 88), (x + w, 88), (x + w, 95), (x, 92), fill=WATER, width=THIN)


def damper(x, y, w, h):
    """Upright, with opposed blades."""
    count = max(2, round(h / w))
    reach = min(w, h / count) * 0.33
    return rect(x, y, w, h) + "".join(
        line((x + w / 2 - reach, cy - reach * (-1) ** i), (x + w / 2 + reach, cy + reach * (-1) ** i))
        + circle(x + w / 2, cy, 1.1, INK, "none") for i, cy in enumerate(spread(y, y + h, count)))


def flat_damper(x, y, w, h):
    return laid_flat(damper(y, x, h, w))


def zigzag(x0, x1, y0, y1, folds, **pen):
    return line(*(((x0, x1)[i % 2], y0 + (y1 - y0) * i / (2 * folds)) for i in range(2 * folds + 1)), **pen)


def panel_filter(x, top=TOP, bottom=BOTTOM, w=10):
    return rect(x, top, w, bottom - top, MEDIUM) + zigzag(x, x + w, top, bottom, round((bottom - top) / 10), width=0.8)


def bag_filter(x, length, rigid=False):
    count = 4 if rigid else 5
    half = (BOTTOM - TOP) / count / 2
    tip = 3 if rigid else 1
    return "".join(polygon((x + 4, y - half), (x + length, y - tip), (x + length, y + tip), (x + 4, y + half), fill=MEDIUM, width=0.8)
                   for y in spread(TOP, BOTTOM, count)) + rect(x, TOP, 4, BOTTOM - TOP, STEEL)


def sign(x, y, colour, plus):
    return (circle(x, y, 7, WHITE, colour) + line((x - 4, y), (x + 4, y), stroke=colour, width=BOLD)
            + (line((x, y - 4), (x, y + 4), stroke=colour, width=BOLD) if plus else ""))


def coil(x, w, hot, top=TOP, bottom=BOTTOM - 2, refrigerant=False):
    colour, fill = (HOT, HOT_FILL) if hot else (COLD, COLD_FILL)
    diagonals = line((x, bottom), (x + w, top), stroke=colour, width=0.8)
    if refrigerant or not hot:
        diagonals += line((x, top), (x + w, bottom), stroke=colour, width=0.8)
    middle = (top + bottom) / 2
    if refrigerant:  # the distributor and its capillaries
        ends = "".join(line((x - 7, middle), (x, y), stroke=colour, width=THIN) for y in spread(top, bottom, 5))
        ends += circle(x - 7, middle, 2, colour, "none")
    else:
        ends = circle(x + w / 2, top + 6, 2.4, WHITE, colour) + circle(x + w / 2, bottom - 6, 2.4, WHITE, colour)
    return rect(x, top, w, bottom - top, fill) + diagonals + ends + sign(x + w / 2, middle, colour, hot)


def eliminator(x, top=TOP, bottom=BOTTOM - 2):
    return rect(x, top, 10, bottom - top) + "".join(
        line((x + 1.5, y + 2), (x + 5, y - 2), (x + 8.5, y + 2), stroke=COLD, width=0.8)
        for y in spread(top, bottom, round((bottom - top) / 6.5)))


def motor(x, y, w=20, h=15):
    """About its centre, with a level shaft."""
    return rect(x - w / 2, y - h / 2, w, h, DARK, radius=2) + "".join(
        line((x - w / 2 + 3, fin), (x + w / 2 - 3, fin), stroke=WHITE, width=THIN) for fin in spread(y - h / 2, y + h / 2, 4))


def fan_base(x, w):
    return rect(x, 84, w, 4, STEEL, width=0.8) + "".join(
        zigzag(foot - 2.5, foot + 2.5, 88, 95, 2, width=0.7) for foot in (x + 6, x + w - 6))


def scroll(reach):
    """A centrifugal fan about its shaft. It blows to the right along its top, as far as `reach`."""
    blades = "".join(group(f"rotate({angle})", line((11, 0), (16, 3), width=0.7)) for angle in range(0, 360, 24))
    return (path(f"M{reach},-33 H0 A30,30 0 0 0 -29,-1 A27,27 0 0 0 0,25 A23,23 0 0 0 21,-3 H{reach} Z", GREEN)
            + circle(0, 0, 17) + blades + circle(0, 0, 11, WHITE, width=THIN) + arrow((20, -19), (reach - 5, -19)))


def plug_fan(x, y, r):
    """From its inlet wall at `x`; `r` is the impeller's radius."""
    a, b, c = x + 0.35 * r, x + 0.55 * r, x + 1.05 * r
    return (polygon((x, y - 0.8 * r), (a, y - 0.58 * r), (a, y + 0.58 * r), (x, y + 0.8 * r), fill=STEEL)
            + polygon((a, y - 0.66 * r), (b, y - r), (c, y - r), (c, y + r), (b, y + r), (a, y + 0.66 * r), fill=GREEN)
            + "".join(line((b, y + k * r), (c, y + k * r), width=THIN) for k in (-0.7, -0.28, 0.28, 0.7))
            + line((b, y - r), (b, y + r), width=THIN))


def pump(x, y):
    return circle(x, y, 6) + polygon((x, y - 6), (x + 5.2, y + 3), (x - 5.2, y + 3), fill=COLD, stroke="none")


def spray_bank(x, towards=1, nozzles=4, bottom=78):
    return line((x, TOP + 2), (x, bottom + 8), stroke=COLD, width=BOLD) + "".join(
        line((x + 2 * towards, y), (x + 18 * towards, y + dy), stroke=COLD, width=0.7, dash="2 2")
        for y in spread(TOP + 2, bottom, nozzles) for dy in (-6, 0, 6))


def plate_pack(x, y, r, upright):
    """A square pack on its corner."""
    side = r * math.sqrt(2) / 2
    plates = "".join(line((-side, p), (side, p), stroke=DARK, width=THIN) for p in spread(-side, side, 12))
    return group(f"translate({x},{y}) rotate({-45 if upright else 45})", rect(-side, -side, 2 * side, 2 * side, STEEL), plates,
                 rect(-side, -side, 2 * side, 2 * side, None, width=1.4))


def wheel(x, top, bottom):
    """Seen from its rim."""
    middle, half = (top + bottom) / 2, (bottom - top) / 2
    ribs = "".join(line((x - 11, y), (x + 11, y), stroke=DARK, width=THIN)
                   for y in (middle + half * math.sin(math.radians(a)) for a in range(-72, 73, 8)))
    return (rect(x - 11, top, 22, bottom - top, STEEL, width=1.4, radius=3) + ribs + rect(x - 15, middle - 3, 30, 6, DARK)
            + sign(x, middle - half / 2, HOT, True) + sign(x, middle + half / 2, COLD, False))
