#!/usr/bin/python3
"""Share of a folder of Direct3D 9 shaders that our effect compiler accepts.

    bench/hlsl/corpus_share.py FOLDER [FX2GLSL] [--list]

Each sub-folder of FOLDER is one source and is reported on its own line.
What counts as one item:
  *.fx                  an effect file: compiled as it is
  *.hlsl, *.psh, *.txt  a bare pixel shader (media-player style) that
                        defines main(): compiled with one technique appended,
                        ps_3_0 or the profile its '$MinimumShaderProfile' names
  *.shader_test         every shader-model 2/3 [pixel shader] and [effect]
                        section of a data-driven test file: valid sections
                        are counted as above, invalid ones (marked 'fail' for
                        shader model 3) as accepted when they compile
An item "compiles" when fx2glsl exits 0, and "validates" when in addition
glslangValidator accepts every GLSL file that fx2glsl -o wrote. --list
prints every item that fails with its first error.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHADER_EXTENSIONS = ('.hlsl', '.psh', '.txt')


def technique_for(profile):
    return '\ntechnique kd_corpus { pass kd_corpus { PixelShader = compile %s main(); } }\n' % profile


def profile_of(text):
    m = re.search(r'\$MinimumShaderProfile:\s*(ps_\d_\w+)', text)
    return m.group(1) if m and m.group(1) in ('ps_2_0', 'ps_2_a', 'ps_2_b', 'ps_3_0') else 'ps_3_0'


def has_main(text):
    return re.search(r'\bmain\s*\(', text) is not None


def compile_and_validate(fx2glsl, path, workdir):
    """Returns (compiled, validated, first error line)."""
    out = os.path.join(workdir, 'glsl')
    shutil.rmtree(out, ignore_errors=True)
    try:
        # Games include "shaders/x.fxh" from their root folder: run where
        # the file's own folder is a sub-folder, as the game does.
        cwd = os.path.dirname(os.path.dirname(os.path.abspath(path)))
        r = subprocess.run([fx2glsl, os.path.abspath(path), '-o', out], capture_output=True, text=True,
                           timeout=60, cwd=cwd)
    except subprocess.TimeoutExpired:
        return False, False, 'timeout'
    if r.returncode != 0:
        errors = [line for line in r.stderr.splitlines() if ': error ' in line] or r.stderr.splitlines() or ['?']
        return False, False, errors[0]
    for name in sorted(os.listdir(out)) if os.path.isdir(out) else []:
        v = subprocess.run(['glslangValidator', os.path.join(out, name)], capture_output=True, text=True)
        if v.returncode != 0:
            lines = [line for line in v.stdout.splitlines() if 'ERROR' in line] or ['glslang']
            return True, False, 'glslang: ' + lines[0]
    return True, True, ''


# --- data-driven test files -------------------------------------------------

def condition_holds(cond, sm):
    """Evaluates 'sm<4', 'sm>=2&sm<6', 'sm<4 | sm>=6' for shader model sm;
    terms about other things (backends, '!glsl') count as false."""
    def term(t):
        t = t.strip()
        m = re.fullmatch(r'sm\s*(<=|>=|<|>|==)\s*([\d.]+)', t)
        if not m:
            return False
        v = float(m.group(2))
        return {'<': sm < v, '<=': sm <= v, '>': sm > v, '>=': sm >= v, '==': sm == v}[m.group(1)]
    return any(all(term(t) for t in alt.split('&')) for alt in cond.split('|'))


def marked(header, word, sm):
    """Whether the section header marks `word` (fail, notimpl) for sm."""
    for m in re.finditer(r'\b%s\b(\(([^)]*)\))?' % word, header):
        if m.group(2) is None or condition_holds(m.group(2), sm):
            return True
    return False


def required_models(lines):
    """The shader models 2.0 and 3.0 that a [require] block allows."""
    models = [2.0, 3.0]
    for line in lines:
        line = line.split('%')[0].strip()
        m = re.fullmatch(r'shader model\s*(<=|>=|<|>)\s*([\d.]+)', line)
        if m:
            models = [sm for sm in models if condition_holds('sm%s%s' % (m.group(1), m.group(2)), sm)]
        elif line and not line.startswith('options'):
            models = []  # a capability that shader models 2 and 3 lack
    return models


def test_sections(path):
    """Yields (kind, text, header, model) for each shader-model 2/3 section."""
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    sections = []
    for line in lines:
        if line.startswith('%'):  # a comment of the test format
            continue
        if line.startswith('['):
            sections.append((line.strip()[1:-1], []))
        elif sections:
            sections[-1][1].append(line)
    models = [2.0, 3.0]
    for header, body in sections:
        if header == 'require':
            models = required_models(body)
            continue
        if not models:
            continue
        if header.startswith('pixel shader') and 'hex' not in header:
            yield 'pixel', '\n'.join(body), header, max(models)
        elif header.startswith('effect'):
            yield 'effect', '\n'.join(body), header, max(models)


# --- the report -------------------------------------------------------------

def items_of_source(folder):
    for dirpath, _, files in os.walk(folder):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            low = name.lower()
            if low.endswith('.fx'):
                yield ('file', path, None, True)
            elif low.endswith(SHADER_EXTENSIONS):
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                if has_main(text):
                    yield ('file', path, text + technique_for(profile_of(text)), True)
            elif low.endswith('.shader_test'):
                for n, (kind, text, header, sm) in enumerate(test_sections(path)):
                    invalid = marked(header, 'fail', sm)
                    if marked(header, 'notimpl', sm):
                        continue
                    profile = 'ps_3_0' if sm >= 3.0 else 'ps_2_0'
                    source = text if kind == 'effect' else text + technique_for(profile)
                    yield ('section', '%s#%d' % (path, n), source, not invalid)


def measure(job):
    fx2glsl, kind, path, source, valid = job
    with tempfile.TemporaryDirectory() as work:
        target = path
        if source is not None:
            # Next to the original, so that #include "..." still resolves.
            directory = os.path.dirname(path.split('#')[0])
            target = os.path.join(directory, '.kd_corpus_%s.fx' % os.path.basename(work))
            with open(target, 'w', encoding='utf-8') as f:
                f.write(source)
        try:
            compiled, validated, error = compile_and_validate(fx2glsl, target, work)
        finally:
            if source is not None:
                os.unlink(target)
    return kind, path, valid, compiled, validated, error


def parse_arguments():
    parser = argparse.ArgumentParser(description='Share of a corpus of effects that compiles and validates.')
    parser.add_argument('folder', help='one sub-folder per source of effects')
    parser.add_argument('fx2glsl', nargs='?',
                        default=os.path.join(ROOT, 'build/src/platform/hlsl/fx2glsl/kordane02-fx2glsl'),
                        help='the effect checker (default: the one in build/)')
    parser.add_argument('--list', action='store_true', help='print each item that fails')
    return parser.parse_args()


def main():
    args = parse_arguments()
    listing = args.list
    folder = os.path.abspath(args.folder)
    fx2glsl = os.path.abspath(args.fx2glsl)
    print('%-24s %6s %9s %9s   %s' % ('source', 'items', 'compiles', 'validates', 'test sections'))
    for source in sorted(os.listdir(folder)):
        sub = os.path.join(folder, source)
        if not os.path.isdir(sub):
            continue
        jobs = [(fx2glsl,) + item for item in items_of_source(sub)]
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(measure, jobs))
        files = [r for r in results if r[0] == 'file']
        valid = [r for r in results if r[0] == 'section' and r[2]]
        invalid = [r for r in results if r[0] == 'section' and not r[2]]
        line = '%-24s' % source
        if files:
            n = len(files)
            c = sum(r[3] for r in files)
            v = sum(r[4] for r in files)
            line += ' %6d %8.1f%% %8.1f%%' % (n, 100.0 * c / n, 100.0 * v / n)
        else:
            line += ' %6s %9s %9s' % ('', '', '')
        if valid or invalid:
            c = sum(r[3] for r in valid)
            v = sum(r[4] for r in valid)
            a = sum(r[3] for r in invalid)
            line += '   valid %d: %.1f%% compile, %.1f%% validate; invalid %d: %.1f%% accepted' % (
                len(valid), 100.0 * c / max(len(valid), 1), 100.0 * v / max(len(valid), 1),
                len(invalid), 100.0 * a / max(len(invalid), 1))
        print(line, flush=True)
        if listing:
            for kind, path, ok, compiled, validated, error in results:
                if ok and not validated:
                    print('   FAIL %s: %s' % (os.path.relpath(path, folder), error))
                elif not ok and compiled:
                    print('   ACCEPTED %s' % os.path.relpath(path, folder))
    return 0


if __name__ == '__main__':
    sys.exit(main())
