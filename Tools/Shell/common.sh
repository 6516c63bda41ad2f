# Shared by ./play and ./check, which source it from the project's root.

# Prints the packages of the given lists that are not installed.
missing_packages() {
    local package
    for package in $(sed 's/#.*//' "$@"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || echo "$package"
    done
}

# Installs whatever the given lists name and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: assuming that it has the equivalents of $*." >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# How many things to do at once: one for each core, as far as there is a gigabyte of memory for each.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
    echo "${PELLOWICK_JOBS:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# configure PRESET [CMAKE OPTIONS]
configure() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [TARGETS]
build() {
    local preset=$1
    shift
    cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}
