// The venue's board: every table on the broker (cuetally/+/state), a card
// each, in the order of their names; a table appears with its first state
// and goes when its state is cleared (an empty retained message), and is
// greyed while its program is away (cuetally/NAME/online false).
//
// A league's board (&league in the address) is the same on a league's
// broker, to which each venue's broker bridges its tables under the venue's
// name: every venue's tables (venues/+/cuetally/+/state), each card named
// with its venue and table, in the order of the venues, then the tables.

const venue = {
    gridUpTo: 16, // more tables than this are listed, one to a line
    mostTables: 256, // names heard past these are ignored
    cardShape: 1.7, // width to height
    tables: new Map(), // a key of the venue's and the table's name: {venue, name, match, online, card}
    brokerUp: false,
    league: false,
};

// A card for a table: its venue's name on a league's board and its own,
// "Offline" while its program is away, the best of; each player's name,
// frames won and score, a mark at the player at the table; the break, the
// result or "No game yet", and the frame's time, or "Waiting to be taken up"
// while a table started again shows the game it was left with.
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

function showTable({match, online, card}) {
    card.classList.toggle('away', online === false);
    card.classList.toggle('waiting', match.waitingToBeTakenUp === true);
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
    const winner = started && match.resultWinner ? match.players[match.resultWinner - 1].name : null;
    const shown = card.querySelector('.result');
    splitNamed(shown.querySelector('.resultwho'), shown.querySelector('.resultwords'), result, winner);
    shown.hidden = !result;
    shown.title = result;
    showTime(card, match);
}

function showTime(card, match) {
    let text = '';
    // Its frame is not running: nobody plays it until it is taken up.
    if (match.waitingToBeTakenUp === true)
        text = 'Waiting to be taken up';
    else if (match.state === 'game over')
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

// The cards in the order of the venues' names, then the tables', "Table 2"
// before "Table 10".
function putInOrder() {
    const box = document.getElementById('tables');
    const inOrder = (one, other) => one.localeCompare(other, undefined, {numeric: true});
    const shown = [...venue.tables.values()].filter(table => table.card);
    shown.sort((one, other) => inOrder(one.venue || '', other.venue || '') || inOrder(one.name, other.name));
    shown.forEach(table => box.appendChild(table.card));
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

// A table heard of, kept from its first message on; null past mostTables.
function tableAt(place) {
    if (!venue.tables.has(place.key)) {
        if (venue.tables.size >= venue.mostTables)
            return null;
        venue.tables.set(place.key, {venue: place.venue, name: place.name, match: null, online: null, card: null});
    }
    return venue.tables.get(place.key);
}

function readState(place, bytes) {
    const table = venue.tables.get(place.key);
    if (bytes.byteLength === 0) {
        // The table's state cleared: it has left the venue.
        if (table && table.card)
            table.card.remove();
        venue.tables.delete(place.key);
        putInOrder();
        return;
    }
    const match = documentIn(bytes);
    const known = match && tableAt(place);
    if (!known)
        return;
    known.match = match;
    const isNew = !known.card;
    if (isNew)
        known.card = newCard(known);
    showTable(known);
    if (isNew)
        putInOrder();
}

function readOnline(place, bytes) {
    const online = onlineIn(bytes);
    const table = online !== null && tableAt(place);
    if (!table)
        return;
    table.online = online;
    if (table.card)
        showTable(table);
}

const readMessage = latestOfEach((topic, bytes) => {
    const place = placeOf(topic);
    if (place && place.kind === 'state')
        readState(place, bytes);
    else if (place && place.kind === 'online')
        readOnline(place, bytes);
});

const address = brokerInAddress();
const status = document.getElementById('status');
if (!address) {
    status.textContent = 'Name the broker in the address: venue.html?broker=ws://HOST:PORT';
} else {
    venue.league = address.league;
    document.body.classList.toggle('league', venue.league);
    if (venue.league)
        document.title = 'The Cuetally - League';
    const root = venue.league ? 'venues/+/cuetally' : 'cuetally';
    followBroker(address.broker, [`${root}/+/state`, `${root}/+/online`], readMessage, up => {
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
