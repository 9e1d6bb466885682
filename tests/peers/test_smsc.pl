#!/usr/bin/perl
# A small SMSC for the tests, on Debian's Net::SMPP: it listens on a free port of 127.0.0.1
# only, prints "port N" on standard output once it listens, takes one connection, records
# every PDU it receives in the record file (one line each, tab-separated key=value fields,
# the short message in hex), and answers as its mode says. It ends by itself when the
# connection closes, and after 60 seconds whatever happens.
#
# Usage: test_smsc.pl --record FILE [--mode MODE] [--system-id ID] [--password PW]
#                     [--unknown NUMBER] [--throttle N]
# Modes:
#   normal     binds (refusing another system ID or password with ESME_RINVPASWD), accepts
#              each submit with message ID "msg-K" (K counting from 1), refuses submits to
#              --unknown with ESME_RINVDSTADR, throttles the first N submits (--throttle;
#              -1 throttles every one), answers unbind.
#   window     as normal, but holds its answers while more submits keep coming, and answers
#              them together once 10 wait or none came for 0.3 s; records "window N" each
#              time (N the submits answered together) and "overflow" if an eleventh came.
#   enquire    as normal, after sending an enquire_link (sequence 77) and a deliver_sm
#              (sequence 78) once bound, to see the answers recorded.
#   silent     answers nothing at all.
#   close      binds, then closes the connection.
#   huge       answers the bind with a PDU that claims 4 GB, and keeps the connection open.
#   garbage    answers the bind with a line of text, and keeps the connection open.
#   malformed  answers the bind with a bind_transmitter_resp of the right length whose
#              system_id has no terminating zero, and keeps the connection open.
use strict;
use warnings;
use Getopt::Long;
use IO::Select;
use IO::Handle;
use Net::SMPP;
use Time::HiRes qw(time);

my %opt = (mode => 'normal', 'system-id' => '', password => undef, unknown => '', throttle => 0);
GetOptions(\%opt, 'record=s', 'mode=s', 'system-id=s', 'password=s', 'unknown=s', 'throttle=i')
  or die "test_smsc.pl: bad options\n";
defined $opt{record} or die "test_smsc.pl: --record FILE is needed\n";

alarm 60;
# The client closing the connection is how a session ends; Net::SMPP warns of it all the same.
$SIG{__WARN__} = sub { print STDERR @_ unless $_[0] =~ /premature eof/ };
open(my $record, '>', $opt{record}) or die "test_smsc.pl: $opt{record}: $!\n";
$record->autoflush(1);
STDOUT->autoflush(1);

my $listener = Net::SMPP->new_listen('127.0.0.1', port => 0, timeout => 30, listen => 1)
  or die "test_smsc.pl: cannot listen: $!\n";
print 'port ', $listener->sockport, "\n";
my $smpp = $listener->accept or die "test_smsc.pl: no connection came\n";
close $listener;

sub field_line {
  my ($name, @fields) = @_;
  my @pairs;
  while (@fields) {
    my ($key, $value) = splice @fields, 0, 2;
    push @pairs, "$key=" . (defined $value ? $value : '');
  }
  print $record join("\t", $name, @pairs), "\n";
}

sub record_pdu {
  my ($pdu) = @_;
  my $cmd = $pdu->{cmd};
  if ($cmd == Net::SMPP::CMD_bind_transmitter) {
    field_line('bind_transmitter', seq => $pdu->{seq}, system_id => $pdu->{system_id},
               password => $pdu->{password}, system_type => $pdu->{system_type},
               interface_version => $pdu->{interface_version});
  } elsif ($cmd == Net::SMPP::CMD_submit_sm) {
    field_line('submit_sm', seq => $pdu->{seq}, esm_class => $pdu->{esm_class},
               data_coding => $pdu->{data_coding}, dest_ton => $pdu->{dest_addr_ton},
               dest_npi => $pdu->{dest_addr_npi}, destination => $pdu->{destination_addr},
               source_ton => $pdu->{source_addr_ton}, source_npi => $pdu->{source_addr_npi},
               source => $pdu->{source_addr}, registered_delivery => $pdu->{registered_delivery},
               short_message => uc unpack('H*', $pdu->{short_message}));
  } else {
    field_line($pdu->explain_cmd, seq => $pdu->{seq}, status => $pdu->{status});
  }
}

my $submits = 0;
sub answer_submit {
  my ($pdu) = @_;
  ++$submits;
  my $status = 0;
  if ($opt{throttle} < 0 || $submits <= $opt{throttle}) {
    $status = 0x58;
  } elsif ($opt{unknown} ne '' && $pdu->{destination_addr} eq $opt{unknown}) {
    $status = 0x0B;
  }
  $smpp->submit_sm_resp(seq => $pdu->{seq}, status => $status,
                        message_id => $status ? '' : "msg-$submits");
}

sub answer_bind {
  my ($pdu) = @_;
  my $refused = (defined $opt{password} && $pdu->{password} ne $opt{password})
    || ($opt{'system-id'} ne '' && $pdu->{system_id} ne $opt{'system-id'});
  $smpp->bind_transmitter_resp(seq => $pdu->{seq}, system_id => 'testsmsc',
                               status => $refused ? 0x0E : 0);
  return !$refused;
}

my $mode = $opt{mode};
my $select = IO::Select->new($smpp);
my @held;
while (1) {
  if ($mode eq 'window' && @held) {
    # Answer what is held once ten wait, or once no submit came for a while.
    if (@held >= 10 || !$select->can_read(0.3)) {
      field_line('window', count => scalar @held);
      field_line('overflow') if @held > 10;
      answer_submit($_) for @held;
      @held = ();
      next;
    }
  }
  my $pdu = $smpp->read_pdu() or last;
  record_pdu($pdu);
  my $cmd = $pdu->{cmd};
  if ($cmd == Net::SMPP::CMD_bind_transmitter) {
    if ($mode eq 'silent') {
      next;
    } elsif ($mode eq 'huge') {
      $smpp->syswrite(pack('NNNN', 0xFFFFFFFF, 0x80000002, 0, $pdu->{seq}) . ('x' x 64));
      next;
    } elsif ($mode eq 'garbage') {
      $smpp->syswrite("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
      next;
    } elsif ($mode eq 'malformed') {
      my $body = 'testsmsc';
      $smpp->syswrite(pack('NNNN', 16 + length $body, 0x80000002, 0, $pdu->{seq}) . $body);
      next;
    }
    my $bound = answer_bind($pdu);
    last if $mode eq 'close' && $bound;
    if ($mode eq 'enquire' && $bound) {
      $smpp->enquire_link(seq => 77, async => 1);
      $smpp->deliver_sm(seq => 78, async => 1, source_addr => '123',
                        destination_addr => '456', short_message => 'hello');
    }
  } elsif ($cmd == Net::SMPP::CMD_submit_sm) {
    next if $mode eq 'silent';
    if ($mode eq 'window') {
      push @held, $pdu;
    } else {
      answer_submit($pdu);
    }
  } elsif ($cmd == Net::SMPP::CMD_unbind) {
    next if $mode eq 'silent';
    $smpp->unbind_resp(seq => $pdu->{seq});
    last;
  } elsif ($cmd == Net::SMPP::CMD_enquire_link) {
    $smpp->enquire_link_resp(seq => $pdu->{seq});
  }
}
field_line('closed');
close $record;
