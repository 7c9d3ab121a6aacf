"""Packs bitmap strikes (BDF files) into one Windows raster font file (.fon): a New Executable
whose FONT resources are Windows 2.0 raster fonts of the ANSI character set, characters 32-255.
  bdf-to-fon.py OUT.fon FACE WEIGHT STRIKE...   STRIKE is BDF:POINTS:CELL_HEIGHT:ASCENT
Each strike's em is its BDF's PIXEL_SIZE; its cell is CELL_HEIGHT pixels high with the baseline
ASCENT pixels from the top (so its internal leading is CELL_HEIGHT - PIXEL_SIZE, as the character
height that Windows matches a request against is the cell height less the internal leading), at
96 pixels per inch. The BDF's ENCODING values are taken as Windows-1252 codes.
Uses only Python's standard library (run it with fontforge -lang=py -script, or any Python 3)."""
import struct
import sys

FIRST, LAST = 32, 255
RESOLUTION = 96
ANSI_CHARSET = 0
VARIABLE_PITCH_SWISS = 0x21


def read_bdf(path):
    """The em in pixels, the copyright notice's first sentence, and every encoded glyph as
    code: (advance, width, height, x, y, rows)."""
    glyphs, pixel_size, notice, glyph, rows = {}, None, "", None, None
    with open(path, encoding="latin-1") as bdf:
        for line in bdf:
            words = line.split()
            if not words:
                continue
            key = words[0]
            if key == "PIXEL_SIZE":
                pixel_size = int(words[1])
            elif key == "COPYRIGHT":
                notice = line.split(None, 1)[1].strip().strip('"').split(". ")[0]
            elif key == "STARTCHAR":
                glyph = {}
            elif key == "ENCODING":
                glyph["code"] = int(words[1])
            elif key == "DWIDTH":
                glyph["advance"] = int(words[1])
            elif key == "BBX":
                glyph["box"] = tuple(int(w) for w in words[1:5])
            elif key == "BITMAP":
                rows = []
            elif key == "ENDCHAR":
                width, height, x, y = glyph["box"]
                if FIRST <= glyph["code"] <= LAST:  # rows padded to whole bytes on the right
                    bits = [int(row, 16) >> (len(row) * 4 - width) for row in rows]
                    glyphs[glyph["code"]] = (glyph["advance"], width, height, x, y, bits)
                rows = None
            elif rows is not None:
                rows.append(words[0])
    if pixel_size is None:
        sys.exit(f"{path}: no PIXEL_SIZE")
    return pixel_size, notice, glyphs


