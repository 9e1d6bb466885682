#!/usr/bin/perl
# Pictures the end-to-end tests know, as text: 14 lines of 72 characters, '#' a dark pixel,
# '.' a clear one. This turns such a pattern into the files the tests feed the program.
#
# Usage:
#   pattern.pl pbm PATTERN             a plain PBM of the picture, on standard output
#   pattern.pl record NAME PATTERN     a 158-byte backup-database record: the name in a
#                                      zero-filled 32-byte field, then the 126 picture bytes
#   pattern.pl hex NAME PATTERN        that record's bytes as lowercase hex
#   pattern.pl text HEX                the pattern of a record given as hex (as above, or
#                                      as palm_pdb.pl dump prints its data)
#   pattern.pl series COUNT DIR        COUNT pictures that each show their number: for i from
#                                      0, DIR/i.txt the pattern and DIR/i.record the record
#                                      named "p<i>"
# Exit status 0 on success, 1 for a pattern of the wrong shape, 2 for bad usage.
use strict;
use warnings;

my ($WIDTH, $HEIGHT) = (72, 14);

sub read_pattern {
  my ($path) = @_;
  open(my $in, '<', $path) or die "cannot read $path: $!\n";
  chomp(my @rows = <$in>);
  close $in;
  die "$path: $HEIGHT rows wanted, found " . scalar(@rows) . "\n" unless @rows == $HEIGHT;
  for my $row (@rows) {
    die "$path: rows must be $WIDTH characters of '#' and '.': '$row'\n"
      unless $row =~ /^[#.]{$WIDTH}$/;
  }
  return @rows;
}

# Rows top first, 9 bytes a row, the leftmost pixel in the most significant bit.
sub picture_bytes {
  my @rows = @_;
  return join '', map { my $bits = $_; $bits =~ tr/#./10/; pack('B*', $bits) } @rows;
}

sub record_bytes {
  my ($name, @rows) = @_;
  die "a name has at most 31 characters\n" if length $name > 31;
  return pack('a32', $name) . picture_bytes(@rows);
}

# Picture i of a series: its number as 12 bars of 6 columns, bit 11 leftmost, a bar dark
# where its bit is set, and row 13 dark under every bar, so that no two pictures look alike.
sub series_pattern {
  my ($number) = @_;
  return map {
    my $row = $_;
    join '', map {
      my $bit = 11 - int($_ / 6);
      ($_ % 6 < 5 && ($row == 13 || (($number >> $bit) & 1))) ? '#' : '.'
    } 0 .. $WIDTH - 1
  } 0 .. $HEIGHT - 1;
}

sub write_file {
  my ($path, $bytes) = @_;
  open(my $out, '>:raw', $path) or die "cannot write $path: $!\n";
  print $out $bytes;
  close $out or die "cannot write $path: $!\n";
}

my $command = shift @ARGV // '';
my $ok = eval {
  binmode STDOUT;
  if ($command eq 'pbm' && @ARGV == 1) {
    my @rows = read_pattern($ARGV[0]);
    print "P1\n$WIDTH $HEIGHT\n";
    print map { my $bits = $_; $bits =~ tr/#./10/; "$bits\n" } @rows;
  } elsif ($command eq 'record' && @ARGV == 2) {
    print record_bytes($ARGV[0], read_pattern($ARGV[1]));
  } elsif ($command eq 'hex' && @ARGV == 2) {
    print unpack('H*', record_bytes($ARGV[0], read_pattern($ARGV[1]))), "\n";
  } elsif ($command eq 'text' && @ARGV == 1) {
    die "a record is 158 bytes of hex\n" unless $ARGV[0] =~ /^[0-9a-fA-F]{316}$/;
    my $bits = unpack('B*', substr(pack('H*', $ARGV[0]), 32));
    $bits =~ tr/10/#./;
    print map { substr($bits, $_ * $WIDTH, $WIDTH) . "\n" } 0 .. $HEIGHT - 1;
  } elsif ($command eq 'series' && @ARGV == 2 && $ARGV[0] =~ /^[0-9]+$/ && $ARGV[0] <= 4096) {
    my ($count, $dir) = @ARGV;
    for my $number (0 .. $count - 1) {
      my @rows = series_pattern($number);
      write_file("$dir/$number.txt", join('', map { "$_\n" } @rows));
      write_file("$dir/$number.record", record_bytes("p$number", @rows));
    }
  } else {
    print STDERR "usage: pattern.pl pbm PATTERN | record NAME PATTERN | hex NAME PATTERN"
               . " | text HEX | series COUNT DIR\n";
    exit 2;
  }
  1;
};
if (!$ok) {
  print STDERR "pattern.pl: $@";
  exit 1;
}
exit 0;
