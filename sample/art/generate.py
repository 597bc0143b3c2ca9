#!/usr/bin/env python3
"""Writes all of the sample game's art into a folder, the same bytes every time. README.md lists the files."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import figures
import fonts
import palette
import places
import props
import sectors
import skin
import sounds
import sprites

CONTROLLER = Path(__file__).with_name("figure.controller")


def model(build):
    return build().to_glb()


def art():
    yield from ((f"places/{place.__name__}.glb", model, place) for place in places.ALL)
    yield "places/town_lightmap.png", places.lightmap, places.town
    yield from ((f"music/bgm_{name}.wav", sounds.music, name) for name in sounds.TUNES)
    yield from ((f"figures/{figure.__name__}.glb", model, figure) for figure in figures.ALL)
    yield from ((f"props/{name}.glb", places.prop_glb, name) for name in props.ALL)
    yield from ((f"sounds/{name}.wav", sounds.effect, name) for name in sounds.EFFECTS)
    yield from ((f"textures/fx_{name}.png", sprites.png, name) for name in sprites.ALL)
    yield "textures/palette.png", palette.texture
    yield "sectors/fans.glb", sectors.fans_glb
    yield from ((f"sectors/{sectors.name(angle)}.template", sectors.template, angle) for angle in sectors.ANGLES)
    yield f"figures/{CONTROLLER.name}", CONTROLLER.read_bytes
    yield "ui/skin.png", skin.atlas_image
    yield "ui/skin.png.settings", skin.atlas_settings
    yield "ui/Skin.template", skin.atlas_template
    for name in fonts.FONTS:
        yield f"ui/fonts/{name}.png", fonts.sheet, name
        yield f"ui/fonts/{name}.png.settings", fonts.settings
        yield f"ui/fonts/{name}.template", fonts.template, name


def recipes():
    """Yields (file name, function, its arguments), the slowest first."""
    yield from ((f"art/{name}", *recipe) for name, *recipe in art())
    yield from ((f"StreamingAssets/{name}.png", skin.backdrop) for name in ("login_bg", "download"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    folder = parser.parse_args().folder
    with ProcessPoolExecutor() as pool:
        results = {folder / name: pool.submit(*recipe) for name, *recipe in recipes()}
        for path, result in results.items():
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(result.result())


if __name__ == "__main__":
    main()
