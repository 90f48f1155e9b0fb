#!/usr/bin/env python3
"""The boards that read a broker, in a real headless Chromium, on a real
mosquitto of the test's own that takes messages of any size, as a broker
left unlocked does.

    oversized   A message of 1 MiB, kept (retained) before the pages open
                and sent while they are open, on a table of its own and on
                a table's online topic: the venue's board, the league's, and
                a table's board and overlay still show every other table,
                and follow the changes after it. None of them is ever sent
                more than 16 KiB: the broker keeps to the largest packet
                each page takes.
    many        A venue's board at 1920 by 1080: 16 tables whose results
                each show whole in the grid; 300 online topics that never
                send a state, then 40 tables, paged, every table on some
                page, and a table away leaving the board after the time its
                address sets, back once it is online again. A league's board
                of 500 tables, then one more that starts last: every one on
                some page. Every page is read as a viewer sees it, as the
                pages turn: every card whole on the screen, every score at
                least 48 pixels high, and nothing to scroll.

Usage: boards_on_mosquitto.py oversized|many PAGES_FOLDER DOCUMENTS_FOLDER
"""

import json
import pathlib
import shutil
import sys
import tempfile
import time

from devtools import Browser
from feed_pages_every_state import start_browser, stop_browser
from mosquitto_for_pages import Mosquitto, mosquitto_program

MIB = b' ' * (1 << 20)

# Run in each page before its own scripts: its errors kept, and the size of
# the largest message its WebSockets were sent.
WATCH = '''
window.pageErrors = [];
addEventListener('error', event => pageErrors.push(event.message));
window.largestReceived = 0;
window.WebSocket = class extends WebSocket {
    constructor(...args) {
        super(...args);
        this.addEventListener('message', event => {
            const size = event.data.byteLength ?? event.data.size ?? event.data.length;
            largestReceived = Math.max(largestReceived, size);
        });
    }
};
'''


class Page:
    """A page in a window of its own, at the size of its screen: a page
    behind another is not painted, and the pages read the broker once per
    painting."""

    def __init__(self, browser, url, width, height):
        self.browser = browser
        self.url = url
        target = browser.call('Target.createTarget', url='about:blank', newWindow=True)['targetId']
        self.session = browser.attach(target)
        browser.call('Page.enable', self.session)
        browser.call('Page.addScriptToEvaluateOnNewDocument', self.session, source=WATCH)
        browser.call('Emulation.setDeviceMetricsOverride', self.session, width=width, height=height,
                     deviceScaleFactor=1, mobile=False)
        browser.call('Page.navigate', self.session, url=url)

    def value(self, expression):
        """The expression's value as text; what went wrong, while the page
        is still loading, say."""
        result = self.browser.call('Runtime.evaluate', self.session, expression=expression, returnByValue=True)
        if 'exceptionDetails' in result:
            return f'(failed: {result["exceptionDetails"].get("exception", {}).get("description", "")[:200]})'
        value = result['result'].get('value')
        return value if isinstance(value, str) else json.dumps(value)

    def until(self, expression, wanted, seconds=10):
        """What the expression shows once it shows WANTED, or when the time
        is up."""
        deadline = time.monotonic() + seconds
        while (shown := self.value(expression)) != wanted and time.monotonic() < deadline:
            time.sleep(0.05)
        return shown


class Checks:
    def __init__(self):
        self.faults = []

    def expect(self, page, expression, wanted, why, seconds=10):
        shown = page.until(expression, wanted, seconds)
        if shown != wanted:
            self.faults.append(f'{why}: {shown!r}, {wanted!r} expected ({page.url.split("?")[0].split("/")[-1]})')
        return shown == wanted


def document(path, **changes):
    match = json.loads(path.read_text())
    match['players'][0]['score'] = changes.get('score', match['players'][0]['score'])
    return json.dumps(match)


# The tables a board shows, in order, by their keys (VENUE:TABLE on a
# league's board), whatever page they are on.
TABLES = '''[...document.querySelectorAll(".table")]
    .map(card => (card.dataset.venue ? card.dataset.venue + ":" : "") + card.dataset.table).join(" ")'''


