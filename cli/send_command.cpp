// send DB INDEX / send FILE: sends the Smart Messaging messages of a picture to phones through
// a network's SMSC over SMPP 3.4, as a transmitter: one session, every message of the picture
// to every number given, one line on standard output for each message accepted. --dry-run
// prints the PDUs the session would send, in hex, and connects nowhere.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/error_report.h"
#include "cli/hex_text.h"
#include "cli/send_recipients.h"
#include "cli/send_report.h"
#include "cli/smart_message_options.h"
#include "cli/smart_message_source.h"
#include "cli/smsc_password.h"
#include "smpp/pdu_writer.h"
#include "smpp/smpp_limits.h"
#include "smpp/smpp_protocol.h"
#include "smpp/smsc_session.h"

namespace cli {
namespace {

// What --dry-run shows in place of the password.
constexpr std::string_view kPasswordShown = "********";
// This is the --timeout default, the seconds each answer of the SMSC is waited for; a value that
// is given is checked to lie from 1 to 3600.
constexpr int kDefaultTimeoutSeconds = 10;

// Prints each accepted message's line as it comes, so that what reached the SMSC is on
// standard output even when the session fails later or the command is stopped.
class PrintingObserver : public smpp::SessionObserver {
 public:
  // Holds only a view of the submissions, so the vector must outlive the observer; in Run it does.
  explicit PrintingObserver(std::span<const smpp::Submission> submissions)
      : submissions_(submissions) {}

  // index is the accepted submission's position in that same vector, which gives the number and
  // part that the line names.
  void Accepted(std::size_t index, const std::string& message_id) override {
    const std::string line = AcceptedLine(submissions_[index], message_id) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Flushing puts each line out at once, even when standard output is a pipe and would otherwise
    // buffer it.
    std::fflush(stdout);
  }

 private:
  std::span<const smpp::Submission> submissions_;
};

// A field of the bind longer than SMPP 3.4 allows is refused before connecting, naming it.
bool FitsSmpp(std::string_view option, const std::string& value, std::size_t limit) {
  // The limit is compared with the value's size in bytes.
  if (value.size() <= limit) {
    return true;
  }
  ReportError(std::string(option) + ": '" + value + "' is longer than the " +
              std::to_string(limit) + " characters SMPP 3.4 allows");
  return false;
}

class SendCommand : public Command {
 public:
  explicit SendCommand(CLI::App& subcommand) {
    source_.Declare(subcommand);
    options_.Declare(subcommand);
    // --to may be repeated: expected(1) takes one number for each occurrence, and TakeAll keeps
    // every one in to_.
    subcommand
        .add_option("--to", to_,
                    "A phone number to send to: + and digits for an international one; give "
                    "--to once for each number")
        ->type_name("NUMBER")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    subcommand
        .add_option("--to-file", to_file_,
                    "Send to each number in FILE, one a line (- for standard input)")
        ->type_name("FILE");
    subcommand.add_option("--smsc", smsc_, "The SMSC, HOST or HOST:PORT (port 2775 unless given)")
        ->type_name("HOST[:PORT]")
        ->required();
    subcommand.add_option("--system-id", system_id_, "The system ID of the SMPP account")
        ->type_name("ID")
        ->required();
    subcommand
        .add_option("--system-type", system_type_, "The system type the SMSC asks for, if any")
        ->type_name("TYPE");
    subcommand
        .add_option("--password-file", password_file_,
                    "Read the account's password from the first line of FILE, which only its "
                    "owner may read (- for standard input); else it is taken from "
                    "LOGOSCOPE_SMSC_PASSWORD")
        ->type_name("FILE");
    subcommand
        .add_option("--from", from_,
                    "The sender: a number, or a name (letters) where the SMSC allows one")
        ->type_name("ADDRESS");
    subcommand
        .add_option("--timeout", timeout_seconds_,
                    "Seconds to wait for each answer of the SMSC (default 10)")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 3600));
    subcommand
        .add_option("--data-coding", data_coding_,
                    "245 (0xF5: 8-bit data of class 1, the default) or 4 (SMPP's binary, for "
                    "gateways that want it)")
        ->type_name("N")
        ->check(CLI::IsMember({4, 245}));
    subcommand.add_flag("--dry-run", dry_run_,
                        "Print the PDUs the session would send, in hex; connect nowhere");
  }

