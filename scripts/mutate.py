#!/usr/bin/env python3
"""Mutation sweep: does the suite notice a wrong boundary?

For each source file given (default: every file of tags/, audio/, platform/,
naming/ and renamer/), makes one-line mutants of the kinds that hide boundary
faults, builds each in a scratch copy of the checkout and runs the tests of the
file's own folder (tests/<folder>), then the whole suite when those pass.

Mutant kinds:
  relational  < <=, > >=, == != (each to its neighbour)
  logical     && ||
  constant    an integer literal +1 and -1
  check       the condition of an `if` that checks a call's result made false
  flag        return true/false swapped; return !x given as return x

Usage: scripts/mutate.py [--files "PATH..."] [--seconds N] [--kinds "KIND..."] [--folder-only]
                         [--work DIR]
  PATH is a source file or a folder (its .cpp and .h files).
  --seconds stops starting new mutants after N seconds (0: no bound).
  --kinds tries only mutants of these kinds (default: all); the others are
    reported as not tried, or with what an earlier run found for them.
  --folder-only leaves out the whole suite: a mutant that its folder's tests
    pass is reported as survived ("folder tests only") and tried again, whole,
    by the next run. A quick way to find what a folder's tests miss.
  --work is the scratch directory (default build-mutate).

The scratch copy is built for speed, not for debugging: -O1 without debug
information, the standard headers precompiled, no compiler cache, the core
as a thin archive, linked by lld when it is installed, and its tests listed
when ctest runs rather than after each link. A mutant rebuilds only the test
programs of its file's folder and runs each of them once, in one process,
stopping at the first failing test; a failure counts when that test fails
again on its own. Only a mutant that all of them pass is built whole and run
against the whole suite by ctest.

Results of files whose bytes have not changed are kept between runs (in
WORK/results.json); mutants that survived are tried again, since the tests may
have changed. tests/mutants-equivalent.txt explains survivors that no input
can tell apart, one per line:
  FILE:LINE:COLUMN 'FROM' -> 'TO' why no input tells them apart
The report (WORK/mutants-report.txt) gives, per file and per folder, the
mutants, how many were caught, explained as equivalent, survived, did not
build, or were not tried; and a line per survivor. Exit status: 0 when no
mutant survived unexplained, 1 when some did, 2 for bad usage or a failed set-up.
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_FOLDERS = ["tags", "audio", "platform", "naming", "renamer"]
EQUIVALENTS = ROOT / "tests" / "mutants-equivalent.txt"
TEST_TIMEOUT = 300  # seconds per test: a mutant may make a loop endless
# Seconds for one run of a folder's test program: at most FOLDER_TIMEOUT, and
# once the unchanged program has run, ten times what it took (at least
# FOLDER_MIN_TIMEOUT): a mutant that makes a loop endless costs little more
# than the program's own run.
FOLDER_TIMEOUT = 120
FOLDER_MIN_TIMEOUT = 10
# The scratch build's own configuration: what a mutant costs is mostly its
# compile and the links after it, which debug information makes several times
# slower. NDEBUG as in the release build, so that the code tested is the same.
BUILD_TYPE = "Mutants"
BUILD_FLAGS = "-O1 -DNDEBUG"
PRECOMPILED = ("<algorithm>", "<array>", "<cstdint>", "<cstring>", "<memory>", "<optional>", "<string>",
               "<string_view>", "<vector>")
FOLDER_ONLY = "folder tests only"
KINDS = ("relational", "logical", "constant", "check", "flag")
# Building and installing the Debian package takes minutes and tests the
# packaging, which no mutant of the sources changes.
PASSED_OVER = r"^packaging\.(install|deb)$"

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGICAL = {"&&": "||", "||": "&&"}

# Binary operators stand between blanks in this code base's format, which
# keeps template brackets, "->", "<<" and "&&" of rvalue references out.
OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>|&&|\|\|)(?=\s)")
INTEGER = re.compile(r"(?<![\w.'])(0[xX][0-9A-Fa-f]+|\d+)(?=[uUlL]*(?![\w.']))")
RETURN_FLAG = re.compile(r"\breturn (true|false);")
RETURN_NOT = re.compile(r"\breturn !(?!=)")
IF_CALL = re.compile(r"\bif \(")


class Mutant:
    def __init__(self, line, column, old, new, kind):
        self.line, self.column, self.old, self.new, self.kind = line, column, old, new, kind

    def key(self):
        return f"{self.line}:{self.column} '{self.old}' -> '{self.new}'"

    def apply(self, lines):
        text = lines[self.line - 1]
        start = self.column - 1
        assert text[start:start + len(self.old)] == self.old
        changed = list(lines)
        changed[self.line - 1] = text[:start] + self.new + text[start + len(self.old):]
        return changed


def mask_code(lines):
    """Each line with comments, string and character literals blanked, so
    that only code is mutated. Columns stay where they are."""
    masked, in_block = [], False
    for text in lines:
        out, i, n = [], 0, len(text)
        while i < n:
            if in_block:
                end = text.find("*/", i)
                stop = n if end < 0 else end + 2
                out.append(" " * (stop - i))
                in_block, i = end < 0, stop
            elif text.startswith("//", i):
                out.append(" " * (n - i))
                i = n
            elif text.startswith("/*", i):
                in_block = True
            elif text[i] == '"' and text[max(0, i - 1):i] == "R":
                # A raw string on one line: R"(...)".
                end = text.find(')"', i)
                stop = n if end < 0 else end + 2
                out.append(" " * (stop - i))
                i = stop
            elif text[i] == '"' or (text[i] == "'" and not (i > 0 and text[i - 1].isalnum())):
                quote, j = text[i], i + 1
                while j < n and text[j] != quote:
                    j += 2 if text[j] == "\\" else 1
                stop = min(j + 1, n)
                out.append(" " * (stop - i))
                i = stop
            else:
                out.append(text[i])
                i += 1
        masked.append("".join(out))
    return masked


def closing_paren(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def mutants_of(lines):
    found = []
    for number, code in enumerate(mask_code(lines), start=1):
        stripped = code.strip()
        if not stripped or stripped.startswith("#"):
            continue
        for m in OPERATOR.finditer(code):
            op = m.group(1)
            kind = "logical" if op in LOGICAL else "relational"
            found.append(Mutant(number, m.start() + 1, op, (LOGICAL | RELATIONAL)[op], kind))
        for m in INTEGER.finditer(code):
            literal = m.group(1)
            value = int(literal, 16 if literal[:2].lower() == "0x" else 10)
            form = (lambda v: hex(v)) if literal[:2].lower() == "0x" else str
            found.append(Mutant(number, m.start() + 1, literal, form(value + 1), "constant"))
            if value > 0:
                found.append(Mutant(number, m.start() + 1, literal, form(value - 1), "constant"))
        for m in RETURN_FLAG.finditer(code):
            flag = m.group(1)
            found.append(Mutant(number, m.start(1) + 1, flag, "false" if flag == "true" else "true", "flag"))
        for m in RETURN_NOT.finditer(code):
            found.append(Mutant(number, m.end(), "!", "", "flag"))
        for m in IF_CALL.finditer(code):
            open_at = m.end() - 1
            close_at = closing_paren(code, open_at)
            condition = lines[number - 1][open_at + 1:close_at] if close_at > 0 else ""
            if close_at > 0 and re.search(r"\w\s*\(", code[open_at + 1:close_at]):
                found.append(Mutant(number, open_at + 2, condition, "false", "check"))
    return found


def run_group(command, timeout, **options):
    """Runs command in a process group of its own and returns its status (None
    when it ran out of time) and its output. Running out of time or Ctrl-C
    ends the whole group, ninja with its compilers or a test program with its
    children, so that no build goes on writing into the scratch copy."""
    process = subprocess.Popen(command, start_new_session=True, **options)
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    except BaseException as error:
        # SIGINT first: ninja then removes the outputs it had half written.
        os.killpg(process.pid, signal.SIGINT)
        try:
            output, _ = process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            output, _ = process.communicate()
        if isinstance(error, subprocess.TimeoutExpired):
            return None, output
        raise


def load_equivalents():
    explained = {}
    if not EQUIVALENTS.exists():
        return explained
    pattern = re.compile(r"^(\S+):(\d+):(\d+) '(.*?)' -> '(.*?)' +\S")
    for number, text in enumerate(EQUIVALENTS.read_text().splitlines(), start=1):
        if not text.strip() or text.startswith("#"):
            continue
        m = pattern.match(text)
        if not m:
            sys.exit(f"{EQUIVALENTS.relative_to(ROOT)}:{number}: not FILE:LINE:COLUMN 'FROM' -> 'TO' why")
        explained[(m.group(1), f"{m.group(2)}:{m.group(3)} '{m.group(4)}' -> '{m.group(5)}'")] = True
    return explained


def source_files(arguments):
    files = []
    for name in arguments:
        path = (ROOT / name).resolve()
        if path.is_dir():
            files += sorted(p for p in path.iterdir() if p.suffix in (".cpp", ".h"))
        elif path.is_file():
            files.append(path)
        else:
            sys.exit(f"mutate: no such file or folder: {name}")
    return [p.relative_to(ROOT).as_posix() for p in files]


class Sweep:
    def __init__(self, work):
        self.work = work
        self.src = work / "src"
        self.build = work / "build"
        self.results_path = work / "results.json"
        self.results = json.loads(self.results_path.read_text()) if self.results_path.exists() else {}
        self.tree = None  # the checkout's digest, set by sync_copy
        self.passing_folders = set()
        self.timeouts = {}  # a test program's time limit, from its unchanged run
        self.elapsed = {}   # how long each test program's last run took
        self.folder_only = False

    def run(self, command, log, environment=None, timeout=None):
        with open(self.work / log, "w") as out:
            status, _ = run_group(command, timeout, stdout=out, stderr=subprocess.STDOUT,
                                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen", **(environment or {})))
            return 1 if status is None else status

    def sync_copy(self):
        """Brings the scratch copy level with the checkout; only files whose
        bytes differ are copied (with a fresh time and their mode), so the build
        redoes only what changed. Sets the digest of the checkout."""
        listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT,
                                capture_output=True, check=True).stdout.split(b"\0")
        tree = hashlib.sha256()
        for name in filter(None, (f.decode() for f in listed)):
            source, copy = ROOT / name, self.src / name
            if not source.is_file():
                continue
            content = source.read_bytes()
            tree.update(name.encode() + b"\0" + content)
            if not (copy.is_file() and copy.read_bytes() == content):
                copy.parent.mkdir(parents=True, exist_ok=True)
                copy.unlink(missing_ok=True)
                shutil.copyfile(source, copy)
            shutil.copymode(source, copy)
        self.tree = tree.hexdigest()

    def configure(self):
        # The standard headers that the core's files include, compiled once:
        # parsing them took half of each mutant's compile. Added to the core
        # when the top folder has been read, so the project's files stay as
        # they are.
        settings = self.work / "scratch-build.cmake"
        settings.write_text("# Written by scripts/mutate.py for its scratch build.\n"
                            "cmake_language(DEFER CALL target_precompile_headers sonvira_core PRIVATE "
                            + " ".join(PRECOMPILED) + ")\n")
        command = ["cmake", "-S", str(self.src), "-B", str(self.build), "-G", "Ninja",
                   f"-DCMAKE_BUILD_TYPE={BUILD_TYPE}", f"-DCMAKE_CXX_FLAGS_{BUILD_TYPE.upper()}={BUILD_FLAGS}",
                   f"-DCMAKE_PROJECT_INCLUDE={settings}",
                   # Listing each test program's tests after its link would cost
                   # every mutant a run of each program it relinks.
                   "-DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST",
                   # A thin archive names its objects instead of copying them:
                   # the core's archive is remade after every mutant.
                   "-DCMAKE_CXX_ARCHIVE_CREATE=<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>",
                   "-DCMAKE_CXX_ARCHIVE_APPEND=<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>"]
        if shutil.which("ld.lld"):
            command += [f"-DCMAKE_{kind}_LINKER_FLAGS=-fuse-ld=lld" for kind in ("EXE", "SHARED", "MODULE")]
        configured = self.work / "configured.txt"
        if (self.build / "build.ninja").exists() and configured.exists() and configured.read_text() == str(command):
            return
        if self.run(command, "configure.log") != 0:
            sys.exit(f"mutate: configuring the scratch copy failed: {self.work / 'configure.log'}")
        configured.write_text(str(command))

    def build_targets(self, target):
        # Two jobs: the machine is shared, and a mutant rebuilds one object.
        command = ["cmake", "--build", str(self.build), "-j2"] + (["--target", target] if target else [])
        # No compiler cache (a launcher that the scratch build may have been
        # configured with): each mutant is new code, and its look-up would
        # preprocess the file once more for nothing.
        return self.run(command, "build.log", {"CCACHE_DISABLE": "1"}) == 0

    def failed_test(self, test_dir, only=None):
        """Runs the tests under test_dir (those matching only, when given),
        stopping at the first failure; the failing test's name, or None when
        all pass."""
        self.run(["ctest", "--test-dir", str(test_dir), "--stop-on-failure", "--timeout", str(TEST_TIMEOUT),
                  "-E", PASSED_OVER, "-j2"] + (["-R", only] if only else []), "ctest.log")
        log = (self.work / "ctest.log").read_text(errors="replace")
        failed = re.findall(r"^\s*\d+ - (\S+) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted|Exception|"
                            r"Child aborted|Not Run)", log, re.M)
        if failed:
            return failed[0]
        if re.search(r"100% tests passed", log) or "No tests were found" in log:
            return None
        return "(ctest: " + (log.strip().splitlines() or ["no output"])[-1] + ")"

    def folder_programs(self, folder):
        """The test programs that tests/<folder>/CMakeLists.txt declares."""
        listing = ROOT / "tests" / folder / "CMakeLists.txt"
        if not listing.is_file():
            return []
        return re.findall(r"^\s*sonvira_add_test\((\w+)", listing.read_text(), re.M)

    def run_program(self, program, only=None):
        """Runs one test program of the scratch build as ctest would (its
        folder, its environment), stopping at its first failing test; the
        name of the test that failed, crashed or hung, or None when all
        passed."""
        command = [str(program), "--gtest_fail_fast", "--gtest_color=no"]
        if only:
            command.append(f"--gtest_filter={only}")
        # As the suite's registration sets it: journals go under the build.
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_STATE_HOME=str(self.build / "test-state"))
        started = time.monotonic()
        status, output = run_group(command, self.timeouts.get(program, FOLDER_TIMEOUT), cwd=program.parent,
                                   env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                   errors="replace")
        self.elapsed[program] = time.monotonic() - started
        (self.work / "program.log").write_text(output)
        if status == 0:
            return None
        failed = re.findall(r"^\[  FAILED  \] (\S+?)(?:,| \(|$)", output, re.M)
        if failed:
            return failed[0]
        # A crash or a hang: the test that started last and did not end.
        started = re.findall(r"^\[ RUN      \] (\S+)", output, re.M)
        return started[-1] if started else f"({program.name}: status {status})"

    def folder_outcome(self, folder):
        """Builds the test programs of the folder and runs each once:
        ("not built", None), ("caught", test) for a failure confirmed on its
        own, ("passed", None), or ("passed", "failed once, then passed: "
        test) when the failing test passed on its own."""
        programs = self.folder_programs(folder)
        if not all(self.build_targets(program) for program in programs):
            return "not built", None
        for program in programs:
            path = self.build / "tests" / folder / program
            caught = self.run_program(path)
            if caught is None:
                continue
            if caught.startswith("(") or self.run_program(path, caught):
                return "caught", caught
            return "passed", "failed once, then passed: " + caught
        return "passed", None

    def check_unchanged_folder(self, folder):
        """The folder's tests must pass on the unchanged copy, or every mutant
        would count as caught."""
        if folder in self.passing_folders:
            return
        result, test = self.folder_outcome(folder)
        if result != "passed" or test:
            sys.exit(f"mutate: the unchanged copy fails the tests of {folder}/: {test or 'not built'}")
        self.passing_folders.add(folder)
        for program in self.folder_programs(folder):
            path = self.build / "tests" / folder / program
            self.timeouts[path] = min(FOLDER_TIMEOUT, max(FOLDER_MIN_TIMEOUT, 10 * self.elapsed[path]))

    def check_unchanged_suite(self, name, lines):
        """A mutant survives only against a suite that passes: checked once for
        each state of the checkout, when a mutant first gets that far."""
        if self.results.get("(passing tree)") == self.tree:
            return
        copy = self.src / name
        mutated = copy.read_text()
        copy.write_text("\n".join(lines) + "\n")
        if not self.build_targets(None):
            sys.exit(f"mutate: the unchanged copy does not build: {self.work / 'build.log'}")
        if self.failed_test(self.build):
            sys.exit(f"mutate: the unchanged copy fails its tests: {self.work / 'ctest.log'}")
        self.results["(passing tree)"] = self.tree
        copy.write_text(mutated)

    def try_mutant(self, name, lines, mutant):
        folder = name.split("/", 1)[0]
        self.check_unchanged_folder(folder)
        copy = self.src / name
        copy.write_text("\n".join(mutant.apply(lines)) + "\n")
        result, test = self.folder_outcome(folder)
        if result != "passed":
            return result, test
        if self.folder_only:
            return "survived", test or FOLDER_ONLY
        self.check_unchanged_suite(name, lines)
        if not self.build_targets(None):
            return "not built", None
        caught = self.failed_test(self.build)
        if caught:
            return self.confirmed(self.build, caught)
        return "survived", test

    def confirmed(self, test_dir, caught):
        """A catch counts when the failing test fails again on its own: a
        test that fails only now and then (a timeout on a busy machine) has
        not told the mutant apart."""
        if caught.startswith("(") or self.failed_test(test_dir, "^" + re.escape(caught) + "$"):
            return "caught", caught
        return "survived", "failed once, then passed: " + caught

    def sweep_file(self, name, deadline, explained, kinds):
        original = (ROOT / name).read_text()
        lines = original.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        digest = hashlib.sha256(original.encode()).hexdigest()
        kept = self.results.get(name, {})
        known = kept.get("mutants", {}) if kept.get("hash") == digest else {}
        outcome = {}
        try:
            for mutant in mutants_of(lines):
                key = mutant.key()
                previous = known.get(key)
                if previous and previous["result"] in ("caught", "not built"):
                    outcome[key] = previous
                    continue
                if (name, key) in explained:
                    outcome[key] = {"result": "equivalent", "kind": mutant.kind}
                    continue
                if mutant.kind not in kinds or (deadline and time.monotonic() > deadline):
                    outcome[key] = previous or {"result": "not tried", "kind": mutant.kind}
                    continue
                result, test = self.try_mutant(name, lines, mutant)
                outcome[key] = {"result": result, "kind": mutant.kind, "test": test}
                print(f"{name}:{key}: {result}{' by ' + test if test else ''}", flush=True)
        finally:
            (self.src / name).write_text(original)
            self.results[name] = {"hash": digest,
                                  "mutants": {k: v for k, v in outcome.items() if v["result"] != "not tried"}}
            self.results_path.write_text(json.dumps(self.results, indent=1, sort_keys=True))
        return outcome


COLUMNS = ("caught", "equivalent", "survived", "not built", "not tried")


def report(outcomes, path):
    lines, totals, survivors = [], {}, []
    header = f"{'file':44} {'mutants':>8} " + " ".join(f"{c:>10}" for c in COLUMNS)
    lines.append(header)
    for name, outcome in outcomes.items():
        counts = {c: sum(1 for v in outcome.values() if v["result"] == c) for c in COLUMNS}
        tried = len(outcome) - counts["not built"]
        lines.append(f"{name:44} {tried:>8} " + " ".join(f"{counts[c]:>10}" for c in COLUMNS))
        folder = totals.setdefault(name.split("/", 1)[0], dict.fromkeys(("mutants",) + COLUMNS, 0))
        folder["mutants"] += tried
        for c in COLUMNS:
            folder[c] += counts[c]
        survivors += [f"{name}:{key}  ({v['kind']}{'; ' + v['test'] if v.get('test') else ''})"
                      for key, v in outcome.items() if v["result"] == "survived"]
    lines.append("")
    for folder, counts in totals.items():
        lines.append(f"{folder + '/':44} {counts['mutants']:>8} " + " ".join(f"{counts[c]:>10}" for c in COLUMNS))
    lines.append("")
    lines.append(f"survived, unexplained: {len(survivors)}")
    lines += survivors
    path.write_text("\n".join(lines) + "\n")
    print("\n".join(lines))
    return len(survivors)


def main():
    parser = argparse.ArgumentParser(description="Mutation sweep over the parsers and the file steps.")
    parser.add_argument("--files", default="", help="source files or folders, separated by blanks")
    parser.add_argument("--seconds", type=int, default=0, help="start no mutant after this many seconds")
    parser.add_argument("--kinds", default="", help="mutant kinds to try, separated by blanks: " + " ".join(KINDS))
    parser.add_argument("--folder-only", action="store_true", help="run only the tests of each file's folder")
    parser.add_argument("--work", default=str(ROOT / "build-mutate"), help="scratch directory")
    parser.add_argument("--list", action="store_true", help="only list the mutants")
    arguments = parser.parse_args()

    files = source_files(arguments.files.split() or DEFAULT_FOLDERS)
    kinds = arguments.kinds.split() or KINDS
    if any(kind not in KINDS for kind in kinds):
        parser.error(f"--kinds: each of {' '.join(KINDS)}")
    if arguments.list:
        for name in files:
            lines = (ROOT / name).read_text().split("\n")
            for mutant in mutants_of(lines):
                print(f"{name}:{mutant.key()}  ({mutant.kind})")
        return 0

    sweep = Sweep(Path(arguments.work).resolve())
    sweep.src.mkdir(parents=True, exist_ok=True)
    sweep.folder_only = arguments.folder_only
    explained = load_equivalents()
    sweep.sync_copy()
    sweep.configure()

    # Ctrl-C ends the sweep like its time bound: the file in hand is put back.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    started = time.monotonic()
    deadline = started + arguments.seconds if arguments.seconds > 0 else 0
    outcomes = {}
    try:
        for name in files:
            outcomes[name] = sweep.sweep_file(name, deadline, explained, kinds)
    except KeyboardInterrupt:
        print("mutate: stopped", file=sys.stderr)
    survived = report(outcomes, sweep.work / "mutants-report.txt")
    print(f"time: {time.monotonic() - started:.0f} s; report: {sweep.work / 'mutants-report.txt'}")
    return 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
