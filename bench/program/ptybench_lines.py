#!/usr/bin/env python3
"""Bytes per key for line edits in dravlex, measured the harness's way (a fresh pty, its test
file, every byte the program writes counted): Enter in the middle of a line, Backspace joining
the two lines again, Ctrl+Y deleting a line. The harness has no such scenario, so this drives
its Session class. Usage: ptybench_lines.py PTYBENCH DRAVLEX [--size 80x25] [--runs 3]"""
import argparse
import importlib
import os
import shutil
import statistics
import sys
import tempfile


def load(path):
    # The harness lives outside the tree: import it from its own folder.
    folder, name = os.path.split(os.path.abspath(path))
    sys.path.insert(0, folder)
    return importlib.import_module(os.path.splitext(name)[0])


def run_once(pb, program, cols, rows, keys):
    work = tempfile.mkdtemp(prefix='dravlex-lines-')
    try:
        home = os.path.join(work, 'home')
        os.makedirs(home)
        with open(os.path.join(work, pb.FILE_NAME), 'wb') as f:
            f.write(pb.make_text(2300))
        env = pb.child_env(home, {})
        s = pb.Session([program, pb.FILE_NAME], cols, rows, env, work)
        s.settle(0.3, 15, b'Alt-X')
        # to line 6, column 11: the lines below it move at every key
        s.keys([('key', 'down')] * 5 + [('key', 'right')] * 10, 0.02)
        s.settle(0.3, 15)
        b0 = len(s.out)
        s.keys(keys, 0.02)
        s.settle(0.3, 15)
        per_key = (len(s.out) - b0) / len(keys)
        s.finish(pb.parse_keys('<m-x><sleep:300>n'), 0.02, 10)
        return per_key
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('ptybench')
    ap.add_argument('program')
    ap.add_argument('--size', default='80x25')
    ap.add_argument('--runs', type=int, default=3)
    opt = ap.parse_args()
    pb = load(opt.ptybench)
    cols, rows = (int(v) for v in opt.size.split('x'))
    cases = [('Enter and Backspace joining', [b'\r', b'\x7f'] * 50),
             ('Ctrl+Y deleting a line', [b'\x19'] * 50)]
    print(f'| {opt.size} line edits | bytes/key (median of {opt.runs}) |')
    print('|---|---|')
    for name, keys in cases:
        runs = [run_once(pb, os.path.realpath(opt.program), cols, rows, keys) for _ in range(opt.runs)]
        print(f'| {name} | {statistics.median(runs):.1f} |')


if __name__ == '__main__':
    main()
