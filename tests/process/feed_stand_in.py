"""A stand-in for the program's live feed, for testing its pages on their own:
it serves the built pages where the program does (/, /board, /overlay,
/venue, and the scoring pad's /pad, whose presses it does not take), the
latest document at /state.json, and on /ws it sends each page that
document as soon as the page connects, then every document it is given, as
the program sends each change. Python's standard library only.

    feed = FeedStandIn(pages_folder, first_document)
    feed.url             http://127.0.0.1:PORT, on a port of its own
    feed.send(text)      the next document, to every page connected
    feed.stop()
"""

import base64
import hashlib
import http.server
import threading
import urllib.parse

# The key of RFC 6455 that turns a client's key into the server's answer.
WEBSOCKET_GUID = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11'

PAGES = {'/': 'index.html', '/board': 'board.html', '/overlay': 'overlay.html', '/venue': 'venue.html',
         '/pad': 'pad.html'}


def text_frame(text):
    """A WebSocket text message in one frame, unmasked as a server sends it."""
    payload = text.encode()
    if len(payload) < 126:
        length = bytes([len(payload)])
    elif len(payload) < 1 << 16:
        length = bytes([126]) + len(payload).to_bytes(2, 'big')
    else:
        length = bytes([127]) + len(payload).to_bytes(8, 'big')
    return bytes([0x81]) + length + payload


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        feed = self.server.feed
        if path == '/ws' and self.headers.get('Upgrade', '').lower() == 'websocket':
            self.follow(feed)
        elif path == '/state.json':
            self.answer('application/json', feed.latest.encode())
        elif path in PAGES:
            with open(f'{feed.pages}/{PAGES[path]}', 'rb') as page:
                self.answer('text/html; charset=utf-8', page.read())
        else:
            self.send_error(404)

    def answer(self, content_type, body):
        self.send_response(200)
        self.send_header('Content-Type', content_type)
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-store')
        self.end_headers()
        self.wfile.write(body)

    def follow(self, feed):
        key = self.headers['Sec-WebSocket-Key'] + WEBSOCKET_GUID
        self.send_response(101)
        self.send_header('Upgrade', 'websocket')
        self.send_header('Connection', 'Upgrade')
        self.send_header('Sec-WebSocket-Accept', base64.b64encode(hashlib.sha1(key.encode()).digest()).decode())
        # The pad offers its own subprotocol beside its code, and a browser
        # drops a socket whose answer names none of those it offered.
        offered = [name.strip() for name in self.headers.get('Sec-WebSocket-Protocol', '').split(',')]
        if 'cuetally.pad' in offered:
            self.send_header('Sec-WebSocket-Protocol', 'cuetally.pad')
        self.end_headers()
        self.wfile.flush()
        feed.join(self.connection)
        # A page only listens: what it sends is its leaving, then the end.
        try:
            while self.connection.recv(4096):
                pass
        except OSError:
            pass
        feed.leave(self.connection)
        self.close_connection = True

    def log_message(self, *args):
        pass


class FeedStandIn:
    def __init__(self, pages, first_document):
        self.pages = pages
        self.latest = first_document
        self.clients = []
        self.lock = threading.Lock()
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.server.feed = self
        self.url = f'http://127.0.0.1:{self.server.server_address[1]}'
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def join(self, client):
        with self.lock:
            self.clients.append(client)
            client.sendall(text_frame(self.latest))

    def leave(self, client):
        with self.lock:
            if client in self.clients:
                self.clients.remove(client)

    def send(self, document):
        with self.lock:
            self.latest = document
            for client in list(self.clients):
                try:
                    client.sendall(text_frame(document))
                except OSError:
                    self.clients.remove(client)

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
