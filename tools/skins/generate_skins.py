#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the skin pictures described in layout.json.

Usage: generate_skins.py LAYOUT OUT_DIR BITMAP_DIR STAMP

Pictures of kind "png" and "thumb" and those whose file names start with
"skins/" go below OUT_DIR (the program's folder); the other bitmaps (the
faces compiled into the resources) go to BITMAP_DIR.

One file for the whole look, longer than most: every element type's drawing
shares the palette, the fonts and the frame helpers, and reads best beside
them.
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_REGULAR = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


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
    w, h = size
    gradient(draw, (0, 0, w, h), rgb("#262a31"), rgb(theme["body"]))
    draw.rectangle([0, 0, w - 1, h - 1], outline=colour(theme, "edge"))
    draw.line([(1, rule), (w - 2, rule)], fill=colour(theme, "accent"))
    draw.line([(1, rule + 1), (w - 2, rule + 1)], fill=colour(theme, "accent_dark"))
    # Corner notches of the gaming look.
    for x in (1, w - 9):
        draw.line([(x, h - 2), (x + 7, h - 2)], fill=colour(theme, "accent"))


def page_frame(draw, size, theme):
    w, h = size
    gradient(draw, (0, 0, w, h), rgb("#23272d"), rgb(theme["body"]))
    draw.rectangle([0, 0, w - 1, h - 1], outline=colour(theme, "edge"))
    draw.line([(1, 38), (w - 2, 38)], fill=colour(theme, "accent"))
    for i in range(0, w, 16):
        draw.line([(i, h - 6), (i + 8, h - 6)], fill=rgb("#2d3239"))


def plate(draw, rect, theme):
    l, t, r, b = rect
    gradient(draw, rect, rgb("#e2e6e9"), colour(theme, "plate"))
    draw.rectangle([l, t, r - 1, b - 1], outline=colour(theme, "plate_edge"))


def button(draw, rect, look):
    l, t, r, b = rect
    gradient(draw, (l + 1, t + 1, r - 1, b - 1), rgb(look["top"]), rgb(look["bottom"]))
    draw.rectangle([l, t, r - 1, b - 1], outline=rgb(look["edge"]))
    # A slanted corner cut, lower right.
    draw.polygon([(r - 7, b - 1), (r - 1, b - 7), (r - 1, b - 1)], fill=rgb("#15171b"))


def tab(draw, points, look):
    ys = [p[1] for p in points]
    xs = [p[0] for p in points]
    mask = Image.new("L", (max(xs) + 1, max(ys) + 1), 0)
    ImageDraw.Draw(mask).polygon([tuple(p) for p in points], fill=255)
    fill = Image.new("RGB", mask.size)
    gradient(ImageDraw.Draw(fill), (0, min(ys), mask.size[0], max(ys)), rgb(look["top"]),
             rgb(look["bottom"]))
    draw._image.paste(fill, (0, 0), mask)
    draw.polygon([tuple(p) for p in points], outline=rgb(look["edge"]))


def close(draw, rect, look):
    l, t, r, b = rect
    if look["back"]:
        draw.rectangle([l, t + 1, r - 1, b - 1], fill=rgb(look["back"]))
    c = rgb(look["cross"])
    m = 9
    draw.line([(l + m, t + m), (r - m - 1, b - m - 1)], fill=c, width=2)
    draw.line([(l + m, b - m - 1), (r - m - 1, t + m)], fill=c, width=2)


