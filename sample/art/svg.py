"""Just enough SVG to paint textures with, and its conversion to PNG."""

import subprocess


def tag(name, *children, **attributes):
    listed = "".join(
        f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
    )
    return f"<{name}{listed}>{''.join(children)}</{name}>"


def glow(name, colour, *stops):
    """A radial gradient through (offset, opacity) stops, used as fill="url(#name)"."""
    return tag(
        "radialGradient",
        *[tag("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, alpha in stops],
        id=name,
    )


def to_png(pixels, view, elements):
    """Draws the (left, top, width, height) view of the elements at (width, height) pixels."""
    document = tag(
        "svg",
        *elements,
        xmlns="http://www.w3.org/2000/svg",
        width=pixels[0],
        height=pixels[1],
        viewBox=" ".join(map(str, view)),
        preserveAspectRatio="none",
    )
    return subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
