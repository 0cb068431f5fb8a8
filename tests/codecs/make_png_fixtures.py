#!/usr/bin/env python3
"""Writes a matrix of PNG files for the decoder tests: every colour type and
bit depth, interlaced and not, with tRNS and gAMA, image data split over many
IDAT chunks, odd sizes, and every row filter. Independent of the game's code:
only Python's zlib and struct. Usage: make_png_fixtures.py OUTDIR"""
import os
import random
import struct
import sys
import zlib

COMBOS = {0: [1, 2, 4, 8, 16], 2: [8, 16], 3: [1, 2, 4, 8], 4: [8, 16], 6: [8, 16]}
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
PASSES = [(0, 8, 0, 8), (4, 8, 0, 8), (0, 4, 4, 8), (2, 4, 0, 4), (0, 2, 2, 4), (1, 2, 0, 2), (0, 1, 1, 2)]


def chunk(tag, body):
    return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)


def pack_row(samples, depth):
    if depth == 8:
        return bytes(samples)
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    out = bytearray()
    per = 8 // depth
    for i in range(0, len(samples), per):
        byte = 0
        group = samples[i:i + per]
        for j, s in enumerate(group):
            byte |= s << (8 - depth * (j + 1))
        out.append(byte)
    return bytes(out)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    if pb <= pc:
        return b
    return c


