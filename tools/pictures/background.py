"""The main window's background: deep space with a spiral galaxy across the middle, a banded giant
planet on the left, a small ice planet on the right, stars, and the product name in the corner."""
import numpy as np

from common import blur, coverage, font, povray, resize, save_jpeg, shrink, to_float, to_image

W, H = 493, 370
S = 2  # everything is drawn at twice the size and scaled down at the end
TURQUOISE = np.array([64, 224, 208]) / 255

# Where text lies straight on the picture (labels, and the name itself): kept calm and dark.
LABELS = [(85, 44, 210, 57), (261, 44, 402, 57), (205, 94, 295, 107)]
TITLE = (24, 6, 262, 42)
GIANT = (90, 174, 60)  # centre x, centre y, radius
SMALL = (452, 168, 15)
GALAXY = (248, 194)
BRIGHT_STARS = [(352, 127, 1.3, (0.8, 0.88, 1.0)), (130, 263, 1.0, (1.0, 0.95, 0.85)),
                (389, 262, 1.1, (1.0, 0.9, 0.75)), (331, 21, 0.9, (0.85, 0.9, 1.0))]


def fractal_noise(rng, shape, scales):
    out = np.zeros(shape)
    for sigma, weight in scales:
        layer = blur(rng.normal(0, 1, shape), sigma)
        out += weight * layer / (layer.std() + 1e-9)
    return out


def calm_mask():
    """1 where the sky may be busy, lower behind the labels and the title."""
    def quiet(d, k):
        for x0, y0, x1, y1 in LABELS:
            d.rectangle([(x0 - 4) * k, (y0 - 3) * k, (x1 + 4) * k, (y1 + 3) * k], fill=215)
        x0, y0, x1, y1 = TITLE
        d.rectangle([x0 * k, y0 * k, x1 * k, y1 * k], fill=185)
    return blur(1 - coverage((W * S, H * S), 1, quiet), 4 * S)


def splat(canvas, xs, ys, colours, weights):
    """Adds point lights, split bilinearly over the four nearest pixels."""
    h, w = canvas.shape[:2]
    x0, y0 = np.floor(xs).astype(int), np.floor(ys).astype(int)
    fx, fy = xs - x0, ys - y0
    for dx, dy, share in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)),
                          (0, 1, (1 - fx) * fy), (1, 1, fx * fy)):
        xi, yi = x0 + dx, y0 + dy
        ok = (xi >= 0) & (xi < w) & (yi >= 0) & (yi < h)
        np.add.at(canvas, (yi[ok], xi[ok]), colours[ok] * (weights[ok] * share[ok])[:, None])


def star_colours(rng, n):
    # from blue-white through white to a few yellow and orange stars
    t = rng.beta(2.2, 2.0, n)
    warm = np.array([1.0, 0.78, 0.52])
    cool = np.array([0.68, 0.8, 1.0])
    white = np.array([1.0, 0.98, 0.95])
    c = np.where(t[:, None] < 0.5, cool + (white - cool) * (t[:, None] * 2),
                 white + (warm - white) * ((t[:, None] - 0.5) * 2))
    return c


def stars(rng, calm):
    sky = np.zeros((H * S, W * S, 3))
    n = 2600
    xs, ys = rng.uniform(0, W * S, n), rng.uniform(0, H * S, n)
    bright = np.minimum(0.05 + rng.pareto(2.1, n) * 0.11, 0.9)
    bright *= calm[ys.astype(int), xs.astype(int)]
    colours = star_colours(rng, n)
    points = np.zeros_like(sky)
    splat(points, xs, ys, colours, bright)
    sky += blur(points, 0.7 * S) * (2 * np.pi * (0.7 * S) ** 2)
    # the brightest stars get a soft halo; four placed ones in open sky carry diffraction spikes
    top = np.argsort(bright)[-24:]
    halo = np.zeros_like(sky)
    splat(halo, xs[top], ys[top], colours[top], bright[top])
    sky += blur(halo, 2.2 * S) * (2 * np.pi * (2.2 * S) ** 2) * 0.12
    for x, y, b, colour in BRIGHT_STARS:
        point = np.zeros_like(sky)
        splat(point, np.array([x * S]), np.array([y * S]), np.array([colour]), np.array([b]))
        sky += blur(point, 0.8 * S) * (2 * np.pi * (0.8 * S) ** 2)
        sky += blur(point, 2.5 * S) * (2 * np.pi * (2.5 * S) ** 2) * 0.15
        add_spikes(sky, x * S, y * S, np.array(colour), b)
    return sky


