#!/usr/bin/python3
"""Draws the page's app icons: the puppy on the game's warm cream, as square PNGs.

    web-icons.py EMOJI_FONT OUT_FOLDER     writes icon-192.png, icon-512.png, icon-maskable-512.png
"""

import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

CREAM = (255, 240, 214, 255)
PUPPY = "\U0001F436"
# The emoji font has one bitmap strike, drawn at this size.
STRIKE_POINTS = 109


def puppy(font_path: str) -> Image.Image:
    font = ImageFont.truetype(font_path, STRIKE_POINTS)
    picture = Image.new("RGBA", (160, 160))
    ImageDraw.Draw(picture).text((0, 0), PUPPY, font=font, embedded_color=True)
    return picture.crop(picture.getbbox())


def icon(picture: Image.Image, size: int, share: float, rounded: bool) -> Image.Image:
    out = Image.new("RGBA", (size, size))
    draw = ImageDraw.Draw(out)
    if rounded:
        draw.rounded_rectangle((0, 0, size - 1, size - 1), radius=size // 5, fill=CREAM)
    else:
        draw.rectangle((0, 0, size, size), fill=CREAM)
    side = int(size * share)
    scaled = picture.resize((side, side * picture.height // picture.width), Image.LANCZOS)
    out.alpha_composite(scaled, ((size - scaled.width) // 2, (size - scaled.height) // 2))
    return out


def main() -> int:
    font_path, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    picture = puppy(font_path)
    icon(picture, 192, 0.72, True).save(folder / "icon-192.png", optimize=True)
    icon(picture, 512, 0.72, True).save(folder / "icon-512.png", optimize=True)
    # A maskable icon is cut to a circle by some launchers: the picture stays in its middle.
    icon(picture, 512, 0.56, False).save(folder / "icon-maskable-512.png", optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
