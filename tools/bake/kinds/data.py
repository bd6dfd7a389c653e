"""Tables, which are copied, and JSON, which is checked and made strict."""

import json
import re
from typing import Any

from ..source import BakeError, Outputs, Source, mistake_at

# Strings are matched as well, so that nothing inside one is taken for a comment or a comma.
_STRING = r'"(?:[^"\\\n]|\\.)*"'
_COMMENT = re.compile(rf"{_STRING}|(//.*)")
_TRAILING_COMMA = re.compile(rf"{_STRING}|(,)(?=\s*[\]}}])")


def _blank_out(pattern: re.Pattern[str], text: str) -> str:
    """Spaces take the place of what goes, so a mistake further on keeps its line and column."""
    return pattern.sub(lambda match: " " * len(match[1]) if match[1] else match[0], text)


def _object_without_duplicates(members: list[tuple[str, Any]]) -> dict[str, Any]:
    result = {}
    for key, value in members:
        if key in result:
            raise BakeError(f'duplicate key "{key}"')
        result[key] = value
    return result


def encode_json(value: Any) -> bytes:
    try:
        return json.dumps(value, separators=(",", ":"), ensure_ascii=False, allow_nan=False).encode()
    except ValueError as error:
        raise BakeError(str(error)) from error


def bake_json(source: Source) -> Outputs:
    strict = _blank_out(_TRAILING_COMMA, _blank_out(_COMMENT, source.text))
    try:
        value = json.loads(strict, object_pairs_hook=_object_without_duplicates)
    except json.JSONDecodeError as error:
        raise mistake_at(source.text, error.lineno, error.colno, error.msg) from error
    return {source.name: encode_json(value)}


def copy(source: Source) -> Outputs:
    return {source.name: source.data}
