"""Sound effects: layers that sox synthesises, mixed and passed through a last chain of effects."""

import re
from array import array
from dataclasses import dataclass, field

from ..audio import samples
from ..source import BakeError, Outputs, Source

_LONGEST_SECONDS = 30
_MIX_PEAK = 0.25  # leaves the master chain room to boost

# Sox would take any other first word for the name of a file to write.
_EFFECTS = frozenset(
    "allpass band bandpass bandreject bass bend chorus compand contrast delay echo echos equalizer fade"
    " flanger gain highpass lowpass norm overdrive pad phaser pitch repeat reverb reverse sinc speed synth"
    " tempo treble tremolo trim vol".split()
)
_LAYER = re.compile(r"layer(?: at (\d{1,2}(?:\.\d+)?))?")


@dataclass
class _Chain:
    line: int
    start: float = 0
    effects: list[str] = field(default_factory=list)


@dataclass
class _Recipe:
    loudness: float = samples.DEFAULT_LOUDNESS
    layers: list[_Chain] = field(default_factory=list)
    master: _Chain | None = None


def _parse(text: str) -> _Recipe:
    recipe = _Recipe()
    chain = None
    for number, line in enumerate(text.splitlines(), start=1):
        words = line.partition("#")[0].split()
        if not words:
            continue
        if layer := _LAYER.fullmatch(" ".join(words)):
            chain = _Chain(number, start=float(layer[1] or 0))
            recipe.layers.append(chain)
        elif words == ["master"] and not recipe.master:
            chain = recipe.master = _Chain(number)
        elif words[0] == "loudness":
            recipe.loudness = samples.parse_loudness(" ".join(words[1:]))
        elif chain and words[0] in _EFFECTS:
            chain.effects += words
        else:
            expected = "`loudness DB`, `layer [at SECONDS]`, one `master`, or a sox effect under them"
            raise BakeError(f"line {number}: `{' '.join(words)}` is not {expected}")
    return recipe


def _render_layer(layer: _Chain) -> array:
    try:
        if "synth" not in layer.effects:
            raise BakeError("it has no `synth`")
        # A synth without a length would go on for ever.
        sound = samples.synthesise([*layer.effects, "trim", "0", str(_LONGEST_SECONDS)])
        if len(sound) >= samples.index_at(_LONGEST_SECONDS):
            raise BakeError(f"it must end within {_LONGEST_SECONDS} seconds; give `synth` a length")
        return samples.ended(sound)
    except BakeError as error:
        raise BakeError(f"layer on line {layer.line}: {error}") from error


def _apply_master(mix: array, master: _Chain) -> array:
    try:
        return samples.process(samples.scaled(mix, _MIX_PEAK / samples.peak(mix)), master.effects)
    except BakeError as error:
        raise BakeError(f"master on line {master.line}: {error}") from error


def bake(source: Source) -> Outputs:
    recipe = _parse(source.text)
    mix = array("f")
    for layer in recipe.layers:
        samples.mix_into(mix, _render_layer(layer), samples.index_at(layer.start))
    if samples.peak(mix) == 0:
        raise BakeError("the sound is silent; it needs a `layer`")
    if recipe.master:
        mix = samples.ended(_apply_master(mix, recipe.master))
    return {f"{source.stem}.ogg": samples.encode_ogg(mix, recipe.loudness)}
