#!/usr/bin/env bash
# Guards the one-way includes between the source folders: the core folders
# name no Qt header and nothing of the window, and no two folders include
# each other, directly or through others.
set -euo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}
status=0

core_dirs=(geometry platform sketch crane view tools plan lift)
qt_shell='view/Kranimage|platform/(Qt|TextMaskCache|SpinButton|TurnedLabel|CanvasDamage|DeviceCoords|InvertingLines|ScaledImageCache)'
for d in geometry sketch crane tools plan lift; do
  [ -d "$src/$d" ] || continue
  if grep -rnE '#include *(<Q|"app/)' "$src/$d"; then
    echo "layers: $d/ includes Qt or app/" >&2
    status=1
  fi
done
for d in "${core_dirs[@]}"; do
  [ -d "$src/$d" ] || continue
  for f in "$src/$d"/*; do
    [[ "$f" =~ $qt_shell ]] && continue
    if grep -nE '#include *<Q' "$f"; then
      echo "layers: core file $f includes Qt" >&2
      status=1
    fi
  done
done

# Folder graph: an edge a -> b for every include of "b/..." in a/.
edges=$(cd "$src" && grep -rhoE '^#include "[a-z]+/' --include='*.h' --include='*.cpp' . -H |
  sed -E 's#^\./([a-z]+)/[^:]*:\#include "([a-z]+)/#\1 \2#' | awk '$1 != $2' | sort -u)
if ! printf '%s\n' "$edges" | grep -v '^$' | tsort >/dev/null 2>/tmp/layers.$$; then
  echo "layers: the folders include each other in a cycle:" >&2
  cat /tmp/layers.$$ >&2
  status=1
fi
rm -f /tmp/layers.$$
exit $status
