#!/usr/bin/env python3
"""The live feed's pages in each language the program speaks, in a real
headless Chromium: the index, the board (as on a television and on a
phone), the overlay, the venue's board and the scoring pad (on a phone, its
Foul dialog opened), each asked for a language by its address (?lang=de),
fed documents of a few states of a game by the stand-ins of
feed_pages_every_state.py.

In a language other than English, no English word shows: every text the
page displays is read as a viewer sees it (what is hidden is not read), the
players' names, figures, addresses and the program's name left aside, and
each word is looked up among the words of the English texts. A language
may keep the few words its clubs take from English (German "Frame",
"Break"), listed below. A few texts of each language are compared with what
they must read, its plurals among them; nothing a page shows may spill out
of its box or off the screen, nor be cut short.

Then the choice of the language: a page follows the language the document
names, English for a language it does not know, while a language its
address asks for stands whatever the documents name. The lines the pages
write from the document's figures (a result, the warning of misses) read in
English exactly as the program's own lines in the document.

Usage: feed_pages_in_each_language.py PAGES_FOLDER DOCUMENTS_FOLDER
"""

import json
import pathlib
import re
import shutil
import sys
import tempfile
import time

from broker_stand_in import BrokerStandIn
from devtools import Browser
from feed_pages_every_state import FOLLOW_VENUE, View, differences, start_browser, stop_browser
from feed_stand_in import FeedStandIn

LANGUAGES = ['en', 'de', 'pl', 'th', 'zh_CN']
# A frame in play, two misses in a row, a level frame, a frame won and the
# game won, and before any game.
DOCUMENTS = ['no-game.json', 'playing.json', 'misses.json', 'frame-level.json', 'frame-over.json', 'game-over.json']
# Every page, at the sizes it is seen at where its words have the least room.
VIEWS = [('index', 1280, 720), ('board', 1280, 720), ('board', 390, 844), ('overlay', 1280, 720),
         ('venue', 1280, 720), ('pad', 390, 844)]

# The words of English a language keeps, as its clubs and its computers say
# them.
LOANWORDS = {
    'de': {'frame', 'frames', 'break', 'foul', 'miss', 'misses', 'ball', 'code', 'snooker', 'broker', 'ok', 'min',
           'pad', 'live'},
    'pl': {'miss', 'ok', 'min', 'pad', 'broker'},
    'th': set(),
    'zh_CN': set(),
}
# Names of things, never translated: the program's, and the formats and
# protocols the index names.
NAMES = ['The Cuetally', 'MQTT', 'JSON', 'WebSocket']

