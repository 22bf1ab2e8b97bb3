"""The window icon, MAINICON.ico, read by Pillow: it holds the eight sizes, each entry is as long
as an 8-bit BMP of its size must be, and each shows the picture of the PNG of the same size
(opaque in the same grey where the PNG is at least half opaque, transparent elsewhere).
Usage: icon_file.py ICON_FOLDER"""
import struct
import sys

from PIL import Image

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def padded(row_bytes):
    return (row_bytes + 3) // 4 * 4


def entry_length(size):
    """Header, 256-colour palette, 8-bit pixel rows and 1-bit mask rows, each row a whole word."""
    return 40 + 256 * 4 + padded(size) * size + padded((size + 7) // 8) * size


def check_layout(data):
    failures = []
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if (reserved, kind) != (0, 1):
        return [f"no icon file: header {reserved} {kind}"]
    sides = []
    for i in range(count):
        width, height, _, _, planes, bits, length, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * i)
        side = width or 256
        sides.append(side)
        if height != width or (planes, bits) != (1, 8):
            failures.append(f"entry {i}: {width} x {height}, {planes} planes, {bits} bits")
            continue
        needed = entry_length(side)
        if length != needed:
            failures.append(f"{side} x {side}: {length} bytes where {needed} are needed")
        if offset + length > len(data):
            failures.append(f"{side} x {side}: runs past the end of the file")
            continue
        header = struct.unpack_from("<IiiHHII", data, offset)
        image_size = needed - 40 - 1024
        if header != (40, side, 2 * side, 1, 8, 0, image_size):
            failures.append(f"{side} x {side}: bitmap header {header}, expected "
                            f"{(40, side, 2 * side, 1, 8, 0, image_size)}")
    if tuple(sides) != SIZES:
        failures.append(f"sizes {sides}, expected {list(SIZES)}")
    return failures


def check_pictures(path, folder):
    failures = []
    icon = Image.open(path)
    for size in SIZES:
        got = icon.ico.getimage((size, size)).convert("RGBA")
        want = Image.open(f"{folder}/TiskaroMervane-{size}.png").convert("RGBA")
        if got.size != (size, size) or want.size != (size, size):
            failures.append(f"{size} x {size}: the icon is {got.size}, the PNG {want.size}")
            continue
        wrong = 0
        for (r, g, b, a), (pr, pg, pb, pa) in zip(got.getdata(), want.getdata()):
            if pa >= 128:
                wrong += (r, g, b, a) != (pr, pg, pb, 255)
            else:
                wrong += a != 0
        if wrong:
            failures.append(f"{size} x {size}: {wrong} of {size * size} pixels differ from the PNG")
    return failures


def main(folder):
    path = f"{folder}/MAINICON.ico"
    with open(path, "rb") as f:
        failures = check_layout(f.read())
    try:
        failures += check_pictures(path, folder)
    except (OSError, ValueError, KeyError) as error:
        failures.append(f"Pillow cannot read it: {error!r}")
    for failure in failures:
        print("FAIL", failure)
    if not failures:
        print("ok   MAINICON.ico: sizes", ", ".join(map(str, SIZES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
