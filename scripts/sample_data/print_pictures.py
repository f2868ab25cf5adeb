#!/usr/bin/env python3
"""Draws the pictures that a page layout may ask for: the unit's installation, and the corner of each wall."""

from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "data" / "pictures" / "print"
INK, FRAME, PANEL, INSULATION = "#3a4757", "#9aa5b1", "#eef3f7", "#f6e7b4"
WALLS_OF_PROFILE = {40: (25, 40), 50: (50,), 60: (50, 60)}


def rect(x, y, width, height, fill):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}" stroke="{INK}"/>'


def label(x, y, text):
    return f'<text x="{x}" y="{y}" font-family="Liberation Sans" font-size="12" fill="{INK}">{text}</text>'


def write(name, width, height, shapes):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">', *shapes, "</svg>\n"]
    (FOLDER / f"{name}.svg").write_text("\n".join(lines))


def unit(name, base):
    top = 100 - base - 80
    shapes = [rect(20, top, 200, 80, FRAME)] + [rect(25 + 65 * n, top + 5, 60, 70, PANEL) for n in range(3)]
    if base:
        shapes.append(rect(20, 100 - base, 200, base, INK))
    write(name, 240, 110, shapes + [f'<path d="M4 100H236" stroke="{INK}" stroke-width="2"/>'])


def corner(wall, profile):
    """A section through a frame profile and the two panels that meet it, one unit to a millimetre."""
    write(f"PROF{wall}-{profile}", 200, 200, [
        rect(20 + profile, 20, 170 - profile, wall, INSULATION),
        rect(20, 20 + profile, wall, 170 - profile, INSULATION),
        rect(20, 20, profile, profile, FRAME),
        rect(24, 24, profile - 8, profile - 8, "#ffffff"),
        label(22, 14, f"{profile} mm"),
        label(140, 24 + wall / 2, f"{wall} mm"),
    ])


if __name__ == "__main__":
    unit("unita", 0)
    unit("unitabas", 10)
    for profile, walls in WALLS_OF_PROFILE.items():
        for wall in walls:
            corner(wall, profile)
