#!/usr/bin/env bash
# The real program in a real window, under Xvfb, worked by real mouse and key events. Usage: window_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $1" >&2
    cat "$data/log" >&2
    exit 1
}

# until_true WHAT COMMAND...: repeats a command, for up to two minutes, until it succeeds.
until_true() {
    local what=$1 deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.5
    done
}

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/roadworthy" --data-dir "$data" 2>"$data/log"; then
    fail "without a display the game must exit with an error"
fi
grep -q "no display" "$data/log" || fail "without a display the game must say so"
"$bin/roadworthy" --no-such-option 2>"$data/log" && fail "a bad option must be refused"
grep -q "Usage:" "$data/log" || fail "a bad option must print the usage"

# The test driver knows where the Korean button of the first menu is.
read -r x y < <(printf 'load New_first_Scene\nrun 1\nui\n' | "$bin/playtest" |
    sed -n 's/.*"name":"buttonclick13","rect":\[\([0-9]*\)[^,]*,\([0-9]*\).*/\1 \2/p')

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$bin/roadworthy" --data-dir "$data" --scene New_first_Scene 2>"$data/log" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Roadworthy$'); }
until_true "no window opened" find_window

choose_korean() {
    xdotool mousemove --window "$window" $((x + 20)) $((y + 20)) click 1
    sleep 1
    grep -qs '"Language": 13' "$data/preferences.json"
}
until_true "a click did not choose the language" choose_korean

# Into the garage, one car on, and take it.
choose_next_car() {
    xdotool windowfocus "$window"
    for key in g Right Return; do
        xdotool key "$key"
        sleep 4 # The panels take no keys while they slide.
    done
    ! grep -qs '"carnum": 24' "$data/preferences.json"
}
until_true "the keys did not choose another car" choose_next_car

# Dragged to another size, it goes on.
xdotool windowsize "$window" 900 500
sleep 2
kill -0 "$game" || fail "the game did not outlive a change of size"

kill "$game"
wait "$game" || fail "the game did not exit cleanly"
game=
! grep -q "error:" "$data/log" || fail "the log has errors"

# Closed while the city is being built, or while it is driven, it exits cleanly and keeps its settings.
for delay in 0 3; do
    env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$bin/roadworthy" --data-dir "$data" --scene Car_Drive_Juhang \
        2>"$data/log" &
    game=$!
    until_true "no window opened" find_window
    sleep "$delay"
    kill "$game"
    wait "$game" || fail "the game did not exit cleanly when closed after $delay s"
    game=
    printf 'pref Language\n' | "$bin/playtest" --data-dir "$data" 2>/dev/null | grep -q '"value":13' ||
        fail "the settings were lost when the game was closed after $delay s"
done
