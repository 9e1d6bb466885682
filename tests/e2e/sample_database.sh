#!/usr/bin/env bash
# The sample backup database that scripts/run starts on: an independent reader (Palm::PDB)
# must find a well-formed Logoferry database in it, with pictures that differ from each
# other, under the unique IDs the program gives its records. A file that cannot be written
# is a failure the tool reports, not a success.
# Usage: sample_database.sh TOOL PALM_PDB_PL
set -euo pipefail

tool=$1
palm_pdb=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/logoscope-sample.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL sample_database: $*" >&2
  exit 1
}

"$tool" "$work/LogoferryDB.PDB" 2>"$work/stderr" || fail "the tool failed: $(cat "$work/stderr")"
perl "$palm_pdb" dump "$work/LogoferryDB.PDB" >"$work/dump" ||
  fail "Palm::PDB cannot read the sample database"

expect_line() {
  grep -qx -- "$1" "$work/dump" || fail "the dump lacks the line '$1':
$(grep -v '^record ' "$work/dump")"
}
expect_line "name LogoferryDB"
expect_line "attributes 0x0008"
expect_line "version 1"
expect_line "type Logo"
expect_line "creator LgFy"

mapfile -t records < <(grep '^record ' "$work/dump")
count=${#records[@]}
((count >= 5 && count <= 8)) || fail "$count records; a handful (5 to 8) wanted"
expect_line "records $count"

declare -A seen_pictures
for ((i = 0; i < count; i++)); do
  read -r _ index _ id _ attributes _ data <<<"${records[i]}"
  [[ $index == "$i" ]] || fail "record $i is listed as $index"
  [[ $id == $(printf '0x%06x' $((0x4004d2 + i))) ]] || fail "record $i has unique ID $id"
  ((${#data} == 2 * 158)) || fail "record $i holds $((${#data} / 2)) bytes, not 158"
  picture=${data:64}
  [[ ${data:0:2} != 00 ]] || fail "record $i has an empty name"
  [[ $picture =~ [1-9a-f] ]] || fail "record $i has a blank picture"
  [[ -z ${seen_pictures[$picture]:-} ]] || fail "record $i repeats record ${seen_pictures[$picture]}'s picture"
  seen_pictures[$picture]=$i
done

# Nowhere to write: the tool says why, fails, and leaves no file behind.
status=0
"$tool" "$work/missing/LogoferryDB.PDB" 2>"$work/stderr" || status=$?
((status == 1)) || fail "writing into a missing folder ended with status $status, not 1"
grep -q "Couldn't open the backup LogoferryDB.PDB file for writing." "$work/stderr" ||
  fail "writing into a missing folder said: $(cat "$work/stderr")"
[[ ! -e $work/missing ]] || fail "writing into a missing folder left something behind"

# --help is answered on standard output; an option it does not know is refused, and no file of
# that name is written; a name that begins with "-" is written after "--".
(cd "$work" && "$tool" --help >help 2>&1) || fail "--help ended with status $?"
grep -q '^usage: logoscope-sample-database \[--\] OUT.PDB$' "$work/help" ||
  fail "--help said: $(cat "$work/help")"
for option in --force -x; do
  status=0
  (cd "$work" && "$tool" "$option" 2>stderr) || status=$?
  ((status == 2)) || fail "$option ended with status $status, not 2"
  grep -q "'$option' is not an option" "$work/stderr" || fail "$option said: $(cat "$work/stderr")"
  [[ ! -e $work/$option ]] || fail "$option was written as a file"
done
(cd "$work" && "$tool" -- -dash.PDB 2>stderr) || fail "-- -dash.PDB failed: $(cat "$work/stderr")"
[[ -s $work/-dash.PDB ]] || fail "-- -dash.PDB wrote nothing"

echo "sample_database: $count pictures, read back by Palm::PDB"