def score_of(table):
    return f'''(card => card ? card.querySelector(".score1").textContent : "(none)")(
        [...document.querySelectorAll(".table")].find(card => card.dataset.table === "{table}"))'''


SHOWN_ALONE = '''(status => status.hidden ? document.getElementById("p1score").textContent : status.textContent)(
    document.getElementById("status"))'''


def oversized(broker, browser, pages, documents):
    checks = Checks()
    playing = documents / 'playing.json'
    broker.publish([
        ('cuetally/1/state', document(playing, score=1)),
        ('cuetally/mb/state', MIB),
        ('cuetally/2/state', document(playing, score=2)),
        ('cuetally/2/online', MIB),
        ('cuetally/3/state', document(playing, score=3)),
        ('venues/Hall/cuetally/1/state', document(playing, score=1)),
        ('venues/Hall/cuetally/mb/state', MIB),
        ('venues/Hall/cuetally/2/state', document(playing, score=2)),
    ])
    at = f'file://{pages}'
    venue = Page(browser, f'{at}/venue.html?broker={broker.url}', 1280, 720)
    league = Page(browser, f'{at}/venue.html?broker={broker.url}&league', 1280, 720)
    board = Page(browser, f'{at}/board.html?broker={broker.url}&table=2', 1280, 720)
    overlay = Page(browser, f'{at}/overlay.html?broker={broker.url}&table=2', 1280, 720)
    # The pages of one table are read first each time: a page held up comes
    # back with the latest once it reconnects, which waiting on another
    # page could give it time to do.
    checks.expect(board, SHOWN_ALONE, '2', 'table 2\'s board beside its online topic of 1 MiB')
    checks.expect(overlay, 'document.getElementById("p1score").textContent', '2', 'table 2\'s overlay')
    checks.expect(venue, TABLES, '1 2 3', 'the venue\'s tables beside a message of 1 MiB')
    checks.expect(league, TABLES, 'Hall:1 Hall:2', 'the league\'s tables beside a message of 1 MiB')

    broker.publish([('cuetally/mb/state', MIB), ('cuetally/2/online', MIB),
                    ('venues/Hall/cuetally/mb/state', MIB)], retain=False)
    broker.publish([('cuetally/2/state', document(playing, score=20)), ('cuetally/4/state', document(playing)),
                    ('venues/Hall/cuetally/3/state', document(playing))])
    checks.expect(board, SHOWN_ALONE, '20', 'table 2\'s board after a message of 1 MiB on its online topic')
    checks.expect(overlay, 'document.getElementById("p1score").textContent', '20', 'table 2\'s overlay after it')
    checks.expect(venue, TABLES, '1 2 3 4', 'a table started after a message of 1 MiB')
    checks.expect(venue, score_of(2), '20', 'a table\'s change after a message of 1 MiB')
    checks.expect(league, TABLES, 'Hall:1 Hall:2 Hall:3', 'a league\'s table started after a message of 1 MiB')
    # A message too large for the page can hold up every one behind it for
    # good, not only the first: each change after it is followed.
    for score in 21, 22:
        broker.publish([('cuetally/2/state', document(playing, score=score))])
        checks.expect(board, SHOWN_ALONE, str(score), 'each change on table 2\'s board after a message of 1 MiB')
        checks.expect(overlay, 'document.getElementById("p1score").textContent', str(score),
                      'each change on table 2\'s overlay after a message of 1 MiB')
        checks.expect(venue, score_of(2), str(score), 'each change of a table after a message of 1 MiB')
    for page in venue, league, board, overlay:
        checks.expect(page, 'String(largestReceived <= 16 * 1024) + " " + pageErrors.join("; ")', 'true ',
                      'no message over 16 KiB sent to the page, and no error')
    return checks.faults


