// What the live pages share. A page may load nothing but itself, so the
// build writes this script into each page that names it.

// Calls show(document) with every document the feed sends, and
// connected(true or false) as the feed comes and goes. A page never gives
// up: while the program is down or restarting it tries again, a little
// later each time, at most a few seconds apart, so that a board or a
// stream's overlay left open picks the game up again by itself.
function followFeed(show, connected) {
    const firstPause = 250;
    const longestPause = 3000;
    let pause = firstPause;
    const connect = () => {
        const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
        const socket = new WebSocket(scheme + location.host + '/ws');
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
