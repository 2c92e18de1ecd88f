#!/usr/bin/python3
"""A one-answer HTTP server on 127.0.0.1 for the tests.

Prints "PORT <n>" once listening, then "REQUEST <path>" and "CONTENT-TYPE <value>"
for every request. Answers each GET with the given status and the bytes of the body
file (after --delay seconds), or never answers with --hang; with --trickle the body
goes out one byte at a time, that many seconds apart. Ends when its standard
input closes, so it never outlives the test that started it.
"""
import argparse
import http.server
import sys
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--status", type=int, default=200)
    parser.add_argument("--body-file")
    parser.add_argument("--content-type", default="application/json")
    parser.add_argument("--hang", action="store_true")
    parser.add_argument("--delay", type=float, default=0.0)
    parser.add_argument("--trickle", type=float, default=0.0)
    args = parser.parse_args()
    body = b""
    if args.body_file:
        with open(args.body_file, "rb") as f:
            body = f.read()
    never = threading.Event()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            print("REQUEST " + self.path, flush=True)
            print("CONTENT-TYPE " + (self.headers.get("Content-Type") or ""), flush=True)
            if args.hang:
                never.wait()
                return
            if args.delay:
                never.wait(args.delay)
            self.send_response(args.status)
            self.send_header("Content-Type", args.content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if not args.trickle:
                self.wfile.write(body)
                return
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i : i + 1])
                    self.wfile.flush()
                    never.wait(args.trickle)
            except (BrokenPipeError, ConnectionResetError):
                pass

        def log_message(self, *unused):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
