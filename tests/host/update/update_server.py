#!/usr/bin/env python3
"""A small HTTPS server on loopback for the update tests.

Usage: update_server.py ROOT CERT KEY
Serves the files under ROOT. For a request path P:
  ROOT/P.status  holds a status code to answer with an empty body instead;
  ROOT/P.nolength makes the answer carry no Content-Length: the body is sent in pieces and
                  ends when the connection closes;
  ROOT/P.truncate makes the answer announce the whole length but close the connection after
                  half of the body.
Every request path is appended to ROOT/requests.log. Prints the port, then serves until it is
ended.
"""
import http.server
import os
import ssl
import sys


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        root = self.server.root
        path = self.path.split("?", 1)[0]
        with open(os.path.join(root, "requests.log"), "a") as log:
            log.write(path + "\n")
        local = os.path.normpath(os.path.join(root, path.lstrip("/")))
        if not local.startswith(root):
            self.send_error(404)
            return
        if os.path.exists(local + ".status"):
            with open(local + ".status") as f:
                code = int(f.read().strip())
            self.send_response(code)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if not os.path.isfile(local):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        with open(local, "rb") as f:
            body = f.read()
        self.send_response(200)
        if os.path.exists(local + ".nolength"):
            self.send_header("Connection", "close")
            self.end_headers()
            for start in range(0, len(body), 4096):
                self.wfile.write(body[start:start + 4096])
                self.wfile.flush()
            self.close_connection = True
            return
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if os.path.exists(local + ".truncate"):
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        self.wfile.write(body)


def main():
    root, cert, key = os.path.realpath(sys.argv[1]), sys.argv[2], sys.argv[3]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.root = root
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
