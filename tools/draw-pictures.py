#!/usr/bin/env python3
"""Draws the pictures the program ships in res/ with ImageMagick.

    tools/draw-pictures.py [OUT_DIR]     (default: res/ of the checkout)

  世系图示.png   the chart print settings dialog: a lineage chart's layout,
                 three generations of name columns joined by elbow lines
  字辈图示.png   the generation-name display: a row of generation names,
                 each over its generation
  磕头.jpg       the relations dialog's still picture: a man kneeling before
                 an ancestral tablet
  磕头.gif       the same man bowing his head to the ground and rising again

The files are committed; run this again only to change them. It needs
ImageMagick (apt-get install imagemagick) and a CJK serif face (fonts-noto-cjk).
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "res")
FONT = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"
BOLD = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"


def convert_command():
    # A stand-in named convert may come first on the path: ask for
    # ImageMagick's own names first.
    for name in ("magick", "convert-im6.q16", "/usr/bin/convert"):
        path = shutil.which(name)
        if path:
            return [path]
    sys.exit("draw-pictures: ImageMagick is missing (apt-get install imagemagick)")


CONVERT = convert_command()


def run(args):
    subprocess.run(CONVERT + args, check=True)


def text(x, y, glyphs, size, font=FONT, colour="black"):
    """A text drawn with its baseline's left end at x, y."""
    return ["-font", font, "-pointsize", str(size), "-fill", colour, "-stroke", "none",
            "-draw", "text %d,%d '%s'" % (x, y, glyphs)]


def column(x, top, glyphs, size, font=FONT, colour="black"):
    """Glyphs one under another, as the chart sets a name."""
    out = []
    for i, g in enumerate(glyphs):
        out += text(x, top + (i + 1) * size, g, size, font, colour)
    return out


def line(x0, y0, x1, y1, colour="black", width=1):
    return ["-stroke", colour, "-strokewidth", str(width), "-fill", "none",
            "-draw", "line %d,%d %d,%d" % (x0, y0, x1, y1)]


