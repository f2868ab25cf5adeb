#!/usr/bin/env python3
"""Writes the section symbols of the unit's drawing, and the marks of a section's state.

Each family below yields (name, picture). A picture's proportions decide how wide its section is drawn.
"""

from itertools import product

from common import DATA
from symbol_shapes import *

TALL = 2 * DECK


def with_upright(name, svg):
    """Above a fan that blows upwards a section looks the same, under a name of its own."""
    return [(name, svg), (name + "vert", svg)]


def casing():
    def post(h, posts=1):
        return picture(RAIL * posts, h, *(rect(RAIL * i, 0, RAIL, h, FRAME) for i in range(posts)))

    for name in ("apre", "chiude", "apreRot", "chiudeRot"):
        yield name, post(DECK)
    for name in ("apreRec", "chiudeRec", "chiudeMono"):
        yield name, post(TALL)
    yield "giunzione", post(DECK, 2)
    for name in ("giunzioneMono", "giunzioneMonoRot", "giunzioneMonoRot1"):
        yield name, post(TALL, 2)


def plain_sections():
    for length, w in {150: 20, 200: 24, 250: 28, 500: 48, 750: 68, 1000: 88, 1250: 108}.items():
        yield from with_upright(f"vuota{length}", section(w))
    turn = arrow((12, 150), (44, 150), (44, 50), (14, 50)) + rect(70 - RAIL, 0, RAIL, TALL, FRAME)
    yield "vuotaripresadx", section(70, turn, h=TALL)
    yield "vuotaripresadx2", section(70, rect(0, DECK - RAIL, 70, 2 * RAIL, FRAME), line((0, DECK), (70, DECK)), turn, h=TALL)
    for name, y in (("equilVent1", 64), ("equilVent2", 32)):  # the perforated plate that spreads a fan's jet
        yield name, section(52, line((0, y - 17), (20, y - 20), width=THIN), line((0, y + 17), (20, y + 20), width=THIN),
                            line((20, y - 20), (20, y + 20), width=BOLD, dash="2 3.5"),
                            arrow((26, y - 5), (42, y - 13)), arrow((26, y + 5), (42, y + 13)))
    yield "equilVent1Vert", section(120, arrow((92, 88), (92, 45), (112, 45)))
    yield from with_upright("Ispezione", section(54, door(8, 38)))
    for side, y in (("Sx", 5), ("Dx", 95)):  # from above, with the door ajar
        inwards = 1 if y < 50 else -1
        yield from with_upright(f"IspezioneAFFianc{side}", section(
            54, line((8, y), (38, y + 24 * inwards), width=BOLD),
            path(f"M38,{y + 24 * inwards} Q46,{y + 13 * inwards} 46,{y}", width=THIN, dash="2 2")))
    yield "separatore", section(30, tray(3, 24), eliminator(10))
    yield "custom", section(60, path("M9,14 H51 V86 H9 Z", WHITE, DARK, dash="4 3"),
                            *(group(f"translate(30,52) rotate({a})", line((0, -9), (0, 9), stroke=DARK, width=BOLD)) for a in (0, 60, 120)))
    yield "silenziatore", section(90, *(
        path(f"M16,{y - 6.5} H82 V{y + 6.5} H16 A6.5,6.5 0 0 1 16,{y - 6.5} Z", SAND)
        + laid_flat(zigzag(y - 4.5, y + 4.5, 17, 80, 8, width=THIN)) for y in spread(6, 94, 4)))
    yield "gasHeater", section(
        120, rect(18, 48, 84, 30, HOT_FILL, radius=12), *(line((24, y), (96, y), stroke=HOT, width=2.6) for y in (20, 28, 36)),
        rect(16, 15, 8, 26, STEEL), rect(96, 15, 8, 40, STEEL), rect(17, RAIL, 6, 10, DARK), rect(7, 55, 16, 16, DARK, radius=2),
        path("M24,63 C36,48 56,56 80,63 C56,70 36,78 24,63 Z", FLAME, HOT, 0.8), path("M25,63 Q36,56 52,63 Q36,70 25,63 Z", WHITE, "none"))


