"""Reads and writes 8-bit RGB/RGBA PNGs and measures how far two pictures of the same size differ."""
import struct
import zlib


def read_png(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA, non-interlaced PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, line, previous, channels)
        rows.append(line if channels == 4 else with_alpha(line))
        previous = line
    return width, height, rows


def unfilter(kind, line, previous, bpp):
    if kind == 1:
        for i in range(bpp, len(line)):
            line[i] = (line[i] + line[i - bpp]) & 255
    elif kind == 2:
        for i in range(len(line)):
            line[i] = (line[i] + previous[i]) & 255
    elif kind == 3:
        for i in range(len(line)):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b, c = previous[i], previous[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    elif kind != 0:
        raise ValueError(f"bad PNG filter {kind}")


def with_alpha(rgb):
    out = bytearray(len(rgb) // 3 * 4)
    out[0::4], out[1::4], out[2::4], out[3::4] = rgb[0::3], rgb[1::3], rgb[2::3], b"\xff" * (len(rgb) // 3)
    return out


def write_png(path, width, rows):
    """Writes RGBA rows as a PNG."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


# A pixel counts as clearly different when a colour channel is more than this away from the
# other picture's pixel at the same place and from each of its eight neighbours: below it, or
# one pixel over, are the rounding, filtering and sub-pixel placing of two renderers drawing
# the same scene; a missing or extra picture, a wrong text or colour stays clearly different.
CHANNEL_TOLERANCE = 48


def channel_distance(row_a, x, row_b, xb):
    return max(abs(row_a[x] - row_b[xb]), abs(row_a[x + 1] - row_b[xb + 1]), abs(row_a[x + 2] - row_b[xb + 2]))


def compare(a, b, diff_path=None):
    """Mean channel difference (0..255, pixel against pixel) and the share of clearly different
    pixels. With diff_path, writes those red over a faded copy of `a`."""
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        raise ValueError(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
    total, far = 0, []
    for y, (row_a, row_b) in enumerate(zip(ra, rb)):
        total += sum(abs(p - q) for p, q in zip(row_a, row_b)) - sum(abs(p - q) for p, q in zip(row_a[3::4], row_b[3::4]))
        for x in range(0, 4 * wa, 4):
            if channel_distance(row_a, x, row_b, x) <= CHANNEL_TOLERANCE:
                continue
            near = any(channel_distance(row_a, x, rb[ny], nx) <= CHANNEL_TOLERANCE
                       for ny in range(max(0, y - 1), min(ha, y + 2))
                       for nx in range(max(0, x - 4), min(4 * wa, x + 8), 4))
            if not near:
                far.append((x, y))
    if diff_path:
        rows = [bytearray(((r[x] + r[x + 1] + r[x + 2]) // 6 + 128 for x in range(0, 4 * wa, 4) for _ in range(4)))
                for r in ra]
        for row in rows:
            row[3::4] = b"\xff" * wa
        for x, y in far:
            rows[y][x:x + 4] = b"\xff\x00\x00\xff"
        write_png(diff_path, wa, rows)
    return total / (3 * wa * ha), len(far) / (wa * ha)
