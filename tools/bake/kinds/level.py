"""Levels: TOML with the board drawn as a grid, checked against the kind tables."""

from collections import Counter
from collections.abc import Collection
from typing import Any

from ..levels.board import COLOUR_BOMB, Board
from ..levels.legend import ACTIONS
from ..levels.tables import Tables, stages
from ..settings import Settings
from ..source import BakeError, Outputs, Source
from .data import encode_json

_MODES = {"moves": 1, "seconds": 2}
_TARGET_TYPES = {"score": 1, "pieces": 2, "cells": 3, "boss": 4}
_MOST_TARGETS = 4  # the panel has no more slots
_HIGHEST_SCORE = 10_000_000
_HIGHEST_ACTION_CHANCE = 10  # the game goes no higher
_FEWEST_COLOURS = 3  # with fewer, new pieces could hardly avoid making lines
# The game's draw gives the first kind one more chance than its weight and the last one fewer, which only
# large weights make too small to notice.
_WEIGHT_SCALE = 100


def _one_of(settings: Settings, names: Collection[str], what: str) -> str:
    given = [name for name in names if name in settings.keys()]
    if len(given) != 1:
        raise BakeError(f"{what} needs exactly one of {', '.join(f'`{name}`' for name in names)}")
    return given[0]


def _keyed_table(parent: Settings, name: str, known: Collection[str]) -> Settings:
    table = parent.table(name) or Settings({})
    for key in table.keys():
        if key not in known:
            raise table.mistake(key, f"is not known here (known: {' '.join(known)})")
    return table


def _whole_numbers(settings: Settings, key: str, count: int) -> list[int]:
    description = f"a list of {count} whole numbers"
    numbers = settings.take(key, (list,), description)
    if len(numbers) != count or any(type(n) is not int or not 0 <= n <= _HIGHEST_SCORE for n in numbers):
        raise settings.mistake(key, f"must be {description}")
    return numbers


def _read_stars(level: Settings) -> list[int]:
    one, two, three = stars = _whole_numbers(level, "stars", 3)
    if not 0 < one < two < three:
        raise level.mistake("stars", "must rise from above 0")
    return stars


def _read_spawn(level: Settings, tables: Tables) -> dict[str, int]:
    spawn = _keyed_table(level, "spawn", [key for key in tables.pieces if key != COLOUR_BOMB])
    weights = {key: spawn.integer(key, 1, 1000) * _WEIGHT_SCALE for key in spawn.keys()}
    if len(weights.keys() & tables.colours) < _FEWEST_COLOURS:
        raise level.mistake("spawn", f"needs at least {_FEWEST_COLOURS} plain colours")
    return weights


def _read_ranges(level: Settings, tables: Tables, board: Board) -> dict[str, dict[str, int]]:
    known = [key for key, kind in tables.pieces.items() if kind.needs_marked_cells or kind.counts_down]
    table = _keyed_table(level, "ranges", known)
    marked = {at.origin for at in board.positions}
    ranges = {}
    for key in table.keys():
        low, high = _whole_numbers(table, key, 2)
        if not 1 <= low <= high <= 99:
            raise table.mistake(key, "must be the least and the most, from 1 to 99")
        if tables.pieces[key].needs_marked_cells and key not in marked:
            raise table.mistake(key, f"needs a cell marked `+{key}`")
        ranges[key] = {"MIN": low, "MAX": high}
    for at in board.positions:
        if at.origin and at.origin not in ranges:
            raise at.mistake(f"the cell is marked for {at.origin}, which has no entry in `ranges`")
    return ranges


def _read_actions(level: Settings, board: Board, is_timed: bool) -> dict[str, int]:
    table = _keyed_table(level, "actions", ACTIONS)
    if not is_timed and "time" in [*table.keys(), *(at.action for at in board.positions)]:
        raise BakeError("a time bonus needs a level with `seconds`")
    return {ACTIONS[name]: table.integer(name, 1, _HIGHEST_ACTION_CHANCE) for name in table.keys()}


def _endless_pieces(tables: Tables, board: Board, spawned: Collection[str]) -> set[str]:
    """The kinds that a level may have more of than it starts with."""
    arriving = {*spawned, *(at.origin for at in board.positions if at.origin)}
    present = arriving | {at.piece for at in board.positions if at.piece in tables.pieces}
    merged = {tables.pieces[key].merges_into for key in present}
    return {stage for key in arriving | merged | {COLOUR_BOMB} for stage in stages(tables.pieces, key)}


def _read_counts(table: Settings, on_board: Counter[str], endless: Collection[str]) -> dict[str, int]:
    counts = {}
    for key in table.keys():
        count = table.take(key, (int, str), 'a count or "all"')
        if count == "all":
            count = on_board[key]
            if count == 0:
                raise table.mistake(key, "is not on the board")
        elif isinstance(count, str) or not 1 <= count <= 999:
            raise table.mistake(key, 'must be from 1 to 999, or "all"')
        if count > on_board[key] and key not in endless:
            raise table.mistake(key, f"asks for {count}, but the level has only {on_board[key]}")
        counts[key] = count
    return counts


def _read_target(level: Settings, tables: Tables, board: Board, endless: Collection[str]) -> tuple[int, Any]:
    target = level.table("target") or Settings({})
    sort = _one_of(target, _TARGET_TYPES, "`target`")
    if sort == "score":
        return _TARGET_TYPES[sort], target.integer(sort, 1, _HIGHEST_SCORE)

    if sort == "boss":
        table = _keyed_table(target, sort, tables.bosses)
        counts = {key: table.integer(key, 1, _HIGHEST_SCORE) for key in table.keys()}
    elif sort == "pieces":
        on_board = Counter(stage for at in board.positions for stage in stages(tables.pieces, at.piece))
        counts = _read_counts(_keyed_table(target, sort, tables.pieces), on_board, endless)
    else:
        on_board = Counter(stage for at in board.positions for stage in stages(tables.cells, at.cell))
        breakable = [key for key, kind in tables.cells.items() if kind.is_breakable]
        counts = _read_counts(_keyed_table(target, sort, breakable), on_board, ())
    if sort == "boss" and len(counts) != 1:
        raise target.mistake(sort, "must name one boss")
    if not 1 <= len(counts) <= _MOST_TARGETS:
        raise target.mistake(sort, f"must name 1 to {_MOST_TARGETS} kinds")
    return _TARGET_TYPES[sort], counts


def bake(source: Source) -> Outputs:
    if not source.stem.isdecimal() or source.stem != str(int(source.stem)):
        raise BakeError("a level is named by its number, as in 12.toml")
    level = Settings.parse(source.text)
    tables = Tables(source)
    board = Board(level, tables)
    mode = _one_of(level, _MODES, "a level")
    weights = _read_spawn(level, tables)
    ranges = _read_ranges(level, tables, board)
    target_type, target = _read_target(level, tables, board, _endless_pieces(tables, board, weights))
    content = {
        "board": board.to_json(),
        "Objective": {
            "levelTpye": _MODES[mode],
            "levelCondition": level.integer(mode, 1, 999),
            "targetType": target_type,
            "target": target,
        },
        "gemSpawnChance": weights,
        "colorObjChance": ranges,
        "ActionChance": _read_actions(level, board, is_timed=mode == "seconds"),
        **{f"levelMasteryScore{star}": score for star, score in enumerate(_read_stars(level), 1)},
    }
    level.finish()
    return {f"{source.stem}.json": encode_json(content)}