def filters():
    cartridges = lambda x: rect(x, TOP, 4, 80, STEEL) + "".join(rect(x + 4, y - 6.5, 42, 13, "#546069", radius=3) for y in spread(TOP, BOTTOM, 4))
    banks = {"sintetico": (30, panel_filter), "tasca": (66, lambda x: bag_filter(x, 50)),
             "rigida": (54, lambda x: bag_filter(x, 36, rigid=True)), "carboni": (64, cartridges)}
    for name, (w, bank) in banks.items():
        yield name, section(w, bank(10))
        yield name + "Pre", section(w + 14, panel_filter(10), bank(24))
    yield "assoluto", section(64, *(rect(12, y, 40, 39, MEDIUM, width=1.4) + zigzag(14, 50, y + 1, y + 38, 7, width=0.6) for y in (10, 51)))
    yield "rotativo", section(52, rect(16, 22, 4, 56, MEDIUM), zigzag(16, 20, 22, 78, 9, width=THIN),
                              *(circle(27, y, 11, MEDIUM) + circle(27, y, 6, None, width=THIN) + circle(27, y, 2, INK) for y in (21, 79)))


def coils():
    yield from with_upright("battCalda", section(38, coil(10, 18, True, bottom=BOTTOM)))
    for suffix, extra in (("", 0), ("Sep", 16)):
        drops = eliminator(40) if extra else ""
        yield from with_upright(f"battFredda{suffix}", section(46 + extra, tray(5, 36 + extra), coil(10, 26, False), drops))
        yield f"battEvap{suffix}", section(46 + extra, tray(5, 36 + extra), coil(14, 22, False, refrigerant=True), drops)
    yield "battCond", section(44, coil(14, 20, True, bottom=BOTTOM, refrigerant=True))
    yield "battElettrica", section(44, rect(10, TOP, 24, 80, HOT_FILL),
                                   polygon((26, 24), (15, 50), (21, 50), (18, 72), (30, 43), (23, 43), fill=FLAME, stroke=HOT, width=0.8))
    for dampers, drops in product((True, False), repeat=2):
        yield "Multizona" + ("" if dampers else "NoSerr") + ("Sep" if drops else ""), section(
            110, partition(30, 48, 110, 48), coil(48, 18, True, 9, 44), tray(34, 54), coil(40, 24, False, 52, 88),
            eliminator(70, 52) if drops else "", arrow((8, 44), (26, 30)), arrow((8, 52), (26, 66)),
            *(damper(97, y, 9, 34) for y in (9, 55) if dampers))


def humidifiers():
    puffs = "".join(path(f"M22,{y} q6,-7 12,-2 t12,-2 t12,-2", stroke=DARK, width=0.9) + circle(18, y, 2.6, WHITE) for y in (36, 52, 68))
    for name, drops in (("vapore1000", ""), ("vapore1000sep", eliminator(72))):
        yield name, section(90, tray(5, 80), line((18, 26), (18, 88), width=BOLD), puffs, drops)
    yield "Humifog", section(100, tray(5, 90), spray_bank(16, nozzles=5), eliminator(82), *(
        circle(x, y + 5 * (i % 2), 0.9, COLD, "none") for i, x in enumerate(spread(38, 76, 5)) for y in spread(14, 76, 6)))

    basin = lambda w: rect(5, 84, w - 10, 11, WATER, width=THIN)
    pack = rect(26, 18, 20, 66, SAND) + zigzag(26, 46, 18, 84, 6, width=THIN) + zigzag(46, 26, 18, 84, 6, width=THIN)
    for (water, pumped), drops in product((("Perdere", False), ("Pompa", True)), (True, False)):
        w = 72 if drops else 58
        yield f"pacco{water}" + ("" if drops else "_noSep"), section(
            w, basin(w), pack, line((14, 84) if pumped else (14, 5), (14, 13), (44, 13), stroke=COLD, width=BOLD),
            pump(14, 74) if pumped else "", eliminator(54, bottom=84) if drops else "")
    banks = {"": spray_bank(36), "1": spray_bank(66, -1), "2": spray_bank(28) + spray_bank(80, -1)}
    for (water, pumped), (suffix, bank) in product((("Perdere", False), ("Pompa", True)), banks.items()):
        yield f"ugelli{water}{suffix}", section(112, basin(112), bank, eliminator(94, bottom=84), pump(15, 77) if pumped else "")


