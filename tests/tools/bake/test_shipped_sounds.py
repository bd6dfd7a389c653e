"""The game's own sounds, baked from Resources/ and measured as a player would hear them: no clipping, no
click at either end, effects of a kind about as loud as each other, and music that sits behind them and loops
without a seam."""

import math
import shutil
import statistics
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

from bake_case import TOOL

RESOURCES = TOOL.parents[1] / "Resources"
RATE = 44100
LOOPS = {"bgm1": 45, "bgm2": 45, "bg_music_Billing": 0}  # the shortest each may be, in seconds
MOMENT = round(0.4 * RATE)  # the stretch over which the ear judges loudness

# Sounds that stand in for one another, or that a player hears side by side, in the same role.
FAMILIES = {
    "a match": ["remove_piece", "remove_piece_2", "remove_piece_3", "remove_piece_4", "remove_piece_5",
                "remove_piece_6"],
    "a kind's removal": ["remove_bramble", "remove_cone", "remove_crate", "remove_dandelion", "remove_flowerbed",
                         "remove_fluff", "remove_frog", "remove_ice", "remove_jar", "remove_lantern", "remove_moss",
                         "remove_mud", "remove_pebble", "remove_seed", "remove_snail", "remove_sprout"],
    "a special": ["skillH", "skillX", "skillO", "skillC"],
    "a booster": ["booster_mallet", "booster_firecracker", "booster_bottle", "booster_wand"],
    "a pet": ["pet_squirrel", "pet_rabbit", "pet_horse", "pet_bird"],
    "a star won": ["ui_winStar_1", "ui_winStar_2", "ui_winStar_3", "star1"],
    "a button": ["btnClick", "btnClick2"],
    **{
        f"a boss's {role}": [f"{boss}_{role}" for boss in ("badger", "boar", "crow", "toad")]
        for role in ("attack", "hit", "death", "victory")
    },
}
FAMILY_SPREAD_DB = 3  # from the family's middle
MUSIC_BELOW_EFFECTS_DB = 3


def decibels(amplitude: float) -> float:
    return 20 * math.log10(max(amplitude, 1e-10))


def level(mono: array) -> float:
    return decibels(math.hypot(*mono) / math.sqrt(len(mono)))


def moments(mono: array) -> list[float]:
    """The level of each stretch of 0.4 s, side by side; a short sound is one stretch, padded with silence."""
    padded = mono + array("f", [0.0]) * max(0, MOMENT - len(mono))
    return [level(padded[start : start + MOMENT]) for start in range(0, len(padded) - MOMENT + 1, MOMENT)]


def loudest_moment(mono: array) -> float:
    padded = mono + array("f", [0.0]) * max(0, MOMENT - len(mono))
    starts = range(0, len(padded) - MOMENT + 1, MOMENT // 8)
    return max(level(padded[start : start + MOMENT]) for start in starts)


def pitch(mono: array, start: float, end: float) -> float:
    """Rough, from the crossings of zero: enough for a struck note whose overtones are soft."""
    part = mono[round(start * RATE) : round(end * RATE)]
    crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (end - start)


class ShippedSoundsTest(unittest.TestCase):
    stereo: dict[str, array]
    mono: dict[str, array]

    @classmethod
    def setUpClass(cls) -> None:
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        for part in ("Sound", "_templates"):
            shutil.copytree(RESOURCES / part, folder / "sources" / part)
        command = [sys.executable, "-B", TOOL, folder / "sources", folder / "out", "--jobs", "3"]
        subprocess.run(command, capture_output=True, check=True)
        cls.stereo, cls.mono = {}, {}
        for path in sorted((folder / "out" / "Sound").glob("*.ogg")):
            decode = ["sox", path, "--type=f32", "--rate", str(RATE), "--channels=2", "-"]
            cls.stereo[path.stem] = array("f", subprocess.run(decode, capture_output=True, check=True).stdout)
            cls.mono[path.stem] = array("f", (sum(pair) / 2 for pair in zip(*[iter(cls.stereo[path.stem])] * 2)))

    def effects(self) -> list[str]:
        return [name for name in self.mono if name not in LOOPS]

    def test_every_sound_peaks_below_full_scale(self) -> None:
        for name, sound in self.stereo.items():
            with self.subTest(name):
                self.assertLessEqual(decibels(max(map(abs, sound))), -1)

    def test_an_effect_starts_from_silence_and_returns_to_it(self) -> None:
        millisecond = RATE // 1000 * 2
        for name in self.effects():
            sound = self.stereo[name]
            highest = decibels(max(map(abs, sound)))
            with self.subTest(name):
                self.assertLess(decibels(max(map(abs, sound[:2] + sound[-2:]))), -60)
                self.assertLess(decibels(max(map(abs, sound[:millisecond]))), highest - 30)
                self.assertLess(decibels(max(map(abs, sound[-millisecond:]))), highest - 30)

    def test_effects_of_one_family_are_about_as_loud(self) -> None:
        self.assertEqual(set(sum(FAMILIES.values(), [])) - set(self.mono), set())
        for family, names in FAMILIES.items():
            loudness = {name: loudest_moment(self.mono[name]) for name in names}
            middle = statistics.median(loudness.values())
            for name, value in loudness.items():
                with self.subTest(family=family, sound=name):
                    self.assertLessEqual(abs(value - middle), FAMILY_SPREAD_DB, f"{value:.1f} against {middle:.1f}")

    def test_the_music_sits_behind_the_effects(self) -> None:
        effects = statistics.median(loudest_moment(self.mono[name]) for name in self.effects())
        for name in LOOPS:
            with self.subTest(name):
                self.assertLessEqual(loudest_moment(self.mono[name]), effects - MUSIC_BELOW_EFFECTS_DB)

    def test_a_loop_is_long_enough_and_runs_on_into_its_start(self) -> None:
        for name, shortest in LOOPS.items():
            sound, mono = self.stereo[name], self.mono[name]
            with self.subTest(name):
                self.assertGreaterEqual(len(mono) / RATE, shortest)
                # The last sample leads into the first as one sample leads into the next.
                usual_step = max(abs(b - a) for a, b in zip(sound[-2000:], sound[-1998:]))
                self.assertLessEqual(max(abs(sound[0] - sound[-2]), abs(sound[1] - sound[-1])), 2 * usual_step)
                # Nor does the level leap there more than it does anywhere inside.
                levels = moments(mono)
                inside = max(abs(b - a) for a, b in zip(levels, levels[1:]))
                self.assertLessEqual(abs(level(mono[:MOMENT]) - level(mono[-MOMENT:])), inside)

    def test_the_matches_of_a_cascade_rise_in_pitch(self) -> None:
        pitches = [pitch(self.mono[name], 0.05, 0.25) for name in FAMILIES["a match"]]
        self.assertEqual(pitches, sorted(pitches))
        self.assertGreater(pitches[-1], 1.8 * pitches[0])


if __name__ == "__main__":
    unittest.main()