# What a few texts read, by page, document and the element's id (or on a
# venue's card, its class): playing.json is frame 2 of a best of 5, Ann
# Carter on a red with 12 reds left, 2 minutes and 5 seconds into the frame.
ANCHORS = {
    'de': {
        ('board', 'playing.json', 'bestof'): 'Auf 3 Gewinnframes',
        ('board', 'playing.json', 'frame'): 'Frame 2 \u00b7 2 min 05 s',
        ('board', 'frame-level.json', 'resultwords'): 'Gleichstand 15\u201315: Die Schwarze wird neu aufgesetzt',
        ('overlay', 'playing.json', 'ballon'): 'Rot',
        ('pad', 'playing.json', 'redsleft'): 'Noch 12 Rote',
        ('venue', 'no-game.json', 'resultwords'): 'Noch kein Spiel',
        ('venue', 'a table away', 'note'): 'Getrennt',
        ('venue', 'a table away', 'time'): 'Wartet auf Fortsetzung',
        ('index', None, 'board'): 'Anzeigetafel',
    },
    'pl': {
        ('board', 'playing.json', 'bestof'): 'Do 3 wygranych',
        ('board', 'frame-over.json', 'resultwords'): ' wygrywa frejma 9\u20138',
        ('board', 'misses.json', 'misseswords'): ': 2 missy \u2014 trzeci oznacza przegranego frejma',
        ('pad', 'playing.json', 'redsleft'): 'Zosta\u0142o 12 czerwonych',
        ('venue', 'playing.json', 'time'): 'Frejm 2 \u00b7 2 min 05 s',
        ('venue', 'a table away', 'note'): 'Roz\u0142\u0105czony',
    },
    'th': {
        ('board', 'playing.json', 'frame'): '\u0e40\u0e1f\u0e23\u0e21 2 \u00b7 2 \u0e19\u0e32\u0e17\u0e35 05 '
                                            '\u0e27\u0e34\u0e19\u0e32\u0e17\u0e35',
        ('board', 'game-over.json', 'resultwords'): ' \u0e0a\u0e19\u0e30 2\u20131',
        ('board', 'no-game.json', 'nogame'): '\u0e22\u0e31\u0e07\u0e44\u0e21\u0e48\u0e21\u0e35\u0e01\u0e32\u0e23'
                                             '\u0e41\u0e02\u0e48\u0e07\u0e02\u0e31\u0e19',
        ('pad', 'misses.json', 'misseswords'): ': \u0e21\u0e34\u0e2a 2 \u0e04\u0e23\u0e31\u0e49\u0e07 \u2014 '
                                               '\u0e04\u0e23\u0e31\u0e49\u0e07\u0e17\u0e35\u0e48\u0e2a\u0e32\u0e21'
                                               '\u0e40\u0e2a\u0e35\u0e22\u0e40\u0e1f\u0e23\u0e21',
    },
    'zh_CN': {
        ('board', 'playing.json', 'bestof'): '5\u5c403\u80dc',
        ('board', 'playing.json', 'frame'): '\u7b2c2\u5c40 \u00b7 2\u520605\u79d2',
        ('board', 'frame-over.json', 'resultwords'): ' \u8d62\u5f97\u672c\u5c40 9\u20138',
        ('board', 'misses.json', 'misseswords'): '\uff1a\u8fde\u7eed 2 \u6b21\u590d\u4f4d \u2014 '
                                                 '\u7b2c\u4e09\u6b21\u5224\u8d1f\u672c\u5c40',
        ('venue', 'a table away', 'time'): '\u7b49\u5f85\u7ee7\u7eed',
        ('pad', 'no-game.json', 'why'): '\u8bb0\u5206\u724c\u4e0a\u8bbe\u7f6e\u597d\u6bd4\u8d5b\u4e4b\u524d'
                                        '\u65e0\u53ef\u8ba1\u5206',
    },
}

# Counted texts, by the forms of each language: (language, key, values,
# text).
PLURALS = [
    ('en', 'redsLeft', [1], '1 red left'),
    ('en', 'redsLeft', [2], '2 reds left'),
    ('de', 'remaining', [1], 'Noch 1 Punkt'),
    ('de', 'remaining', [147], 'Noch 147 Punkte'),
    ('de', 'bestOf', [1, 1], 'Auf 1 Gewinnframe'),
    ('pl', 'page', [2, 3], 'Strona 2 z 3'),
    ('th', 'page', [2, 3], '\u0e2b\u0e19\u0e49\u0e32 2 \u0e08\u0e32\u0e01 3'),
    ('pl', 'redsLeft', [1], 'Zosta\u0142a 1 czerwona'),
    ('pl', 'redsLeft', [3], 'Zosta\u0142y 3 czerwone'),
    ('pl', 'redsLeft', [5], 'Zosta\u0142o 5 czerwonych'),
    ('pl', 'redsLeft', [22], 'Zosta\u0142y 22 czerwone'),
    ('pl', 'misses', ['Ann', 5], 'Ann: 5 miss\u00f3w'),
    ('pl', 'misses', ['Ann', 3], 'Ann: 3 missy'),
    ('zh_CN', 'misses', ['Ann', 3], 'Ann\uff1a\u8fde\u7eed 3 \u6b21\u590d\u4f4d'),
]

