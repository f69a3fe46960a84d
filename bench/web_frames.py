#!/usr/bin/env python3
"""Frames of the browser build against the native game's, on this machine.

usage: bench/web_frames.py [BUILD_DIR [WEB_BUILD_DIR]]   (build, build-web)

Rounds alternate between the native frame benchmark (the real game's frames
on the first board, timed back to back under Xvfb on Mesa's llvmpipe) and
the page in headless Chromium (WebGL 2 on SwiftShader), whose frames are
counted over a few seconds on the first board; the page is closed while
the native game runs, so the two never share the processor. Prints
the median frames per second of each and their ratio. The page's frames
follow the browser's animation frames, so it can never show more than the
display's rate (60 in headless Chromium).
"""

import os
import re
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser_test import DESIGN_VIEW, Game, serve  # noqa: E402
from devtools import Browser  # noqa: E402

ROUNDS = 3
NATIVE_FRAMES = 30
# One round is the benchmark's instruction-count mode, which times nothing.
NATIVE_ROUNDS = 3
WEB_SECONDS = 6.0


def native_fps(build):
    command = [os.path.join(build, "bin", "FrameBench"), os.path.join(build, "data"),
               "--frames", str(NATIVE_FRAMES), "--rounds", str(NATIVE_ROUNDS)]
    if not os.environ.get("DISPLAY"):
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *command]
    report = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return float(re.search(r"game frame: +[0-9.]+ ms wall \(([0-9.]+) fps\)", report).group(1))


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    web_build = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build-web")
    server = serve(os.path.join(web_build, "page"))
    native, web = [], []
    try:
        with Browser() as browser:
            for domain in ("Runtime.enable", "Page.enable"):
                browser.call(domain)
            game = Game(browser, f"http://127.0.0.1:{server.server_address[1]}/", None)
            # The canvas fills the view: the design's, as the native game's window.
            game.view(DESIGN_VIEW)
            for _ in range(ROUNDS):
                browser.call("Page.navigate", url="about:blank")
                native.append(native_fps(build))
                game.open()
                game.wait_for_start()
                browser.pump(1.0)
                web.append(game.frame_rate(WEB_SECONDS))
    finally:
        server.shutdown()
    print("native (llvmpipe): " + " ".join(f"{fps:.1f}" for fps in native) + " fps")
    print("page (SwiftShader WebGL 2): " + " ".join(f"{fps:.1f}" for fps in web) + " fps")
    print(f"page / native frames per second: {statistics.median(web) / statistics.median(native):.2f} "
          f"(medians of {ROUNDS} alternating rounds: {statistics.median(web):.1f} and {statistics.median(native):.1f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
