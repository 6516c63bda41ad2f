#!/bin/bash
# Two drawn games play a friendly LAN match on this machine, host and guest, flapping at random, for MINUTES (60 unless
# given), against a server of their own on a temporary database. Every 20 s it writes the seconds played and each
# game's resident kB to FOLDER/resident.txt, and at the end each game's range after the first ten minutes.
#
#     Tools/Bench/lan-memory.sh [FOLDER [MINUTES]]      from the project's root, after a build with the tests
set -euo pipefail

folder=$(realpath -m "${1:-/tmp/pellowick-lan-memory}")
minutes=${2:-60}
bin=$(realpath build/bin)
mkdir -p "$folder"
rm -f "$folder/resident.txt"
export LC_ALL=C.UTF-8 ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1

started=()
stop() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop EXIT

# Holds the left or right flap for a moment, then rests, until the time is up.
flapping() {
    local seed=$1 played=0 hold rest key
    RANDOM=$seed
    echo "timeout 120"
    echo "clock real"
    while ((played < minutes * 60 * 100)); do
        key=$((RANDOM % 3 ? 1 : 0))
        key=$([ $key = 1 ] && echo Right || echo Left)
        hold=$((10 + RANDOM % 50))
        rest=$((30 + RANDOM % 120))
        printf 'key-down %s\nwait 0.%02d\nkey-up %s\nwait %d.%02d\n' $key $hold $key $((rest / 100)) $((rest % 100))
        played=$((played + hold + rest))
    done
}

"$bin/pellowick-server" --port 0 --database "$folder/server.db" >"$folder/server.log" 2>&1 &
started+=($!)
until url=$(grep -o 'http://127.0.0.1:[0-9]*' "$folder/server.log"); do sleep 0.2; done
port=$(( (RANDOM % 2000) + 42000 ))

flapping 1 >"$folder/host.drive"
flapping 2 >"$folder/guest.drive"
rm -rf "$folder/host" "$folder/guest"
"$bin/pellowick-drive" --draw --data-dir "$folder/host" --server "$url" --port $port --host 127.0.0.1 --players 2 \
    <"$folder/host.drive" >"$folder/host.out" 2>"$folder/host.err" &
host=$!
started+=($host)
sleep 5
"$bin/pellowick-drive" --draw --data-dir "$folder/guest" --server "$url" --port $port --join 127.0.0.1 \
    <"$folder/guest.drive" >"$folder/guest.out" 2>"$folder/guest.err" &
guest=$!
started+=($guest)

resident() { awk '{ print $2 * 4 }' "/proc/$1/statm" 2>/dev/null || echo 0; }
begun=$SECONDS
while kill -0 $host 2>/dev/null && kill -0 $guest 2>/dev/null; do
    echo "$((SECONDS - begun)) $(resident $host) $(resident $guest)" >>"$folder/resident.txt"
    sleep 20
done

awk '$1 >= 600 && $2 > 0 && $3 > 0 {
        for (i = 2; i <= 3; ++i) { low[i] = (n && low[i] < $i) ? low[i] : $i; high[i] = high[i] > $i ? high[i] : $i }
        ++n
    }
    END { printf "after ten minutes: host %.0f to %.0f MB, guest %.0f to %.0f MB\n",
          low[2] / 1024, high[2] / 1024, low[3] / 1024, high[3] / 1024 }' "$folder/resident.txt"
