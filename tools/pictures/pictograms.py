"""The two pictograms beside the date fields: a green figure on dark blue, male and female."""
import numpy as np
from PIL import Image

from common import coverage, save_bmp

GREEN = (81, 214, 40)
BLUE = (27, 29, 107)
W, H = 57, 67
SS = 16  # supersampling: the edges are anti-aliased, flat areas keep the exact colours


def figure(point_down):
    """A round head over a triangle, point down for the man and point up for the woman."""
    def draw_figure(d, k):
        cx, r, head_cy = W * k / 2, 8.5 * k, 14 * k
        d.ellipse([cx - r, head_cy - r, cx + r, head_cy + r], fill=255)
        top, bottom, half = 27 * k, 61 * k, 19 * k
        if point_down:
            d.polygon([(cx - half, top), (cx + half, top), (cx, bottom)], fill=255)
        else:
            d.polygon([(cx, top), (cx + half, bottom), (cx - half, bottom)], fill=255)
    return coverage((W, H), SS, draw_figure)


def draw(point_down):
    cover = figure(point_down)[..., None]
    rgb = np.array(GREEN) * cover + np.array(BLUE) * (1 - cover)
    return Image.fromarray(np.rint(rgb).astype(np.uint8), "RGB")


def main(ui):
    save_bmp(draw(point_down=True), f"{ui}/main/male.bmp")
    save_bmp(draw(point_down=False), f"{ui}/main/female.bmp")
