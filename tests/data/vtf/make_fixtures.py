#!/usr/bin/env python3
"""Composes the byte-exact binary VTF fixtures word by word from the file
layout: 4-byte little-endian words (integers, IEEE single floats), 80-byte
text fields padded with zero bytes, blocks framed by type, number, header
size, data size and closed by the end mark -999.

The tests write the same content through the writer and compare bytes; this
script is kept so that a fixture can be checked or extended by hand.
Run it in this folder: python3 make_fixtures.py
"""
import struct

END = -999


def i(*vals):
    return b"".join(struct.pack("<i", v) for v in vals)


def f(*vals):
    return b"".join(struct.pack("<f", v) for v in vals)


def text(s):
    b = s.encode("ascii")[:80]
    return b + b"\0" * (80 - len(b))


def head(internal="8.2-00"):
    return i(231272, -160871, 251271, 1) + i(1022, 30001, 8, 80) + text(internal) + i(END)


def nodes(block, nodes_):
    data = b"".join(i(nid) + f(x, y, z) for nid, (x, y, z) in nodes_)
    return i(1001, block, 16, 16 * len(nodes_), 1, len(nodes_)) + data + i(END)


def elements(block, node_block, name, code, elems):
    d = {1: 2, 3: 3, 5: 4}[code]
    data = b""
    for eid, nodes_, sec in elems:
        ab = (sec, -1) if code == 1 else (-1, -1)
        data += i(20, code, 1, *ab, eid, *nodes_)
    hdr = i(node_block) + text(name) + f(-1.0, -1.0, -1.0) + i(1, len(elems), 1)
    return i(1007, block, 116, len(elems) * (d + 6) * 4) + hdr + data + i(END)


def geometry(title, ids):
    return (i(1008, 1, 92, 104 + 4 * len(ids)) + text(title) + i(1)
            + i(1) + text("") + f(0.0) + i(len(ids), 0, -1, -1, *ids) + i(END))


def pipe(sec, od, wt):
    return i(1028, sec, 12, 20, 1) + i(12, 1, 2) + f(od, wt) + i(END)


def trans(result, eblock, vals):
    return i(1026, result, 16, 48, -1, eblock) + f(*vals) + i(END)


def view(steps, r):
    out = i(1027, 1, 92, len(steps) * (r + 23) * 4) + text(" ") + i(len(steps))
    for k, (name, time) in enumerate(steps, start=1):
        ids = range((k - 1) * r + 1, k * r + 1)
        out += i(k) + text("Inc. Nr.: %d, %s" % (k, name)) + f(time) + i(r, *ids)
    return out + i(END)


def series(job, ser):
    p = len(ser[0][1])
    out = i(1016, 1, 276, len(ser) * (p + 12) * 8) + text("Job name: " + job)
    out += text("Time (s)") + text("Value") + i(*[2137108966] * 6) + i(len(ser))
    for name, xs, ys in ser:
        out += text(name) + f(1.0, 1.0, 1.0) + i(len(xs))
        for x, y in zip(xs, ys):
            out += f(x, y)
    return out + i(END)


TEXT85 = "".join(chr(ord("A") + k % 26) for k in range(85))

FIXTURES = {
    "open_close.vtf": head(),
    "nodes_empty.vtf": head() + nodes(4, []),
    "nodes_two.vtf": head() + nodes(8, [(101, (1.5, -2.25, 0.1)), (102, (100000.0, 3.0, -7.125))]),
    "elements_quad.vtf": head() + elements(8, 8, "B-TRACK", 5, [(99981, (1, 2, 6, 5), 0)]),
    "elements_beams.vtf": head() + elements(9, 9, "J-TRACK", 1,
                                            [(99983, (3, 4), 99999), (99984, (7, 8), 99999)]),
    "elements_triangle.vtf": head() + elements(1, 1, "BARGE", 3, [(7, (1, 2, 3), 0)]),
    "geometry.vtf": head() + geometry("Jacket Upending with Tidewright", [4, 10, 11]),
    "pipe.vtf": head() + pipe(12, 1.2, 0.05),
    "transresult.vtf": head() + trans(3, 4, [1.0, 0.0, 0.0, 0.0, 0.6, -0.8, 0.0, 0.8, 0.6, 10.5, -2.0, 0.1]),
    "viewtrans.vtf": head() + view([("Increment Nr.:00001", 0.0), ("Increment Nr.:00002", 0.5)], 2),
    "series.vtf": head() + series("JOBX", [("SURGE", [0.0, 0.1], [1.0, -2.5]),
                                          ("HEAVE", [0.0, 0.1], [3.25, 1.0e-3])]),
    "text_cut.vtf": head(TEXT85[:80]),
}

if __name__ == "__main__":
    for name, data in FIXTURES.items():
        with open(name, "wb") as fh:
            fh.write(data)
