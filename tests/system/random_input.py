#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

"""Random input for the real program in an X session of its own.

    random_input.py PROGRAM HELP_VIEWER WORK_FOLDER EVENTS SEED

Sends EVENTS random user actions drawn from SEED to PROGRAM's windows:
clicks, keys, typed texts and menu commands. Before each action every dialog
or message box the program shows is answered; when a path ends the program it
is started again. After each action the program must answer a window-manager
ping within five seconds, and then these hold: no crash (exit status, signal,
core file, sanitizer report), no two windows of one kind, at most one help
viewer, resident memory within a bound once warmed up, every title path
inside WORK_FOLDER. With RANDOM_INPUT_SPOOLER naming a print spooler's
socket, every other start sees that spooler, the others none. With
RANDOM_INPUT_SHOTS naming a folder, a picture of the screen is kept there at
each fault. Prints each action and the figures; exits 1 on a fault.
"""
import os
import random
import subprocess
import sys
import time

from Xlib import X

from x_screen import NoAnswer, Screen, bind_letters, run_tool

RESPONSE_LIMIT = 5.0  # seconds: a ping unanswered this long is a hang
CONDITION_LIMIT = 5.0  # seconds to wait for a window to come or go
START_LIMIT = 30.0  # seconds for the input window after a start; a sanitized one on a busy machine is slow
WARM_UP_ACTIONS = 150  # per program run: caches, fonts and dialogs loaded by then
RSS_GROWTH_LIMIT_KB = 96 * 1024  # above the warmed-up peak of the same run
RSS_ABSOLUTE_LIMIT_KB = 512 * 1024  # for the program and for the help viewer
# AddressSanitizer holds freed memory back (256 MB by default) and keeps
# shadow memory beside it, so a sanitized program's bounds are that much wider.
SANITIZER_ALLOWANCE_KB = 512 * 1024
PACING = 0.002  # seconds between actions, so the program sees them as a user's

INPUT_TITLE = "Исследование сопротивления движения вагонетки"
ABOUT_TITLE = "О программе"
RESULTS_TITLE = "Обработка результатов"
STUDENT_TITLE = "Таблица Стьюдента"
HELP_TITLE = "Справка"
# The toolkit's file dialogs, untranslated or in Russian.
OPEN_TITLES = ("Open", "Открыть")
SAVE_TITLES = ("Save As", "Сохранить как")

# Menu titles of the two working windows, left to right, with their items in
# order (None: the title is a command itself), and the middle of each title
# in the menu bar, in pixels from the window's left edge.
INPUT_MENUS = [("Файл", ["Открыть", "Сохранить", "Печатать", "Выход"]),
               ("Справка", ["Вызов справки", "О программе"])]
RESULTS_MENUS = INPUT_MENUS[:1] + [("Справка", ["Вызов справки", "О пргограмме"]),
                                   ("Таблица Стьюдента", None)]
MENU_X = [24, 73, 160]

KEYS = ["F1", "F2", "Tab", "shift+Tab", "Return", "KP_Enter", "Escape", "Up", "Down", "Left",
        "Right", "Home", "End", "Prior", "Next", "BackSpace", "Delete", "space", "ctrl+Return",
        "shift+F10", "Menu", "alt+Down"]
CTRL_LETTERS = "acvxzsopqwnfhley"
ALT_LETTERS = "fsohtp"
TEXTS = ["0,12", "1,5", "1,3", "0.12", "1.5", "-2,75", "1e308", "1,5e-4900", "9,99E+4931",
         "12345678901234567890", "0,0000001", "00012,50", "1 000", "12,3,4", "1.2.3", ",", ".",
         "-", "+", "e", "INF", "NAN", "abc", "x", "привет", "%s%n", "'", "\"", "\\", "ёЁ", "½",
         "  7  ", "0", "-0", "2,228", "1,833"]
RANDOM_TEXT_LETTERS = "0123456789,.-+eE xЖ"


class StartFailure(Exception):
    pass


