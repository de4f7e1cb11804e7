#!/usr/bin/env python3
"""Reads the report definitions at the end of a deliverable file, written from docs/definition-format.md alone.

    read_library.py FILE

Prints one line for each definition, in name order, of fields split by a vertical bar:
name | record count | result columns (name:type:width) | arguments (name:type) | sort keys | group keys |
filter | for each band, its objects (kind code and name) | the statement, its host variables put back, its line
breaks written as \\n. Exits 1 with a message on anything that doesn't fit the format.
"""
import struct
import sys

BLOCK = 512
NODE = 3072
BANDS = [(8, "header"), (9, "footer"), (10, "detail"), (11, "summary"), (12, "graphs"), (13, "texts")]


class Damaged(Exception):
    pass


def u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def block(file, offset, mark, size=BLOCK):
    data = file[offset:offset + size]
    if len(data) != size or data[:4] != mark:
        raise Damaged(f"no {mark.decode()} block at offset {offset}")
    return data


def directory(file):
    header = u32(block(file, len(file) - BLOCK, b"TRL*"), 4)
    if block(file, header, b"HDR*")[18:22] != b"0500":
        raise Damaged("unknown version")
    block(file, header + BLOCK, b"FRE*")
    entries, waiting, seen = {}, [header + 2 * BLOCK], set()
    while waiting:
        offset = waiting.pop()
        if offset in seen:
            raise Damaged("the directory loops")
        seen.add(offset)
        node = block(file, offset, b"NOD*", NODE)
        waiting += [child for child in (u32(node, 4), u32(node, 12)) if child]
        at = 32
        for _ in range(u16(node, 18)):
            if node[at:at + 8] != b"ENT*0500":
                raise Damaged("a directory entry is missing")
            name_length = u16(node, at + 22)
            name = node[at + 24:at + 24 + name_length].decode()
            entries[name] = (u32(node, at + 8), u32(node, at + 12))
            at += 24 + u16(node, at + 20) + name_length
    return entries


def contents(file, first, size):
    data, offset, seen = b"", first, set()
    while offset:
        if offset in seen:
            raise Damaged("data blocks loop")
        seen.add(offset)
        piece = block(file, offset, b"DAT*")
        data += piece[10:10 + u16(piece, 8)]
        offset = u32(piece, 4)
    if len(data) != size:
        raise Damaged("an entry's blocks don't add up to its size")
    return data


class Records:
    def __init__(self, data):
        if data[:8] != b"PDW0505\0":
            raise Damaged("no definition")
        self.records, at = [], 12
        for _ in range(u32(data, 8)):
            length = u32(data, at)
            self.records.append(data[at + 4:at + 4 + length])
            at += 4 + length
        if at != len(data):
            raise Damaged("the records don't fill the entry")

    def __getitem__(self, number):
        if not 1 <= number <= len(self.records):
            raise Damaged(f"no record {number}")
        return self.records[number - 1]

    def field(self, number, index):
        return u32(self[number], 4 * index)

    def string(self, number):
        if not number:
            return ""
        text = self[number]
        if not text.endswith(b"\0"):
            raise Damaged(f"record {number} is no string")
        return text[:-1].decode("latin-1")

    def source(self, number):
        """The source text of a value record (its field 1), or empty for none."""
        return self.string(self.field(number, 1)) if number else ""

    def items(self, number):
        """The pairs of fields of a sort, host-variable or argument list."""
        if not number:
            return []
        data = self[number]
        return [(u32(data, 4 + 8 * i), u32(data, 8 + 8 * i)) for i in range(u16(data, 0))]


def objects(records, band):
    if not band:
        return []
    found, number, seen = [], records.field(band, 4), set()
    while number:
        if number in seen:
            raise Damaged("an object chain loops")
        seen.add(number)
        found.append(f"{records.field(number, 8) & 0xffff}{records.string(records.field(number, 2))}")
        number = records.field(number, 0)
    return found


def describe(name, data):
    records = Records(data)
    top = records[1]
    if len(top) != 852 or top[:4] != b"pdw\0":
        raise Damaged("record 1 is no definition header")
    table = records.field(1, 7)
    count = u16(records[table], 226) - 1
    columns = []
    for i in range(count):
        base = 316 + 64 * i
        column = records[table][base:base + 64]
        kind = {1: "text", 2: "number", 3: "date", 10: "decimal"}[u32(column, 56) >> 16 & 0xff]
        columns.append(f"{records.string(u32(column, 12))}:{kind}:{u32(column, 52)}")
    arguments = [(records.string(n), {1: "text", 2: "number", 0x10002: "list"}[t])
                 for n, t in records.items(records.field(table, 3))]
    pieces = records.string(records.field(table, 26)).split("\x01")
    variables = records.items(records.field(table, 2))
    if len(pieces) != len(variables) + 1:
        raise Damaged("the host variables don't fit the statement")
    statement = pieces[0]
    for (variable, position), piece in zip(variables, pieces[1:]):
        if (position & 0xffff) >= len(arguments):
            raise Damaged("a host variable takes no argument")
        statement += records.string(variable) + piece
    sort = [records.source(key) + (" desc" if direction & 0xff else "")
            for key, direction in records.items(records.field(table, 1))]
    groups, group = [], records.field(1, 14)
    bands = [f"{label}:{','.join(objects(records, records.field(1, at)))}" for at, label in BANDS]
    while group:
        level = (records.field(group, 7) - 0x10000) + 1
        groups.append(f"{level}:{records.source(records.field(group, 10))}")
        bands += [f"head{level}:{','.join(objects(records, records.field(group, 2)))}",
                  f"trail{level}:{','.join(objects(records, records.field(group, 3)))}"]
        group = records.field(group, 0)
        if len(groups) > 3:
            raise Damaged("too many groups")
    fields = [name, str(len(records.records)), ",".join(columns),
              ",".join(f"{n}:{t}" for n, t in arguments), ",".join(sort), ",".join(groups),
              records.source(records.field(table, 21)), " ".join(bands), statement.replace("\n", "\\n")]
    return "|".join(fields)


def main():
    file = open(sys.argv[1], "rb").read()
    try:
        entries = directory(file)
        for name in sorted(entries):
            if name.endswith(".dwo"):
                print(describe(name[:-4], contents(file, *entries[name])))
    except (Damaged, struct.error, KeyError, IndexError) as error:
        sys.exit(f"{sys.argv[1]}: {error}")


if __name__ == "__main__":
    main()