# Everything the page displays, as a viewer sees it, as JSON: the texts of
# the page and of its open dialogs, its language, and each element whose
# own words spill out of its box (wider than it, or taller than a box that
# clips them) or off the screen, by its id, its class or its tag.
DISPLAYED = r'''JSON.stringify((() => {
    const shown = element => element.checkVisibility({visibilityProperty: true});
    const texts = [];
    const spilt = new Set();
    const keyOf = element => element.id || element.classList[element.classList.length - 1] || element.tagName;
    const isName = element => element.closest('.who, .name, bdi, [id$="name"], [id^="score"]') !== null;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const element = node.parentElement;
        if (!node.data.trim() || element.closest('script, style') || !shown(element))
            continue;
        texts.push(node.data.trim());
        // A name gives way with "…", as does what is made to (the best of on
        // a venue's card, before the table's name): never inside a letter.
        if (isName(element) || getComputedStyle(element).textOverflow === 'ellipsis')
            continue;
        const words = document.createRange();
        words.selectNodeContents(node);
        const box = words.getBoundingClientRect();
        if (box.left < -1 || box.right > innerWidth + 1)
            spilt.add(`${keyOf(element)} off the screen`);
        for (let holder = element; holder && holder !== document.body; holder = holder.parentElement) {
            const room = holder.getBoundingClientRect();
            const style = getComputedStyle(holder);
            if (style.display === 'inline' || style.display === 'contents')
                continue;
            // Above and below, only a box that clips its words cuts them:
            // the line of a script drawn tall may stand over a box's edges.
            const clips = style.overflow !== 'visible';
            if (box.left < room.left - 1 || box.right > room.right + 1 ||
                    clips && (box.top < room.top - 2 || box.bottom > room.bottom + 2))
                spilt.add(`${keyOf(element)} out of ${keyOf(holder)}`);
            break;
        }
        if (element.scrollWidth > element.clientWidth + 1 && element.clientWidth > 0)
            spilt.add(`${keyOf(element)} cut short`);
    }
    // The board on a wide screen, the overlay and the venue's board are
    // never scrolled.
    const still = document.querySelector('main#board') && innerWidth > innerHeight ||
        document.getElementById('tabs') || document.getElementById('tables');
    if (still && document.scrollingElement.scrollHeight > innerHeight)
        spilt.add('the page below the screen');
    return {texts, spilt: [...spilt], lang: document.documentElement.lang, errors: window.pageErrors || []};
})())'''

# The words of every English text, lower case, read in a page.
ENGLISH_WORDS = r'''JSON.stringify([...new Set(Object.values(pageTexts.en)
    .flatMap(text => typeof text === 'object' ? Object.values(text).filter(form => typeof form === 'string') : [text])
    .flatMap(text => text.toLowerCase().match(/\p{L}+/gu) || []))])'''


def english_in(texts, english, names, language):
    """The English words among the texts, the names and the figures left
    aside."""
    found = set()
    for text in texts:
        for name in [name for name in names if name] + NAMES:
            text = text.replace(name, ' ')
        # An address, a file's name or a placeholder of one stands as it is.
        text = ' '.join(chunk for chunk in text.split() if not re.search(r'[/?=]|\.json', chunk))
        for word in re.findall(r'\w+', text.lower()):
            if len(word) > 1 and word in english and not word.isdigit() and word not in LOANWORDS[language]:
                found.add(word)
    return found


