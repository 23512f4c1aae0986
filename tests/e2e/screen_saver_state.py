"""The X screen-saver extension's view of the display: "set SECONDS" sets the saver's time-out
(as `xset s SECONDS` does); "state" prints the saver's state (off, on, cycle or disabled)."""
import ctypes
import sys


class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong),
                ("event_mask", ctypes.c_ulong)]


def main(command, seconds=None):
    xlib = ctypes.CDLL("libX11.so.6")
    xss = ctypes.CDLL("libXss.so.1")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XSetScreenSaver.argtypes = [ctypes.c_void_p] + [ctypes.c_int] * 4
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    if command == "set":
        xlib.XSetScreenSaver(display, int(seconds), 0, 1, 1)  # blank the screen, no cycling
        xlib.XSync(display, 0)
        return
    info = Info()
    if not xss.XScreenSaverQueryInfo(display, xlib.XDefaultRootWindow(display), ctypes.byref(info)):
        sys.exit("no screen-saver extension")
    print({0: "off", 1: "on", 2: "cycle", 3: "disabled"}.get(info.state, info.state))


if __name__ == "__main__":
    main(*sys.argv[1:])
