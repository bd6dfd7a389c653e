"""Reads just enough of a MIDI file, as abc2midi writes it, to tell how long its bars last."""

import io
import struct
from collections.abc import Iterator
from dataclasses import dataclass

from ..source import BakeError

_META = 0xFF
_TEMPO = 0x51
_METRE = 0x58
_STATUSES_WITH_ONE_BYTE = range(0xC0, 0xE0)
_TICKS_AFTER_THE_END = 26  # abc2midi closes every track this late
_TOLERANCE_TICKS = 10  # tuplets do not always divide evenly


@dataclass(frozen=True)
class _MetaEvent:
    tick: int
    type: int
    data: bytes


def _read_quantity(stream: io.BytesIO) -> int:
    value = 0
    while (byte := stream.read(1)[0]) & 0x80:
        value = (value | byte & 0x7F) << 7
    return value | byte


def _track_events(track: bytes) -> Iterator[_MetaEvent]:
    stream = io.BytesIO(track)
    tick = 0
    while stream.tell() < len(track):
        tick += _read_quantity(stream)
        status = stream.read(1)[0]
        if status == _META:
            yield _MetaEvent(tick, stream.read(1)[0], stream.read(_read_quantity(stream)))
        elif status >= 0xF0:
            stream.read(_read_quantity(stream))
        else:
            stream.read(1 if status in _STATUSES_WITH_ONE_BYTE else 2)


def _read(midi: bytes) -> tuple[int, list[_MetaEvent]]:
    """The ticks in a crotchet, and the meta events of all tracks in order of time."""
    stream = io.BytesIO(midi)
    tracks, crotchet = struct.unpack(">10xHH", stream.read(14))
    events: list[_MetaEvent] = []
    for _ in range(tracks):
        (length,) = struct.unpack(">4xI", stream.read(8))
        events += _track_events(stream.read(length))
    return crotchet, sorted(events, key=lambda event: event.tick)


def _last_bar_line(events: list[_MetaEvent], crotchet: int) -> int:
    metre = [event for event in events if event.type == _METRE][-1]
    bar = 4 * crotchet * metre.data[0] >> metre.data[1]
    ticks = events[-1].tick - _TICKS_AFTER_THE_END - metre.tick
    bars = round(ticks / bar)
    if abs(ticks - bars * bar) > _TOLERANCE_TICKS:
        raise BakeError(f"a loop must be a whole number of bars, not {ticks / bar:.2f}")
    return metre.tick + bars * bar


def seconds_of_whole_bars(midi: bytes) -> float:
    crotchet, events = _read(midi)
    tempos = [event for event in events if event.type == _TEMPO]
    ends = [event.tick for event in tempos[1:]] + [_last_bar_line(events, crotchet)]
    microseconds = sum((end - tempo.tick) * int.from_bytes(tempo.data) for tempo, end in zip(tempos, ends))
    return microseconds / crotchet / 1e6
