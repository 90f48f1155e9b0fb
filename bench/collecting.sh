#!/usr/bin/env bash
# What collecting the games the tables file costs the league's machine:
# COUNT records (one-frame games) kept on a broker for the collector's
# session while it was away, then filed by `cuetally --collect` into a games
# file; beside the floor, mosquitto_sub taking the same records in a session
# of its own and writing them nowhere. Games a second and peak memory,
# medians of RUNS.
#
#     bench/collecting.sh [BUILD_DIR] [COUNT] [RUNS]   (build, 10000, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-10000}
runs=${3:-3}
program=$(realpath "$build/cuetally")
publish=$(realpath "$build/bench/bench_publishrecords")
for needed in "$program" "$publish"; do
    [ -x "$needed" ] || { echo "bench: $needed is missing; build first" >&2; exit 1; }
done

folder=$(mktemp -d)
broker_pid=
finish() {
    [ -z "$broker_pid" ] || kill "$broker_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$folder"
}
trap finish EXIT

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$folder/broker.conf" << CONF
listener $port 127.0.0.1
allow_anonymous true
persistence false
max_queued_messages 0
max_packet_size 2097152
CONF
/usr/sbin/mosquitto -c "$folder/broker.conf" 2> "$folder/broker.log" &
broker_pid=$!
for _ in $(seq 50); do (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null && break; sleep 0.1; done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now() { date +%s.%N; }

# One run of the collector: its session made, the records published while
# it is away, then the time from its start to its last game filed.
collector_run() {
    local games="$folder/games-$1"
    mkdir -p "$games"
    "$program" --data-dir "$games" --collect "127.0.0.1:$port" > "$folder/made.out" 2>&1 &
    local made=$!
    until grep -q "collecting" "$folder/made.out" 2> /dev/null; do sleep 0.05; done
    sleep 0.5 # its subscriptions reach the broker
    kill -TERM "$made"; wait "$made" || true
    "$publish" "$port" "$count"
    local start end
    start=$(now)
    /usr/bin/time -f "%M" -o "$folder/peak" "$program" --data-dir "$games" --collect "127.0.0.1:$port" \
        > "$folder/collector.out" 2> "$folder/collector.err" &
    local collector=$!
    until [ "$(grep -c "filed game" "$folder/collector.out" 2> /dev/null || true)" -ge "$count" ]; do sleep 0.05; done
    end=$(now)
    kill -TERM "$(pgrep -P "$collector")" 2> /dev/null || true
    wait "$collector" || true
    echo "$(awk -v n="$count" -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", n / (e - s) }') $(cat "$folder/peak")"
}

# The floor: a session of its own at QoS 1, each record taken and dropped.
floor_run() {
    local id="floor-$1"
    mosquitto_sub -h 127.0.0.1 -p "$port" -c -i "$id" -q 1 -t 'cuetally/+/games/+' -E
    "$publish" "$port" "$count"
    local start end
    start=$(now)
    /usr/bin/time -f "%M" -o "$folder/peak" mosquitto_sub -h 127.0.0.1 -p "$port" -c -i "$id" -q 1 \
        -t 'cuetally/+/games/+' -C "$count" > /dev/null
    end=$(now)
    echo "$(awk -v n="$count" -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", n / (e - s) }') $(cat "$folder/peak")"
}

: > "$folder/collector.runs"
: > "$folder/floor.runs"
for run in $(seq "$runs"); do
    floor_run "$run" >> "$folder/floor.runs"
    collector_run "$run" >> "$folder/collector.runs"
done
echo "Collecting $count games kept on the broker, medians of $runs runs:"
printf '| %-44s | %14s | %16s |\n' "Measure" "cuetally --collect" "mosquitto_sub (floor)"
printf '|%s|%s|%s|\n' "$(printf -- '-%.0s' $(seq 46))" "$(printf -- '-%.0s' $(seq 16))" "$(printf -- '-%.0s' $(seq 18))"
printf '| %-44s | %14s | %16s |\n' "Games filed a second" \
    "$(cut -d' ' -f1 "$folder/collector.runs" | median)" "$(cut -d' ' -f1 "$folder/floor.runs" | median)"
printf '| %-44s | %11s MiB | %13s MiB |\n' "Peak memory (resident)" \
    "$(cut -d' ' -f2 "$folder/collector.runs" | median | awk '{ printf "%.1f", $1 / 1024 }')" \
    "$(cut -d' ' -f2 "$folder/floor.runs" | median | awk '{ printf "%.1f", $1 / 1024 }')"
echo "Games file after $count games: $(du -h "$folder/games-1/games.db" | cut -f1)"
