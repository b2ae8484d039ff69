#!/usr/bin/env python3
"""Draws the shipped pictures of data/ at twice their size ("name@2x.png" beside "name.png" or
"name.gif"), so that a screen of two device pixels to the pixel shows drawn pixels instead of
scaled-up ones. The drawings below follow the pictures the program first shipped, which stay as
they are at their own size; an edited picture is drawn here and rendered at both sizes.

    pictures/draw_pictures.py [OUT_DIR]      (default: the data/ folder beside this one)

Needs rsvg-convert (Debian: librsvg2-bin) and the Noto Sans CJK fonts (fonts-noto-cjk). The larger
picture is always a PNG, the search engine logos' too: a GIF has no partly transparent pixels for
the anti-aliased edges that the larger size is for.
"""

import os
import subprocess
import sys
import tempfile

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
WHITE = "#ffffff"


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % max(0, min(255, round(x + (y - x) * t))) for x, y in zip(a, b))


def tile(size, inset, radius, upper, lower, glyph, extra_defs=""):
    """A rounded square of a vertical gradient with a light rim and a soft shadow, the glyph on top.
    upper and lower are the colours a quarter and three quarters of the way down."""
    side = size - 2 * inset
    top, bottom = mix(upper, lower, -0.5), mix(upper, lower, 1.5)
    defs = (f'<linearGradient id="fill" x1="0" y1="{inset}" x2="0" y2="{inset + side}" '
            f'gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<filter id="shadow" x="-10%" y="-10%" width="120%" height="130%">'
            f'<feGaussianBlur stdDeviation="{size / 60:.3f}"/></filter>' + extra_defs)
    body = (f'<rect x="{inset}" y="{inset + size / 45:.3f}" width="{side}" height="{side}" rx="{radius}" '
            f'fill="#000" opacity="0.22" filter="url(#shadow)"/>'
            f'<rect x="{inset}" y="{inset}" width="{side}" height="{side}" rx="{radius}" fill="url(#fill)"/>'
            f'<rect x="{inset + 0.5}" y="{inset + 0.5}" width="{side - 1}" height="{side - 1}" '
            f'rx="{radius - 0.5}" fill="none" stroke="#fff" stroke-opacity="0.25"/>' + glyph)
    return svg(size, size, body, defs)


def fit(glyph, drawn, box):
    """The glyph moved and scaled from the box it is drawn in onto the box of the plain picture's
    drawing (left, top, right, bottom), so that both sizes show it in the same place."""
    sx = (box[2] - box[0]) / (drawn[2] - drawn[0])
    sy = (box[3] - box[1]) / (drawn[3] - drawn[1])
    return (f'<g transform="translate({box[0] - drawn[0] * sx:.3f} {box[1] - drawn[1] * sy:.3f}) '
            f'scale({sx:.4f} {sy:.4f})">{glyph}</g>')


def category_tile(upper, lower, glyph):
    return tile(70, 3.5, 17, upper, lower, glyph)


def favorite_tile(upper, lower, glyph):
    return tile(48, 2.4, 11.5, upper, lower, glyph)


COMPASS = (
    '<circle cx="35" cy="35" r="22.5" fill="none" stroke="#fff" stroke-width="4.2"/>'
    '<g stroke="#fff" stroke-width="2" stroke-linecap="round">'
    '<line x1="35" y1="16.5" x2="35" y2="19.5"/><line x1="35" y1="50.5" x2="35" y2="53.5"/>'
    '<line x1="16.5" y1="35" x2="19.5" y2="35"/><line x1="50.5" y1="35" x2="53.5" y2="35"/></g>'
    '<polygon points="46,24 39,39 31,31" fill="#fff"/>'
    '<polygon points="24,46 31,31 39,39" fill="#fff" fill-opacity="0.55"/>'
    '<circle cx="35" cy="35" r="2.6" fill="#4085f4"/>')

