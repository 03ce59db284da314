"""Texts that look like words for the user, written in the windows' sources as plain
literals instead of through tr(): each is either translated or on the list below with the
reason it stays as it is. Run: check_literals.py SRC_DIR"""
import pathlib
import re
import sys

# Folders whose texts the user sees; the command line (CommandLine, StartArguments,
# Render) speaks English in every language, as its options do.
folders = ["windows", "update", "lessons", "output", "platform", "program"]
english_by_design = {"CommandLine.cpp", "StartArguments.cpp", "Render.cpp"}
# Words: two words with a space between, or one capitalised word ("Close"); not the
# names of controls and menus ("FileMenu", "Window1").
prose = re.compile(
    r'QStringLiteral\("((?:[^"]*[A-Za-z]{2,} [A-Za-z]{2,}[^"]*)|(?:[A-Z][a-z]+[.!?…:]*))"\)')
allowed = [
    re.compile(p)
    for p in [
        r'QStringLiteral\("Nodalux"\)',  # the program's name, the same in every language
        r'QStringLiteral\("org\.example\.Nodalux"\)',
        r'QStringLiteral\("Ctrl\+[A-Z]"\)',  # key names, which Qt shows translated
        r"setStyleSheet\(",
        r'QStringLiteral\("(Aluminum|Sulphur|Cesium)"\)',  # English spellings for the search
        r"setPlotTitle\(",  # the title that selects the plot; shown translated
        r'"Drawn by Nodalux"',  # the SVG file's description, not shown
    ]
]

found = []
for folder in folders:
    for path in sorted(pathlib.Path(sys.argv[1], folder).glob("*.[ch]*")):
        if path.name in english_by_design:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in prose.finditer(line):
                if not any(a.search(line) for a in allowed):
                    found.append(f"{path}:{number}: {match.group(0)}")
for line in found:
    print(line)
if found:
    print("Give these texts tr() (or QCoreApplication::translate) and translate them.")
sys.exit(1 if found else 0)
