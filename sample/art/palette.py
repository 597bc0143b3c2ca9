"""The colours of all models. They share one texture, in which each colour is a column that darkens downwards."""

import functools

import svg

COLOURS = {
    "skin": "#ffd2ad",
    "tan": "#e0a273",
    "blush": "#ff9c94",
    "ink": "#2b2238",
    "white": "#fffdf6",
    "cream": "#f7e6c0",
    "steel": "#d3deec",
    "iron": "#77829b",
    "gold": "#ffcb3d",
    "leather": "#9a5f38",
    "wood": "#c08a50",
    "bark": "#7a4f33",
    "blue": "#3f7fe8",
    "navy": "#33478f",
    "ice": "#aeeeff",
    "cyan": "#3fd3ee",
    "teal": "#2aa9a8",
    "red": "#ea4a45",
    "crimson": "#a82f45",
    "orange": "#ff8f35",
    "ginger": "#e8722c",
    "pink": "#ff9fc4",
    "rose": "#e85d94",
    "violet": "#8b55dd",
    "plum": "#553a8c",
    "lilac": "#d6b0ff",
    "green": "#43ad55",
    "pine": "#2c8560",
    "leaf": "#7ccb4e",
    "lime": "#a9d94a",
    "moss": "#5d8f45",
    "stone": "#b9b6b4",
    "slate": "#7f8497",
    "basalt": "#55495c",
    "sand": "#e6cb94",
    "tile": "#dd6b4a",
    "water": "#5cc4f2",
}
SHADE, SHADE_STRENGTH = "#3a2a66", 0.3
COLUMN_WIDTH, HEIGHT = 16, 4  # wide and low, so that distant models do not pick up the neighbouring column
COLUMNS = {name: column for column, name in enumerate(COLOURS)}


def coordinates(colour, height):
    """Where to sample a colour at a height from 0 (the bottom of a part) to 1 (its top)."""
    return ((COLUMNS[colour] + 0.5) / len(COLOURS), (0.5 + (1 - height) * (HEIGHT - 1)) / HEIGHT)


@functools.cache
def texture():
    columns = [svg.tag("rect", x=i, width=1, height=HEIGHT, fill=colour) for i, colour in enumerate(COLOURS.values())]
    shades = [
        svg.tag(
            "rect", y=row, width=len(COLOURS), height=1, fill=SHADE, opacity=SHADE_STRENGTH * (row / (HEIGHT - 1)) ** 2
        )
        for row in range(HEIGHT)
    ]
    return svg.to_png((len(COLOURS) * COLUMN_WIDTH, HEIGHT), (0, 0, len(COLOURS), HEIGHT), columns + shades)
