"""Measures the print dialog beside its references, all in one run, and prints the ratios.

Every figure is the median of several runs, each in a new process and offscreen.
"""
import os
import plistlib
import random
import statistics
import subprocess
import sys
import tempfile
import time
import uuid
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
RUNS = 7
MANY, FEW = 5000, 500


def run_once(command, home):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=f"{home}/config",
                       XDG_DATA_HOME=f"{home}/data")
    start = time.perf_counter()
    process = subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{command[0]} failed")
    return (time.perf_counter() - start) * 1000, usage.ru_maxrss / 1024


def measure_programs(commands, home, runs=RUNS):
    """The milliseconds and the peak MiB of each. They take turns, so that a busy moment hits all alike."""
    rounds = [[run_once(command, home) for command in commands] for _ in range(runs)]
    return [[statistics.median(figures) for figures in zip(*samples)] for samples in zip(*rounds)]


def measure_steps(scenario, home, runs=RUNS):
    """The milliseconds of each step that is marked "# time: NAME"; of its last action if it has several."""
    file = home / "bench.drive"
    file.write_text(scenario)
    names = {number: line.split("# time: ")[1] for number, line in enumerate(scenario.split("\n"), 1)
             if " # time: " in line}
    samples = []
    for _ in range(runs):
        with open(home / "log", "w") as log:
            run = subprocess.run([BUILD / "bin/drive", "--times", "--home", home, file], stdout=subprocess.PIPE,
                                 stderr=log, text=True)
        if run.returncode != 0:
            sys.exit((home / "log").read_text()[-2000:])
        samples.append({int(line): float(ms) for line, ms in map(str.split, run.stdout.splitlines())})
    return {name: statistics.median(sample[line] for sample in samples) for line, name in names.items()}


def some_paper(chance):
    return {"Size": chance.choice([204, 2, 3, 4, 5]), "Color": chance.randint(1, 9), "Type": chance.choice([1, 3, 5]),
            "Weight": chance.randint(60, 300)}


def measure_papers(count, home):
    chance, prefix, papers = random.Random(1), "com.corvane.print.StockLibrary.", {}
    for _ in range(count):
        key = str(uuid.UUID(int=chance.getrandbits(128))).upper()
        name = f"{chance.choice(['Gloss', 'Bond', 'Cover', 'Silk'])} {chance.getrandbits(24):06x}"
        papers[key] = {"EntryStatus": 0, prefix + "UUID": key, prefix + "NameKey": name,
                       "Stock": dict(some_paper(chance), CustomName=name)}
    (home / "config").mkdir()
    (home / "config/com.corvane.print.stocklibrary").write_bytes(plistlib.dumps({prefix + "StockList": papers}))
    return measure_steps(f"""
        choose KPDE 107 SetupStockLibrary # time: open
        expect KPDE 27100 rows {count}
        header KPDE 27100 StockColor # time: sort by colour
        header KPDE 27100 StockSize # time: sort by size
        header KPDE 27100 StockName # time: sort by name
        type KPDE 27102 g # time: search key
        key Backspace # time: search cleared
        """, home)


def measure_import(count, home):
    """The milliseconds from choosing the file to the reloaded panels, and those of xmllint on the same file."""
    chance = random.Random(2)
    pages = [{"StartPage": 2 * n + 1, "EndPage": 2 * n + 1, "Stock": some_paper(chance)} for n in range(count)]
    (home / "job.plist").write_bytes(plistlib.dumps({"com.corvane.print.SpecialPages.ExceptionList": pages}))
    measure_steps("options --settings $HOME/job.plist\npanel Advanced\nclick KPDE 652\nfile $HOME/job.xml\n", home, 1)
    times = measure_steps(f"""
        panel Advanced
        click KPDE 651
        file $HOME/job.xml # time: import
        panel SpecialPagesTitle
        expect KPDE 1000 rows {count}
        """, home)
    return times["import"], measure_programs([["xmllint", "--noout", home / "job.xml"]], home)[0][0]


def report(work, measured, reference, limit, unit="ms"):
    ratio = measured / reference
    print(f"{work:<58}{measured:7.1f} {unit:<4}{ratio:7.2f}{limit:9}  {'met' if ratio <= limit else 'MISSED'}")


def report_slowest(work, times, prefix, reference, limit):
    times = {name.removeprefix(prefix): ms for name, ms in times.items() if name.startswith(prefix)}
    slowest = max(times, key=times.get)
    report(f"{work}, median of {len(times)}", statistics.median(times.values()), reference, limit)
    report(f"{work}, slowest: {slowest}", times[slowest], reference, limit)
    if "--all" in sys.argv:
        for name, ms in times.items():
            report("    " + name, ms, reference, limit)


def main(scratch):
    def home():
        return Path(tempfile.mkdtemp(dir=scratch))

    (reference_ms, reference_mib), (start_ms, start_mib) = measure_programs(
        [[BUILD / "bin/start-reference"], [BUILD / "bin/start-dialog"]], home(), 5 * RUNS)
    print(f"Qt's own print dialog: {reference_ms:.1f} ms, {reference_mib:.1f} MiB\n")
    print(f"{'':<58}{'measured':>11}{'ratio':>8}{'at most':>9}")
    report("start, paint and exit", start_ms, reference_ms, 1.5)
    report("peak memory", start_mib, reference_mib, 1.5, "MiB")

    windows = measure_steps((Path(__file__).parent / "windows.drive").read_text(), home())
    report_slowest("switching a panel", windows, "panel ", reference_ms, 0.25)
    report_slowest("opening a dialog", windows, "dialog ", reference_ms, 0.5)

    papers, few_papers = measure_papers(MANY, home()), measure_papers(FEW, home())
    for work, ms in papers.items():
        report(f"{MANY} named papers: {work}", ms, reference_ms, 2 if work == "open" else 0.5)
    (import_ms, xmllint_ms), (few_import_ms, _) = measure_import(MANY, home()), measure_import(FEW, home())
    report(f"importing {MANY} exceptions, against xmllint's {xmllint_ms:.1f} ms", import_ms, xmllint_ms, 4)

    steepest = max(papers, key=lambda work: papers[work] / few_papers[work])
    report(f"{MANY} against {FEW} papers, steepest: {steepest}", papers[steepest], few_papers[steepest], 13)
    report(f"{MANY} against {FEW} exceptions", import_ms, few_import_ms, 13)


with tempfile.TemporaryDirectory() as folder:
    main(folder)
