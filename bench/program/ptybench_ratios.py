#!/usr/bin/env python3
"""Ratios of dravlex's bytes per key to nano's (the best peer) at each window size, from the
result files of ptybench.py, beside the goals they are held to."""
import json
import sys

# (scenario, size or None for every size, highest ratio to nano)
GOALS = [('typing', '80x25', 0.85), ('typing', None, 0.9), ('scrolling', None, 1.5),
         ('paging', None, 1.0)]


def medians(paths):
    found = {}
    for path in paths:
        with open(path) as f:
            doc = json.load(f)
        size = doc['meta']['size']
        for res in doc['results']:
            found[(res['name'], res['scenario'], size)] = res['median']
    return found


def main():
    found = medians(sys.argv[1:])
    sizes = sorted({size for _, _, size in found}, key=lambda s: int(s.split('x')[0]))
    print('| size | scenario | dravlex bytes/key | nano bytes/key | ratio | goal | met |')
    print('|---|---|---|---|---|---|---|')
    for size in sizes:
        for scenario in ('typing', 'paging', 'scrolling'):
            ours = found.get(('dravlex', scenario, size), {}).get('bytes_per_key')
            nano = found.get(('nano', scenario, size), {}).get('bytes_per_key')
            if ours is None or not nano:
                continue
            goal = next(g for sc, sz, g in GOALS if sc == scenario and sz in (size, None))
            ratio = ours / nano
            print(f'| {size} | {scenario} | {ours:.1f} | {nano:.1f} | {ratio:.2f} | '
                  f'<= {goal} | {"yes" if ratio <= goal else "NO"} |')


if __name__ == '__main__':
    main()
