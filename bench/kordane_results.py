"""Reading kordane02 results files (the JSON of --json, Google Benchmark's layout).

The one reader of those files: the sweep, the compare tool, the GPU summary
and the CLI cases' results check all use it. Every problem with a file comes
out as a ResultsError whose message starts with the file's name, so that the
scripts can print it as one line.
"""

from __future__ import annotations

import json
import math
import os
import re
import statistics
import tempfile
from dataclasses import astuple, dataclass
from pathlib import Path
from typing import Any, Callable, Iterator, TextIO

FORMAT_VERSION = 2

# Google Benchmark's time units, as milliseconds.
MS_PER_UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

# "CPU/float/2001x2000" or "CPUMT/float/2001x2000/threads:2"
RUN_NAME = re.compile(r"^([^/]+)/([^/]+)/(\d+)x(\d+)(?:/threads:(\d+))?$")

Entry = dict[str, Any]
Results = dict[str, Any]


class ResultsError(Exception):
    """A results file that cannot be read or is not a kordane02 results file."""


@dataclass(frozen=True)
class Run:
    """What an entry measured; unpacks as (section, precision, width, height, threads)."""

    section: str | None
    precision: str | None
    width: int | None
    height: int | None
    threads: int

    def __iter__(self) -> Iterator[Any]:
        return iter(astuple(self))


def load(path: str | os.PathLike[str]) -> Results:
    """The parsed file, checked for the layout the scripts rely on."""
    try:
        data = json.loads(Path(path).read_text(encoding="utf-8"))
    except OSError as e:
        raise ResultsError(f"{path}: cannot read: {e.strerror or e}") from None
    except UnicodeDecodeError:
        raise ResultsError(f"{path}: not a text file") from None
    except json.JSONDecodeError as e:
        raise ResultsError(f"{path}: not valid JSON (line {e.lineno}, column {e.colno}: {e.msg})") from None
    except (ValueError, RecursionError) as e:
        raise ResultsError(f"{path}: not valid JSON ({e})") from None
    check(data, path)
    return data


def check(data: Any, path: str | os.PathLike[str]) -> None:
    if not isinstance(data, dict) or not isinstance(data.get("context"), dict) \
            or not isinstance(data.get("benchmarks"), list):
        raise ResultsError(f'{path}: not a results file (no "context" object and "benchmarks" list)')
    version = data["context"].get("format_version", FORMAT_VERSION)
    if version != FORMAT_VERSION:
        raise ResultsError(f"{path}: results format version {version!r}, this script reads {FORMAT_VERSION}")
    for index, entry in enumerate(data["benchmarks"]):
        problem = entry_problem(entry)
        if problem:
            raise ResultsError(f"{path}: benchmark entry {index}: {problem}")


def entry_problem(entry: Any) -> str | None:
    if not isinstance(entry, dict):
        return "not an object"
    if not isinstance(entry.get("name"), str) or not entry["name"]:
        return 'no "name"'
    if entry.get("time_unit") not in MS_PER_UNIT:
        return f'unknown "time_unit" {entry.get("time_unit")!r}'
    if not is_iteration(entry):
        # An aggregate may hold null (the cv of times that are all zero); the scripts read iterations.
        return None if "aggregate_name" in entry else 'an aggregate without "aggregate_name"'
    time = entry.get("real_time")
    if not is_number(time) or not math.isfinite(time):
        return f'"real_time" is not a number ({time!r})'
    return None


def is_number(value: Any) -> bool:
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def is_iteration(entry: Entry) -> bool:
    # Files written without run types hold iterations only.
    return entry.get("run_type", "iteration") != "aggregate"


def iterations(data: Results) -> list[Entry]:
    return [entry for entry in data["benchmarks"] if is_iteration(entry)]


def run_name(entry: Entry) -> str:
    return entry.get("run_name") or entry["name"]


def time_ms(entry: Entry, field: str = "real_time") -> float | None:
    """A time field in milliseconds, or None where the entry has none."""
    value = entry.get(field)
    if not is_number(value):
        return None
    return value * MS_PER_UNIT[entry["time_unit"]]


def describe(entry: Entry) -> Run:
    """What the entry measured, from its fields or else its name."""
    match = RUN_NAME.match(run_name(entry))
    named = match.groups() if match else (None,) * 5
    return Run(section=entry.get("section", named[0]),
               precision=entry.get("precision", named[1]),
               width=entry.get("width", int(named[2]) if named[2] else None),
               height=entry.get("height", int(named[3]) if named[3] else None),
               threads=entry.get("threads", int(named[4]) if named[4] else 1))


def iterations_by_run(data: Results) -> dict[str, list[Entry]]:
    """The iteration entries grouped by run name, in the order the names first appear."""
    runs: dict[str, list[Entry]] = {}
    for entry in iterations(data):
        runs.setdefault(run_name(entry), []).append(entry)
    return runs


def spread(values: list[float]) -> tuple[float, float, float]:
    """(median, min, max) of a non-empty list."""
    return statistics.median(values), min(values), max(values)


def write_atomically(path: str | os.PathLike[str], write: Callable[[TextIO], None]) -> None:
    """Calls write(file) on a temporary file beside path, then renames it to path."""
    target = Path(path).absolute()
    fd, temporary = tempfile.mkstemp(prefix=f".{target.name}.", dir=target.parent)
    try:
        # mkstemp makes the file private; a results file gets the usual permissions.
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(temporary, 0o666 & ~umask)
        with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
            write(f)
        os.replace(temporary, target)
    except BaseException:
        os.unlink(temporary)
        raise
