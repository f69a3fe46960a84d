#!/usr/bin/env python3
"""The browser build played in headless Chromium (WebGL 2 on SwiftShader).

usage: browser_test.py PAGE_DIR NATIVE_BIN_DIR NATIVE_DATA_DIR

The page of PAGE_DIR is served on a free local port and driven over the
DevTools protocol as a player would: it must report its shaders and draw,
with no OpenGL error line and no page error. At a laptop's browser view and
at a phone's, the canvas must fill the view with nothing scrolling and
nothing below it, its drawing buffer at most two device pixels a CSS pixel;
the first board must show whole as the native screenshot tool pictures it
at the buffer's size, and the display's message line inside the canvas;
the full-screen button must take the page full screen and back. In the
design's 1024 x 768 view the first board's shortest
solution (from the native level tool) played as key presses must bring up
the second board, as the native screenshot tool pictures it (both with the
display hidden), without scrolling the page; a mouse drag must turn the
view; F3, F4 and F9 toggle without an error; progress must come back from
the browser's storage after a reload; in a phone's view with touch, a
swipe must roll the block, a tap on the Undo button take it back, and the
first board's solution as swipes bring up the second board, with nothing
scrolled or zoomed; a synthetic gamepad's d-pad and left stick must roll
the block and its B undo; Escape ends the game with a message
on the page. Then the failures: data files missing from the page's file
system give the desktop's messages and exit statuses, F3 without WebGL's
WEBGL_polygon_mode says so on the console, the page at #board=CODE plays
that board (Share gives its address, its solution completes it) and at a
wrong code the pack, and a browser without WebGL 2 gets a message instead
of a game. Prints the frame rate the page reached.
"""

import base64
import functools
import http.server
import math
import os
import subprocess
import sys
import tempfile
import threading
import time

from devtools import Browser, DevToolsError

PAGE_START_TIMEOUT = 60
PROGRESS_FILE = "/home/web_user/.local/share/tumbleford/progress"

# key name: (DOM key, DOM code, Windows virtual key code, typed text)
KEYS = {
    "L": ("ArrowLeft", "ArrowLeft", 37, ""),
    "R": ("ArrowRight", "ArrowRight", 39, ""),
    "U": ("ArrowUp", "ArrowUp", 38, ""),
    "D": ("ArrowDown", "ArrowDown", 40, ""),
    "H": ("h", "KeyH", 72, "h"),
    "F3": ("F3", "F3", 114, ""),
    "F4": ("F4", "F4", 115, ""),
    "F9": ("F9", "F9", 120, ""),
    "F11": ("F11", "F11", 122, ""),
    "Escape": ("Escape", "Escape", 27, ""),
    "5": ("5", "Digit5", 53, "5"),
    "6": ("6", "Digit6", 54, "6"),
    "Ctrl+S": ("s", "KeyS", 83, ""),
    "Ctrl+C": ("c", "KeyC", 67, ""),
}
# Keys pressed with Control held.
CONTROL_KEYS = {"Ctrl+S", "Ctrl+C"}
SAVED_BOARDS = "/home/web_user/.local/share/tumbleford/levels"

# A roll and a camera glide each take 0.2 s of game time; after a goal the
# game pauses 0.5 s, then glides to the next board.
ROLL_SECONDS = 0.2
GOAL_SECONDS = 0.5 + 0.2
# The web build's clock advances at most this much a frame (platform/Glfw2.cpp).
MAX_WEB_STEP = 0.1
# The browser's views the page must fit: (what, CSS width, CSS height, device
# pixels a CSS pixel, a phone's browser). A 1366 x 768 laptop's view under
# the browser's bars, and a phone held upright, whose third device pixel the
# page leaves out.
VIEWS = [
    ("laptop", 1366, 650, 1, False),
    ("phone", 390, 844, 3, True),
]
DESIGN_VIEW = ("design", 1024, 768, 1, False)
TABLET_VIEW = ("tablet", 1024, 768, 2, True)
# A stone tile painted in the middle of the picture moves the mean of a box
# round it this far at least; the grid's faint tint gives way to the tile.
TAP_PAINT_DISTANCE = 5.0
MAX_DEVICE_PIXELS_PER_CSS_PIXEL = 2
# The display's message lines stand in the picture's right half, within this
# fraction of its height from the bottom.
MESSAGE_STRIP = 0.12

# Mean difference (of 255) allowed between the page's picture of a board
# and the native one: another rasterizer, and the bird and the flag where
# the page's clock has taken them. Measured: 0.3 to 0.4; a board without
# its shadows or with a texture missing is far off.
SAME_BOARD_DISTANCE = 1.5


# A gamepad with the browser's "standard" mapping in place of the browser's
# own, there before the game starts: window.testPad sets its buttons and
# axes, and unplugs it.
TEST_PAD_NAME = "Test pad"
TEST_PAD_SCRIPT = """(() => {
  const pad = {id: '%s', index: 0, mapping: 'standard', connected: true, timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
  let plugged = true;
  window.testPad = {
    button(index, down) {
      pad.buttons[index] = {pressed: down, touched: down, value: down ? 1 : 0};
      pad.timestamp = performance.now();
    },
    axis(index, value) { pad.axes[index] = value; pad.timestamp = performance.now(); },
    unplug() { plugged = false; pad.connected = false; },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads',
    {configurable: true, value: () => [plugged ? pad : null, null, null, null]});
})();""" % TEST_PAD_NAME
# The standard mapping's B, its d-pad buttons by the roll each asks for, and
# the left stick's axis and push for each roll.
PAD_B = 1
PAD_DPAD = {"U": 12, "D": 13, "L": 14, "R": 15}
PAD_STICK = {"L": (0, -0.9), "R": (0, 0.9), "U": (1, -0.9), "D": (1, 0.9)}