def loaded(view, seconds=10):
    """Whether the page has loaded its address within the time: until then
    it may still be the blank page its tab began with, or between the two."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        answer = view.browser.call('Runtime.evaluate', view.session, returnByValue=True,
                                   expression='location.href !== "about:blank" && document.readyState === "complete"')
        if answer['result'].get('value') is True:
            return True
        time.sleep(0.02)
    return False


class Views:
    """The pages open in one language, its own tabs."""

    def __init__(self, browser, feed, broker, language, query=None):
        self.language = language
        asked = f'lang={language}' if query is None else query
        self.views = []
        for page, width, height in VIEWS:
            if page == 'venue':
                address = f'?broker={broker.url}&{asked}'
            elif page == 'pad':
                address = f'?{asked}#code=stand-in'
            else:
                address = f'?{asked}'
            self.views.append(View(browser, feed, page, width, height, address))
        # A pad not paired yet: its pairing form, and what it says of a
        # pairing refused.
        self.unpaired = View(browser, feed, 'pad', 390, 844, f'?{asked}')
        self.unpaired.name = 'unpaired pad at 390'
        self.views.append(self.unpaired)
        self.faults = [f'{view.name} in {language} did not load' for view in self.views if not loaded(view)]

    def close(self):
        for view in self.views:
            view.close()


def read_page(view, english, names, language, document):
    """The faults of what a page shows: English words, and words out of
    their box; and what it shows by id, for the anchors."""
    where = f'{view.name} in {language} showing {document}'
    displayed = json.loads(view.evaluate(DISPLAYED))
    faults = [f'{where}: {error}' for error in displayed['errors']]
    if displayed['lang'] != language.replace('_', '-'):
        faults.append(f'{where}: the page\'s lang is {displayed["lang"]!r}')
    if language != 'en':
        words = english_in(displayed['texts'], english, names, language)
        if words:
            faults.append(f'{where}: English shows: {", ".join(sorted(words))} in {displayed["texts"]}')
    if displayed['spilt']:
        faults.append(f'{where}: spills: {", ".join(displayed["spilt"])}')
    return faults


def check_anchors(view, language, document, seen):
    faults = []
    for (page, at, key), wanted in ANCHORS.get(language, {}).items():
        if page == view.page and at == document and view.name.endswith('1280' if page != 'pad' else '390'):
            if seen.get(key) != wanted:
                faults.append(f'{view.name} in {language} showing {document}: {key} is '
                              f'{seen.get(key, "(not shown)")!r}, {wanted!r} expected')
    return faults


def follow_venue(venue):
    if not venue.until('typeof showTable === "function" || pageErrors.length > 0') \
            or venue.evaluate('pageErrors.length') != '0':
        return [f'{venue.name} did not load']
    venue.evaluate(FOLLOW_VENUE)
    return []


def in_language(browser, feed, broker, documents, language, english):
    """Every page in the language, on every document."""
    faults = []
    open_views = Views(browser, feed, broker, language)
    views = list(open_views.views)
    faults += open_views.faults
    try:
        for view in views:
            if view.page == 'venue':
                faults += follow_venue(view)
        index = next(view for view in views if view.page == 'index')
        faults += read_page(index, english, [], language, 'no document')
        faults += check_anchors(index, language, None, index.seen())
        views.remove(index)
        for name in DOCUMENTS:
            text = (documents / name).read_text()
            match = json.loads(text)
            names = [player['name'] for player in match['players']]
            feed.send(text)
            broker.publish('cuetally/1/state', text)
            for view in list(views):
                if not view.until(f'{view.showed(text)} || pageErrors.length > 0'):
                    faults.append(f'{view.name} in {language} never showed {name}')
                    views.remove(view)
                    continue
                faults += read_page(view, english, names, language, name)
                faults += check_anchors(view, language, name, view.seen())
                if view.page == 'pad' and view is not open_views.unpaired and match['state'] == 'playing':
                    faults += foul_dialog(view, english, names, language, name)
        faults += pairing_refused(open_views.unpaired, english, language)
        venue = next((view for view in views if view.page == 'venue'), None)
        if venue:
            faults += table_away(venue, broker, documents, english, language)
    finally:
        open_views.close()
    return faults


def foul_dialog(pad, english, names, language, name):
    """The pad's Foul dialog, opened and read, then cancelled."""
    pad.evaluate('document.getElementById("foul").click()')
    if not pad.until('document.getElementById("fouldialog").open'):
        return [f'{pad.name} in {language} showing {name}: Foul did not open']
    faults = read_page(pad, english, names, language, f'{name} with Foul open')
    pad.evaluate('document.getElementById("foulcancel").click()')
    return faults


def table_away(venue, broker, documents, english, language):
    """The venue's board with its table away, and started again with the
    game it was left with, waiting to be taken up."""
    waiting = json.dumps({**json.loads((documents / 'playing.json').read_text()), 'waitingToBeTakenUp': True})
    broker.publish('cuetally/1/state', waiting)
    broker.publish('cuetally/1/online', 'false')
    if not venue.until('document.querySelector(".table.away.waiting") !== null'):
        return [f'{venue.name} in {language}: the table away and waiting was not shown']
    faults = read_page(venue, english, ['Ann Carter', 'Bea Lindqvist'], language, 'a table away')
    faults += check_anchors(venue, language, 'a table away', venue.seen())
    broker.publish('cuetally/1/online', 'true')
    return faults


def pairing_refused(pad, english, language):
    """The unpaired pad's pairing form, sent: the stand-in takes no
    pairing, and its refusal is said in the language."""
    pad.evaluate('document.getElementById("pairnumber").value = "123456"; '
                 'document.getElementById("pair").click(); "true"')
    if not pad.until('/\\d{3}/.test(document.getElementById("status").textContent)'):
        return [f'{pad.name} in {language}: the pairing refused was not told']
    return read_page(pad, english, [], language, 'a pairing refused')