def status_number(pid, field):
    """A number from /proc/PID/status ("PPid", "VmRSS"); None once the process is gone."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def parent_pid(pid):
    return status_number(pid, "PPid")


def rss_kb(pid):
    return status_number(pid, "VmRSS")


class Monkey:
    def __init__(self, program, viewer, work, events, seed):
        self.program, self.viewer, self.work = program, os.path.realpath(viewer), work
        self.events, self.seed = events, seed
        self.random = random.Random(seed)
        self.screen = Screen()
        # Before the program starts, so that its first keyboard map has them.
        bind_letters(self.screen.display, "".join(TEXTS) + RANDOM_TEXT_LETTERS)
        self.display_name = os.environ["DISPLAY"]
        self.expect_help = False
        self.files = os.path.join(work, "files")
        os.makedirs(self.files, exist_ok=True)
        self.saved = []
        self.cores = set()
        self.make_files_to_open()
        self.process = None
        self.index = 0
        self.figures = dict(events=0, restarts=0, dialogs=0, pings=0)
        self.rss_start = self.rss_peak = self.rss_end = None
        self.max_response = 0.0
        self.most_viewers = 0
        self.viewer_rss_peak = 0
        self.responses = []
        self.faults = []
        self.last_actions = []

    # --- the program's life -------------------------------------------------
    def make_files_to_open(self):
        rng = random.Random(self.seed + 1)
        with open(os.path.join(self.files, "junk.bin"), "wb") as junk:
            junk.write(bytes(rng.randrange(256) for _ in range(4096)))
        with open(os.path.join(self.files, "bad.csv"), "w") as bad:
            bad.write("a;b;c\n" * 20 + "\x01;\u202e;1,5\n")
        open(os.path.join(self.files, "empty.csv"), "w").close()

    def start(self):
        self.log_file = open(os.path.join(self.work, "program-%d.log" % self.figures["restarts"]), "w+")
        environment = dict(os.environ)
        spooler = os.environ.get("RANDOM_INPUT_SPOOLER")
        if spooler and self.figures["restarts"] % 2 == 0:
            environment["CUPS_SERVER"] = spooler
        print("    start %s a printer" % ("with" if spooler and environment.get("CUPS_SERVER") == spooler else "without"),
              flush=True)
        self.process = subprocess.Popen([self.program], cwd=self.files, stdout=self.log_file,
                                        stderr=subprocess.STDOUT, env=environment)
        self.run_actions = 0
        self.killed = False
        self.warm_peak = None
        self.sanitized = None
        self.input_window = None
        deadline = time.monotonic() + START_LIMIT
        while time.monotonic() < deadline:
            for wid in self.screen.managed():
                window = self.screen.window(wid)
                if self.screen.pid(window) == self.process.pid and self.screen.title(window) == INPUT_TITLE:
                    self.input_window = wid
                    return
            if self.process.poll() is not None:
                break
            self.screen.wait_events(lambda event: event.type == X.MapNotify, 0.05)
        raise StartFailure("the input window did not appear within %.0f s of a start" % START_LIMIT)

    def running(self):
        return self.process.poll() is None

    def kill(self):
        self.killed = True
        self.process.kill()

    def check_end(self):
        """How a finished run ended: by itself with status 0, and no sanitizer report."""
        status = self.process.wait()
        self.log_file.seek(0)
        output = self.log_file.read()
        self.log_file.close()
        lines = output.splitlines()
        for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            where = next((number for number, line in enumerate(lines) if marker in line), None)
            if where is not None:
                self.fault("sanitizer", lines[where].strip())
                if sum(1 for fault in self.faults if fault[0] == "sanitizer") == 1:
                    print("\n".join("    " + line for line in lines[where:where + 60]))
        # A sanitizer's report ends the program with status 1: that is the fault.
        reported = any(fault[0] == "sanitizer" and fault[1] == self.where() for fault in self.faults)
        if status != 0 and not self.killed and not (reported and status == 1):
            how = "signal %d" % -status if status < 0 else "status %d" % status
            self.fault("crash", "the program ended with %s" % how)
        cores = [name for name in os.listdir(self.files) if name.startswith("core") and name not in self.cores]
        if cores:
            self.fault("core", "core file %s" % cores[0])
            self.cores.update(cores)
        return status

    def ended(self):
        """Checks how a finished run ended, then starts the program again."""
        status = self.check_end()
        print("    program ended with status %d; started again" % status, flush=True)
        self.figures["restarts"] += 1
        self.start()
        self.settle()

    def where(self):
        return "seed %d, action %d" % (self.seed, self.index)

    def fault(self, kind, text):
        where = self.where()
        self.faults.append((kind, where, text, list(self.last_actions)))
        if sum(1 for fault in self.faults if fault[0] == kind) <= 3:  # the rest only counted
            print("FAULT (%s) at %s: %s" % (kind, where, text), flush=True)
            shots = os.environ.get("RANDOM_INPUT_SHOTS")
            if shots:  # a folder for a picture of the screen at each fault
                subprocess.run(["import", "-window", "root", "%s/fault-%d-%s.png" % (shots, self.index, kind)])

    # --- windows --------------------------------------------------------------
    def windows(self):
        """The program's managed windows, bottom to top, as (id, title, transient_for)."""
        found = []
        for wid in self.screen.managed():
            window = self.screen.window(wid)
            if self.screen.pid(window) == self.process.pid:
                found.append((wid, self.screen.title(window), self.screen.transient_for(window)))
        return found

    def is_main(self, entry):
        wid, title, _ = entry
        return wid == self.input_window or title in (ABOUT_TITLE, RESULTS_TITLE, STUDENT_TITLE)

    def snapshot(self):
        return (tuple(self.windows()), tuple(self.screen.popups(self.process.pid)))

    def settle(self):
        """Waits until the program has answered pings and its windows stay as they are."""
        previous = None
        for _ in range(50):
            if not self.running():
                return False
            answer = self.screen.ping(self.input_window, self.running, RESPONSE_LIMIT)
            if answer is None:
                return False
            self.figures["pings"] += 1
            self.responses.append(answer)
            self.max_response = max(self.max_response, answer)
            self.screen.wm_barrier()
            current = self.snapshot()
            if current == previous:
                return True
            previous = current
        return True

    def viewers(self):
        """Help viewer processes on our display."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                if os.path.realpath("/proc/%s/exe" % entry) != self.viewer:
                    continue
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    if ("DISPLAY=%s" % self.display_name).encode() not in environ.read().split(b"\0"):
                        continue
            except OSError:
                continue
            found.append(int(entry))
        # A sanitized viewer's leak check at its exit runs in a task of its
        # own, cloned from the viewer, with the same program and environment:
        # it is that viewer's end, not a second viewer.
        return [pid for pid in found if parent_pid(pid) not in found]

    def allowance(self):
        if self.sanitized is None:
            try:
                with open("/proc/%d/maps" % self.process.pid) as maps:
                    self.sanitized = "libasan" in maps.read()
            except OSError:
                return 0
        return SANITIZER_ALLOWANCE_KB if self.sanitized else 0

    def check(self):
        # Nothing of a running program on screen leaves the user no way to it.
        if not self.windows() and not self.screen.popups(self.process.pid):
            if not self.wait_until(lambda: self.windows(), "no window of the running program came back"):
                self.kill()
                return
        titles = {}
        for wid, title, parent in self.windows():
            titles.setdefault((title, parent), []).append(wid)
            if title.startswith("/") and not title.startswith(self.work + "/"):
                self.fault("outside", "the input window names a file outside the work folder: %s" % title)
        for (title, _), ids in titles.items():
            if len(ids) > 1:
                places = ["%#x at %s" % (wid, self.screen.geometry(wid)) for wid in ids]
                self.fault("twice", "%d windows titled \"%s\": %s" % (len(ids), title, ", ".join(places)))
        viewers = self.viewers()
        self.most_viewers = max(self.most_viewers, len(viewers))
        if len(viewers) > 1:
            self.fault("viewers", "%d help viewers running (pids %s)" % (len(viewers), viewers))
        rss = rss_kb(self.process.pid)
        if rss is not None:
            self.rss_start = self.rss_start or rss
            self.rss_peak = max(self.rss_peak or 0, rss)
            self.rss_end = rss
            if self.run_actions <= WARM_UP_ACTIONS:
                self.warm_peak = max(self.warm_peak or 0, rss)
            elif rss > self.warm_peak + RSS_GROWTH_LIMIT_KB + self.allowance():
                self.fault("memory", "resident memory %d kB, %d kB at most in warm-up" % (rss, self.warm_peak))
                self.warm_peak = rss  # one report per step of growth
        for pid in viewers:
            viewer_rss = rss_kb(pid) or 0
            self.viewer_rss_peak = max(self.viewer_rss_peak, viewer_rss)
            if viewer_rss > RSS_ABSOLUTE_LIMIT_KB + self.allowance():
                self.fault("memory", "help viewer %d holds %d kB" % (pid, viewer_rss))
        if rss is not None and rss > RSS_ABSOLUTE_LIMIT_KB + self.allowance():
            self.fault("memory", "resident memory %d kB" % rss)

    # --- actions --------------------------------------------------------------
    def note(self, text):
        line = "%5d %s" % (self.index, text)
        self.last_actions = (self.last_actions + [line])[-12:]
        print(line, flush=True)

    def key(self, keys):
        run_tool("key", "--delay", "1", *keys.split())

    def type_text(self, text):
        run_tool("type", "--delay", "1", "--", text)

    def click_at(self, x, y, clicks=1):
        run_tool("mousemove", str(x), str(y), "click", "--repeat", str(clicks), "--delay", "30", "1")

    def main_windows(self):
        return [entry for entry in self.windows() if self.is_main(entry)]

    def focus_program(self):
        """Keys go to a window of the program, not to a help viewer left in front."""
        mains = self.main_windows()
        if not mains:
            return None
        active = self.screen.active_window()
        for entry in mains:
            if entry[0] == active:
                return entry
        entry = self.random.choice(mains)
        self.screen.activate(entry[0])
        return entry

    def wait_until(self, condition, what, quiet=False, limit=CONDITION_LIMIT):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if not self.running() or condition():
                return True
            self.screen.wait_events(lambda event: False, 0.02)
        if not quiet:
            self.fault("stuck", "%s within %.0f s" % (what, limit))
        return False

    def random_click(self):
        mains = self.main_windows()
        if not mains:
            return
        wid, title, _ = self.random.choice(mains)
        geometry = self.screen.geometry(wid)
        if geometry is None:
            return
        x, y, width, height = geometry
        px, py = self.random.randrange(width), self.random.randrange(height)
        clicks = 2 if self.random.random() < 0.15 else 1
        self.note("click%s in \"%s\" at %d,%d" % (" twice" if clicks == 2 else "", title, px, py))
        if not self.bring_to_point(wid, title, (x + px, y + py)):
            return
        self.click_at(x + px, y + py, clicks)

    def bring_to_point(self, wid, title, point):
        """Makes the window the top one at the point, so that a click there
        reaches it and never another window's frame (its icon opens the window
        manager's menu, its buttons minimise). An open menu of the program
        over the point takes the click itself, as it would a user's."""
        if self.screen.top_at(*point) in [self.screen.frame(wid)] + self.screen.popups(self.process.pid):
            return True
        self.screen.raise_window(wid)
        self.settle()
        if self.screen.top_at(*point) == self.screen.frame(wid):
            return True
        self.fault("stuck", "\"%s\" does not come to the front" % title)
        return False

    def menu_command(self):
        mains = [entry for entry in self.main_windows()
                 if entry[0] == self.input_window or entry[1] == RESULTS_TITLE]
        if not mains:
            return
        wid, title, _ = self.random.choice(mains)
        menus = INPUT_MENUS if wid == self.input_window else RESULTS_MENUS
        geometry = self.screen.geometry(wid)
        if geometry is None:
            return
        which = self.random.randrange(len(menus))
        name, items = menus[which]
        item = self.random.randrange(len(items)) if items else None
        # Fewer of the commands that end the program or spool a job, so that
        # a run sees the rest too.
        if items and items[item] in ("Печатать", "Выход") and self.random.random() < 0.6:
            item = self.random.randrange(2)
        self.note("menu \"%s\" of \"%s\"%s" % (name, title, " > \"%s\"" % items[item] if items else ""))
        self.expect_help = bool(items) and items[item] == "Вызов справки"
        self.screen.activate(wid)
        # A click outside an open popup only closes it.
        for _ in range(3):
            if not self.screen.popups(self.process.pid):
                break
            self.key("Escape")
            self.settle()
        x, y, _, _ = geometry
        point = (x + MENU_X[which], y + 10)
        if not self.bring_to_point(wid, title, point):
            self.expect_help = False
            return
        self.click_at(*point)
        if items is None:
            return
        if not self.wait_until(lambda: self.screen.popups(self.process.pid), "no menu opened on its title"):
            return
        self.key(" ".join(["Down"] * (item + 1) + ["Return"]))

    def random_action(self):
        roll = self.random.random()
        if roll < 0.30:
            self.random_click()
        elif roll < 0.62:
            if self.random.random() < 0.012:
                keys = "alt+F4"
            elif self.random.random() < 0.15:
                keys = "ctrl+" + self.random.choice(CTRL_LETTERS)
            elif self.random.random() < 0.06:
                keys = "alt+" + self.random.choice(ALT_LETTERS)
            else:
                keys = self.random.choice(KEYS)
            entry = self.focus_program()
            self.note("key %s in \"%s\"" % (keys, entry[1] if entry else "?"))
            # F1 in a working window asks for help, unless a popup takes the key.
            self.expect_help = (keys == "F1" and entry is not None and entry[1] not in (ABOUT_TITLE, STUDENT_TITLE)
                                and not self.screen.popups(self.process.pid))
            self.key(keys)
        elif roll < 0.90:
            if self.random.random() < 0.1:
                text = "".join(self.random.choice(RANDOM_TEXT_LETTERS) for _ in range(self.random.randrange(1, 40)))
            else:
                text = self.random.choice(TEXTS)
            entry = self.focus_program()
            self.note("type \"%s\" in \"%s\"" % (text, entry[1] if entry else "?"))
            self.type_text(text)
        else:
            self.menu_command()

    # --- dialogs ----------------------------------------------------------------
    def answer_dialogs(self):
        """Answers what the program shows until only its windows are left."""
        tries = {}
        # The window manager's own menu (a key may have opened it) holds the keyboard.
        for _ in range(3):
            if not self.screen.wm_menus():
                break
            self.note("close the window manager's menu")
            self.key("Escape")
            self.settle()
        while self.running():
            dialogs = [entry for entry in self.windows() if not self.is_main(entry)]
            helps = self.help_windows()
            if helps and self.random.random() < 0.3:
                self.note("close the help viewer")
                self.screen.close(helps[-1])
                self.wait_until(lambda: helps[-1] not in self.help_windows(), "the help viewer did not close")
                self.settle()
                continue
            if not dialogs:
                return
            wid, title, parent = dialogs[-1]
            attempt = tries.get(wid, 0)
            tries[wid] = attempt + 1
            if attempt >= 3:
                self.fault("stuck", "the dialog \"%s\" stays open after answers, Escape and the window"
                           " manager's close" % title)
                self.kill()
                return
            self.figures["dialogs"] += 1
            self.screen.activate(wid)
            if attempt == 2:
                # An answer may only have opened a list inside the dialog.
                self.note("answer \"%s\": Escape, then close it" % title)
                self.key("Escape")
                self.settle()
                if wid in [entry[0] for entry in self.windows()]:
                    self.screen.close(wid)
            elif title in OPEN_TITLES + SAVE_TITLES and not self.is_dialog(parent):
                self.answer_file_dialog(title)
            else:
                # Space presses a message box's button; in a dialog it may open a list instead.
                keys = self.random.choice(["Return", "Return", "Escape", "space"])
                self.note("answer \"%s\": %s" % (title, keys))
                self.key(keys)
            # Answered when it has gone or another box has come over it.
            self.wait_until(lambda: [entry[0] for entry in self.windows()][-1:] != [wid],
                            "the dialog \"%s\" did not close" % title, quiet=attempt < 2)
            self.settle()

    def is_dialog(self, wid):
        return any(entry[0] == wid and not self.is_main(entry) for entry in self.windows())

    def help_in_front(self):
        active = self.screen.active_window()
        return active if active in self.help_windows() else None

    def wait_for_help(self):
        """A help command brings the viewer to the front. Once it is there
        and has answered a ping, it has handled what came with its window's
        mapping, and the window manager has taken its activation: nothing of
        this request can take the front from the next action."""
        # The first help command starts the viewer, a process start like the
        # program's own, which a busy machine makes slow.
        if not self.wait_until(self.help_in_front, "no help viewer came to the front for the help command",
                               limit=START_LIMIT):
            print("  help windows %s, active window %s, viewers %s"
                  % (self.help_windows(), self.screen.active_window(), self.viewers()), flush=True)
            return
        viewer = self.help_in_front()
        if viewer is not None:
            self.screen.ping(viewer, lambda: viewer in self.help_windows(), RESPONSE_LIMIT)
            self.screen.wm_barrier()

    def help_windows(self):
        found = []
        for wid in self.screen.managed():
            window = self.screen.window(wid)
            pid = self.screen.pid(window)
            if pid is not None and pid != self.process.pid and self.screen.title(window) == HELP_TITLE:
                found.append(wid)
        return found

    def answer_file_dialog(self, title):
        roll = self.random.random()
        if roll < 0.25:
            self.note("answer \"%s\": Escape" % title)
            self.key("Escape")
            return
        if title in SAVE_TITLES:
            if self.saved and roll < 0.4:
                path = self.random.choice(self.saved)
            else:
                path = os.path.join(self.files, "saved-%d.csv" % len(self.saved))
            if path not in self.saved:
                self.saved.append(path)
        else:
            names = ["junk.bin", "bad.csv", "empty.csv", "missing.csv"]
            path = self.random.choice(self.saved + [os.path.join(self.files, name) for name in names])
        self.note("answer \"%s\": %s" % (title, path))
        # The dialog opens with the focus in its file name field.
        self.key("ctrl+a")
        self.type_text(path)
        self.key("Return")

    # --- the run ----------------------------------------------------------------
    def run(self):
        try:
            self.start()
            self.settle()
            self.act()
        except StartFailure as failure:
            self.fault("start", str(failure))
        if self.running():
            self.kill()
        self.check_end()
        self.report()
        return 1 if self.faults else 0

    def act(self):
        while self.index < self.events:
            try:
                if not self.running():
                    self.ended()
                    continue
                # Each step draws from its own stream, so a window that comes a
                # little later changes that step only, not all that follow.
                self.random = random.Random("%d/%d/answer" % (self.seed, self.index))
                self.answer_dialogs()
                if not self.running():
                    continue
                self.index += 1
                self.run_actions += 1
                self.random = random.Random("%d/%d" % (self.seed, self.index))
                self.expect_help = False
                self.random_action()
                self.figures["events"] += 1
                time.sleep(PACING)
                if self.settle():
                    if self.expect_help:
                        self.wait_for_help()
                    self.check()
            except NoAnswer as fault:
                self.fault("hang", str(fault))
                self.backtrace()
                self.kill()

    def backtrace(self):
        try:
            trace = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-ex", "thread 1", "-ex", "bt 30"],
                                   capture_output=True, text=True, timeout=60).stdout
        except (OSError, subprocess.TimeoutExpired):
            return
        print("    backtrace of the hung program:\n" + "\n".join("    " + line for line in trace.splitlines()
                                                               if line.startswith(("#", "Thread"))))

    def report(self):
        ordered = sorted(self.responses)
        median = ordered[len(ordered) // 2] if ordered else 0.0
        print("random input: seed %d, %d events sent, %d restarts, %d dialogs answered, %d pings"
              % (self.seed, self.figures["events"], self.figures["restarts"], self.figures["dialogs"],
                 self.figures["pings"]))
        print("resident memory: start %s kB, peak %s kB, end %s kB; help viewer peak %d kB"
              % (self.rss_start, self.rss_peak, self.rss_end, self.viewer_rss_peak))
        print("help viewers at once: at most %d" % self.most_viewers)
        print("response to a ping: median %.1f ms, max %.1f ms" % (median * 1000, self.max_response * 1000))
        kinds = {}
        for kind, where, text, actions in self.faults:
            kinds.setdefault(kind, []).append((where, text, actions))
        for kind, cases in kinds.items():
            where, text, actions = cases[0]
            print("FAULT %s: %d times, first at %s: %s; the actions before it:" % (kind, len(cases), where, text))
            for line in actions:
                print("    " + line)
        print("FAIL" if self.faults else "PASS")



def main():
    program, viewer, work, events, seed = sys.argv[1:6]
    sys.exit(Monkey(program, viewer, os.path.realpath(work), int(events), int(seed)).run())


if __name__ == "__main__":
    main()
