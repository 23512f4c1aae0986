#!/usr/bin/env python3
"""The include-graph check on small source trees: which cycles it lets pass and which it names.

    include_graph_test.py PATH_TO_scripts/include_graph
"""

import os
import subprocess
import sys
import tempfile

# (what, files and their include lines, allowed edges, expected exit status, lines expected
# in the output)
CASES = [
    ("no includes at all", {"a.h": [], "a.cpp": ["a.h"]}, [], 0, ["1 nodes"]),
    ("a chain is no cycle", {"a.cpp": ["b.h"], "b.h": [], "b.cpp": ["b.h", "c.h"], "c.h": []}, [],
     0, ["no cycle beyond the allowed edges"]),
    ("a header and its .cpp are one node, not a cycle",
     {"a.h": [], "a.cpp": ["a.h"], "b.h": ["a.h"], "b.cpp": ["b.h"]}, [], 0, ["2 nodes"]),
    ("two files through their .cpp files",
     {"a.h": [], "a.cpp": ["a.h", "b.h"], "b.h": [], "b.cpp": ["b.h", "a.h"]}, [], 1,
     ["cycle group: a, b", "NOT ALLOWED: a -> b -> a"]),
    ("the same pair with one edge allowed",
     {"a.h": [], "a.cpp": ["a.h", "b.h"], "b.h": [], "b.cpp": ["b.h", "a.h"]}, ["a:b"], 0,
     ["cycle group: a, b"]),
    ("allowing the other direction lets it pass too",
     {"a.h": [], "a.cpp": ["b.h"], "b.h": [], "b.cpp": ["a.h"]}, ["b:a"], 0, []),
    ("a second way round an allowed cycle, through a third file",
     {"a.cpp": ["b.h", "c.h"], "a.h": [], "b.cpp": ["a.h"], "b.h": [], "c.cpp": ["b.h"],
      "c.h": []}, ["a:b"], 1, ["cycle group: a, b, c", "NOT ALLOWED: a -> c -> b -> a"]),
    ("a cycle through headers alone",
     {"a.h": ["b.h"], "b.h": ["c.h"], "c.h": ["a.h"]}, [], 1, ["NOT ALLOWED: a -> b -> c -> a"]),
    ("includes outside the directory are not followed",
     {"a.h": ["../outside/x.h"], "a.cpp": ["a.h"]}, [], 0, ["1 nodes"]),
    ("a path from the root reaches a file in a subdirectory",
     {"a.cpp": ["sub/b.h"], "sub/b.h": [], "sub/b.cpp": ["../a.h"], "a.h": []}, [], 1,
     ["NOT ALLOWED: a -> sub/b -> a"]),
    ("two separate cycles are both named",
     {"a.cpp": ["b.h"], "a.h": [], "b.cpp": ["a.h"], "b.h": [], "c.cpp": ["d.h"], "c.h": [],
      "d.cpp": ["c.h"], "d.h": []}, [], 1,
     ["NOT ALLOWED: a -> b -> a", "NOT ALLOWED: c -> d -> c", "2 cycle group(s)"]),
]


def write_tree(root, files):
    for name, includes in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write("#pragma once\n" if name.endswith(".h") else "")
            for include in includes:
                out.write(f'#include "{include}"\n')
            out.write("#include <vector>\n")


def main():
    script = sys.argv[1]
    failures = 0
    for what, files, allowed, status, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            command = [sys.executable, script, "--root", root]
            for edge in allowed:
                command += ["--allow", edge]
            run = subprocess.run(command, capture_output=True, text=True)
            output = run.stdout + run.stderr
            missing = [line for line in expected if line not in output]
            if run.returncode != status or missing:
                failures += 1
                print(f"FAIL {what}: files {files}, allowed {allowed}\n"
                      f"  expected status {status} and {missing or expected}\n"
                      f"  got status {run.returncode}:\n{output}")
    if failures:
        print(f"{failures} of {len(CASES)} cases failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
