#!/usr/bin/env bash
# Sets everything up, builds the game, installs it into the game folder and starts it there.
# The game folder is game/ in the checkout, or the folder named by SWOON_GAME_DIR.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/scripts/packages.sh"
swoon_install_packages

game_dir=${SWOON_GAME_DIR:-$here/game}
build="$here/build-release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSWOON_TESTS=OFF >/dev/null
cmake --build "$build"
# Installing never touches the player's "Scores", "last" or an existing "tuteshow".
cmake --install "$build" --prefix "$game_dir" >/dev/null
cd "$game_dir"
exec ./swooncraft
