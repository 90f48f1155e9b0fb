// The venue's board: every table on the broker (cuetally/+/state), a card
// each, in the order of their names; a table appears with its first state
// that can be shown and goes when its state is cleared (an empty retained
// message), and is greyed while its program is away (cuetally/NAME/online
// false), leaving the board once it has been away for a while.
//
// A league's board (&league in the address) is the same on a league's
// broker, to which each venue's broker bridges its tables under the venue's
// name: every venue's tables (venues/+/cuetally/+/state), each card named
// with its venue and table, in the order of the venues, then the tables.
//
// The board is for a television across a room: as many cards share the
// screen as stay readable there, and more tables than that are shown a page
// at a time, the pages turning by themselves. Nothing is ever scrolled.

const venue = {
    cardShape: 1.7, // the narrowest card, width to height
    // The smallest card: its scores are 48 pixels high on a screen 1080
    // high (a card's score is a quarter of its height), and as large on any
    // other screen, in proportion.
    smallestCard: 200 / 1080,
    awayFor: 10 * 60 * 1000, // how long a table whose program is away stays on
    turnEvery: 8000, // how long each page is shown
    pageLine: 0.05, // the line that names the page, of the screen's height (--band)
    // A key of the venue's and the table's name: {venue, name, match,
    // online, awaySince, gone, card}. Only a table that has sent a state
    // that can be shown is kept: a topic that never does holds nothing.
    tables: new Map(),
    shown: [], // the tables on the board, in order
    perPage: 1,
    page: 0,
    brokerUp: false,
    league: false,
};

// The times the page's address may set: &away=MINUTES a table whose program
// is away stays greyed on the board, &turn=SECONDS each page is shown.
function readTimes(query) {
    const positive = name => {
        const value = Number(query.get(name));
        return query.has(name) && Number.isFinite(value) && value >= 0 ? value : null;
    };
    const away = positive('away');
    if (away !== null)
        venue.awayFor = away * 60 * 1000;
    const turn = positive('turn');
    if (turn !== null && turn > 0)
        venue.turnEvery = turn * 1000;
}

// A card for a table: its venue's name on a league's board and its own, a
// note beside them (noteOf), the best of; each player's name, frames won and
// score, a mark at the player at the table; the break and the frame's time
// ("Waiting to be taken up" while a table started again shows the game it
// was left with), or in their place the result or "No game yet".
function newCard({venue: venueName, name}) {
    const part = (parent, tag, className) => {
        const element = document.createElement(tag);
        element.className = className;
        parent.appendChild(element);
        return element;
    };
    const card = document.createElement('article');
    card.className = 'table';
    card.dataset.table = name;
    const head = part(card, 'div', 'head');
    let place = head;
    if (venueName !== null) {
        card.dataset.venue = venueName;
        place = part(head, 'span', 'place');
        part(place, 'span', 'venuename').textContent = venueName;
    }
    part(place, 'span', 'tablename').textContent = name;
    part(head, 'span', 'note').hidden = true;
    part(head, 'span', 'bestof');
    for (const side of [1, 2]) {
        for (const field of ['marker', 'name', 'frames', 'score'])
            part(card, 'span', `${field} ${field}${side}`);
    }
    const foot = part(card, 'div', 'foot');
    part(foot, 'span', 'play');
    // The result, its winner's name set apart from the words and figures.
    const result = part(foot, 'span', 'result');
    part(result, 'bdi', 'resultwho');
    part(result, 'span', 'resultwords');
    part(foot, 'span', 'time');
    return card;
}

// Sets the text of a card's part, leaving the page alone when it is shown.
function setPart(card, part, text) {
    const element = card.querySelector(`.${part}`);
    if (element.textContent !== text)
        element.textContent = text;
    return element;
}

// What the card's head says of the table beside its name, in the colour of
// a warning: "Offline" while its program is away. The place for anything
// else a table's state should tell a viewer at a glance.
function noteOf({online}) {
    return online === false ? tr('offline') : '';
}

function showTable(table) {
    const {match, card} = table;
    card.classList.toggle('away', table.online === false);
    card.classList.toggle('waiting', match.waitingToBeTakenUp === true);
    const note = noteOf(table);
    setPart(card, 'note', note).hidden = !note;
    const started = match.state !== 'no game';
    const inPlay = match.state === 'playing';
    card.classList.toggle('at1', match.atTheTable === 1);
    card.classList.toggle('at2', match.atTheTable === 2);
    match.players.forEach((player, index) => {
        setPart(card, `name${index + 1}`, player.name).title = player.name;
        setPart(card, `frames${index + 1}`, started ? String(player.framesWon) : '');
        setPart(card, `score${index + 1}`, started ? String(player.score) : '');
        card.querySelector(`.frames${index + 1}`).title = tr('framesWon');
    });
    setPart(card, 'bestof', started && match.bestOf !== null ? tr('bestOf', match.bestOf, match.firstTo) : '');
    const breakShown = inPlay && match.atTheTable !== null && match.currentBreak !== null;
    setPart(card, 'play', breakShown ? tr('breakOf', match.currentBreak) : '').hidden = !breakShown;
    // The result takes the whole foot, on two lines if need be: the frame's
    // time is left out while it stands.
    const result = started ? resultLine(match) || '' : tr('noGame');
    const winner = started && match.resultWinner ? match.players[match.resultWinner - 1].name : null;
    const shown = card.querySelector('.result');
    splitNamed(shown.querySelector('.resultwho'), shown.querySelector('.resultwords'), result, winner);
    shown.hidden = !result;
    shown.title = result;
    fitResult(card);
    card.querySelector('.time').hidden = Boolean(result);
    showTime(card, match);
}

