"""Helpers shared by the picture scripts: rendering, fonts, blurring, scaling and file writing."""
import os
import re
import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))


def version():
    """The program's version, as the build sets it once in project() of CMakeLists.txt."""
    with open(os.path.join(HERE, "..", "..", "CMakeLists.txt"), encoding="utf-8") as cmake:
        match = re.search(r"project\(TiskaroMervane VERSION ([0-9.]+)", cmake.read())
    return match.group(1)


def font(file_name, size):
    """A font of fonts-urw-base35 by its file name; Pillow finds it among the system's fonts."""
    try:
        return ImageFont.truetype(file_name, size)
    except OSError:
        raise SystemExit(f"font {file_name} is missing; run tools/setup.sh pictures") from None


def povray(scene, out, width, height, work, defines=None, alpha=False, antialias=True):
    """Renders a scene from this folder to a PNG; no jitter, so the result repeats exactly."""
    args = ["povray", f"+I{os.path.join(HERE, scene)}", f"+O{out}", f"+W{width}", f"+H{height}",
            "+FN8", "+WT4", "-J", "-D", "-V", "-GA", "+Q9", f"+L{HERE}", f"+L{work}"]
    args += ["+A0.02", "+AM2", "+R3"] if antialias else ["-A"]
    if alpha:
        args.append("+UA")
    for key, value in (defines or {}).items():
        args.append(f"Declare={key}={value}")
    done = subprocess.run(args, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True)
    if done.returncode != 0:
        raise SystemExit(f"povray failed on {scene}:\n{done.stderr[-3000:]}")
    return Image.open(out).convert("RGBA" if alpha else "RGB")


def to_float(img):
    return np.asarray(img, dtype=np.float64) / 255.0


def blur(arr, sigma):
    """Gaussian blur through the Fourier transform, with zero padding so nothing wraps round."""
    if sigma <= 0:
        return arr
    pad = int(3 * sigma) + 1
    spread = [(pad, pad), (pad, pad)] + [(0, 0)] * (arr.ndim - 2)
    padded = np.pad(arr, spread)
    fy = np.fft.fftfreq(padded.shape[0])[:, None]
    fx = np.fft.rfftfreq(padded.shape[1])[None, :]
    kernel = np.exp(-2 * (np.pi * sigma) ** 2 * (fx * fx + fy * fy))
    if arr.ndim == 3:
        kernel = kernel[..., None]
    out = np.fft.irfft2(np.fft.rfft2(padded, axes=(0, 1)) * kernel, s=padded.shape[:2], axes=(0, 1))
    return out[pad:-pad, pad:-pad]


def shrink(arr, factor):
    """Averages factor x factor blocks: from a supersampled drawing down to the picture's size."""
    h, w = arr.shape[0] // factor, arr.shape[1] // factor
    return arr.reshape((h, factor, w, factor) + arr.shape[2:]).mean(axis=(1, 3))


def resize(arr, size):
    """Lanczos scaling of a float array of one or more channels to size (width, height)."""
    if arr.ndim == 3:
        return np.stack([resize(arr[..., i], size) for i in range(arr.shape[2])], axis=-1)
    img = Image.fromarray(arr.astype(np.float32), "F").resize(size, Image.LANCZOS)
    return np.asarray(img, dtype=np.float64)


def coverage(size, factor, draw):
    """Anti-aliased coverage (0 to 1) of what draw(ImageDraw, factor) paints factor times larger."""
    mask = Image.new("L", (size[0] * factor, size[1] * factor), 0)
    draw(ImageDraw.Draw(mask), factor)
    return shrink(np.asarray(mask, dtype=np.float64) / 255, factor)


def to_image(arr):
    return Image.fromarray(np.clip(np.rint(arr * 255), 0, 255).astype(np.uint8))


def save_bmp(img, path):
    img.convert("RGB").save(path, format="BMP")


def save_jpeg(img, path):
    img.convert("RGB").save(path, format="JPEG", quality=90, progressive=False, optimize=False,
                            subsampling="4:2:0")
