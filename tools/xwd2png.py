#!/usr/bin/env python3
"""Turns an X window dump (the framebuffer file Xvfb writes with -fbdir) into a PNG.

Reads the 24/32-bit TrueColor dumps Xvfb writes; anything else is refused with a message.
"""
import struct
import sys
import zlib


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 100:
        raise ValueError("not an X window dump: too short")
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        # Dumps are written in the server's byte order; try the other one.
        fields = struct.unpack("<25I", data[:100])
        header_size, version = fields[0], fields[1]
        if version != 7:
            raise ValueError("not an X window dump (version %d)" % version)
    width, height = fields[4], fields[5]
    byte_order = fields[7]
    bits_per_pixel = fields[11]
    bytes_per_line = fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    colormap_entries = fields[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError("unsupported depth: %d bits per pixel" % bits_per_pixel)
    offset = header_size + colormap_entries * 12
    need = offset + bytes_per_line * height
    if len(data) < need:
        raise ValueError("truncated dump: %d of %d bytes" % (len(data), need))

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"
    fmt = order + "I"
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * step]
        row = bytearray(b"\x00")
        for x in range(0, width * step, step):
            chunk = line[x:x + step]
            if step == 3:
                chunk = chunk + b"\x00" if order == "<" else b"\x00" + chunk
            pixel = struct.unpack(fmt, chunk)[0]
            row += bytes(((pixel & red_mask) >> rs, (pixel & green_mask) >> gs, (pixel & blue_mask) >> bs))
        rows.append(bytes(row))
    return width, height, b"".join(rows)


def write_png(path, width, height, raw):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: xwd2png.py DUMP OUT.png")
    try:
        width, height, raw = read_xwd(sys.argv[1])
    except (OSError, ValueError) as error:
        sys.exit("xwd2png: %s" % error)
    write_png(sys.argv[2], width, height, raw)


if __name__ == "__main__":
    main()