# Reads each page of a board as the pages turn: for each page named ("Page 2
# of 3", or "one page" while there is only one), the tables whose cards it
# shows and what is wrong with it as a viewer sees it. A card is shown when
# it is visible and wholly on the screen; a score must be at least 48 pixels
# high on a screen 1080 high, the result whole, and nothing may scroll.
COLLECT = '''(() => {
    window.pagesSeen = {};
    window.tablesSeen = new Set();
    const keyOf = card => (card.dataset.venue ? card.dataset.venue + ":" : "") + card.dataset.table;
    const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
        inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
    const read = () => {
        const line = document.getElementById('pages');
        const name = line && line.checkVisibility() ? line.textContent : 'one page';
        const faults = [];
        const screen = {left: 0, top: 0, right: innerWidth, bottom: line && line.checkVisibility()
            ? line.getBoundingClientRect().top : innerHeight};
        const cards = [...document.querySelectorAll('.table')].filter(card => card.checkVisibility());
        for (const card of cards) {
            const box = card.getBoundingClientRect();
            if (!within(box, screen))
                faults.push(`${keyOf(card)} is not wholly on the screen`);
            const score = parseFloat(getComputedStyle(card.querySelector('.score1')).fontSize);
            if (score < 48 * innerHeight / 1080 - 0.01)
                faults.push(`${keyOf(card)}'s score is ${score} px high`);
            const result = card.querySelector('.result');
            if (result.checkVisibility()) {
                const cut = [result, ...result.children].some(part => part.scrollWidth > part.clientWidth ||
                    part.scrollHeight > part.clientHeight) || !within(result.getBoundingClientRect(), box);
                if (cut)
                    faults.push(`${keyOf(card)}'s result is cut short`);
            }
        }
        if (document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth)
            faults.push('the page scrolls');
        cards.filter(card => within(card.getBoundingClientRect(), screen)).forEach(card => tablesSeen.add(keyOf(card)));
        if (!(name in pagesSeen))
            pagesSeen[name] = {tables: cards.map(keyOf), faults};
    };
    setInterval(read, 40);
    return 'true';
})()'''

# Once every page has been read: the number of pages, the tables seen on
# none of them, and every fault seen.
PAGES_READ = '''(() => {
    const names = Object.keys(pagesSeen);
    const of = names.map(name => /^Page \\d+ of (\\d+)$/.exec(name)).find(Boolean);
    const count = of ? Number(of[1]) : 1;
    return names.length >= count ? 'all read' : `${names.length} of ${count} read`;
})()'''


def read_every_page(checks, page, keys, why, seconds):
    """Every page of the board read as the pages turn: every table on one of
    them, and no page at fault. Returns the number of pages."""
    page.value('pagesSeen = {}, tablesSeen = new Set(), true')
    checks.expect(page, PAGES_READ, 'all read', f'{why}: every page shown in turn', seconds)
    seen = json.loads(page.value('JSON.stringify(pagesSeen)'))
    missing = sorted(set(keys) - set(json.loads(page.value('JSON.stringify([...tablesSeen])'))))
    if missing:
        checks.faults.append(f'{why}: {len(missing)} tables on no page, {" ".join(missing[:10])}…')
    for name, each in seen.items():
        checks.faults += [f'{why}, {name}: {fault}' for fault in each['faults'][:5]]
    return len(seen)


