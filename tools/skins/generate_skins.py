#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the skin pictures described in layout.json.

Usage: generate_skins.py LAYOUT OUT_DIR BITMAP_DIR STAMP [DPI]

At 96 dots per inch (the default) the pictures whose file names start with
"skins/" go below OUT_DIR (the program's folder); the others (the faces
compiled into the resources) go to BITMAP_DIR. At another scale every
picture of the set goes to OUT_DIR/skins/<percent>/, by its name without
"skins/": the program reads there what it takes from its resources at 100 %.

Every place of the layout is scaled as the program scales it (each edge on
its own, half up: floor((v * dpi + 48) / 96)); insets, radii, line widths and
font sizes scale the same way, so each set is drawn for its scale.

One file for the whole look, longer than most: every element type's drawing
shares the palette, the fonts and the frame helpers, and reads best beside
them.
"""
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_REGULAR = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


# The scale of the set being drawn, in dots per inch; one set per process.
DPI = 96


def px(value):
    """A length or place of the layout at the set's scale, as the program has it."""
    if isinstance(value, int):
        return (value * DPI + 48) // 96
    return math.floor((value * DPI + 48) / 96)


def box(rect):
    """A rectangle (left, top, right, bottom) of the layout, each edge scaled."""
    return tuple(px(v) for v in rect)


def inset(rect, k):
    """A scaled rectangle shrunk by k layout pixels on every side."""
    l, t, r, b = rect
    d = px(k)
    return (l + d, t + d, r - d, b - d)


def lw(width=1):
    """A line width at the set's scale."""
    return max(1, px(width))


def band(draw, rect, fill):
    """Fills a scaled rectangle, right and bottom outside."""
    l, t, r, b = rect
    if r > l and b > t:
        draw.rectangle([l, t, r - 1, b - 1], fill=fill)


def font(size, bold=False):
    path = FONT_BOLD if bold else FONT_REGULAR
    if os.path.exists(path):
        return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def rgb(value):
    value = value.lstrip("#")
    return tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))


def colour(theme, name):
    return rgb(theme.get(name, name))


def gradient(draw, rect, top, bottom):
    l, t, r, b = rect
    h = max(1, b - t)
    for y in range(t, b):
        k = (y - t) / (h - 1) if h > 1 else 0
        c = tuple(round(top[i] + (bottom[i] - top[i]) * k) for i in range(3))
        draw.line([(l, y), (r - 1, y)], fill=c)


def dialog_frame(draw, size, theme, rule=31):
    w, h = box(size)
    e = lw()
    gradient(draw, (0, 0, w, h), rgb("#262a31"), rgb(theme["body"]))
    draw.rectangle([0, 0, w - 1, h - 1], outline=colour(theme, "edge"), width=e)
    band(draw, (e, px(rule), w - e, px(rule + 1)), colour(theme, "accent"))
    band(draw, (e, px(rule + 1), w - e, px(rule + 2)), colour(theme, "accent_dark"))
    # Corner notches of the gaming look.
    for l, r in ((px(1), px(9)), (w - px(9), w - px(1))):
        band(draw, (l, h - px(2), r, h - px(1)), colour(theme, "accent"))


def page_frame(draw, size, theme):
    w, h = box(size)
    e = lw()
    gradient(draw, (0, 0, w, h), rgb("#23272d"), rgb(theme["body"]))
    draw.rectangle([0, 0, w - 1, h - 1], outline=colour(theme, "edge"), width=e)
    band(draw, (e, px(38), w - e, px(39)), colour(theme, "accent"))
    # Dashes every 16 layout pixels along the bottom.
    for i in range(0, size[0], 16):
        band(draw, (px(i), h - px(6), px(i + 9), h - px(5)), rgb("#2d3239"))


def plate(draw, rect, theme):
    l, t, r, b = rect = box(rect)
    gradient(draw, rect, rgb("#e2e6e9"), colour(theme, "plate"))
    draw.rectangle([l, t, r - 1, b - 1], outline=colour(theme, "plate_edge"), width=lw())


def button(draw, rect, look):
    l, t, r, b = rect = box(rect)
    gradient(draw, inset(rect, 1), rgb(look["top"]), rgb(look["bottom"]))
    draw.rectangle([l, t, r - 1, b - 1], outline=rgb(look["edge"]), width=lw())
    # A slanted corner cut, lower right.
    c = px(7)
    draw.polygon([(r - c, b - 1), (r - 1, b - c), (r - 1, b - 1)], fill=rgb("#15171b"))