// A result longer than the two lines it has, as a language's words may be,
// is drawn smaller until it fits, never cut short. A card off the page is
// fitted once it is shown, and not before: measuring every card of a board
// of hundreds would lay the page out again for each.
function fitResult(card) {
    const result = card.querySelector('.result');
    result.style.fontSize = '';
    if (card.hidden || result.hidden)
        return;
    for (let size = 100; size > 50 && result.scrollHeight > result.clientHeight + 1; size -= 10)
        result.style.fontSize = `${size - 10}%`;
}

function showTime(card, match) {
    let text = '';
    // Its frame is not running: nobody plays it until it is taken up.
    if (match.waitingToBeTakenUp === true)
        text = tr('waitingToBeTakenUp');
    else if (match.state === 'playing' && match.frame !== null && match.frameStarted !== null)
        text = tr('frameAndTime', match.frame, runningTime(Date.parse(match.frameStarted)));
    setPart(card, 'time', text);
}

// The grid of `count` cards with the fewest rows and columns that makes
// every card largest in a box of the given size: {columns, rows, scale},
// the scale being a card's height.
function bestGrid(count, width, height, gap) {
    let best = {columns: 1, rows: 1, scale: 0};
    for (let columns = 1; columns <= count; ++columns) {
        const rows = Math.ceil(count / columns);
        const scale = Math.min((width - gap * (columns + 1)) / columns / venue.cardShape,
                               (height - gap * (rows + 1)) / rows);
        if (scale > best.scale)
            best = {columns, rows, scale};
    }
    return best;
}

// How many cards of at least the given height a box of that size holds.
function cardsHeld(width, height, gap, smallest) {
    const columns = Math.floor((width - gap) / (smallest * venue.cardShape + gap));
    const rows = Math.floor((height - gap) / (smallest + gap));
    return Math.max(1, columns) * Math.max(1, rows);
}

// The grid of the tables shown, as large as the screen allows: all of them
// when their cards stay readable so, or else pages of as many as stay
// readable, shared out evenly, under a line that says which page is shown.
function layOut() {
    const count = venue.shown.length;
    document.getElementById('empty').hidden = count > 0 || !venue.brokerUp;
    const gap = Math.min(innerWidth, innerHeight) / 100;
    const smallest = innerHeight * venue.smallestCard;
    let grid = bestGrid(Math.max(count, 1), innerWidth, innerHeight, gap);
    let pages = 1;
    const paged = grid.scale < smallest && count > 1;
    document.body.classList.toggle('paged', paged);
    if (paged) {
        const height = innerHeight * (1 - venue.pageLine);
        pages = Math.ceil(count / cardsHeld(innerWidth, height, gap, smallest));
        grid = bestGrid(Math.ceil(count / pages), innerWidth, height, gap);
    }
    venue.perPage = Math.ceil(Math.max(count, 1) / pages);
    venue.page = Math.min(venue.page, pages - 1);
    const box = document.getElementById('tables');
    box.style.setProperty('--columns', String(grid.columns));
    box.style.setProperty('--rows', String(grid.rows));
    box.style.setProperty('--u', `${grid.scale / 100}px`);
    showPage();
    // Each card's size has changed with the grid.
    for (const table of venue.shown)
        fitResult(table.card);
}

function pageCount() {
    return Math.max(1, Math.ceil(venue.shown.length / venue.perPage));
}

// Shows the cards of the page in turn, and hides every other.
function showPage() {
    const first = venue.page * venue.perPage;
    venue.shown.forEach((table, index) => {
        const onPage = index >= first && index < first + venue.perPage;
        const turnedTo = onPage && table.card.hidden;
        if (turnedTo)
            showTime(table.card, table.match);
        table.card.hidden = !onPage;
        if (turnedTo)
            fitResult(table.card);
    });
    const pages = pageCount();
    const band = document.getElementById('pages');
    band.hidden = pages === 1;
    band.textContent = tr('page', venue.page + 1, pages);
}

function turnPage() {
    const pages = pageCount();
    if (pages === 1)
        return;
    venue.page = (venue.page + 1) % pages;
    showPage();
}

const names = new Intl.Collator(undefined, {numeric: true});