def add_spikes(sky, x, y, colour, bright):
    h, w = sky.shape[:2]
    length = 9 * S * min(2.0, 0.6 + bright)
    yy, xx = np.mgrid[0:h, 0:w]
    dx, dy = xx - x, yy - y
    near = (np.abs(dx) < length) & (np.abs(dy) < length)
    spike = np.exp(-(dy / (0.45 * S)) ** 2) * np.exp(-np.abs(dx) / (length / 3)) + \
        np.exp(-(dx / (0.45 * S)) ** 2) * np.exp(-np.abs(dy) / (length / 3))
    sky += (near * spike * 0.35 * min(bright, 1.5))[..., None] * colour


def galaxy(rng):
    """A two-armed spiral seen at a slant: smooth light for bulge and disk, thousands of soft
    points along logarithmic arms, and dark dust lanes hugging the inner edge of each arm."""
    cx, cy = GALAXY[0] * S, GALAXY[1] * S
    incline, angle = np.radians(66), np.radians(-10)
    pitch = np.radians(21)
    yy, xx = np.mgrid[0:H * S, 0:W * S].astype(np.float64)
    u = (xx - cx) * np.cos(angle) + (yy - cy) * np.sin(angle)
    v = (-(xx - cx) * np.sin(angle) + (yy - cy) * np.cos(angle)) / np.cos(incline)
    r = np.hypot(u, v) / S + 1e-6
    theta = np.arctan2(v, u)
    phase = theta - np.log(r / 14) / np.tan(pitch)

    core = np.array([1.0, 0.86, 0.66])
    disk = np.array([0.5, 0.68, 1.0])
    light = (1.1 * np.exp(-(r / 4.5) ** 2) + 0.5 * np.exp(-r / 15))[..., None] * core
    arms = ((np.cos(2 * phase) + 1) / 2) ** 2
    envelope = np.exp(-r / 62) * np.clip((r - 10) / 24, 0, 1)
    texture = np.clip(1 + 0.45 * fractal_noise(rng, r.shape, [(2 * S, 0.5), (6 * S, 0.5)]), 0, 2)
    light += (0.28 * np.exp(-r / 55) + 0.75 * arms * envelope * texture)[..., None] * disk

    # knots of young stars along the arms
    n = 5200
    t = rng.uniform(0, 1, n) ** 0.8
    rad = 20 + 200 * t
    arm = rng.integers(0, 2, n)
    th = np.log(rad / 14) / np.tan(pitch) + arm * np.pi + rng.normal(0, 0.22, n)
    rad = rad * (1 + rng.normal(0, 0.06, n))
    gu, gv = rad * np.cos(th) * S, rad * np.sin(th) * S * np.cos(incline)
    px = cx + gu * np.cos(angle) - gv * np.sin(angle)
    py = cy + gu * np.sin(angle) + gv * np.cos(angle)
    pinks = rng.uniform(0, 1, n) < 0.12
    colours = np.where(pinks[:, None], np.array([1.0, 0.55, 0.72]), np.array([0.72, 0.84, 1.0]))
    weights = 0.5 * np.exp(-rad / 95) * rng.uniform(0.3, 1.0, n)
    knots = np.zeros_like(light)
    splat(knots, px, py, colours, weights)
    light += blur(knots, 0.9 * S) * 3.6 + blur(knots, 3 * S) * 2.4

    # dust: lanes just inside each arm, patchy, and thickest on the near side of the bulge
    lanes = ((np.cos(2 * (phase + 0.5)) + 1) / 2) ** 4 * np.exp(-r / 90) * \
        np.clip((r - 8) / 12, 0, 1)
    patch = np.clip(1 + 0.7 * fractal_noise(rng, r.shape, [(1.5 * S, 0.6), (5 * S, 0.4)]), 0, 2.5)
    near_side = np.clip(0.5 + v / (40 * S), 0, 1)
    bulge_lane = np.exp(-((v / S - 7) / 5) ** 2) * np.exp(-(u / S / 60) ** 2) * near_side
    tau = 1.5 * lanes * patch + 1.0 * bulge_lane
    light *= np.exp(-tau)[..., None]
    return light, np.exp(-0.6 * tau)


