#!/usr/bin/env python3
"""What a league's board of 500 tables costs a television's browser, beside
a board of 16 (one screen, no pages): a mosquitto of the bench's own holds
both leagues' states, retained, and a headless Chromium opens venue.html on
each in turn, in a new window each time. For each:

    shown_ms   from the page's navigation to every table on the board (each
               card made, on the page it belongs to) and the screen painted
    read_ms    the same from the broker's first message (its answer to the
               connection): the board's own work, the connecting left out
    heap_mib   the page's JavaScript heap in use once it is shown, after a
               collection of its garbage
    nodes      the page's DOM nodes

Prints the median of the runs of each, as a table; never fails on a figure.

Usage: boards.py PAGES_FOLDER DOCUMENTS_FOLDER [RUNS]
"""

import json
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests' / 'process'))
from devtools import Browser  # noqa: E402
from feed_pages_every_state import start_browser, stop_browser  # noqa: E402
from mosquitto_for_pages import Mosquitto  # noqa: E402

# Run in the page before its own scripts: the time the board first holds
# WANTED tables, taken at the next painting of the screen, and the time the
# broker's first message came.
SHOWN = '''
window.shownAt = null;
const wanted = Number(new URLSearchParams(location.search).get('bench'));
const watch = () => {
    if (document.querySelectorAll('#tables .table').length >= wanted)
        requestAnimationFrame(() => { shownAt = performance.now(); });
    else
        setTimeout(watch, 1);
};
watch();
window.firstMessageAt = null;
window.WebSocket = class extends WebSocket {
    constructor(...args) {
        super(...args);
        this.addEventListener('message', () => { firstMessageAt ??= performance.now(); });
    }
};
'''


def league(venues, tables, document):
    return [(f'venues/Venue {v}/cuetally/{t}/state', document) for v in range(1, venues + 1)
            for t in range(1, tables + 1)]


def measure(browser, url, count):
    target = browser.call('Target.createTarget', url='about:blank', newWindow=True)['targetId']
    session = browser.attach(target)
    try:
        for domain in 'Page', 'Performance':
            browser.call(f'{domain}.enable', session)
        browser.call('Page.addScriptToEvaluateOnNewDocument', session, source=SHOWN)
        browser.call('Emulation.setDeviceMetricsOverride', session, width=1920, height=1080, deviceScaleFactor=1,
                     mobile=False)
        browser.call('Page.navigate', session, url=f'{url}&bench={count}')
        deadline = time.monotonic() + 60
        while (shown := json.loads(browser.evaluate(session, 'window.shownAt ?? null'))) is None:
            if time.monotonic() > deadline:
                sys.exit(f'bench: the board did not show {count} tables within a minute')
            time.sleep(0.01)
        browser.call('HeapProfiler.collectGarbage', session)
        metrics = {m['name']: m['value'] for m in browser.call('Performance.getMetrics', session)['metrics']}
        first = json.loads(browser.evaluate(session, 'firstMessageAt'))
        return {'shown_ms': shown, 'read_ms': shown - first, 'heap_mib': metrics['JSHeapUsedSize'] / (1 << 20),
                'nodes': metrics['Nodes']}
    finally:
        browser.call('Target.closeTarget', targetId=target)


def main(pages, documents, runs=5):
    runs = int(runs)
    document = (pathlib.Path(documents) / 'playing.json').read_text()
    work = tempfile.mkdtemp()
    profile = f'{work}/browser'
    process = None
    for name in 'big', 'small':
        pathlib.Path(work, name).mkdir()
    try:
        # A broker for each board, each holding one league: 50 venues of 10
        # tables, and 2 venues of 8.
        with Mosquitto(pathlib.Path(work, 'big')) as big, Mosquitto(pathlib.Path(work, 'small')) as small:
            big.publish(league(50, 10, document))
            small.publish(league(2, 8, document))
            process = start_browser(profile)
            browser = Browser(profile)
            boards = {count: f'file://{pages}/venue.html?broker={broker.url}&league'
                      for count, broker in ((500, big), (16, small))}
            figures = {500: [], 16: []}
            measure(browser, boards[16], 16)  # uncounted: the browser's caches warm up
            for run in range(runs):
                for count in (500, 16) if run % 2 == 0 else (16, 500):
                    figures[count].append(measure(browser, boards[count], count))
    finally:
        if process:
            stop_browser(process, profile)
        shutil.rmtree(work, ignore_errors=True)
    return figures


def report(figures):
    runs = len(figures[500])
    print(f'A league\'s board at 1920 by 1080, headless Chromium; median of {runs} runs each, taken in turn.\n')
    print('| Measure | 500 tables | 16 tables | Ratio |')
    print('|---|---:|---:|---:|')
    for name, key, unit in (('From opening the page to every table on the board, painted', 'shown_ms', 'ms'),
                            ('The same from the broker\'s answer to the connection', 'read_ms', 'ms'),
                            ('JavaScript heap in use, once shown', 'heap_mib', 'MiB'),
                            ('DOM nodes', 'nodes', '')):
        many, few = (statistics.median(run[key] for run in figures[count]) for count in (500, 16))
        shown = (f'{value:.1f} {unit}'.strip() if unit else f'{value:.0f}' for value in (many, few))
        print(f'| {name} | {next(shown)} | {next(shown)} | {many / few:.2f} |')


if __name__ == '__main__':
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    report(main(*sys.argv[1:]))
