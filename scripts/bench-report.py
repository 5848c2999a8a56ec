#!/usr/bin/env python3
"""Reads the JSON files of the benchmark programs and prints one line per
comparison: our median, the reference's median, the ratio and the target.

Benchmarks are named "<row>/ours[/...]" and "<row>/ref[/...]" (and
"<row>/copy[/...]", "<row>/floor[/...]" for rows of kind "put")."""
import json
import sys

# row: (what, kind, limit)
#   time   ours/ref time ratio must stay at or below limit
#   scale  ours is the large input, ref ten times smaller: ratio at or below limit
#   abs    our median (ms) at or below limit; ref is shown for comparison
#   start  ours at or below 500 ms plus limit times the reference
#   info   ratio shown, no target
#   put    ours at or below the reference plus limit times "<row>/copy" (the
#          bare copy ours cannot avoid), all measured in the same run;
#          "<row>/floor", when run, is shown beside: the bare road doing the
#          same one copy and put
ROWS = [
    ("ArchiveRead", "XML read + free, 10 MB workbook vs pugixml", "time", 1 / 0.25),
    ("ArchiveFree", "free a 10 MB workbook tree vs pugixml", "abs", 5.0),
    ("ArchiveSystem", "XML read + free, this machine's XML vs pugixml", "info", None),
    ("ArchiveWritePretty", "XML write pretty vs pugixml", "time", 2.0),
    ("ArchiveWritePlain", "XML write plain vs pugixml", "time", 2.0),
    ("ObjectSaveLoad", "Save+Load 100 k objects vs 10 k", "scale", 12.0),
    ("StringAppend", "KelString 1 M appends vs std::string", "time", 1.5),
    ("SetNumber", "SetNumber vs std::to_chars", "time", 2.5),
    ("LockUncontended", "spin lock vs std::mutex, alone", "time", 1.0),
    ("LockContended8", "spin lock vs std::mutex, 8 threads", "time", 2.0),
    ("Signal1", "emit to 1 slot vs std::function loop", "time", 9.0),
    ("Signal10", "emit to 10 slots vs std::function loop", "time", 2.5),
    ("Signal100", "emit to 100 slots vs std::function loop", "time", 2.0),
    ("PaintSheet", "painter 1000x600 sheet vs raw cairo", "time", 1.5),
    ("GridPaint", "grid 21x21 cells 1000x600 vs raw cairo", "time", 2.0),
    ("CanvasCopy", "BitBlt 1000x600 vs memcpy", "time", 2.0),
    ("PlotCurve", "curve chart 10 k points vs raw cairo", "time", 2.0),
    ("Present", "copy + present to X vs XShmPutImage + copy", "put", 1.3),
    ("InputToRepaint", "press -> repainted pixels vs 60 Hz frame", "abs", 16.0),
    ("StartUp", "start to first frame vs bare Xlib+cairo", "start", 2.0),
    ("FormulaCompile", "set + compile a formula vs muparser SetExpr+Eval", "abs", 0.05),
    ("FormulaEval", "evaluate a compiled formula vs muparser Eval", "time", 10.0),
    ("TextPaste", "paste 1 MB into the editor vs Pango layout", "time", 2.0),
    ("GLFrame", "GL view 451x451 paint vs raw EGL + read-back", "time", 2.0),
    ("SheetRecalc", "100x100 sheet recalculated vs muparser per cell", "time", 10.0),
    ("SheetPaint", "sheet view 21x21 OnPaint vs its primitives on cairo", "time", 1.5),
    ("SheetSaveLoad", "256x256 sheet Save, text, parse, Load vs pugixml", "time", 3.0),
    ("SheetSaveLoadScale", "sheet Save..Load 65 536 cells vs 16 384 (4x linear)", "time", 6.0),
    ("WorkbookStartUp", "kvworkbook exec to its FILE page (ref: bare Xlib+cairo)", "abs", 1000.0),
    ("SheetStartUp", "kvsheet exec to its painted R1C1 (ref: bare Xlib+cairo)", "abs", 1300.0),
]

