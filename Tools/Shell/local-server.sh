# The backend that ./play gives a game that was not told of another. Source it from the project's root.

# The game remembers its account by the server's address, so the port must be the same from one run to the next.
local_server_port=${PELLOWICK_SERVER_PORT:-8430}
local_server_url=http://127.0.0.1:$local_server_port
local_server_folder=${XDG_DATA_HOME:-$HOME/.local/share}/pellowick-server

local_server_answers() (
    exec 3<>"/dev/tcp/127.0.0.1/$local_server_port" &&
        printf 'GET /health HTTP/1.0\r\n\r\n' >&3 &&
        read -r -t 5 _ status _ <&3 &&
        [[ $status == 200 ]]
) 2>/dev/null

# Starts a server unless one answers, and keeps it until this process, and any other that called this, has ended.
#
# Each user holds a shared lock, which survives `exec` and is released however the process ends. The server is
# stopped by a watcher that waits for the lock to come free.
use_local_server() {
    local lock=$local_server_folder/players-$local_server_port.lock log=$local_server_folder/server.log held
    mkdir -p "$local_server_folder"
    exec {held}>"$lock"
    flock --shared "$held"
    local_server_answers && return

    setsid --fork bash -c '
        "$1" --port "$2" &
        exec 3>"$3"
        flock --exclusive 3
        kill $(jobs -rp) 2>/dev/null
        wait' watcher "$PWD/build/bin/pellowick-server" "$local_server_port" "$lock" {held}>&- </dev/null >"$log" 2>&1

    local patience=$((SECONDS + 30))
    until local_server_answers; do
        if ((SECONDS > patience)) || grep -q 'Cannot start' "$log"; then
            echo "The local server did not start, so the game is offline. From $log:" >&2
            tail -n 3 "$log" >&2
            return
        fi
        sleep 0.05
    done
}
