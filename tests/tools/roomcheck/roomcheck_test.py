#!/usr/bin/env python3
"""The room check on small trees written for each case: what it must report, and what it must let
pass."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                                "roomcheck"))
import roomcheck  # noqa: E402

# A sound tree: data over base over engine, a test that links what it includes.
BASE_TREE = {
    "src/engine/core/CMakeLists.txt": "ombrel_library(engine_core)\n",
    "src/engine/core/math.h": "#pragma once\n",
    "src/framework/log/CMakeLists.txt": "ombrel_library(framework_log DEPS engine_core)\n",
    "src/framework/log/log.h": '#pragma once\n#include "engine/core/math.h"\n',
    "src/base/util/CMakeLists.txt": "ombrel_library(base_util DEPS engine_core framework_log)\n",
    "src/base/util/util.h": '#pragma once\n#include "engine/core/math.h"\n#include "framework/log/log.h"\n',
    "src/base/util/util.cpp": '#include "base/util/util.h"\n#include <vector>\n',
    "src/data/tables/CMakeLists.txt": "ombrel_library(data_tables\n  DEPS base_util fmt::fmt)\n",
    "src/data/tables/table.h": '#pragma once\n#include "base/util/util.h"\n#include "generated/missing.h"\n',
    "tests/data/tables/CMakeLists.txt": "ombrel_test(test_data_tables LABEL data DEPS data_tables)\n",
    # A test may use what its libraries bring with them.
    "tests/data/tables/table_test.cpp": '#include "data/tables/table.h"\n#include "engine/core/math.h"\n',
    "tests/support/temp_dir.h": "#pragma once\n",
    "tools/pack/CMakeLists.txt": "add_executable(pack main.cpp)\ntarget_link_libraries(pack PRIVATE base_util)\n",
    "tools/pack/main.cpp": '#include "base/util/util.h"\n#include "pack.h"\n',
    "tools/pack/pack.h": "#pragma once\n",
}


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def check(changes):
    files = dict(BASE_TREE)
    files.update(changes)
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        return roomcheck.check(root)


class RoomCheckTest(unittest.TestCase):
    def test_sound_tree_passes(self):
        self.assertEqual(check({}), [])

    def test_each_fault_is_reported_with_its_file_and_line(self):
        cases = [
            ("include of a room above",
             {"src/base/util/util.cpp": '#include "base/util/util.h"\n\n#include "data/tables/table.h"\n'},
             ["src/base/util/util.cpp:3: 'data/tables/table.h' is in room 'data', above 'base'"]),
            ("include of a room beside",
             {"src/platform/video/CMakeLists.txt": "ombrel_library(platform_video DEPS framework_log)\n",
              "src/platform/video/video.cpp": '#include "framework/log/log.h"\n'},
             ["src/platform/video/video.cpp:1: 'framework/log/log.h' is in room 'framework', which "
              "stands beside 'platform' and is not used by it",
              "src/platform/video/CMakeLists.txt:1: platform_video depends on framework_log, of room "
              "'framework', which 'platform' may not use"]),
            ("include of a module missing from DEPS, even when it comes through another",
             {"src/data/tables/table.cpp": '#include "data/tables/table.h"\n#include "framework/log/log.h"\n'},
             ["src/data/tables/table.cpp:2: 'framework/log/log.h' belongs to framework_log, missing from "
              "DEPS of data_tables (src/data/tables/CMakeLists.txt)"]),
            ("test including a module it does not link",
             {"src/data/player/CMakeLists.txt": "ombrel_library(data_player DEPS data_tables)\n",
              "src/data/player/player.h": "#pragma once\n",
              "tests/data/tables/table_test.cpp": '#include "data/tables/table.h"\n#include "data/player/player.h"\n'},
             ["tests/data/tables/table_test.cpp:2: 'data/player/player.h' belongs to data_player, missing "
              "from the libraries it links of test_data_tables (tests/data/tables/CMakeLists.txt)"]),
            ("library depending on a room above",
             {"src/base/util/CMakeLists.txt": "ombrel_library(base_util DEPS engine_core framework_log\n"
                                              "  data_tables)\n"},
             ["src/base/util/CMakeLists.txt:2: base_util depends on data_tables, of room 'data', which "
              "'base' may not use",
              "src/base/util/CMakeLists.txt:2: library cycle: base_util -> data_tables -> base_util"]),
            ("cycle between two libraries of one room",
             {"src/data/stores/CMakeLists.txt": "ombrel_library(data_stores DEPS data_tables)\n",
              "src/data/tables/CMakeLists.txt": "ombrel_library(data_tables DEPS base_util data_stores)\n"},
             ["src/data/stores/CMakeLists.txt:1: library cycle: data_stores -> data_tables -> data_stores"]),
            ("room missing from the order",
             {"src/extra/thing/CMakeLists.txt": "ombrel_library(extra_thing DEPS base_util)\n",
              "src/extra/thing/thing.cpp": '#include "base/util/util.h"\n'},
             ["src/extra/thing/thing.cpp:1: room 'extra' has no place in the order of rooms"]),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                self.assertEqual(check(changes), expected)

    def test_nested_module_folder_is_its_own_library(self):
        # base/util/behaviours is a module of its own inside base/util: it must list base_util.
        changes = {
            "src/base/util/behaviours/CMakeLists.txt": "ombrel_library(base_util_behaviours)\n",
            "src/base/util/behaviours/spin.cpp": '#include "base/util/util.h"\n',
        }
        self.assertEqual(check(changes), [
            "src/base/util/behaviours/spin.cpp:1: 'base/util/util.h' belongs to base_util, missing from "
            "DEPS of base_util_behaviours (src/base/util/behaviours/CMakeLists.txt)"])
        changes["src/base/util/behaviours/CMakeLists.txt"] = \
            "ombrel_library(base_util_behaviours DEPS base_util)\n"
        self.assertEqual(check(changes), [])

    def test_commented_out_dependency_does_not_count(self):
        changes = {"src/base/util/CMakeLists.txt": "ombrel_library(base_util DEPS engine_core # framework_log\n)\n"}
        self.assertEqual(check(changes), [
            "src/base/util/util.h:3: 'framework/log/log.h' belongs to framework_log, missing from DEPS of "
            "base_util (src/base/util/CMakeLists.txt)"])

    def test_the_command_line_fails_only_on_problems(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, BASE_TREE)
            self.assertEqual(roomcheck.main(["roomcheck", root]), 0)
            write_tree(root, {"src/engine/core/math.h": '#include "base/util/util.h"\n'})
            self.assertEqual(roomcheck.main(["roomcheck", root]), 1)


if __name__ == "__main__":
    unittest.main()
