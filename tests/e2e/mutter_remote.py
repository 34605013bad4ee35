# SPDX-License-Identifier: MIT
"""A pointer, a keyboard and screenshots on headless mutter, for the end-to-end tests.

Mutter alone has no screenshot call and takes input only from a remote desktop session, whose
pointer moves to a point of the screen only through a screen cast stream linked to it. Mutter ends
both sessions when the D-Bus connection that made them closes, so this process holds them for the
whole test and takes commands on standard input, one a line, answering each with a line on
standard output, "ok" or what went wrong:
  motion X Y                        moves the pointer to a point of the screen;
  button CODE pressed|released      a Linux button code (272 is the left button);
  key CODE...                       presses Linux key codes (28 is Return) in their order and
                                    releases them the other way round: "key 56 62" is Alt+F4;
  screenshot PATH                   saves the screen as a PNG file.
It answers "ready" once both sessions run. Run it with Debian's python3, inside mutter's D-Bus
session and runtime folder, where pipewire and wireplumber run too.
"""

import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
PROPERTIES = "org.freedesktop.DBus.Properties"
# The cursor drawn into the stream's frames: mutter sends a frame only when something on the
# screen changes, and a pointer moved by a pixel is such a change.
CURSOR_EMBEDDED = dbus.UInt32(1)
KEY_LEFT_SHIFT = 42
# How long mutter may take on a busy machine to offer its interfaces or a frame.
PATIENCE_SECONDS = 60
# How long one try at a frame may take: a GStreamer that failed to connect to PipeWire on a busy
# machine may wait for ever, where a new one connects.
CAPTURE_SECONDS = 15


class RemoteDesktop:
    def __init__(self, bus):
        # Mutter may take its names on the bus a moment after its Wayland socket is there.
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (bus.name_has_owner(REMOTE_DESKTOP) and bus.name_has_owner(SCREEN_CAST)):
            if time.monotonic() > deadline:
                raise SystemExit("mutter offers no remote desktop and screen cast on the bus")
            time.sleep(0.1)
        desktop = dbus.Interface(bus.get_object(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop"), REMOTE_DESKTOP)
        session = bus.get_object(REMOTE_DESKTOP, desktop.CreateSession())
        self.input = dbus.Interface(session, REMOTE_DESKTOP + ".Session")
        session_id = session.Get(REMOTE_DESKTOP + ".Session", "SessionId", dbus_interface=PROPERTIES)

        cast = dbus.Interface(bus.get_object(SCREEN_CAST, "/org/gnome/Mutter/ScreenCast"), SCREEN_CAST)
        cast_session = dbus.Interface(
            bus.get_object(SCREEN_CAST, cast.CreateSession({"remote-desktop-session-id": session_id})),
            SCREEN_CAST + ".Session",
        )
        # The empty connector is the primary monitor, the only one headless mutter has.
        self.stream = cast_session.RecordMonitor("", {"cursor-mode": CURSOR_EMBEDDED})
        stream = bus.get_object(SCREEN_CAST, self.stream)
        self.node = None
        loop = GLib.MainLoop()

        def stream_added(node):
            self.node = int(node)
            loop.quit()

        stream.connect_to_signal("PipeWireStreamAdded", stream_added, dbus_interface=SCREEN_CAST + ".Stream")
        self.input.Start()
        loop.run()
        parameters = stream.Get(SCREEN_CAST + ".Stream", "Parameters", dbus_interface=PROPERTIES)
        self.width, self.height = (int(value) for value in parameters["size"])
        # The first key of a remote desktop session reaches no window (mutter 43.8): a Shift key,
        # harmless wherever it goes, is that first key, so that the test's first Return counts.
        self.key(KEY_LEFT_SHIFT)

    def motion(self, x, y):
        self.input.NotifyPointerMotionAbsolute(self.stream, float(x), float(y))

    def button(self, code, state):
        if state not in ("pressed", "released"):
            raise ValueError(f"unknown button state {state}")
        self.input.NotifyPointerButton(int(code), state == "pressed")

    def key(self, *codes):
        for code in codes:
            self.input.NotifyKeyboardKeycode(dbus.UInt32(int(code)), True)
        for code in reversed(codes):
            self.input.NotifyKeyboardKeycode(dbus.UInt32(int(code)), False)

    def screenshot(self, path):
        """The next frame of the stream, while the pointer wiggles in the screen's bottom-right
        corner, away from any window, so that there is a next frame. On a busy machine GStreamer
        now and then fails to connect to PipeWire ("Failed to set pipeline to PAUSED"), or waits
        without a frame; it tries again."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self.capture(path, deadline):
            print("screenshot: gst-launch-1.0 failed, trying again", file=sys.stderr, flush=True)
            time.sleep(0.5)

    def capture(self, path, deadline):
        capture = subprocess.Popen(
            ["gst-launch-1.0", "-q", "pipewiresrc", f"path={self.node}", "always-copy=true", "num-buffers=1",
             "!", "videoconvert", "!", "pngenc", "!", "filesink", f"location={path}"],
            stdout=subprocess.DEVNULL,
        )
        wiggle = 0
        given_up = min(deadline, time.monotonic() + CAPTURE_SECONDS)
        while capture.poll() is None:
            if time.monotonic() > given_up:
                capture.kill()
                capture.wait()
                if given_up == deadline:
                    raise TimeoutError("no frame from the screen cast")
                return False
            wiggle ^= 1
            self.motion(self.width - 1 - wiggle, self.height - 1)
            time.sleep(0.1)
        if capture.returncode != 0 and time.monotonic() > deadline:
            raise RuntimeError(f"gst-launch-1.0 ended with status {capture.returncode}")
        return capture.returncode == 0


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    desktop = RemoteDesktop(dbus.SessionBus())
    commands = {"motion": desktop.motion, "button": desktop.button, "key": desktop.key,
                "screenshot": desktop.screenshot}
    print("ready", flush=True)
    for line in sys.stdin:
        try:
            name, *arguments = line.split()
            commands[name](*arguments)
            print("ok", flush=True)
        except Exception as error:  # the test reads the failure and ends with it
            print(f"'{line.strip()}' failed: {error!r}", flush=True)


if __name__ == "__main__":
    main()