def filter_row(kind, row, prev, bpp):
    out = bytearray([kind])
    for x in range(len(row)):
        a = row[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        pred = [0, a, b, (a + b) // 2, paeth(a, b, c)][kind]
        out.append((row[x] - pred) & 0xFF)
    return bytes(out)


def raw_data(pixels, w, h, ct, depth, interlace, rng):
    """pixels[y][x] is a tuple of samples."""
    bpp = max(1, CHANNELS[ct] * depth // 8)
    out = bytearray()
    if interlace:
        passes = PASSES
    else:
        passes = [(0, 1, 0, 1)]
    for (c0, cs, r0, rs) in passes:
        cols = list(range(c0, w, cs))
        rows = list(range(r0, h, rs))
        if not cols or not rows:
            continue
        prev = None
        for y in rows:
            samples = []
            for x in cols:
                samples.extend(pixels[y][x])
            row = pack_row(samples, depth)
            if prev is None:
                prev = bytes(len(row))
            out += filter_row(rng.randrange(5), row, prev, bpp)
            prev = row
    return bytes(out)


def make(path, w, h, ct, depth, interlace=False, trns=None, gama=None, split=0, rng=None,
         pixels=None, plte_count=None, extra_chunks=()):
    rng = rng or random.Random(1)
    maxv = (1 << depth) - 1
    if pixels is None:
        if ct == 3:
            n = plte_count or min(1 << depth, 256)
            pixels = [[(rng.randrange(n),) for _ in range(w)] for _ in range(h)]
        else:
            pixels = [[tuple(rng.randrange(maxv + 1) for _ in range(CHANNELS[ct])) for _ in range(w)]
                      for _ in range(h)]
    body = b"\x89PNG\r\n\x1a\n"
    body += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, ct, 0, 0, 1 if interlace else 0))
    for tag, data in extra_chunks:
        body += chunk(tag, data)
    if gama is not None:
        body += chunk(b"gAMA", struct.pack(">I", gama))
    if ct == 3:
        n = plte_count or min(1 << depth, 256)
        pal = bytes(rng.randrange(256) for _ in range(3 * n))
        body += chunk(b"PLTE", pal)
    if trns is not None:
        body += chunk(b"tRNS", trns)
    data = zlib.compress(raw_data(pixels, w, h, ct, depth, interlace, rng), 9)
    if split:
        for i in range(0, len(data), split):
            body += chunk(b"IDAT", data[i:i + split])
    else:
        body += chunk(b"IDAT", data)
    body += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(body)
    return pixels


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(20261212)
    sizes = [(1, 1), (7, 5), (13, 17), (33, 3)]
    names = []
    for ct, depths in COMBOS.items():
        for depth in depths:
            for interlace in (False, True):
                for (w, h) in sizes:
                    base = f"ct{ct}_d{depth}_{'i' if interlace else 'n'}_{w}x{h}"
                    make(os.path.join(out, base + ".png"), w, h, ct, depth, interlace, rng=rng)
                    names.append(base)
                # tRNS variants and split data on a mid size
                w, h = 13, 17
                maxv = (1 << depth) - 1
                if ct == 0:
                    # a key that occurs: every pixel drawn from a few values
                    vals = [0, maxv, maxv // 2]
                    pix = [[(rng.choice(vals),) for _ in range(w)] for _ in range(h)]
                    make(os.path.join(out, f"ct0_d{depth}_{'i' if interlace else 'n'}_trns.png"), w, h, ct, depth,
                         interlace, trns=struct.pack(">H", maxv // 2), pixels=pix, rng=rng, split=7)
                    names.append(f"ct0_d{depth}_{'i' if interlace else 'n'}_trns")
                if ct == 2:
                    vals = [(0, 0, 0), (maxv, 0, maxv // 3), (maxv, maxv, maxv)]
                    pix = [[rng.choice(vals) for _ in range(w)] for _ in range(h)]
                    make(os.path.join(out, f"ct2_d{depth}_{'i' if interlace else 'n'}_trns.png"), w, h, ct, depth,
                         interlace, trns=struct.pack(">HHH", maxv, 0, maxv // 3), pixels=pix, rng=rng, split=5)
                    names.append(f"ct2_d{depth}_{'i' if interlace else 'n'}_trns")
                if ct == 3:
                    n = min(1 << depth, 256)
                    alphas = bytes(rng.choice([0, 255, 128, 17]) for _ in range(max(1, n // 2 + 1) if n > 1 else 1))
                    make(os.path.join(out, f"ct3_d{depth}_{'i' if interlace else 'n'}_trns.png"), w, h, ct, depth,
                         interlace, trns=alphas, rng=rng, split=3)
                    names.append(f"ct3_d{depth}_{'i' if interlace else 'n'}_trns")
                # gAMA never changes what a reference decoder reports
                make(os.path.join(out, f"ct{ct}_d{depth}_{'i' if interlace else 'n'}_gama.png"), 9, 9, ct, depth,
                     interlace, gama=100000, rng=rng, split=1)
                names.append(f"ct{ct}_d{depth}_{'i' if interlace else 'n'}_gama")
    # palette of 3 entries where one is half transparent and one is black
    pix = [[(x % 3,) for x in range(6)] for _ in range(4)]
    body_rng = random.Random(5)
    make(os.path.join(out, "semi_palette.png"), 6, 4, 3, 8, pixels=pix, trns=bytes([255, 128, 255]),
         plte_count=3, rng=body_rng)
    names.append("semi_palette")
    # a large picture whose last IDAT is longer than one read block of 65535 bytes
    big_rng = random.Random(9)
    w, h = 300, 300
    pix = [[tuple(big_rng.randrange(256) for _ in range(4)) for _ in range(w)] for _ in range(h)]
    make(os.path.join(out, "big_last_idat.png"), w, h, 6, 8, pixels=pix, rng=big_rng)
    names.append("big_last_idat")
    # ancillary chunks kept or skipped
    make(os.path.join(out, "ancillary.png"), 5, 5, 2, 8, rng=random.Random(3),
         extra_chunks=[(b"cHRM", bytes(32)), (b"iCCP", b"x\x00\x00abc"), (b"tEXt", b"Title\x00Varzelan"),
                       (b"pHYs", struct.pack(">IIB", 2835, 2835, 1)), (b"tIME", struct.pack(">HBBBBB", 2026, 12, 12, 9, 30, 0))])
    names.append("ancillary")
    with open(os.path.join(out, "manifest.txt"), "w") as f:
        f.write("\n".join(names) + "\n")


if __name__ == "__main__":
    main()
