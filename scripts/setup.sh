# Shared by ./play and ./test: installs what is missing and builds. Source it from the project's root.

install_packages() {
    local missing=() package
    for package in $(grep -v '^#' scripts/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET]: everything when no target is named.
build() {
    [[ -f build/build.ninja ]] || cmake --preset default >&2
    cmake --build --preset default ${1:+--target "$1"} >&2
}
