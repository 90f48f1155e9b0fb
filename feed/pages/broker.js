// Reading the tables' scores from a venue's MQTT broker over a WebSocket,
// for the pages whose address names one (?broker=ws://HOST:PORT). Each
// table's program publishes, retained, its match to cuetally/NAME/state and
// "true" or "false" to cuetally/NAME/online (its last will).
//
// Whatever comes from a broker is untrusted: anyone who may publish there
// can send anything. The pages speak MQTT 5 and tell the broker the largest
// packet they take, so that it never sends them a larger one: a message of
// a megabyte, kept on a topic of its own, would otherwise hold up every
// message behind it. A larger one that comes all the same, from a broker
// that does not keep to it, is left unread. Only the latest message of each
// topic is read, at most once per painting of the page, so that a flood
// costs no more than one message per table; and only a document of version
// 1 with the fields the pages show, of the right types, is shown, always as
// text.

const brokerLimits = {
    largestMessage: 16 * 1024, // a document is under 4 KiB
    firstPause: 1000, // before trying a lost broker again, doubled each time
    longestPause: 15000,
};

// The broker and the table the page's address names, and whether the broker
// is a league's (&league: every venue's tables, bridged to it under
// venues/VENUE/); null when it names no broker (the page then reads the
// program's own feed).
function brokerInAddress() {
    const query = new URLSearchParams(location.search);
    const broker = query.get('broker');
    return broker ? {broker, table: query.get('table') || '', league: query.has('league')} : null;
}

// Whether a name, a table's or a venue's, is one level of a topic: never
// empty, a wildcard, nor two levels.
function isTopicLevel(name) {
    return name !== '' && !/[+#/]/.test(name);
}

// Connects to the broker and subscribes to the topics, again and again while
// the page is open: a lost broker is tried again after growing pauses.
// Calls connected(true or false) as the broker comes and goes, and
// received(topic, bytes, retained) with each message small enough to be
// read, `retained` telling a message the broker kept from before the page
// subscribed from one sent since.
function followBroker(url, topics, received, connected) {
    let pause = brokerLimits.firstPause;
    let retry = null;
    let client;
    try {
        // Reconnecting is done here, with pauses that grow, not by the client.
        client = mqtt.connect(url, {
            reconnectPeriod: 0, connectTimeout: 5000, keepalive: 10, resubscribe: false,
            protocolVersion: 5, properties: {maximumPacketSize: brokerLimits.largestMessage},
        });
    } catch (error) {
        connected(false); // an address that is no broker's: nothing to follow
        return;
    }
    client.on('connect', () => {
        pause = brokerLimits.firstPause;
        client.subscribe(topics, {qos: 0});
        connected(true);
    });
    client.on('message', (topic, payload, packet) => {
        if (payload.byteLength <= brokerLimits.largestMessage)
            received(topic, payload, packet.retain);
    });
    client.on('error', () => {}); // followed by 'close', which tries again
    client.on('close', () => {
        connected(false);
        if (retry !== null)
            return;
        retry = setTimeout(() => {
            retry = null;
            client.reconnect();
        }, pause);
        pause = Math.min(pause * 2, brokerLimits.longestPause);
    });
}

// Keeps the latest message of each topic and hands them, once per painting
// of the page, to read(topic, bytes, retained), then calls allRead() if
// given: however many arrive meanwhile, each topic is read once, in the
// order the topics were first heard.
function latestOfEach(read, allRead = () => {}) {
    const waiting = new Map();
    let planned = false;
    const readAll = () => {
        planned = false;
        const messages = [...waiting];
        waiting.clear();
        for (const [topic, [bytes, retained]] of messages)
            read(topic, bytes, retained);
        allRead();
    };
    return (topic, bytes, retained) => {
        waiting.set(topic, [bytes, retained]);
        if (!planned) {
            planned = true;
            requestAnimationFrame(readAll);
        }
    };
}

// The document in a message, or null when the message holds none that the
// pages can show: not JSON, not version 1, or a field missing or of the
// wrong type. An empty message (a table's retained state cleared) is null.
function documentIn(bytes) {
    let match;
    try {
        match = JSON.parse(new TextDecoder().decode(bytes));
    } catch (error) {
        return null;
    }
    return isShowable(match) ? match : null;
}

// Whether a table's online message says it is connected: true, false, or
// null for anything else.
function onlineIn(bytes) {
    const text = new TextDecoder().decode(bytes);
    return text === 'true' ? true : text === 'false' ? false : null;
}

const documentChecks = (() => {
    const isNumber = value => Number.isInteger(value) && Math.abs(value) <= 32768;
    const orNull = check => value => value === null || check(value);
    const isText = longest => value => typeof value === 'string' && value.length <= longest;
    const isPlayer = value => value === 1 || value === 2;
    const oneOf = (...values) => value => values.includes(value);
    const isObject = value => typeof value === 'object' && value !== null && !Array.isArray(value);
    const player = {
        name: isText(255), score: isNumber, framesWon: isNumber, break: isNumber, missesInARow: isNumber,
        highestBreak: value => isObject(value) && isNumber(value.game) && isNumber(value.frame),
    };
    const match = {
        version: oneOf(1),
        state: oneOf('no game', 'playing', 'frame over', 'game over'),
        players: value => Array.isArray(value) && value.length === 2 && value.every(one => fits(one, player)),
        firstTo: isNumber, bestOf: orNull(isNumber), atTheTable: orNull(isPlayer), currentBreak: orNull(isNumber),
        ballOn: oneOf('Red', 'Colour', 'Yellow', 'Green', 'Brown', 'Blue', 'Pink', 'Black', null),
        pointsRemaining: orNull(isNumber), snookersRequired: isNumber, frame: orNull(isNumber),
        frameStarted: orNull(value => isText(24)(value) && !Number.isNaN(Date.parse(value))),
        missWarning: orNull(isText(1024)), result: orNull(isText(1024)), resultWinner: orNull(isPlayer),
    };
    const fits = (value, checks) => isObject(value) && Object.entries(checks).every(([field, check]) => check(value[field]));
    return {match, fits};
})();

// Whether a document has every field the pages show, of its type: later
// versions may add fields, which are left alone.
function isShowable(match) {
    return documentChecks.fits(match, documentChecks.match);
}

// Follows one table on the broker: show(document) with each of its states,
// connected(true) while both the broker and the table's program are there,
// connected(false, why) while either is not, why being what to tell the
// viewer, in the page's language (texts.js).
function followTable({broker, table}, show, connected) {
    if (!isTopicLevel(table)) {
        connected(false, tr('nameTheTable', '?broker=ws://HOST:PORT&table=NAME'));
        return;
    }
    const state = `cuetally/${table}/state`;
    const online = `cuetally/${table}/online`;
    let brokerUp = false;
    let tableOnline = null; // not yet heard
    let seen = false; // a state of the table shown
    const tell = () => {
        if (!brokerUp)
            connected(false, tr('brokerLost'));
        else if (tableOnline === false)
            connected(false, tr('tableAway', table));
        else if (!seen)
            connected(false, tr('waitingForTable', table));
        else
            connected(true);
    };
    const read = latestOfEach((topic, bytes) => {
        if (topic === state) {
            // A state cleared leaves the table unseen; one that cannot be
            // shown is ignored.
            const match = documentIn(bytes);
            if (match)
                show(match);
            if (match || bytes.byteLength === 0)
                seen = match !== null;
        } else if (topic === online) {
            const said = onlineIn(bytes);
            if (said !== null)
                tableOnline = said;
        }
        tell();
    });
    followBroker(broker, [state, online], read, up => {
        brokerUp = up;
        tell();
    });
}
