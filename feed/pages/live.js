// What the live pages share. A page may load nothing but itself, so the
// build writes this script into each page that names it, after texts.js,
// whose words it shows.

// Calls show(document) with every state of the match, and connected(true)
// or connected(false, why) as its source comes and goes: the program's own
// feed, or the table on a venue's broker when the page's address names
// them (?broker=ws://HOST:PORT&table=NAME, see broker.js).
function followScore(show, connected) {
    const address = typeof brokerInAddress === 'function' ? brokerInAddress() : null;
    if (address)
        followTable(address, show, connected);
    else
        followFeed(show, connected);
}

// Calls show(document) with every document the feed sends, and
// connected(true or false) as the feed comes and goes. A page never gives
// up: while the program is down or restarting it tries again, a little
// later each time, at most a few seconds apart, so that a board or a
// stream's overlay left open picks the game up again by itself.
// A page may name its socket's address (the scoring pad's, '/ws?pad=ID'),
// and the subprotocols it offers (the pad's code, which a browser can send
// nowhere else in a WebSocket's opening but its address).
function followFeed(show, connected, path = '/ws', protocols = []) {
    const firstPause = 250;
    const longestPause = 3000;
    let pause = firstPause;
    const connect = () => {
        const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
        const socket = new WebSocket(scheme + location.host + path, protocols);
        socket.onopen = () => {
            pause = firstPause;
            connected(true);
        };
        socket.onmessage = event => show(JSON.parse(event.data));
        // A connection refused ends here too.
        socket.onclose = () => {
            connected(false);
            setTimeout(connect, pause);
            pause = Math.min(pause * 2, longestPause);
        };
    };
    connect();
}

// Sets an element's text, leaving the page alone when it is already shown.
function setText(id, text) {
    const element = document.getElementById(id);
    if (element.textContent !== text)
        element.textContent = text;
}

// Shows the result, the frame's or the game's, in the element `result`, and
// the warning of a player's misses in `misses`, in the page's language
// (texts.js); each is hidden while there is none.
function showResultAndMisses(match) {
    const winner = match.resultWinner ? match.players[match.resultWinner - 1] : null;
    showNamed('result', resultLine(match), winner && winner.name);
    const missing = missingPlayer(match);
    showNamed('misses', missesLine(match), missing && missing.name);
}

// Shows a text that may begin with a player's name in the element of the
// given id: the name in its part IDwho, which gives way with "…" when there
// is no room (the whole name is its tooltip), the rest in IDwords, which
// stays whole. The element is hidden while there is no text.
function showNamed(id, text, name) {
    const element = document.getElementById(id);
    element.hidden = !text;
    const who = document.getElementById(`${id}who`);
    const named = splitNamed(who, document.getElementById(`${id}words`), text, name);
    element.classList.toggle('nameless', !named);
    who.title = named ? name : '';
}

// Shows a text that may begin with a player's name in two parts: the name in
// `who`, a <bdi> that sets it apart, so that a name written right to left,
// or holding directional marks of its own, never takes the words and figures
// after it into its own direction; the rest in `words`. Their text together
// is the text as it came. Whether the text began with the name.
function splitNamed(who, words, text, name) {
    const named = Boolean(text && name && text.startsWith(name));
    const rest = text ? text.slice(named ? name.length : 0) : '';
    if (who.textContent !== (named ? name : ''))
        who.textContent = named ? name : '';
    if (words.textContent !== rest)
        words.textContent = rest;
    return named;
}

const ballColours = {
    Red: '#d42027', Yellow: '#f6d20d', Green: '#0a9c45', Brown: '#8c4b1a',
    Blue: '#2b5cf2', Pink: '#ff7dc0', Black: '#0b0b0d',
};

// Paints an element as the ball on: a ball of its colour, lit from the top
// left; "Colour" (any colour may follow the red) as the six colours in one.
function paintBall(element, ballOn) {
    element.hidden = !ballOn;
    if (!ballOn)
        return;
    const sheen = 'radial-gradient(circle at 34% 30%, rgba(255,255,255,.6), rgba(255,255,255,0) 42%)';
    const colours = ['Yellow', 'Green', 'Brown', 'Blue', 'Pink', 'Black']
        .map((name, index) => `${ballColours[name]} ${index * 60}deg ${index * 60 + 60}deg`);
    const body = ballColours[ballOn] || `conic-gradient(${colours.join(', ')})`;
    element.style.background = `${sheen}, ${body}`;
}

// A length as the scoreboard writes it: "45 s", "2 min 05 s", "1 h 05 min",
// a second unit of 0 left off ("1 min"); in the page's language.
function runningTime(since) {
    const seconds = Math.max(0, Math.floor((Date.now() - since) / 1000));
    const inUnits = (larger, largerUnit, smaller, bothUnits) =>
        smaller === 0 ? tr(largerUnit, larger) : tr(bothUnits, larger, String(smaller).padStart(2, '0'));
    if (seconds < 60)
        return tr('seconds', seconds);
    if (seconds < 3600)
        return inUnits(Math.floor(seconds / 60), 'minutes', seconds % 60, 'minutesSeconds');
    return inUnits(Math.floor(seconds / 3600), 'hours', Math.floor(seconds / 60) % 60, 'hoursMinutes');
}
