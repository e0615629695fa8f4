#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads a running program's widgets as a screen reader does, over the accessibility bus that the
# session bus's org.a11y.Bus names (lib.sh's accessibility_bus starts both):
#   a11y.py PID cell TABLE COLUMN ROW   prints "X Y WIDTH HEIGHT" on the screen, a tab, the text
#                                        of the cell in the column headed COLUMN
#   a11y.py PID focused                 prints the role and name of the widget with the focus
#   a11y.py PID menu ITEM...            prints "listening", then, as each named menu item takes
#                                        the focus, the items of its menu, one a line:
#                                        "ROLE:NAME:checked" or "ROLE:NAME:not checked"
#   a11y.py PID text-events NAME SECONDS listens as a screen reader does for SECONDS and prints
#                                        "inserted N removed M": the text-changed events of
#                                        the program's widget named NAME
# End-to-end tests find a place to click, or wait for a button to take the keyboard, this way:
# by what the program says its widgets are, not by where a font happens to put them. Exits 1,
# saying why, when the program or the widget is not (yet) there.
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
STATE_FOCUSED = 12
SCREEN = dbus.UInt32(0)


def program(bus, pid):
    """The program's name on the bus."""
    daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                            "org.freedesktop.DBus")
    for name in daemon.ListNames():
        if name.startswith(":") and name != bus.get_unique_name():
            if daemon.GetConnectionUnixProcessID(name) == pid:
                return name
    sys.exit(f"a11y: no program with pid {pid} on the accessibility bus")


def property_of(bus, ref, interface, name):
    return bus.get_object(*ref).Get(interface, name, dbus_interface=dbus.PROPERTIES_IFACE)


def walk(bus, ref):
    """Every widget below ref, breadth first; a table's cells only through the table."""
    queue = [ref]
    while queue:
        ref = queue.pop(0)
        node = dbus.Interface(bus.get_object(*ref), ACCESSIBLE)
        role = node.GetRoleName()
        yield ref, node, role
        if role != "table":
            queue.extend((str(n), str(p)) for n, p in node.GetChildren())


def cell(bus, root, table_name, column, row):
    for ref, _, role in walk(bus, root):
        if role == "table" and property_of(bus, ref, ACCESSIBLE, "Name") == table_name:
            break
    else:
        sys.exit(f"a11y: no table named {table_name!r}")
    table = dbus.Interface(bus.get_object(*ref), "org.a11y.atspi.Table")
    columns = property_of(bus, ref, "org.a11y.atspi.Table", "NColumns")
    headers = [str(table.GetColumnDescription(c)) for c in range(columns)]
    if column not in headers:
        sys.exit(f"a11y: {table_name!r} has no column {column!r}, only {headers}")
    rows = property_of(bus, ref, "org.a11y.atspi.Table", "NRows")
    if row >= rows:
        sys.exit(f"a11y: {table_name!r} has {rows} rows, not row {row}")
    name, path = table.GetAccessibleAt(row, headers.index(column))
    ref = (str(name), str(path))
    x, y, width, height = bus.get_object(*ref).GetExtents(
        SCREEN, dbus_interface="org.a11y.atspi.Component")
    print(f"{x} {y} {width} {height}\t{property_of(bus, ref, ACCESSIBLE, 'Name')}")


def focused(bus, root):
    for ref, node, role in walk(bus, root):
        states = node.GetState()
        if states[STATE_FOCUSED // 32] & (1 << STATE_FOCUSED % 32):
            print(f"{role}:{property_of(bus, ref, ACCESSIBLE, 'Name')}")
            return
    sys.exit("a11y: nothing has the focus")


def menu(pid, items, seconds=30):
    """A popup menu is no child of its program's windows: a screen reader meets its items as
    they take the focus, and so does this, through the accessibility registry's events."""
    import pyatspi
    from gi.repository import GLib

    pending = set(items)

    def focused_item(event):
        item = event.source
        if not event.detail1 or item.get_process_id() != pid or item.name not in pending:
            return
        pending.discard(item.name)
        menu = item.parent
        for index in range(menu.childCount):
            sibling = menu.getChildAtIndex(index)
            checked = sibling.getState().contains(pyatspi.STATE_CHECKED)
            print(f"{sibling.getRoleName()}:{sibling.name}:{'' if checked else 'not '}checked")
        sys.stdout.flush()
        if not pending:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(focused_item, "object:state-changed:focused")
    GLib.timeout_add_seconds(seconds, pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()
    if pending:
        sys.exit(f"a11y: no focus came to {sorted(pending)} in {seconds} s")


def text_events(pid, name, seconds):
    """A program sends text events only for the kinds that a listener has registered with the
    bus's registry, as a screen reader does: through pyatspi, the readers' own library."""
    import pyatspi
    from gi.repository import GLib

    counts = {"insert": 0, "delete": 0}

    def heard(event):
        try:
            if event.source.get_process_id() != pid or event.source.name != name:
                return
        except Exception:  # a widget that went while it was read
            return
        kind = event.type.minor
        if kind in counts:
            counts[kind] += 1

    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    print(f"inserted {counts['insert']} removed {counts['delete']}")



def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ("cell", "focused", "menu", "text-events"):
        sys.exit("usage: a11y.py PID cell TABLE COLUMN ROW | PID focused | PID menu ITEM... | "
                 "PID text-events NAME SECONDS")
    if sys.argv[2] == "menu":
        menu(int(sys.argv[1]), sys.argv[3:])
        return
    if sys.argv[2] == "text-events":
        text_events(int(sys.argv[1]), sys.argv[3], float(sys.argv[4]))
        return
    address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)
    root = (program(bus, int(sys.argv[1])), ROOT)
    try:
        if sys.argv[2] == "cell":
            cell(bus, root, sys.argv[3], sys.argv[4], int(sys.argv[5]))
        else:
            focused(bus, root)
    except dbus.DBusException as error:
        # A widget that went while it was read: the caller asks again.
        sys.exit(f"a11y: {error.get_dbus_message()}")


main()
