#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The update server of the support page's end-to-end cases: serves a folder
# on 127.0.0.1 at a free port (printed as "port N" on stdout) and logs each
# request to stderr as python's file server does. Beside a served file X,
# a file X.hold makes the answer stop after the headers and half the body
# and hold the connection open; X.cut ends the connection there.
import functools
import http.server
import os
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        path = self.translate_path(self.path)
        hold, cut = os.path.exists(path + ".hold"), os.path.exists(path + ".cut")
        if not (hold or cut) or not os.path.isfile(path):
            return super().do_GET()
        body = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[: len(body) // 2])
        self.wfile.flush()
        if hold:
            # Until the client gives up or the test ends.
            while True:
                time.sleep(1)
        self.close_connection = True


def main():
    folder = sys.argv[1]
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    server.daemon_threads = True
    print("port", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