def warning(draw, rect):
    l, t, r, b = rect
    cx = (l + r) // 2
    draw.polygon([(cx, t), (r, b), (l, b)], fill=rgb("#f0b020"), outline=rgb("#8a5a00"))
    f = font(28, True)
    draw.text((cx, (t + b) // 2 + 6), "!", fill=rgb("#1b1e23"), font=f, anchor="mm")


def track(draw, rect, filled):
    l, t, r, b = rect
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#0d0f12"), outline=rgb("#3a4049"))
    if filled:
        gradient(draw, (l + 1, t + 1, r - 1, b - 1), rgb("#ff6a3a"), rgb("#c8281e"))


def field_dark(draw, rect):
    l, t, r, b = rect
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#0f0f0f"), outline=rgb("#3a4049"))


def field(draw, rect):
    l, t, r, b = rect
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#e6eaed"), outline=rgb("#8c959e"))


def text(draw, element, theme):
    f = font(element.get("size", 12), element.get("bold", False))
    draw.text(tuple(element["at"]), element["text"], fill=colour(theme, element["colour"]),
              font=f, anchor=element.get("anchor", "la"))


def minimise(draw, rect, look):
    l, t, r, b = rect
    if look["back"]:
        draw.rectangle([l, t + 1, r - 1, b - 1], fill=rgb(look["back"]))
    y = b - 11
    draw.line([(l + 10, y), (r - 11, y)], fill=rgb(look["cross"]), width=2)


def outline(draw, rect, theme):
    l, t, r, b = rect
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb("#15181c"), outline=colour(theme, "edge"))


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
    # Handles first, so the bowl covers their inner ends.
    draw.arc([l + 0.06 * w, top + 0.02 * h, cx - rx + 0.12 * w, top + 0.26 * h], 90, 270,
             fill=dark, width=thick + 1)
    draw.arc([cx + rx - 0.12 * w, top + 0.02 * h, r - 0.06 * w, top + 0.26 * h], 270, 90,
             fill=dark, width=thick + 1)
    draw.polygon(bowl, fill=face, outline=dark)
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
    stem_top, stem_bottom = top + ry - 1, t + 0.74 * h
    draw.rectangle([cx - 0.05 * w, stem_top, cx + 0.05 * w, stem_bottom], fill=dark)
    draw.rectangle([cx - 0.2 * w, stem_bottom, cx + 0.2 * w, t + 0.80 * h], fill=face,
                   outline=dark)
    draw.rectangle([cx - 0.3 * w, t + 0.80 * h, cx + 0.3 * w, b - 1], fill=dark,
                   outline=face)
    if label:
        size = max(8, round(0.17 * h))
        draw.text((cx, (t + 0.80 * h + b) / 2), label, fill=light, font=font(size, True),
                  anchor="mm")


def draw_trophy(picture, theme):
    """The large trophy of one level over the stretch of the page it covers."""
    level = picture["level"]
    pw, ph = picture["page_size"]
    ox, oy = picture["at"]
    w, h = picture["size"]
    page = Image.new("RGB", (pw, ph), rgb(theme["body"]))
    page_frame(ImageDraw.Draw(page), (pw, ph), theme)
    image = page.crop((ox, oy, ox + w, oy + h))
    draw = ImageDraw.Draw(image)
    metal = trophy_metal(level)
    # A glow behind the cup in the metal's colour, fading into the page.
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow)
    for i in range(12, 0, -1):
        k = i / 12
        gd.ellipse([w / 2 - 140 * k, 215 - 150 * k, w / 2 + 140 * k, 215 + 150 * k],
                   fill=rgb(metal["dark"]) + (round(150 * (1 - k)),))
    image = Image.alpha_composite(image.convert("RGBA"), glow).convert("RGB")
    draw = ImageDraw.Draw(image)
    cup(draw, (44, 80, w - 44, 350), metal)
    draw.text((w / 2, 385), "LEVEL %d" % (level + 1), fill=rgb(metal["light"]),
              font=font(24, True), anchor="mm")
    draw.text((w / 2, 414), "from {:,}".format(TROPHY_LEVEL_STARTS[level]),
              fill=colour(theme, "label"), font=font(13), anchor="mm")
    return image


def caption(draw, element, look):
    """A button's caption, in the colour of its style for the state."""
    l, t, r, b = element["rect"]
    f = font(element.get("size", 10), element.get("bold", True))
    draw.text(((l + r) / 2, (t + b) / 2), element["caption"], fill=rgb(look["text"]), font=f,
              anchor="mm")


SWATCH_RINGS = {"normal": ("#0d0f12", None), "over": ("#e8ecef", None),
                "down": ("#f4c45a", "#1b1e23")}


def swatch(draw, element, state):
    """A preset colour: its fill, ringed by the state (the mark is golden)."""
    l, t, r, b = element["rect"]
    outer, inner = SWATCH_RINGS[state]
    draw.rectangle([l, t, r - 1, b - 1], fill=rgb(element["colour"]), outline=rgb(outer))
    if state != "normal":
        draw.rectangle([l + 1, t + 1, r - 2, b - 2], outline=rgb(outer))
    if inner:
        draw.rectangle([l + 2, t + 2, r - 3, b - 3], outline=rgb(inner))


