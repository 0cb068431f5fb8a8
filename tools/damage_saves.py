#!/usr/bin/env python3
"""Damaged copies of a saved career, for tools/damage-saves.sh.

    damage_saves.py SAVE --list [--seed S]            the names of the copies
    damage_saves.py SAVE --make NAME OUT [--seed S]   writes one copy to OUT
    damage_saves.py SAVE --all OUTDIR [--seed S]      writes every copy into OUTDIR
    damage_saves.py SAVE --play LAB DAYS OUTDIR [--seed S] [--jobs J] [--timeout T]
        plays every copy: makes it in OUTDIR/runs, loads it with `LAB play
        COPY --days DAYS --out PLAYED`, loads PLAYED back with `LAB resave`,
        prints one line per copy ("refused NAME", "played NAME" or "finding
        NAME REPORT") and keeps each finding's copy and log in OUTDIR/findings

A copy is as large as the save: each is made when it is played.
The copies, named after their damage:
  cut-*     the file cut short (at every block boundary, inside blocks, on a grid)
  flip-*    a few bits or bytes changed at random places
  zero-*    a block's rows zeroed (its count kept), or its count set to 0
  count-*   a block's count pushed to extremes (-1, the largest int32, one more)
  field-*   one field of the main record, or of a row of a table, pushed to
            extremes: int32 to the smallest, -1 and the largest; money to the
            int64 extremes; dates and the growth accumulator to NaN and huge
            values; a string's length byte to 255

The layouts come from `varzelan-lab fields`, the loader's own description of
every saved record, field by field (shell/save_checks.cpp); without a lab,
from the record headers (shell/*.h: the fields whose offsets a static_assert
pins, shell/world.h naming each table's record), which leave some out.
"""
import argparse
import concurrent.futures
import math
import os
import random
import re
import struct
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Block order of the save file, after the int32 1 and the main record.
BLOCKS = ["jogadores", "times", "selecoes", "tecnicos", "precoingresso", "financas", "resultados",
          "chavesselecoes", "chavesmundial", "estaduais", "sumulas", "convocados", "mensagens",
          "amistosos", "paises", "partidas", "lances", "titulos", "campeoes", "artilheiros",
          "colocacoes", "historicotransferencias", "trocastecnicos", "obras", "emprestimos",
          "colocacoesestaduais", "atuacoes", "atuacoesreservas", "historicojogadores", "estatgols",
          "estatjogos", "campeonatos", "historicotecnicos", "escalacoesguardadas", "convites"]
# Fixed blocks: their own number of rows, whatever the stored count.
FIXED = {"precoingresso": 5, "chavesselecoes": 16, "chavesmundial": 6, "estaduais": 27}


def read_headers():
    """{record: (size, [(field, offset, width, kind)])} from the shell headers."""
    records = {}
    for name in sorted(os.listdir(os.path.join(ROOT, "shell"))):
        if not name.endswith(".h"):
            continue
        text = open(os.path.join(ROOT, "shell", name), encoding="utf-8").read()
        sizes = {m.group(1): int(m.group(2))
                 for m in re.finditer(r"static_assert\(sizeof\((\w+)\) == (\d+)", text)}
        offsets = {}
        for m in re.finditer(r"static_assert\(offsetof\((\w+), (\w+)\) == (\d+)\);", text):
            offsets.setdefault(m.group(1), []).append((m.group(2), int(m.group(3))))
        types = {}
        for m in re.finditer(r"struct (\w+) \{(.*?)\n\};", text, re.S):
            decl = {}
            for line in m.group(2).splitlines():
                d = re.match(r"\s+([A-Za-z_][\w:<>, ]*?)\s+(\w+)(\[[^;]*)?;", line)
                if d:
                    decl[d.group(2)] = d.group(1)
            types[m.group(1)] = decl
        for rec, fields in offsets.items():
            if rec not in sizes:
                continue
            fields = sorted(set(fields), key=lambda f: f[1])
            out = []
            for i, (field, off) in enumerate(fields):
                end = fields[i + 1][1] if i + 1 < len(fields) else sizes[rec]
                width = end - off
                t = types.get(rec, {}).get(field, "")
                if field.startswith("reservado") or width <= 0:
                    continue
                if t.startswith("FixedString"):
                    kind = "text"
                elif t in ("moeda",):
                    kind = "money"
                elif t in ("data_", "double"):
                    kind = "date"
                elif t == "float":
                    kind = "float"
                elif t == "uint8_t" or width < 4:
                    kind = "byte"
                elif width % 4 == 0:
                    kind = "int32"
                else:
                    continue
                out.append((field, off, width, kind))
            records[rec] = (sizes[rec], out)
        for rec, size in sizes.items():
            records.setdefault(rec, (size, []))
    return records


