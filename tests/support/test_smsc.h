// TestSmsc: the tests' SMSC (tests/peers/test_smsc.pl, on Debian's Net::SMPP), started on a
// free port of 127.0.0.1 for one connection, recording every PDU it receives. No test
// framework needed: the benchmarks start it too.
//
// Each record is one PDU, its command's name and its fields ("submit_sm", {"esm_class", "64"},
// ...). The SMSC ends by itself once the connection closes; the destructor waits a bounded
// time for that and ends it if it has not.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace logo_test {

struct SmscRecord {
  std::string command;
  std::map<std::string, std::string> fields;

  [[nodiscard]] std::string Field(const std::string& name) const;
};

class TestSmsc {
 public:
  struct Options {
    std::string mode = "normal";          // see test_smsc.pl
    std::string system_id;                // refuse the bind for any other, when not empty
    std::optional<std::string> password;  // refuse the bind for any other, when given
    std::string unknown;                  // the destination refused as unknown
    int throttle = 0;                     // submits throttled first; -1 for every one
  };

  explicit TestSmsc(const Options& options);
  TestSmsc(const TestSmsc&) = delete;
  TestSmsc& operator=(const TestSmsc&) = delete;
  ~TestSmsc();

  // False when the SMSC did not start (the reason is in Error()).
  [[nodiscard]] bool Started() const { return port_ != 0; }
  [[nodiscard]] const std::string& Error() const { return error_; }
  [[nodiscard]] std::uint16_t Port() const { return port_; }
  // "127.0.0.1:PORT", as --smsc takes it.
  [[nodiscard]] std::string Address() const;

  // Waits until the SMSC has ended (at most a few seconds), then gives every PDU it recorded,
  // in order.
  std::vector<SmscRecord> Records();
  // What the SMSC has recorded so far, while it runs.
  [[nodiscard]] std::vector<SmscRecord> RecordsSoFar() const;
  // The records of one command only.
  std::vector<SmscRecord> Records(const std::string& command);

 private:
  void WaitForEnd();

  ScratchFolder dir_;
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
  std::string error_;
};

}  // namespace logo_test
