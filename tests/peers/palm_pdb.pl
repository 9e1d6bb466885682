#!/usr/bin/perl
# Usage:
#   palm_pdb.pl write OUT.pdb --name NAME [--type TYPE] [--creator CRTR] [--attributes N]
#                     [--version N] [--ctime N] [--mtime N] [--baktime N] [--modnum N]
#                     [--seed N] [--first-id N] [RECORD_FILE...]
#       Writes a Palm OS record database with Palm::PDB: one record per RECORD_FILE, its bytes
#       as the record's data, in the order given, with unique IDs FIRST_ID (default 1) upwards.
#       Numbers may be decimal or 0x hex; dates are seconds since 1904-01-01 as stored in the
#       file; TYPE and CREATOR are four characters.
#   palm_pdb.pl dump IN.pdb
#       Reads a database with Palm::PDB and prints it as plain text lines:
#         name NAME / attributes 0xNNNN / version N / ctime N / mtime N / baktime N /
#         modnum N / type TYPE / creator CRTR / uniqueIDseed 0xNNNNNNNN / records N
#       then one line per record:
#         record I id 0xNNNNNN attributes 0xNN data HEX
#       Dates are printed as stored (seconds since 1904).
# Exit status 0 on success, 1 on a failure (with a message on standard error), 2 on bad usage.
#
# The peer in our tests: it is code we did not write (Debian's libpalm-perl), so databases it
# writes check our reader and databases we write are checked by its reader.
use strict;
use warnings;
use Getopt::Long qw(GetOptionsFromArray);
use Palm::PDB;
use Palm::Raw;

my $EPOCH_1904 = 2082844800;    # seconds from 1904-01-01 to 1970-01-01

my @database_flags = (
  [ResDB => 0x0001], [ReadOnly => 0x0002], [AppInfoDirty => 0x0004], [Backup => 0x0008],
  [OKToInstallNewer => 0x0010], [ResetAfterInstall => 0x0020], [CopyPrevention => 0x0040],
  [Stream => 0x0080], [Hidden => 0x0100], [LaunchableData => 0x0200], [Recyclable => 0x0400],
  [Bundle => 0x0800], [Open => 0x8000],
);
my @record_flags = ([Delete => 0x80], [Dirty => 0x40], [Busy => 0x20], [Secret => 0x10]);

sub usage {
  print STDERR "usage: palm_pdb.pl write OUT.pdb --name NAME [options] [RECORD_FILE...]\n",
               "       palm_pdb.pl dump IN.pdb\n";
  exit 2;
}

sub number {
  my ($text) = @_;
  usage() unless defined $text && $text =~ /^(0x[0-9a-fA-F]+|\d+)$/;
  return $text =~ /^0x/ ? hex($text) : $text + 0;
}

sub read_bytes {
  my ($path) = @_;
  open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
  local $/;
  my $bytes = <$in>;
  close $in;
  return defined $bytes ? $bytes : '';
}

sub write_database {
  my ($out, @arguments) = @_;
  my %option = (type => "\0\0\0\0", creator => "\0\0\0\0", attributes => '0', version => '0',
                ctime => '0', mtime => '0', baktime => '0', modnum => '0', seed => '0',
                'first-id' => '1');
  GetOptionsFromArray(\@arguments, \%option, 'name=s', 'type=s', 'creator=s', 'attributes=s',
                      'version=s', 'ctime=s', 'mtime=s', 'baktime=s', 'modnum=s', 'seed=s',
                      'first-id=s') or usage();
  usage() unless defined $option{name} && length $option{type} == 4 && length $option{creator} == 4;

  my $pdb = Palm::Raw->new();
  my $id = number($option{'first-id'});
  foreach my $path (@arguments) {
    my $record = $pdb->new_Record();
    $record->{data} = read_bytes($path);
    $record->{id} = $id++;
    # Straight onto the list: append_Record would move the modification date to now.
    push @{$pdb->{records}}, $record;
  }
  my $attributes = number($option{attributes});
  $pdb->{attributes} = {};
  foreach my $flag (@database_flags) {
    $pdb->{attributes}{$flag->[0]} = 1 if $attributes & $flag->[1];
  }
  $pdb->{name} = $option{name};
  $pdb->{type} = $option{type};
  $pdb->{creator} = $option{creator};
  $pdb->{version} = number($option{version});
  $pdb->{ctime} = number($option{ctime}) - $EPOCH_1904;
  $pdb->{mtime} = number($option{mtime}) - $EPOCH_1904;
  $pdb->{baktime} = number($option{baktime}) - $EPOCH_1904;
  $pdb->{modnum} = number($option{modnum});
  $pdb->{uniqueIDseed} = number($option{seed});
  $pdb->Write($out) or die "cannot write $out\n";
}

sub dump_database {
  my ($in) = @_;
  my $pdb = Palm::PDB->new();
  $pdb->Load($in) or die "cannot load $in\n";
  my $attributes = 0;
  foreach my $flag (@database_flags) {
    $attributes |= $flag->[1] if $pdb->{attributes}{$flag->[0]};
  }
  printf "name %s\n", $pdb->{name};
  printf "attributes 0x%04x\n", $attributes;
  printf "version %d\n", $pdb->{version};
  printf "ctime %d\n", $pdb->{ctime} + $EPOCH_1904;
  printf "mtime %d\n", $pdb->{mtime} + $EPOCH_1904;
  printf "baktime %d\n", $pdb->{baktime} + $EPOCH_1904;
  printf "modnum %d\n", $pdb->{modnum};
  printf "type %s\n", $pdb->{type};
  printf "creator %s\n", $pdb->{creator};
  printf "uniqueIDseed 0x%08x\n", $pdb->{uniqueIDseed};
  my @records = @{$pdb->{records} || []};
  printf "records %d\n", scalar @records;
  for my $i (0 .. $#records) {
    my $record = $records[$i];
    my $bits = 0;
    foreach my $flag (@record_flags) {
      $bits |= $flag->[1] if $record->{attributes}{$flag->[0]};
    }
    if ($bits & 0xa0) {
      $bits |= 0x08 if $record->{attributes}{archive};
    } else {
      $bits |= ($record->{category} || 0) & 0x0f;
    }
    printf "record %d id 0x%06x attributes 0x%02x data %s\n", $i, $record->{id}, $bits,
           unpack('H*', $record->{data});
  }
}

my $command = shift @ARGV;
usage() unless defined $command;
my $ok = eval {
  if ($command eq 'write') {
    my $out = shift @ARGV;
    usage() unless defined $out;
    write_database($out, @ARGV);
  } elsif ($command eq 'dump') {
    usage() unless @ARGV == 1;
    dump_database($ARGV[0]);
  } else {
    usage();
  }
  1;
};
if (!$ok) {
  print STDERR "palm_pdb.pl: $@";
  exit 1;
}
exit 0;
