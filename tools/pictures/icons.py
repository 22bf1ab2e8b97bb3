"""The application icon in every usual size: PNGs for the desktop's icon theme, and one
256-colour ICO with a transparent background that carries all the sizes for the windows."""
import struct

import numpy as np
from PIL import Image

import baby

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SMALL = 32  # up to this size the features are drawn heavier and sharpened harder


def ico_image(lum, opaque):
    """One 8-bit image: a palette of 256 greys, bottom-up pixel rows, then the 1-bit mask in which
    a set bit marks a transparent pixel (whose colour is black, as the format wants). Both the
    pixel rows and the mask rows are padded to whole 4-byte words, as every BMP row is."""
    size = lum.shape[0]
    index = np.where(opaque, np.rint(lum * 255), 0).astype(np.uint8)
    palette = b"".join(struct.pack("BBBB", g, g, g, 0) for g in range(256))
    pixels = np.pad(index[::-1], ((0, 0), (0, -size % 4))).tobytes()
    mask = np.packbits(~opaque[::-1], axis=1)
    mask = np.pad(mask, ((0, 0), (0, -mask.shape[1] % 4))).tobytes()
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    return header + palette + pixels + mask


def write_ico(path, images):
    """images: (lum, opaque) pairs; a side of 256 is written as 0 in the directory."""
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for lum, opaque in images:
        body = ico_image(lum, opaque)
        side = lum.shape[0] % 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 8, len(body), offset)
        offset += len(body)
        bodies += body
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + bodies)


def rgba(lum, alpha):
    g = np.clip(np.rint(lum * 255), 0, 255).astype(np.uint8)
    a = np.clip(np.rint(alpha * 255), 0, 255).astype(np.uint8)
    return Image.fromarray(np.dstack([g, g, g, a]), "RGBA")


def main(ui, work, rng):
    fine = baby.render_icon(work, 512, bold=False)
    bold = baby.render_icon(work, 256, bold=True)
    images = []
    for size in SIZES:
        small = size <= SMALL
        lum, alpha = baby.icon(bold if small else fine, size, rng, 0.01 if small else 0.015,
                               0.9 if size < 32 else 0.4)
        images.append((lum, alpha >= 0.5))
        rgba(lum, alpha).save(f"{ui}/icon/TiskaroMervane-{size}.png")
    write_ico(f"{ui}/icon/MAINICON.ico", images)
