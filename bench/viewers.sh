#!/usr/bin/env bash
# What viewers on the venue's broker cost (bench/bench_viewers.cpp): the
# program publishing to a mosquitto of the bench's own over TCP, and 0, 1,
# 100 and 1,000 simulated viewers (MQTT.js over WebSockets, in one node
# process) subscribed to its table on the broker's WebSocket listener, all
# on loopback. Prints a table: from a press to the last viewer (median and
# 99th percentile), the program's own press to paint, its CPU per step and
# the times another process took its turn, and the broker's CPU per step.
# Installs MQTT.js (bench/viewers/package.json) with npm beside the build
# the first time.
#
#     bench/viewers.sh [--quick] [BUILD_DIR]      (BUILD_DIR: build by default)
set -euo pipefail
cd "$(dirname "$0")/.."

steps=200
if [ "${1:-}" = "--quick" ]; then
    steps=20
    shift
fi
build=${1:-build}
bench=$build/bench/bench_viewers
[ -x "$bench" ] || { echo "bench: $bench is missing; build first (scripts/build.sh $build)" >&2; exit 1; }
for tool in node npm; do
    command -v "$tool" > /dev/null || { echo "bench: $tool is missing" >&2; exit 1; }
done
broker=$(command -v mosquitto || echo /usr/sbin/mosquitto)
[ -x "$broker" ] || { echo "bench: mosquitto is missing (scripts/setup.sh installs it)" >&2; exit 1; }

viewers=$build/bench/viewers
mkdir -p "$viewers"
cp bench/viewers/package.json bench/viewers/viewers.mjs "$viewers/"
if [ ! -d "$viewers/node_modules/mqtt" ]; then
    npm install --prefix "$viewers" --no-audit --no-fund --loglevel=error > /dev/null
fi

work=$(mktemp -d)
brokerPid=
finish() {
    [ -n "$brokerPid" ] && kill "$brokerPid" 2> /dev/null && wait "$brokerPid" 2> /dev/null
    rm -rf "$work"
}
trap finish EXIT

# A thousand viewers need more descriptors than the usual 1,024, on the
# broker's side and theirs.
ulimit -n "$(ulimit -Hn)" 2> /dev/null || true

freePort() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
tcp=$(freePort)
ws=$(freePort)
cat > "$work/mosquitto.conf" << CONF
listener $tcp 127.0.0.1
listener $ws 127.0.0.1
protocol websockets
allow_anonymous true
persistence false
set_tcp_nodelay true
max_queued_messages 1000
log_dest stderr
CONF
# On a machine of two processors or more, the program has one of its own and
# the broker and the viewers share another, as they would be on other
# machines: what the program is measured to spend is its own, not time lost
# to them.
program=() others=()
if [ "$(nproc)" -ge 2 ] && command -v taskset > /dev/null; then
    program=(taskset -c 0) others=(taskset -c 1)
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nexec taskset -c 1 %s "$@"\n' "$(command -v node)" > "$work/bin/node"
    chmod +x "$work/bin/node"
    export PATH="$work/bin:$PATH"
fi
"${others[@]}" "$broker" -c "$work/mosquitto.conf" 2> "$work/mosquitto.log" &
brokerPid=$!
for _ in $(seq 100); do
    grep -q ' running' "$work/mosquitto.log" && break
    sleep 0.05
done
grep -q ' running' "$work/mosquitto.log" || { echo "bench: mosquitto did not start" >&2; cat "$work/mosquitto.log" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen LC_ALL=C TZ=UTC XDG_CONFIG_HOME="$work/config" \
    "${program[@]}" "$bench" "$tcp" "$ws" "$viewers/viewers.mjs" "$steps" "$brokerPid" > "$work/figures" 2>&1 ||
    { cat "$work/figures" >&2; echo "bench: bench_viewers failed" >&2; exit 1; }

echo "| Viewers on the broker (WebSockets) | Press to the last viewer, median | 99th percentile | Press to paint, median | Program CPU per step | Program preempted per step | Broker CPU per step |"
echo "|---|---|---|---|---|---|---|"
grep '^figure: viewers=' "$work/figures" | tr ' ' '\n' | awk -F= '
    /^viewers=/ { n = $2 }
    /^to_last_viewer_ms=/ { last = $2 }
    /^to_last_viewer_p99_ms=/ { p99 = $2 }
    /^press_to_paint_ms=/ { paint = $2 }
    /^program_cpu_per_step_ms=/ { cpu = $2 }
    /^preempted_per_step=/ { preempted = $2 }
    /^broker_cpu_per_step_ms=/ { broker = $2 }
    /^document_bytes=/ { bytes = $2 }
    /^steps=/ {
        if (n == 0)
            printf "| none | | | %.2f ms | %.3f ms | %.2f | %.2f ms |\n", paint, cpu, preempted, broker
        else
            printf "| %d | %.2f ms | %.2f ms | %.2f ms | %.3f ms | %.2f | %.2f ms |\n", n, last, p99, paint, cpu, preempted, broker
    }
    END { printf "(%s steps each, a pot and its undo in turn; the document is %d bytes)\n", steps, bytes }' steps="$steps"
