#!/usr/bin/env python3
"""Writes GIF files for the decoder tests with a small LZW encoder of its own
(independent of the game's code): interlace, transparency, disposal methods,
looping extensions, 1-byte data sub-blocks, deferred clear codes, no colour
tables, unknown extensions, local colour tables, odd sizes.
Usage: make_gif_fixtures.py OUTDIR"""
import os
import random
import struct
import sys


def lzw_encode(indices, min_code, deferred_clear=False, clear_every=None):
    clear, end = 1 << min_code, (1 << min_code) + 1
    out_bits = []  # (code, width)

    def reset():
        return {bytes([i]): i for i in range(clear)}, clear + 2, min_code + 1

    table, nxt, width = reset()
    out_bits.append((clear, width))
    w = b""
    emitted = 0
    for idx in indices:
        c = bytes([idx])
        wc = w + c
        if wc in table:
            w = wc
            continue
        out_bits.append((table[w], width))
        emitted += 1
        if nxt < 4096:
            table[wc] = nxt
            nxt += 1
            if nxt > (1 << width) and width < 12:
                width += 1
        elif not deferred_clear:
            out_bits.append((clear, width))
            table, nxt, width = reset()
        if clear_every and emitted % clear_every == 0 and nxt < 4096:
            out_bits.append((clear, width))
            table, nxt, width = reset()
        w = c
    if w:
        out_bits.append((table[w], width))
    out_bits.append((end, width))
    acc = nbits = 0
    data = bytearray()
    for code, wdt in out_bits:
        acc |= code << nbits
        nbits += wdt
        while nbits >= 8:
            data.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        data.append(acc & 0xFF)
    return bytes(data)


def sub_blocks(data, size=255):
    out = bytearray()
    for i in range(0, len(data), size):
        chunk = data[i:i + size]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def interlace_rows(h):
    rows = []
    for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
        rows.extend(range(start, h, step))
    return rows


def table_bits(n):
    bits = 1
    while (1 << bits) < n:
        bits += 1
    return bits


def color_table(colors):
    bits = table_bits(len(colors))
    padded = list(colors) + [(0, 0, 0)] * ((1 << bits) - len(colors))
    return bits, b"".join(bytes(c) for c in padded)


def gce(disposal=0, delay=0, transparent=None):
    packed = (disposal & 7) << 2 | (1 if transparent is not None else 0)
    return b"\x21\xf9\x04" + struct.pack("<BHB", packed, delay, transparent or 0) + b"\x00"


def netscape(loops):
    return b"\x21\xff\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", loops) + b"\x00"


def image(left, top, w, h, pixels, local=None, interlaced=False, min_code=None, block=255, deferred=False,
          ncolors=None, clear_every=None):
    packed = 0
    body = b""
    if local is not None:
        bits, tbl = color_table(local)
        packed |= 0x80 | (bits - 1)
        body = tbl
        ncolors = len(local)
    if interlaced:
        packed |= 0x40
    desc = b"\x2c" + struct.pack("<HHHHB", left, top, w, h, packed)
    if min_code is None:
        min_code = max(2, table_bits(ncolors or 2))
    order = interlace_rows(h) if interlaced else range(h)
    seq = [pixels[y * w + x] for y in order for x in range(w)]
    data = lzw_encode(seq, min_code, deferred_clear=deferred, clear_every=clear_every)
    return desc + body + bytes([min_code]) + sub_blocks(data, block)


def gif(w, h, blocks, global_colors=None, bg=0, version=b"89a"):
    packed = 0
    tbl = b""
    if global_colors is not None:
        bits, tbl = color_table(global_colors)
        packed = 0x80 | ((bits - 1) << 4) | (bits - 1)
    return b"GIF" + version + struct.pack("<HHBBB", w, h, packed, bg, 0) + tbl + b"".join(blocks) + b"\x3b"