def belt_fan(outlet, motor_beside):
    w = 92 if motor_beside else 120
    x = w - 46
    place, y, reach = {"1A": ("", 48, 46), "1B": ("scale(1,-1)", 48, 46), "2": ("rotate(-90) scale(1,-1)", 55, 50),
                       "3": ("rotate(90)", 46, 49)}[outlet]
    mx = x - (28 if motor_beside else 54)
    drive = (polygon((mx, 69), (x, y - 6), (x + 2, y + 5.5), (mx + 1, 77), fill=None, width=0.8) + circle(x, y, 6, STEEL)
             + circle(mx, 73, 4, STEEL))
    return section(w, fan_base(8, w - 16 - (34 if outlet == "3" else 0)), polygon((x - 16, 84), (x, y), (x + 12, 84), fill=STEEL, width=0.8),
                   group(f"translate({x},{y}) {place}", scroll(reach)), circle(mx, 73, 10.5, DARK), drive)


def fans():
    for outlet, (suffix, beside) in product(("1A", "1B", "2", "3"), (("", False), ("Lat", True))):
        yield f"Vent{outlet}{suffix}", belt_fan(outlet, beside)
    for (side, flip), (suffix, beside) in product((("aff", ""), ("affSx", "translate(0,100) scale(1,-1)")), (("", False), ("Lat", True))):
        w = 92 if beside else 120  # from above
        x = w - 46
        drive = motor(x, 82, 15, 18) if beside else motor(x - 54, 58, 18, 22) + line((x - 54, 69), (x - 54, 76), (x, 76), width=BOLD)
        yield f"Vent1A{side}{suffix}", section(w, group(
            flip or "scale(1)", line((x, 16), (x, 78), width=BOLD), rect(x - 29, 24, 75, 44, GREEN),
            path(f"M{x - 17},28 h34 v36 h-34 Z", width=THIN, dash="3 2"), arrow((x + 22, 46), (x + 40, 46)), drive))

    wall = partition(14, RAIL, 14, DECK - RAIL)
    single = {"VentPF": (104, plug_fan(14, 46, 31) + line((46, 46), (54, 46), width=2.4) + motor(68, 46, 30, 22)),
              "VentEC": (84, plug_fan(14, 46, 31) + motor(54, 46, 15, 26)
                         + line((14, 11), (63, 11), (63, 81), (14, 81), width=THIN)),
              "VentECmulti": (72, "".join(plug_fan(14, y, 18) + motor(38, y, 11, 16) for y in (28, 72)))}
    support = polygon((58, 57), (78, 57), (84, 84), (52, 84), fill=STEEL, width=0.8) + fan_base(20, 72)
    for name, (w, fan) in single.items():
        yield name, section(w, support if name == "VentPF" else "", wall, fan)
        for side in ("_Aff", "_affSx"):
            yield name + side, section(w, wall, fan)