class Failure(Exception):
    pass


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Game:
    """The page in the browser and what its console said."""

    def __init__(self, browser, url, work):
        self.browser = browser
        self.url = url
        self.work = work
        self.shots = 0

    def open(self, fragment=""):
        """Loads the page afresh, at the address with fragment (e.g. "#board=...")."""
        self.browser.events.clear()
        if fragment:
            # A new fragment alone on the same page would not load it again.
            self.browser.call("Page.navigate", url="about:blank")
        self.browser.call("Page.navigate", url=self.url + fragment)

    def view(self, shape):
        """Makes the browser's view that shape, as a window or a phone would."""
        _, width, height, scale, mobile = shape
        self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                          deviceScaleFactor=scale, mobile=mobile)

    def lines(self):
        return [event["params"]["args"][0].get("value", "")
                for event in self.browser.events
                if event["method"] == "Runtime.consoleAPICalled" and event["params"]["args"]]

    def page_errors(self):
        errors = []
        for event in self.browser.events:
            params = event["params"]
            if event["method"] == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                errors.append(details.get("exception", {}).get("description") or details.get("text"))
            elif event["method"] == "Log.entryAdded" and params["entry"]["level"] == "error":
                errors.append(params["entry"]["text"])
            elif event["method"] == "Runtime.consoleAPICalled" and params["type"] == "error":
                errors.append(" ".join(str(arg.get("value")) for arg in params["args"]))
        return errors

    def assert_clean(self, when):
        gl_errors = [line for line in self.lines() if line.startswith("GL: ")]
        if gl_errors or self.page_errors():
            raise Failure(f"{when}: OpenGL errors {gl_errors}, page errors {self.page_errors()}\n"
                          + "\n".join(self.lines()))

    def frames(self):
        return self.browser.evaluate("window.tumblefordFrames")

    def message(self):
        """The page's own message, or "" while there is none (or no page yet)."""
        return self.browser.evaluate("(document.getElementById('message') || {}).textContent || ''")

    def wait_until(self, what, condition, timeout):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise Failure(f"{what}: not within {timeout} s. Console:\n" + "\n".join(self.lines()))
            self.browser.pump(0.2)

    def wait_for_start(self):
        """Until the shaders are reported and frames are drawn."""
        def started():
            lines = self.lines()
            return (any(line.startswith("Having a WebGL 2 context") for line in lines)
                    and lines.count("Shader-program linked successfully.") >= 2
                    and (self.frames() or 0) >= 3)
        self.wait_until("the game's start", started, PAGE_START_TIMEOUT)

    def frame_rate(self, seconds):
        first = self.frames()
        start = time.monotonic()
        self.browser.pump(seconds)
        return (self.frames() - first) / (time.monotonic() - start)

    def key(self, name, hold=0.05):
        key, code, virtual, text = KEYS[name]
        control = name in CONTROL_KEYS
        common = {"key": key, "code": code, "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual,
                  "modifiers": 2 if control else 0}
        # The browser's GLFW knows Control is down from Control's own key event.
        held = {"key": "Control", "code": "ControlLeft", "windowsVirtualKeyCode": 17, "nativeVirtualKeyCode": 17,
                "modifiers": 2}
        if control:
            self.browser.call("Input.dispatchKeyEvent", type="rawKeyDown", **held)
        self.browser.call("Input.dispatchKeyEvent", type="keyDown", text=text, **common)
        self.browser.pump(hold)
        self.browser.call("Input.dispatchKeyEvent", type="keyUp", **common)
        if control:
            self.browser.call("Input.dispatchKeyEvent", type="keyUp", **dict(held, modifiers=0))

    def canvas_box(self):
        return self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left + window.scrollX, r.top + window.scrollY, r.width, r.height]; })()")

    def screenshot(self):
        """The canvas's drawing buffer, read right after one of the game's
        frames (before the browser may clear it), pixel for pixel."""
        data = self.browser.evaluate(
            "new Promise(resolve => { const after = Module.postMainLoop;"
            " Module.postMainLoop = function () { after(); Module.postMainLoop = after;"
            " resolve(Module.canvas.toDataURL('image/png')); }; })")
        self.shots += 1
        path = os.path.join(self.work, f"web{self.shots}.png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data.split(",", 1)[1]))
        return path

    def click(self, x, y, button="left"):
        """A click at a point of the page, in CSS pixels."""
        mouse = functools.partial(self.browser.call, "Input.dispatchMouseEvent", x=x, y=y, button=button)
        mouse(type="mouseMoved")
        self.browser.pump(0.05)
        mouse(type="mousePressed", buttons=1, clickCount=1)
        self.browser.pump(0.1)
        mouse(type="mouseReleased", buttons=0, clickCount=1)
        self.browser.pump(0.1)

    def drag_along(self, points, pause):
        """The left button held along points of the page, in CSS pixels."""
        mouse = functools.partial(self.browser.call, "Input.dispatchMouseEvent")
        (x, y), rest = points[0], points[1:]
        mouse(type="mouseMoved", x=x, y=y)
        mouse(type="mousePressed", x=x, y=y, button="left", buttons=1, clickCount=1)
        for x, y in rest:
            self.browser.pump(pause)
            mouse(type="mouseMoved", x=x, y=y, button="left", buttons=1)
        self.browser.pump(pause)
        mouse(type="mouseReleased", x=x, y=y, button="left", buttons=0, clickCount=1)

    def drag(self, dx, steps, pause):
        x, y, width, height = self.canvas_box()
        cx, cy = x + width / 2, y + height / 2
        mouse = functools.partial(self.browser.call, "Input.dispatchMouseEvent")
        mouse(type="mouseMoved", x=cx, y=cy)
        mouse(type="mousePressed", x=cx, y=cy, button="left", buttons=1, clickCount=1)
        for step in range(1, steps + 1):
            self.browser.pump(pause)
            mouse(type="mouseMoved", x=cx + dx * step / steps, y=cy, button="left", buttons=1)
        self.browser.pump(pause)
        picture = self.screenshot()
        mouse(type="mouseReleased", x=cx + dx, y=cy, button="left", buttons=1, clickCount=1)
        return picture


class Native:
    """The native build's tools: reference pictures, solutions, distances."""

    def __init__(self, bin_dir, data_dir, work):
        self.bin_dir = bin_dir
        self.data_dir = data_dir
        self.work = work

    def run(self, tool, *args, cwd=None):
        return subprocess.run([os.path.join(self.bin_dir, tool), *args], cwd=cwd, check=True,
                              capture_output=True, text=True).stdout

    def picture(self, name, level, moves="", size=None, display=False):
        path = os.path.join(self.work, name)
        options = ([] if display else ["--no-hud"]) + (["--size", "%dx%d" % size] if size else [])
        self.run("tumbleford-shot", *options, self.data_dir, path, str(level), *([moves] if moves else []))
        return path

    def level(self, index):
        """The level file of the pack's board index (from 0)."""
        with open(os.path.join(self.data_dir, "levels", "levels.data")) as f:
            return [line.strip() for line in f if line.strip()][index]

    def first_level(self):
        return self.level(0)

    def solution(self, index=0):
        answer = self.run("tumbleford-levels", "solve", self.level(index), cwd=self.data_dir)
        return list(answer.split("path=", 1)[1].split()[0])

    def code(self, index):
        return self.run("tumbleford-levels", "code", self.level(index), cwd=self.data_dir).strip()

    def distance(self, a, b, region=()):
        return float(self.run("image_distance", a, b, *(str(round(value)) for value in region)))


def pace(frame_rate):
    """Seconds to wait after a roll's key so that the next one is not dropped."""
    frame = 1.0 / max(frame_rate, 1.0)
    frames_per_roll = math.ceil(ROLL_SECONDS / min(frame, MAX_WEB_STEP))
    return (frames_per_roll + 2) * frame + 0.1


def play_and_reach_board_two(game, native):
    level0 = native.picture("level0.png", 0)
    level1 = native.picture("level1.png", 1)
    moves = native.solution()

    game.key("H")
    game.browser.pump(0.5)
    start = game.screenshot()
    near, far = native.distance(start, level0), native.distance(start, level1)
    print(f"first board: distance {near:.2f} to the native picture (to the second board's: {far:.2f})")
    if not near < min(far, SAME_BOARD_DISTANCE):
        raise Failure("the page does not show the first board as the native game does")

    rate = game.frame_rate(3.0)
    print(f"frames per second in the page: {rate:.1f}")
    wait = pace(rate)
    for move in moves:
        game.key(move)
        game.browser.pump(wait)
    if game.browser.evaluate("window.scrollY") != 0:
        raise Failure("the arrow keys scrolled the page")

    def second_board_shows():
        shown = game.screenshot()
        return native.distance(shown, level1) < native.distance(shown, level0)
    game.wait_until("the second board after the first board's solution " + "".join(moves),
                    second_board_shows, 20 + GOAL_SECONDS)
    # The glide ends a moment after the board first looks nearer.
    game.browser.pump(1.0)
    board2 = game.screenshot()
    near, far = native.distance(board2, level1), native.distance(board2, level0)
    print(f"second board after {''.join(moves)}: distance {near:.2f} to the native picture (to the first's: {far:.2f})")
    if not near < min(far, SAME_BOARD_DISTANCE):
        raise Failure("the second board does not show as the native game shows it")
    game.assert_clean("the first board's solution")
    return board2, level1, len(moves)


def page_fits_each_view(game, native):
    """At each of VIEWS: the canvas is the browser's view, its buffer the
    view's size in device pixels (at most two a CSS pixel), nothing scrolls
    and nothing lies below it; the first board shows whole, as the native
    picture at the buffer's size shows it; and the display's message line
    (a first run's "F1: help", at the lower right) is inside the canvas.
    The page opens at the first view, so that the canvas must be fitted
    after the game has opened its window; the next one comes as a resize,
    a window's or a turned phone's. Ends at the design's view."""
    for shape in VIEWS:
        what, width, height, scale, _ = shape
        buffer = [round(side * min(scale, MAX_DEVICE_PIXELS_PER_CSS_PIXEL)) for side in (width, height)]
        game.view(shape)
        game.wait_until(f"the canvas's buffer at {buffer[0]}x{buffer[1]} in the {what}'s view",
                        lambda: game.browser.evaluate("[Module.canvas.width, Module.canvas.height]") == buffer, 10)
        frames = game.frames()
        game.wait_until("frames at the new size", lambda: game.frames() >= frames + 3, 10)
        page = game.browser.evaluate(
            "(() => { const canvas = document.getElementById('canvas');"
            " const box = canvas.getBoundingClientRect(); const root = document.documentElement;"
            " const below = [...document.body.querySelectorAll('*')].filter(element => {"
            "  const r = element.getBoundingClientRect(); return r.height > 0 && r.bottom > box.bottom; });"
            " return {box: [box.left, box.top, box.width, box.height],"
            "  scroll: [root.scrollWidth, root.scrollHeight], client: [root.clientWidth, root.clientHeight],"
            "  below: below.map(element => element.tagName + '#' + element.id)}; })()")
        if page["box"] != [0, 0, width, height]:
            raise Failure(f"{what}: the canvas covers {page['box']}, not the {width}x{height} view")
        if page["scroll"][0] > page["client"][0] or page["scroll"][1] > page["client"][1]:
            raise Failure(f"{what}: the page scrolls: {page['scroll']} in a view of {page['client']}")
        if page["below"]:
            raise Failure(f"{what}: below the canvas lie {page['below']}")

        size = tuple(buffer)
        with_display = game.screenshot()
        strip = (size[0] / 2, size[1] * (1 - MESSAGE_STRIP), size[0] / 2, size[1] * MESSAGE_STRIP)
        shown = native.distance(with_display, native.picture(f"{what}-display.png", 0, size=size, display=True), strip)
        bare = native.distance(with_display, native.picture(f"{what}.png", 0, size=size), strip)
        game.key("H")
        game.browser.pump(0.5)
        board = native.distance(game.screenshot(), native.picture(f"{what}.png", 0, size=size))
        game.key("H")
        print(f"{what} ({width}x{height} CSS pixels at {scale}x, buffer {size[0]}x{size[1]}): first board "
              f"{board:.2f} from the native picture; the message strip {shown:.2f} from the native one "
              f"with the display, {bare:.2f} from it without")
        if not board < SAME_BOARD_DISTANCE:
            raise Failure(f"{what}: the page does not show the first board as the native picture at its size")
        if not shown < min(bare, SAME_BOARD_DISTANCE):
            raise Failure(f"{what}: the display's message line is not in the canvas's bottom strip")
    game.view(DESIGN_VIEW)
    game.assert_clean("the browser's views")


def fullscreen_button_works(game):
    """The corner's button, and the game's F11 key, take the page full
    screen, where the canvas still fills the view, and bring it back."""
    def click_button():
        x, y = game.browser.evaluate(
            "(() => { const r = document.getElementById('fullscreen').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        for kind in ("mousePressed", "mouseReleased"):
            game.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def full_screen():
        return game.browser.evaluate("(document.fullscreenElement || {}).id || ''")
    for what, toggle in (("the button", click_button), ("F11", lambda: game.key("F11"))):
        toggle()
        game.wait_until(f"full screen after {what}", lambda: full_screen() == "stage", 10)
        fills = game.browser.evaluate(
            "(() => { const box = document.getElementById('canvas').getBoundingClientRect();"
            " return box.width === innerWidth && box.height === innerHeight"
            " && Module.canvas.width === innerWidth && Module.canvas.height === innerHeight; })()")
        if not fills:
            raise Failure(f"in full screen after {what} the canvas does not fill the view")
        toggle()
        game.wait_until(f"the window again after {what}", lambda: full_screen() == "", 10)
        game.assert_clean(f"full screen and back with {what}")
        print(f"ok   {what}: full screen and back")


def drag_turns_the_view(game, native, board2, level1):
    dragged = game.drag(dx=240, steps=6, pause=0.2)
    still, turned = native.distance(board2, level1), native.distance(dragged, level1)
    print(f"drag: distance to the native second board {still:.2f} before, {turned:.2f} while dragging")
    # The bird and the flag move between any two pictures; the turned view
    # moves everything.
    if turned < still + 5.0:
        raise Failure("a mouse drag did not turn the view")
    game.assert_clean("the drag")


def toggles_are_clean(game, native):
    """F3 draws lines where the browser has WEBGL_polygon_mode and says on
    the console that it cannot where it has not; F4 and F9 raise no error."""
    has_polygon_mode = game.browser.evaluate(
        "!!document.createElement('canvas').getContext('webgl2').getExtension('WEBGL_polygon_mode')")
    before = game.screenshot()
    pictures = []
    for _ in range(2):
        game.key("F3", hold=0.2)
        game.browser.pump(0.5)
        pictures.append(game.screenshot())
    lines_drawn, back = (native.distance(picture, before) for picture in pictures)
    said = any(line.startswith("Wireframe is not available") for line in game.lines())
    print(f"F3: WEBGL_polygon_mode {'present' if has_polygon_mode else 'absent'}; "
          f"distance {lines_drawn:.2f} on, {back:.2f} off again; "
          f"{'a console line says it is not available' if said else 'no console line'}")
    if has_polygon_mode and (said or lines_drawn < back + 5.0):
        raise Failure("F3 did not draw the wireframe with WEBGL_polygon_mode")
    if not has_polygon_mode and (not said or lines_drawn > back + 5.0):
        raise Failure("F3 without WEBGL_polygon_mode: no console line, or the picture changed")
    for name in ("F4", "F4", "F9", "F9"):
        game.key(name, hold=0.2)
        game.browser.pump(0.3)
    game.assert_clean("F3, F4 and F9")


def progress_survives_a_reload(game, moves):
    # The save is written back to IndexedDB asynchronously; give it a moment.
    game.browser.pump(1.0)
    game.open()
    game.wait_for_start()
    kept = game.browser.evaluate(f"FS.readFile('{PROGRESS_FILE}', {{encoding: 'utf8'}})")
    lines = kept.splitlines()
    if not lines or lines[0] != "tumbleford-progress 1" or not any(
            line.split()[1:] == [str(moves)] for line in lines[1:]):
        raise Failure(f"progress after a reload: {kept!r}")
    print(f"progress after a reload: {len(lines) - 1} board(s) kept")


PHONE_VIEW = VIEWS[1]
# A swipe's length in CSS pixels, and its steps: well past 4% of the
# phone's narrower side.
SWIPE_CSS = 120
SWIPE_STEPS = 4
# Screen directions of the straight swipes, with the view unturned.
SWIPES = {"L": (-1, 0), "R": (1, 0), "U": (0, -1), "D": (0, 1)}
# The buttons' frames are drawn in this colour (hud/OverlayPainter.cpp).
BUTTON_FRAME_RGB = (255, 219, 89)


def touch(game, kind, points):
    game.browser.call("Input.dispatchTouchEvent", type=kind,
                      touchPoints=[{"x": x, "y": y, "id": 1} for x, y in points])


def swipe(game, move):
    x, y, width, height = game.canvas_box()
    cx, cy = x + width / 2, y + height / 2
    dx, dy = SWIPES[move]
    touch(game, "touchStart", [(cx, cy)])
    for step in range(1, SWIPE_STEPS + 1):
        game.browser.pump(0.02)
        touch(game, "touchMove", [(cx + dx * SWIPE_CSS * step / SWIPE_STEPS, cy + dy * SWIPE_CSS * step / SWIPE_STEPS)])
    touch(game, "touchEnd", [])


def tap(game, x, y):
    touch(game, "touchStart", [(x, y)])
    game.browser.pump(0.05)
    touch(game, "touchEnd", [])


def first_button_corner(game):
    """The top left corner, in CSS pixels, of the first of the buttons that
    the first touch brought up: the pixels in the buttons' frame colour that
    were not there before it, read right after one of the game's frames."""
    read = ("new Promise(resolve => { const after = Module.postMainLoop;"
            " Module.postMainLoop = function () { after(); Module.postMainLoop = after;"
            " const c = document.createElement('canvas'); c.width = Module.canvas.width;"
            " c.height = Module.canvas.height; const g = c.getContext('2d');"
            " g.drawImage(Module.canvas, 0, 0); resolve(g.getImageData(0, 0, c.width, c.height).data); }; })")
    game.browser.evaluate(f"{read}.then(data => {{ window.beforeTouch = data; return true; }})")
    x, y, width, height = game.canvas_box()
    # A tap in the middle of the board: nothing to choose in the game.
    tap(game, x + width / 2, y + height / 2)
    game.browser.pump(0.5)
    r, g, b = BUTTON_FRAME_RGB
    corner = game.browser.evaluate(
        f"{read}.then(data => {{ const w = Module.canvas.width; let left = Infinity, top = Infinity;"
        " for (let i = 0; i < data.length; i += 4) {"
        f"  const gold = Math.abs(data[i] - {r}) < 8 && Math.abs(data[i + 1] - {g}) < 8 && Math.abs(data[i + 2] - {b}) < 8;"
        "  const was = window.beforeTouch; const same = was[i] === data[i] && was[i + 1] === data[i + 1]"
        "   && was[i + 2] === data[i + 2];"
        "  if (gold && !same) { const p = i / 4; top = Math.min(top, Math.floor(p / w)); left = Math.min(left, p % w); } }"
        " const cssPixel = Module.canvas.width / Module.canvas.getBoundingClientRect().width;"
        " return isFinite(left) ? [left / cssPixel, top / cssPixel] : null; })")
    if corner is None:
        raise Failure("no touch buttons showed after the first touch")
    return corner


def touch_plays_the_first_board(game, native):
    """In a phone's view with touch: the first touch brings up the buttons;
    a swipe rolls the block and a tap on Undo takes the roll back; the first
    board's shortest solution as swipes brings up the second board as the
    native game shows it; the page neither scrolled nor zoomed."""
    what, width, height, scale, _ = PHONE_VIEW
    size = tuple(round(side * min(scale, MAX_DEVICE_PIXELS_PER_CSS_PIXEL)) for side in (width, height))
    game.view(PHONE_VIEW)
    game.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    game.wait_until("the phone's canvas", lambda: game.browser.evaluate(
        "[Module.canvas.width, Module.canvas.height]") == list(size), 10)
    # The display hidden, as in the native pictures.
    game.key("H")
    game.browser.pump(0.5)
    moves = native.solution()
    rate = game.frame_rate(2.0)
    wait = pace(rate) + SWIPE_STEPS * 0.02

    left, top = first_button_corner(game)
    # The pictures are compared above the buttons, which the native ones lack.
    above = (0, 0, size[0], top * size[0] / width - 2)

    def distance(a, b):
        return native.distance(a, b, above)
    before = native.picture("touch-start.png", 0, size=size)
    rolled = native.picture("touch-rolled.png", 0, moves[0], size=size)
    swipe(game, moves[0])
    game.browser.pump(wait)
    after_swipe = game.screenshot()
    tap(game, left + 10, top + 10)
    game.browser.pump(wait)
    after_undo = game.screenshot()
    swiped = (distance(after_swipe, rolled), distance(after_swipe, before))
    undone = (distance(after_undo, before), distance(after_undo, rolled))
    print(f"touch: Undo's button at ({left:.0f}, {top:.0f}) CSS px; a swipe {moves[0]}: {swiped[0]:.2f} from the "
          f"native roll ({swiped[1]:.2f} from the start); Undo tapped: {undone[0]:.2f} from the start "
          f"({undone[1]:.2f} from the roll)")
    if not swiped[0] < swiped[1]:
        raise Failure(f"a swipe {moves[0]} did not roll the block")
    if not undone[0] < undone[1]:
        raise Failure("a tap on Undo did not take the roll back")

    level0 = native.picture("touch-level0.png", 0, size=size)
    level1 = native.picture("touch-level1.png", 1, size=size)
    for move in moves:
        swipe(game, move)
        game.browser.pump(wait)

    def second_board_shows():
        shown = game.screenshot()
        return distance(shown, level1) < distance(shown, level0)
    game.wait_until("the second board after swiping " + "".join(moves), second_board_shows, 20 + GOAL_SECONDS)
    game.browser.pump(1.0)
    board2 = game.screenshot()
    near, far = distance(board2, level1), distance(board2, level0)
    print(f"touch: second board after swiping {''.join(moves)}: {near:.2f} from the native picture "
          f"(from the first's: {far:.2f})")
    if not near < min(far, SAME_BOARD_DISTANCE):
        raise Failure("swiping the solution did not bring up the second board as the native game shows it")
    moved = game.browser.evaluate("[window.scrollX, window.scrollY, window.visualViewport.scale]")
    if moved != [0, 0, 1]:
        raise Failure(f"touch scrolled or zoomed the page: scroll and scale {moved}")
    game.browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
    game.key("H")
    game.view(DESIGN_VIEW)
    game.assert_clean("touch")


def gamepad_rolls_and_undoes(game, native):
    """With a standard-mapping pad there from the start, the game says once
    that it is connected; a d-pad press rolls the block, and the left stick
    held past half its travel for longer than a roll rolls it once more, as
    the native pictures of those rolls show; B undoes the second roll. The
    pad unplugged, the game says so once and plays on."""
    moves = native.solution()[:2]
    after = [native.picture(f"pad{count}.png", 0, "".join(moves[:count])) for count in (1, 2)]
    added = game.browser.call("Page.addScriptToEvaluateOnNewDocument", source=TEST_PAD_SCRIPT)
    game.open()
    game.wait_for_start()
    connected = f"Gamepad 1 connected: {TEST_PAD_NAME}"
    game.wait_until("the pad's line", lambda: connected in game.lines(), 10)
    game.key("H")
    wait = pace(game.frame_rate(1.0))

    def pad(call, hold):
        game.browser.evaluate(f"testPad.{call}")
        game.browser.pump(hold)

    def shows(rolls, how):
        # The camera glides after the block for a moment after the roll.
        game.browser.pump(0.5)
        shown = game.screenshot()
        near, far = (native.distance(shown, after[index]) for index in (rolls - 1, 2 - rolls))
        print(f"pad: after {how}: distance {near:.2f} to the native picture after {''.join(moves[:rolls])} "
              f"(to the other: {far:.2f})")
        if not near < min(far, SAME_BOARD_DISTANCE):
            raise Failure(f"the pad's {how} did not leave the block after {''.join(moves[:rolls])}")

    pad(f"button({PAD_DPAD[moves[0]]}, true)", 0.1)
    pad(f"button({PAD_DPAD[moves[0]]}, false)", wait)
    shows(1, f"d-pad {moves[0]}")
    axis, push = PAD_STICK[moves[1]]
    pad(f"axis({axis}, {push})", wait)
    pad(f"axis({axis}, 0)", wait)
    shows(2, f"left stick {moves[1]}")
    pad(f"button({PAD_B}, true)", 0.1)
    pad(f"button({PAD_B}, false)", wait)
    shows(1, "B")

    pad("unplug()", 0)
    game.wait_until("the pad's line when unplugged", lambda: "Gamepad 1 disconnected" in game.lines(), 10)
    frames = game.frames()
    game.wait_until("frames after the pad went", lambda: game.frames() >= frames + 3, 10)
    said = [line for line in game.lines() if line.startswith("Gamepad")]
    if said != [connected, "Gamepad 1 disconnected"]:
        raise Failure(f"the pad's lines: {said}")
    game.assert_clean("the gamepad")
    game.browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])