def tab(draw, points, look):
    points = [(px(x), px(y)) for x, y in points]
    ys = [p[1] for p in points]
    xs = [p[0] for p in points]
    mask = Image.new("L", (max(xs) + 1, max(ys) + 1), 0)
    ImageDraw.Draw(mask).polygon([tuple(p) for p in points], fill=255)
    fill = Image.new("RGB", mask.size)
    gradient(ImageDraw.Draw(fill), (0, min(ys), mask.size[0], max(ys)), rgb(look["top"]),
             rgb(look["bottom"]))
    draw._image.paste(fill, (0, 0), mask)
    draw.polygon([tuple(p) for p in points], outline=rgb(look["edge"]), width=lw())


def close(draw, rect, look):
    l, t, r, b = rect = box(rect)
    if look["back"]:
        draw.rectangle([l, t + px(1), r - 1, b - 1], fill=rgb(look["back"]))
    c = rgb(look["cross"])
    m = px(9)
    draw.line([(l + m, t + m), (r - m - 1, b - m - 1)], fill=c, width=lw(2))
    draw.line([(l + m, b - m - 1), (r - m - 1, t + m)], fill=c, width=lw(2))


def warning(draw, rect):
    t0, b0 = rect[1], rect[3]
    l, t, r, b = box(rect)
    cx = (l + r) // 2
    draw.polygon([(cx, t), (r, b), (l, b)], fill=rgb("#f0b020"), outline=rgb("#8a5a00"),
                 width=lw())
    f = font(px(28), True)
    draw.text((cx, px((t0 + b0) // 2 + 6)), "!", fill=rgb("#1b1e23"), font=f, anchor="mm")


def track(draw, rect, filled):
    l, t, r, b = rect = box(rect)
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#0d0f12"), outline=rgb("#3a4049"), width=lw())
    if filled:
        gradient(draw, inset(rect, 1), rgb("#ff6a3a"), rgb("#c8281e"))


def field_dark(draw, rect):
    l, t, r, b = box(rect)
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#0f0f0f"), outline=rgb("#3a4049"), width=lw())


def field(draw, rect):
    l, t, r, b = box(rect)
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#e6eaed"), outline=rgb("#8c959e"), width=lw())


def text(draw, element, theme):
    f = font(px(element.get("size", 12)), element.get("bold", False))
    draw.text(tuple(px(v) for v in element["at"]), element["text"],
              fill=colour(theme, element["colour"]), font=f, anchor=element.get("anchor", "la"))


def minimise(draw, rect, look):
    l, t, r, b = rect = box(rect)
    if look["back"]:
        draw.rectangle([l, t + px(1), r - 1, b - 1], fill=rgb(look["back"]))
    y = b - px(11)
    draw.line([(l + px(10), y), (r - px(11), y)], fill=rgb(look["cross"]), width=lw(2))


def outline(draw, rect, theme):
    l, t, r, b = box(rect)
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#15181c"), outline=colour(theme, "edge"),
                   width=lw())


# Trophy metals by level: bronze, silver, gold, and red gold for the top.
TROPHY_TIERS = [
    (range(0, 4), {"face": "#cd7f32", "dark": "#7a4a1c", "light": "#f0b27a"}),
    (range(4, 8), {"face": "#c0c6cc", "dark": "#6e767e", "light": "#f4f6f8"}),
    (range(8, 12), {"face": "#f4c45a", "dark": "#a8741a", "light": "#fff0b0"}),
    (range(12, 13), {"face": "#e0463a", "dark": "#7a140e", "light": "#ffd0a0"}),
]
TROPHY_DIM = {"face": "#3a4049", "dark": "#262a31", "light": "#4c545e"}
TROPHY_LEVEL_STARTS = [0, 100000, 500000, 1000000, 1500000, 2000000, 2500000, 3000000,
                       4000000, 5000000, 6000000, 8000000, 10000000]


def trophy_metal(level):
    for levels, metal in TROPHY_TIERS:
        if level in levels:
            return metal
    return TROPHY_DIM


def cup(draw, rect, metal, label=None):
    """A trophy cup filling rect: bowl with handles, a star, stem, base and a
    plinth that carries the label."""
    import math
    l, t, r, b = rect
    w, h = r - l, b - t
    cx = l + w / 2
    face, dark, light = rgb(metal["face"]), rgb(metal["dark"]), rgb(metal["light"])
    top = t + 0.06 * h
    rx, ry = 0.30 * w, 0.40 * h
    bowl = [(cx - rx, top)]
    for i in range(0, 19):
        a = math.pi * i / 18
        bowl.append((cx - rx * math.cos(a), top + ry * math.sin(a)))
    bowl.append((cx + rx, top))
    thick = max(1, round(w / 24))
    edge = lw()
    # Handles first, so the bowl covers their inner ends.
    draw.arc([l + 0.06 * w, top + 0.02 * h, cx - rx + 0.12 * w, top + 0.26 * h], 90, 270,
             fill=dark, width=thick + edge)
    draw.arc([cx + rx - 0.12 * w, top + 0.02 * h, r - 0.06 * w, top + 0.26 * h], 270, 90,
             fill=dark, width=thick + edge)
    draw.polygon(bowl, fill=face, outline=dark, width=edge)
    draw.line([(cx - rx, top), (cx + rx, top)], fill=light, width=thick)
    draw.line([(cx - rx * 0.62, top + 0.06 * h), (cx - rx * 0.55, top + ry * 0.7)], fill=light,
              width=thick)
    # A five-pointed star on the bowl.
    sr, sy = 0.11 * w, top + ry * 0.42
    star = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        k = sr if i % 2 == 0 else sr * 0.45
        star.append((cx + k * math.cos(a), sy + k * math.sin(a)))
    draw.polygon(star, fill=light)
    stem_top, stem_bottom = top + ry - edge, t + 0.74 * h
    draw.rectangle([cx - 0.05 * w, stem_top, cx + 0.05 * w, stem_bottom], fill=dark)
    draw.rectangle([cx - 0.2 * w, stem_bottom, cx + 0.2 * w, t + 0.80 * h], fill=face,
                   outline=dark, width=edge)
    draw.rectangle([cx - 0.3 * w, t + 0.80 * h, cx + 0.3 * w, b - 1], fill=dark,
                   outline=face, width=edge)
    if label:
        size = max(px(8), round(0.17 * h))
        draw.text((cx, (t + 0.80 * h + b) / 2), label, fill=light, font=font(size, True),
                  anchor="mm")


def draw_trophy(picture, theme):
    """The large trophy of one level over the stretch of the page it covers."""
    level = picture["level"]
    pw, ph = box(picture["page_size"])
    ox, oy = box(picture["at"])
    w0 = picture["size"][0]
    w, h = box(picture["size"])
    page = Image.new("RGB", (pw, ph), rgb(theme["body"]))
    page_frame(ImageDraw.Draw(page), picture["page_size"], theme)
    image = page.crop((ox, oy, ox + w, oy + h))
    draw = ImageDraw.Draw(image)
    metal = trophy_metal(level)
    # A glow behind the cup in the metal's colour, fading into the page.
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow)
    f = DPI / 96
    cy = px(215)
    for i in range(12, 0, -1):
        k = i / 12
        gd.ellipse([w / 2 - 140 * k * f, cy - 150 * k * f, w / 2 + 140 * k * f, cy + 150 * k * f],
                   fill=rgb(metal["dark"]) + (round(150 * (1 - k)),))
    image = Image.alpha_composite(image.convert("RGBA"), glow).convert("RGB")
    draw = ImageDraw.Draw(image)
    cup(draw, box((44, 80, w0 - 44, 350)), metal)
    draw.text((w / 2, px(385)), "LEVEL %d" % (level + 1), fill=rgb(metal["light"]),
              font=font(px(24), True), anchor="mm")
    draw.text((w / 2, px(414)), "from {:,}".format(TROPHY_LEVEL_STARTS[level]),
              fill=colour(theme, "label"), font=font(px(13)), anchor="mm")
    return image


def caption(draw, element, look):
    """A button's caption, in the colour of its style for the state."""
    l, t, r, b = box(element["rect"])
    f = font(px(element.get("size", 10)), element.get("bold", True))
    draw.text(((l + r) / 2, (t + b) / 2), element["caption"], fill=rgb(look["text"]), font=f,
              anchor="mm")


SWATCH_RINGS = {"normal": ("#0d0f12", None), "over": ("#e8ecef", None),
                "down": ("#f4c45a", "#1b1e23")}


def swatch(draw, element, state):
    """A preset colour: its fill, ringed by the state (the mark is golden)."""
    rect = box(element["rect"])
    outer, inner = SWATCH_RINGS[state]

    def ring(k, c):
        l, t, r, b = inset(rect, k)
        draw.rectangle([l, t, r - 1, b - 1], outline=rgb(c), width=px(k + 1) - px(k))

    l, t, r, b = rect
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb(element["colour"]))
    ring(0, outer)
    if state != "normal":
        ring(1, outer)
    if inner:
        ring(2, inner)