# row: why it could not run on this machine
skipped = {}

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(paths):
    found = {}
    skipped.clear()
    for path in paths:
        with open(path) as handle:
            data = json.load(handle)
        for bench in data.get("benchmarks", []):
            if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
                continue
            if bench.get("error_occurred"):
                # A benchmark that cannot run here says why ("skipped: ...").
                message = bench.get("error_message", "")
                if message.startswith("skipped"):
                    skipped[bench["run_name"].split("/")[0]] = message
                continue
            parts = bench["run_name"].split("/")
            if len(parts) < 2 or parts[1] not in ("ours", "ref", "copy", "floor"):
                continue
            entry = dict(bench)
            entry["ms"] = bench["real_time"] * TO_MS[bench.get("time_unit", "ns")]
            found[(parts[0], parts[1])] = entry
    return found


def show(ms):
    if ms >= 100:
        return "%.0f ms" % ms
    if ms >= 1:
        return "%.2f ms" % ms
    if ms >= 1e-3:
        return "%.2f us" % (ms * 1e3)
    return "%.1f ns" % (ms * 1e6)


def main(paths):
    found = medians(paths)
    failed = False
    print("%-20s %-46s %11s %11s %8s %9s  %s" % ("row", "work", "ours", "reference", "ratio", "target", "met"))
    for row, what, kind, limit in ROWS:
        ours, ref = found.get((row, "ours")), found.get((row, "ref"))
        if not ours:
            print("%-20s %-46s %11s" % (row, what, skipped.get(row, "not run")))
            continue
        ref_ms = ref["ms"] if ref else None
        if kind == "info":
            ratio = ours["ms"] / ref_ms if ref_ms else float("nan")
            print("%-20s %-46s %11s %11s %7.2fx %9s" % (row, what, show(ours["ms"]), show(ref_ms) if ref_ms else "-",
                                                      ratio, "-"))
            print("%-20s   throughput: %.0f MB/s vs %.0f MB/s (%.0f %% of pugixml)" % (
                "", ours.get("bytes_per_second", 0) / 1e6, ref.get("bytes_per_second", 0) / 1e6 if ref else 0,
                ref_ms / ours["ms"] * 100 if ref_ms else 0))
            continue
        if kind == "abs":
            ratio = ours["ms"] / ref_ms if ref_ms else float("nan")
            met = ours["ms"] <= limit
            target = "<= %g ms" % limit
        elif kind == "put":
            copy = found.get((row, "copy"))
            ratio = ours["ms"] / ref_ms if ref_ms else float("nan")
            bound = ref_ms + limit * copy["ms"] if ref_ms is not None and copy else None
            met = bound is not None and ours["ms"] <= bound
            target = "put+%gxcp" % limit
        elif kind == "start":
            ratio = ours["ms"] / ref_ms if ref_ms else float("nan")
            met = ref_ms is not None and ours["ms"] <= 500 + limit * ref_ms
            target = "500+%gx" % limit
        else:
            ratio = ours["ms"] / ref_ms if ref_ms else float("nan")
            met = ref_ms is not None and ratio <= limit
            target = "<= %.2fx" % limit
        failed |= not met
        print("%-20s %-46s %11s %11s %7.2fx %9s  %s" % (row, what, show(ours["ms"]), show(ref_ms) if ref_ms else "-",
                                                      ratio, target, "yes" if met else "NO"))
        if kind == "put":
            floor = found.get((row, "floor"))
            print("%-20s   bare copy: %s; limit put + %g x copy: %s; bare Xlib copying into its image and putting: %s" % (
                "", show(copy["ms"]) if copy else "not run", limit, show(bound) if bound is not None else "-",
                show(floor["ms"]) if floor else "not run"))
        if kind == "scale" and "items_per_second" in ours:
            print("%-20s   objects/s: %.0f (100 k), %.0f (10 k)" % ("", ours["items_per_second"],
                                                                   ref["items_per_second"] if ref else 0))
        if row == "ArchiveRead":
            share = ref_ms / ours["ms"] * 100 if ref_ms else 0
            print("%-20s   throughput: %.0f MB/s vs %.0f MB/s (%.0f %% of pugixml; target >= 25 %%)" % (
                "", ours.get("bytes_per_second", 0) / 1e6, ref.get("bytes_per_second", 0) / 1e6 if ref else 0, share))
            memory = ours.get("tree_x_input")
            if memory is not None:
                mem_met = memory <= 10
                failed |= not mem_met
                print("%-20s   tree memory: %.1f x input (pugixml %.1f x); target <= 10 x  %s" % (
                    "", memory, ref.get("tree_x_input", 0) if ref else 0, "yes" if mem_met else "NO"))
    if failed:
        print("some targets are missed (NO above)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