def wheel(draw, rect):
    """Hue round the centre, saturation outwards, in every pixel whose centre
    lies in the ellipse inscribed in rect (the program's own test); no
    smoothing, so a pixel read back is the colour drawn."""
    import colorsys
    import math
    l, t, r, b = rect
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
    l, t, r, b = rect
    y = b - 7
    draw.rectangle([l, y - 2, r - 1, y + 1], fill=rgb("#0d0f12"), outline=rgb("#3a4049"))


def mouse(draw, rect):
    """The mouse seen from above: body, the two main buttons, the wheel and
    the two side buttons on its left flank."""
    l, t, r, b = rect
    cx = (l + r) // 2
    draw.rounded_rectangle([l + 30, t + 20, r - 30, b - 10], radius=70, fill=rgb("#2a2f36"),
                           outline=rgb("#5a626c"), width=2)
    draw.line([(cx, t + 22), (cx, t + 150)], fill=rgb("#5a626c"), width=2)
    draw.line([(l + 32, t + 150), (r - 32, t + 150)], fill=rgb("#5a626c"), width=2)
    draw.rounded_rectangle([cx - 8, t + 60, cx + 8, t + 112], radius=7, fill=rgb("#15171b"),
                           outline=rgb("#c8281e"), width=2)
    for y in (t + 143, t + 181):
        draw.rounded_rectangle([l + 24, y, l + 36, y + 34], radius=4, fill=rgb("#353b44"),
                               outline=rgb("#5a626c"))


def marker(draw, element, look):
    """A numbered marker pointing at a mouse button."""
    l, t, r, b = element["rect"]
    draw.ellipse([l + 1, t + 1, r - 2, b - 2], fill=rgb(look["fill"]), outline=rgb(look["edge"]),
                 width=2)
    draw.text(((l + r) / 2, (t + b) / 2), element["caption"], fill=rgb(look["text"]),
              font=font(13, True), anchor="mm")


