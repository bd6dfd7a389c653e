"""Runs the programs that do the heavy work. No shell is involved."""

import subprocess

from .source import BakeError


def run(command: list[str], stdin: bytes = b"") -> subprocess.CompletedProcess[bytes]:
    try:
        process = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed; run scripts/setup") from error
    if process.returncode != 0:
        complaint = process.stderr.decode(errors="replace").strip().partition("\n")[0]
        raise BakeError(f"{command[0]} failed: {complaint or f'exit status {process.returncode}'}")
    return process
