#!/usr/bin/env python3
"""Fails when an include points up the house, or a library's header shows outside the platform's sources."""

import pathlib
import re
import sys

FLOORS = {"platform": 0, "framework": 1, "regional": 1, "geometry": 2, "gameplay": 3, "ui": 3, "meta": 3, "app": 4}
SHARED_LIBRARIES = ("glm/", "fmt/", "nlohmann/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def is_library(header):
    return ("/" in header or "." in header) and not header.startswith(SHARED_LIBRARIES)


def complaints(root):
    for path in sorted(root.glob("*/**/*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(root).parts[0]
        # A header in an `internal` folder belongs to the platform's sources and may name a library.
        may_use_libraries = layer == "platform" and (path.suffix == ".cpp" or "internal" in path.parts)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            found = INCLUDE.match(line)
            if not found:
                continue
            bracket, header = found.groups()
            place = f"{path}:{number}: {header}"
            if bracket == "<":
                if is_library(header) and not may_use_libraries:
                    yield f"{place} is a library's header; only the platform's sources may include it"
            elif header.split("/")[0] not in FLOORS:
                yield f"{place} must be written from src/, as in \"platform/scene/component.h\""
            elif FLOORS[header.split("/")[0]] > FLOORS[layer]:
                yield f"{place} lies above {layer}/; includes point down only"
            elif "/internal/" in header and header.startswith("platform/") and not may_use_libraries:
                yield f"{place} is private to the platform's sources"


if __name__ == "__main__":
    problems = list(complaints(pathlib.Path(sys.argv[1])))
    sys.exit("\n".join(problems) if problems else 0)
