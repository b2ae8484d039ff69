#!/usr/bin/python3
# Walks every application's accessibility tree over the accessibility bus again and again for the
# given seconds, reading names, roles, states, texts and table cells, as a screen reader does.
import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    try:
        node.name, node.getRole(), node.getState(), node.description
        try:
            node.queryText().getText(0, -1)
        except NotImplementedError:
            pass
        try:
            table = node.queryTable()
            for row in range(min(table.nRows, 8)):
                for column in range(table.nColumns):
                    cell = table.getAccessibleAt(row, column)
                    if cell is not None:
                        cell.name
        except NotImplementedError:
            pass
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception:
        # A node that went away while it was read is what a real client meets too.
        pass


end = time.time() + float(sys.argv[1])
while time.time() < end:
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        walk(desktop.getChildAtIndex(i))
    time.sleep(0.05)
