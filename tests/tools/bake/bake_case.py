"""Runs the bake tool as the build does, on a tree of sources that the test writes."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

TOOL = Path(__file__).resolve().parents[3] / "tools" / "bake"


def svg(body: str, width: int = 8, height: int = 8) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


class BakeCase(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources = self.folder / "sources"
        self.out = self.folder / "out"
        self.tool = TOOL

    def run_tool(self, sources: dict[str, str]) -> subprocess.CompletedProcess[str]:
        for name, text in sources.items():
            (self.sources / name).parent.mkdir(parents=True, exist_ok=True)
            (self.sources / name).write_bytes(text.encode())
        command = [sys.executable, self.tool, self.sources, self.out, "--jobs", "2", "--verbose"]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def bake(self, sources: dict[str, str]) -> list[str]:
        """Adds or replaces these sources, and gives the names of those that the tool then baked."""
        process = self.run_tool(sources)
        self.assertEqual((process.returncode, process.stderr), (0, ""))
        return re.findall(r"^baked (.*) -> ", process.stdout, re.MULTILINE)

    def assert_refused(self, cases: dict[str, tuple[str, str]]) -> None:
        """Each source, given as name: (text, part of the reason), gets exactly one line."""
        process = self.run_tool({name: text for name, (text, _) in cases.items()})
        self.assertEqual(process.returncode, 1)
        lines = process.stderr.splitlines()
        self.assertEqual(len(lines), len(cases), process.stderr)
        for line, (name, (_, reason)) in zip(lines, sorted(cases.items())):
            with self.subTest(name):
                self.assertIn(reason, line.partition(f"{self.sources / name}: error: ")[2], line)

    def outputs(self) -> dict[str, bytes]:
        paths = (path for path in self.out.rglob("*") if path.is_file() and path.name != ".bake-ledger")
        return {str(path.relative_to(self.out)): path.read_bytes() for path in paths}

    def picture(self, name: str) -> Image.Image:
        with Image.open(self.out / name) as picture:
            return picture.convert("RGBA")
