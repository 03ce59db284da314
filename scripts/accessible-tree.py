#!/usr/bin/env python3
"""Prints what a screen reader finds of a running Nodalux over AT-SPI: opens the radial
chooser by the introduction's "Radial" button, prints the chooser's accessible tree, then
ticks 2s through AT-SPI and prints how the plot's name changes. Run by
scripts/accessible-tree, inside an X and D-Bus session of its own."""
import sys
import time

import pyatspi

EVENTS = []


def find_app(name, wait=20.0):
    end = time.time() + wait
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and name in app.name.lower():
                return app
        time.sleep(0.2)
    return None


def find(node, test, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if test(node):
            return node
        for child in node:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:  # a node gone while walking
        return None
    return None


def wait_for(app, test, wait=10.0):
    end = time.time() + wait
    while time.time() < end:
        found = find(app, test)
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "Toggle", "toggle", "click", "SetFocus"):
            action.doAction(i)
            return
    action.doAction(0)


def describe(node):
    states = node.getState()
    shown = [pyatspi.stateToString(s) for s in states.getStates()
             if s in (pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED,
                      pyatspi.STATE_EDITABLE, pyatspi.STATE_ENABLED)]
    text = f'[{node.getRoleName()}] "{node.name}"'
    if node.description:
        text += f' — {node.description}'
    try:
        value = node.queryText().getText(0, -1)
        if value and value != node.name:
            text += f' (text "{value}")'
    except NotImplementedError:
        pass
    return text + (f'  {{{", ".join(shown)}}}' if shown else '')


def dump(node, depth=0, out=sys.stdout):
    print('  ' * depth + describe(node), file=out)
    for child in node:
        if child is not None:
            dump(child, depth + 1, out)


def main():
    app = find_app("nodalux")
    if app is None:
        print("no Nodalux on the accessibility bus", file=sys.stderr)
        return 1
    radial = wait_for(app, lambda n: n.getRoleName() == "push button" and n.name == "Radial")
    if radial is None:
        print("no \"Radial\" button in the introduction", file=sys.stderr)
        return 1
    press(radial)
    # The chooser: the window of the program's that holds the orbitals' boxes.
    chooser = None
    end = time.time() + 10
    while chooser is None and time.time() < end:
        chooser = next((w for w in app if w is not None and w.name == "Radial Function"
                        and find(w, lambda c: c.getRoleName() == "check box"
                                 and c.name == "Orbital 2s")), None)
        time.sleep(0.2)
    if chooser is None:
        print("the radial chooser did not open; the application holds:", file=sys.stderr)
        for window in app:
            dump(window, 1, sys.stderr)
        return 1
    time.sleep(0.5)
    print("Accessible tree of the radial chooser (AT-SPI, application "
          f'"{app.name}"):\n')
    dump(chooser)
    operated = ("push button", "check box", "radio button", "text", "combo box", "list")
    unnamed = []
    find(chooser, lambda n: n.getRoleName() in operated and not n.name.strip()
         and unnamed.append(n.getRoleName()))
    if unnamed:
        print(f"\ncontrols without a name: {', '.join(unnamed)}")

    canvas = wait_for(app, lambda n: n.name.startswith("Radial plot"))
    print("\nThe plot, before and after ticking 2s through AT-SPI:")
    print("  before: " + (describe(canvas) if canvas else "(no plot found)"))

    def heard(event):
        EVENTS.append(f"{event.type}: {event.source.name}")
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")

    box = find(chooser, lambda n: n.getRoleName() == "check box" and n.name == "Orbital 2s")
    press(box)
    after = None
    end = time.time() + 10
    while time.time() < end and after is None:
        pyatspi.Registry.pumpQueuedEvents()
        after = find(app, lambda n: "2s has a node" in (n.name or ""))
        time.sleep(0.2)
    print("  after:  " + (describe(after) if after else "(unchanged)"))
    for _ in range(10):
        pyatspi.Registry.pumpQueuedEvents()
        time.sleep(0.1)
    told = [e for e in EVENTS if "2s" in e]
    print("  heard by a listener: " + (told[0] if told else "(no name-changed event)"))
    return 0 if after is not None and told and not unnamed else 1


if __name__ == "__main__":
    sys.exit(main())
