"""The setup program under Wine, in a prefix of the case's own: a silent install, the program it
installed, the silent uninstall, an upgrade over an older version.
Usage: installer_cases.py CASE BUILD_DIR VERSION SOURCE_DIR FOLDER
FOLDER holds the case's Wine prefix (WINEPREFIX) and its other files."""

import os
import pwd
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import (Failure, Rect, check, run, save_screenshot, screenshot,  # noqa: E402
                     wait_for)
from cases import MAIN_SIZE, SPLASH_SIZE, corner_faults, window_icons  # noqa: E402

KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TiskaroMervane"
PRODUCT = "Tiskaro Mervane"


class Session:
    def __init__(self, build_dir, version, source_dir, folder):
        self.build_dir, self.version = build_dir, version
        self.source_dir, self.folder = source_dir, folder
        self.setup = os.path.join(build_dir, f"TiskaroMervane-{version}-setup.exe")
        self.stage = os.path.join(build_dir, "installer", "stage")
        self.drive = os.path.join(os.environ["WINEPREFIX"], "drive_c")
        user = os.path.join(self.drive, "users", pwd.getpwuid(os.getuid()).pw_name)
        self.home = os.path.join(user, "AppData", "Local", "Programs", "TiskaroMervane")
        self.temp = os.path.join(user, "Temp")
        self.shortcut = os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows",
                                     "Start Menu", "Programs", f"{PRODUCT}.lnk")
        self.windows_home = rf"C:\users\{pwd.getpwuid(os.getuid()).pw_name}" \
                            r"\AppData\Local\Programs\TiskaroMervane"

    def wine(self, *args, timeout=120):
        """Runs a Windows program and waits for it; its exit code."""
        return subprocess.run(["wine", *args], timeout=timeout, stdin=subprocess.DEVNULL).returncode

    def install(self, setup=None):
        started = time.monotonic()
        code = self.wine(setup or self.setup, "/S")
        check(code == 0, f"the silent setup ended with {code}")
        subprocess.run(["wineserver", "-w"], check=True)
        print(f"installed in {time.monotonic() - started:.1f} s")

    def entry(self):
        """The uninstall entry's values by name, or None without the key."""
        result = subprocess.run(["wine", "reg", "query", KEY], capture_output=True, text=True)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2] if len(parts) == 3 else ""
        return values

    def files(self, top):
        """The files and folders below top, relative to it."""
        found = set()
        for folder, folders, files in os.walk(top):
            for name in folders + files:
                found.add(os.path.relpath(os.path.join(folder, name), top))
        return found

    def drive_files(self):
        return self.files(self.drive)

    def uninstall(self):
        """Runs the entry's uninstall command silently, as the list of programs would. The
        uninstaller copies itself to the temporary folder, returns at once and runs from there;
        its copy cannot remove itself and asks Windows to at the next start (MoveFileEx on
        reboot), which wineboot -r is."""
        command = self.entry()["UninstallString"]
        check(command.startswith('"') and command.count('"') == 2,
              f"the uninstall command {command!r} is not one quoted program")
        started = time.monotonic()
        code = self.wine(command.strip('"'), "/S")
        check(code == 0, f"the silent uninstall ended with {code}")
        wait_for(lambda: not os.path.exists(self.home), "the program's folder to go", 60)
        subprocess.run(["wineserver", "-w"], check=True)
        print(f"uninstalled in {time.monotonic() - started:.1f} s")
        subprocess.run(["wineboot", "-r"], check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], check=True)

    def left_behind(self, before):
        """What the drive has that it had not before, but for the empty folder of the
        uninstaller's copy: Windows is asked to remove it before the copy inside it, and so
        keeps it (Wine does the same, in the same order)."""
        temp = os.path.relpath(self.temp, self.drive)
        left = self.drive_files() - before
        return {f for f in left
                if not (os.path.dirname(f) == temp and os.path.basename(f).startswith("~nsu")
                        and not os.listdir(os.path.join(self.drive, f)))}


def expected_files(session):
    return session.files(session.stage) | {"uninstall.exe"}