def recovery():
    def recirculation(x):
        return flat_damper(x, DECK - 5, 44, 10)

    def plates(upright, packs, bypass, mixing, filtered):
        r = 72 if packs == 1 else 56
        left = 32 if filtered else 16
        centres = [left + r * (2 * i + 1) for i in range(packs)]
        right = left + 2 * r * packs
        w = right + (62 if mixing else 16)
        first, last = centres[0], centres[-1]
        exhaust = ((last + 0.4 * r, DECK - 0.4 * r), (last - 0.4 * r, DECK + 0.4 * r))
        return section(
            w, partition(0, DECK, w, DECK), *(partition(x, RAIL, x, TALL - RAIL) for x in centres),
            group(f"translate(0,{DECK})", tray(left, right - left)), *(plate_pack(x, DECK, r, upright) for x in centres),
            arrow((first - 0.4 * r, DECK - 0.4 * r), (first + 0.4 * r, DECK + 0.4 * r), colour=COLD),
            # In a single pack the exhaust air may run either way: that depends on where its fan stands.
            arrow(*exhaust, colour=HOT) if upright or packs == 2 else line(*exhaust, stroke=HOT, width=1.4),
            group(f"translate({first - r},{DECK}) rotate(-45)", flat_damper(4, -10, r * 1.414 - 8, 10)) if bypass else "",
            panel_filter(12, TOP, 88) if filtered else "", recirculation(right + 9) if mixing else "", h=TALL)

    for upright, (kind, packs, bypass), mixing, filtered in product(
            (False, True), (("", 1, False), ("ByPass", 1, True), ("Serie", 2, False)), (False, True), (True, False)):
        name = "RecStatico" + "Vert" * upright + kind + "Ric" * mixing + ("" if filtered else "noF")
        yield name, plates(upright, packs, bypass or (packs == 2 and upright), mixing, filtered)

    for name, mixing, filtered in (("", False, True), ("NoF", False, False), ("1NoF", False, False), ("Ric", True, True),
                                   ("RicNoF", True, False)):
        x = 54 if filtered else 34
        w = x + (82 if mixing else 34)
        yield f"RecRotativo{name}", section(w, partition(0, DECK, w, DECK), wheel(x, 12, 176), panel_filter(12, DECK + TOP, 88) if filtered else "",
                                            recirculation(x + 26) if mixing else "", h=TALL)
        yield f"RecRotativo{name}_oriz", section(
            180, partition(90, RAIL, 90, 120), group("translate(0,78) rotate(-90)", wheel(0, 12, 168)),
            laid_flat(panel_filter(28, 12, 82)) if filtered else "", damper(85, 14, 10, 40) if mixing else "", h=162)


def mixing_boxes():
    """The dampers on the outer faces are drawn over these."""
    yield "1serr", section(64)
    yield "1serrInterna", section(44, partition(32, RAIL, 32, 95), damper(27, 20, 10, 50))
    yield "1serrInternaFirst", section(44, partition(12, RAIL, 12, 95), damper(7, 20, 10, 50))
    yield "1serrfrontaleCentro", section(44, partition(22, RAIL, 22, 95), damper(17, 20, 10, 50))
    merging = arrow((16, 58), (62, 58)) + path("M34,36 Q34,58 52,58", stroke=DARK, width=1.4)
    yield "2serr", section(76, merging)
    yield "2serrFirst", section(76, merging)
    yield "2serrfrontaleCentro", section(84, partition(10, RAIL, 10, 95), damper(5, 20, 10, 50), group("translate(8,0)", merging))
    yield "3serr", section(150, partition(75, RAIL, 75, 95))
    yield "3serrsplit", section(150, rect(70, 0, RAIL, DECK, FRAME), rect(75, 0, RAIL, DECK, FRAME))
    yield "3serrVerticale", section(84, partition(0, DECK, 84, DECK), h=TALL)


