"""Runs a ".j2" source through Jinja."""

import math
import traceback
from pathlib import Path

import jinja2

from .source import BakeError, Inputs

SUFFIX = ".j2"

# Rounded, so that a right angle gives 0 and not 6e-17.
GLOBALS = {
    "sin": lambda degrees: round(math.sin(math.radians(degrees)), 12),
    "cos": lambda degrees: round(math.cos(math.radians(degrees)), 12),
    "sqrt": math.sqrt,
}


def expand(root: Path, name: str, inputs: Inputs) -> str:
    """Renders the template `name`, noting it and all that it pulls in as inputs."""
    loaded = set()

    def load(template: str) -> tuple[str, str, None] | None:
        try:
            text = inputs.read(root / template).decode("utf-8-sig")
        except FileNotFoundError:
            return None
        loaded.add(template)
        return text, template, None

    environment = jinja2.Environment(
        loader=jinja2.FunctionLoader(load),
        undefined=jinja2.StrictUndefined,
        extensions=["jinja2.ext.do"],
        keep_trailing_newline=True,
    )
    environment.globals.update(GLOBALS)
    try:
        return environment.get_template(name).render()
    except Exception as error:  # An expression in a template can raise anything.
        reason = f"no template {error}" if isinstance(error, jinja2.TemplateNotFound) else str(error)
        frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename in loaded]
        if frames:
            template = "" if frames[-1].filename == name else f"{frames[-1].filename}, "
            reason = f"{template}line {frames[-1].lineno}: {reason}"
        raise BakeError(reason) from error
