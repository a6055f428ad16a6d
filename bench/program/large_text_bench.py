#!/usr/bin/env python3
"""Large texts in a pseudo-terminal: dravlex beside vim and nano on files of 80-column lines
(10 MB and 100 MB by default), each operation timed from the key's write to the settled
screen (the last byte the program writes before it goes quiet):

  open     spawn -> the first output that shows the file's text
  load     open less the same with a one-line file: what the size costs (dravlex shows
           its start-up banner for half a second before the first frame, by design)
  key      a typed character, Enter, Backspace (medians of 15 each, at the end of line 1)
  end      to the end of the text and back (Ctrl+PgDn / Ctrl+PgUp; vim G / gg; nano M-/ M-\\),
           the two times added, median of 15 round trips
  find     a string that is only on the last line, from the start
  replace  all of 100,000 matches (10 MB only, as in the goals)
  copy all the whole text selected and copied (vim yG, nano M-6), then pasted at its start
  paste all  and that paste undone ("undo paste")
  save     the modified text written back
  peak     the program's peak memory (VmHWM) once the file is open ("peak open") and over
           the whole session with its undo of the replace-all ("peak"), in MB
  rescue   dravlex only: a hang-up with the modified text; time until the program has
           ended, and whether the text written aside is all there

It drives the Session class of the harness ptybench.py (see ptybench_tool.sh for where it
is found). Usage: large_text_bench.py PTYBENCH DRAVLEX [--sizes 10,100] [--runs 1]"""
import argparse
import importlib
import os
import re
import shutil
import signal
import statistics
import sys
import tempfile
import time

QUIET = 0.15          # s of silence that ends an operation
KEYS_PER_KIND = 15
NEEDLE = 'zqxneedle'  # only on the last line
MATCHES = 100_000     # lines that start with "fox"


def load(path):
    folder, name = os.path.split(os.path.abspath(path))
    sys.path.insert(0, folder)
    return importlib.import_module(os.path.splitext(name)[0])


def make_file(path, megabytes):
    # 79 characters and LF a line; the first MATCHES lines begin with "fox" (10 MB has
    # 131,072 lines), the last holds the needle.
    lines = megabytes * 1024 * 1024 // 80
    body = 'the quick brown dog jumps over the lazy cat and runs into the wide wood'
    with open(path, 'w') as f:
        for i in range(lines - 1):
            head = 'fox' if i < MATCHES else 'elk'
            f.write(f'{head} {i:08d} {body}'[:79].ljust(79) + '\n')
        f.write(f'end {NEEDLE} of the text'.ljust(79) + '\n')


class Program:
    def __init__(self, name, argv, quit_keys):
        self.name, self.argv, self.quit_keys = name, argv, quit_keys


def dravlex_ops(pb):
    return {
        'ready': rb'quick',
        'before_typing': [],
        'key': b'x', 'enter': b'\r', 'backspace': b'\x7f',
        'after_typing': [],
        'to_end': b'\x1b[6;5~', 'to_start': b'\x1b[5;5~',
        'find_open': b'\x11f' + NEEDLE.encode(), 'find_go': b'\r',
        # Text to find, new text, then the options: prompt off, replace all on, then OK.
        'replace_open': b'\x11a',
        'replace_fill': [b'fox', b'\t', b'cat', b'\t', b'\x1b[B', b'\x1b[B', b' ', b'\x1b[B', b' '],
        'replace_go': b'\r',
        # Copying changes nothing on the screen: a Right arrow after it shows when it is done.
        'select_all': [b'\x1b[5;5~', b'\x1b[6;6~'], 'copy': b'\x1b[2;5~\x1b[C',
        'to_paste': [b'\x1b[5;5~'], 'paste': b'\x1b[2;2~', 'undo': b'\x1b\x7f',
        'save': b'\x1bOQ',
        'quit': pb.parse_keys('<m-x><sleep:300>n'),
    }