def wheel(draw, rect):
    """Hue round the centre, saturation outwards, in every pixel whose centre
    lies in the ellipse inscribed in rect (the program's own test); no
    smoothing, so a pixel read back is the colour drawn."""
    import colorsys
    l, t, r, b = box(rect)
    w, h = r - l, b - t
    for y in range(t, b):
        for x in range(l, r):
            dx, dy = 2 * x + 1 - (l + r), 2 * y + 1 - (t + b)
            d = dx * dx * h * h + dy * dy * w * w
            if d > w * w * h * h:
                continue
            sat = min(1.0, math.sqrt(d) / (w * h))
            hue = (math.atan2(-dy * w, dx * h) / (2 * math.pi)) % 1.0
            c = colorsys.hsv_to_rgb(hue, sat, 1.0)
            draw.point((x, y), fill=tuple(round(v * 255) for v in c))


def groove(draw, rect):
    """A slider's groove along the middle of the thumb's height."""
    l, t, r, b = box(rect)
    y = b - px(7)
    draw.rectangle([l, y - px(2), r - 1, y + px(2) - 1], fill=rgb("#0d0f12"),
                   outline=rgb("#3a4049"), width=lw())


def mouse(draw, rect):
    """The mouse seen from above: body, the two main buttons, the wheel and
    the two side buttons on its left flank."""
    l, t, r, b = box(rect)
    cx = (l + r) // 2
    p = px
    draw.rounded_rectangle([l + p(30), t + p(20), r - p(30), b - p(10)], radius=p(70),
                           fill=rgb("#2a2f36"), outline=rgb("#5a626c"), width=lw(2))
    draw.line([(cx, t + p(22)), (cx, t + p(150))], fill=rgb("#5a626c"), width=lw(2))
    draw.line([(l + p(32), t + p(150)), (r - p(32), t + p(150))], fill=rgb("#5a626c"),
              width=lw(2))
    draw.rounded_rectangle([cx - p(8), t + p(60), cx + p(8), t + p(112)], radius=p(7),
                           fill=rgb("#15171b"), outline=rgb("#c8281e"), width=lw(2))
    for y in (t + p(143), t + p(181)):
        draw.rounded_rectangle([l + p(24), y, l + p(36), y + p(34)], radius=p(4),
                               fill=rgb("#353b44"), outline=rgb("#5a626c"), width=lw())


