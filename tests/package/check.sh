#!/usr/bin/env bash
# The Debian package as the distribution's tools see it: lintian reports no error and no
# warning; the packaged desktop entry and AppStream metainfo validate; the package holds
# exactly what `cmake --install` of the same tree installs, beside Debian's own files; and its
# dependencies include the libraries dpkg-shlibdeps found.
# Usage: check.sh PACKAGE.deb BUILD_DIR [CMAKE]   (BUILD_DIR: a build of the same tree)
set -euo pipefail

deb=$(realpath -- "$1")
build_dir=$2
cmake=${3:-cmake}
work=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-package-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL package: $*" >&2
  exit 1
}

for pair in lintian:lintian desktop-file-validate:desktop-file-utils appstreamcli:appstream \
  dpkg-deb:dpkg; do
  command -v "${pair%%:*}" >/dev/null ||
    fail "${pair%%:*} is missing: run scripts/setup, which installs the Debian package ${pair#*:}"
done

# Warnings fail too; an override, if one is ever needed, carries its reason in
# debian/logoscope.lintian-overrides.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian finds fault with the package:
$(cat "$work/lintian.log")"

dpkg-deb -x "$deb" "$work/root"
# desktop-file-validate ends with status 0 after a warning, which it only prints: any output
# fails.
for entry in "$work"/root/usr/share/applications/*.desktop; do
  if ! desktop-file-validate "$entry" >"$work/desktop.log" 2>&1 || [[ -s $work/desktop.log ]]; then
    fail "the packaged $(basename "$entry") does not validate:
$(cat "$work/desktop.log")"
  fi
done
# appstreamcli passes infos unless --strict; --pedantic shows its hints, which do not fail.
for metainfo in "$work"/root/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net --strict --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "the packaged $(basename "$metainfo") does not validate:
$(cat "$work/appstream.log")"
done

# The files, with Debian's changes: manual pages compressed, and the package's own
# documentation (copyright, changelog) added.
DESTDIR=$work/installed "$cmake" --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
(cd "$work/installed" && find . -type f | sed 's|^\./|/|; s|^\(/usr/share/man/.*\)$|\1.gz|') |
  sort >"$work/installed.list"
(cd "$work/root" && find . -type f ! -path './usr/share/doc/logoscope/*' | sed 's|^\./|/|') |
  sort >"$work/packaged.list"
diff "$work/installed.list" "$work/packaged.list" >"$work/files.diff" ||
  fail "the package's files (>) differ from what cmake --install installs (<):
$(cat "$work/files.diff")"
for file in copyright changelog.gz; do
  [[ -f $work/root/usr/share/doc/logoscope/$file ]] || fail "no /usr/share/doc/logoscope/$file"
done

depends=$(dpkg-deb --field "$deb" Depends)
# libsmpp34-1: send (smpp/) links it.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libsmpp34-1; do
  [[ $depends =~ (^|, )$library( |,|$) ]] || fail "the package does not depend on $library: $depends"
done

echo "package: lintian, desktop-file-validate and appstreamcli find nothing; $(wc -l <"$work/packaged.list") files as cmake installs them"
