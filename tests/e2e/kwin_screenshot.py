# SPDX-License-Identifier: MIT
"""Saves KWin's whole workspace as a PNG file: kwin_screenshot.py PATH.

KWin's ScreenShot2 interface writes the picture's raw pixels into a pipe it is handed and tells
their layout in its answer; ImageMagick's convert turns them into the file. Run it with Debian's
python3, inside KWin's D-Bus session; KWin must run with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1, or
it answers only programs that its desktop files name.
"""

import os
import subprocess
import sys
import threading

import dbus

# QImage::Format_ARGB32_Premultiplied and QImage::Format_RGB32: a 32-bit word a pixel, which a
# little-endian machine keeps as blue, green, red and alpha bytes. The screen is opaque, so the
# premultiplied colours are the colours.
BGRA_FORMATS = (5, 6)
CONVERT = "/usr/bin/convert"


def capture(path):
    shot = dbus.Interface(dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                          "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    pixels = bytearray()

    def read_all():
        with os.fdopen(read_end, "rb") as pipe:
            for chunk in iter(lambda: pipe.read(1 << 16), b""):
                pixels.extend(chunk)

    # KWin writes the pixels after its answer; a picture larger than the pipe would stall it
    # without a reader at the other end.
    reader = threading.Thread(target=read_all)
    reader.start()
    try:
        layout = shot.CaptureWorkspace({"include-cursor": False}, dbus.types.UnixFd(write_end))
    finally:
        os.close(write_end)
    reader.join()

    width, height, stride = int(layout["width"]), int(layout["height"]), int(layout["stride"])
    if int(layout["format"]) not in BGRA_FORMATS:
        raise SystemExit(f"KWin sent pixels in QImage format {int(layout['format'])}")
    if len(pixels) < stride * height:
        raise SystemExit(f"KWin sent {len(pixels)} bytes for {width}×{height} pixels of {stride} bytes a row")
    rows = b"".join(pixels[row * stride:row * stride + width * 4] for row in range(height))
    subprocess.run([CONVERT, "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off", path],
                   input=rows, check=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: kwin_screenshot.py PATH")
    capture(sys.argv[1])
