#!/usr/bin/python3
"""What an assistive technology sees of a running game, through the
accessibility bus of the session bus that DBUS_SESSION_BUS_ADDRESS names.

  atspi_probe.py check        exits 0 when the bindings are there
  atspi_probe.py enable       turns the screen reader flag on, as a screen
                              reader does when it starts
  atspi_probe.py read PID     prints, for the program of process PID:
                                table ROWS COLUMNS NAME
                                cell ROW COLUMN NAME    (the top-left square)
                                focused ROW COLUMN NAME (the focused square)
                                button NAME             (each toolbar button)
                              or "missing WHAT" and exit 3
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def find(root, want, skip=(Atspi.Role.TABLE, Atspi.Role.LIST)):
    """The first object (breadth first) for which want(o) holds; the children
    of tables and lists are not walked."""
    queue = [root]
    while queue:
        o = queue.pop(0)
        if want(o):
            return o
        if o.get_role() in skip:
            continue
        queue.extend(o.get_child_at_index(i) for i in range(o.get_child_count()))
    return None


def read(pid):
    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    app = next((a for a in apps if a is not None and a.get_process_id() == pid), None)
    if app is None:
        print("missing application")
        return 3
    table = find(app, lambda o: o.get_role() == Atspi.Role.TABLE)
    if table is None:
        print("missing table")
        return 3
    rows, cols = Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)
    print("table", rows, cols, table.get_name())
    print("cell", 0, 0, Atspi.Table.get_accessible_at(table, 0, 0).get_name())
    for r in range(rows):
        for c in range(cols):
            cell = Atspi.Table.get_accessible_at(table, r, c)
            if cell.get_state_set().contains(Atspi.StateType.FOCUSED):
                print("focused", r, c, cell.get_name())
    bar = find(app, lambda o: o.get_name() == "Toolbar")
    if bar is None:
        print("missing toolbar")
        return 3
    for i in range(bar.get_child_count()):
        o = bar.get_child_at_index(i)
        if o.get_role() == Atspi.Role.PUSH_BUTTON:
            print("button", o.get_name())
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "check":
        return 0
    if len(argv) >= 2 and argv[1] == "enable":
        enable()
        return 0
    if len(argv) >= 3 and argv[1] == "read":
        return read(int(argv[2]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
