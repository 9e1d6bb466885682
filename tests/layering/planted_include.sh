#!/usr/bin/env bash
# scripts/layering on a copy of this tree's sources: it passes on the copy as it is, fails on
# each include planted against the layering, naming the file and line and the rule, and passes
# again once the include is gone.
# Usage: planted_include.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
layering=$source_dir/scripts/layering
copy=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-layering.XXXXXX")
trap 'rm -rf "$copy"' EXIT

fail() {
  echo "FAIL planted_include: $*" >&2
  exit 1
}

# The sources only: no git here, so the script reads every file of the copy.
(cd "$source_dir" && find logo framework images lettering tools sheet res cli shell tests \
  bench fuzz -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 2>/dev/null |
  xargs -0 cp --parents -t "$copy")
[[ -f $copy/logo/logo_store.h ]] || fail "the copy of the sources is incomplete"

"$layering" "$copy" >"$copy/out" 2>&1 || fail "the unchanged sources fail: $(cat "$copy/out")"

# FILE|LINE TO ADD|what the message must say.
plants=(
  'logo/logo_store.h|#include "shell/program_state.h"|logo/logo_store.h:[0-9]+ includes shell/program_state.h, but logo/ may include no other room'
  'images/import_picture_file.h|#include "framework/menu.h"|images/import_picture_file.h:[0-9]+ includes framework/menu.h, but images/ may include only logo/'
  'sheet/plant.cpp|#include "images/import_picture_file.h"|sheet/plant.cpp:1 includes images/import_picture_file.h, but sheet/ may include only logo/ and lettering/'
  'cli/plant.cpp|#include <shell/lumio.h>|cli/plant.cpp:1 includes shell/lumio.h, but cli/ may include only logo/, images/, lettering/, sheet/ and smpp/'
  'lettering/plant.cpp|  #  include <QImage>|lettering/plant.cpp:1 includes <QImage>, but lettering/ is plain C\+\+ and includes no Qt'
  'logo/plant.h|#include <QtCore/QString>|logo/plant.h:1 includes <QtCore/QString>, but logo/ is plain C\+\+'
  'images/formats/plant.cpp|#include <QImageReader>|images/formats/plant.cpp:1 includes <QImageReader>, but images/formats/ is plain C\+\+ and includes no Qt'
  'network/plant.cpp|#include "logo/logo_store.h"|network/plant.cpp is in network/, a room with no rule here'
)
for plant in "${plants[@]}"; do
  IFS='|' read -r file include expected <<<"$plant"
  mkdir -p "$(dirname "$copy/$file")"
  [[ -f $copy/$file ]] && cp "$copy/$file" "$copy/saved"
  printf '%s\n' "$include" >>"$copy/$file"
  if "$layering" "$copy" >"$copy/out" 2>&1; then
    fail "'$include' in $file passes: $(cat "$copy/out")"
  fi
  grep -qE "^layering: $expected" "$copy/out" ||
    fail "'$include' in $file: the message does not say '$expected': $(cat "$copy/out")"
  # Taken out again, the sources pass.
  if [[ -f $copy/saved ]]; then
    mv "$copy/saved" "$copy/$file"
  else
    rm "$copy/$file"
  fi
  "$layering" "$copy" >"$copy/out" 2>&1 || fail "with $file restored the sources fail: $(cat "$copy/out")"
done

# Allowed across rooms: a room's own files, one beside the source, and a library's header.
printf '%s\n' '#include "logo/logo_store.h"' '#include "lettering/text_picture.h"' \
  '#include "beside.h"' '#include <png.h>' >"$copy/sheet/allowed.cpp"
"$layering" "$copy" >"$copy/out" 2>&1 || fail "allowed includes fail: $(cat "$copy/out")"
echo "planted_include: passed"