def openings():
    """What hangs on a face. The upright ones face left, unless their name says otherwise."""
    def louvre(w, h):
        return rect(0, 0, w, h) + "".join(line((1, y + 2), (w - 1, y - 2), width=0.8) for y in spread(0, h, round(h / 6)))

    def bellows(w, h):
        return rect(0, 0, w, h, STEEL, width=0.7) + "".join(line((x, 0), (x, h), width=THIN) for x in spread(-w / 6, w * 7 / 6, 4)[1:3]) \
            + laid_flat(zigzag(h / 2 - 3, h / 2 + 3, 0, w, 2, width=0.7))

    hood = polygon((20, 0), (0, 26), (0, 50), (20, 50), fill=STEEL) + line((0, 50), (20, 50), width=BOLD, dash="1 3")
    spigot = rect(0, 8, 14, 34, STEEL) + line((4, 8), (4, 42), width=THIN)
    upright = [
        (10, 50, damper(0, 0, 10, 50), "salorizzontale serrRecSX serrRecDX serrVent serrVentInt serrVentIntnoBas serrVentIntBasso"),
        (10, 80, damper(0, 0, 10, 80), "salorizzontaleTot serrVentIntPF serrVentIntPFnoBas"),
        (9, 50, bellows(9, 50), "giuntov giuntovertInt giuntovertIntnoBas giuntovertIntBasso"),
        (6, 50, louvre(6, 50), "grigliav"),
        (20, 50, hood, "grigliap cuffiav_HRH"),
        (20, 50, mirrored(20, hood), "Grigliapv cuffia1v_HRH"),
        (14, 50, spigot, "boccagliov_HRH"),
        (14, 50, mirrored(14, spigot), "boccaglio1v_HRH"),
        (4, 50, rect(0, 0, 4, 50, DARK), "flangiav flangiavDX"),
        (4, 80, rect(0, 0, 4, 80, DARK), "flangiatot"),
    ]
    flat = [
        (50, 10, flat_damper(0, 0, 50, 10), "salverticale serrVentV"),
        (70, 9, laid_flat(bellows(9, 70)), "Giuntoh"),
        (70, 6, laid_flat(louvre(6, 70)), "grigliah Grigliahi Grigliavh"),
        (70, 4, rect(0, 0, 70, 4, DARK), "Flangiavh"),
    ]
    blades = rect(0, 0, 40, 56) + "".join(rect(3, y - 4, 34, 8, STEEL, width=THIN) for y in spread(2, 54, 5))
    mesh = "".join(line((x, 0), (x, 56), width=THIN) for x in spread(0, 40, 7))
    facing = [
        (40, 56, blades, "serrlato2"),
        (40, 56, rect(0, 0, 40, 56) + line((0, 0), (40, 56), width=THIN) + line((0, 56), (40, 0), width=THIN), "sallaterale sallaterale2"),
        (40, 56, mesh, "serrlatoGriglia"),
        (40, 56, path("M0,0 H40 V56 H0 Z M0,0 L40,56 M0,56 L40,0", width=0.7, dash="3 3"), "sallateraleOpp"),
    ]
    for w, h, shape, names in upright + flat + facing:
        for name in names.split():
            yield name, picture(w, h, shape)


def marks():
    stroke = {"stroke": WHITE, "width": 1.9}
    yield "sectok", picture(16, 16, circle(8, 8, 7.5, "#2e8b57", "none"), line((4.4, 8.3), (7, 10.8), (11.6, 5.6), **stroke))
    yield "sectko", picture(16, 16, circle(8, 8, 7.5, "#e69500", "none"), line((4.6, 8), (11.4, 8), **stroke))
    yield "sectkol", picture(16, 16, circle(8, 8, 7.5, HOT, "none"), line((5.2, 5.2), (10.8, 10.8), **stroke),
                             line((10.8, 5.2), (5.2, 10.8), **stroke))


def write(folder, *families):
    target = DATA / "pictures" / folder
    target.mkdir(parents=True, exist_ok=True)
    for family in families:
        for name, svg in family():
            (target / f"{name}.svg").write_text("<!-- Written by scripts/sample_data/symbols.py -->\n" + svg, encoding="utf-8")


if __name__ == "__main__":
    write("drawings", casing, plain_sections, filters, coils, humidifiers, fans, recovery, mixing_boxes, openings)
    write("screen", marks)
