"""Brings a baked tree up to date, so that it ends as a bake from nothing would leave it."""

from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path

from . import files, ledger
from .job import Result, bake_source
from .ledger import Entry, Ledger
from .source import digest


@dataclass
class Report:
    baked: dict[str, list[str]] = field(default_factory=dict)  # outputs by source
    removed: list[str] = field(default_factory=list)
    errors: dict[str, str] = field(default_factory=dict)  # reason by source


def _find_sources(root: Path) -> list[str]:
    paths = (path.relative_to(root) for path in root.rglob("*") if not path.is_dir())
    return sorted(str(path) for path in paths if not any(part.startswith(("_", ".")) for part in path.parts))


def _bake_all(root: Path, sources: list[str], jobs: int) -> dict[str, Result]:
    if not sources:
        return {}
    with ProcessPoolExecutor(min(jobs, len(sources))) as pool:
        return dict(zip(sources, pool.map(partial(bake_source, root), sources)))


def _find_clashes(entries: Ledger) -> dict[str, str]:
    """Gives a reason for every source that wants an output which an earlier one, by name, has taken."""
    owners: dict[str, str] = {}
    clashes = {}
    for source, entry in sorted(entries.items()):
        for output in entry.outputs:
            if owners.setdefault(output, source) != source:
                clashes[source] = f"{output} is also made by {owners[output]}"
    return clashes


def _outputs(entries: Ledger) -> set[str]:
    return {output for entry in entries.values() for output in entry.outputs}


def bake_tree(root: Path, out_dir: Path, jobs: int) -> Report:
    tool = ledger.tool_digest()
    before = ledger.load(out_dir)
    sources = _find_sources(root)
    entries = {
        source: before[source]
        for source in sources
        if source in before and before[source].is_current(tool, root / source, out_dir)
    }
    results = _bake_all(root, [source for source in sources if source not in entries], jobs)

    report = Report()
    for source, result in results.items():
        if result.error is not None:
            report.errors[source] = result.error
        else:
            outputs = {path: digest(data) for path, data in result.files.items()}
            entries[source] = Entry(tool, result.inputs.digests, outputs)
    report.errors |= _find_clashes(entries)
    entries = {source: entry for source, entry in entries.items() if source not in report.errors}

    # Only what the ledger knows is removed, so a mistyped OUT_DIR loses nothing.
    report.removed = sorted(_outputs(before) - _outputs(entries))
    for path in report.removed:
        files.remove(out_dir, path)
    # The ledger goes first: if the writing is cut short, the next run finds the digests wrong and mends them.
    ledger.save(out_dir, entries)
    for source, result in results.items():
        if source in entries:
            for path, data in result.files.items():
                files.write_atomically(out_dir / path, data)
            report.baked[source] = list(result.files)
    return report
