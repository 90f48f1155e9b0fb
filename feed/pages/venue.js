// The venue's board: every table on the broker (cuetally/+/state), a card
// each, in the order of their names; a table appears with its first state
// and goes when its state is cleared (an empty retained message), and is
// greyed while its program is away (cuetally/NAME/online false).

const venue = {
    gridUpTo: 16, // more tables than this are listed, one to a line
    mostTables: 256, // names heard past these are ignored
    cardShape: 1.7, // width to height
    tables: new Map(), // name: {match, online, card}
    brokerUp: false,
};

// A card for a table: its name, "Offline" while its program is away, the
// best of; each player's name, frames won and score, a mark at the player at
// the table; the break, the result or "No game yet", and the frame's time.
function newCard(name) {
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
    part(head, 'span', 'tablename').textContent = name;
    const offline = part(head, 'span', 'offline');
    offline.textContent = 'Offline';
    offline.hidden = true;
    part(head, 'span', 'bestof');
    for (const side of [1, 2]) {
        for (const field of ['marker', 'name', 'frames', 'score'])
            part(card, 'span', `${field} ${field}${side}`);
        card.querySelector(`.frames${side}`).title = 'Frames won';
    }
    const foot = part(card, 'div', 'foot');
    part(foot, 'span', 'play');
    part(foot, 'span', 'result');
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

function showTable({match, online, card}) {
    card.classList.toggle('away', online === false);
    card.querySelector('.offline').hidden = online !== false;
    const started = match.state !== 'no game';
    const inPlay = match.state === 'playing';
    card.classList.toggle('at1', match.atTheTable === 1);
    card.classList.toggle('at2', match.atTheTable === 2);
    match.players.forEach((player, index) => {
        setPart(card, `name${index + 1}`, player.name).title = player.name;
        setPart(card, `frames${index + 1}`, started ? String(player.framesWon) : '');
        setPart(card, `score${index + 1}`, started ? String(player.score) : '');
    });
    setPart(card, 'bestof', started && match.bestOf !== null ? `Best of ${match.bestOf}` : '');
    const breakShown = inPlay && match.atTheTable !== null && match.currentBreak !== null;
    setPart(card, 'play', breakShown ? `Break ${match.currentBreak}` : '').hidden = !breakShown;
    const result = started ? match.result || '' : 'No game yet';
    const shown = setPart(card, 'result', result);
    shown.hidden = !result;
    shown.title = result;
    showTime(card, match);
}

function showTime(card, match) {
    let text = '';
    if (match.state === 'game over')
        text = 'Game over';
    else if (match.state !== 'no game' && match.frame !== null && match.frameStarted !== null)
        text = `Frame ${match.frame} \u00b7 ${runningTime(Date.parse(match.frameStarted))}`;
    setPart(card, 'time', text);
}

// The grid with the fewest rows and columns that makes every card largest
// on this screen, or a list past `gridUpTo` tables.
function layOut() {
    const count = [...venue.tables.values()].filter(table => table.card).length;
    document.getElementById('empty').hidden = count > 0 || !venue.brokerUp;
    document.body.classList.toggle('list', count > venue.gridUpTo);
    const box = document.getElementById('tables');
    if (count === 0 || count > venue.gridUpTo)
        return;
    const gap = Math.min(innerWidth, innerHeight) / 100;
    let best = {scale: 0};
    for (let columns = 1; columns <= count; ++columns) {
        const rows = Math.ceil(count / columns);
        const width = (innerWidth - gap * (columns + 1)) / columns;
        const height = (innerHeight - gap * (rows + 1)) / rows;
        const scale = Math.min(width / venue.cardShape, height);
        if (scale > best.scale)
            best = {columns, rows, scale};
    }
    box.style.setProperty('--columns', String(best.columns));
    box.style.setProperty('--rows', String(best.rows));
    box.style.setProperty('--u', `${best.scale / 100}px`);
}

// The cards in the order of the tables' names, "Table 2" before "Table 10".
function putInOrder() {
    const box = document.getElementById('tables');
    const names = [...venue.tables.keys()].filter(name => venue.tables.get(name).card);
    names.sort((one, other) => one.localeCompare(other, undefined, {numeric: true}));
    names.forEach(name => box.appendChild(venue.tables.get(name).card));
    layOut();
}

// A table heard of, kept from its first message on; null past mostTables.
function tableNamed(name) {
    if (!venue.tables.has(name)) {
        if (venue.tables.size >= venue.mostTables)
            return null;
        venue.tables.set(name, {match: null, online: null, card: null});
    }
    return venue.tables.get(name);
}

function readState(name, bytes) {
    const table = venue.tables.get(name);
    if (bytes.byteLength === 0) {
        // The table's state cleared: it has left the venue.
        if (table && table.card)
            table.card.remove();
        venue.tables.delete(name);
        putInOrder();
        return;
    }
    const match = documentIn(bytes);
    const known = match && tableNamed(name);
    if (!known)
        return;
    known.match = match;
    const isNew = !known.card;
    if (isNew)
        known.card = newCard(name);
    showTable(known);
    if (isNew)
        putInOrder();
}

function readOnline(name, bytes) {
    const online = onlineIn(bytes);
    const table = online !== null && tableNamed(name);
    if (!table)
        return;
    table.online = online;
    if (table.card)
        showTable(table);
}

const readMessage = latestOfEach((topic, bytes) => {
    const [, name, kind] = topic.split('/');
    if (kind === 'state')
        readState(name, bytes);
    else if (kind === 'online')
        readOnline(name, bytes);
});

const address = brokerInAddress();
const status = document.getElementById('status');
if (!address) {
    status.textContent = 'Name the broker in the address: venue.html?broker=ws://HOST:PORT';
} else {
    followBroker(address.broker, ['cuetally/+/state', 'cuetally/+/online'], readMessage, up => {
        venue.brokerUp = up;
        document.body.classList.toggle('lost', !up);
        status.hidden = up;
        status.textContent = 'Offline: reconnecting to the broker\u2026';
        layOut();
    });
}
addEventListener('resize', layOut);
setInterval(() => {
    for (const table of venue.tables.values()) {
        if (table.card)
            showTime(table.card, table.match);
    }
}, 500);
