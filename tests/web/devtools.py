"""A small client for Chromium's DevTools protocol, on the standard library
alone: the browser started headless with a fresh profile, and one page
driven over a WebSocket (RFC 6455, the client's half: masked text frames
out, unmasked frames in) that this module speaks itself, since Python's
standard library has no WebSocket client.
"""

import base64
import http.client
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.parse


class DevToolsError(Exception):
    pass


class WebSocket:
    """One client connection: text messages out, whole messages in."""

    def __init__(self, url, timeout):
        parts = urllib.parse.urlsplit(url)
        self.sock = socket.create_connection((parts.hostname, parts.port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (f"GET {parts.path} HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\n"
                   f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                   f"Sec-WebSocket-Version: 13\r\n\r\n")
        self.sock.sendall(request.encode())
        self.buffer = b""
        while b"\r\n\r\n" not in self.buffer:
            self.buffer += self._receive_some()
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        if not head.startswith(b"HTTP/1.1 101"):
            raise DevToolsError("WebSocket upgrade refused: " + head.decode(errors="replace").splitlines()[0])

    def _receive_some(self):
        chunk = self.sock.recv(1 << 16)
        if not chunk:
            raise DevToolsError("the browser closed the DevTools connection")
        return chunk

    def _take(self, count):
        while len(self.buffer) < count:
            self.buffer += self._receive_some()
        taken, self.buffer = self.buffer[:count], self.buffer[count:]
        return taken

    def send_text(self, text):
        payload = text.encode()
        header = bytes([0x81])  # FIN, text
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < (1 << 16):
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def _send_control(self, opcode, payload):
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(bytes([0x80 | opcode, 0x80 | len(payload)]) + mask + masked)

    def receive_text(self, timeout):
        """The next whole text message, or None when none came in time."""
        self.sock.settimeout(timeout)
        message = b""
        try:
            while True:
                first, second = self._take(2)
                opcode, final = first & 0x0F, first & 0x80
                length = second & 0x7F
                if length == 126:
                    length = struct.unpack(">H", self._take(2))[0]
                elif length == 127:
                    length = struct.unpack(">Q", self._take(8))[0]
                if second & 0x80:
                    mask = self._take(4)
                    payload = bytes(b ^ mask[i % 4] for i, b in enumerate(self._take(length)))
                else:
                    payload = self._take(length)
                # Once a frame has begun, the rest of it is waited for.
                self.sock.settimeout(30)
                if opcode == 0x8:
                    raise DevToolsError("the browser closed the DevTools connection")
                if opcode == 0x9:
                    self._send_control(0xA, payload)
                    continue
                if opcode in (0x0, 0x1, 0x2):
                    message += payload
                    if final:
                        return message.decode()
        except socket.timeout:
            if message:
                raise DevToolsError("a message stopped arriving halfway")
            return None

    def close(self):
        try:
            self._send_control(0x8, b"")
        except OSError:
            pass
        self.sock.close()


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise DevToolsError("no Chromium on the PATH (scripts/web.sh installs Debian's)")


class Browser:
    """Headless Chromium with one page, closed with its profile on exit."""

    def __init__(self, extra_flags=(), timeout=30):
        self.profile = tempfile.mkdtemp(prefix="tumbleford-chromium-")
        flags = [
            "--headless=new",
            # WebGL 2 without a GPU: ANGLE on the SwiftShader software renderer.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            # The machine has no network: nothing may try to reach one.
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--disable-quic", "--no-default-browser-check",
            "--user-data-dir=" + self.profile,
            "--remote-debugging-port=0",
            "--window-size=1280,1024", "--force-device-scale-factor=1",
            "--mute-audio",
        ]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to run its sandbox as root
        self.log = open(os.path.join(self.profile, "chromium.log"), "w")
        self.process = subprocess.Popen([find_chromium(), *flags, *extra_flags, "about:blank"],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.socket = None
        self.next_id = 0
        self.events = []
        try:
            port = self._wait_for_port(timeout)
            self.socket = WebSocket(self._page_socket_url(port, timeout), timeout)
        except BaseException:
            self.close()
            raise

    def _wait_for_port(self, timeout):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise DevToolsError(f"Chromium ended at start-up with status {self.process.returncode}")
            try:
                with open(port_file) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            except (FileNotFoundError, ValueError):
                pass
            time.sleep(0.1)
        raise DevToolsError("Chromium never opened its DevTools port")

    @staticmethod
    def _page_socket_url(port, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
            try:
                connection.request("GET", "/json/list")
                targets = json.loads(connection.getresponse().read())
            except ConnectionRefusedError:
                targets = []
            finally:
                connection.close()
            for target in targets:
                if target.get("type") == "page":
                    return target["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise DevToolsError("Chromium shows no page")

    def call(self, method, timeout=30, **params):
        """Sends one command and returns its result; events seen meanwhile are kept."""
        self.next_id += 1
        command_id = self.next_id
        self.socket.send_text(json.dumps({"id": command_id, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            text = self.socket.receive_text(max(left, 0.01)) if left > 0 else None
            if text is None:
                raise DevToolsError(f"{method}: no answer in {timeout} s")
            message = json.loads(text)
            if message.get("id") == command_id:
                if "error" in message:
                    raise DevToolsError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def pump(self, seconds):
        """Collects events for the given time."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            text = self.socket.receive_text(left)
            if text is None:
                return
            message = json.loads(text)
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def close(self):
        try:
            if self.socket is not None:
                self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.log.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