def vim_ops(pb):
    return {
        'ready': rb'quick',
        'before_typing': [b'A'],
        'key': b'x', 'enter': b'\r', 'backspace': b'\x7f',
        'after_typing': [b'\x1b'],
        'to_end': b'G', 'to_start': b'gg',
        'find_open': b'/' + NEEDLE.encode(), 'find_go': b'\r',
        'replace_open': None, 'replace_fill': [b':%s/^fox/cat/'], 'replace_go': b'\r',
        'find_done': NEEDLE.encode(), 'replace_done': rb'substitutions', 'save_done': rb'written',
        'copy_done': rb'yanked', 'paste_done': rb'more lines',
        'select_all': [b'gg'], 'copy': b'yG',
        'to_paste': [b'gg'], 'paste': b'P', 'undo': b'u',
        'save_open': [b':w'], 'save': b'\r',
        'quit': pb.parse_keys('<esc>:q!<cr>'),
    }


def nano_ops(pb):
    return {
        'ready': rb'quick',
        'before_typing': [b'\x05'],  # Ctrl+E: the end of line 1
        'key': b'x', 'enter': b'\r', 'backspace': b'\x7f',
        'after_typing': [],
        'to_end': b'\x1b/', 'to_start': b'\x1b\\',
        'find_open': b'\x17' + NEEDLE.encode(), 'find_go': b'\r',
        'replace_open': b'\x1c', 'replace_fill': [b'fox\r', b'cat\r'], 'replace_go': b'A',
        'find_done': NEEDLE.encode(), 'replace_done': rb'Replaced', 'save_done': rb'Wrote',
        'select_all': [b'\x1b\\', b'\x1ba', b'\x1b/'], 'copy': b'\x1b6',
        'to_paste': [b'\x1b\\'], 'paste': b'\x15', 'undo': b'\x1bu',
        'save_open': [b'\x0f'], 'save': b'\r',
        'quit': pb.parse_keys('<c-x><sleep:300>n'),
    }


def timed(s, data, done=None):
    """ms from writing data to the last byte before QUIET s of silence; with done (a regex),
    the silence counts only once the program has written it (a program may redraw its
    command line at once and then work quietly for longer than QUIET)."""
    t0 = s.now()
    n0 = len(s.out)
    s.write(data)
    # A long operation may write nothing for a while: wait for its first byte, then quiet.
    while not s.eof and s.now() - t0 < 60 and (
            (s.last or 0) <= t0 if done is None else not re.search(done, bytes(s.out[n0:]))):
        s.pump(0.01)
    last = s.settle(QUIET, 60)
    return max(0.0, ((last or t0) - t0) * 1000)


def first_frame(s, ready):
    """ms from spawn to the first output in which the file's text shows."""
    while not s.eof and s.now() < 120:
        if re.search(ready, s.out):
            return s.last * 1000
        s.pump(0.002)
    return float('nan')


def send(s, toks):
    for t in toks:
        s.write(t)
        s.pump(0.03)
    s.settle(QUIET, 30)


