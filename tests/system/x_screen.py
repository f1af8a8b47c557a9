# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

"""The X side of the system tests: the windows on a display, their
properties, a ping that the window's owner answers from its event loop, a
barrier after which the window manager has handled all requests made before,
and keys of their own for the letters a test types that the keyboard lacks.

    x_screen.py keys TEXT    gives TEXT's letters keys of their own on $DISPLAY
    x_screen.py popup PID    succeeds when a menu or other popup of PID is mapped
"""
import os
import select
import subprocess
import sys
import time

from Xlib import X, Xatom, display as xdisplay, error as xerror, protocol

WAIT_LIMIT = 5.0  # seconds for the window manager to act on a request


class NoAnswer(Exception):
    """The owner of a window did not answer a ping in time: it hangs."""


class Screen:
    """The X side: windows, their properties, pings and a window-manager barrier."""

    def __init__(self):
        self.display = xdisplay.Display()
        self.display.set_error_handler(lambda *args: None)  # windows may vanish under us
        self.root = self.display.screen().root
        # Pings come back to the root window for its structure listeners.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        atom = lambda name: self.display.intern_atom(name)
        self.protocols = atom("WM_PROTOCOLS")
        self.ping_atom = atom("_NET_WM_PING")
        self.pid_atom = atom("_NET_WM_PID")
        self.name_atom = atom("_NET_WM_NAME")
        self.utf8 = atom("UTF8_STRING")
        self.client_list = atom("_NET_CLIENT_LIST")
        self.stacking = atom("_NET_CLIENT_LIST_STACKING")
        self.active = atom("_NET_ACTIVE_WINDOW")
        self.close_request = atom("_NET_CLOSE_WINDOW")
        self.restack = atom("_NET_RESTACK_WINDOW")
        self.extents_request = atom("_NET_REQUEST_FRAME_EXTENTS")
        self.extents = atom("_NET_FRAME_EXTENTS")
        self.has_wm = self.root.get_full_property(atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType) is not None
        # An unmapped window of our own whose frame extents the window manager
        # sets on request: once that arrives it has handled all that came before.
        self.probe = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                             event_mask=X.PropertyChangeMask)
        self.serial = 0
        self.display.flush()

    def property(self, window, atom, kind=X.AnyPropertyType):
        try:
            prop = window.get_full_property(atom, kind)
        except xerror.XError:
            return None
        return prop.value if prop is not None else None

    def window(self, wid):
        return self.display.create_resource_object("window", wid)

    def pid(self, window):
        value = self.property(window, self.pid_atom, Xatom.CARDINAL)
        return int(value[0]) if value is not None and len(value) else None

    def title(self, window):
        value = self.property(window, self.name_atom, self.utf8)
        if value is None:
            value = self.property(window, Xatom.WM_NAME)
        if value is None:
            return ""
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def transient_for(self, window):
        try:
            parent = window.get_wm_transient_for()
        except xerror.XError:
            return None
        return parent.id if parent is not None else None

    def managed(self):
        """Client windows the window manager manages, bottom to top."""
        value = self.property(self.root, self.stacking if self.has_wm else self.client_list)
        if value is None and not self.has_wm:
            return [c.id for c in self.top_level() if self.viewable(c)]
        return list(value) if value is not None else []

    def top_level(self):
        try:
            return self.root.query_tree().children
        except xerror.XError:
            return []

    def viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except xerror.XError:
            return False

    def popups(self, pid):
        """Mapped override-redirect windows (menus, tool tips) of the process."""
        found = []
        for child in self.top_level():
            try:
                attributes = child.get_attributes()
            except xerror.XError:
                continue
            if attributes.override_redirect and attributes.map_state == X.IsViewable and self.pid(child) == pid:
                found.append(child.id)
        return found

    def wm_menus(self):
        """The window manager's own menus: mapped windows it frames no client in."""
        frames = {self.frame(wid) for wid in self.managed()}
        found = []
        for child in self.top_level():
            try:
                attributes = child.get_attributes()
            except xerror.XError:
                continue
            if (attributes.map_state == X.IsViewable and not attributes.override_redirect
                    and child.id not in frames and self.pid(child) is None):
                found.append(child.id)
        return found

    def geometry(self, wid):
        """x, y, width, height of a window's inside, in screen coordinates."""
        window = self.window(wid)
        try:
            size = window.get_geometry()
            origin = self.root.translate_coords(window, 0, 0)
        except xerror.XError:
            return None
        return origin.x, origin.y, size.width, size.height

    def active_window(self):
        value = self.property(self.root, self.active)
        return int(value[0]) if value is not None and len(value) else None

    def activate(self, wid):
        if not self.has_wm:
            return
        message = protocol.event.ClientMessage(window=self.window(wid), client_type=self.active,
                                               data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()
        deadline = time.monotonic() + WAIT_LIMIT
        while self.active_window() != wid and time.monotonic() < deadline:
            self.wait_events(lambda event: False, 0.01)

    def raise_window(self, wid):
        message = protocol.event.ClientMessage(window=self.window(wid), client_type=self.restack,
                                               data=(32, [2, X.NONE, X.Above, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()
        self.wm_barrier()

    def frame(self, wid):
        """The window's ancestor just below the root: its frame under a window manager."""
        window = self.window(wid)
        try:
            while True:
                parent = window.query_tree().parent
                if parent.id == self.root.id:
                    return window.id
                window = parent
        except xerror.XError:
            return None

    def top_at(self, x, y):
        """The top-level window (a frame) under the pointer, moved to x, y."""
        run_tool("mousemove", str(x), str(y))
        child = self.root.query_pointer().child
        return child.id if hasattr(child, "id") else None

    def close(self, wid):
        """The window manager's close, as from the title bar's close box."""
        message = protocol.event.ClientMessage(window=self.window(wid), client_type=self.close_request,
                                               data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()

    def wait_events(self, wanted, timeout):
        """Reads events until one satisfies `wanted` or the time is up."""
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                if wanted(self.display.next_event()):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.display.fileno()], [], [], min(left, 0.05))
            # pending_events() reads what arrived.

    def ping(self, wid, still_running, limit):
        """Seconds until the window's owner answers a ping; None if it ends first."""
        self.serial = (self.serial + 1) & 0x7FFFFFFF
        serial = self.serial
        message = protocol.event.ClientMessage(window=self.window(wid), client_type=self.protocols,
                                               data=(32, [self.ping_atom, serial, wid, 0, 0]))
        start = time.monotonic()
        self.window(wid).send_event(message, event_mask=0)
        self.display.flush()

        def answered(event):
            return (event.type == X.ClientMessage and event.window.id == self.root.id
                    and event.client_type == self.protocols and event.data[1][0] == self.ping_atom
                    and event.data[1][1] == serial)

        while True:
            if self.wait_events(answered, 0.05):
                return time.monotonic() - start
            if not still_running():
                return None
            if time.monotonic() - start > limit:
                raise NoAnswer("no answer to a ping within %.0f s" % limit)

    def wm_barrier(self):
        if not self.has_wm:
            self.display.sync()
            return
        message = protocol.event.ClientMessage(window=self.probe, client_type=self.extents_request,
                                               data=(32, [0, 0, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()
        self.wait_events(lambda event: event.type == X.PropertyNotify and event.window.id == self.probe.id
                         and event.atom == self.extents, WAIT_LIMIT)


# xdotool reads the text it types in the locale's encoding. C.UTF-8 comes as
# a folder of its own with the C library; the program's ru_RU.UTF-8 lives in
# the machine's locale archive, which locale-gen deletes and rebuilds while
# other programs run, and an xdotool started in that moment types no Cyrillic.
TOOL_ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8")


def keysym(letter):
    """The keysym of a letter: Latin-1 ones are their code, the others Unicode's."""
    code = ord(letter)
    return code if 0x20 <= code <= 0xFF else 0x1000000 + code


def bind_letters(display, text):
    """Gives every letter of text beyond ASCII, with its other case, a spare
    key of its own, so xdotool finds each on the keyboard. For a letter the
    keyboard lacks xdotool maps a spare key just before pressing it and
    another letter onto it next; a slow program reads the keyboard map only
    as it handles the press, by then the next one, and loses letters."""
    first = display.display.info.min_keycode
    count = display.display.info.max_keycode - first + 1
    mapping = display.get_keyboard_mapping(first, count)
    present = {symbol for symbols in mapping for symbol in symbols if symbol}
    spare = [first + index for index, symbols in enumerate(mapping) if not any(symbols)]
    wanted = []
    for letter in sorted(set(text)):
        if ord(letter) < 0x80 or keysym(letter) in present:
            continue
        pair = (keysym(letter.lower()), keysym(letter.upper())) if len(letter.upper()) == 1 else (keysym(letter),)
        present.update(pair)
        wanted.append(pair)
    if len(wanted) > len(spare) - 1:  # xdotool keeps one spare key for itself
        raise RuntimeError("%d letters to bind, %d spare keys" % (len(wanted), len(spare)))
    for code, pair in zip(spare, wanted):
        display.change_keyboard_mapping(code, [pair])
    display.sync()


def run_tool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, env=TOOL_ENVIRONMENT)


if __name__ == "__main__" and sys.argv[1:2] == ["keys"]:
    bind_letters(xdisplay.Display(), "".join(sys.argv[2:]))
if __name__ == "__main__" and sys.argv[1:2] == ["popup"]:
    sys.exit(0 if Screen().popups(int(sys.argv[2])) else 1)
