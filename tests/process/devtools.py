#!/usr/bin/env python3
"""Drives a headless Chromium through its DevTools protocol, one command a
run, for the process tests:

    devtools.py PROFILE open URL WIDTH HEIGHT   a window of its own showing URL
                                                at that size; prints its id
    devtools.py PROFILE eval PAGE EXPRESSION    prints the expression's value
    devtools.py PROFILE until PAGE EXPRESSION VALUE [SECONDS]
                                                waits, 10 s at most (or SECONDS), until the
                                                expression shows VALUE; if it
                                                never does, prints what it
                                                showed last and fails
    devtools.py PROFILE shot PAGE FILE [transparent]
                                                a PNG of what the page shows,
                                                with no background of the
                                                browser's own if asked
    devtools.py PROFILE size PAGE WIDTH HEIGHT  resizes the page's window
    devtools.py PROFILE tap PAGE SELECTOR       a finger's tap on the middle of
                                                the element, on a touch screen
                                                of the page's size

PROFILE is the browser's --user-data-dir, where it writes the port it chose
and its own socket's path. A page's window keeps its size between runs; the
browser's settings for a connection do not.
"""

import base64
import json
import sys
import time

import websocket


class Browser:
    def __init__(self, profile):
        with open(f'{profile}/DevToolsActivePort') as file:
            port, path = file.read().split()
        # No Origin header: the browser refuses a socket from a web page's.
        self.socket = websocket.create_connection(f'ws://127.0.0.1:{port}{path}', timeout=10,
                                                  suppress_origin=True)
        self.last_id = 0

    def call(self, method, session=None, **params):
        self.last_id += 1
        message = {'id': self.last_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        self.socket.send(json.dumps(message))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get('id') == self.last_id:
                if 'error' in answer:
                    sys.exit(f'{method}: {answer["error"]["message"]}')
                return answer['result']

    def attach(self, page):
        return self.call('Target.attachToTarget', targetId=page, flatten=True)['sessionId']

    def evaluate(self, session, expression):
        result = self.call('Runtime.evaluate', session, expression=expression, returnByValue=True)
        if 'exceptionDetails' in result:
            sys.exit(f'{expression}: {result["exceptionDetails"]["text"]}')
        value = result['result'].get('value')
        return value if isinstance(value, str) else json.dumps(value)

    def until(self, page, expression, wanted, seconds=10):
        """Waits until the expression shows WANTED, for the given time at
        most; returns what it showed last."""
        session = self.attach(page)
        deadline = time.monotonic() + seconds
        while (shown := self.evaluate(session, expression)) != wanted and time.monotonic() < deadline:
            time.sleep(0.05)
        return shown

    def tap(self, page, selector):
        """Taps the element as a finger would, the page seen as on a phone's
        touch screen: the browser makes the tap a click, as a phone's does."""
        session = self.attach(page)
        size = json.loads(self.evaluate(session, '[innerWidth, innerHeight]'))
        self.call('Emulation.setTouchEmulationEnabled', session, enabled=True, maxTouchPoints=1)
        self.call('Emulation.setDeviceMetricsOverride', session, width=size[0], height=size[1],
                  deviceScaleFactor=1, mobile=True)
        where = self.evaluate(session, f'''(element => {{
            if (!element || !element.checkVisibility()) return null;
            const box = element.getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];
        }})(document.querySelector({json.dumps(selector)}))''')
        if where == 'null':
            sys.exit(f'{selector} is not shown')
        x, y = json.loads(where)
        for kind, points in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
            self.call('Input.dispatchTouchEvent', session, type=kind, touchPoints=points)

    def resize(self, page, width, height):
        """Sizes the window so that the page itself is WIDTH by HEIGHT: the
        window's height includes the browser's bar, whatever its height."""
        session = self.attach(page)
        window = self.call('Browser.getWindowForTarget', targetId=page)['windowId']
        inner = 'innerWidth + "x" + innerHeight'
        for _ in range(50):
            shown = self.evaluate(session, inner)
            if shown == f'{width}x{height}':
                return
            bounds = self.call('Browser.getWindowForTarget', targetId=page)['bounds']
            bar = bounds['height'] - int(shown.split('x')[1])
            self.call('Browser.setWindowBounds', windowId=window,
                      bounds={'width': width, 'height': height + bar})
            time.sleep(0.1)
        sys.exit(f'the page is {self.evaluate(session, inner)}, not {width}x{height}')


def main(profile, command, *args):
    browser = Browser(profile)
    if command == 'open':
        url, width, height = args[0], int(args[1]), int(args[2])
        page = browser.call('Target.createTarget', url=url, newWindow=True,
                            width=width, height=height)['targetId']
        # Sized once loaded: a window resized while its page loads may keep
        # the old size in the page.
        loaded = 'location.href !== "about:blank" && document.readyState'
        if browser.until(page, loaded, 'complete') != 'complete':
            sys.exit(f'{url} did not load')
        browser.resize(page, width, height)
        print(page)
    elif command == 'eval':
        page, expression = args
        print(browser.evaluate(browser.attach(page), expression))
    elif command == 'until':
        page, expression, wanted = args[:3]
        shown = browser.until(page, expression, wanted, float(args[3]) if args[3:] else 10)
        if shown != wanted:
            print(shown)
            sys.exit(1)
    elif command == 'shot':
        page, path = args[0], args[1]
        session = browser.attach(page)
        if args[2:] == ('transparent',):
            browser.call('Emulation.setDefaultBackgroundColorOverride', session,
                         color={'r': 0, 'g': 0, 'b': 0, 'a': 0})
        picture = browser.call('Page.captureScreenshot', session, format='png')['data']
        with open(path, 'wb') as file:
            file.write(base64.b64decode(picture))
    elif command == 'tap':
        browser.tap(args[0], args[1])
    elif command == 'size':
        browser.resize(args[0], int(args[1]), int(args[2]))
    else:
        sys.exit(f'unknown command: {command}')


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
