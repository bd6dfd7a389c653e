"""Sound effects and tunes."""

import math
import subprocess
from array import array

from bake_case import BakeCase

RATE = 44100
FLUTE = "%%MIDI program 73\n"


def tune(body: str, header: str = "") -> str:
    return f"X:1\nT:Test\n{header}M:3/4\nL:1/4\nQ:1/4=180\nK:C\n{body}\n"


def level(sound: array, start: float, end: float) -> float:
    part = sound[round(start * RATE) : round(end * RATE)]
    return 20 * math.log10(math.hypot(*part) / math.sqrt(len(part)) + 1e-9)


class SoundTest(BakeCase):
    def listen(self, name: str) -> array:
        command = ["sox", self.out / name, "--type=f32", "-", "remix", "1"]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def test_layers_keep_their_times_and_balance_through_the_master(self) -> None:
        recipe = """
            loudness -12  # a comment
            layer
                synth 0.2 sine 400
            layer at 0.4
                synth 0.2 sine 400
                gain -10
            master
                reverse
                pad 0 1
            """
        self.bake({"a.sox": recipe})
        sound = self.listen("a.ogg")
        self.assertAlmostEqual(len(sound) / RATE, 0.6, delta=0.01)
        self.assertAlmostEqual(level(sound, 0.05, 0.15), -22, delta=0.5)
        self.assertLess(level(sound, 0.25, 0.35), -70)
        self.assertAlmostEqual(level(sound, 0.45, 0.55), -12, delta=0.5)
        self.assertLess(abs(sound[-1]), 0.01)

    def test_a_tune_rings_out_at_its_loudness(self) -> None:
        self.bake({"a.abc": tune(FLUTE + "c3|\n\ng3|", "%%loudness -25\n")})
        sound = self.listen("a.ogg")
        loudest = max(level(sound, step / 100, step / 100 + 0.05) for step in range(200))
        self.assertAlmostEqual(loudest, -25, delta=1.5)
        self.assertGreater(level(sound, 1.5, 1.9), -35)
        self.assertGreater(level(sound, 2, 2.1), -50)
        self.assertLess(max(map(abs, sound[-200:])), 0.001)

    def test_a_loop_lasts_exactly_its_bars(self) -> None:
        cases = {
            "rests": ("CDE|z3|", 2),
            "repeat": ("|:CDE|(3FGA B:|", 4),
            "upbeat": ("G|CDE|FG", 2),
            # abc2midi changes the tempo one tick, a 480th of a beat, into the bar.
            "tempo": ("CDE|\nQ:1/4=60\nCDE|", 4 - (1 - 1 / 3) / 480),
            "metre": ("CDE|\nM:6/8\nL:1/8\nCDE FGA|\nM:3/8\nCDE|", 2.5),
            "voices": ('V:1\n"C"CDE|"G"G3|\nV:2\nC3|z3|', 2),
        }
        header = "%%loop\n%%loudness -24\n"
        self.bake({f"{name}.abc": tune(body, header) for name, (body, _) in cases.items()})
        for name, (_, seconds) in cases.items():
            with self.subTest(name):
                self.assertEqual(len(self.listen(f"{name}.ogg")), round(seconds * RATE))

    def test_the_last_note_of_a_loop_rings_on_over_its_start(self) -> None:
        self.bake({"a.abc": tune(FLUTE + "z3|C3|", "%%loop\n")})
        sound = self.listen("a.ogg")
        self.assertAlmostEqual(level(sound, 0, 0.02), level(sound, 1.98, 2), delta=3)
        usual_step = max(abs(b - a) for a, b in zip(sound[-1000:], sound[-999:]))
        self.assertLess(abs(sound[0] - sound[-1]), 1.5 * usual_step)

    def test_mistakes(self) -> None:
        beep = "layer\nsynth 0.1 sine 400\n"
        self.assert_refused(
            {
                "empty.sox": ("", "needs a `layer`"),
                "word.sox": (beep + "out.wav", "line 3: `out.wav` is not"),
                "argument.sox": (beep + "lowpass soft", "layer on line 1: sox failed"),
                "endless.sox": ("layer\nsynth sine 400", "give `synth` a length"),
                "clips.sox": (beep + "gain 6", "`gain` clips"),
                "loud.sox": ("loudness -1\n" + beep, "would clip; this sound allows -5"),
                "empty.abc": ("", "tune"),
                "bar.abc": (tune("CDE|CD|CDE|"), "line 7: "),
                "directive.abc": (tune("CDE|", "%%lop\n"), "%%lop"),
                "ragged.abc": (tune("CDE|C", "%%loop\n"), "whole number of bars"),
                "silent.abc": (tune("z3|"), "silent"),
            }
        )
