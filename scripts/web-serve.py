#!/usr/bin/python3
"""Serves the built page (build/web) for a browser, over HTTP or, with a certificate, HTTPS.

    web-serve.py ROOT [--host H] [--port P] [--cert CERT --key KEY] [--extra URL=FOLDER ...]

--extra serves one more folder under a path of its own (the scenario scripts for the page's
?script= mode, the certificate for a phone to install). Nothing outside the folders is served.
"""

import argparse
import functools
import http.server
import os
import ssl
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".txt": "text/plain; charset=utf-8",
    ".crt": "application/x-x509-ca-cert",
}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    extras = {}

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        for prefix, folder in self.extras.items():
            if clean.startswith(prefix + "/"):
                # The base class resolves the rest under `folder` and refuses to climb out.
                return super().translate_path(clean[len(prefix):]).replace(
                    self.directory, folder, 1)
        return super().translate_path(path)

    def end_headers(self):
        # The page checks for a new version on every load; the service worker keeps it offline.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("PETGAME_SERVE_LOG"):
            super().log_message(format, *args)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--extra", action="append", default=[])
    args = parser.parse_args()

    root = os.path.abspath(args.root)
    extras = {}
    for item in args.extra:
        prefix, _, folder = item.partition("=")
        extras["/" + prefix.strip("/")] = os.path.abspath(folder)
    handler = functools.partial(type("Handler", (PageHandler,), {"extras": extras}),
                                directory=root)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    scheme = "http"
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    # Port 0 takes a free one: the line below names it.
    port = server.server_address[1]
    print(f"Serving the game on {scheme}://{args.host}:{port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
