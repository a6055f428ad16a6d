#!/usr/bin/env python3
"""Bytes dravlex sends for changes of the screen the harness has no scenario for, measured its
way (a fresh pty, its test file, every byte counted), each beside its floor:

  first frame   start-up to the settled desktop, in a pty that answers like a terminal (the
                answers, cursor reports among them, come from libvterm, which repeats any
                glyph), so the start-up can learn that the terminal repeats
  resize        the terminal resized to a larger size and back, bytes per resize
  cascade       Window > Tile and Window > Cascade of two windows in turn, bytes per Cascade
  drag          a window's title bar dragged one column at a time, bytes per motion event
  diagonal      the same, a row down and a column right at a time and back

The floor of a step is what vtfloor (beside the harness, built here with cc when it is found)
estimates any program must send for the same change of the screen.
Usage: ptybench_changes.py PTYBENCH DRAVLEX [--runs 3] [--sizes 80x25,200x60]"""
import argparse
import ctypes
import ctypes.util
import fcntl
import importlib
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios

BIGGER = {(80, 25): (100, 30), (200, 60): (300, 100)}


def load(path):
    # The harness lives outside the tree: import it from its own folder.
    folder, name = os.path.split(os.path.abspath(path))
    sys.path.insert(0, folder)
    return importlib.import_module(os.path.splitext(name)[0])


class Emulator:
    """libvterm through ctypes: the program's output goes in, the terminal's answers come
    out."""

    def __init__(self, cols, rows):
        lib = ctypes.util.find_library('vterm')
        if not lib:
            raise RuntimeError('libvterm not found')
        self.vt_lib = ctypes.CDLL(lib)
        v = self.vt_lib
        v.vterm_new.restype = ctypes.c_void_p
        v.vterm_obtain_screen.restype = ctypes.c_void_p
        v.vterm_obtain_screen.argtypes = [ctypes.c_void_p]
        v.vterm_screen_reset.argtypes = [ctypes.c_void_p, ctypes.c_int]
        v.vterm_set_utf8.argtypes = [ctypes.c_void_p, ctypes.c_int]
        v.vterm_input_write.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        v.vterm_output_read.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        v.vterm_output_read.restype = ctypes.c_size_t
        v.vterm_set_size.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        v.vterm_free.argtypes = [ctypes.c_void_p]
        self.vt = v.vterm_new(rows, cols)
        v.vterm_set_utf8(self.vt, 1)
        v.vterm_screen_reset(v.vterm_obtain_screen(self.vt), 1)

    def feed(self, data):
        self.vt_lib.vterm_input_write(self.vt, bytes(data), len(data))
        buf = ctypes.create_string_buffer(4096)
        n = self.vt_lib.vterm_output_read(self.vt, buf, 4096)
        return buf.raw[:n]

    def resize(self, cols, rows):
        self.vt_lib.vterm_set_size(self.vt, rows, cols)

    def close(self):
        self.vt_lib.vterm_free(self.vt)


def answering_session(pb, argv, cols, rows, env, cwd):
    """The harness's session with an emulator behind it that answers the program."""

    class Answering(pb.Session):
        def _track(self, data):
            super()._track(data)
            answer = self.emulator.feed(data)
            if answer:
                os.write(self.fd, answer)

    s = Answering.__new__(Answering)
    s.emulator = Emulator(cols, rows)
    pb.Session.__init__(s, argv, cols, rows, env, cwd)
    return s


def resize(s, cols, rows, marks):
    marks.append(f'R {len(s.out)} {cols} {rows}')
    s.emulator.resize(cols, rows)
    fcntl.ioctl(s.fd, termios.TIOCSWINSZ, struct.pack('HHHH', rows, cols, 0, 0))


def drag_event(s, button, col, row, release=False):
    s.write(b'\x1b[<%d;%d;%d%s' % (button, col, row, b'm' if release else b'M'))


