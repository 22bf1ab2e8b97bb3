"""Drives the program from outside on the X server named by DISPLAY: windows through xdotool and
xwininfo, keys and the mouse through xdotool, pixels through ImageMagick's import. Without a
DISPLAY the screen is the weston named by WAYLAND_DISPLAY, and its pixels come from
weston-screenshooter."""

import os
import subprocess
import tempfile
import time
from dataclasses import dataclass


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*args, allow_failure=False, cwd=None):
    result = subprocess.run([str(a) for a in args], capture_output=True, text=True, cwd=cwd)
    if result.returncode != 0 and not allow_failure:
        raise Failure(f"{' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout


def wait_for(probe, what, timeout=20.0, interval=0.05):
    """Calls probe until it answers something true, and gives that answer back."""
    deadline = time.monotonic() + timeout
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout:.0f} s for {what}")
        time.sleep(interval)


def stays(probe, what, duration=0.7, interval=0.1):
    """Fails when probe turns false within duration: for what must not happen."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        check(probe(), what)
        time.sleep(interval)


# --- pictures -------------------------------------------------------------------------------


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.width, self.height)

    def contains(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height


class Picture:
    """RGB pixels, row after row."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    @staticmethod
    def from_ppm(data):
        fields = []
        position = 0
        while len(fields) < 4:  # magic, width, height, maximum, each ended by white space
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position)
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        check(fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        rgb = data[position + 1:position + 1 + 3 * width * height]
        check(len(rgb) == 3 * width * height, "a PPM shorter than its size")
        return Picture(width, height, rgb)

    @staticmethod
    def from_file(path):
        """Any picture ImageMagick reads, as 8-bit RGB."""
        data = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        return Picture.from_ppm(data)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def crop(self, rect):
        rows = []
        for y in range(rect.y, rect.y + rect.height):
            start = 3 * (y * self.width + rect.x)
            rows.append(self.rgb[start:start + 3 * rect.width])
        return Picture(rect.width, rect.height, b"".join(rows))

    def find(self, part):
        """The places (x, y) where part shows exactly."""
        first_row = part.rgb[:3 * part.width]
        found = []
        start = self.rgb.find(first_row)
        while start >= 0:
            x, y = start // 3 % self.width, start // 3 // self.width
            if (start % 3 == 0 and x + part.width <= self.width and y + part.height <= self.height
                    and self.crop(Rect(x, y, part.width, part.height)).rgb == part.rgb):
                found.append((x, y))
            start = self.rgb.find(first_row, start + 1)
        return found

    def differences(self, other, skip=(), tolerance=0):
        """Pixels (x, y) that differ by more than tolerance in a channel, outside the skip rects."""
        check((self.width, self.height) == (other.width, other.height),
              "pictures of different sizes")
        found = []
        for y in range(self.height):
            for x in range(self.width):
                i = 3 * (y * self.width + x)
                a, b = self.rgb[i:i + 3], other.rgb[i:i + 3]
                if a == b or any(r.contains(x, y) for r in skip):
                    continue
                if max(abs(p - q) for p, q in zip(a, b)) > tolerance:
                    found.append((x, y))
        return found


def screenshot():
    if "DISPLAY" not in os.environ:
        return weston_screenshot()
    return Picture.from_ppm(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                           check=True, capture_output=True).stdout)


def weston_screenshot():
    """Weston's whole output; weston-screenshooter writes it into the current folder under a
    name of its own."""
    with tempfile.TemporaryDirectory(prefix="tm-e2e-shot-") as folder:
        run("weston-screenshooter", cwd=folder)
        names = os.listdir(folder)
        check(len(names) == 1, f"weston-screenshooter wrote {names}")
        return Picture.from_file(os.path.join(folder, names[0]))


def save_screenshot(path):
    """The screen as a PNG file, for a person to look at; False when there is no screen."""
    try:
        picture = screenshot()
    except (Failure, subprocess.CalledProcessError):
        return False
    header = f"P6\n{picture.width} {picture.height}\n255\n".encode()
    return subprocess.run(["convert", "ppm:-", str(path)],
                          input=header + picture.rgb).returncode == 0


def check_same(shown, expected, what, skip=()):
    """Fails, saying how many pixels differ and where the first one is, unless the pictures
    agree outside the skip rects."""
    differences = shown.differences(expected, skip)
    if differences:
        x, y = differences[0]
        raise Failure(f"{what}: {len(differences)} pixels differ, the first at ({x}, {y}): "
                      f"{shown.pixel(x, y)} shown, {expected.pixel(x, y)} expected")


# --- windows and input ----------------------------------------------------------------------


@dataclass(frozen=True)
class Window:
    id: int
    rect: Rect


def root_window():
    for line in run("xwininfo", "-root").splitlines():
        if "Window id:" in line:
            return int(line.split("Window id:")[1].split()[0], 16)
    raise Failure("xwininfo names no root window")


def screen_size():
    root = viewable_rect("-root")
    return root.width, root.height


def window_geometry(window_id):
    """The window's rectangle on the screen, or None once it is gone or unmapped."""
    return viewable_rect("-id", window_id)