def escape_ends_the_game(game):
    game.key("Escape", hold=0.3)
    game.wait_until("the page's message after Escape",
                    lambda: "has ended" in game.message(),
                    10)
    game.assert_clean("Escape")


# Missing data in the page's file system: (what, file removed, line the
# desktop prints, exit status or None when the game plays on). The same
# rows as the native broken-data test's.
MISSING_DATA = [
    ("missing level file", "FIRST_LEVEL", "Unable to open file", None),
    ("no level list", "levels/levels.data", "No level to play: levels/levels.data lists none.", 1),
]


def missing_data_behaves_as_on_the_desktop(game, native):
    for what, path, line, status in MISSING_DATA:
        path = native.first_level() if path == "FIRST_LEVEL" else path
        # Runs before main, once the data package is in the file system.
        script = ("window.Module = {preRun: [function () { addRunDependency('test-breakage');"
                  " const wait = setInterval(function () {"
                  f" if (!FS.analyzePath('/data/{path}').exists) return;"
                  f" clearInterval(wait); FS.unlink('/data/{path}'); removeRunDependency('test-breakage');"
                  " }, 10); }]};")
        added = game.browser.call("Page.addScriptToEvaluateOnNewDocument", source=script)
        game.open()
        if status is None:
            game.wait_until(what, lambda: line in "\n".join(game.lines()) and (game.frames() or 0) >= 3,
                            PAGE_START_TIMEOUT)
        else:
            message = f"exit status {status}"
            game.wait_until(what, lambda: message in game.message(), PAGE_START_TIMEOUT)
            if line not in game.lines():
                raise Failure(f"{what}: no line {line!r}:\n" + "\n".join(game.lines()))
        game.assert_clean(what)
        game.browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])
        print(f"ok   {what}: {line}")