  ExitStatus Run() override {
    // The options are checked against the code source first, so a usage mistake is told before
    // anything is read or any connection is made.
    if (!options_.Check(source_.CodeSource())) {
      return ExitStatus::kUsage;
    }
    const std::optional<smpp::SmscEndpoint> smsc = smpp::ParseSmscEndpoint(smsc_);
    if (!smsc) {
      ReportError("--smsc: '" + smsc_ + "' is not HOST or HOST:PORT (a port from 1 to 65535)");
      return ExitStatus::kUsage;
    }
    // The sender address starts empty, and only --from replaces it. The later length check
    // therefore measures an empty address unless --from was given.
    std::optional<smpp::SmppAddress> source = smpp::SmppAddress{};
    if (from_) {
      source = smpp::SenderAddress(*from_);
      if (!source) {
        ReportError("--from: '" + *from_ + "' is neither a phone number nor a name");
        return ExitStatus::kUsage;
      }
    }
    // Every field is checked before any input is read. The || order reports only the first field
    // that is too long.
    if (!FitsSmpp("--system-id", system_id_, smpp::kMaxSystemIdLength) ||
        !FitsSmpp("--system-type", system_type_, smpp::kMaxSystemTypeLength) ||
        !FitsSmpp("--from", source->address, smpp::kMaxAddressLength)) {
      return ExitStatus::kUsage;
    }
    // Standard input can be read only once, so the two options both naming it are refused before
    // either is read.
    if (password_file_ == "-" && to_file_ == "-") {
      ReportError("--password-file and --to-file cannot both read standard input");
      return ExitStatus::kUsage;
    }

    // The recipients are read before the messages are made, and a failure from reading them is
    // returned as the command's status unchanged.
    const RecipientsReading recipients = ReadRecipients(to_, to_file_);
    if (recipients.failure != ExitStatus::kSuccess) {
      return recipients.failure;
    }
    ExitStatus failure = ExitStatus::kSuccess;
    // When Messages returns nothing, it has set failure, and that status becomes the command's.
    const std::optional<std::vector<logo::ShortMessage>> messages =
        source_.Messages(options_, failure);
    if (!messages) {
      return failure;
    }

    smpp::SessionSettings settings;
    settings.smsc = *smsc;
    settings.system_id = system_id_;
    settings.system_type = system_type_;
    settings.source = *source;
    settings.answer_timeout = std::chrono::seconds(timeout_seconds_);
    // Submissions are built before the password is read.
    const std::vector<smpp::Submission> submissions = Submissions(recipients.recipients, *messages);

    // Even --dry-run reads the password, so a missing password fails the same way in both modes;
    // on a dry run it is then cleared, unused.
    PasswordReading password = ReadSmscPassword(password_file_);
    if (!password.password) {
      return password.failure;
    }
    if (dry_run_) {
      password.password->Clear();
      return PrintPdus(settings, submissions);
    }
    PrintingObserver observer(submissions);
    // Returns when the session ends. Accepted messages have been printed by the observer as they
    // came, and ReportSession's outcome sets the exit status.
    const smpp::SessionResult result =
        smpp::SendToSmsc(settings, *password.password, submissions, observer);
    return StatusOf(ReportSession(result, settings, submissions));
  }

 private:
  // Every message of the picture to each number in turn, all its parts together.
  std::vector<smpp::Submission> Submissions(const std::vector<Recipient>& recipients,
                                            const std::vector<logo::ShortMessage>& messages) const {
    // Two numbers and a picture of three messages make six submissions: parts 1 to 3 for the first
    // number, then parts 1 to 3 for the second.
    std::vector<smpp::Submission> submissions;
    submissions.reserve(recipients.size() * messages.size());
    for (const Recipient& recipient : recipients) {
      for (std::size_t part = 0; part < messages.size(); ++part) {
        // Part numbers count from 1, so the second of three messages is part 2 of 3.
        smpp::Submission submission{recipient.number, recipient.address, part + 1, messages.size(),
                                    messages[part]};
        // --data-coding is applied to each submission's copy of the message. IsMember has held the
        // value to 4 or 245, so it fits in a byte.
        submission.message.data_coding = static_cast<std::uint8_t>(data_coding_);
        submissions.push_back(std::move(submission));
      }
    }
    return submissions;
  }

  // The PDUs in the order the session sends them, with its sequence numbers: the bind (its
  // password shown as ********), each submit, the unbind.
  static ExitStatus PrintPdus(const smpp::SessionSettings& settings,
                              const std::vector<smpp::Submission>& submissions) {
    // Sequence numbers start at 1 and rise by one for each PDU. With four submissions the bind is
    // 1, the submits are 2 to 5 and the unbind is 6.
    std::uint32_t sequence_number = 1;
    // The bind is built with the placeholder in place of the password, so the real password never
    // reaches the printed text.
    const std::optional<std::vector<std::uint8_t>> bind = smpp::BindTransmitterPdu(
        sequence_number++, {settings.system_id, kPasswordShown, settings.system_type});
    std::string text = "bind_transmitter " + UpperHex(bind.value_or(std::vector<std::uint8_t>{})) +
                       " (the password shown as " + std::string(kPasswordShown) + ")\n";
    for (const smpp::Submission& submission : submissions) {
      const std::optional<std::vector<std::uint8_t>> submit = smpp::SubmitSmPdu(
          sequence_number++, settings.source, submission.destination, submission.message);
      // A message too long for a submit_sm stops the whole dry run with nothing printed, since the
      // text is written only at the end.
      if (!submit) {
        ReportError(submission.number + " " + PartOf(submission) +
                    ": the message is too long for a submit_sm");
        return ExitStatus::kFailure;
      }
      text += "submit_sm " + UpperHex(*submit) + "\n";
    }
    // The unbind is a header-only PDU with command status 0 and the next sequence number after the
    // last submit.
    text += "unbind " + UpperHex(smpp::HeaderOnlyPdu(smpp::kUnbind, 0, sequence_number)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

  SmartMessageSource source_;
  SmartMessageOptions options_;
  std::vector<std::string> to_;
  // Absent unless --to-file was given; "-" reads standard input.
  std::optional<std::string> to_file_;
  std::string smsc_;
  std::string system_id_;
  std::string system_type_;
  // Absent means the password comes from LOGOSCOPE_SMSC_PASSWORD, as the option's help says.
  std::optional<std::string> password_file_;
  // Absent leaves the sender address empty.
  std::optional<std::string> from_;
  int timeout_seconds_ = kDefaultTimeoutSeconds;
  int data_coding_ = logo::kEightBitClassOneCoding;
  bool dry_run_ = false;
};

}  // namespace

// The command needs the picture libraries, so a send line is one that logoscope-cli hands to
// logoscope-cli-pictures.
const CommandEntry kSendCommand{
    "send", "Send the short messages of a picture to phones through an SMSC (SMPP 3.4).",
    CommandNeeds::kPictureLibraries, Declare<SendCommand>};

}  // namespace cli
