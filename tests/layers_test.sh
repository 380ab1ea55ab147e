#!/usr/bin/env bash
# Includes point one way: apps, content, scripts, common, engine. Scripts include no library but GLM and the standard
# library, the room server's part of the engine no scene, graphics or sound, and nothing under src/ reaches into tools/
# or tests/. Usage: layers_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1/src"
scripts=(vehicle cockpit shell world multiplayer)
found=0

# forbid WHAT FOLDERS PATTERN: no file below FOLDERS includes a header matching PATTERN.
forbid() {
    local what=$1 pattern=$3 folders
    read -ra folders <<<"$2"
    if grep -rnE "^#include $pattern" "${folders[@]}"; then
        echo "FAILED: $what" >&2
        found=1
    fi
}

forbid "the engine knows nothing of the game" "engine" '"(common|vehicle|cockpit|shell|world|multiplayer|content|apps)/'
forbid "maths, files and the log need no other part of the engine" "engine/core" '"engine/(scene|physics|render|animation|ui|audio|input|services|platform|net)/'
forbid "the room server needs no scene, graphics or sound" "engine/core engine/net/link" \
    '("engine/(scene|physics|render|animation|ui|audio|input|services|platform)/|"engine/net/[a-z_]+\.hpp|<(SDL|AL/|bullet|btBullet|LinearMath|GLES|EGL|espeak|libav|meshoptimizer))'
forbid "the vocabulary stands on the engine alone" "common" '"(vehicle|cockpit|shell|world|multiplayer|content|apps)/'
forbid "scripts create no scenery" "${scripts[*]}" '"(content|apps)/'
forbid "scripts include no library but GLM" "${scripts[*]} common" '<(SDL|AL/|bullet|btBullet|LinearMath|enet|nlohmann|spdlog|fmt|CLI|libav|espeak|GLES|EGL|meshoptimizer)'
forbid "content builds no programs" "content" '"apps/'
forbid "the game does not know it is tested" "engine common ${scripts[*]} content apps" '"(playtest|tests?)/'
exit $found
