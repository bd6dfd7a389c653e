"""SVG drawings, whole or cut from a sheet, rendered at one pixel per design point."""

import io
import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element
from xml.parsers import expat

from PIL import Image

from .. import programs
from ..source import BakeError, Outputs, Source, mistake_at

_SVG = "{http://www.w3.org/2000/svg}"
_LINK_ATTRIBUTES = ("href", "{http://www.w3.org/1999/xlink}href")
_URL = re.compile(r"""url\(\s*['"]?([^'")\s]+)""")
_JPEG_QUALITY = 92


def _parse(source: Source) -> Element:
    text = source.text
    # Jinja tags at the top leave blank lines, and XML allows none before its declaration.
    text = re.sub(r"\A(\s*)<\?xml\s[^>]*\?>", r"\1", text)
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise mistake_at(text, *error.position, expat.ErrorString(error.code)) from error
    if root.tag != f"{_SVG}svg":
        raise BakeError(f'the root must be <svg xmlns="{_SVG[1:-1]}">')
    return root


def _links(element: Element) -> list[str]:
    links = [element.attrib[name] for name in _LINK_ATTRIBUTES if name in element.attrib]
    return links + [link for value in element.attrib.values() for link in _URL.findall(value)]


def _refuse_what_would_vanish(drawing: Element) -> None:
    """The renderer leaves these out without a word."""
    anchors = {f"#{element.get('id')}" for element in drawing.iter() if "id" in element.attrib}
    for element in drawing.iter():
        if element.tag == f"{_SVG}feDropShadow":
            raise BakeError("feDropShadow is not rendered; use feGaussianBlur, feOffset and feMerge")
        for link in _links(element):
            if link not in anchors and not link.startswith("data:"):
                raise BakeError(f"{link} is not defined in this picture")


def _render(drawing: Element) -> bytes:
    _refuse_what_would_vanish(drawing)
    return programs.run(["rsvg-convert", "--format=png"], ElementTree.tostring(drawing)).stdout


def _cell_length(cell: Element, name: str) -> str:
    match = re.fullmatch(r"([1-9]\d*)(\.0*)?(px)?", cell.get(name, "").strip())
    if not match:
        raise BakeError(f"{name} must be a whole number of points")
    return match[1]


def _cut(sheet: Element, cell: Element) -> Element:
    """A drawing of the cell alone, with what the sheet shares."""
    inherited = {name: value for name, value in sheet.attrib.items() if name != "viewBox"}
    size = {name: _cell_length(cell, name) for name in ("width", "height")}
    drawing = Element(sheet.tag, inherited | size)
    drawing.extend(child for child in sheet if child.tag in (f"{_SVG}defs", f"{_SVG}style"))
    ElementTree.SubElement(drawing, cell.tag, cell.attrib, x="0", y="0").extend(cell)
    return drawing


def _cell_file(cell: Element) -> str:
    if "id" not in cell.attrib:
        raise BakeError("a cell has no id")
    name = cell.get("data-file", f"{cell.get('id')}.png")
    if not name.endswith(".png"):
        raise BakeError(f'data-file "{name}" must end in .png')
    return name


def bake_png(source: Source) -> Outputs:
    return {f"{source.stem}.png": _render(_parse(source))}


def bake_jpeg(source: Source) -> Outputs:
    picture = Image.open(io.BytesIO(_render(_parse(source)))).convert("RGBA")
    opaque = Image.alpha_composite(Image.new("RGBA", picture.size, "black"), picture).convert("RGB")
    jpeg = io.BytesIO()
    opaque.save(jpeg, "JPEG", quality=_JPEG_QUALITY, subsampling="4:4:4", optimize=True)
    return {f"{source.stem}.jpg": jpeg.getvalue()}


def bake_sheet(source: Source) -> Outputs:
    sheet = _parse(source)
    outputs = {}
    for cell in sheet.findall(f"{_SVG}svg"):
        name = _cell_file(cell)
        if name in outputs:
            raise BakeError(f"two cells make {name}")
        try:
            outputs[name] = _render(_cut(sheet, cell))
        except BakeError as error:
            raise BakeError(f'cell "{cell.get("id")}": {error}') from error
    if not outputs:
        raise BakeError("the sheet has no cells: <svg id width height> directly inside the root")
    return outputs