MUSIC = (
    '<path d="M26.5 21 L50.5 16 V23.5 L26.5 28.5 Z" fill="#fff"/>'
    '<rect x="26" y="23" width="3.2" height="25" fill="#fff"/>'
    '<rect x="47" y="18" width="3.2" height="25" fill="#fff"/>'
    '<ellipse cx="22.5" cy="48" rx="7" ry="5.3" transform="rotate(-18 22.5 48)" fill="#fff"/>'
    '<ellipse cx="43.5" cy="43.5" rx="7" ry="5.3" transform="rotate(-18 43.5 43.5)" fill="#fff"/>')

STAR = ('<polygon points="35.0,12.5 41.9,28.0 58.8,29.8 46.2,41.1 49.7,57.7 '
        '35.0,49.3 20.3,57.7 23.8,41.1 11.2,29.8 28.1,28.0" '
        'fill="#fff" stroke="#fff" stroke-width="4.5" stroke-linejoin="round"/>')

ALARM = (
    '<path d="M14 21.5 A10 10 0 0 1 26.5 12.5 Z" fill="#fff"/><path d="M56 21.5 A10 10 0 0 0 43.5 12.5 Z" fill="#fff"/>'
    '<circle cx="35" cy="37.5" r="20" fill="#fff"/>'
    '<circle cx="35" cy="37.5" r="17" fill="none" stroke="#f7773b" stroke-opacity="0.1" stroke-width="1.2"/>'
    '<polyline points="35,24.5 35,38 43,42" fill="none" stroke="#f7773b" stroke-width="3" '
    'stroke-linecap="round" stroke-linejoin="round"/>'
    '<circle cx="22.5" cy="58.5" r="2.5" fill="#fff"/><circle cx="47.5" cy="58.5" r="2.5" fill="#fff"/>')

TV = ('<g transform="translate(35 36) scale(1.1) translate(-35 -36)">'
    '<g stroke="#fff" stroke-width="2.6" stroke-linecap="round"><line x1="35" y1="21" x2="28" y2="13"/>'
    '<line x1="35" y1="21" x2="42" y2="13"/><line x1="26" y1="56.5" x2="44" y2="56.5"/></g>'
    '<circle cx="27.5" cy="12.5" r="2.8" fill="#fff"/><circle cx="42.5" cy="12.5" r="2.8" fill="#fff"/>'
    '<rect x="15.5" y="22.5" width="39" height="28" rx="5" fill="#fff" fill-opacity="0.08" '
    'stroke="#fff" stroke-width="3.2"/>'
    '<polygon points="20,28 29,28 20,43" fill="#fff" fill-opacity="0.35"/></g>')

NOTEBOOK = (
    '<rect x="14" y="11.5" width="25" height="40" rx="2.5" fill="#fff"/>'
    '<g stroke="#fff" stroke-width="1.2">'
    + "".join(f'<line x1="12.5" y1="{y}" x2="15.5" y2="{y}"/>' for y in (16, 22, 28, 34, 40, 46))
    + '</g><g stroke="#2cb764" stroke-width="1" stroke-opacity="0.5">'
    + "".join(f'<line x1="16.2" y1="{y}" x2="17.6" y2="{y}"/>' for y in (16, 22, 28, 34, 40, 46))
    + '</g><g stroke="#2cb764" stroke-width="2.4" stroke-linecap="round">'
    '<line x1="20.5" y1="21" x2="32" y2="21"/><line x1="20.5" y1="28" x2="32" y2="28"/>'
    '<line x1="20.5" y1="35" x2="29" y2="35"/></g>'
    '<g transform="rotate(30 40.5 35)"><rect x="37" y="18" width="7" height="25" rx="1" fill="#fff" '
    'stroke="#2cb764" stroke-width="1.4"/><polygon points="37,43 44,43 40.5,51" fill="#fff" '
    'stroke="#2cb764" stroke-width="1.4" stroke-linejoin="round"/>'
    '<rect x="37" y="15" width="7" height="3.5" rx="1.5" fill="#fff" stroke="#2cb764" stroke-width="1.4"/></g>')

