"""The four picture buttons: ochre globes with a dark-blue mark, on black."""
from PIL import Image

from common import povray, save_bmp

BUTTONS = [("manual", 1, 60), ("exit", 2, 30), ("minimize", 3, 30), ("about", 4, 60)]
RENDER = 240  # rendered large and scaled down, which keeps the small marks crisp


def main(ui, work):
    for name, mark, size in BUTTONS:
        big = povray("globe.pov", f"{work}/globe-{name}.png", RENDER, RENDER, work, {"Mark": mark})
        save_bmp(big.resize((size, size), Image.LANCZOS), f"{ui}/main/{name}.bmp")
