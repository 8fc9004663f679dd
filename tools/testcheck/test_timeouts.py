#!/usr/bin/env python3
"""Fails when a registered test has no timeout: reads `ctest --show-only=json-v1` on stdin."""
import json
import sys


def tests_without_timeout(listing):
    missing = []
    for test in listing.get("tests", []):
        properties = {p.get("name"): p.get("value") for p in test.get("properties", [])}
        if not properties.get("TIMEOUT"):
            missing.append(test.get("name", "?"))
    return missing


def main():
    missing = tests_without_timeout(json.load(sys.stdin))
    for name in missing:
        print(f"test without a TIMEOUT: {name}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
