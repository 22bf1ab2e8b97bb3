"""Paints the fine detail of the baby's face (eyelid creases, lashes, lips, hair) as two maps that
baby.pov projects onto the head from the front: an albedo map and a bump map. The bold set, for
the icon, draws the same features heavier, so that they survive being shrunk to a few pixels."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

N = 1024
SPAN = 1.25  # the maps cover head coordinates -SPAN..SPAN in x and y
LIFT = 0.05  # the face's features sit this much higher than their numbers say, as in baby.pov


def px(x, y):
    """Head coordinates to map pixels."""
    return ((x + SPAN) / (2 * SPAN) * N, (SPAN - y) / (2 * SPAN) * N)


def fpx(x, y):
    """The same for a point of the face's features."""
    return px(x, y + LIFT)


def curve(points, steps=40):
    """A quadratic Bezier on three head-space control points, as map pixels of a feature."""
    (x0, y0), (x1, y1), (x2, y2) = points
    out = []
    for i in range(steps + 1):
        t = i / steps
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2
        out.append(fpx(x, y))
    return out


def eye_crease(cx, cy, side):
    # side = -1 for the viewer's left eye; the outer corner sits a touch higher
    inner, outer = (cx - side * 0.13, cy + 0.005), (cx + side * 0.15, cy + 0.025)
    return [inner, (cx, cy - 0.055), outer]


def paint(albedo, bump, rng, bold):
    a = ImageDraw.Draw(albedo)
    b = ImageDraw.Draw(bump)
    k = 3.4 if bold else 1.0  # line weight
    for side in (-1, 1):
        cx, cy = side * 0.345, -0.06
        # barely-there brows
        brow = [(cx - side * 0.15, cy + 0.2), (cx, cy + 0.245), (cx + side * 0.17, cy + 0.19)]
        a.line(curve(brow), fill=190, width=20)
        # the upper lid: a soft fold above the crease
        fold = curve([(cx - side * 0.11, cy + 0.035), (cx, cy + 0.075),
                      (cx + side * 0.12, cy + 0.045)])
        a.line(fold, fill=178, width=6)
        b.line(fold, fill=100, width=6)
        crease = curve(eye_crease(cx, cy, side))
        # the lashes' fringe shades the skin just under the crease
        a.line([(x, y + 6) for x, y in crease[3:-3]], fill=150 if bold else 165, width=10)
        a.line(crease, fill=15 if bold else 60, width=int(6 * k))
        b.line(crease, fill=0, width=8)
        # lashes: short dark strokes fanning down from the crease
        for i in range(4, len(crease) - 3, 1 if not bold else 2):
            x, y = crease[i]
            t = (i / (len(crease) - 1)) - 0.5
            length = (12 + 8 * (1 - abs(t) * 2) + rng.uniform(-2, 2)) * (1.3 if bold else 1)
            dx = t * 12 + side * 2 + rng.uniform(-1, 1)
            a.line([(x, y), (x + dx, y + length)], fill=20, width=int(3 * k))
    # lips: a cupid's bow over a fuller lower lip, a shade darker than the skin
    top = [fpx(-0.11, -0.458), fpx(-0.045, -0.41), fpx(0, -0.425), fpx(0.045, -0.41),
           fpx(0.11, -0.458), fpx(0, -0.468)]
    a.polygon(top, fill=100 if bold else 155)
    lower = [fpx(-0.095, -0.462), fpx(0.095, -0.462), fpx(0.06, -0.53), fpx(-0.06, -0.53)]
    a.polygon(lower, fill=110 if bold else 165)
    mouth = curve([(-0.11, -0.456), (0, -0.478), (0.11, -0.456)])
    a.line(mouth, fill=25 if bold else 55, width=int(6 * k))
    b.line(mouth, fill=30, width=6)
    for side in (-1, 1):
        x0, y0 = fpx(side * 0.042 - 0.022, -0.25)
        x1, y1 = fpx(side * 0.042 + 0.022, -0.272)
        a.ellipse([x0, y0, x1, y1], fill=120)
    paint_hair(a, b, rng, 50 if bold else 30)