def column_bytes(glyph, cell_height, ascent):
    """The glyph as a Windows raster font stores it: byte columns of 8 pixels, each from the top
    of the cell to its bottom; pixels beyond the advance or the cell are cut."""
    advance, width, height, x0, y0, rows = glyph
    cell = [[0] * advance for _ in range(cell_height)]
    for r, row in enumerate(rows):
        top = ascent - (y0 + height) + r
        for c in range(width):
            if row >> (width - 1 - c) & 1:
                x = x0 + c
                if 0 <= top < cell_height and 0 <= x < advance:
                    cell[top][x] = 1
    out = bytearray()
    for column in range((advance + 7) // 8):
        for line in cell:
            byte = 0
            for bit in range(8):
                x = column * 8 + bit
                if x < advance and line[x]:
                    byte |= 0x80 >> bit
            out.append(byte)
    return bytes(out)


def raster_font(face, weight, points, cell_height, ascent, pixel_size, glyphs, copyright_text):
    """One Windows 2.0 raster font (the FONT resource)."""
    blank = (glyphs[32][0], 0, 0, 0, 0, [])
    default = ord("?")
    codes = list(range(FIRST, LAST + 1))
    widths = [glyphs.get(code, blank)[0] for code in codes]
    bitmaps = [column_bytes(glyphs.get(code, blank), cell_height, ascent) for code in codes]
    header_size, entry_size = 118, 4
    table_size = (len(codes) + 1) * entry_size  # and one for the space past the last character
    bits_offset = header_size + table_size
    table, data, offset = bytearray(), bytearray(), bits_offset
    for width, bitmap in zip(widths, bitmaps):
        table += struct.pack("<HH", width, offset)
        data += bitmap
        offset += len(bitmap)
    table += struct.pack("<HH", widths[0], bits_offset)
    face_offset = bits_offset + len(data)
    body = bytes(table) + bytes(data) + face.encode("latin-1") + b"\0"
    size = header_size + len(body)
    if size > 0xFFFF:
        sys.exit(f"{face} {points} pt: {size} bytes, more than a Windows 2.0 raster font holds")
    width_bytes = sum((w + 7) // 8 for w in widths)
    header = struct.pack(
        "<HI60sHHHHHHHBBBHBHHBHHBBBBHIIIIB",
        0x0200, size, copyright_text.encode("latin-1", "replace")[:59], 0, points, RESOLUTION,
        RESOLUTION, ascent, cell_height - pixel_size, 0, 0, 0, 0, weight, ANSI_CHARSET, 0,
        cell_height, VARIABLE_PITCH_SWISS, glyphs.get(ord("x"), blank)[0], max(widths), FIRST, LAST,
        default - FIRST, 0, width_bytes + width_bytes % 2, 0, face_offset, 0, bits_offset, 0)
    assert len(header) == header_size
    return header + body


def font_directory(fonts, face):
    """The FONTDIR resource: each font's header as far as its face offset, then its names."""
    out = bytearray(struct.pack("<H", len(fonts)))
    for ordinal, font in enumerate(fonts, 1):
        out += struct.pack("<H", ordinal) + font[:109] + bytes(4) + b"\0"
        out += face.encode("latin-1") + b"\0"
    return bytes(out)


def new_executable(module, description, resources):
    """A New Executable that holds only resources: (type, [data...]) pairs, ids from 1."""
    shift = 4
    align = 1 << shift
    ne_offset = 64
    resource_table = bytearray(struct.pack("<H", shift))
    entries = sum(len(items) for _, items in resources)
    table_size = 2 + sum(8 + 12 * len(items) for _, items in resources) + 2
    resident = bytes([len(module)]) + module.encode("latin-1") + b"\0\0" + b"\0"
    imported = b"\0"
    entry_table = b"\0\0"
    nonresident = bytes([len(description)]) + description.encode("latin-1") + b"\0\0" + b"\0"
    resource_at = ne_offset + 64
    resident_at = resource_at + table_size
    modref_at = imported_at = resident_at + len(resident)
    entry_at = imported_at + len(imported)
    nonresident_at = entry_at + len(entry_table)
    data_at = -(-(nonresident_at + len(nonresident)) // align) * align
    data = bytearray()
    for type_id, items in resources:
        resource_table += struct.pack("<HHI", 0x8000 | type_id, len(items), 0)
        for number, item in enumerate(items, 1):
            start = data_at + len(data)
            length = -(-len(item) // align) * align
            resource_table += struct.pack(
                "<HHHHI", start >> shift, length >> shift, 0x1C30, 0x8000 | number, 0)
            data += item + bytes(length - len(item))
    resource_table += b"\0\0"
    assert len(resource_table) == table_size and entries > 0
    ne = struct.pack(
        "<2sBBHHIHHHHIIHHHHHHHHIHHHBBHHHH",
        b"NE", 5, 10, entry_at - ne_offset, len(entry_table), 0, 0x8000, 0, 0, 0, 0, 0, 0, 0,
        len(nonresident), 64, resource_at - ne_offset, resident_at - ne_offset,
        modref_at - ne_offset, imported_at - ne_offset, nonresident_at, 0, shift, 0, 2, 0, 0, 0,
        0, 0x0300)
    assert len(ne) == 64
    mz = bytearray(64)
    mz[0:2] = b"MZ"
    struct.pack_into("<I", mz, 0x3C, ne_offset)
    head = bytes(mz) + ne + bytes(resource_table) + resident + imported + entry_table + nonresident
    return head + bytes(data_at - len(head)) + bytes(data)


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    out, face, weight = argv[1], argv[2], int(argv[3])
    fonts, points_list = [], []
    for strike in argv[4:]:
        path, points, cell_height, ascent = strike.rsplit(":", 3)
        pixel_size, notice, glyphs = read_bdf(path)
        if 32 not in glyphs:
            sys.exit(f"{path}: no space character")
        fonts.append(raster_font(face, weight, int(points), int(cell_height), int(ascent),
                                 pixel_size, glyphs, notice))
        points_list.append(points)
    description = f"FONTRES 100,{RESOLUTION},{RESOLUTION} : {face} {','.join(points_list)}"
    module = "".join(c for c in face.upper() if c.isalnum())[:8]
    with open(out, "wb") as fon:
        fon.write(new_executable(module, description, [(7, [font_directory(fonts, face)]),
                                                       (8, fonts)]))


main(sys.argv)