def many(broker, browser, pages, documents):
    checks = Checks()
    frame_over, level = (documents / 'frame-over.json').read_text(), (documents / 'frame-level.json').read_text()
    playing = (documents / 'playing.json').read_text()
    venue = Page(browser, f'file://{pages}/venue.html?broker={broker.url}&turn=0.25&away=0.03', 1920, 1080)
    checks.expect(venue, 'document.getElementById("empty").hidden', 'false', 'no table yet')
    venue.value(COLLECT)

    # The grid of 16, its results the longest a frame has, each whole.
    broker.publish([(f'cuetally/{n}/state', frame_over if n % 2 else level) for n in range(1, 17)])
    tables = [str(n) for n in range(1, 17)]
    checks.expect(venue, TABLES, ' '.join(tables), '16 tables')
    if read_every_page(checks, venue, tables, '16 tables', 5) != 1:
        checks.faults.append('16 tables shown on more than one page')

    # 300 topics that say a table is online and never send its state, then
    # 24 tables more: 40 on pages that turn.
    broker.publish([(f'cuetally/stray {n}/online', 'true') for n in range(300)])
    broker.publish([(f'cuetally/{n}/state', playing) for n in range(17, 41)])
    tables = [str(n) for n in range(1, 41)]
    checks.expect(venue, TABLES, ' '.join(tables), '40 tables, the online topics with no state holding nothing')
    count = read_every_page(checks, venue, tables, '40 tables', 10)
    if not 2 <= count <= 3:
        checks.faults.append(f'40 tables on {count} pages, not 2 or 3 (no fewer to a page than a grid of 16)')

    # A table away is greyed and marked "Offline" beside its name, both
    # whole on its card however small, then leaves after the time in the
    # address (0.03 min), and is back once its program is.
    card = '[...document.querySelectorAll(".table")].find(card => card.dataset.table === "Table 50")'
    away = f'(card => !card ? "gone" : card.classList.contains("away") ? "away" : "online")({card})'
    head = f'''(card => !card || !card.checkVisibility() ? "not on this page" : [...card.querySelectorAll(".tablename, .note")]
        .map(part => part.textContent + (part.checkVisibility() && part.scrollWidth <= part.clientWidth ? "" : " (cut)"))
        .join(", "))({card})'''
    # In place of table 40: 40 tables, the smallest cards.
    broker.publish([('cuetally/40/state', ''), ('cuetally/Table 50/state', playing)])
    checks.expect(venue, away, 'online', 'a table in place of another')
    broker.publish([('cuetally/Table 50/online', 'false')])
    checks.expect(venue, away, 'away', 'a table whose program is away')
    # Read as soon as its page is shown (the pages turn every 0.25 s).
    deadline = time.monotonic() + 2
    while (shown := venue.value(head)) == 'not on this page' and time.monotonic() < deadline:
        time.sleep(0.02)
    if shown != 'Table 50, Offline':
        checks.faults.append(f'the head of a table away: {shown!r}, \'Table 50, Offline\' expected')
    checks.expect(venue, away, 'gone', 'a table away for longer than the address says')
    broker.publish([('cuetally/Table 50/online', 'true'), ('cuetally/Table 50/state', playing)])
    checks.expect(venue, away, 'online', 'a table back')

    # A table that starts last.
    broker.publish([('cuetally/41/state', playing)])
    checks.expect(venue, 'String(tablesSeen.has("41"))', 'true', 'a table that starts last, on its page', 5)

    # A league of 50 venues of 10 tables, then a table of another venue that
    # starts last.
    keys = [f'Venue {v}:{t}' for v in range(1, 51) for t in range(1, 11)]
    broker.publish([(f'venues/{key.replace(":", "/cuetally/")}/state', playing) for key in keys])
    league = Page(browser, f'file://{pages}/venue.html?broker={broker.url}&league&turn=0.25', 1920, 1080)
    checks.expect(league, f'document.querySelectorAll(".table").length', '500', 'a league of 500 tables', 20)
    league.value(COLLECT)
    count = read_every_page(checks, league, keys, '500 tables', 20)
    if count > 32:
        checks.faults.append(f'500 tables on {count} pages (fewer to a page than a grid of 16)')
    broker.publish([('venues/Annex/cuetally/1/state', playing)])
    checks.expect(league, 'String(tablesSeen.has("Annex:1"))', 'true', 'a league\'s table that starts last', 10)
    for page in venue, league:
        checks.expect(page, 'pageErrors.join("; ")', '', 'no error on the page')
    return checks.faults


def main(part, pages, documents):
    if shutil.which('chromium') is None or mosquitto_program() is None:
        print('SKIP: chromium or mosquitto is not installed (scripts/setup.sh installs them)')
        sys.exit(77)
    began = time.monotonic()
    work = tempfile.mkdtemp()
    profile = f'{work}/browser'
    browser = None
    try:
        with Mosquitto(work) as broker:
            browser = start_browser(profile)
            faults = {'oversized': oversized, 'many': many}[part](broker, Browser(profile), pathlib.Path(pages),
                                                                 pathlib.Path(documents))
    finally:
        if browser:
            stop_browser(browser, profile)
        shutil.rmtree(work, ignore_errors=True)
    if faults:
        sys.exit('FAIL:\n' + '\n'.join(faults))
    print(f'PASS: {part}, in {time.monotonic() - began:.1f} s')


if __name__ == '__main__':
    if len(sys.argv) != 4 or sys.argv[1] not in ('oversized', 'many'):
        sys.exit(__doc__)
    main(*sys.argv[1:])
