#!/usr/bin/env python3
"""Writes the seeds that are not text: small TrueType fonts, printers' answers in IPP, and XML in encodings
whose bytes are not ASCII's."""
import pathlib
import struct

HERE = pathlib.Path(__file__).parent


def font(tables):
    """A TrueType file of the tables, in tag order, as the converter reads them."""
    directory = struct.pack(">IHHHH", 0x10000, len(tables), 0, 0, 0)
    contents = b""
    offset = 12 + 16 * len(tables)
    for tag in sorted(tables):
        table = tables[tag]
        directory += tag.encode() + struct.pack(">III", 0, offset + len(contents), len(table))
        contents += table + b"\0" * (-len(table) % 4)
    return directory + contents


def head(long_offsets):
    return (struct.pack(">IIII", 0x10000, 0x28000, 0, 0x5F0F3CF5) + struct.pack(">HH", 0, 2048) + bytes(16)
            + struct.pack(">hhhhHhhhh", -512, -1024, 2048, 3072, 0, 0, 0, long_offsets, 0))


def glyphs(count, long_offsets):
    outlines = bytes(range(10)) * count
    offsets = [10 * i for i in range(count + 1)]
    loca = struct.pack(f">{count + 1}I", *offsets) if long_offsets else struct.pack(
        f">{count + 1}H", *(o // 2 for o in offsets))
    return {"loca": loca, "glyf": outlines, "maxp": struct.pack(">IH", 0x5000, count)}


def post_with_names(names):
    standard = [0, 36]  # .notdef and A of the standard Macintosh order
    indices = standard + [258 + i for i in range(len(names))]
    pascal = b"".join(bytes([len(n)]) + n for n in names)
    return (struct.pack(">IIhhIIIII", 0x20000, 0, -100, 50, 0, 100, 200, 0, 0)
            + struct.pack(f">H{len(indices)}H", len(indices), *indices) + pascal)


def name_table():
    text = "Seed Sans".encode("utf-16-be")
    return struct.pack(">HHH", 0, 1, 18) + struct.pack(">HHHHHH", 3, 1, 0x409, 6, len(text), 0) + text


def ipp(status, groups):
    """An IPP message: version 2.0, the status, request 1, and groups of (tag, [(value tag, name, bytes)])."""
    message = struct.pack(">BBHI", 2, 0, status, 1)
    for group, attributes in groups:
        message += bytes([group])
        for tag, name, value in attributes:
            message += bytes([tag]) + struct.pack(">H", len(name)) + name.encode()
            message += struct.pack(">H", len(value)) + value
    return message + b"\x03"


def member(tag, name, value):
    """The attributes of one member of a collection."""
    return [(0x4A, "", name.encode()), (tag, "", value)]


def collection(name, members):
    """A collection value; `name` is empty for a further value of a set."""
    return [(0x34, name, b"")] + members + [(0x37, "", b"")]


def integer(number):
    return struct.pack(">i", number)


def media(key, color, kind, width, length):
    size = collection("", member(0x21, "x-dimension", integer(width)) + member(0x21, "y-dimension", integer(length)))
    return (member(0x44, "media-key", key.encode()) + member(0x44, "media-color", color.encode())
            + member(0x44, "media-type", kind.encode()) + member(0x21, "media-weight-metric", integer(90))
            + member(0x21, "media-hole-count", integer(3)) + member(0x44, "media-front-coating", b"glossy")
            + [(0x4A, "", b"media-size")] + size)


def main():
    fonts = HERE / "type42"
    fonts.mkdir(exist_ok=True)
    two = {"head": head(1), "post": post_with_names([b"star", b"moon"]), "name": name_table(),
           **glyphs(4, True)}
    (fonts / "named_glyphs.ttf").write_bytes(font(two))
    short = {"head": head(0), "post": struct.pack(">IIhhIIIII", 0x30000, 0, 0, 0, 0, 0, 0, 0, 0),
             "name": name_table(), **glyphs(3, False)}
    (fonts / "short_offsets.ttf").write_bytes(font(short))

    replies = HERE / "ipp_reply"
    replies.mkdir(exist_ok=True)
    charset = (0x47, "attributes-charset", b"utf-8")
    language = (0x48, "attributes-natural-language", b"en")
    database = (collection("media-col-database", media("bond-a4", "white", "stationery", 21000, 29700))
                + collection("", media("blue-letter", "blue", "pre-printed", 21590, 27940))
                + collection("", media("sand-tabs", "sand", "tab-stock", 22860, 27940)))
    (replies / "media_database").write_bytes(ipp(0, [(0x01, [charset, language]), (0x04, database)]))
    (replies / "refused").write_bytes(ipp(0x0400, [(0x01, [charset, language])]))
    ready = collection("media-col-ready", media("", "custom1", "labels", 10000, 14800))
    (replies / "ready_with_text").write_bytes(
        ipp(1, [(0x01, [charset, language, (0x41, "status-message", b"ok")]), (0x04, ready)]))

    scans = HERE / "xml_scan"
    scans.mkdir(exist_ok=True)
    document = ('<?xml version="1.0" encoding="{}"?>\n<!DOCTYPE a [<!-- <b c="" d=""> --><?p <e f=""?>]>\n'
                '<a x="{}" xmlns:p="urn:p"><![CDATA[<g h="" i="">]]><!-- <j k=""> --><p:l m=""/></a>\n')
    for name, codec, text in [("UTF-16", "utf-16", "é"), ("IBM037", "cp037", "[é]"), ("IBM500", "cp500", "[!]"),
                              ("ISO-8859-1", "latin-1", "é"), ("UTF-32BE", "utf-32-be", "é"),
                              ("Shift_JIS", "shift_jis", "日本"), ("ISO-2022-JP", "iso2022_jp", "日本")]:
        (scans / f"{codec}.xml").write_bytes(document.format(name, text).encode(codec))


if __name__ == "__main__":
    main()
