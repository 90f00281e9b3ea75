#!/usr/bin/env python3
"""Runs scripts/check-layers on small trees: each folder's allowed and forbidden includes,
relative paths and angle brackets, and headers from outside the project."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# (file, its include line, whether the tree passes)
CASES = [
    ("engine/core/a.cpp", '#include "engine/data/value.h"', True),
    ("engine/ui/a.cpp", '#include "state/global.h"', False),
    ("engine/ui/a.cpp", '#include "../../state/global.h"', False),
    ("engine/ui/a.cpp", "#include <kit/labels.h>", False),
    ("engine/ui/a.cpp", '#include "build_settings.h"', True),
    ("engine/ui/a.cpp", "#include <vector>", True),
    ("state/a.cpp", '#include "engine/ui/ui.h"', True),
    ("state/a.cpp", '#include "kit/labels.h"', False),
    ("kit/a.cpp", '#include "state/global.h"', True),
    ("kit/a.cpp", '#include "match/match_screen.h"', False),
    ("match/a.cpp", '#include "kit/labels.h"', True),
    ("match/a.cpp", '#include "menu/menu_texts.h"', False),
    ("match/a.cpp", '#include "features/toast.h"', False),
    ("menu/a.cpp", '#include "features/toast.h"', False),
    ("menu/a.cpp", '#include "match/match_screen.h"', False),
    ("features/a.cpp", '#include "menu/menu_texts.h"', True),
    ("features/a.cpp", '#include "tools/runners/x.h"', False),
    ("tools/runners/a.cpp", '#include "match/match_screen.h"', True),
    ("tools/runners/a.cpp", '#include "menu/menu_texts.h"', False),
    ("app/a.cpp", '#include "menu/menu_texts.h"', True),
    ("tests/a.cpp", '#include "app/command_line.h"', True),
]


def run_case(path, include):
    with tempfile.TemporaryDirectory() as root:
        # The headers the cases name, so relative includes resolve as the compiler would.
        for header in ["state/global.h", "kit/labels.h", "engine/data/value.h"]:
            os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
            open(os.path.join(root, header), "w").close()
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as source:
            source.write("// a source file\n" + include + "\n")
        result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return result.returncode, result.stdout


def main():
    failures = 0
    for path, include, passes in CASES:
        code, output = run_case(path, include)
        if (code == 0) != passes:
            failures += 1
            print(f"FAIL {path} with {include}: exit {code}, expected {'0' if passes else '1'}\n{output}")
        elif not passes and f"{path}:2:" not in output:
            failures += 1
            print(f"FAIL {path} with {include}: the report does not name the line\n{output}")
    print(f"{len(CASES) - failures} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