GAMEPAD = ('<g transform="translate(35 39) scale(1.12) translate(-35 -39)">'
    '<path d="M20 25 H50 C57 25 60 31 60.5 38 C61 46 60 53 53.5 53 C48.5 53 46.5 46.5 42 46.5 H28 '
    'C23.5 46.5 21.5 53 16.5 53 C10 53 9 46 9.5 38 C10 31 13 25 20 25 Z" fill="#fff"/>'
    '<g fill="#25b6b8"><rect x="15" y="34.5" width="13" height="4.5" rx="1"/>'
    '<rect x="19.3" y="30.2" width="4.5" height="13" rx="1"/>'
    '<rect x="31" y="30" width="5.5" height="2.4" rx="1.2"/>'
    '<circle cx="46" cy="30.8" r="2.6"/><circle cx="51.5" cy="36.5" r="2.6"/>'
    '<circle cx="46" cy="42.2" r="2.6"/><circle cx="40.5" cy="36.5" r="2.6"/></g></g>')

TOOLBOX = ('<g transform="translate(35 36) scale(1.08) translate(-35 -36)">'
    '<rect x="28" y="15.5" width="14" height="10" rx="2.5" fill="none" stroke="#fff" stroke-width="3"/>'
    '<rect x="11.5" y="24" width="47" height="31" rx="3.5" fill="#fff"/>'
    '<line x1="11.5" y1="32" x2="58.5" y2="32" stroke="#6c7e9c" stroke-width="1.3"/>'
    '<line x1="23.5" y1="50" x2="43" y2="38.5" stroke="#55647f" stroke-width="5" stroke-linecap="round"/>'
    '<path d="M41 36.5 A5.5 5.5 0 0 1 46 30.5 L44.5 35 L47.5 38 L52 36.5 A5.5 5.5 0 0 1 45.5 41.5 Z" '
    'fill="#55647f" transform="translate(46.5 36) scale(1.35) translate(-46.5 -36)"/></g>')

PLUS = ('<g stroke="#fff" stroke-width="5" stroke-linecap="round"><line x1="24" y1="12" x2="24" y2="36"/>'
        '<line x1="12" y1="24" x2="36" y2="24"/></g>')

GLOBE = (
    '<g fill="none" stroke="#fff" stroke-width="2"><circle cx="24" cy="24" r="12.5"/>'
    '<ellipse cx="24" cy="24" rx="5.5" ry="12.5"/><line x1="24" y1="11.5" x2="24" y2="36.5"/>'
    '<line x1="11.5" y1="24" x2="36.5" y2="24"/><path d="M13.5 17.5 H34.5 M13.5 30.5 H34.5"/></g>')

FILM = (
    '<rect x="10.5" y="13" width="27" height="22" rx="2" fill="#fff"/>'
    '<g fill="#f35f56" fill-opacity="0.45">'
    + "".join(f'<rect x="{x}" y="{y}" width="2.6" height="1.6" rx="0.5"/>'
              for x in (12, 16.5, 29, 33) for y in (14.3, 32.1))
    + '</g><polygon points="21,18.5 30,24 21,29.5" fill="#f04a3f"/>')


def highlight():
    defs = ('<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e2f1ff" '
            'stop-opacity="0.15"/><stop offset="1" stop-color="#dff0ff" stop-opacity="0.12"/></linearGradient>')
    body = (
        '<rect x="0.5" y="0.5" width="69" height="69" rx="14.5" fill="none" stroke="#19344d" stroke-opacity="0.37"/>'
        '<rect x="4" y="4" width="62" height="62" rx="11" fill="#d6ecff" fill-opacity="0.35"/>'
        '<rect x="5" y="5" width="60" height="30" rx="10" fill="url(#gloss)"/>'
        '<rect x="5" y="5" width="60" height="60" rx="10" fill="none" stroke="#909fb0" '
        'stroke-opacity="0.55" stroke-width="2"/>'
        '<rect x="3.3" y="3.3" width="63.4" height="63.4" rx="11.7" fill="none" stroke="#b0dcff" '
        'stroke-opacity="0.75" stroke-width="0.8"/>'
        '<rect x="2" y="2" width="66" height="66" rx="13" fill="none" stroke="#fbfcfd" stroke-width="2"/>')
    return svg(70, 70, body, defs)