def lab_layout(lab):
    """(records, types, blocks, fixed) from `LAB fields`: the loader's own
    description of every saved record (the main record first, then the
    blocks in file order), so that no field is left out."""
    out = subprocess.run([lab, "fields"], capture_output=True, text=True, check=True).stdout
    kinds = {"int32": "int32", "money": "money", "date": "date", "float": "float", "byte": "byte",
             "text": "text"}
    records, types, blocks, fixed = {}, {}, [], {}
    for line in out.splitlines():
        w = line.split()
        if w[0] == "table":
            name, size, rows = w[1], int(w[2]), int(w[3])
            records[name] = (size, [])
            types[name] = name
            if name != "geral":
                blocks.append(name)
                if rows:
                    fixed[name] = rows
        elif w[0] == "field" and w[5] in kinds:
            records[w[1]][1].append((w[2], int(w[3]), int(w[4]), kinds[w[5]]))
    return records, types, blocks, fixed


def table_types():
    text = open(os.path.join(ROOT, "shell", "world.h"), encoding="utf-8").read()
    types = {m.group(2): m.group(1) for m in re.finditer(r"std::vector<(\w+)> (\w+);", text)}
    for m in re.finditer(r"IndexedArray<(\w+), \d+, \d+> (\w+)", text):
        types[m.group(2)] = m.group(1)
    types["precoingresso"] = "precoingresso_"
    return types


def values(kind, width):
    """Extreme values of one element of a field, as bytes."""
    if kind == "int32":
        return [("min", struct.pack("<i", -2**31)), ("neg", struct.pack("<i", -1)),
                ("max", struct.pack("<i", 2**31 - 1))]
    if kind == "money":
        return [("min", struct.pack("<q", -2**63)), ("max", struct.pack("<q", 2**63 - 1))]
    if kind == "date":
        return [("nan", struct.pack("<d", math.nan)), ("huge", struct.pack("<d", 1e300)),
                ("neg", struct.pack("<d", -1e300))]
    if kind == "float":
        return [("nan", struct.pack("<f", math.nan)), ("huge", struct.pack("<f", 3e38))]
    if kind == "byte":
        return [("ff", b"\xff")]
    if kind == "text":
        return [("len255", b"\xff")]
    return []


def layout(data, records, types):
    """[(block, count_offset, first_row_offset, rows, row_size)] of the file."""
    pos = 4 + 5352
    out = []
    for b in BLOCKS:
        size = 16 if b == "precoingresso" and types[b] == "precoingresso_" else records[types[b]][0]
        (count,) = struct.unpack_from("<i", data, pos)
        rows = FIXED.get(b, count)
        out.append((b, pos, pos + 4, rows, size))
        pos += 4 + rows * size
    return out


REFUSED = ("Este arquivo não é válido ou está corrompido", "Erro ao carregar o arquivo")
REPORT = re.compile(r"\S+: runtime error: .*|AddressSanitizer: [a-z-]+")


