// N viewers of one table, each an MQTT.js client of its own over WebSockets,
// all in this process: prints "ready" once every one has the retained state,
// then "all KEY NS" each time every one has had the message whose MD5 is KEY
// (once more), NS
// being the monotonic clock (CLOCK_MONOTONIC, as the program reads it) at
// the last one's arrival.
//
//     node viewers.mjs ws://HOST:PORT TOPIC N
import { createHash } from 'node:crypto';
import mqtt from 'mqtt';

const [url, topic, countText] = process.argv.slice(2);
const count = Number(countText);
const had = new Map(); // key -> viewers that have had it
let ready = 0;

function viewer(index) {
    const client = mqtt.connect(url, { protocolVersion: 4, clientId: `viewer-${process.pid}-${index}`, reconnectPeriod: 1000 });
    let first = true;
    client.on('connect', () => client.subscribe(topic, { qos: 0 }));
    client.on('message', (_topic, payload) => {
        const now = process.hrtime.bigint();
        const key = createHash('md5').update(payload).digest('hex');
        const viewers = (had.get(key) ?? 0) + 1;
        had.set(key, viewers);
        // A step taken back brings a document back: each time all have it again.
        if (viewers % count === 0)
            process.stdout.write(`all ${key} ${now}\n`);
        if (first) {
            first = false;
            if (++ready === count)
                process.stdout.write('ready\n');
        }
    });
}

// In batches, as a crowd arrives, without a burst of a thousand handshakes at once.
for (let index = 0; index < count; ++index) {
    viewer(index);
    if (index % 100 === 99)
        await new Promise((resolve) => setTimeout(resolve, 20));
}