def run_case(pb, program, case, cols, rows, floor_tool):
    work = tempfile.mkdtemp(prefix='dravlex-changes-')
    try:
        home = os.path.join(work, 'home')
        os.makedirs(home)
        files = ['one.txt', 'two.txt'] if case == 'cascade' else [pb.FILE_NAME]
        for i, name in enumerate(files):
            with open(os.path.join(work, name), 'wb') as f:
                f.write(pb.make_text(2300 if i == 0 else 300, seed=1 + i))
        env = pb.child_env(home, {})
        argv = [program] + ([] if case == 'first frame' else files)
        s = answering_session(pb, argv, cols, rows, env, work)
        marks = []
        s.settle(0.3, 15, b'Alt-X')
        if case == 'first frame':
            marks.append('M 0 first')
            marks.append(f'M {len(s.out)} end')
            steps = [(0, len(s.out))]
        elif case == 'resize':
            big = BIGGER.get((cols, rows), (cols + 20, rows + 5))
            steps = []
            for size in [big, (cols, rows)] * 3:
                b0 = len(s.out)
                marks.append(f'M {b0} resize')
                resize(s, size[0], size[1], marks)
                s.settle(0.3, 15)
                marks.append(f'M {len(s.out)} end')
                steps.append((b0, len(s.out)))
        elif case == 'cascade':
            steps = []
            for letter in [b't', b'a'] * 3:
                s.write(b'\x1bw')  # Alt+W: the Window menu
                s.settle(0.3, 15)
                b0 = len(s.out)
                marks.append(f'M {b0} {"cascade" if letter == b"a" else "tile"}')
                s.write(letter)
                s.settle(0.3, 15)
                marks.append(f'M {len(s.out)} end')
                if letter == b'a':
                    steps.append((b0, len(s.out)))
        else:  # drag: the frame's top row, a little right of the close box
            steps = []
            x, y = 12, 2
            drag_event(s, 0, x, y)
            s.settle(0.3, 15)
            moves = [(1, 0)] * 8 + [(-1, 0)] * 8 if case == 'drag' else [(1, 1)] * 4 + [(-1, -1)] * 4
            for dx, dy in moves:
                b0 = len(s.out)
                marks.append(f'M {b0} motion')
                x += dx
                y += dy
                drag_event(s, 32, x, y)
                s.settle(0.2, 15)
                marks.append(f'M {len(s.out)} end')
                steps.append((b0, len(s.out)))
            drag_event(s, 0, x, y, release=True)
            s.settle(0.3, 15)
        s.finish(pb.parse_keys('<m-x><sleep:300>n'), 0.02, 10)
        s.emulator.close()
        sent = statistics.median(b - a for a, b in steps)
        floor = None
        if floor_tool:
            dump = os.path.join(work, 'out.bin')
            with open(dump, 'wb') as f:
                f.write(s.out)
            with open(os.path.join(work, 'marks'), 'w') as f:
                f.write('\n'.join(marks) + '\n')
            res = subprocess.run([floor_tool, str(cols), str(rows), dump, os.path.join(work, 'marks')],
                                 capture_output=True, text=True, env=dict(os.environ, VTF_REPANY='1'))
            label = {'first frame': 'first', 'resize': 'resize', 'cascade': 'cascade',
                     'drag': 'motion', 'diagonal': 'motion'}[case]
            floors = [int(line.split()[4]) for line in res.stdout.splitlines()
                      if line.split() and line.split()[0] == label]
            floor = statistics.median(floors) if floors else None
        return sent, floor
    finally:
        shutil.rmtree(work, ignore_errors=True)


def floor_tool(ptybench):
    """vtfloor built from its source beside the harness, or None."""
    source = os.path.join(os.path.dirname(os.path.abspath(ptybench)), 'vtfloor.c')
    if not os.path.exists(source) or not shutil.which('cc'):
        return None
    binary = os.path.join(tempfile.gettempdir(), f'vtfloor-{os.getuid()}')
    if not os.path.exists(binary) or os.path.getmtime(binary) < os.path.getmtime(source):
        if subprocess.run(['cc', '-O2', source, '-lvterm', '-o', binary]).returncode != 0:
            return None
    return binary


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('ptybench')
    ap.add_argument('program')
    ap.add_argument('--sizes', default='80x25,200x60')
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('--cases', default='first frame,resize,cascade,drag,diagonal')
    opt = ap.parse_args()
    pb = load(opt.ptybench)
    tool = floor_tool(opt.ptybench)
    program = os.path.realpath(opt.program)
    print(f'| change of the screen | size | bytes (median of {opt.runs}) | floor | ratio |')
    print('|---|---|---|---|---|')
    for size in opt.sizes.split(','):
        cols, rows = (int(v) for v in size.split('x'))
        for case in opt.cases.split(','):
            runs = [run_case(pb, program, case, cols, rows, tool) for _ in range(opt.runs)]
            sent = statistics.median(r[0] for r in runs)
            floors = [r[1] for r in runs if r[1] is not None]
            floor = statistics.median(floors) if floors else None
            ratio = f'{sent / floor:.2f}' if floor else '-'
            print(f'| {case} | {size} | {sent:.0f} | {floor if floor is not None else "-"} | {ratio} |',
                  flush=True)


if __name__ == '__main__':
    main()