def marker(draw, element, look):
    """A numbered marker pointing at a mouse button."""
    rect = box(element["rect"])
    l, t, r, b = inset(rect, 1)
    draw.ellipse([l, t, r - 1, b - 1], fill=rgb(look["fill"]), outline=rgb(look["edge"]),
                 width=lw(2))
    l, t, r, b = rect
    draw.text(((l + r) / 2, (t + b) / 2), element["caption"], fill=rgb(look["text"]),
              font=font(px(13), True), anchor="mm")


def draw_picture(picture, state, theme):
    size = tuple(picture["size"])
    image = Image.new("RGB", box(size), rgb(theme["body"]))
    draw = ImageDraw.Draw(image)
    for element in picture.get("elements", []):
        kind = element["type"]
        look = theme["styles"][element["style"]][state] if "style" in element else None
        if kind == "dialog_frame":
            dialog_frame(draw, size, theme, element.get("rule", 31))
        elif kind == "page_frame":
            page_frame(draw, size, theme)
        elif kind == "plate":
            plate(draw, element["rect"], theme)
        elif kind == "button":
            button(draw, element["rect"], look)
            if "caption" in element:
                caption(draw, element, look)
        elif kind == "tab":
            tab(draw, element["points"], look)
        elif kind == "close":
            close(draw, element["rect"], look)
        elif kind == "warning":
            warning(draw, element["rect"])
        elif kind == "track":
            track(draw, element["rect"], state == element.get("fill_state"))
        elif kind == "field_dark":
            field_dark(draw, element["rect"])
        elif kind == "field":
            field(draw, element["rect"])
        elif kind == "text":
            text(draw, element, theme)
        elif kind == "minimise":
            minimise(draw, element["rect"], look)
        elif kind == "outline":
            outline(draw, element["rect"], theme)
        elif kind == "cup":
            level = element.get("level", -1)
            lit = state == element.get("lit_state")
            cup(draw, box(element["rect"]), trophy_metal(level) if lit else TROPHY_DIM,
                element.get("label"))
        elif kind == "swatch":
            swatch(draw, element, state)
        elif kind == "wheel":
            wheel(draw, element["rect"])
        elif kind == "groove":
            groove(draw, element["rect"])
        elif kind == "mouse":
            mouse(draw, element["rect"])
        elif kind == "marker":
            marker(draw, element, look)
        elif kind == "area":
            # A place the program draws into or puts a window on: not part of
            # the picture.
            pass
        else:
            raise SystemExit("unknown element type: " + kind)
    return image


