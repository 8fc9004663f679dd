#!/usr/bin/env python3
"""Checks the rooms of the source tree against its includes and its CMake libraries.

Fails, printing "file:line: message", on
  - a file under src/ that includes a header of a room above its own (or of a room beside it),
  - a file under src/ that includes a header of another module its library does not list in DEPS,
  - a library under src/ that lists a library of a room above in its DEPS,
  - a test, tool or benchmark that includes a header of a module it does not link (directly or
    through the libraries it links),
  - a cycle between libraries.

Usage: roomcheck.py [ROOT]   (ROOT defaults to the checkout holding this script)
Only the standard library is used, so it runs before anything is configured or built.
"""
import os
import re
import sys

# The rooms under src/, lowest first. Rooms of one rank stand side by side: neither uses the other.
ROOM_RANKS = {
    "engine": 0,
    "platform": 1,
    "framework": 1,
    "base": 2,
    "data": 3,
    "shell": 4,
    "battle": 5,
    "ui": 6,
    "app": 7,
}
TOP_FOLDERS = ("src", "tests", "tools", "bench")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}
ARG_KEYWORDS = {"DEPS", "SOURCES", "LABEL"}

INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
COMMAND_RE = re.compile(r"\b(ombrel_library|ombrel_test|ombrel_bench|add_library|add_executable|"
                        r"target_link_libraries)\s*\(", re.IGNORECASE)


class Target:
    def __init__(self, name, folder, lists_file, line):
        self.name = name
        self.folder = folder  # path relative to ROOT, with "/" separators
        self.lists_file = lists_file
        self.line = line
        self.deps = []  # (name, line)


def strip_cmake_comments(text):
    return "\n".join(re.sub(r"#.*", "", line) for line in text.split("\n"))


def parse_lists(root, rel_folder, targets, folder_targets):
    """Reads the library and executable targets of one CMakeLists.txt with their link lists."""
    lists_file = rel_folder + "/CMakeLists.txt"
    with open(os.path.join(root, lists_file), encoding="utf-8") as f:
        text = strip_cmake_comments(f.read())
    for match in COMMAND_RE.finditer(text):
        command = match.group(1).lower()
        close = text.find(")", match.end())
        if close < 0:
            continue
        start_line = text.count("\n", 0, match.start()) + 1
        tokens = []  # (token, line)
        for m in re.finditer(r"[^\s()]+", text[match.end():close]):
            tokens.append((m.group(0), start_line + text.count("\n", match.start(), match.end() + m.start())))
        if not tokens:
            continue
        name = tokens[0][0]
        if command == "target_link_libraries":
            target = targets.get(name)
            if target is None:
                continue
            target.deps.extend(t for t in tokens[1:] if t[0] not in LINK_KEYWORDS)
            continue
        target = Target(name, rel_folder, lists_file, start_line)
        targets[name] = target
        folder_targets.setdefault(rel_folder, []).append(target)
        if command.startswith("ombrel_"):
            section = None
            for token, line in tokens[1:]:
                if token in ARG_KEYWORDS:
                    section = token
                elif section == "DEPS":
                    target.deps.append((token, line))


def room_of(rel_path):
    parts = rel_path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "src" else None


def owning_folder(rel_path, folder_targets):
    """The nearest folder at or above the file's own that defines targets."""
    folder = os.path.dirname(rel_path)
    while folder:
        if folder in folder_targets:
            return folder
        folder = os.path.dirname(folder)
    return None


def resolve_include(root, including_rel, include):
    """The include as a path relative to ROOT, searched as the compiler does: beside the including
    file, then in src/ and tests/. None when it is none of ours (a system or generated header)."""
    candidates = [os.path.join(os.path.dirname(including_rel), include),
                  os.path.join("src", include), os.path.join("tests", include)]
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def closure(name, targets, cache):
    """Every library of ours that NAME links, directly or through others."""
    if name not in cache:
        seen = set()
        queue = [name]
        while queue:
            target = targets.get(queue.pop())
            for dep, _ in target.deps if target else []:
                if dep in targets and dep not in seen:
                    seen.add(dep)
                    queue.append(dep)
        cache[name] = seen
    return cache[name]


