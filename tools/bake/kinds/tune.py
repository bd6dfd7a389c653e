"""Tunes in ABC notation, played on a General MIDI sound font."""

import os
import re
import tempfile
from array import array
from pathlib import Path

from .. import programs
from ..audio import midi, samples
from ..source import BakeError, Outputs, Source

_SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
_SYNTH_SETTINGS = (
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.6",
    "synth.reverb.damp=0.4",
    "synth.reverb.width=0.8",
    "synth.reverb.level=0.7",
)
_DIRECTIVE = re.compile(r"^%%(?!MIDI)(\w+)([^%\n]*)", re.MULTILINE)
_COMPLAINT = re.compile(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*)", re.MULTILINE)


def _read_directives(text: str) -> tuple[bool, float]:
    is_loop, loudness = False, samples.DEFAULT_LOUDNESS
    for name, value in _DIRECTIVE.findall(text):
        if name == "loop" and not value.strip():
            is_loop = True
        elif name == "loudness":
            loudness = samples.parse_loudness(value.strip())
        else:
            raise BakeError(f"%%{name}{value} is none of %%loop, %%loudness and %%MIDI")
    return is_loop, loudness


def _compile(text: str, folder: Path) -> Path:
    abc_file, midi_file = folder / "tune.abc", folder / "tune.mid"
    # In ABC a blank line ends the tune, and the rest would go unheard.
    abc_file.write_text("".join(f"{line.strip() or '%'}\n" for line in text.splitlines()), encoding="utf-8")
    log = programs.run(["abc2midi", str(abc_file), "-o", str(midi_file)]).stdout.decode(errors="replace")
    # It carries on after a mistake, and even its warnings (a short bar, uneven voices) can be heard.
    if complaint := _COMPLAINT.search(log):
        raise BakeError(f"line {complaint[1]}: {complaint[2]}" if complaint[1] else complaint[2])
    if not midi_file.exists():
        raise BakeError("there is no tune: it starts with X: and its header ends with K:")
    return midi_file


def _play(midi_file: Path) -> array:
    """The whole performance, until the last note has died away."""
    raw_file = midi_file.with_suffix(".raw")
    programs.run(
        ["fluidsynth", "--no-midi-in", "--no-shell", "--quiet", f"--load-config={os.devnull}"]
        + [word for setting in _SYNTH_SETTINGS for word in ("-o", setting)]
        + [f"--sample-rate={samples.RATE}", "--audio-file-type=raw", "--audio-file-format=float"]
        + [f"--fast-render={raw_file}", str(_SOUND_FONT), str(midi_file)]
    )
    return array("f", raw_file.read_bytes())


def bake(source: Source) -> Outputs:
    is_loop, loudness = _read_directives(source.text)
    source.inputs.read(_SOUND_FONT)
    with tempfile.TemporaryDirectory() as folder:
        midi_file = _compile(source.text, Path(folder))
        sound = samples.ended(_play(midi_file))
        if is_loop:
            sound = samples.looped(sound, midi.seconds_of_whole_bars(midi_file.read_bytes()))
    return {f"{source.stem}.ogg": samples.encode_ogg(sound, loudness)}
