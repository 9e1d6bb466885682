# shellcheck shell=bash
# Pictures and backup databases for the end-to-end tests, sourced after desktop.sh: the
# pictures as patterns the tests know (see pattern.pl), the databases written by the peer
# Palm::PDB (tests/peers/palm_pdb.pl), and the settings file that points the program at one.
# Sourcing it fails the test at once, naming the Debian package, when Palm::PDB is missing.

e2e_require perl:perl
perl -MPalm::PDB -MPalm::Raw -e 1 2>/dev/null ||
  e2e_fail "Palm::PDB is missing: run scripts/setup, which installs the Debian package libpalm-perl"
palm_pdb=$e2e_here/../peers/palm_pdb.pl
pattern=$e2e_here/pattern.pl

# e2e_make_pattern FILE EXPRESSION: the 72 x 14 picture whose pixel (row $r, column $c) is
# dark where the Perl expression is true.
e2e_make_pattern() {
  perl -e 'my $dark = shift;
    for my $r (0 .. 13) { print map({ my $c = $_; eval($dark) ? "#" : "." } 0 .. 71), "\n" }' \
    "$2" >"$1"
}

# e2e_write_database DATABASE RECORD_FILE...: the backup database with these records in this
# order, as the handheld's synchronisation leaves it (its name, type, creator, backup flag,
# dates, modification number and the unique IDs from 0x4004D2), written by Palm::PDB.
e2e_write_database() {
  local database=$1
  shift
  perl "$palm_pdb" write "$database" --name LogoferryDB --type Logo --creator LgFy \
    --attributes 0x0008 --version 1 --ctime 0xBA975198 --mtime 0xBB01424C --modnum 3 \
    --seed 0x00400600 --first-id 0x4004D2 "$@" ||
    e2e_fail "Palm::PDB could not write $database"
}

# e2e_point_at DATABASE FOLDER: FOLDER's Logoscope.ini names DATABASE.
e2e_point_at() {
  mkdir -p "$2"
  printf '%s\n' "$1" >"$2/Logoscope.ini"
}