def language_chosen(browser, feed, broker, documents):
    """The language of the document, and the address's above it."""
    faults = []
    playing = json.loads((documents / 'playing.json').read_text())
    named = {}
    for language in ('de', 'xx', 'th'):
        named[language] = json.dumps({**playing, 'language': language, 'frame': len(named) + 3})
    # A page's address may ask for a language the pages do not speak: the
    # document's stands then.
    followers = [View(browser, feed, 'board', 1280, 720), View(browser, feed, 'pad', 390, 844, '#code=stand-in'),
                 View(browser, feed, 'venue', 1280, 720, f'?broker={broker.url}'),
                 View(browser, feed, 'overlay', 1280, 720, '?lang=nowhere')]
    asking = View(browser, feed, 'board', 1280, 720, '?lang=pl')
    for view in followers + [asking]:
        if not loaded(view):
            faults.append(f'{view.name} did not load')
        elif view.page == 'venue':
            faults += follow_venue(view)
    wanted = {'de': 'de', 'xx': 'en', 'th': 'th'}
    for language, text in named.items():
        feed.send(text)
        broker.publish('cuetally/1/state', text)
        for view in followers + [asking]:
            if not view.until(f'{view.showed(text)} || pageErrors.length > 0'):
                faults.append(f'{view.name} never showed the document in {language}')
                continue
            shown = view.evaluate('document.documentElement.lang')
            expected = 'pl' if view is asking else wanted[language]
            if shown != expected:
                faults.append(f'{view.name} ({view.page}) showing a document in {language}: lang {shown!r}, '
                              f'{expected!r} expected')
    # The index asks the feed: the latest document is in Thai.
    index = View(browser, feed, 'index', 1280, 720)
    if not loaded(index) or not index.until('document.documentElement.lang === "th"'):
        faults.append('the index did not take the language of the feed\'s document')
    # An index in a language of its own links to the pages in it.
    polish = View(browser, feed, 'index', 1280, 720, '?lang=pl')
    links = polish.evaluate('[...document.querySelectorAll("a")].map(link => link.getAttribute("href")).join(" ")') \
        if loaded(polish) else ''
    if links != '/board?lang=pl /overlay?lang=pl /overlay?side=top&lang=pl /state.json':
        faults.append(f'the index in Polish links to {links!r}')
    for view in followers + [asking, index, polish]:
        view.close()
    return faults


def english_as_the_program_writes(browser, feed, documents):
    """The pages' own lines in English, from every document's figures, as
    the program wrote them beside."""
    board = View(browser, feed, 'board', 1280, 720)
    faults = []
    if not loaded(board):
        return ['the board did not load']
    for path in sorted(documents.glob('*.json')):
        match = path.read_text()
        written = json.loads(board.evaluate(f'JSON.stringify((match => [composedResult(match), '
                                            f'composedMisses(match)])({match}))'))
        document = json.loads(match)
        own = [document['result'], document['missWarning']]
        if written != own:
            faults.append(f'{path.name}: the pages write {written}, the program {own}')
    for language, key, values, wanted in PLURALS:
        said = board.evaluate(f'(() => {{ pageLanguage.code = {json.dumps(language)}; '
                              f'const said = tr({json.dumps(key)}, ...{json.dumps(values)}); '
                              f'pageLanguage.code = "en"; return said; }})()')
        if said != wanted:
            faults.append(f'{key} {values} in {language} reads {said!r}, {wanted!r} expected')
    board.close()
    return faults


def main(pages, documents):
    documents = pathlib.Path(documents)
    if shutil.which('chromium') is None:
        print('SKIP: chromium is not installed (scripts/setup.sh installs it)')
        sys.exit(77)
    began = time.monotonic()
    work = tempfile.mkdtemp()
    profile = f'{work}/browser'
    feed = FeedStandIn(pages, (documents / 'no-game.json').read_text())
    broker = BrokerStandIn()
    browser = start_browser(profile)
    faults = []
    try:
        devtools = Browser(profile)
        faults += english_as_the_program_writes(devtools, feed, documents)
        probe = View(devtools, feed, 'board', 1280, 720)
        loaded(probe)
        english = set(json.loads(probe.evaluate(ENGLISH_WORDS)))
        probe.close()
        for language in LANGUAGES:
            feed.send((documents / 'no-game.json').read_text())
            faults += in_language(devtools, feed, broker, documents, language, english)
        faults += language_chosen(devtools, feed, broker, documents)
    finally:
        stop_browser(browser, profile)
        broker.stop()
        feed.stop()
        shutil.rmtree(work, ignore_errors=True)
    if faults:
        sys.exit('FAIL:\n' + '\n'.join(faults))
    print(f'PASS: every page in {", ".join(LANGUAGES)} on {len(DOCUMENTS)} documents, no English shown beyond '
          f'what a language keeps, nothing spilt, and the language followed, in {time.monotonic() - began:.1f} s')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