def check_installed(session, version):
    """Every file of the folder where it belongs, the shortcut to the program, the entry."""
    installed = session.files(session.home)
    expected = expected_files(session)
    check(installed == expected, f"installed {sorted(installed ^ expected)} otherwise than "
          f"the folder has them")
    for name in session.files(session.stage):
        path = os.path.join(session.stage, name)
        if os.path.isfile(path):
            with open(path, "rb") as staged, open(os.path.join(session.home, name), "rb") as got:
                check(staged.read() == got.read(), f"{name} differs from the built one")

    check(os.path.isfile(session.shortcut), f"no shortcut {session.shortcut}")
    with open(session.shortcut, "rb") as link:
        target = (session.windows_home + r"\TiskaroMervane.exe").encode("utf-16-le")
        data = link.read()
        check(target in data or target.decode("utf-16-le").encode() in data,
              "the shortcut does not name the installed program")

    entry = session.entry()
    check(entry is not None, f"no key {KEY}")
    program = session.windows_home + r"\TiskaroMervane.exe"
    expected_values = {
        "DisplayName": PRODUCT, "DisplayVersion": version, "Publisher": "Mervane",
        "DisplayIcon": program + ",0", "InstallLocation": session.windows_home,
        "UninstallString": f'"{session.windows_home}\\uninstall.exe"',
        "QuietUninstallString": f'"{session.windows_home}\\uninstall.exe" /S',
        "NoModify": "0x1", "NoRepair": "0x1",
    }
    for name, value in expected_values.items():
        check(entry.get(name) == value, f"{name} is {entry.get(name)!r}, not {value!r}")
    size = sum(os.path.getsize(os.path.join(session.home, name)) for name in installed
               if os.path.isfile(os.path.join(session.home, name)))
    estimated = int(entry.get("EstimatedSize", "0"), 16)
    check(abs(estimated - size / 1024) <= 16,
          f"EstimatedSize is {estimated} KiB, the files {size / 1024:.0f} KiB")


def case_install(session):
    """A silent setup into a fresh prefix puts every file, the shortcut and the entry; the
    manual is Notepad's text with the version."""
    session.install()
    check_installed(session, session.version)
    with open(os.path.join(session.home, "readme.txt"), "rb") as readme:
        text = readme.read()
    check(text.startswith(b"\xef\xbb\xbf"), "the manual has no UTF-8 byte-order mark")
    check(text.count(b"\n") == text.count(b"\r\n") > 10, "the manual's lines do not end in CR LF")
    first = text[3:].split(b"\r\n")[0].decode()
    check(first == f"{PRODUCT} {session.version}", f"the manual begins {first!r}")


def window_sized(size):
    """The visible window of the size, as its place and id; or None."""
    ids = run("xdotool", "search", "--onlyvisible", "--name", "", allow_failure=True)
    for window_id in ids.split():
        geometry = run("xdotool", "getwindowgeometry", "--shell", window_id, allow_failure=True)
        values = dict(line.split("=") for line in geometry.split())
        if (int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))) == size:
            return Rect(int(values["X"]), int(values["Y"]), *size), window_id
    return None


