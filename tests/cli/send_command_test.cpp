// logoscope-cli send against the tests' SMSC on Net::SMPP (tests/peers/test_smsc.pl), on a
// free port of 127.0.0.1: what the SMSC received, byte for byte against sms and netpbm's
// pbmtonokia; the window of 200 numbers; the password's sources and where it never shows;
// and each failure of an SMSC, told in words with what was and was not sent.
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "tests/cli/cli_fixture.h"
#include "tests/support/test_smsc.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;
using logo_test::SmscRecord;
using logo_test::TestSmsc;

constexpr const char* kPassword = "s3cr3t";

struct SendRun {
  int status = -1;
  std::string out;
  std::string err;
  long peak_rss_kib = 0;
};

// How the command is started: its environment's password, its standard input.
struct Launch {
  std::optional<std::string> password = kPassword;  // LOGOSCOPE_SMSC_PASSWORD
  std::string input;                                // standard input
};

class SendCommand : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_EQ(RunCommand("perl -MNet::SMPP -e1 2>/dev/null"), 0)
        << "Net::SMPP is missing: run scripts/setup";
  }

  static TestSmsc::Options Smsc(const std::string& mode) {
    TestSmsc::Options options;
    options.mode = mode;
    return options;
  }

  // send's arguments for picture 2 of the database (the test pattern) through smsc, with
  // more after them: the account camp and the network 901-70, unless more gives a system ID
  // of its own or asks for a caller graphic, which carries no network's code.
  std::vector<std::string> Send(const TestSmsc& smsc, std::vector<std::string> more) const {
    const auto has = [&](const std::string& word) {
      return std::find(more.begin(), more.end(), word) != more.end();
    };
    std::vector<std::string> arguments = Expand({"send", "{DB}", "2", "--smsc", smsc.Address()});
    if (!has("--system-id")) {
      arguments.insert(arguments.end(), {"--system-id", "camp"});
    }
    if (!has("caller")) {
      arguments.insert(arguments.end(), {"--network", "901-70"});
    }
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  // Starts logoscope-cli with arguments as launch says, its output into the test's folder.
  pid_t Start(const std::vector<std::string>& arguments, const Launch& launch) const {
    logo_test::WriteFile(dir_ / "stdin", launch.input);
    const pid_t pid = fork();
    if (pid == 0) {
      if (launch.password) {
        setenv("LOGOSCOPE_SMSC_PASSWORD", launch.password->c_str(), 1);
      } else {
        unsetenv("LOGOSCOPE_SMSC_PASSWORD");
      }
      const int in = open((dir_ / "stdin").c_str(), O_RDONLY);
      const int out = open((dir_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open((dir_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(in, STDIN_FILENO);
      dup2(out, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      std::vector<std::string> line = {LOGOSCOPE_CLI};
      line.insert(line.end(), arguments.begin(), arguments.end());
      std::vector<char*> argv;
      for (std::string& argument : line) {
        argv.push_back(argument.data());
      }
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    return pid;
  }

  SendRun Finish(pid_t pid) const {
    int status = 0;
    rusage usage{};
    SendRun run;
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
      run.status = WEXITSTATUS(status);
    }
    run.peak_rss_kib = usage.ru_maxrss;
    run.out = TextOf(ReadFile(dir_ / "stdout"));
    run.err = TextOf(ReadFile(dir_ / "stderr"));
    // Wherever the password came from, it shows in nothing the command writes.
    EXPECT_EQ(run.out.find(kPassword), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find(kPassword), std::string::npos) << run.err;
    return run;
  }

  SendRun RunSend(const std::vector<std::string>& arguments, const Launch& launch = {}) const {
    return Finish(Start(arguments, launch));
  }

  // The messages of sms for the same picture and options, in hex, one a line.
  std::vector<std::string> SmsMessages(const std::vector<std::string>& options) const {
    std::vector<std::string> arguments = Expand({"sms", "{DB}", "2"});
    if (std::find(options.begin(), options.end(), "caller") == options.end()) {
      arguments.insert(arguments.end(), {"--network", "901-70"});
    }
    arguments.insert(arguments.end(), options.begin(), options.end());
    const CliResult sms = RunCli(arguments);
    EXPECT_EQ(sms.status, 0) << sms.err;
    std::vector<std::string> lines;
    std::istringstream in(sms.out);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  // netpbm's message for the test pattern: pbmtonokia -fmt FORMAT [-net CODE].
  std::string Pbmtonokia(const std::string& format_and_code) const {
    const CliResult exported =
        Run({"export", "--force", DatabasePath().string(), "2", (dir_ / "pattern.pbm").string()});
    EXPECT_EQ(exported.status, 0) << exported.err;
    const std::string out = (dir_ / "pbmtonokia.out").string();
    EXPECT_EQ(RunCommand("pbmtonokia " + format_and_code + " " +
                         ShellQuote((dir_ / "pattern.pbm").string()) + " >" + ShellQuote(out)),
              0);
    std::string text = TextOf(ReadFile(out));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
      text.pop_back();
    }
    return text;
  }
};

// Each of sms's forms sent to one number: the SMSC receives the bind of the account and one
// submit a message, each exactly sms's message (and netpbm's, for the forms it writes), as
// 8-bit data of class 1 with the UDH indicator, to the number as international.
TEST_F(SendCommand, SendsEachFormAsSmsWritesIt) {
  struct Form {
    std::vector<std::string> options;
    std::string netpbm;  // pbmtonokia's arguments, when it writes this form
  };
  const std::vector<Form> forms = {
      {{}, "-fmt HEX_NOL -net 09F107"},
      {{"--form", "concatenated", "--reference", "7"}, ""},
      {{"--as", "caller"}, "-fmt HEX_NGG"},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.netpbm);
    TestSmsc smsc(Smsc("normal"));
    ASSERT_TRUE(smsc.Started()) << smsc.Error();
    std::vector<std::string> options = form.options;
    options.insert(options.end(), {"--to", "+9017012345"});
    const SendRun run = RunSend(Send(smsc, options));
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = SmsMessages(form.options);
    std::string lines;
    for (std::size_t k = 1; k <= expected.size(); ++k) {
      lines += "+9017012345 " + std::to_string(k) + "/" + std::to_string(expected.size()) +
               " msg-" + std::to_string(k) + "\n";
    }
    EXPECT_EQ(run.out, lines);

    const std::vector<SmscRecord> records = smsc.Records();
    ASSERT_EQ(records.size(), expected.size() + 3);  // bind, submits, unbind, closed
    EXPECT_EQ(records[0].command, "bind_transmitter");
    EXPECT_EQ(records[0].Field("system_id"), "camp");
    EXPECT_EQ(records[0].Field("password"), kPassword);
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const SmscRecord& submit = records[1 + k];
      EXPECT_EQ(submit.command, "submit_sm");
      EXPECT_EQ(submit.Field("short_message"), expected[k]);
      EXPECT_EQ(submit.Field("esm_class"), "64");
      EXPECT_EQ(submit.Field("data_coding"), "245");
      EXPECT_EQ(submit.Field("dest_ton"), "1");
      EXPECT_EQ(submit.Field("dest_npi"), "1");
      EXPECT_EQ(submit.Field("destination"), "9017012345");
    }
    if (!form.netpbm.empty()) {
      EXPECT_EQ(records[1].Field("short_message"), Pbmtonokia(form.netpbm));
    }
    EXPECT_EQ(records[1 + expected.size()].command, "unbind");
  }
}

// A number without "+" goes as it is written (type of number 0); --from digits as a number,
// letters as a name; --data-coding 4 for SMPP's binary.
TEST_F(SendCommand, AddressesAndDataCoding) {
  TestSmsc smsc(Smsc("normal"));
  ASSERT_TRUE(smsc.Started()) << smsc.Error();
  const SendRun run =
      RunSend(Send(smsc, {"--to", "01701234", "--from", "Camp", "--data-coding", "4"}));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<SmscRecord> submits = smsc.Records("submit_sm");
  ASSERT_EQ(submits.size(), 1u);
  EXPECT_EQ(submits[0].Field("dest_ton"), "0");
  EXPECT_EQ(submits[0].Field("dest_npi"), "1");
  EXPECT_EQ(submits[0].Field("destination"), "01701234");
  EXPECT_EQ(submits[0].Field("source_ton"), "5");
  EXPECT_EQ(submits[0].Field("source_npi"), "0");
  EXPECT_EQ(submits[0].Field("source"), "Camp");
  EXPECT_EQ(submits[0].Field("data_coding"), "4");

  TestSmsc numbered(Smsc("normal"));
  ASSERT_TRUE(numbered.Started()) << numbered.Error();
  EXPECT_EQ(RunSend(Send(numbered, {"--to", "+9017012345", "--from", "+901701"})).status, 0);
  const std::vector<SmscRecord> from_number = numbered.Records("submit_sm");
  ASSERT_EQ(from_number.size(), 1u);
  EXPECT_EQ(from_number[0].Field("source_ton"), "1");
  EXPECT_EQ(from_number[0].Field("source_npi"), "1");
  EXPECT_EQ(from_number[0].Field("source"), "901701");
}

// 200 numbers from a file, through an SMSC that holds its answers while submits keep coming:
// ten wait at a time, never more, and every number gets its line.
TEST_F(SendCommand, SendsToTwoHundredNumbersTenAtATime) {
  std::string numbers;
  for (int k = 0; k < 200; ++k) {
    numbers += "+90170" + std::to_string(100000 + k) + (k % 50 == 0 ? "\r\n\n" : "\n");
  }
  // The file's numbers again on standard input: the same session.
  for (const bool from_input : {false, true}) {
    SCOPED_TRACE(from_input);
    logo_test::WriteFile(dir_ / "numbers.txt", numbers);
    TestSmsc smsc(Smsc("window"));
    ASSERT_TRUE(smsc.Started()) << smsc.Error();
    const std::string file = from_input ? "-" : (dir_ / "numbers.txt").string();
    Launch launch;
    launch.input = from_input ? numbers : "";
    const SendRun run = RunSend(Send(smsc, {"--to-file", file}), launch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 200);
    EXPECT_NE(run.out.find("+90170100199 1/1 msg-"), std::string::npos);
    const std::vector<SmscRecord> windows = smsc.Records("window");
    ASSERT_EQ(windows.size(), 20u);
    for (const SmscRecord& window : windows) {
      EXPECT_EQ(window.Field("count"), "10");
    }
    EXPECT_TRUE(smsc.Records("overflow").empty());
  }
}

// --dry-run prints the bind (the password as ********), each submit and the unbind in hex,
// and connects nowhere.
TEST_F(SendCommand, DryRunPrintsThePdusAndConnectsNowhere) {
  TestSmsc smsc(Smsc("normal"));
  ASSERT_TRUE(smsc.Started()) << smsc.Error();
  const SendRun run =
      RunSend(Send(smsc, {"--to", "+9017012345", "--to", "+9017012346", "--dry-run"}));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> messages = SmsMessages({});
  ASSERT_EQ(messages.size(), 1u);
  // bind_transmitter: length 35, its command, status 0, sequence 1; camp, ********, no type,
  // version 3.4, TON 0, NPI 0, no range.
  const std::string bind =
      "bind_transmitter 00000023000000020000000000000001"
      "63616D7000"
      "2A2A2A2A2A2A2A2A00"
      "00"
      "340000"
      "00"
      " (the password shown as ********)\n";
  const std::string submit_head = "0000000400000000";
  // service type; source TON, NPI and address (none); destination TON and NPI
  const std::string body_to =
      "00"
      "000000"
      "0101";
  const std::string after_destination =
      "00"
      "400000"
      "0000"
      "00"
      "00"
      "F5"
      "00"
      "8C";
  std::string expected = bind;
  int sequence = 2;
  for (const std::string digits : {"39303137303132333435", "39303137303132333436"}) {
    const std::string body = body_to + digits + after_destination + messages[0];
    char length[9];
    std::snprintf(length, sizeof length, "%08X", static_cast<unsigned>(16 + body.size() / 2));
    char seq[9];
    std::snprintf(seq, sizeof seq, "%08X", static_cast<unsigned>(sequence++));
    expected += "submit_sm " + std::string(length) + submit_head + seq + body + "\n";
  }
  expected += "unbind 00000010000000060000000000000004\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_TRUE(smsc.Records().empty());
}

TEST_F(SendCommand, ThePasswordFromTheEnvironmentAFileOrStandardInput) {
  {
    TestSmsc smsc(Smsc("normal"));
    ASSERT_TRUE(smsc.Started()) << smsc.Error();
    EXPECT_EQ(RunSend(Send(smsc, {"--to", "+9017012345"})).status, 0);
    EXPECT_EQ(smsc.Records("bind_transmitter").at(0).Field("password"), kPassword);
  }
  logo_test::WriteFile(dir_ / "password", std::string("other1\r\nsecond line\n"));
  chmod((dir_ / "password").c_str(), 0600);
  {
    // The file goes before the environment.
    TestSmsc smsc(Smsc("normal"));
    ASSERT_TRUE(smsc.Started()) << smsc.Error();
    const SendRun run = RunSend(
        Send(smsc, {"--to", "+9017012345", "--password-file", (dir_ / "password").string()}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(smsc.Records("bind_transmitter").at(0).Field("password"), "other1");
  }
  {
    TestSmsc smsc(Smsc("normal"));
    ASSERT_TRUE(smsc.Started()) << smsc.Error();
    Launch launch;
    launch.password = std::nullopt;
    launch.input = "piped\n";
    const SendRun run =
        RunSend(Send(smsc, {"--to", "+9017012345", "--password-file", "-"}), launch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(smsc.Records("bind_transmitter").at(0).Field("password"), "piped");
  }
}

// Refused before connecting: a password file others can read, no password at all, one longer
// than SMPP allows, and fields over SMPP's lengths, each naming what is wrong.
TEST_F(SendCommand, RefusesBeforeConnecting) {
  const std::string file = (dir_ / "password").string();
  logo_test::WriteFile(dir_ / "password", std::string(kPassword) + "\n");
  chmod(file.c_str(), 0644);
  Launch no_password;
  no_password.password = std::nullopt;
  Launch too_long;
  too_long.password = "123456789";
  struct Refusal {
    std::vector<std::string> options;
    Launch launch;
    int status;
    std::string message;
  };
  const std::vector<Refusal> refusals = {
      {{"--password-file", file},
       {},
       1,
       file + " can be read by other users: chmod 600 " + file + "."},
      {{},
       no_password,
       2,
       "send needs the SMSC's password: set LOGOSCOPE_SMSC_PASSWORD or give --password-file "
       "FILE (or - for standard input)."},
      {{},
       too_long,
       1,
       "LOGOSCOPE_SMSC_PASSWORD: the password is longer than the 8 characters SMPP 3.4 "
       "allows."},
      {{"--system-id", "a-system-id-of-16"},
       {},
       2,
       "--system-id: 'a-system-id-of-16' is longer than the 15 characters SMPP 3.4 allows."},
      {{"--system-type", "type-of-13-ch"},
       {},
       2,
       "--system-type: 'type-of-13-ch' is longer than the 12 characters SMPP 3.4 allows."},
      {{"--from", "123456789012345678901"},
       {},
       2,
       "--from: '123456789012345678901' is longer than the 20 characters SMPP 3.4 allows."},
      {{"--to", "+1234567890123456789012"},
       {},
       2,
       "--to: '+1234567890123456789012' has more than the 20 digits SMPP 3.4 allows."},
      {{"--to", "0170 1234"},
       {},
       2,
       "--to: '0170 1234' is not a phone number (digits, with + before an international "
       "one)."},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.message);
    TestSmsc smsc(Smsc("normal"));
    ASSERT_TRUE(smsc.Started()) << smsc.Error();
    std::vector<std::string> options = {"--to", "+9017012345"};
    options.insert(options.end(), refusal.options.begin(), refusal.options.end());
    const SendRun run = RunSend(Send(smsc, options), refusal.launch);
    EXPECT_EQ(run.status, refusal.status);
    EXPECT_EQ(run.err, "logoscope-cli: " + refusal.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(smsc.Records().empty());
  }
}

// While send runs, its command line and its environment (the variable cleared once read)
// hold no password.
TEST_F(SendCommand, ThePasswordIsNotInTheRunningProcess) {
  TestSmsc smsc(Smsc("silent"));
  ASSERT_TRUE(smsc.Started()) << smsc.Error();
  const pid_t pid = Start(Send(smsc, {"--to", "+9017012345", "--timeout", "3"}), {});
  // Once the pictures program has replaced logoscope-cli (in the same process) and has bound.
  std::string cmdline;
  std::string environ;
  const auto proc = [&](const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (int tries = 0; tries < 100; ++tries) {
    cmdline = proc("cmdline");
    if (cmdline.find("send") != std::string::npos && !smsc.RecordsSoFar().empty()) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  environ = proc("environ");
  EXPECT_NE(cmdline.find("--system-id"), std::string::npos) << cmdline;
  EXPECT_EQ(cmdline.find(kPassword), std::string::npos);
  EXPECT_EQ(environ.find(kPassword), std::string::npos);
  const SendRun run = Finish(pid);
  EXPECT_EQ(run.status, 1);
}

// Each failure of an SMSC, one mode each: status 1, why in words, and what became of each
// message, so that nothing need be sent twice.
TEST_F(SendCommand, EachFailureOfTheSmscIsToldWithWhatWasSent) {
  struct Failure {
    const char* what;
    TestSmsc::Options smsc;
    std::vector<std::string> numbers;
    std::string out;
    std::string err;
  };
  const auto smsc = [](const char* mode, auto change) {
    TestSmsc::Options options;
    options.mode = mode;
    change(options);
    return options;
  };
  const auto as_is = [](TestSmsc::Options&) {};
  const std::string at = "logoscope-cli: the SMSC at 127.0.0.1 ";
  const std::vector<Failure> failures = {
      {"wrong password",
       smsc("normal", [](auto& o) { o.password = "right"; }),
       {"+9017012345"},
       "",
       at + "refused system ID camp or its password (ESME_RINVPASWD, 0x0000000E).\n"
            "logoscope-cli: +9017012345 1/1: not sent.\n"},
      {"unknown destination",
       smsc("normal", [](auto& o) { o.unknown = "9017000000"; }),
       {"+9017012345", "+9017000000", "+9017012346"},
       "+9017012345 1/1 msg-1\n+9017012346 1/1 msg-3\n",
       "logoscope-cli: +9017000000 1/1: the SMSC does not know +9017000000 (ESME_RINVDSTADR, "
       "0x0000000B).\n"
       "logoscope-cli: 2 of the 3 messages were accepted, listed on standard output.\n"},
      {"throttling forever",
       smsc("normal", [](auto& o) { o.throttle = -1; }),
       {"+9017012345"},
       "",
       "logoscope-cli: +9017012345 1/1: the SMSC kept throttling it, 4 tries a second apart "
       "(ESME_RTHROTTLED, 0x00000058).\n"},
      {"no answer",
       smsc("silent", as_is),
       {"+9017012345", "+9017012346"},
       "",
       at + "did not answer within 1 s.\n"
            "logoscope-cli: +9017012345 1/1: not sent.\n"
            "logoscope-cli: +9017012346 1/1: not sent.\n"
            "logoscope-cli: none of the 2 messages was accepted.\n"},
      {"closed after the bind",
       smsc("close", as_is),
       {"+9017012345"},
       "",
       at + "closed the connection.\n"
            "logoscope-cli: +9017012345 1/1: sent, but no answer came: the SMSC may have "
            "accepted it.\n"},
      {"claims 4 GB",
       smsc("huge", as_is),
       {"+9017012345"},
       "",
       at + "sent a reply that is not SMPP (a PDU of 4294967295 bytes).\n"
            "logoscope-cli: +9017012345 1/1: not sent.\n"},
      {"garbage",
       smsc("garbage", as_is),
       {"+9017012345"},
       "",
       at + "sent a reply that is not SMPP (a PDU of 1213486160 bytes).\n"
            "logoscope-cli: +9017012345 1/1: not sent.\n"},
      {"malformed",
       smsc("malformed", as_is),
       {"+9017012345"},
       "",
       at + "sent a reply that is not SMPP.\n"
            "logoscope-cli: +9017012345 1/1: not sent.\n"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    TestSmsc server(failure.smsc);
    ASSERT_TRUE(server.Started()) << server.Error();
    std::vector<std::string> options = {"--timeout", "1"};
    for (const std::string& number : failure.numbers) {
      options.insert(options.end(), {"--to", number});
    }
    const auto started = std::chrono::steady_clock::now();
    const SendRun run = RunSend(Send(server, options));
    // Every wait is bounded: the silent SMSC's timeout, throttling's three seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, failure.out);
    EXPECT_EQ(run.err, failure.err);
  }
}

// Throttled twice, then accepted: tried again, a success.
TEST_F(SendCommand, TriesAgainWhileTheSmscThrottles) {
  TestSmsc::Options options;
  options.throttle = 2;
  TestSmsc smsc(options);
  ASSERT_TRUE(smsc.Started()) << smsc.Error();
  const SendRun run = RunSend(Send(smsc, {"--to", "+9017012345"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "+9017012345 1/1 msg-3\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(smsc.Records("submit_sm").size(), 3u);
}

// A PDU that claims 4 GB ends the session at once, having allocated nothing for it: the
// command's peak memory is that of a session that went well, give or take less than 16 MB.
TEST_F(SendCommand, APduClaimingFourGigabytesCostsNoMemory) {
  TestSmsc normal(Smsc("normal"));
  ASSERT_TRUE(normal.Started()) << normal.Error();
  const SendRun sent = RunSend(Send(normal, {"--to", "+9017012345"}));
  ASSERT_EQ(sent.status, 0) << sent.err;
  TestSmsc huge(Smsc("huge"));
  ASSERT_TRUE(huge.Started()) << huge.Error();
  const auto started = std::chrono::steady_clock::now();
  const SendRun refused = RunSend(Send(huge, {"--to", "+9017012345", "--timeout", "30"}));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(refused.status, 1);
  EXPECT_LT(refused.peak_rss_kib - sent.peak_rss_kib, 16 * 1024)
      << refused.peak_rss_kib << " KiB against " << sent.peak_rss_kib;
}

// A port of 127.0.0.1 that nothing listens on: the system's reason.
TEST_F(SendCommand, AConnectionRefusedIsToldWithTheSystemsReason) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
  const std::string port = std::to_string(ntohs(address.sin_port));
  close(probe);  // bound, never listening: now closed
  const SendRun run =
      RunSend(Expand({"send", "{DB}", "2", "--network", "901-70", "--smsc", "127.0.0.1:" + port,
                      "--system-id", "camp", "--to", "+9017012345"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "logoscope-cli: couldn't connect to the SMSC at 127.0.0.1, port " + port +
                         ": Connection refused.\nlogoscope-cli: +9017012345 1/1: not sent.\n");
}

}  // namespace
}  // namespace cli_test