def chart_layout(path):
    """Three generations: a founder, his two sons, the elder's two sons."""
    w, h, size = 240, 112, 13
    args = ["-size", "%dx%d" % (w, h), "xc:rgb(246,246,246)"]
    # The generation labels down the left edge, a rule under each row.
    rows = [(8, "一世"), (44, "二世"), (80, "三世")]
    for y, label in rows:
        args += text(6, y + 16, label, 11, colour="rgb(150,40,30)")
    args += line(40, 4, 40, h - 4, "rgb(190,190,190)")
    # Name columns: (centre x, row top, name).
    founder = (140, 8, "文华")
    sons = [(100, 44, "德昌"), (180, 44, "德明")]
    grandsons = [(76, 80, "永安"), (124, 80, "永康")]

    def elbow(parent, children):
        px, py = parent[0], parent[1] + 2 * size + 2
        mid = children[0][1] - 5
        out = line(px, py, px, mid)
        out += line(min(c[0] for c in children), mid, max(c[0] for c in children), mid)
        for cx, cy, _ in children:
            out += line(cx, mid, cx, cy)
        return out

    args += elbow(founder, sons) + elbow(sons[0], grandsons)
    for cx, top, name in [founder] + sons + grandsons:
        args += ["-stroke", "rgb(120,120,120)", "-fill", "white",
                 "-draw", "rectangle %d,%d %d,%d" % (cx - 10, top - 1, cx + 10, top + 2 * size + 4)]
        args += column(cx - size // 2, top - 1, name, size, BOLD)
    args += ["-bordercolor", "rgb(120,120,120)", "-border", "1", path]
    run(args)


def generation_names(path):
    """A row of generation names (字辈), each over the generation it names."""
    w, h = 372, 414
    args = ["-size", "%dx%d" % (w, h), "xc:rgb(250,244,228)"]
    args += ["-stroke", "rgb(150,40,30)", "-strokewidth", "3", "-fill", "none",
             "-draw", "rectangle 8,8 %d,%d" % (w - 9, h - 9)]
    args += text(136, 70, "字辈", 44, BOLD, "rgb(150,40,30)")
    names = ["德", "明", "文", "章", "世", "代", "永", "昌", "家", "声"]
    generations = ["十一世", "十二世", "十三世", "十四世", "十五世",
                   "十六世", "十七世", "十八世", "十九世", "二十世"]
    cell = 64
    for row in range(2):
        top = 110 + row * 140
        for i in range(5):
            k = row * 5 + i
            left = 26 + i * cell + 2
            args += ["-stroke", "rgb(120,90,60)", "-strokewidth", "1", "-fill", "rgb(255,252,242)",
                     "-draw", "rectangle %d,%d %d,%d" % (left, top, left + cell - 8, top + 70)]
            args += text(left + 8, top + 52, names[k], 40, BOLD)
            args += text(left + 6, top + 94, generations[k], 14, colour="rgb(120,90,60)")
    args += text(40, h - 28, "一字一世，依辈命名", 18, colour="rgb(120,90,60)")
    args.append(path)
    run(args)


def bowing_figure(angle):
    """A man kneeling to the right before a tablet, his back bent forward by
    `angle` degrees from upright; the draw arguments of one frame."""
    w, h = 76, 84
    args = ["-size", "%dx%d" % (w, h), "xc:rgb(246,246,246)"]
    # The floor, the tablet on its stand, the incense.
    args += line(2, 74, w - 3, 74, "rgb(150,120,90)", 2)
    args += ["-stroke", "rgb(90,40,20)", "-strokewidth", "1", "-fill", "rgb(160,40,30)",
             "-draw", "rectangle 58,22 70,60"]
    args += ["-fill", "rgb(110,70,40)", "-stroke", "none", "-draw", "rectangle 54,60 73,74"]
    args += text(59, 36, "祖", 10, BOLD, "rgb(250,220,120)")
    args += text(59, 50, "宗", 10, BOLD, "rgb(250,220,120)")
    args += line(52, 60, 52, 50, "rgb(120,80,40)", 1)
    args += ["-fill", "rgb(230,120,40)", "-stroke", "none", "-draw", "circle 52,49 53,49"]
    # The kneeling legs: thigh forward to the knee, shin back along the floor.
    hip = (15, 62)
    knee = (29, 72)
    foot = (4, 72)
    body = "rgb(40,60,120)"
    args += line(hip[0], hip[1], knee[0], knee[1], body, 5)
    args += line(knee[0], knee[1], foot[0], foot[1], body, 4)
    # The back, bent at the hip; the head at its end; the arms reaching forward
    # to the floor as he goes down.
    a = math.radians(angle)
    back = 24
    shoulder = (hip[0] + back * math.sin(a), hip[1] - back * math.cos(a))
    head = (hip[0] + (back + 7) * math.sin(a), hip[1] - (back + 7) * math.cos(a))
    hands = (min(shoulder[0] + 12, 44), 72 if angle > 30 else shoulder[1] + 14)
    args += line(hip[0], hip[1], shoulder[0], shoulder[1], body, 6)
    args += line(shoulder[0], shoulder[1], hands[0], hands[1], body, 3)
    args += ["-stroke", "rgb(60,40,30)", "-strokewidth", "1", "-fill", "rgb(240,200,160)",
             "-draw", "circle %d,%d %d,%d" % (head[0], head[1], head[0] + 6, head[1])]
    return args


def kowtow(still, animation):
    run(bowing_figure(0) + ["-quality", "92", still])
    frames = [0, 20, 45, 70, 88, 88, 70, 45, 20]
    with tempfile.TemporaryDirectory() as work:
        files = []
        for i, angle in enumerate(frames):
            name = os.path.join(work, "f%02d.png" % i)
            run(bowing_figure(angle) + [name])
            files.append(name)
        run(["-delay", "18", "-loop", "0"] + files + ["-layers", "Optimize", animation])


def main():
    os.makedirs(OUT, exist_ok=True)
    chart_layout(os.path.join(OUT, "世系图示.png"))
    generation_names(os.path.join(OUT, "字辈图示.png"))
    kowtow(os.path.join(OUT, "磕头.jpg"), os.path.join(OUT, "磕头.gif"))


if __name__ == "__main__":
    main()