def draw_thumb(picture):
    # Fully transparent around the figure and fully opaque inside it, with no
    # pure black: drawn on black, the corner colour marks what is cut away.
    w, h = box(picture["size"])
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    p = px
    body = [(p(1), 0), (w - 1 - p(1), 0), (w - 1, p(1)), (w - 1, h - p(5)), (w // 2, h - 1),
            (w // 2 - 1, h - 1), (0, h - p(5)), (0, p(1))]
    draw.polygon(body, fill=(200, 40, 30, 255))
    band(draw, (p(2), p(1), w - p(2), p(2)), (255, 140, 120, 255))
    band(draw, (w // 2 - lw(), p(3), w // 2, h - p(4)), (240, 240, 240, 255))
    return image


def shade(c, k):
    return tuple(max(0, min(255, round(v * k))) for v in c)


def arrow(draw, box, direction, fill):
    """A small solid triangle in box (l, t, r, b) pointing up, down, left or right."""
    l, t, r, b = box
    cx, cy = (l + r - 1) / 2, (t + b - 1) / 2
    s = (r - l) / 4
    o = px(1)
    points = {
        "up": [(cx - s - o, cy + s / 2 + o), (cx + s + o, cy + s / 2 + o), (cx, cy - s)],
        "down": [(cx - s - o, cy - s / 2), (cx + s + o, cy - s / 2), (cx, cy + s + o)],
        "left": [(cx + s / 2 + o, cy - s - o), (cx + s / 2 + o, cy + s + o), (cx - s, cy)],
        "right": [(cx - s / 2, cy - s - o), (cx - s / 2, cy + s + o), (cx + s + o, cy)],
    }[direction]
    draw.polygon(points, fill=fill)


SCROLL_LOOKS = [
    # normal, hover, pressed: cell face, edge, arrow, thumb top, thumb bottom, thumb edge
    {"face": "#23272d", "edge": "#3a4049", "mark": "#aab2bb",
     "thumb": ("#4a525c", "#353b44"), "thumb_edge": "#5c6570"},
    {"face": "#2d3239", "edge": "#e0463a", "mark": "#ff8a7a",
     "thumb": ("#e0463a", "#b0241a"), "thumb_edge": "#ff8a7a"},
    {"face": "#15171b", "edge": "#d8941e", "mark": "#f4c45a",
     "thumb": ("#f4c45a", "#d8941e"), "thumb_edge": "#fff0b0"},
]


def draw_scrollbar(picture):
    """Cells of c x c: columns 0-3 vertical (up, down, thumb, track), 4-7 the same
    horizontal, 8 the corner; rows normal, hover, pressed."""
    w, h = box(picture["size"])
    # The program takes the cell as the picture's width / 9, at every scale.
    c = w // 9
    e, a, p3 = lw(), px(2), px(3)
    image = Image.new("RGB", (w, h), rgb("#15171b"))
    draw = ImageDraw.Draw(image)
    for row, look in enumerate(SCROLL_LOOKS):
        y = row * c
        for group, (towards_min, towards_max) in enumerate((("up", "down"), ("left", "right"))):
            x0 = group * 4 * c
            vertical = group == 0
            for i, direction in enumerate((towards_min, towards_max)):
                x = x0 + i * c
                draw.rectangle([x, y, x + c - 1, y + c - 1], fill=rgb(look["face"]),
                               outline=rgb(look["edge"]), width=e)
                arrow(draw, (x, y, x + c, y + c), direction, rgb(look["mark"]))
            # Thumb: uniform along the axis so its middle tiles; caps at both ends.
            x = x0 + 2 * c
            top, bottom = (rgb(v) for v in look["thumb"])
            for k in range(c):
                t = k / (c - 1)
                col = tuple(round(top[j] + (bottom[j] - top[j]) * t) for j in range(3))
                if vertical:
                    draw.line([(x + k, y), (x + k, y + c - 1)], fill=col)
                else:
                    draw.line([(x, y + k), (x + c - 1, y + k)], fill=col)
            edge = rgb(look["thumb_edge"])
            dark = rgb("#0d0f12")
            # The thumb's edges across the axis and its dark caps along it, in
            # cell coordinates (along, across), right and bottom outside.
            if vertical:
                def cell(x0_, y0_, x1_, y1_):
                    return (x + x0_, y + y0_, x + x1_, y + y1_)
            else:
                def cell(x0_, y0_, x1_, y1_):
                    return (x + y0_, y + x0_, x + y1_, y + x1_)
            band(draw, cell(a, 0, a + e, c), edge)
            band(draw, cell(c - p3, 0, c - a, c), shade(edge, 0.6))
            band(draw, cell(0, 0, c, a), dark)
            band(draw, cell(0, c - a, c, c), dark)
            band(draw, cell(a, a, c - a, p3), edge)
            band(draw, cell(a, c - p3, c - a, c - a), shade(edge, 0.6))
            band(draw, cell(0, 0, a, c), dark)
            band(draw, cell(c - a, 0, c, c), dark)
            # Track: a dark groove with a faint centre line along the axis.
            x = x0 + 3 * c
            draw.rectangle([x, y, x + c - 1, y + c - 1], fill=dark)
            if vertical:
                band(draw, (x + c // 2, y, x + c // 2 + e, y + c), rgb("#1f2329"))
            else:
                band(draw, (x, y + c // 2, x + c, y + c // 2 + e), rgb("#1f2329"))
        # Corner pieces: row 0 right, row 1 left.
        x = 8 * c
        draw.rectangle([x, y, x + c - 1, y + c - 1], fill=rgb("#15171b"))
        k = px(4)
        if row == 0:
            draw.line([(x + c - 1, y + k), (x + k, y + c - 1)], fill=rgb("#3a4049"), width=e)
        elif row == 1:
            draw.line([(x, y + k), (x + c - 1 - k, y + c - 1)], fill=rgb("#3a4049"), width=e)
    return image


MARKER_LOOKS = {"normal": ("#8c959e", "#4c545e"), "select": ("#f4c45a", "#c8281e")}


def draw_marker(picture, state):
    w, h = box(picture["size"])
    fill, accent = (rgb(v) + (255,) for v in MARKER_LOOKS[state])
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    shape = picture["shape"]
    p, t = px, lw(2)
    if shape == "up":
        draw.polygon([(w / 2 - 0.5, p(1)), (w - 1 - p(1), h - p(4)), (p(1), h - p(4))], fill=fill)
        draw.line([(p(3), h - p(2)), (w - 1 - p(3), h - p(2))], fill=accent, width=t)
    elif shape == "down":
        draw.polygon([(p(1), p(3)), (w - 1 - p(1), p(3)), (w / 2 - 0.5, h - 1 - p(1))], fill=fill)
        draw.line([(p(3), p(1)), (w - 1 - p(3), p(1))], fill=accent, width=t)
    else:
        draw.ellipse([p(1), p(1), w - 1 - p(1), h - 1 - p(1)], outline=fill, width=t)
        draw.line([(w / 2 - 0.5, p(4)), (w / 2 - 0.5, h / 2)], fill=accent, width=t)
        draw.line([(w / 2 - 0.5, h / 2), (w - 1 - p(4), h / 2)], fill=fill, width=t)
    return image


def draw_menu_back(picture):
    """A light steel plate (the menu's texts are near black) in a dark frame with
    a red accent, on rounded, fully transparent corners."""
    w, h = box(picture["size"])
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=px(7), fill=255)
    body = Image.new("RGBA", (w, h))
    bd = ImageDraw.Draw(body)
    gradient(bd, (0, 0, w, h), rgb("#eef1f3"), rgb("#c9d0d7"))
    bd.rounded_rectangle([0, 0, w - 1, h - 1], radius=px(7), outline=rgb("#23272d"), width=lw(2))
    band(bd, (px(7), px(2), w - px(7), px(3)), rgb("#c8281e"))
    band(bd, (px(7), h - px(3), w - px(7), h - px(2)), rgb("#c8281e"))
    image.paste(body, (0, 0), mask)
    return image


FLAGS = {
    "chinese": [("fill", "#de2910"), ("star", "#ffde00")],
    "english": [("fill", "#012169"), ("cross", "#ffffff", 3), ("cross", "#c8102e", 1)],
    "french": [("vstripes", ["#0055a4", "#ffffff", "#ef4135"])],
    "german": [("hstripes", ["#000000", "#dd0000", "#ffce00"])],
    "korean": [("fill", "#ffffff"), ("disc", "#cd2e3a", "#0047a0")],
    "italian": [("vstripes", ["#009246", "#ffffff", "#ce2b37"])],
    "spanish": [("hstripes", ["#aa151b", "#f1bf00", "#f1bf00", "#aa151b"])],
    "dutch": [("hstripes", ["#ae1c28", "#ffffff", "#21468b"])],
    "portuguese": [("split", "#006600", "#ff0000", 7)],
    "russian": [("hstripes", ["#ffffff", "#0039a6", "#d52b1e"])],
    "ukrainian": [("hstripes", ["#0057b7", "#ffd700"])],
    "trad_chinese": [("fill", "#fe0000"), ("canton", "#000095", "#ffffff")],
}


def draw_flag(picture):
    w, h = box(picture["size"])
    f = DPI / 96
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for part in FLAGS[picture["flag"]]:
        kind = part[0]
        if kind == "fill":
            draw.rectangle([0, 0, w - 1, h - 1], fill=rgb(part[1]))
        elif kind == "hstripes":
            n = len(part[1])
            for i, c in enumerate(part[1]):
                draw.rectangle([0, round(i * h / n), w - 1, round((i + 1) * h / n) - 1], fill=rgb(c))
        elif kind == "vstripes":
            n = len(part[1])
            for i, c in enumerate(part[1]):
                draw.rectangle([round(i * w / n), 0, round((i + 1) * w / n) - 1, h - 1], fill=rgb(c))
        elif kind == "split":
            draw.rectangle([0, 0, w - 1, h - 1], fill=rgb(part[2]))
            draw.rectangle([0, 0, px(part[3]) - 1, h - 1], fill=rgb(part[1]))
        elif kind == "cross":
            t = lw(part[2])
            o = px(1)
            draw.line([(0, 0), (w - 1, h - 1)], fill=rgb(part[1]), width=t)
            draw.line([(0, h - 1), (w - 1, 0)], fill=rgb(part[1]), width=t)
            draw.rectangle([w // 2 - t // 2 - o, 0, w // 2 + t // 2 + o, h - 1], fill=rgb(part[1]))
            draw.rectangle([0, h // 2 - t // 2 - o, w - 1, h // 2 + t // 2 + o], fill=rgb(part[1]))
        elif kind == "star":
            star = [(4, 1), (5, 3), (7, 3), (5.5, 4.5), (6, 7), (4, 5.5), (2, 7), (2.5, 4.5),
                    (1, 3), (3, 3)]
            draw.polygon([(x * f, y * f) for x, y in star], fill=rgb(part[1]))
        elif kind == "disc":
            cx, cy = w // 2, h // 2
            d = px(3)
            draw.pieslice([cx - d, cy - d, cx + d, cy + d], 180, 360, fill=rgb(part[1]))
            draw.pieslice([cx - d, cy - d, cx + d, cy + d], 0, 180, fill=rgb(part[2]))
            for x in (px(2), w - px(4)):
                for y in (px(2), h - px(4)):
                    band(draw, (x, y, x + px(2), y + px(2)), rgb("#000000"))
        elif kind == "canton":
            draw.rectangle([0, 0, w // 2 - 1, h // 2], fill=rgb(part[1]))
            d = px(2)
            draw.ellipse([w // 4 - d, h // 4 - d, w // 4 + d, h // 4 + d], fill=rgb(part[2]))
    # A dark rim with the corner pixels cut away.
    e = lw()
    draw.rectangle([0, 0, w - 1, h - 1], outline=(27, 30, 35, 255), width=e)
    for x, y in ((0, 0), (w - e, 0), (0, h - e), (w - e, h - e)):
        band(draw, (x, y, x + e, y + e), (0, 0, 0, 0))
    return image


def draw_icon(picture, size):
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    k = size / 16
    if picture["symbol"] == "power":
        draw.ellipse([1 * k, 1 * k, 15 * k - 1, 15 * k - 1], fill=(27, 30, 35, 255),
                     outline=(200, 40, 30, 255), width=max(1, round(k)))
        draw.arc([4 * k, 4 * k, 12 * k - 1, 12 * k - 1], 300, 240, fill=(240, 240, 240, 255),
                 width=max(1, round(1.5 * k)))
        draw.line([(8 * k - 0.5, 3 * k), (8 * k - 0.5, 8 * k)], fill=(240, 240, 240, 255),
                  width=max(1, round(1.5 * k)))
    else:
        # A mouse with a lit wheel.
        draw.rounded_rectangle([3 * k, 1 * k, 13 * k - 1, 15 * k - 1], radius=4 * k,
                               fill=(53, 59, 68, 255), outline=(20, 22, 26, 255))
        draw.line([(3 * k, 6 * k), (13 * k - 1, 6 * k)], fill=(20, 22, 26, 255))
        draw.line([(8 * k - 0.5, 1 * k), (8 * k - 0.5, 6 * k)], fill=(20, 22, 26, 255))
        draw.rectangle([7 * k, 2 * k, 9 * k - 1, 5 * k], fill=(224, 70, 58, 255))
    return image


def save_icon(path, images):
    """An icon file with 32-bit DIB entries (no PNG entries, which older
    systems cannot read)."""
    import struct
    entries, blobs = [], []
    for image in images:
        w, h = image.size
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        pixels = bytearray()
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = image.getpixel((x, y))
                pixels += bytes((b, g, r, a))
        stride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            row = bytearray(stride)
            for x in range(w):
                if image.getpixel((x, y))[3] == 0:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        blobs.append(header + bytes(pixels) + bytes(mask))
        entries.append((w, h))
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for (w, h), blob in zip(entries, blobs):
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


ROW_LOOKS = {
    "normal": {"top": "#1d2126", "bottom": "#15181c", "edge": "#262b31", "bar": None},
    "over": {"top": "#3a1512", "bottom": "#221010", "edge": "#c8281e", "bar": "#e0463a"},
    "down": {"top": "#0b0d10", "bottom": "#111418", "edge": "#158cb9", "bar": "#158cb9"},
}


def draw_menu_row(picture, state):
    w, h = box(picture["size"])
    look = ROW_LOOKS[state]
    image = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(image)
    gradient(draw, (0, 0, w, h), rgb(look["top"]), rgb(look["bottom"]))
    band(draw, (0, h - lw(), w, h), rgb(look["edge"]))
    if look["bar"]:
        band(draw, (0, px(2), px(3), h - px(2)), rgb(look["bar"]))
    if picture.get("sub"):
        arrow(draw, (w - px(16), h // 2 - px(6), w - px(4), h // 2 + px(6)), "right",
              rgb(look["bar"] or "#8c959e"))
    return image


def set_path(name, out_dir, bitmap_dir):
    """Where a picture of the set being drawn goes."""
    parts = name.split("/")
    if DPI == 96:
        # Files of the program's folder start with "skins/"; the rest are
        # compiled into the resources.
        return os.path.join(out_dir if parts[0] == "skins" else bitmap_dir, *parts)
    if parts[0] == "skins":
        parts = parts[1:]
    return os.path.join(out_dir, "skins", str(DPI * 100 // 96), *parts)


def main(argv):
    global DPI
    if len(argv) not in (5, 6):
        raise SystemExit(__doc__)
    layout_path, out_dir, bitmap_dir, stamp = argv[1:5]
    DPI = int(argv[5]) if len(argv) == 6 else 96
    if DPI not in (96, 120, 144, 168, 192):
        raise SystemExit("no picture set for %d dots per inch" % DPI)
    with open(layout_path, encoding="utf-8") as f:
        layout = json.load(f)
    theme = layout["theme"]
    written = []
    taken = {}
    for picture in layout["pictures"]:
        for state, names in picture["states"].items():
            kind = picture["kind"]
            if kind == "thumb":
                image = draw_thumb(picture)
            elif kind == "scrollbar":
                image = draw_scrollbar(picture)
            elif kind == "marker":
                image = draw_marker(picture, state)
            elif kind == "menu_back":
                image = draw_menu_back(picture)
            elif kind == "flag":
                image = draw_flag(picture)
            elif kind == "icon":
                image = draw_icon(picture, px(16))
            elif kind == "menu_row":
                image = draw_menu_row(picture, state)
            elif kind == "trophy":
                image = draw_trophy(picture, theme)
            else:
                image = draw_picture(picture, state, theme)
            assert image.size == box(picture["size"]), picture["name"]
            # One state may be saved under several names (a skins file and a
            # resource face of the same picture).
            for name in names if isinstance(names, list) else [names]:
                path = set_path(name, out_dir, bitmap_dir)
                # Windows does not tell file names apart by case.
                if taken.setdefault(path.lower(), name) != name:
                    raise SystemExit("two pictures would be " + path)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                if name.lower().endswith(".bmp") and picture.get("bits") == 8:
                    image.convert("RGB").convert("P", palette=Image.ADAPTIVE, colors=256).save(
                        path, "BMP")
                elif name.lower().endswith(".bmp"):
                    image.convert("RGB").save(path, "BMP")
                elif name.endswith(".ico"):
                    save_icon(path, [image, draw_icon(picture, px(32))])
                else:
                    image.save(path, "PNG")
                written.append(path)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("\n".join(written) + "\n")


if __name__ == "__main__":
    main(sys.argv)