def play(args, copies, make):
    lab, days, outdir = args.play
    runs = os.path.join(outdir, "runs")
    findings = os.path.join(outdir, "findings")
    os.makedirs(runs, exist_ok=True)
    os.makedirs(findings, exist_ok=True)

    def one(name):
        copy = os.path.join(runs, name + ".s11")
        played = os.path.join(runs, name + ".played.s11")
        again = os.path.join(runs, name + ".again.s11")
        data = make(copies[name])
        with open(copy, "wb") as f:
            f.write(data)
        log = ""
        try:
            r = subprocess.run([lab, "play", copy, "--days", days, "--out", played],
                               capture_output=True, text=True, errors="replace",
                               timeout=args.timeout)
            status, log = r.returncode, r.stdout + r.stderr
        except subprocess.TimeoutExpired:
            status, log = "hang", "hang (%d s)" % args.timeout
        reported = REPORT.search(log)
        verdict = None
        if status == 2 and not reported and any(m in log for m in REFUSED):
            verdict = "refused " + name
        elif status == 0 and not reported:
            r = subprocess.run([lab, "resave", played, again], capture_output=True, text=True,
                               errors="replace", timeout=args.timeout)
            log += r.stdout + r.stderr
            reported = REPORT.search(log)
            if r.returncode == 0 and not reported:
                verdict = "played " + name
        if verdict is None:
            with open(os.path.join(findings, name + ".log"), "w") as f:
                f.write("status %s\n%s" % (status, log))
            with open(os.path.join(findings, name + ".s11"), "wb") as f:
                f.write(data)
            verdict = "finding %s %s" % (name, reported.group(0)[:160] if reported else status)
        for p in (copy, played, again):
            if os.path.exists(p):
                os.remove(p)
        return verdict

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as ex:
        for line in ex.map(one, sorted(copies)):
            print(line, flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("save")
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--list", action="store_true")
    mode.add_argument("--make", nargs=2, metavar=("NAME", "OUT"))
    mode.add_argument("--all", metavar="OUTDIR")
    mode.add_argument("--play", nargs=3, metavar=("LAB", "DAYS", "OUTDIR"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--timeout", type=int, default=600)
    ap.add_argument("--match", default="", help="only the copies whose name matches this regex")
    ap.add_argument("--lab", help="varzelan-lab, whose `fields` describes the records "
                    "(the lab of --play by default; without one, the record headers)")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    lab = args.lab or (args.play[0] if args.play else None)
    global BLOCKS, FIXED
    if lab:
        records, types, BLOCKS, FIXED = lab_layout(lab)
    else:
        records = read_headers()
        types = table_types()
    base = open(args.save, "rb").read()
    blocks = layout(base, records, types)
    # Each copy is kept as the way to make it from the save: a cut, or bytes
    # put at offsets.
    copies = {}

    def emit(name, how):
        copies[name] = how

    def put(at, b):
        return [(at, b)]

    def make(how):
        if isinstance(how, int):
            return base[:how]
        d = bytearray(base)
        for at, b in how:
            d[at:at + len(b)] = b
        return bytes(d)

    # Cuts: at each block boundary (and 1 and 3 bytes into it), inside the
    # main record, and on a grid of the whole file.
    cuts = {0, 3, 4, 100, 4 + 5352 - 1}
    for (_, count_at, rows_at, rows, size) in blocks:
        cuts.update({count_at, count_at + 1, count_at + 3, rows_at + size // 2})
    cuts.update(range(0, len(base), max(1, len(base) // 64)))
    for c in sorted(x for x in cuts if x < len(base)):
        emit("cut-%09d" % c, c)

    # Flips: a few changed bits or bytes at random places.
    for k in range(200):
        d = {}
        for _ in range(rng.randint(1, 8)):
            at = rng.randrange(len(base))
            how = rng.randrange(4)
            if how == 0:
                d[at] = d.get(at, base[at]) ^ (1 << rng.randrange(8))
            elif how == 1:
                d[at] = 0xFF
            elif how == 2:
                d[at] = 0
            else:
                d[at] = rng.randrange(256)
        emit("flip-%03d" % k, [(at, bytes([v])) for at, v in sorted(d.items())])

    # Zeroed blocks and counts.
    for (b, count_at, rows_at, rows, size) in blocks:
        if rows > 0:
            emit("zero-rows-" + b, put(rows_at, bytes(rows * size)))
        if b not in FIXED:
            emit("zero-count-" + b, put(count_at, struct.pack("<i", 0)))

    # Counts pushed to extremes.
    for (b, count_at, rows_at, rows, size) in blocks:
        for tag, v in (("neg", -1), ("max", 2**31 - 1), ("plus1", rows + 1), ("min", -2**31)):
            emit("count-%s-%s" % (b, tag), put(count_at, struct.pack("<i", v)))

    # Fields. Rows of a table: the first, the last, and one that belongs to the
    # human's club (a club row, a player of it) when there is one.
    (timeatual,) = struct.unpack_from("<i", base, 4 + 8)

    def rows_of(b, rows, rows_at, size):
        chosen = {0, rows - 1} if rows > 0 else set()
        if b == "times" and 0 <= timeatual < rows:
            chosen.add(timeatual)
        if b == "jogadores":
            for r in range(1, rows):
                (t,) = struct.unpack_from("<i", base, rows_at + r * size + 32)
                if t == timeatual:
                    chosen.add(r)
                    break
        return sorted(r for r in chosen if r >= 0)

    def damage_fields(prefix, rec, start):
        for (field, off, width, kind) in records[rec][1]:
            elem = 8 if kind in ("money", "date") else 4 if kind in ("int32", "float") else 1
            # The first element, and the last of an array.
            elems = {0, width // elem - 1} if kind != "text" else {0}
            for e in sorted(elems):
                for tag, b in values(kind, width):
                    suffix = "" if len(elems) == 1 else "%d" % e
                    emit("field-%s-%s%s-%s" % (prefix, field, suffix, tag),
                         put(start + off + e * elem, b))

    damage_fields("geral", types.get("geral", "geral_"), 4)
    for (b, count_at, rows_at, rows, size) in blocks:
        rec = types[b]
        if rec == "precoingresso_":
            for k in range(5):
                for s in range(4):
                    for tag, v in (("min", -2**31), ("max", 2**31 - 1)):
                        emit("field-precoingresso-%d-%d-%s" % (k, s, tag),
                             put(rows_at + 16 * k + 4 * s, struct.pack("<i", v)))
            continue
        if rec not in records:
            continue
        for r in rows_of(b, rows, rows_at, size):
            damage_fields("%s%d" % (b, r), rec, rows_at + r * size)

    if args.match:
        copies = {k: v for k, v in copies.items() if re.search(args.match, k)}
    if args.list:
        for name in sorted(copies):
            print(name)
    elif args.make:
        name, out = args.make
        if name not in copies:
            sys.exit("no copy named " + name)
        with open(out, "wb") as f:
            f.write(make(copies[name]))
    elif args.play:
        play(args, copies, make)
    else:
        os.makedirs(args.all, exist_ok=True)
        for name, how in copies.items():
            with open(os.path.join(args.all, name + ".s11"), "wb") as f:
                f.write(make(how))
        print("variants %d" % len(copies))


if __name__ == "__main__":
    sys.exit(main())
