"""The baby's portrait: a render of the head and shoulders, printed as the photographs of the
splash and the About box, and a closer render of the same baby, cut out for the icons."""
import numpy as np

import baby_maps
from common import blur, povray, resize, to_float, to_image

RENDER_W, RENDER_H = 480, 420
BACK = (0.1, 0.16)  # a dark studio backdrop: its floor and the lift behind the head


class Portrait:
    def __init__(self, grey, alpha, head):
        self.grey, self.alpha, self.head = grey, alpha, head


def render(work):
    """The head and shoulders, for the photographs."""
    baby_maps.main(work)
    return portrait(povray("baby.pov", f"{work}/baby.png", RENDER_W, RENDER_H, work,
                           {"Angle": 28, "LookY": 0.05}, alpha=True, antialias=False))


def render_icon(work, size, bold):
    """The same baby seen closer, for the icons; bold draws the features heavier."""
    baby_maps.main(work, bold=bold)
    return portrait(povray("baby.pov", f"{work}/baby-icon-{size}.png", size, size, work,
                           {"Angle": 24, "LookY": 0.45, "Bold": int(bold)}, alpha=True,
                           antialias=False))


def portrait(img):
    arr = to_float(img)
    red, blue, alpha = arr[..., 0], arr[..., 2], arr[..., 3]
    # the clothes carry half the blue of the skin (see baby.pov)
    ratio = blue / np.maximum(red, 0.02)
    head = alpha * np.clip((ratio - 0.8) / 0.12, 0, 1)
    return Portrait(red, alpha, head)


def glow(grey, amount=0.2):
    """Skin glow and a little bloom, as a soft-focus lens gives them."""
    soft = blur(grey, 6)
    return np.clip(grey + amount * (1 - (1 - soft) * (1 - grey) - grey), 0, 1)


def tone(arr, contrast):
    # an S-curve with lifted blacks, the look of a print on matte paper
    s = arr * arr * (3 - 2 * arr)
    return 0.03 + 0.94 * ((1 - contrast) * arr + contrast * s)


def photo(p, box, size, rng):
    """Crops box (left, top, right, bottom in render pixels) and prints it as a photograph."""
    h, w = p.grey.shape
    yy, xx = np.mgrid[0:h, 0:w]
    # a studio backdrop, lit from behind the bright side of the head
    d = np.hypot((xx - w * 0.3) / w, (yy - h * 0.3) / h)
    back = BACK[0] + BACK[1] * np.exp(-(d / 0.55) ** 2)
    img = tone(glow(p.grey, 0.18) * p.alpha + back * (1 - p.alpha), 0.72)
    # shallow focus: the face only a little soft, as an old portrait lens leaves it, the blanket
    # and the backdrop softer still
    focus = blur(p.head, 3)
    img = blur(img, 0.9) * focus + blur(img, 3) * (1 - focus)
    x0, y0, x1, y1 = box
    small = resize(img[y0:y1, x0:x1], size)
    sy, sx = np.mgrid[0:size[1], 0:size[0]]
    r = np.hypot((sx + 0.5) / size[0] - 0.5, (sy + 0.5) / size[1] - 0.5) * 2
    small = small * (1 - 0.25 * r ** 3)
    small = small + rng.normal(0, 0.016, small.shape) * (0.4 + small)
    return to_image(small)


def head_bounds(p):
    ys, xs = np.nonzero(p.head > 0.5)
    return xs.min(), ys.min(), xs.max(), ys.max()


def framing(p, height_factor, aspect, headroom):
    """A box of the given aspect, height_factor times as high as the head, centred on it across
    and leaving headroom (a share of the box's height) above it."""
    x0, y0, x1, y1 = head_bounds(p)
    h = (y1 - y0) * height_factor
    top = max(0, y0 - headroom * h)
    left = max(0, (x0 + x1) / 2 - h * aspect / 2)
    right = min(p.grey.shape[1], left + h * aspect)
    bottom = min(p.grey.shape[0], top + h)
    return int(left), int(top), int(right), int(bottom)


def head_box(p, margin):
    """The square round the smallest circle about the head's middle that holds all of the head,
    tilted crown and ears included: its left, top and side."""
    x0, y0, x1, y1 = head_bounds(p)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ys, xs = np.nonzero(p.head > 0.5)
    side = 2 * np.hypot(xs + 0.5 - cx, ys + 0.5 - cy).max() * (1 + margin)
    return int(round(cx - side / 2)), int(round(cy - side / 2)), int(round(side))


def icon(p, size, rng, grain, crisp):
    """The head in a round cut-out on transparency, with the blanket's edge at the foot of the
    round; crisp is the local contrast that keeps the features when they are a few pixels big."""
    x0, y0, side = head_box(p, 0.04)
    pad = side  # the crop may run past the render's edge
    window = (slice(y0 + pad, y0 + pad + side), slice(x0 + pad, x0 + pad + side))
    grey = np.pad(tone(glow(p.grey) ** 1.15, 1.0), pad)[window]
    yy, xx = (np.mgrid[0:side, 0:side] + 0.5 - side / 2) / (side / 2)
    disc = np.clip((1 - np.hypot(xx, yy)) * side / 2, 0, 1)
    mask = np.pad(p.alpha, pad)[window] * disc
    sharp = grey + crisp * (grey - blur(grey, side / 50))
    alpha = np.clip(resize(mask, (size, size)), 0, 1)
    lum = resize(np.clip(sharp, 0, 1) * mask, (size, size)) / np.maximum(alpha, 1e-3)
    lum = np.clip(lum + rng.normal(0, grain, lum.shape), 0, 1)
    return lum, alpha
