"""The splash picture: a framed photograph of the baby on dark navy, the name in gold beside it."""
import numpy as np

from common import blur, coverage, font, save_jpeg, to_image, version

W, H = 315, 110
S = 4
PHOTO = (14, 12, 70, 86)  # left, top, width, height of the print inside its frame
BORDER = 4


def navy():
    yy, xx = np.mgrid[0:H, 0:W]
    glow = np.exp(-(((xx - 200) / 180.0) ** 2 + ((yy - 45) / 90.0) ** 2))
    base = np.array([10, 14, 44]) / 255
    lift = np.array([22, 30, 78]) / 255
    return base + (lift - base) * glow[..., None]


def gold_text(canvas, font, text, x, y):
    """Gold letters: warm light at their top, deep gold at their foot, and a soft shadow."""
    cover = coverage((W, H), S, lambda d, k: d.text((x * k, y * k), text, font=font, fill=255))
    shadow = np.roll(blur(cover, 2.5), (1, 1), axis=(0, 1))
    canvas *= (1 - 0.7 * np.clip(shadow, 0, 1))[..., None]
    rows = np.nonzero(cover.max(axis=1) > 0)[0]
    t = np.clip((np.arange(H)[:, None] - rows[0]) / max(rows[-1] - rows[0], 1), 0, 1)[..., None]
    light = np.array([1.0, 0.93, 0.62])
    mid = np.array([0.93, 0.74, 0.28])
    dark = np.array([0.66, 0.45, 0.12])
    shade = np.where(t < 0.45, light + (mid - light) * (t / 0.45),
                     mid + (dark - mid) * ((t - 0.45) / 0.55))
    canvas[:] = canvas * (1 - cover[..., None]) + shade * cover[..., None]


def frame(canvas, print_):
    x, y, w, h = PHOTO
    ox, oy, ow, oh = x - BORDER, y - BORDER, w + 2 * BORDER, h + 2 * BORDER
    shadow = np.zeros((H, W))
    shadow[oy + 2:oy + oh + 2, ox + 2:ox + ow + 2] = 1
    shadow = blur(shadow, 2.5)
    canvas *= (1 - 0.75 * shadow)[..., None]
    paper = np.array([0.93, 0.91, 0.86])
    canvas[oy:oy + oh, ox:ox + ow] = paper
    # the paper's edge catches the light along the top and left
    canvas[oy, ox:ox + ow] = np.array([0.99, 0.98, 0.95])
    canvas[oy:oy + oh, ox] = np.array([0.99, 0.98, 0.95])
    canvas[oy + oh - 1, ox:ox + ow] = np.array([0.78, 0.76, 0.72])
    canvas[oy:oy + oh, ox + ow - 1] = np.array([0.8, 0.78, 0.74])
    grey = np.asarray(print_, dtype=np.float64) / 255
    canvas[y:y + h, x:x + w] = grey[..., None] * np.array([1.0, 0.99, 0.97])
    # a fine dark line where the print meets the mount
    canvas[y - 1, x - 1:x + w + 1] *= 0.82
    canvas[y + h, x - 1:x + w + 1] *= 0.9
    canvas[y - 1:y + h + 1, x - 1] *= 0.82
    canvas[y - 1:y + h + 1, x + w] *= 0.9


def main(ui, print_):
    canvas = navy()
    frame(canvas, print_)
    name = font("URWBookman-Demi.otf", 33 * S)
    small = font("URWBookman-Light.otf", 12 * S)
    gold_text(canvas, name, "Tiskaro", 106, 6)
    gold_text(canvas, name, "Mervane", 106, 40)
    cover = coverage((W, H), S, lambda d, k: d.text((109 * k, 84 * k), f"version {version()}", font=small,
                                                   fill=255))[..., None]
    canvas[:] = canvas * (1 - cover) + np.array([0.82, 0.85, 0.92]) * cover
    save_jpeg(to_image(canvas), f"{ui}/logo/splash.jpg")