def draw_picture(picture, state, theme):
    size = tuple(picture["size"])
    image = Image.new("RGB", size, rgb(theme["body"]))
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
            cup(draw, element["rect"], trophy_metal(level) if lit else TROPHY_DIM,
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
    w, h = picture["size"]
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    body = [(1, 0), (w - 2, 0), (w - 1, 1), (w - 1, h - 5), (w // 2, h - 1), (w // 2 - 1, h - 1),
            (0, h - 5), (0, 1)]
    draw.polygon(body, fill=(200, 40, 30, 255))
    draw.line([(2, 1), (w - 3, 1)], fill=(255, 140, 120, 255))
    draw.line([(w // 2 - 1, 3), (w // 2 - 1, h - 5)], fill=(240, 240, 240, 255))
    return image


def shade(c, k):
    return tuple(max(0, min(255, round(v * k))) for v in c)


def arrow(draw, box, direction, fill):
    """A small solid triangle in box (l, t, r, b) pointing up, down, left or right."""
    l, t, r, b = box
    cx, cy = (l + r - 1) / 2, (t + b - 1) / 2
    s = (r - l) / 4
    points = {
        "up": [(cx - s - 1, cy + s / 2 + 1), (cx + s + 1, cy + s / 2 + 1), (cx, cy - s)],
        "down": [(cx - s - 1, cy - s / 2), (cx + s + 1, cy - s / 2), (cx, cy + s + 1)],
        "left": [(cx + s / 2 + 1, cy - s - 1), (cx + s / 2 + 1, cy + s + 1), (cx - s, cy)],
        "right": [(cx - s / 2, cy - s - 1), (cx - s / 2, cy + s + 1), (cx + s + 1, cy)],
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
    w, h = picture["size"]
    c = w // 9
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
                               outline=rgb(look["edge"]))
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
            if vertical:
                draw.line([(x + 2, y), (x + 2, y + c - 1)], fill=edge)
                draw.line([(x + c - 3, y), (x + c - 3, y + c - 1)], fill=shade(edge, 0.6))
                for k in (0, 1):
                    draw.line([(x, y + k), (x + c - 1, y + k)], fill=rgb("#0d0f12"))
                    draw.line([(x, y + c - 1 - k), (x + c - 1, y + c - 1 - k)], fill=rgb("#0d0f12"))
                draw.line([(x + 2, y + 2), (x + c - 3, y + 2)], fill=edge)
                draw.line([(x + 2, y + c - 3), (x + c - 3, y + c - 3)], fill=shade(edge, 0.6))
                draw.line([(x, y), (x + 1, y + c - 1)], fill=rgb("#0d0f12"))
                draw.rectangle([x, y, x + 1, y + c - 1], fill=rgb("#0d0f12"))
                draw.rectangle([x + c - 2, y, x + c - 1, y + c - 1], fill=rgb("#0d0f12"))
            else:
                draw.line([(x, y + 2), (x + c - 1, y + 2)], fill=edge)
                draw.line([(x, y + c - 3), (x + c - 1, y + c - 3)], fill=shade(edge, 0.6))
                for k in (0, 1):
                    draw.line([(x + k, y), (x + k, y + c - 1)], fill=rgb("#0d0f12"))
                    draw.line([(x + c - 1 - k, y), (x + c - 1 - k, y + c - 1)], fill=rgb("#0d0f12"))
                draw.line([(x + 2, y + 2), (x + 2, y + c - 3)], fill=edge)
                draw.line([(x + c - 3, y + 2), (x + c - 3, y + c - 3)], fill=shade(edge, 0.6))
                draw.rectangle([x, y, x + c - 1, y + 1], fill=rgb("#0d0f12"))
                draw.rectangle([x, y + c - 2, x + c - 1, y + c - 1], fill=rgb("#0d0f12"))
            # Track: a dark groove with a faint centre line along the axis.
            x = x0 + 3 * c
            draw.rectangle([x, y, x + c - 1, y + c - 1], fill=rgb("#0d0f12"))
            if vertical:
                draw.line([(x + c // 2, y), (x + c // 2, y + c - 1)], fill=rgb("#1f2329"))
            else:
                draw.line([(x, y + c // 2), (x + c - 1, y + c // 2)], fill=rgb("#1f2329"))
        # Corner pieces: row 0 right, row 1 left.
        x = 8 * c
        draw.rectangle([x, y, x + c - 1, y + c - 1], fill=rgb("#15171b"))
        if row == 0:
            draw.line([(x + c - 1, y + 4), (x + 4, y + c - 1)], fill=rgb("#3a4049"))
        elif row == 1:
            draw.line([(x, y + 4), (x + c - 5, y + c - 1)], fill=rgb("#3a4049"))
    return image


MARKER_LOOKS = {"normal": ("#8c959e", "#4c545e"), "select": ("#f4c45a", "#c8281e")}


def draw_marker(picture, state):
    w, h = picture["size"]
    fill, accent = (rgb(v) + (255,) for v in MARKER_LOOKS[state])
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    shape = picture["shape"]
    if shape == "up":
        draw.polygon([(w / 2 - 0.5, 1), (w - 2, h - 4), (1, h - 4)], fill=fill)
        draw.line([(3, h - 2), (w - 4, h - 2)], fill=accent, width=2)
    elif shape == "down":
        draw.polygon([(1, 3), (w - 2, 3), (w / 2 - 0.5, h - 2)], fill=fill)
        draw.line([(3, 1), (w - 4, 1)], fill=accent, width=2)
    else:
        draw.ellipse([1, 1, w - 2, h - 2], outline=fill, width=2)
        draw.line([(w / 2 - 0.5, 4), (w / 2 - 0.5, h / 2)], fill=accent, width=2)
        draw.line([(w / 2 - 0.5, h / 2), (w - 5, h / 2)], fill=fill, width=2)
    return image


def draw_menu_back(picture):
    """A light steel plate (the menu's texts are near black) in a dark frame with
    a red accent, on rounded, fully transparent corners."""
    w, h = picture["size"]
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=7, fill=255)
    body = Image.new("RGBA", (w, h))
    bd = ImageDraw.Draw(body)
    gradient(bd, (0, 0, w, h), rgb("#eef1f3"), rgb("#c9d0d7"))
    bd.rounded_rectangle([0, 0, w - 1, h - 1], radius=7, outline=rgb("#23272d"), width=2)
    bd.line([(7, 2), (w - 8, 2)], fill=rgb("#c8281e"))
    bd.line([(7, h - 3), (w - 8, h - 3)], fill=rgb("#c8281e"))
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
    w, h = picture["size"]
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
            draw.rectangle([0, 0, part[3] - 1, h - 1], fill=rgb(part[1]))
        elif kind == "cross":
            t = part[2]
            draw.line([(0, 0), (w - 1, h - 1)], fill=rgb(part[1]), width=t)
            draw.line([(0, h - 1), (w - 1, 0)], fill=rgb(part[1]), width=t)
            draw.rectangle([w // 2 - t // 2 - 1, 0, w // 2 + t // 2 + 1, h - 1], fill=rgb(part[1]))
            draw.rectangle([0, h // 2 - t // 2 - 1, w - 1, h // 2 + t // 2 + 1], fill=rgb(part[1]))
        elif kind == "star":
            draw.polygon([(4, 1), (5, 3), (7, 3), (5.5, 4.5), (6, 7), (4, 5.5), (2, 7), (2.5, 4.5),
                          (1, 3), (3, 3)], fill=rgb(part[1]))
        elif kind == "disc":
            cx, cy = w // 2, h // 2
            draw.pieslice([cx - 3, cy - 3, cx + 3, cy + 3], 180, 360, fill=rgb(part[1]))
            draw.pieslice([cx - 3, cy - 3, cx + 3, cy + 3], 0, 180, fill=rgb(part[2]))
            for x in (2, w - 4):
                for y in (2, h - 4):
                    draw.rectangle([x, y, x + 1, y + 1], fill=rgb("#000000"))
        elif kind == "canton":
            draw.rectangle([0, 0, w // 2 - 1, h // 2], fill=rgb(part[1]))
            draw.ellipse([w // 4 - 2, h // 4 - 2, w // 4 + 2, h // 4 + 2], fill=rgb(part[2]))
    # A dark rim with the corner pixels cut away.
    draw.rectangle([0, 0, w - 1, h - 1], outline=(27, 30, 35, 255))
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        image.putpixel((x, y), (0, 0, 0, 0))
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
    w, h = picture["size"]
    look = ROW_LOOKS[state]
    image = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(image)
    gradient(draw, (0, 0, w, h), rgb(look["top"]), rgb(look["bottom"]))
    draw.line([(0, h - 1), (w - 1, h - 1)], fill=rgb(look["edge"]))
    if look["bar"]:
        draw.rectangle([0, 2, 2, h - 3], fill=rgb(look["bar"]))
    if picture.get("sub"):
        arrow(draw, (w - 16, h // 2 - 6, w - 4, h // 2 + 6), "right",
              rgb(look["bar"] or "#8c959e"))
    return image


def main(argv):
    if len(argv) != 5:
        raise SystemExit(__doc__)
    layout_path, out_dir, bitmap_dir, stamp = argv[1:]
    with open(layout_path, encoding="utf-8") as f:
        layout = json.load(f)
    theme = layout["theme"]
    written = []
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
                image = draw_icon(picture, 16)
            elif kind == "menu_row":
                image = draw_menu_row(picture, state)
            elif kind == "trophy":
                image = draw_trophy(picture, theme)
            else:
                image = draw_picture(picture, state, theme)
            assert image.size == tuple(picture["size"]), picture["name"]
            # One state may be saved under several names (a skins file and a
            # resource face of the same picture).
            for name in names if isinstance(names, list) else [names]:
                # Files of the program's folder start with "skins/"; the rest are
                # compiled into the resources.
                base = out_dir if name.startswith("skins/") else bitmap_dir
                path = os.path.join(base, *name.split("/"))
                os.makedirs(os.path.dirname(path), exist_ok=True)
                if name.lower().endswith(".bmp") and picture.get("bits") == 8:
                    image.convert("RGB").convert("P", palette=Image.ADAPTIVE, colors=256).save(
                        path, "BMP")
                elif name.lower().endswith(".bmp"):
                    image.convert("RGB").save(path, "BMP")
                elif name.endswith(".ico"):
                    save_icon(path, [image, draw_icon(picture, 32)])
                else:
                    image.save(path, "PNG")
                written.append(path)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("\n".join(written) + "\n")


if __name__ == "__main__":
    main(sys.argv)
