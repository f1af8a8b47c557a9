#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

"""Reads what a screen reader is told about one of the program's windows,
over AT-SPI, and checks the names the program gives its pictures, fields and
table columns.
    accessible_names.py WINDOW   (input, results, student, about or report)
Exit status 0 when every name is there, 1 with the first one missing."""
import sys
import time

import pyatspi

WINDOWS = {
    "input": "Исследование сопротивления движения вагонетки",
    "results": "Обработка результатов",
    "student": "Таблица Стьюдента",
    "about": "О программе",
    "report": "Отчёт о лабораторной работе",
}
INPUT_COLUMNS = ["Количество опытов", "h", "L1", "L2", "x_i", "x̄"]
RESULT_COLUMNS = ["Количество опытов", "x̄", "Δx_i", "Δx_i^2", "S_x", "S_x̄", "Δx", "k_γ"]
STUDENT_VALUES = {  # n: the coefficients at 0,8, 0,9 and 0,95, as the picture prints them
    2: ("3,1", "6,3", "12,7"), 3: ("1,9", "2,9", "4,3"), 4: ("1,6", "2,4", "3,2"),
    5: ("1,5", "2,1", "2,8"), 6: ("1,5", "2,0", "2,6"), 7: ("1,4", "1,9", "2,4"),
    8: ("1,4", "1,9", "2,4"), 9: ("1,4", "1,9", "2,3"), 10: ("1,4", "1,8", "2,3"),
}


def nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def find_window(title, seconds=30):  # a sanitized program on a busy machine registers late
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is None or not app.name.lower().startswith("vagonetka"):
                continue
            for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
                if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        time.sleep(0.1)
    return None


def named(window, role, name):
    return [n for n in nodes(window) if n.getRoleName() == role and n.name == name]


def headers(window):
    return [n.name for n in nodes(window) if n.getRoleName() == "table column header"]


def check(window, which):
    problems = []
    if which == "input":
        for name in ("x_i", "x̄"):
            if not named(window, "push button", name):
                problems.append(f"no picture button named {name}")
        if headers(window) != INPUT_COLUMNS:
            problems.append(f"input table columns {headers(window)}")
    elif which == "results":
        if not named(window, "text", "Ввод коэффициента  Стьюдента"):
            problems.append("the coefficient field is not named by its caption")
        if headers(window) != RESULT_COLUMNS:
            problems.append(f"results table columns {headers(window)}")
    elif which == "student":
        pictures = named(window, "image", "Таблица коэффициентов Стьюдента")
        if not pictures:
            return ["no Student table picture by name"]
        description = pictures[0].description
        for trials, values in STUDENT_VALUES.items():
            row = f"n = {trials}: " + "; ".join(
                f"при ε = {level} — {value}" for level, value in zip(("0,8", "0,9", "0,95"), values)) + "."
            if row not in description:
                problems.append(f"the description lacks {row!r}")
    elif which == "report":
        for name in ("Студент", "Группа"):
            if not named(window, "text", name):
                problems.append(f"no field named {name}")
        for name in ("Измерения и отклонения", "Статистика"):
            if not named(window, "table", name):
                problems.append(f"no table named {name}")
    elif which == "about":
        if not named(window, "image", "Значок программы: факел перед зданием с колоннами"):
            problems.append("the About icon has no name")
    return problems


def main():
    which = sys.argv[1]
    window = find_window(WINDOWS[which])
    if window is None:
        print(f"FAIL: AT-SPI shows no window {WINDOWS[which]!r}")
        return 1
    problems = check(window, which)
    for problem in problems:
        print(f"FAIL: {which}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