def blush(albedo):
    """Where a baby's skin is pinkest, as it comes out a shade darker on black-and-white film:
    the cheeks, the closed lids, the tip of the nose and round the mouth."""
    yy, xx = np.mgrid[0:N, 0:N]
    x = xx / N * 2 * SPAN - SPAN
    y = SPAN - yy / N * 2 * SPAN

    def spot(cx, cy, rx, ry):
        return np.exp(-(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2))

    shade = np.zeros((N, N))
    for side in (-1, 1):
        shade += 22 * spot(side * 0.45, -0.36, 0.22, 0.17)
        shade += 14 * spot(side * 0.345, 0.0, 0.13, 0.05)
    shade += 10 * spot(0, -0.2, 0.07, 0.06) + 8 * spot(0, -0.47, 0.14, 0.08)
    arr = np.asarray(albedo, dtype=np.float64) - shade
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8))


def mottle(albedo, rng):
    """Skin is never one flat tone: a faint, soft unevenness."""
    coarse = np.clip(128 + 60 * rng.normal(0, 1, (N // 8, N // 8)), 0, 255)
    noise = Image.fromarray(coarse.astype(np.uint8))
    noise = noise.resize((N, N), Image.BICUBIC).filter(ImageFilter.GaussianBlur(6))
    arr = np.asarray(albedo, dtype=np.float64) + (np.asarray(noise, dtype=np.float64) - 128) * 0.06
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8))


def paint_hair(a, b, rng, darker):
    """Fine, sparse baby hair flowing out from a whorl behind the crown, thinning at the brow."""
    whorl = np.array([0.15, 1.4])
    for _ in range(2200):
        x = rng.uniform(-1.1, 1.1)
        start = np.array([x, rng.uniform(hairline(x) - 0.05, SPAN)])
        heading = start - whorl
        heading /= np.linalg.norm(heading)
        turn = rng.uniform(-0.5, 0.5)
        heading = np.array([np.cos(turn) * heading[0] - np.sin(turn) * heading[1],
                            np.sin(turn) * heading[0] + np.cos(turn) * heading[1]])
        bend = rng.uniform(-0.15, 0.15)
        pos = start.copy()
        pts = [pos.copy()]
        for _ in range(int(rng.uniform(3, 8))):
            c, s_ = np.cos(bend), np.sin(bend)
            heading = np.array([c * heading[0] - s_ * heading[1], s_ * heading[0] + c * heading[1]])
            pos = pos + heading * 0.02
            pts.append(pos.copy())
        cut = hairline(pts[-1][0]) + rng.uniform(-0.06, 0.14) * (1 + abs(pts[-1][0]))
        pts = [p for p in pts if p[1] > cut]
        if len(pts) < 2:
            continue
        # darker towards the crown, where the hair lies thicker
        depth = np.clip((pts[0][1] - hairline(pts[0][0])) / 0.4, 0, 1)
        shade = int(rng.uniform(70, 125) - 30 * depth - darker)
        a.line([px(*p) for p in pts], fill=shade, width=2)
        b.line([px(*p) for p in pts], fill=165, width=2)


def hairline(x):
    return 0.58 + 0.12 * np.cos(x * 2.0) - 0.9 * max(0.0, abs(x) - 0.62)


def main(out_dir, bold=False):
    rng = np.random.default_rng(20240611)
    albedo = Image.new("L", (N, N), 190)
    bump = Image.new("L", (N, N), 128)
    # the scalp under the hair is a touch darker than the face
    scalp = Image.new("L", (N, N), 0)
    s = ImageDraw.Draw(scalp)
    xs = np.linspace(-SPAN, SPAN, 200)
    s.polygon([px(x, hairline(x)) for x in xs] + [px(SPAN, SPAN), px(-SPAN, SPAN)], fill=255)
    scalp = scalp.filter(ImageFilter.GaussianBlur(40))
    albedo = Image.composite(Image.new("L", (N, N), 105 if bold else 118), albedo, scalp)
    paint(albedo, bump, rng, bold)
    albedo = blush(albedo)
    albedo = mottle(albedo, rng)
    albedo = albedo.filter(ImageFilter.GaussianBlur(1.6))
    bump = bump.filter(ImageFilter.GaussianBlur(3))
    suffix = "-bold" if bold else ""
    albedo.save(f"{out_dir}/face_albedo{suffix}.png")
    bump.save(f"{out_dir}/face_bump{suffix}.png")

