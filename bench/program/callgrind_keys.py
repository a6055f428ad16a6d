#!/usr/bin/env python3
"""Instructions dravlex spends per typed key and per scrolled line, the whole program under
callgrind in the harness's pty on its test file: the counters are zeroed once the file is
shown, the keys sent (the harness's 500 typed characters into line 1; 150 Down past the bottom
row and 150 Up), and the counters read once it has settled, so start-up and the file's load
are not counted. Usage: callgrind_keys.py PTYBENCH DRAVLEX [--size 80x25]"""
import argparse
import glob
import importlib
import os
import shutil
import subprocess
import sys
import tempfile


def load(path):
    folder, name = os.path.split(os.path.abspath(path))
    sys.path.insert(0, folder)
    return importlib.import_module(os.path.splitext(name)[0])


def instructions(out_file):
    with open(out_file) as f:
        for line in f:
            if line.startswith(('summary:', 'totals:')):
                return int(line.split()[1])
    return 0


def run(pb, program, cols, rows, keys, delay):
    work = tempfile.mkdtemp(prefix='dravlex-callgrind-')
    try:
        home = os.path.join(work, 'home')
        os.makedirs(home)
        with open(os.path.join(work, pb.FILE_NAME), 'wb') as f:
            f.write(pb.make_text(2300))
        out = os.path.join(work, 'callgrind.out')
        argv = ['valgrind', '--tool=callgrind', f'--callgrind-out-file={out}', program, pb.FILE_NAME]
        env = pb.child_env(home, {})
        s = pb.Session(argv, cols, rows, env, work)
        # valgrind's gdb server names its pipes after the user the child was given.
        control = dict(os.environ, USER=env['USER'])
        s.settle(1.0, 120, b'Alt-X')
        subprocess.run(['callgrind_control', '-z', str(s.pid)], capture_output=True, check=True,
                       env=control)
        s.keys(keys, delay)
        s.settle(1.0, 120)
        subprocess.run(['callgrind_control', '-d', 'keys', str(s.pid)], capture_output=True,
                       check=True, env=control)
        dumps = [p for p in glob.glob(out + '*') if p != out]
        counted = sum(instructions(p) for p in dumps)
        s.finish(pb.parse_keys('<m-x><sleep:300>n'), 0.05, 60)
        return counted / len(keys)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('ptybench')
    ap.add_argument('program')
    ap.add_argument('--size', default='80x25')
    ap.add_argument('--key-delay-ms', type=float, default=60)
    opt = ap.parse_args()
    pb = load(opt.ptybench)
    cols, rows = (int(v) for v in opt.size.split('x'))
    program = os.path.realpath(opt.program)
    delay = opt.key_delay_ms / 1000
    typed = [c.encode() for c in pb.make_typing()]
    scrolled = [b'\x1b[B'] * 150 + [b'\x1b[A'] * 150
    print(f'| {opt.size} | instructions |')
    print('|---|---|')
    print(f'| per typed key | {run(pb, program, cols, rows, typed, delay) / 1000:.0f} k |', flush=True)
    print(f'| per scrolled line | {run(pb, program, cols, rows, scrolled, delay) / 1000:.0f} k |')


if __name__ == '__main__':
    main()
