"""Sound in memory: interleaved stereo floats, with full scale at 1."""

import math
import operator
import re
from array import array

from .. import programs
from ..source import BakeError

RATE = 44100
CHANNELS = 2
DEFAULT_LOUDNESS = -16.0

_RAW = ["--type=f32", f"--rate={RATE}", f"--channels={CHANNELS}"]
_VORBIS_QUALITY = 5
_SILENCE = 10 ** (-66 / 20)  # as a fraction of the peak
_NOISE_FLOOR = 1e-5  # the synthesiser's reverb is never quite still
_FADE_FRAMES = RATE // 200
_LOUDNESS_FRAMES = RATE // 20
_HIGHEST_PEAK_DB = -1.0  # Vorbis overshoots a little


def _sox(arguments: list[str], stdin: bytes = b"") -> bytes:
    # -R fixes the seed of noise and of the Ogg serial number; -D leaves out dither.
    process = programs.run(["sox", "-R", "-D", "-V2", *arguments], stdin)
    if clipped := re.search(r"(\S+) clipped \d+ samples", process.stderr.decode(errors="replace")):
        raise BakeError(f"`{clipped[1]}` clips; put a `gain -6` before it")
    return process.stdout


def synthesise(effects: list[str]) -> array:
    """Runs a chain of sox effects that makes its own mono sound."""
    return array("f", _sox([f"--rate={RATE}", "--channels=1", "--null", *_RAW, "-", *effects]))


def process(samples: array, effects: list[str]) -> array:
    return array("f", _sox([*_RAW, "-", *_RAW, "-", *effects], samples.tobytes()))


def index_at(seconds: float) -> int:
    return round(seconds * RATE) * CHANNELS


def peak(samples: array) -> float:
    return max(map(abs, samples), default=0)


def scaled(samples: array, factor: float) -> array:
    return array("f", (sample * factor for sample in samples))


def mix_into(mix: array, samples: array, start: int = 0) -> None:
    """Adds `samples` to `mix`, which grows to hold them."""
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def ended(samples: array) -> array:
    """Drops the silence at the end and fades what is left to nothing, so that it cannot click."""
    highest = peak(samples)
    if highest < _NOISE_FLOOR:
        raise BakeError("the sound is silent")
    last = next(index for index in reversed(range(len(samples))) if abs(samples[index]) > highest * _SILENCE)
    result = samples[: (last // CHANNELS + 1) * CHANNELS]
    for back in range(min(len(result), _FADE_FRAMES * CHANNELS)):
        result[-1 - back] *= back // CHANNELS / _FADE_FRAMES
    return result


def looped(samples: array, seconds: float) -> array:
    """Exactly `seconds` long: whatever rings on past the end is heard over the start."""
    length = index_at(seconds)
    loop = array("f", [0.0]) * length
    for start in range(0, len(samples), length):
        mix_into(loop, samples[start : start + length])
    return loop


def parse_loudness(text: str) -> float:
    if not re.fullmatch(r"-\d\d?(\.\d+)?", text):
        raise BakeError(f'loudness is a negative number of decibels, not "{text}"')
    return float(text)


def _loudness(samples: array) -> float:
    """The RMS level of the loudest twentieth of a second, which suits a click as well as a tune."""
    window = _LOUDNESS_FRAMES * CHANNELS
    starts = range(0, len(samples), window // 4)
    energy = max(math.hypot(*samples[start : start + window]) for start in starts)
    return 20 * math.log10(energy / math.sqrt(window))


def encode_ogg(samples: array, loudness: float) -> bytes:
    gain = loudness - _loudness(samples)
    excess = 20 * math.log10(peak(samples)) + gain - _HIGHEST_PEAK_DB
    if excess > 0:
        allowed = math.floor(loudness - excess)
        raise BakeError(f"loudness {loudness:g} would clip; this sound allows {allowed}")
    output = ["--type=ogg", f"--compression={_VORBIS_QUALITY}", "--comment=", "-"]
    return _sox([*_RAW, "-", *output], scaled(samples, 10 ** (gain / 20)).tobytes())