def wireframe_without_the_extension(game, native):
    """The same toggles in a browser whose WebGL lacks WEBGL_polygon_mode."""
    hidden = game.browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
        "const getExtension = WebGL2RenderingContext.prototype.getExtension;"
        "WebGL2RenderingContext.prototype.getExtension = function (name) {"
        " return name === 'WEBGL_polygon_mode' ? null : getExtension.call(this, name); };"))
    game.open()
    game.wait_for_start()
    toggles_are_clean(game, native)
    game.browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=hidden["identifier"])


# The display's completion card stands at the top of the picture's middle
# half, within this fraction of its height, where the display otherwise
# draws nothing. Measured: the card 10.8 from the strip before the moves,
# which is 0.00 from the same strip with the display hidden.
CARD_STRIP = 0.12
CARD_DISTANCE = 5.0


def board_address_plays_that_board(game, native):
    """At #board=CODE of the pack's second board the page shows that board
    as the native screenshot tool does; Share puts this address in the
    clipboard; the board's solution as key presses completes it: the
    display's completion card shows, and behind it the board starts again,
    as the only board there is. A wrong code gets the reader's line on the
    console, and the pack."""
    level0 = native.picture("level0.png", 0)
    level1 = native.picture("level1.png", 1)
    code, moves = native.code(1), native.solution(1)

    def shows(picture, other, what):
        shown = game.screenshot()
        near, far = native.distance(shown, picture), native.distance(shown, other)
        print(f"{what}: distance {near:.2f} to the native picture (to the other board's: {far:.2f})")
        if not near < min(far, SAME_BOARD_DISTANCE):
            raise Failure(f"{what}: not the board the native game shows")

    game.open("#board=" + code)
    game.wait_for_start()
    game.key("H")
    game.browser.pump(0.5)
    shows(level1, level0, f"#board={code}")

    # What writeText is given, in place of the clipboard itself.
    game.browser.evaluate("navigator.clipboard.writeText = text => { window.sharedAddress = text;"
                          " return Promise.resolve(); }; true")
    x, y = game.browser.evaluate(
        "(() => { const r = document.getElementById('share').getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        game.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
    game.wait_until("the shared address", lambda: game.browser.evaluate("window.sharedAddress || ''"), 10)
    shared = game.browser.evaluate("window.sharedAddress")
    print(f"Share: {shared}")
    if shared != game.url + "#board=" + code:
        raise Failure(f"Share gave {shared!r}, not this board's address")

    game.key("H")
    game.browser.pump(0.5)
    before = game.screenshot()
    wait = pace(game.frame_rate(2.0))
    for move in moves:
        game.key(move)
        game.browser.pump(wait)
    game.browser.pump(GOAL_SECONDS + 1.0)
    width, height = DESIGN_VIEW[1:3]
    card = native.distance(game.screenshot(), before, (width / 4, 0, width / 2, height * CARD_STRIP))
    print(f"{''.join(moves)}: the card's strip {card:.2f} from before the moves")
    if not card > CARD_DISTANCE:
        raise Failure("the board's solution brought no completion card")
    game.key("H")
    game.browser.pump(0.5)
    shows(level1, level0, "behind the card")
    game.assert_clean("#board=")

    # One character changed: the check value refuses every such slip.
    game.open("#board=" + code[:-1] + ("B" if code[-1] == "A" else "A"))
    game.wait_for_start()
    refusal = [line for line in game.lines() if line.startswith("tumbleford: not a board code: ")]
    if len(refusal) != 1:
        raise Failure("a wrong code: no reader's line on the console:\n" + "\n".join(game.lines()))
    game.key("H")
    game.browser.pump(0.5)
    shows(level0, level1, refusal[0])
    game.assert_clean("a wrong code")


def editor_makes_and_keeps_a_board(game, native):
    """#edit opens the editor in the page: the mouse paints rows of stone,
    a start and a goal, Ctrl+S saves the board into the page's storage and
    Ctrl+C copies the address that plays it; after a reload the board and
    its list are still there, and the level tool solves the board. On a
    tablet a tap paints the cell under it."""
    game.view(DESIGN_VIEW)
    game.open("#edit")
    game.wait_for_start()
    game.browser.pump(0.5)
    x, y, width, height = game.canvas_box()
    cx, cy = x + width / 2, y + height / 2
    # The view centres cell (4, 4), about 48 CSS pixels across there, as natively.
    wait = max(0.1, 2.0 / game.frame_rate(1.0))
    for row in (-44, 0, 46):
        game.drag_along([(cx - 152 + step * 24, cy + row) for step in range(14)], wait)
    game.key("5")
    game.click(cx - 96, cy)
    game.key("6")
    game.click(cx + 48, cy)
    game.browser.evaluate("navigator.clipboard.writeText = text => { window.copiedAddress = text;"
                          " return Promise.resolve(); }; true")
    game.key("Ctrl+S")
    saved_path = f"{SAVED_BOARDS}/board.txt"
    game.wait_until("the save's line", lambda: f"Saved as {saved_path}" in game.lines(), 10)
    game.key("Ctrl+C")
    game.wait_until("the copied address", lambda: game.browser.evaluate("window.copiedAddress || ''"), 10)
    copied = game.browser.evaluate("window.copiedAddress")
    game.assert_clean("#edit")

    # Written back to IndexedDB asynchronously, as progress is.
    game.browser.pump(1.0)
    game.open()
    game.wait_for_start()
    board = game.browser.evaluate(f"FS.readFile('{saved_path}', {{encoding: 'utf8'}})")
    listed = game.browser.evaluate(f"FS.readFile('{SAVED_BOARDS}/levels.data', {{encoding: 'utf8'}})")
    if listed.splitlines() != [saved_path]:
        raise Failure(f"the saved boards' list after a reload: {listed!r}")
    local = os.path.join(game.work, "saved.txt")
    with open(local, "w") as f:
        f.write(board)
    code = native.run("tumbleford-levels", "code", local).strip()
    solution = native.run("tumbleford-levels", "solve", local).split("path=", 1)[1].split()[0]
    print(f"editor: {board.count(chr(10))} tiles saved, kept after a reload, solved in {solution}; copied {copied}")
    if copied != game.url + "#board=" + code:
        raise Failure(f"Ctrl+C copied {copied!r}, not the address of the board's code {code}")

    game.view(TABLET_VIEW)
    game.open("#edit")
    game.wait_for_start()
    game.browser.pump(0.5)
    x, y, width, height = game.canvas_box()
    # A box round the middle a little larger than the cell there.
    centre = (width / 2 - 40, height / 2 - 30, 80, 60)
    before = game.screenshot()
    tap(game, x + width / 2, y + height / 2)
    game.browser.pump(0.5)
    painted = native.distance(game.screenshot(), before, [value * TABLET_VIEW[3] for value in centre])
    print(f"editor on a tablet: a tap changed the middle of the picture by {painted:.2f}")
    if not painted > TAP_PAINT_DISTANCE:
        raise Failure("a tap on the board painted nothing")
    game.assert_clean("#edit on a tablet")
    game.view(VIEWS[0])


def no_webgl2_gets_a_message(url):
    with Browser(extra_flags=["--disable-webgl2"]) as browser:
        game = Game(browser, url, None)
        for domain in ("Runtime.enable", "Page.enable", "Log.enable"):
            browser.call(domain)
        game.open()
        game.wait_until("the message without WebGL 2", lambda: "does not offer WebGL 2" in game.message(), 30)
        browser.pump(1.0)
        if game.lines() or game.page_errors():
            raise Failure(f"without WebGL 2 the game still ran: {game.lines()} {game.page_errors()}")
    print("ok   without WebGL 2: the page says so and starts nothing")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    page_dir, bin_dir, data_dir = (os.path.abspath(path) for path in sys.argv[1:])
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work:
        native = Native(bin_dir, data_dir, work)
        server = serve(page_dir)
        url = f"http://127.0.0.1:{server.server_address[1]}/"
        try:
            with Browser() as browser:
                for domain in ("Runtime.enable", "Page.enable", "Log.enable"):
                    browser.call(domain)
                game = Game(browser, url, work)
                game.view(VIEWS[0])
                game.open()
                game.wait_for_start()
                game.assert_clean("start-up")
                page_fits_each_view(game, native)
                fullscreen_button_works(game)
                board2, level1, moves = play_and_reach_board_two(game, native)
                drag_turns_the_view(game, native, board2, level1)
                toggles_are_clean(game, native)
                progress_survives_a_reload(game, moves)
                touch_plays_the_first_board(game, native)
                gamepad_rolls_and_undoes(game, native)
                escape_ends_the_game(game)
                missing_data_behaves_as_on_the_desktop(game, native)
                wireframe_without_the_extension(game, native)
                board_address_plays_that_board(game, native)
                editor_makes_and_keeps_a_board(game, native)
            no_webgl2_gets_a_message(url)
        except (Failure, DevToolsError, subprocess.CalledProcessError) as error:
            print(f"FAIL: {error}", file=sys.stderr)
            print("browser test: 0 passed, 1 failed")
            return 1
        finally:
            server.shutdown()
    print(f"browser test: 1 passed, 0 failed ({time.monotonic() - started:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