// The tables on the board in the order of the venues' names, then the
// tables', "Table 2" before "Table 10": the cards are moved only where the
// order has changed.
function putInOrder() {
    venue.shown = [...venue.tables.values()].filter(table => !table.gone);
    venue.shown.sort((one, other) => names.compare(one.venue || '', other.venue || '') ||
                                     names.compare(one.name, other.name));
    const box = document.getElementById('tables');
    let at = box.firstElementChild;
    for (const {card} of venue.shown) {
        if (card === at)
            at = at.nextElementSibling;
        else
            box.insertBefore(card, at);
    }
    while (at) {
        const next = at.nextElementSibling;
        at.remove();
        at = next;
    }
    followTablesLanguage();
    layOut();
}

// Where a message's topic places it: the venue's name (null on a venue's own
// board), the table's and the kind of message; null for a topic that names
// no table.
function placeOf(topic) {
    const levels = topic.split('/');
    if (!venue.league) {
        const [, name, kind] = levels;
        return {key: name, venue: null, name, kind};
    }
    const [, venueName, , name, kind] = levels;
    if (levels.length !== 5 || !isTopicLevel(venueName) || !isTopicLevel(name))
        return null;
    // Neither name holds a "/": the key is one venue's table alone.
    return {key: `${venueName}/${name}`, venue: venueName, name, kind};
}

// Whether the tables on the board have changed since they were put in order.
let tablesChanged = false;

// A table comes back to the board, having left it while away.
function comeBack(table) {
    if (table.gone) {
        table.gone = false;
        tablesChanged = true;
    }
}

// A state cleared takes the table off the board; one that can be shown is
// the table's; anything else is ignored. A table that left the board while
// away comes back with a state sent while the page is watching, not with
// the one the broker kept from before.
function readState(place, bytes, retained) {
    let table = venue.tables.get(place.key);
    if (bytes.byteLength === 0) {
        if (table) {
            venue.tables.delete(place.key);
            tablesChanged = true;
        }
        return;
    }
    const match = documentIn(bytes);
    if (!match)
        return;
    if (!table) {
        table = {venue: place.venue, name: place.name, online: null, awaySince: null, gone: false};
        table.card = newCard(table);
        venue.tables.set(place.key, table);
        tablesChanged = true;
    } else if (!retained && table.gone) {
        table.awaySince = table.online === false ? Date.now() : null;
        comeBack(table);
    }
    table.match = match;
    if (!followTablesLanguage())
        showTable(table);
}

// Whether a table's program is connected, for a table on the board (the
// online topic of any other holds nothing). Away is counted from when the
// page first saw it so: a broker that gives "false" again as the page
// reconnects does not start it afresh.
function readOnline(place, bytes) {
    const online = onlineIn(bytes);
    const table = venue.tables.get(place.key);
    if (online === null || !table)
        return;
    if (online)
        comeBack(table);
    table.awaySince = online ? null : table.awaySince ?? Date.now();
    table.online = online;
    showTable(table);
}

// The board speaks the language of the first table on it (texts.js), where
// its address chose none: a venue's tables are one club's, and speak its
// language. Every card is shown again when it changes; whether it did.
function followTablesLanguage() {
    const first = venue.shown.find(table => table.match) || [...venue.tables.values()].find(table => !table.gone);
    if (!first || !followLanguage(first.match))
        return false;
    for (const table of venue.tables.values())
        showTable(table);
    showPage();
    return true;
}

// Tables away for longer than the page keeps them leave the board.
function leaveAway() {
    const now = Date.now();
    for (const table of venue.tables.values()) {
        if (!table.gone && table.awaySince !== null && now - table.awaySince >= venue.awayFor) {
            table.gone = true;
            tablesChanged = true;
        }
    }
}

function putInOrderIfChanged() {
    if (tablesChanged) {
        tablesChanged = false;
        putInOrder();
    }
}

const readMessage = latestOfEach((topic, bytes, retained) => {
    const place = placeOf(topic);
    if (place && place.kind === 'state')
        readState(place, bytes, retained);
    else if (place && place.kind === 'online')
        readOnline(place, bytes);
}, putInOrderIfChanged);

const address = brokerInAddress();
const status = document.getElementById('status');
if (!address) {
    status.textContent = tr('nameTheBroker', 'venue.html?broker=ws://HOST:PORT');
} else {
    status.textContent = tr('connectingToBroker');
    venue.league = address.league;
    readTimes(new URLSearchParams(location.search));
    document.body.classList.toggle('league', venue.league);
    if (venue.league)
        setTextOf(document.querySelector('title'), tr('leagueTitle'));
        document.querySelector('title').dataset.text = 'leagueTitle';
    const root = venue.league ? 'venues/+/cuetally' : 'cuetally';
    // The states first: a broker sends the kept messages of each filter in
    // turn, so a table is on the board before its online message comes.
    followBroker(address.broker, [`${root}/+/state`, `${root}/+/online`], readMessage, up => {
        venue.brokerUp = up;
        document.body.classList.toggle('lost', !up);
        status.hidden = up;
        status.textContent = tr('brokerLost');
        layOut();
    });
}
addEventListener('resize', layOut);
setInterval(() => {
    leaveAway();
    putInOrderIfChanged();
    for (const table of venue.shown) {
        if (!table.card.hidden)
            showTime(table.card, table.match);
    }
}, 500);
setInterval(turnPage, venue.turnEvery);
