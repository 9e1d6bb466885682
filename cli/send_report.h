// What send tells the user of a session: on standard output one line for each message the
// SMSC accepted, as it is accepted ("NUMBER PART MESSAGE_ID", PART as 1/2); on standard error,
// when anything went wrong, why the session ended, then each message that was not accepted
// and what became of it (refused and why, sent without an answer, or not sent), and how many
// of them all were accepted. So the user who sends again knows which messages the phones may
// already have, and nothing need be sent twice.
#pragma once

#include <chrono>
#include <span>
#include <string>

#include "smpp/smsc_session.h"

namespace cli {

// "NUMBER PART MESSAGE_ID", without a line end.
std::string AcceptedLine(const smpp::Submission& submission, const std::string& message_id);

// "1/2".
std::string PartOf(const smpp::Submission& submission);

// Why the session ended early, in words; empty when it ran to its end.
std::string SessionFailure(const smpp::SessionResult& result,
                           const smpp::SessionSettings& settings);

// What a refusal of the SMSC means, for one message: the status in words where there are
// words for it, always with its name and number.
std::string RefusalInWords(std::uint32_t status, const std::string& number,
                           const smpp::SessionSettings& settings);

// Tells the failure of the session and of each message not accepted on standard error;
// whether every message was accepted.
bool ReportSession(const smpp::SessionResult& result, const smpp::SessionSettings& settings,
                   std::span<const smpp::Submission> submissions);

}  // namespace cli
