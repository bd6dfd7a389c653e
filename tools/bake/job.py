"""Bakes one source, in memory. This is the part that runs in the worker processes."""

import posixpath
from dataclasses import dataclass, field
from pathlib import Path

from . import templates
from .kinds import find_kind
from .source import BakeError, Inputs, Source


@dataclass
class Result:
    inputs: Inputs = field(default_factory=Inputs)
    files: dict[str, bytes] = field(default_factory=dict)  # by their path in the baked tree
    error: str | None = None


def _output_path(source: str, output: str) -> str:
    path = posixpath.normpath(posixpath.join(posixpath.dirname(source), output))
    if path.startswith(("/", "../")):
        raise BakeError(f"{output} lies outside the baked tree")
    return path


def _bake(root: Path, path: str, inputs: Inputs) -> dict[str, bytes]:
    name = posixpath.basename(path).removesuffix(templates.SUFFIX)
    suffix, kind = find_kind(name)
    if path.endswith(templates.SUFFIX):
        data = templates.expand(root, path, inputs).encode()
    else:
        data = inputs.read(root / path)
    outputs = kind(Source(name, name.removesuffix(suffix), data, inputs, root))
    return {_output_path(path, output): content for output, content in outputs.items()}


def bake_source(root: Path, path: str) -> Result:
    inputs = Inputs()
    try:
        return Result(inputs, _bake(root, path, inputs))
    except (BakeError, OSError) as error:
        return Result(error=" ".join(str(error).split()))