def viewable_rect(*which):
    text = run("xwininfo", *which, allow_failure=True)
    if "IsViewable" not in text:
        return None
    values = {}
    for line in text.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return Rect(int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))


def window_name(window_id):
    return run("xdotool", "getwindowname", window_id).rstrip("\n")


def window_state(window_id):
    """ICCCM state: "Normal", "Iconic" or "Withdrawn"."""
    text = run("xprop", "-id", window_id, "WM_STATE", allow_failure=True)
    for line in text.splitlines():
        if "window state:" in line:
            return line.split(":")[1].strip()
    return "Withdrawn"


def frame_extents(window_id):
    """Left, right, top and bottom of the window manager's frame; zeros without one."""
    text = run("xprop", "-id", window_id, "_NET_FRAME_EXTENTS", allow_failure=True)
    if "=" not in text:
        return (0, 0, 0, 0)
    return tuple(int(v) for v in text.split("=")[1].split(","))


def pointer_window():
    for line in run("xdotool", "getmouselocation", "--shell").splitlines():
        if line.startswith("WINDOW="):
            return int(line.split("=")[1])
    raise Failure("xdotool names no window under the pointer")


def pointer_position():
    """Where the X pointer is, in the root window's pixels."""
    place = dict(line.split("=", 1) for line in
                 run("xdotool", "getmouselocation", "--shell").splitlines() if "=" in line)
    return int(place["X"]), int(place["Y"])


def park_pointer(spot):
    """Puts weston's pointer where the X pointer goes. Weston nested in an X server follows only
    the X pointer's motion, so the two drift apart; a jump from one corner of the screen to the
    opposite one pins weston's pointer against that corner too."""
    width, height = screen_size()
    far = (width - 1 if spot[0] < width // 2 else 0, height - 1 if spot[1] < height // 2 else 0)
    near = (width - 1 - far[0], height - 1 - far[1])
    run("xdotool", "mousemove", *far)
    time.sleep(0.05)
    run("xdotool", "mousemove", *near)
    time.sleep(0.05)
    run("xdotool", "mousemove", *spot)


def key(*names, delay=60):
    run("xdotool", "key", "--delay", delay, *names)


def type_text(text):
    run("xdotool", "type", "--delay", "150", text)


def move_pointer(x, y):
    run("xdotool", "mousemove", x, y)


def click(x, y):
    """A click as a hand makes it: the button held for about 120 ms."""
    run("xdotool", "mousemove", x, y)
    time.sleep(0.05)
    run("xdotool", "mousedown", "1")
    time.sleep(0.12)
    run("xdotool", "mouseup", "1")


def tap(x, y):
    """A click as a touchpad taps it: press and release back to back."""
    run("xdotool", "mousemove", x, y)
    time.sleep(0.05)
    run("xdotool", "click", "1")


def drag(x, y, dx, dy, steps=10):
    """Press the left button at (x, y), move by (dx, dy) in steps, release."""
    run("xdotool", "mousemove", x, y)
    time.sleep(0.05)
    run("xdotool", "mousedown", "1")
    for step in range(1, steps + 1):
        time.sleep(0.04)
        run("xdotool", "mousemove", x + dx * step // steps, y + dy * step // steps)
    time.sleep(0.15)
    run("xdotool", "mouseup", "1")


# --- the program ----------------------------------------------------------------------------


class Program:
    """The program started as a user starts it, ended by its process id."""

    def __init__(self, path, wayland=False, arguments=(), launcher=(), **variables):
        """On X11 the program gets a runtime folder of its own and no Wayland socket; on Wayland
        weston's runtime folder and socket, and no DISPLAY. The arguments are the toolkit's
        options, such as -style; the launcher is what starts the program, such as wine."""
        self.folder = tempfile.TemporaryDirectory(prefix="tm-e2e-")
        if wayland:
            environment = dict(os.environ, QT_QPA_PLATFORM="wayland", **variables)
            environment.pop("DISPLAY", None)
            environment.pop("XDG_SESSION_TYPE", None)
        else:
            runtime = os.path.join(self.folder.name, "runtime")
            os.mkdir(runtime, 0o700)
            environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, **variables)
            for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
                environment.pop(name, None)
        self.log_path = os.path.join(self.folder.name, "program.log")
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen([*launcher, os.path.abspath(path), *arguments],
                                            cwd=self.folder.name,
                                            env=environment, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)

    def windows(self):
        """The program's visible windows."""
        ids = run("xdotool", "search", "--onlyvisible", "--pid", self.process.pid,
                  allow_failure=True).split()
        found = []
        for window_id in ids:
            rect = window_geometry(window_id)
            if rect:
                found.append(Window(int(window_id), rect))
        return found

    def titled(self, title):
        return next((w for w in self.windows() if window_name(w.id) == title), None)

    def geometry(self, window_id):
        """The window's rectangle, or None once it is hidden."""
        return window_geometry(window_id)

    def window_sized(self, width, height):
        return next((w for w in self.windows() if (w.rect.width, w.rect.height) == (width, height)),
                    None)

    def exit_code(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs {timeout:.0f} s later") from None

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()
