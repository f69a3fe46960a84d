#!/usr/bin/env python3
"""A picture of the page as a browser shows it, for documents.

usage: page_shot.py [--touch] PAGE_DIR OUT.png|OUT.jpg [WIDTHxHEIGHT [SCALE]]

Serves PAGE_DIR on a free local port, opens it in headless Chromium in a
view of WIDTH x HEIGHT CSS pixels (default 390x844) with SCALE device
pixels a CSS pixel (default 3; above 1 the view is a phone's), waits until
the game has drawn its first board for a second, and writes the view at one
pixel a CSS pixel: the page's canvas and what lies over it. With --touch
the view takes touches and one tap on the board comes first, so that the
game shows its on-screen buttons.
"""

import base64
import sys

from browser_test import Game, serve, tap
from devtools import Browser


def main():
    args = sys.argv[1:]
    touch = args[:1] == ["--touch"]
    if touch:
        args = args[1:]
    if len(args) not in (2, 3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    page_dir, out = args[:2]
    width, height = (int(side) for side in (args[2] if len(args) > 2 else "390x844").split("x"))
    scale = float(args[3]) if len(args) > 3 else 3.0
    server = serve(page_dir)
    try:
        with Browser() as browser:
            for domain in ("Runtime.enable", "Page.enable"):
                browser.call(domain)
            game = Game(browser, f"http://127.0.0.1:{server.server_address[1]}/", None)
            game.view(("picture", width, height, scale, scale > 1))
            game.open()
            if touch:
                browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            game.wait_for_start()
            if touch:
                tap(game, width / 2, height / 2)
            browser.pump(1.0)
            jpeg = out.endswith(".jpg")
            shot = browser.call("Page.captureScreenshot", format="jpeg" if jpeg else "png",
                                **({"quality": 90} if jpeg else {}),
                                clip={"x": 0, "y": 0, "width": width, "height": height, "scale": 1 / scale})
    finally:
        server.shutdown()
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
