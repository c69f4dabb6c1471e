"""Headless Chromium driven over its DevTools pipe (file descriptors 3 and 4), standard library only."""
import base64
import json
import os
import select
import subprocess
import time


class BrowserError(RuntimeError):
    pass


class Browser:
    """One headless Chromium with a fresh profile and one page; events are kept until read."""

    def __init__(self, profile, width, height, log_path, flags=()):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def pipes_as_3_and_4():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        with open(log_path, "wb") as log:
            self._process = subprocess.Popen(
                ["chromium", "--headless=new", "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
                 "--user-data-dir=" + profile, f"--window-size={width},{height}", *flags, "about:blank"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(3, 4), preexec_fn=pipes_as_3_and_4,
                start_new_session=True)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._id = 0
        self.events = []
        pages = [t for t in self.call("Target.getTargets")["targetInfos"] if t["type"] == "page"]
        if not pages:
            raise BrowserError("the browser opened no page")
        self._session = self.call("Target.attachToTarget", {"targetId": pages[0]["targetId"], "flatten": True})["sessionId"]
        for domain in ("Runtime", "Page", "Log"):
            self.page(domain + ".enable")
        # The page's own size, whatever the browser's window adds around it.
        self.page("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def call(self, method, params=None, session=None, timeout=60):
        self._id += 1
        message = {"id": self._id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        except BrokenPipeError:
            raise BrowserError("the browser has gone") from None
        deadline = time.monotonic() + timeout
        while True:
            answer = self.next_message(deadline - time.monotonic())
            if answer is None:
                raise BrowserError(f"no answer to {method} in {timeout} s")
            if answer.get("id") == self._id:
                if "error" in answer:
                    raise BrowserError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            self.events.append(answer)

    def page(self, method, params=None, timeout=60):
        return self.call(method, params, self._session, timeout)

    def evaluate(self, expression, timeout=60):
        result = self.page("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def next_message(self, timeout):
        """The next message from the browser, or None when `timeout` seconds pass first."""
        while b"\0" not in self._buffer:
            ready, _, _ = select.select([self._from_browser], [], [], max(0.0, timeout))
            if not ready:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("the browser has gone")
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(line)

    def wait_event(self, timeout):
        """The next event (kept ones first), or None after `timeout` seconds."""
        if self.events:
            return self.events.pop(0)
        message = self.next_message(timeout)
        return message

    def read_file(self, path):
        """A file of the page's emscripten file system, as bytes."""
        data = self.evaluate(
            "(() => { const b = FS.readFile(%s); let s = '';"
            " for (let i = 0; i < b.length; i += 32768) s += String.fromCharCode.apply(null, b.subarray(i, i + 32768));"
            " return btoa(s); })()" % json.dumps(path))
        return base64.b64decode(data)

    def close(self):
        if self._process.poll() is None:
            try:
                self.call("Browser.close", timeout=5)
            except BrowserError:
                pass
            try:
                self._process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self._process.pid, 9)
                self._process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
