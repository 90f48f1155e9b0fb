"""A stand-in for a venue's MQTT broker, for testing the venue's board on its
own: MQTT 3.1.1 or 5 over a WebSocket, in the version the page connects
with, as a broker's WebSocket listener speaks it, as far as a page that only
reads needs. A page connects and subscribes;
it is sent the retained message of each topic its filters match, then every
message published, as a table's program publishes its state, retained.
Python's standard library only.

    broker = BrokerStandIn()
    broker.url                      ws://127.0.0.1:PORT, on a port of its own
    broker.publish(topic, text)     retained, to every page subscribed to it
    broker.stop()
"""

import base64
import hashlib
import http.server
import threading

from feed_stand_in import WEBSOCKET_GUID

# The kinds of MQTT packet a reading page sends or is sent.
CONNECT, CONNACK, PUBLISH, SUBSCRIBE, SUBACK, PINGREQ, PINGRESP, DISCONNECT = 1, 2, 3, 8, 9, 12, 13, 14
RETAINED = 1  # the flag of a message kept from before the subscription


def packet(kind, flags, body):
    """An MQTT packet: its kind, flags and the length of its body (seven bits
    a byte, the lowest first), then the body."""
    length, size = b'', len(body)
    while True:
        size, digit = divmod(size, 128)
        length += bytes([digit | (128 if size else 0)])
        if not size:
            return bytes([kind << 4 | flags]) + length + body


def text(value):
    encoded = value.encode()
    return len(encoded).to_bytes(2, 'big') + encoded


def binary_frame(payload):
    """A WebSocket binary message in one frame, unmasked as a server sends it."""
    if len(payload) < 126:
        length = bytes([len(payload)])
    elif len(payload) < 1 << 16:
        length = bytes([126]) + len(payload).to_bytes(2, 'big')
    else:
        length = bytes([127]) + len(payload).to_bytes(8, 'big')
    return bytes([0x82]) + length + payload


def matches(topic_filter, topic):
    """Whether a subscription's filter takes the topic: "+" any one level, "#"
    any levels from there on."""
    wanted, levels = topic_filter.split('/'), topic.split('/')
    for at, level in enumerate(wanted):
        if level == '#':
            return True
        if at >= len(levels) or level not in ('+', levels[at]):
            return False
    return len(wanted) == len(levels)


class Page:
    """A page connected, the version of MQTT it speaks, and the filters it
    has subscribed with."""

    def __init__(self, connection):
        self.connection = connection
        self.version = 4
        self.filters = []
        self.lock = threading.Lock()

    def properties(self):
        """What stands for a packet's properties: none, said as such in MQTT 5."""
        return b'\x00' if self.version == 5 else b''

    def send(self, data):
        with self.lock:
            self.connection.sendall(binary_frame(data))

    def takes(self, topic):
        return any(matches(topic_filter, topic) for topic_filter in self.filters)


def frames(stream):
    """The opcode and payload of each WebSocket frame a client sends (masked),
    until the connection closes."""
    while header := stream.read(2):
        if len(header) < 2:
            return
        opcode, length = header[0] & 0x0F, header[1] & 0x7F
        if length >= 126:
            length = int.from_bytes(stream.read(2 if length == 126 else 8), 'big')
        mask = stream.read(4) if header[1] & 0x80 else bytes(4)
        payload = stream.read(length)
        yield opcode, bytes(byte ^ mask[at % 4] for at, byte in enumerate(payload))


def packets(stream):
    """Each MQTT packet the WebSocket carries, as its kind and body; packets
    may come several to a message or split across messages."""
    pending = b''
    for opcode, payload in frames(stream):
        if opcode == 0x8:
            return
        pending += payload
        while len(pending) >= 2:
            size, shift, at = 0, 0, 1
            while at < len(pending) and pending[at] & 128:
                size, shift, at = size | (pending[at] & 127) << shift, shift + 7, at + 1
            if at >= len(pending):
                break
            size, at = size | pending[at] << shift, at + 1
            if len(pending) < at + size:
                break
            yield pending[0] >> 4, pending[at:at + size]
            pending = pending[at + size:]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def do_GET(self):
        if self.headers.get('Upgrade', '').lower() != 'websocket':
            self.send_error(404)
            return
        key = self.headers['Sec-WebSocket-Key'] + WEBSOCKET_GUID
        self.send_response(101)
        self.send_header('Upgrade', 'websocket')
        self.send_header('Connection', 'Upgrade')
        self.send_header('Sec-WebSocket-Accept', base64.b64encode(hashlib.sha1(key.encode()).digest()).decode())
        self.send_header('Sec-WebSocket-Protocol', 'mqtt')
        self.end_headers()
        self.wfile.flush()
        page = Page(self.connection)
        try:
            self.serve(page)
        except OSError:
            pass
        self.server.broker.leave(page)
        self.close_connection = True

    def serve(self, page):
        broker = self.server.broker
        for kind, body in packets(self.rfile):
            if kind == CONNECT:
                # The protocol's name ("MQTT"), then its level: 4 for 3.1.1.
                page.version = body[6]
                page.send(packet(CONNACK, 0, bytes(2) + page.properties()))
            elif kind == SUBSCRIBE:
                # The packet's number, its properties in MQTT 5, then each
                # filter and its options: all are granted at QoS 0.
                filters, at = [], 2
                if page.version == 5:
                    at += 1 + body[2]  # properties under 128 bytes
                while at < len(body):
                    size = int.from_bytes(body[at:at + 2], 'big')
                    filters.append(body[at + 2:at + 2 + size].decode())
                    at += 2 + size + 1
                page.send(packet(SUBACK, 0, body[:2] + page.properties() + bytes(len(filters))))
                broker.subscribe(page, filters)
            elif kind == PINGREQ:
                page.send(packet(PINGRESP, 0, b''))
            elif kind == DISCONNECT:
                return

    def log_message(self, *args):
        pass


class BrokerStandIn:
    def __init__(self):
        self.retained = {}
        self.pages = []
        self.lock = threading.Lock()
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.server.broker = self
        self.url = f'ws://127.0.0.1:{self.server.server_address[1]}'
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def subscribe(self, page, filters):
        with self.lock:
            page.filters += filters
            if page not in self.pages:
                self.pages.append(page)
            for topic, payload in self.retained.items():
                if page.takes(topic):
                    page.send(packet(PUBLISH, RETAINED, text(topic) + page.properties() + payload))

    def leave(self, page):
        with self.lock:
            if page in self.pages:
                self.pages.remove(page)

    def publish(self, topic, payload):
        # Retained, and sent on as news to those subscribed already.
        with self.lock:
            self.retained[topic] = payload.encode()
            for page in list(self.pages):
                if page.takes(topic):
                    try:
                        page.send(packet(PUBLISH, 0, text(topic) + page.properties() + payload.encode()))
                    except OSError:
                        self.pages.remove(page)

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