def check_icon(window_id, source_dir):
    """The window's icon, as Wine hands it to the X server, which is the one Windows shows on
    the task bar, is the program's, each of its pictures that of the icon file."""
    from PIL import Image
    icons = window_icons(window_id)
    check(icons, "the window's icon has no pictures")
    for side, pixels in icons.items():
        with Image.open(os.path.join(source_dir, "ui/icon/MAINICON.ico")) as icon:
            icon.size = (side, side)
            expected = icon.convert("RGBA")
        unlike = 0
        for index, (_, *shown) in enumerate(pixels):
            red, green, blue, alpha = expected.getpixel((index % side, index // side))
            # Opaque where the file is: the colours of partly transparent pixels are blended.
            if alpha == 255 and max(map(abs, (shown[0] - red, shown[1] - green,
                                              shown[2] - blue))) > 2:
                unlike += 1
        check(unlike == 0, f"the window's {side} x {side} icon differs from the program's "
              f"in {unlike} pixels")
    print(f"the window's icon: the program's, {sorted(icons)}")


def case_program(session):
    """The installed program starts from its folder, shows the splash and then its main window
    with the desktop in its cut corners, both with the program's icon, and ends with exit code 0
    on Ctrl+Q, leaving nothing running."""
    session.install()
    program = subprocess.Popen(["wine", session.windows_home + r"\TiskaroMervane.exe"],
                               stdin=subprocess.DEVNULL)
    try:
        _, splash_id = wait_for(lambda: window_sized(SPLASH_SIZE), "the splash", 60)
        check_icon(splash_id, session.source_dir)
        rect, window_id = wait_for(lambda: window_sized(MAIN_SIZE), "the main window", 60)
        time.sleep(1)
        keep = os.environ.get("TM_SHOTS")
        if keep:
            save_screenshot(os.path.join(keep, "installed-main.png"))
        faults = corner_faults(screenshot().crop(rect))
        check(not faults, f"{len(faults)} corner pixels wrong, first {faults[:3]}")
        check_icon(window_id, session.source_dir)
        run("xdotool", "windowactivate", "--sync", window_id, allow_failure=True)
        run("xdotool", "key", "--window", window_id, "ctrl+q")
        code = program.wait(30)
        check(code == 0, f"the program ended with {code}")
    finally:
        if program.poll() is None:
            program.kill()
    waited = subprocess.run(["wineserver", "-w"], timeout=30)
    check(waited.returncode == 0, "Wine's processes did not end")


def case_uninstall(session):
    """The silent uninstall leaves no file, folder, shortcut or key of ours behind."""
    before = session.drive_files()
    session.install()
    session.uninstall()
    left = session.left_behind(before)
    check(not left, f"left behind: {sorted(left)}")
    check(session.entry() is None, f"the key {KEY} is still there")
    for hive in ("user.reg", "system.reg"):
        with open(os.path.join(os.environ["WINEPREFIX"], hive), errors="replace") as registry:
            check("tiskaromervane" not in registry.read().lower(), f"{hive} still names us")


def case_upgrade(session):
    """A setup of this version over an older one replaces it in place: the older one's files
    that this one has not go, and one uninstall leaves nothing behind."""
    before = session.drive_files()
    old_stage = os.path.join(session.folder, "old", "stage")
    shutil.copytree(session.stage, old_stage)
    with open(os.path.join(old_stage, "old-only.txt"), "w") as only:
        only.write("a file of the older version alone\n")
    lists = os.path.dirname(old_stage)
    subprocess.run(["cmake", f"-DSTAGE={old_stage}", f"-DLISTS={lists}", "-P",
                    os.path.join(session.source_dir, "package/windows/installer_files.cmake")],
                   check=True)
    old_setup = os.path.join(session.folder, "old-setup.exe")
    subprocess.run(["makensis", "-V2", "-DVERSION=0.9", f"-DSTAGE={old_stage}",
                    f"-DLISTS={lists}", f"-DOUTFILE={old_setup}",
                    os.path.join(session.build_dir, "package/windows/installer.nsi")],
                   check=True, stdout=subprocess.DEVNULL)
    session.install(old_setup)
    check(session.entry().get("DisplayVersion") == "0.9", "the older version is not installed")
    check(os.path.isfile(os.path.join(session.home, "old-only.txt")),
          "the older version's own file is not installed")

    session.install()
    check_installed(session, session.version)
    session.uninstall()
    left = session.left_behind(before)
    check(not left, f"left behind: {sorted(left)}")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


def main():
    case, build_dir, version, source_dir, folder = sys.argv[1:6]
    session = Session(build_dir, version, source_dir, folder)
    started = time.monotonic()
    try:
        CASES[case](session)
    except (Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAIL {case}: {failure}")
        shot = os.path.abspath(f"installer-{case}.png")
        if save_screenshot(shot):
            print(f"the screen at the failure: {shot}")
        return 1
    print(f"ok {case} in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