def planet(work, kind, size, name):
    """A planet rendered large, scaled down with its alpha: returns premultiplied rgb and alpha."""
    big = to_float(povray("planet.pov", f"{work}/{name}.png", size * 4, size * 4, work,
                          {"Kind": kind}, alpha=True))
    alpha = big[..., 3:]
    premultiplied = np.concatenate([big[..., :3] * alpha, alpha], axis=-1)
    small = np.clip(resize(premultiplied, (size, size)), 0, 1)
    return small[..., :3], small[..., 3:]


def place(canvas, rgb, alpha, cx, cy):
    size = rgb.shape[0]
    x0, y0 = cx - size // 2, cy - size // 2
    region = canvas[y0:y0 + size, x0:x0 + size]
    region[:] = rgb + region * (1 - alpha)


def atmosphere(canvas, cx, cy, radius, colour, strength):
    """A thin glow round the sunlit limb."""
    yy, xx = np.mgrid[0:H, 0:W]
    d = np.hypot(xx - cx, yy - cy)
    lit = np.clip(((cx - xx) + (cy - yy)) / (radius * 1.4) + 0.35, 0, 1)
    glow = np.exp(-((d - radius) / (radius * 0.06 + 0.8)) ** 2) * (d > radius - 1) * lit
    canvas += (glow * strength)[..., None] * colour


def title(canvas):
    """The product name in turquoise, with a dark soft shadow that keeps it clear of the stars."""
    big = font("URWGothic-Demi.otf", 25 * S)
    small = font("URWGothic-Book.otf", 11 * S)
    cover = coverage((W, H), S, lambda d, k: d.text((30 * k, 6 * k), "Tiskaro Mervane",
                                                    font=big, fill=255))
    vcover = coverage((W, H), S, lambda d, k: d.text((32 * k, 30 * k), "version 1.0",
                                                     font=small, fill=255))
    shadow = np.roll(blur(np.maximum(cover, vcover), 2.0), (1, 1), axis=(0, 1))
    canvas *= (1 - 0.85 * np.clip(shadow * 1.6, 0, 1))[..., None]
    canvas += blur(cover, 3)[..., None] * TURQUOISE * 0.35
    rows = np.arange(H)[:, None]
    shade = np.clip(1.25 - (rows - 8) / 22 * 0.5, 0.7, 1.25)
    face = np.clip(TURQUOISE * shade[..., None], 0, 1)
    canvas[:] = canvas * (1 - cover[..., None]) + face * cover[..., None]
    pale = np.array([0.5, 0.88, 0.84])
    canvas[:] = canvas * (1 - vcover[..., None]) + pale * vcover[..., None]


def main(ui, work):
    rng = np.random.default_rng(19800807)
    calm = calm_mask()
    sky = stars(rng, calm)
    haze = fractal_noise(rng, (H * S, W * S), [(25 * S, 0.7), (60 * S, 0.3)])
    sky += (np.clip(haze, 0, None) * 0.018 * calm)[..., None] * np.array([0.35, 0.25, 0.6])
    light, dimming = galaxy(rng)
    sky = sky * dimming[..., None] + light * (0.55 + 0.45 * calm[..., None])
    canvas = np.clip(shrink(sky, S), 0, 1)

    gx, gy, gr = GIANT
    rgb, alpha = planet(work, 1, 2 * gr + 2, "giant")
    place(canvas, rgb, alpha, gx, gy)
    atmosphere(canvas, gx, gy, gr, np.array([0.95, 0.85, 0.7]), 0.18)
    sx, sy, sr = SMALL
    rgb, alpha = planet(work, 2, 2 * sr + 2, "small")
    place(canvas, rgb, alpha, sx, sy)
    atmosphere(canvas, sx, sy, sr, np.array([0.55, 0.75, 1.0]), 0.35)

    title(canvas)
    save_jpeg(to_image(canvas), f"{ui}/main/background.jpg")
