#!/usr/bin/env python3
"""Fails when a test of the build would run outside the tests' sandbox (tests/CMakeLists.txt):
every test but the sandbox's own must require it and have HOME, TMPDIR and XDG_CACHE_HOME pointed
into it.

Usage: every_test_inside.py CTEST BUILD_DIR SANDBOX_DIR
"""
import json
import subprocess
import sys


def main():
    ctest, build, sandbox = sys.argv[1:4]
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True)
    wanted = {"HOME=set:%s/home" % sandbox, "TMPDIR=set:%s/tmp" % sandbox, "XDG_CACHE_HOME=set:%s/cache" % sandbox}
    outside = []
    tests = [t for t in json.loads(listing.stdout)["tests"] if not t["name"].startswith("sandbox.")]
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        inside = "escape_sandbox" in properties.get("FIXTURES_REQUIRED", [])
        if not inside or not wanted <= set(properties.get("ENVIRONMENT_MODIFICATION", [])):
            outside.append(test["name"])
    if outside:
        print("%d tests run outside the sandbox (give them to escape_discover_tests or escape_sandboxed):" % len(outside))
        for name in outside:
            print("  " + name)
        sys.exit(1)
    print("all %d tests run in the sandbox" % len(tests))


if __name__ == "__main__":
    main()
