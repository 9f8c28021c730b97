#!/usr/bin/env python3
"""A small HTTPS server on loopback for the update tests.

Usage: update_server.py ROOT CERT KEY
Serves the files under ROOT. For a request path P:
  ROOT/P.status  holds a status code to answer with an empty body instead;
  ROOT/P.nolength makes the answer carry no Content-Length: the body is sent in pieces and
                  ends when the connection closes;
  ROOT/P.chunked  sends the body in chunks (Transfer-Encoding: chunked);
  ROOT/P.short    serves only the first half of the file, announced as the whole answer;
  ROOT/P.truncate closes the connection after half of the body, whatever was announced (with
                  chunks: without the last chunk);
  ROOT/P.stall    sends half of the body and then nothing more, the connection left open.
Every request path is appended to ROOT/requests.log. Prints the port, then serves until it is
ended.
"""
import http.server
import os
import ssl
import sys
import time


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
        if os.path.exists(local + ".short"):
            body = body[:len(body) // 2]
        nolength = os.path.exists(local + ".nolength")
        chunked = os.path.exists(local + ".chunked")
        truncate = os.path.exists(local + ".truncate")
        stall = os.path.exists(local + ".stall")
        self.send_response(200)
        if nolength:
            self.send_header("Connection", "close")
        elif chunked:
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        end = len(body) // 2 if truncate or stall else len(body)
        for start in range(0, end, 4096):
            piece = body[start:min(start + 4096, end)]
            if chunked:
                piece = b"%x\r\n" % len(piece) + piece + b"\r\n"
            self.wfile.write(piece)
            self.wfile.flush()
        if stall:
            time.sleep(600)
        if truncate or nolength:
            self.close_connection = True
            return
        if chunked:
            self.wfile.write(b"0\r\n\r\n")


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