def find_cycles(targets):
    """Strongly connected groups of libraries (Tarjan), each given as one cycle through it."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    groups = []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w, _ in targets[v].deps:
            if w not in targets:
                continue
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            self_loop = any(d == v for d, _ in targets[v].deps)
            if len(group) > 1 or self_loop:
                groups.append(set(group))

    sys.setrecursionlimit(max(10000, sys.getrecursionlimit()))
    for name in sorted(targets):
        if name not in index:
            visit(name)

    cycles = []
    for group in groups:
        start = min(group)
        # Shortest way back to the start inside the group (breadth first).
        previous = {start: None}
        queue = [start]
        found = None
        while queue and found is None:
            v = queue.pop(0)
            for w, _ in targets[v].deps:
                if w == start:
                    found = v
                    break
                if w in group and w not in previous:
                    previous[w] = v
                    queue.append(w)
        path = [start]
        v = found
        while v is not None and v != start:
            path.insert(1, v)
            v = previous[v]
        cycles.append(path + [start])
    return cycles


def check(root):
    root = os.path.abspath(root)
    targets = {}
    folder_targets = {}
    sources = []
    for top in TOP_FOLDERS:
        top_dir = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(top_dir):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            rel_dir = os.path.relpath(dirpath, root).replace(os.sep, "/")
            if "CMakeLists.txt" in filenames:
                parse_lists(root, rel_dir, targets, folder_targets)
            sources.extend(rel_dir + "/" + f for f in sorted(filenames) if f.endswith(SOURCE_SUFFIXES))

    errors = []
    cache = {}
    for rel in sources:
        folder = owning_folder(rel, folder_targets)
        if folder is None:
            continue
        own = folder_targets[folder]
        own_names = {t.name for t in own}
        direct = {d for t in own for d, _ in t.deps}
        linked = set(direct)
        for t in own:
            linked |= closure(t.name, targets, cache)
        in_src = rel.startswith("src/")
        room = room_of(rel)
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
        for number, text in enumerate(lines, start=1):
            m = INCLUDE_RE.match(text)
            if not m:
                continue
            target_rel = resolve_include(root, rel, m.group(1))
            if target_rel is None or not target_rel.startswith("src/"):
                continue
            where = f"{rel}:{number}"
            other_room = room_of(target_rel)
            if in_src and room and other_room and other_room != room:
                if room not in ROOM_RANKS:
                    errors.append(f"{where}: room '{room}' has no place in the order of rooms")
                elif other_room not in ROOM_RANKS:
                    errors.append(f"{where}: room '{other_room}' has no place in the order of rooms")
                elif ROOM_RANKS[other_room] > ROOM_RANKS[room]:
                    errors.append(f"{where}: '{m.group(1)}' is in room '{other_room}', above '{room}'")
                    continue
                elif ROOM_RANKS[other_room] == ROOM_RANKS[room]:
                    errors.append(f"{where}: '{m.group(1)}' is in room '{other_room}', which stands "
                                  f"beside '{room}' and is not used by it")
                    continue
            other_folder = owning_folder(target_rel, folder_targets)
            if other_folder is None or other_folder == folder:
                continue
            libraries = [t.name for t in folder_targets[other_folder]]
            if any(name in own_names for name in libraries):
                continue
            needed = direct if in_src else linked
            if not any(name in needed for name in libraries):
                how = "DEPS" if in_src else "the libraries it links"
                errors.append(f"{where}: '{m.group(1)}' belongs to {' / '.join(libraries)}, "
                              f"missing from {how} of {' / '.join(sorted(own_names))} "
                              f"({folder}/CMakeLists.txt)")

    for target in targets.values():
        room = room_of(target.folder + "/x")
        if not room or room not in ROOM_RANKS:
            continue
        for dep, line in target.deps:
            other = targets.get(dep)
            if other is None:
                continue
            other_room = room_of(other.folder + "/x")
            if other_room in ROOM_RANKS and other_room != room and \
                    ROOM_RANKS[other_room] >= ROOM_RANKS[room]:
                errors.append(f"{target.lists_file}:{line}: {target.name} depends on {dep}, "
                              f"of room '{other_room}', which '{room}' may not use")

    for cycle in find_cycles(targets):
        first = targets[cycle[0]]
        line = next((l for d, l in first.deps if d == cycle[1]), first.line)
        errors.append(f"{first.lists_file}:{line}: library cycle: {' -> '.join(cycle)}")

    return sorted(set(errors), key=errors.index)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    errors = check(root)
    for error in errors:
        print(error)
    sys.stdout.flush()
    if errors:
        print(f"roomcheck: {len(errors)} problem(s); the order of rooms is in docs/ARCHITECTURE.md",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
