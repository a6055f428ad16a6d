#!/usr/bin/env python3
"""Fails on an include that goes against the link graph.

Reads the map CMake writes (build/layers.map: target, source or folder/*.h, the folders the
target may include from) and every #include "..." of those files that names a file of the
tree; one whose folder is neither the file's own nor one of its target's is reported.

  scripts/check_layers.py BUILD_DIR
"""
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(__file__).resolve().parent.parent
    layer_map = pathlib.Path(sys.argv[1]) / "layers.map"
    allowed = collections.defaultdict(set)   # file, relative to the root -> folders
    owners = collections.defaultdict(set)    # file -> targets
    for line in layer_map.read_text().splitlines():
        target, pattern, folders = (line.split("\t") + [""])[:3]
        files = sorted(root.glob(pattern)) if "*" in pattern else [root / pattern]
        for f in files:
            rel = f.relative_to(root).as_posix()
            allowed[rel].update(folders.split())
            owners[rel].add(target)
    faults = []
    for rel, folders in sorted(allowed.items()):
        path = root / rel
        if not path.is_file():
            continue
        own = str(pathlib.PurePosixPath(rel).parent)
        for name in INCLUDE.findall(path.read_text(errors="replace")):
            if "/" not in name or not (root / name).is_file():
                continue  # beside the file, or not the tree's (a generated header)
            folder = str(pathlib.PurePosixPath(name).parent)
            if folder != own and folder not in folders:
                faults.append(f"{rel}: includes {name}, but {' '.join(sorted(owners[rel]))} "
                              f"does not link the target of {folder}/")
    for f in faults:
        print(f)
    checked = len(allowed)
    print(f"{checked} files checked, {len(faults)} includes against the link graph")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
