"""The application icon: a 32 x 32, 256-colour ICO with a transparent background, and the same
portrait as PNGs of 32 and 128 pixels for desktop menus."""
import struct

import numpy as np
from PIL import Image

import baby


def write_ico(path, lum, opaque):
    """One 8-bit image: a palette of 256 greys, bottom-up pixel rows, then the 1-bit mask in which
    a set bit marks a transparent pixel (whose colour is black, as the format wants)."""
    size = lum.shape[0]
    index = np.where(opaque, np.rint(lum * 255), 0).astype(np.uint8)
    palette = b"".join(struct.pack("BBBB", g, g, g, 0) for g in range(256))
    pixels = index[::-1].tobytes()
    row_bytes = (size + 31) // 32 * 4
    mask = np.packbits(~opaque[::-1], axis=1)
    mask = np.pad(mask, ((0, 0), (0, row_bytes - mask.shape[1]))).tobytes()
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    image = header + palette + pixels + mask
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


def rgba(lum, alpha):
    g = np.clip(np.rint(lum * 255), 0, 255).astype(np.uint8)
    a = np.clip(np.rint(alpha * 255), 0, 255).astype(np.uint8)
    return Image.fromarray(np.dstack([g, g, g, a]), "RGBA")


def main(ui, work, rng):
    portrait = baby.render_icon(work)
    lum, alpha = baby.icon(portrait, 32, rng, 0.01)
    opaque = alpha >= 0.5
    write_ico(f"{ui}/icon/MAINICON.ico", lum, opaque)
    rgba(lum, alpha).save(f"{ui}/icon/TiskaroMervane.png")
    lum, alpha = baby.icon(portrait, 128, rng, 0.015)
    rgba(lum, alpha).save(f"{ui}/icon/TiskaroMervane-128.png")