def tv_cover():
    defs = ('<linearGradient id="panel" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2d3447"/>'
            '<stop offset="1" stop-color="#151923"/></linearGradient>')
    blue = "#4da3ff"
    body = (
        '<rect x="0" y="0" width="250" height="80" rx="10" fill="#3a4153"/>'
        '<rect x="1.5" y="1.5" width="247" height="77" rx="8.5" fill="url(#panel)"/>'
        f'<g stroke="{blue}" stroke-width="2.6" stroke-linecap="round" fill="none">'
        '<line x1="29.5" y1="27" x2="24.5" y2="21.5"/><line x1="29.5" y1="27" x2="34.5" y2="21.5"/>'
        '<rect x="17.5" y="28.5" width="24" height="18" rx="3" stroke-width="3"/>'
        '<line x1="24.5" y1="51" x2="34.5" y2="51" stroke-width="1.9"/></g>'
        f'<polygon points="26,32.5 32.5,37 26,41.5" fill="{blue}"/>'
        '<text x="52.5" y="40.4" font-family="Noto Sans CJK SC" font-size="13" fill="#ffffff" '
        'fill-opacity="0.92">正在载入电视节目，请稍候……</text>'
        '<rect x="52" y="52" width="183" height="5" rx="2.5" fill="#3a4358"/>'
        f'<rect x="52" y="52" width="82" height="5" rx="2.5" fill="{blue}"/>'
        '<circle cx="132.5" cy="54.5" r="3.6" fill="#9fd0ff"/>')
    return svg(250, 80, body, defs)


def engine_logo(colour, name):
    body = (
        f'<rect x="0" y="0" width="100" height="26" rx="4.5" fill="{colour}"/>'
        '<circle cx="13.6" cy="11.6" r="4.9" fill="none" stroke="#fff" stroke-width="2.6"/>'
        '<line x1="17.4" y1="15.4" x2="21" y2="19" stroke="#fff" stroke-width="2.8" stroke-linecap="round"/>'
        '<text x="58.6" y="18.4" text-anchor="middle" font-family="Noto Sans CJK SC" font-weight="bold" '
        f'font-size="14" fill="#fff">{name}</text>')
    return svg(100, 26, body)


def app_icon():
    defs = ('<linearGradient id="sky" x1="0.15" y1="0.1" x2="0.95" y2="0.75"><stop offset="0" stop-color="#24b1c0"/>'
            '<stop offset="1" stop-color="#2070cf"/></linearGradient>'
            '<clipPath id="disc"><circle cx="128" cy="128" r="122.5"/></clipPath>')
    star = "M128 40 L140 90 L190 102 L140 114 L128 164 L116 114 L66 102 L116 90 Z"
    small = "M128 73 L135 95 L157 102 L135 109 L128 131 L121 109 L99 102 L121 95 Z"
    body = (
        '<circle cx="128" cy="128" r="122.5" fill="url(#sky)"/>'
        '<path d="M0 166 C60 150 110 176 170 160 C205 151 235 150 256 152 V256 H0 Z" fill="#fff" '
        'fill-opacity="0.15" clip-path="url(#disc)"/>'
        f'<path d="{small}" fill="#b4d8f2" transform="rotate(45 128 102)"/>'
        f'<path d="{star}" fill="#fff"/>'
        '<circle cx="128" cy="102" r="8" fill="#2b78d6"/>'
        '<path d="M64 181 C84 166 104 164 126 176 C150 189 172 190 190 174" fill="none" stroke="#fff" '
        'stroke-width="15" stroke-linecap="round"/>'
        '<path d="M80 207 C98 195 114 194 132 203 C150 212 164 211 178 200" fill="none" stroke="#b4d3ee" '
        'stroke-width="11" stroke-linecap="round"/>')
    return svg(256, 256, body, defs)


