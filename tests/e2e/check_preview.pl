#!/usr/bin/perl
# Checks that a screenshot shows a picture on Logoscope's preview, pixel for pixel.
#
# Usage: check_preview.pl SHOT.ppm PATTERN
#        check_preview.pl SHOT.ppm --read
#   SHOT.ppm  a binary PPM (P6, 8 bits) of the window, as ImageMagick converts it;
#   PATTERN   the picture as 14 lines of 72 characters, '#' dark and '.' clear.
#
# The preview is found as the rectangle that the exact field green (128, 255, 128) spans. It
# must be 298 x 66, and every pixel in it must be what the picture makes of it: the 4 x 4
# square at (4c + 5, 4r + 5) dark grey (32, 32, 32) where pixel (r, c) is set, green
# everywhere else. Exit status 0 when it matches; 1 with the first differences otherwise.
# With --read it prints the pattern of the picture the preview shows instead, when the preview
# shows one exactly (every square all dark or all green, the margins green), and compares
# with that.
use strict;
use warnings;

my ($WIDTH, $HEIGHT, $FIELD_WIDTH, $FIELD_HEIGHT) = (72, 14, 298, 66);
my $GREEN = pack('C3', 128, 255, 128);
my $DARK = pack('C3', 32, 32, 32);

die "usage: check_preview.pl SHOT.ppm PATTERN | SHOT.ppm --read\n" unless @ARGV == 2;
my ($shot_path, $pattern_path) = @ARGV;
my $read = $pattern_path eq '--read';

open(my $shot, '<:raw', $shot_path) or die "cannot read $shot_path: $!\n";
my $ppm = do { local $/; <$shot> };
close $shot;
$ppm =~ s/\AP6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+(\d+)\s//
  or die "$shot_path: not a binary PPM\n";
my ($image_width, $image_height, $max) = ($1, $2, $3);
die "$shot_path: 8-bit samples wanted, not $max\n" unless $max == 255;
die "$shot_path: holds fewer pixels than its size says\n"
  unless length $ppm >= 3 * $image_width * $image_height;

my @rows;
if (!$read) {
  open(my $in, '<', $pattern_path) or die "cannot read $pattern_path: $!\n";
  chomp(@rows = <$in>);
  close $in;
  die "$pattern_path: not 14 rows of 72 '#' or '.'\n"
    unless @rows == $HEIGHT && !grep { !/^[#.]{$WIDTH}$/ } @rows;
}

sub pixel {
  my ($x, $y) = @_;
  return substr($ppm, 3 * ($y * $image_width + $x), 3);
}

my ($left, $top, $right, $bottom);
for my $y (0 .. $image_height - 1) {
  for my $x (0 .. $image_width - 1) {
    next unless pixel($x, $y) eq $GREEN;
    $left = $x if !defined $left || $x < $left;
    $right = $x if !defined $right || $x > $right;
    $top = $y unless defined $top;
    $bottom = $y;
  }
}
die "no preview: not one pixel of the field green (128, 255, 128) in $shot_path\n"
  unless defined $left;
my ($width, $height) = ($right - $left + 1, $bottom - $top + 1);
die "the field green spans $width x $height at ($left, $top), not $FIELD_WIDTH x $FIELD_HEIGHT\n"
  unless $width == $FIELD_WIDTH && $height == $FIELD_HEIGHT;

if ($read) {
  # Each square by its top-left pixel; the comparison below checks every pixel of it.
  @rows = map {
    my $row = $_;
    join '', map { pixel($left + 4 * $_ + 5, $top + 4 * $row + 5) eq $DARK ? '#' : '.' }
      0 .. $WIDTH - 1
  } 0 .. $HEIGHT - 1;
}

my @differences;
my $differences = 0;
for my $y (0 .. $FIELD_HEIGHT - 1) {
  for my $x (0 .. $FIELD_WIDTH - 1) {
    my ($column, $row) = (int(($x - 5) / 4), int(($y - 5) / 4));
    my $inside = $x >= 5 && $y >= 5 && $column < $WIDTH && $row < $HEIGHT;
    my $dark = $inside && substr($rows[$row], $column, 1) eq '#';
    my $seen = pixel($left + $x, $top + $y);
    next if $seen eq ($dark ? $DARK : $GREEN);
    ++$differences;
    push @differences, sprintf("  at (%d, %d) of the field: (%d, %d, %d), wanted %s", $x, $y,
                               unpack('C3', $seen), $dark ? 'dark' : 'green')
      if @differences < 10;
  }
}
if ($differences) {
  my $wanted = $read ? 'any picture' : $pattern_path;
  print STDERR "the preview at ($left, $top) differs from $wanted in $differences pixels:\n",
               join("\n", @differences), "\n";
  exit 1;
}
if ($read) {
  print map { "$_\n" } @rows;
  exit 0;
}
print "the preview at ($left, $top) shows $pattern_path exactly\n";
exit 0;
