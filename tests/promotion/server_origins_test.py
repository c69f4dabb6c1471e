"""The promotion server shares its answers with pages on this machine's loopback (the
browser build's page is served from another port) and with no other origin.

    server_origins_test.py SERVER.PY
"""

import http.client
import importlib.util
import sys
import threading
import unittest
from http.server import ThreadingHTTPServer

SERVER = None


def load_server(path):
    spec = importlib.util.spec_from_file_location("promotion_server", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Origins(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.httpd = ThreadingHTTPServer(("127.0.0.1", 0), SERVER.Handler)
        cls.httpd.state = SERVER.State("normal", 0)
        cls.httpd.state.icons = {}
        cls.httpd.tls = False
        cls.httpd.verbose = False
        cls.thread = threading.Thread(target=cls.httpd.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.httpd.shutdown()
        cls.httpd.server_close()

    def allowed(self, origin, path="/port/api/appList?type=1&source_id=3"):
        connection = http.client.HTTPConnection("127.0.0.1", self.httpd.server_address[1], timeout=10)
        connection.request("GET", path, headers={"Origin": origin} if origin is not None else {})
        response = connection.getresponse()
        response.read()
        connection.close()
        return response.getheader("Access-Control-Allow-Origin")

    def test_loopback_pages_are_answered_with_their_own_origin(self):
        for origin in ["http://127.0.0.1:8022", "http://localhost:8022", "https://127.0.0.1", "http://127.0.0.1:1"]:
            self.assertEqual(self.allowed(origin), origin)
        self.assertEqual(self.allowed("http://127.0.0.1:8022", "/nowhere"), "http://127.0.0.1:8022")

    def test_other_origins_are_not(self):
        for origin in [None, "", "null", "*", "http://example.com", "http://127.0.0.1.example.com",
                       "http://localhost.example.com:8022", "http://127.0.0.1:8022/", "http://127.0.0.1:8022 x",
                       "file://", "http://evil.com?http://127.0.0.1:8022"]:
            self.assertIsNone(self.allowed(origin), origin)


if __name__ == "__main__":
    SERVER = load_server(sys.argv.pop(1))
    unittest.main()