def rand_colors(rng, n):
    return [(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(n)]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(1212)
    files = {}
    # plain frames of several depths and sizes, interlaced and not
    for ncol in (2, 4, 16, 256):
        for (w, h) in ((1, 1), (7, 5), (13, 17), (40, 9)):
            for inter in (False, True):
                cols = rand_colors(rng, ncol)
                pix = [rng.randrange(ncol) for _ in range(w * h)]
                files[f"plain_c{ncol}_{w}x{h}_{'i' if inter else 'n'}"] = gif(
                    w, h, [image(0, 0, w, h, pix, interlaced=inter, ncolors=ncol)], global_colors=cols)
    # interlaced heights that exercise every pass
    for h in (1, 2, 3, 5, 9):
        cols = rand_colors(rng, 4)
        pix = [rng.randrange(4) for _ in range(3 * h)]
        files[f"interlace_h{h}"] = gif(3, h, [image(0, 0, 3, h, pix, interlaced=True, ncolors=4)], global_colors=cols)
    # transparency, local table, frame inside the screen
    cols = rand_colors(rng, 8)
    pix = [rng.randrange(8) for _ in range(6 * 4)]
    files["transparent_local"] = gif(10, 8, [gce(transparent=3), image(2, 3, 6, 4, pix, local=cols)],
                                     global_colors=rand_colors(rng, 2))
    # 1-byte sub-blocks with 12-bit codes (a code spans three sub-blocks)
    cols = rand_colors(rng, 256)
    pix = [rng.randrange(256) for _ in range(64 * 64)]
    files["one_byte_blocks"] = gif(64, 64, [image(0, 0, 64, 64, pix, block=1, ncolors=256)], global_colors=cols)
    # deferred clear: the table fills and 12-bit codes go on with no clear
    pix = [rng.randrange(256) for _ in range(120 * 100)]
    files["deferred_clear"] = gif(120, 100, [image(0, 0, 120, 100, pix, deferred=True, ncolors=256)],
                                  global_colors=cols)
    pix = [rng.randrange(4) for _ in range(90 * 90)]
    files["deferred_clear_small"] = gif(90, 90, [image(0, 0, 90, 90, pix, deferred=True, ncolors=4, block=7)],
                                        global_colors=rand_colors(rng, 4))
    # many clears
    pix = [rng.randrange(16) for _ in range(50 * 30)]
    files["frequent_clears"] = gif(50, 30, [image(0, 0, 50, 30, pix, ncolors=16, clear_every=5)],
                                   global_colors=rand_colors(rng, 16))
    # no colour table at all
    pix = [rng.randrange(2) for _ in range(8 * 8)]
    files["no_color_table"] = gif(8, 8, [image(0, 0, 8, 8, pix, ncolors=2)], global_colors=None)
    # unknown extension label and comment, application extension of another kind
    pix = [rng.randrange(4) for _ in range(5 * 5)]
    unknown = b"\x21\x99\x03abc\x02de\x00"
    comment = b"\x21\xfe\x05hello\x00"
    app = b"\x21\xff\x0bXMP DataXMP\x04abcd\x00"
    files["unknown_extension"] = gif(5, 5, [unknown, comment, app, image(0, 0, 5, 5, pix, ncolors=4)],
                                     global_colors=rand_colors(rng, 4))
    # animation: disposal methods and a looping extension
    cols = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
    f0 = [1] * 16
    f1 = [2] * 4
    f2 = [3] * 4
    f3 = [0, 3, 3, 0]
    files["animated_disposal"] = gif(4, 4, [
        netscape(3), gce(disposal=1, delay=10), image(0, 0, 4, 4, f0, ncolors=4),
        gce(disposal=2, delay=20), image(1, 1, 2, 2, f1, ncolors=4),
        gce(disposal=3, delay=0), image(2, 2, 2, 2, f2, ncolors=4),
        gce(disposal=1, delay=5, transparent=0), image(0, 0, 2, 2, f3, ncolors=4),
    ], global_colors=cols)
    # 87a without extensions
    files["version_87a"] = gif(3, 3, [image(0, 0, 3, 3, [0, 1, 2, 3, 0, 1, 2, 3, 0], ncolors=4)],
                               global_colors=rand_colors(rng, 4), version=b"87a")
    for name, data in files.items():
        with open(os.path.join(out, name + ".gif"), "wb") as f:
            f.write(data)
    # Files giflib reads that our reader refuses by its own rules: not in the
    # manifest of the comparison.
    refused = {"unknown_extension"}
    with open(os.path.join(out, "manifest.txt"), "w") as f:
        f.write("\n".join(n for n in files if n not in refused) + "\n")


if __name__ == "__main__":
    main()