def run_program(pb, prog, ops, file, megabytes, work):
    home = os.path.join(work, 'home')
    os.makedirs(home, exist_ok=True)
    env = pb.child_env(home, {})
    r = {}
    # What starting costs with a one-line file, so that "load" is the file's own share.
    tiny = os.path.join(work, 'tiny.txt')
    with open(tiny, 'w') as f:
        f.write('the quick brown fox\n')
    s = pb.Session(prog.argv + [tiny], 80, 25, env, work)
    r['load'] = -first_frame(s, ops['ready'])
    s.settle(QUIET, 30)
    s.finish(ops['quit'], 0.02, 10)
    s = pb.Session(prog.argv + [file], 80, 25, env, work)
    r['open'] = first_frame(s, ops['ready'])
    r['load'] += r['open']
    s.settle(QUIET, 120)
    s.sample_hwm()
    r['peak open'] = s.hwm / 1024
    send(s, ops['before_typing'])
    for kind in ('key', 'enter', 'backspace'):
        r[kind] = statistics.median(timed(s, ops[kind]) for _ in range(KEYS_PER_KIND))
    send(s, ops['after_typing'])
    trips = [timed(s, ops['to_end']) + timed(s, ops['to_start']) for _ in range(KEYS_PER_KIND)]
    r['end'] = statistics.median(trips)
    if ops['find_open']:
        send(s, [ops['find_open']])
    r['find'] = timed(s, ops['find_go'], ops.get('find_done'))
    send(s, [ops['to_start']])
    if megabytes <= 10:
        if ops['replace_open']:
            send(s, [ops['replace_open']])
        send(s, ops['replace_fill'])
        r['replace'] = timed(s, ops['replace_go'], ops.get('replace_done'))
    # The whole text copied and pasted at its start (then twice as long), and that undone.
    send(s, ops['select_all'])
    r['copy all'] = timed(s, ops['copy'], ops.get('copy_done'))
    send(s, ops['to_paste'])
    r['paste all'] = timed(s, ops['paste'], ops.get('paste_done'))
    r['undo paste'] = timed(s, ops['undo'])
    send(s, ops.get('save_open', []))
    r['save'] = timed(s, ops['save'], ops.get('save_done'))
    s.sample_hwm()
    r['peak'] = s.hwm / 1024
    if prog.name == 'dravlex':
        # A change not saved, then a hang-up: the text goes aside before the program ends.
        send(s, [b'y'])
        t0 = s.now()
        os.kill(s.pid, signal.SIGHUP)
        while s.reap() is None and s.now() - t0 < 60:
            s.pump(0.005)
        r['rescue'] = (s.now() - t0) * 1000
        aside = os.path.join(work, os.path.basename(file) + '.save')
        r['rescued_whole'] = os.path.exists(aside) and os.path.getsize(aside) == os.path.getsize(file) + 1
        if not r['rescued_whole']:
            print(f'rescue: {aside} has {os.path.getsize(aside) if os.path.exists(aside) else None}'
                  f' bytes, the file {os.path.getsize(file)}', file=sys.stderr)
        s.finish([], 0.02, 5)
    else:
        s.finish(ops['quit'], 0.02, 30)
    s.sample_hwm()
    r['peak'] = max(r['peak'], s.hwm / 1024)
    return r


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('ptybench')
    ap.add_argument('program')
    ap.add_argument('--sizes', default='10,100')
    ap.add_argument('--runs', type=int, default=1)
    opt = ap.parse_args()
    pb = load(opt.ptybench)
    progs = [(Program('dravlex', [os.path.realpath(opt.program)], None), dravlex_ops(pb))]
    if shutil.which('vim.basic'):
        # No configuration read, no swap file; Backspace joins lines as in the others.
        progs.append((Program('vim', ['vim.basic', '-u', 'NONE', '-i', 'NONE', '-n', '--cmd', 'set bs=2'],
                              None), vim_ops(pb)))
    if shutil.which('nano'):
        progs.append((Program('nano', ['nano', '--ignorercfile'], None), nano_ops(pb)))
    cols = ['open', 'load', 'key', 'enter', 'backspace', 'end', 'find', 'replace', 'copy all',
            'paste all', 'undo paste', 'save', 'peak open', 'peak', 'rescue']
    for mb in (int(v) for v in opt.sizes.split(',')):
        root = tempfile.mkdtemp(prefix='dravlex-large-')
        try:
            master = os.path.join(root, 'master.txt')
            make_file(master, mb)
            print(f'\n{mb} MB ({os.path.getsize(master):,} bytes), ms unless noted, median of {opt.runs}')
            print('| program | ' + ' | '.join(c + (' MB' if c.startswith('peak') else '') for c in cols) + ' |')
            print('|---' * (len(cols) + 1) + '|')
            for prog, ops in progs:
                runs = []
                for _ in range(opt.runs):
                    work = tempfile.mkdtemp(dir=root)
                    file = os.path.join(work, 'big.txt')
                    shutil.copyfile(master, file)
                    runs.append(run_program(pb, prog, ops, file, mb, work))
                    shutil.rmtree(work, ignore_errors=True)
                cells = []
                for c in cols:
                    vals = [r[c] for r in runs if c in r]
                    cells.append(f'{statistics.median(vals):.1f}' if vals else '-')
                if prog.name == 'dravlex':
                    cells[-1] += '' if all(r.get('rescued_whole') for r in runs) else ' (INCOMPLETE)'
                print(f'| {prog.name} | ' + ' | '.join(cells) + ' |', flush=True)
        finally:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == '__main__':
    main()
