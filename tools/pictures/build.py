"""Draws every picture of the program into ui/: python3 build.py REPO WORKDIR."""
import os
import sys
import time

import numpy as np

import background
import baby
import buttons
import icons
import pictograms
import splash
from common import save_bmp


def step(name, started):
    print(f"  {name}: {time.time() - started:.0f} s")


def main(repo, work):
    ui = os.path.join(repo, "ui")
    for folder in ("main", "logo", "about", "icon"):
        os.makedirs(os.path.join(ui, folder), exist_ok=True)
    started = time.time()
    pictograms.main(ui)
    buttons.main(ui, work)
    step("pictograms and buttons", started)
    background.main(ui, work)
    step("background", started)
    portrait = baby.render(work)
    step("portrait", started)
    rng = np.random.default_rng(20010807)
    about = baby.photo(portrait, baby.framing(portrait, 1.45, 4 / 3, 0.1), (120, 90), rng)
    save_bmp(about, f"{ui}/about/photo.bmp")
    splash.main(ui, baby.photo(portrait, baby.framing(portrait, 1.55, 70 / 86, 0.1), (70, 86), rng))
    icons.main(ui, work, rng)
    step("photographs and icon", started)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
