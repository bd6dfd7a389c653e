"""Checked reading of a TOML source, so that a misspelt or mistyped setting is an error and not a default."""

import tomllib
from typing import Any

from .source import BakeError

_REQUIRED: Any = object()


class Settings:
    """One TOML table. Take what is known from it, then call `finish` on the outermost one."""

    def __init__(self, values: dict[str, Any], prefix: str = "") -> None:
        self._values = dict(values)
        self._prefix = prefix
        self._tables: list[Settings] = []

    @staticmethod
    def parse(text: str) -> "Settings":
        try:
            return Settings(tomllib.loads(text))
        except tomllib.TOMLDecodeError as error:
            raise BakeError(str(error)) from error

    def take(self, key: str, types: tuple[type, ...], description: str, default: Any = _REQUIRED) -> Any:
        if key not in self._values:
            if default is _REQUIRED:
                raise self.mistake(key, "is missing")
            return default
        value = self._values.pop(key)
        if type(value) not in types:
            raise self.mistake(key, f"must be {description}")
        return value

    def text(self, key: str, default: str = _REQUIRED) -> str:
        return self.take(key, (str,), "a text", default)

    def flag(self, key: str) -> bool:
        return self.take(key, (bool,), "true or false", False)

    def number(self, key: str, low: float, high: float, default: float = _REQUIRED) -> float:
        return self._within(key, self.take(key, (int, float), "a number", default), low, high)

    def integer(self, key: str, low: int, high: int, default: int = _REQUIRED) -> int:
        return int(self._within(key, self.take(key, (int,), "a whole number", default), low, high))

    def table(self, key: str) -> "Settings | None":
        values = self.take(key, (dict,), "a table", None)
        if values is None:
            return None
        self._tables.append(Settings(values, f"{self._prefix}{key}."))
        return self._tables[-1]

    def keys(self) -> list[str]:
        """Those not taken yet, for a table whose keys the source chooses."""
        return list(self._values)

    def finish(self) -> None:
        if self._values:
            raise self.mistake(next(iter(self._values)), "is not a setting here")
        for table in self._tables:
            table.finish()

    def mistake(self, key: str, reason: str) -> BakeError:
        return BakeError(f"`{self._prefix}{key}` {reason}")

    def _within(self, key: str, value: float, low: float, high: float) -> float:
        if not low <= value <= high:
            raise self.mistake(key, f"must be from {low} to {high}")
        return value