# Each shipped picture: its path under data/ and its drawing, in the pixels of its own size.
PICTURES = [
    ("Data/Images/category0.png",
     category_tile("#4a92f9", "#3375f0", fit(COMPASS, (10.5, 10.5, 59.5, 59.5), (12, 12, 59, 59)))),
    ("Data/Images/category1.png",
     category_tile("#f65c98", "#e93682", fit(MUSIC, (16.0, 16.0, 50.5, 53.5), (19, 18, 55, 55)))),
    ("Data/Images/category2.png",
     category_tile("#fab736", "#f49c15", fit(STAR, (9.0, 10.5, 61.0, 59.5), (11, 12, 59, 58)))),
    ("Data/Images/category3.png",
     category_tile("#fa8749", "#f4672d", fit(ALARM, (14.5, 12.5, 55.5, 61.0), (14, 16, 56, 60)))),
    ("Data/Images/category4.png",
     category_tile("#a17af9", "#8a53f2", fit(TV, (12.0, 7.0, 58.0, 60.0), (13, 11, 57, 57)))),
    ("Data/Images/category5.png",
     tile(62, 3.5, 15, "#38c371", "#22ac58", fit(NOTEBOOK, (12.5, 11.5, 52.0, 51.5), (15, 13, 53, 53)))),
    ("Data/Images/category6.png",
     category_tile("#2fc3c1", "#1aaaaf", fit(GAMEPAD, (6.5, 23.5, 63.5, 54.5), (10, 25, 60, 56)))),
    ("Data/Images/category7.png",
     category_tile("#798cab", "#5f708e", fit(TOOLBOX, (10.0, 12.5, 60.0, 56.5), (11, 16, 59, 57)))),
    ("Data/Images/highlight.png", highlight()),
    ("Data/Images/favorite_general.png",
     favorite_tile("#4a93f8", "#3477f1", fit(GLOBE, (10.5, 10.5, 37.5, 37.5), (9, 9, 40, 40)))),
    ("Data/Images/favorite_media.png",
     favorite_tile("#f6705a", "#ef5054", fit(FILM, (10.5, 13.0, 37.5, 35.0), (10, 13, 38, 35)))),
    ("Data/Images/favorite_add.png",
     favorite_tile("#46c77b", "#2cb461", fit(PLUS, (9.5, 9.5, 38.5, 38.5), (10, 9, 39, 39)))),
    ("Data/Images/tv_cover.png", tv_cover()),
    ("velbrin.png", app_icon()),
    ("Data/sc/0.gif", engine_logo("#2f6fe4", "百度")),
    ("Data/sc/1.gif", engine_logo("#f08a24", "搜狗")),
    ("Data/sc/2.gif", engine_logo("#16a37a", "搜搜")),
    ("Data/sc/3.gif", engine_logo("#7b53d1", "谷歌")),
    ("Data/sc/4.gif", engine_logo("#e8503a", "淘宝")),
]


def render(drawing, out):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as source:
        source.write(drawing)
    try:
        subprocess.run(["rsvg-convert", "--zoom", "2", "--output", out, source.name], check=True)
    finally:
        os.unlink(source.name)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else DATA
    for path, drawing in PICTURES:
        stem = os.path.splitext(os.path.join(out_dir, path))[0]
        os.makedirs(os.path.dirname(stem), exist_ok=True)
        render(drawing, stem + "@2x.png")


if __name__ == "__main__":
    main()
