#!/usr/bin/env bash
# The package on a real system: `apt-get install ./PACKAGE.deb`, then the manual page,
# `logoscope-cli --version`, the MIME type of a gammu-made file without extension, and an
# end-to-end start of the installed program on that file as the file manager starts it
# (installed_session.sh); then `apt-get purge`, after which nothing the package put in place
# is left, and the MIME database has forgotten its types.
#
# It changes the machine, so it runs only where CI is set to anything but the empty string (as
# CI services set it: true, 1, yes) or LOGOSCOPE_INSTALL_TEST=1 asks for it, and never where a
# logoscope package is installed already: it would replace that one and then remove it. When it does not run it says why, and succeeds.
# Usage: installed.sh PACKAGE.deb BUILD_DIR   (BUILD_DIR: holds logoscope-sample-database)
set -euo pipefail

deb=$(realpath -- "$1")
build_dir=$(realpath -- "$2")
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL installed: $*" >&2
  exit 1
}
skip() {
  echo "installed: skipped: $*"
  exit 0
}

if [[ -z ${CI:-} && ${LOGOSCOPE_INSTALL_TEST:-} != 1 ]]; then
  skip "it installs the package on this machine; LOGOSCOPE_INSTALL_TEST=1 asks for it"
fi
# Any state dpkg knows of (installed, half-installed, its configuration left behind) is the
# user's, not ours to replace or purge.
if status=$(dpkg-query -W -f='${db:Status-Status}' logoscope 2>/dev/null) &&
  [[ $status != not-installed ]]; then
  skip "a logoscope package is on this machine already ($status)"
fi

sudo_prefix=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_prefix=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt run on the machine holds dpkg's lock for a while: wait for it rather than fail.
apt_get=("${sudo_prefix[@]}" apt-get -y -qq -o DPkg::Lock::Timeout=120)
work=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-installed.XXXXXX")
installed=
cleanup() {
  if [[ -n $installed ]]; then
    "${apt_get[@]}" purge logoscope >"$work/purge.log" 2>&1 ||
      cat "$work/purge.log" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

"${apt_get[@]}" install "$deb" >"$work/install.log" 2>&1 ||
  fail "apt-get install failed: $(cat "$work/install.log")"
installed=1

[[ $(man -w logoscope) == /usr/share/man/man1/logoscope.1.gz ]] ||
  fail "man finds no installed page logoscope(1)"
version=$(/usr/bin/logoscope-cli --version 2>&1) ||
  fail "the installed logoscope-cli --version failed: $version"
[[ $version == "logoscope-cli $(dpkg-query -W -f='${Version}' logoscope)" ]] ||
  fail "the installed logoscope-cli says it is '$version'"
gammu_file() {
  convert -size 72x14 pattern:checkerboard -type bilevel "BMP3:$work/logo.bmp" &&
    gammu copybitmap "$work/logo.bmp" "$1" OPERATOR
} >"$work/gammu.log" 2>&1
gammu_file "$work/operator.nol" || fail "gammu could not write a NOL file: $(cat "$work/gammu.log")"
cp "$work/operator.nol" "$work/unnamed"
# The package's trigger has rebuilt the machine's MIME database.
type=$(env -i PATH="$PATH" HOME="$work" XDG_DATA_DIRS=/usr/local/share:/usr/share \
  mimetype --brief "$work/unnamed")
[[ $type == image/x-nokia-nol ]] || fail "the installed MIME database calls a NOL file $type"

bash "$here/installed_session.sh" "$build_dir/logoscope-sample-database" ||
  fail "the installed program did not open the file as the file manager would"

dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' >"$work/files"
"${apt_get[@]}" purge logoscope >"$work/purge.log" 2>&1 ||
  fail "apt-get purge failed: $(cat "$work/purge.log")"
installed=
# Folders the package shares with others (/usr/bin, /usr/share/...) stay; every file, and every
# folder of its own, goes.
left=()
while IFS= read -r path; do
  if [[ -e $path && ! -d $path ]] || [[ -d $path && $path == */logoscope ]]; then
    left+=("$path")
  fi
done <"$work/files"
((${#left[@]} == 0)) || fail "the purge left behind: ${left[*]}"
type=$(env -i PATH="$PATH" HOME="$work" XDG_DATA_DIRS=/usr/local/share:/usr/share \
  mimetype --brief "$work/unnamed")
[[ $type != image/x-nokia-nol ]] || fail "after the purge the MIME database still knows NOL files"

echo "installed: installed, opened a NOL file from the installed files, and purged without a trace"
