#!/usr/bin/python3
"""The verdicts of whole runs of the program on its own kind of random input.

For each size, SEEDS inputs drawn as the program draws its own (integers 1 to
1001), each run once as `kordane02 FIXEDIN n 1 SECTIONS --json=...` in a
scratch folder with the effect file. Prints per section and size how many
runs HPL's scaled residual would fail (r >= 16, the old verdict), how many the
verdict fails, and the largest figures. Every input is one the program could
have drawn, and the CPU sections are bit-exact, so every FAILED is a false
alarm.

Usage: bench/verification/end_to_end.py [--sizes 50,100,250] [--seeds 50]
       [--sections DX9,CPU,CPU2] [--program build/src/app/kordane02]
"""
import argparse
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "bench"))
import kordane_results as results  # noqa: E402

LIMIT = 16.0


def write_input(path: Path, n: int, seed: int) -> None:
    draw = random.Random(seed)
    rows = [" ".join(str(draw.randrange(32768) * 1000 // 32767 + 1) for _ in range(n + 1)) for _ in range(n)]
    path.write_text(f"{n + 1} {n}\n" + "\n".join(rows) + "\n")


def run(program: Path, folder: Path, n: int, seed: int, sections: list[str]) -> list[dict]:
    write_input(folder / f"input_{n}.txt", n, seed)
    json_file = folder / "r.json"
    done = subprocess.run([str(program), "FIXEDIN", str(n), "1", *sections, f"--json={json_file}"],
                          cwd=folder, capture_output=True, text=True)
    if done.returncode not in (0, 3):
        sys.exit(f"FAIL: n {n} seed {seed}: exit {done.returncode}: {done.stderr.strip()[:300]}")
    return [e for e in results.load(str(json_file))["benchmarks"] if results.is_iteration(e)]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sizes", default="50,100,250")
    parser.add_argument("--seeds", type=int, default=50)
    parser.add_argument("--sections", default="DX9,CPU,CPU2")
    parser.add_argument("--program", type=Path, default=ROOT / "build" / "src" / "app" / "kordane02")
    args = parser.parse_args()
    if not args.program.exists():
        print(f"FAIL: {args.program} is not built (bash tools/build)")
        return 1
    sections = args.sections.split(",")
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        shutil.copy(ROOT / "src" / "dx9" / "kordane02_DX9.fx", folder)
        for n in map(int, args.sizes.split(",")):
            tally: dict[str, dict] = {}
            for seed in range(1, args.seeds + 1):
                for entry in run(args.program, folder, n, seed, sections):
                    t = tally.setdefault(entry["section"], {"runs": 0, "hpl": 0, "failed": 0, "r": 0.0,
                                                            "backward": 0.0, "factorization": 0.0})
                    t["runs"] += 1
                    r = entry.get("residual")
                    t["hpl"] += r is None or r >= LIMIT
                    t["failed"] += entry.get("verdict") != "PASSED"
                    for key, field in (("r", "residual"), ("backward", "backward_error"),
                                       ("factorization", "factorization_error")):
                        value = entry.get(field)
                        t[key] = max(t[key], float("inf") if value is None else value)
            for section, t in tally.items():
                print(f"n {n:5d}  {section:5s} {t['runs']:4d} runs  HPL FAILED {t['hpl']:3d} (max r {t['r']:.3g})"
                      f"  verdict FAILED {t['failed']:3d}  max backward {t['backward']:.3g}"
                      f"  max factorization {t['factorization']:.3g}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
