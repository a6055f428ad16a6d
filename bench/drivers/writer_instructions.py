#!/usr/bin/env python3
"""Instructions the output writer spends per changed cell on screens of UTF-8 text against a
screen of ASCII text (goal: within 1.2 times), counted by callgrind in the UTF-8 writer
benchmark: each case runs alone, collecting only while its counted updates run.
Usage: writer_instructions.py BUILD_DIR"""
import json
import os
import subprocess
import sys
import tempfile

SCRIPTS = ['ascii', 'latin', 'cjk']
TERMINALS = ['none', 'editing']


def count(bench, script, terminal, out_file):
    run = subprocess.run(
        ['valgrind', '--tool=callgrind', '--collect-atstart=no', '--callgrind-out-file=' + out_file,
         bench, '--benchmark_filter=^BM_WriterChangedCells/%d/%d$' % (script, terminal),
         '--benchmark_min_time=0.001', '--benchmark_format=json'],
        check=True, capture_output=True, text=True)
    counters = json.loads(run.stdout)['benchmarks'][0]
    with open(out_file) as f:
        ir = next(int(line.split()[1]) for line in f if line.startswith(('summary:', 'totals:')))
    return ir / (counters['counted_updates'] * counters['changed_cells'])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bench = os.path.join(sys.argv[1], 'bench', 'bench_drivers_utf8_writer')
    with tempfile.TemporaryDirectory() as tmp:
        out_file = os.path.join(tmp, 'callgrind.out')
        for t, terminal in enumerate(TERMINALS):
            ascii_cost = None
            for s, script in enumerate(SCRIPTS):
                per_cell = count(bench, s, t, out_file)
                ascii_cost = ascii_cost or per_cell
                print('%-6s %-8s %7.1f instructions per changed cell, %.2f x ascii'
                      % (script, terminal, per_cell, per_cell / ascii_cost))


if __name__ == '__main__':
    main()
