"""A real mosquitto for the pages that read a broker, started by a test on
ports of its own on 127.0.0.1: one for publishing over MQTT, as the tables
and the bridges do, one for the pages over WebSockets. It keeps nothing on
disk and takes messages of any size, as a broker left unlocked does: what
the pages are sent is bounded by the pages alone. Python's standard library
only.

    with Mosquitto(work_folder) as broker:
        broker.url                          ws://127.0.0.1:PORT, for the pages
        broker.publish([(topic, payload), ...], retain=True)
"""

import pathlib
import shutil
import socket
import subprocess
import time

from broker_stand_in import CONNECT, DISCONNECT, PINGREQ, PUBLISH, packet, text

RETAIN = 1


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def mosquitto_program():
    # Debian keeps the broker in /usr/sbin, which a user's PATH may leave out.
    return shutil.which('mosquitto') or shutil.which('mosquitto', path='/usr/local/sbin:/usr/sbin')


class Mosquitto:
    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self.port, self.ws_port = free_port(), free_port()
        self.url = f'ws://127.0.0.1:{self.ws_port}'
        config = self.folder / 'mosquitto.conf'
        config.write_text(f'listener {self.port} 127.0.0.1\nallow_anonymous true\n'
                          f'listener {self.ws_port} 127.0.0.1\nprotocol websockets\npersistence false\n')
        self.log = self.folder / 'mosquitto.log'
        with open(self.log, 'w') as log:
            self.process = subprocess.Popen([mosquitto_program(), '-c', str(config)], stdout=log, stderr=log)
        deadline = time.monotonic() + 10
        while not (self.listening(self.port) and self.listening(self.ws_port)):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise RuntimeError(f'mosquitto did not start: {self.log.read_text()[-1000:]}')
            time.sleep(0.05)

    @staticmethod
    def listening(port):
        try:
            socket.create_connection(('127.0.0.1', port), timeout=1).close()
            return True
        except OSError:
            return False

    def publish(self, messages, retain=True):
        """Publishes each (topic, payload) in order, at QoS 0, as one client
        (MQTT 3.1.1, as a table's program); the payload is text or bytes. The
        broker has taken them all once it has answered a ping sent after
        them."""
        connect = text('MQTT') + bytes([4, 2, 0, 60]) + text(f'test-{time.monotonic_ns()}')
        with socket.create_connection(('127.0.0.1', self.port), timeout=10) as client:
            client.sendall(packet(CONNECT, 0, connect))
            self.read_packet(client)  # CONNACK
            data = bytearray()
            for topic, payload in messages:
                body = payload.encode() if isinstance(payload, str) else payload
                data += packet(PUBLISH, RETAIN if retain else 0, text(topic) + body)
            client.sendall(bytes(data) + packet(PINGREQ, 0, b''))
            self.read_packet(client)  # PINGRESP
            client.sendall(packet(DISCONNECT, 0, b''))

    @staticmethod
    def read_packet(client):
        header = client.recv(2)
        if len(header) < 2:
            raise RuntimeError('mosquitto closed the connection')
        remaining = header[1]
        while remaining:
            remaining -= len(client.recv(remaining))

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.stop()
