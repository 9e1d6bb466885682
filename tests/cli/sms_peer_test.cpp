// The short messages of sms, byte for byte against software we did not write: netpbm's
// pbmtonokia (-fmt HEX_NOL -net CODE, -fmt HEX_NGG) and gammu's gammu-smsd-inject (the files
// service, which writes each message into its outbox without a phone), for a table of
// pictures and operator codes. No peer writes the concatenated form of a 72 x 14 logo: its
// parts are joined again and compared with the Smart Messaging payload written out here.
//
// Two faults of the peers are worked around (docs/smart-messaging.md): gammu takes only the
// network codes of its own list (901-70 is not in it), and writes F where a three-digit MNC's
// third digit goes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::HexOf;
using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

struct Picture {
  std::string name;
  logo::LogoBitmap bitmap;  // empty for the lettered logo, which netpbm draws
};

struct Code {
  std::string text;      // as sms takes it
  std::string identity;  // the three bytes of TS 24.008, in hex, written out by hand
  std::string gammu;     // as gammu-smsd-inject takes it; empty when gammu does not know it
};

const std::vector<Code> kCodes = {
    {"262-42", "62F224", "262 42"},   {"901-70", "09F107", ""},
    {"001-01", "00F110", "001 01"},   {"999-99", "99F999", "999 99"},
    {"310-260", "130062", "310 260"},
};

class SmsPeers : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    for (const char* tool : {"pbmtonokia", "pbmtext", "pnmpad", "gammu-smsd-inject"}) {
      ASSERT_EQ(RunCommand(std::string("command -v ") + tool + " >/dev/null"), 0)
          << tool << " is missing: run scripts/setup";
    }
    // gammu-smsd-inject wants a phone's section even when it talks to none.
    std::filesystem::create_directories(dir_ / "outbox");
    logo_test::WriteFile(dir_ / "smsdrc",
                         "[gammu]\ndevice = /dev/null\nconnection = at\n\n"
                         "[smsd]\nservice = files\noutboxformat = detail\n"
                         "inboxpath = " +
                             (dir_ / "outbox/").string() +
                             "\noutboxpath = " + (dir_ / "outbox/").string() +
                             "\nsentsmspath = " + (dir_ / "outbox/").string() +
                             "\nerrorsmspath = " + (dir_ / "outbox/").string() + "\n");
  }

  // Runs a shell command in the test's folder; its standard output, or a failure.
  std::string Peer(const std::string& command) {
    const std::string out = (dir_ / "peer.out").string();
    const std::string log = (dir_ / "peer.log").string();
    const int status = RunCommand("cd " + ShellQuote(dir_.Path().string()) + " && (" + command +
                                  ") >" + ShellQuote(out) + " 2>" + ShellQuote(log));
    EXPECT_EQ(status, 0) << command << "\n" << TextOf(ReadFile(log));
    return TextOf(ReadFile(out));
  }

  // The picture as a raw PBM, P4, whose rows are the picture's bytes as they are: 9 a row,
  // the leftmost pixel in the most significant bit, 1 black. The lettered logo is netpbm's
  // own text, centred in 72 x 14.
  std::string WritePbm(const Picture& picture) {
    const std::string name = picture.name + ".pbm";
    if (picture.name == "lettered") {
      Peer(
          "pbmtext -builtin fixed -nomargins CampGSM | pnmpad -width 72 -height 14 -halign 0.5 "
          "-valign 0.5 >" +
          name);
    } else {
      Bytes pbm = logo_test::BytesOf("P4\n72 14\n");
      pbm.insert(pbm.end(), picture.bitmap.bytes.begin(), picture.bitmap.bytes.end());
      logo_test::WriteFile(dir_ / name, pbm);
    }
    return name;
  }

  // The picture's 126 bytes, from the PBM's rows.
  Bytes PictureBytes(const std::string& pbm) {
    const Bytes file = ReadFile(dir_ / pbm);
    EXPECT_GE(file.size(), logo::kPictureBytes);
    return Bytes(file.end() - static_cast<std::ptrdiff_t>(logo::kPictureBytes), file.end());
  }

  // The lines sms prints for file, each a message in hex.
  std::vector<std::string> Sms(const std::string& file, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"sms", "{DIR}/" + file};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const CliResult result = Run(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    EXPECT_TRUE(result.out.ends_with('\n'));
    return lines;
  }

  // What gammu-smsd-inject writes of the Nokia file made from pbm: the header and the user
  // data of its one message, in hex, after checking that it goes as 8-bit data of class 1.
  std::string Gammu(const std::string& kind, const std::string& pbm, const std::string& code) {
    const std::string file = pbm + (kind == "OPERATOR" ? ".nol" : ".ngg");
    std::filesystem::remove_all(dir_ / "outbox");
    std::filesystem::create_directory(dir_ / "outbox");
    Peer("pbmtonokia -fmt " + std::string(kind == "OPERATOR" ? "NOL" : "NGG") + " " + pbm + " >" +
         file + " && gammu-smsd-inject -c smsdrc " + kind + " 123456 " + file +
         (code.empty() ? "" : " -netcode " + ShellQuote(code)));
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "outbox")) {
      written.push_back(entry.path());
    }
    EXPECT_EQ(written.size(), 1u);
    if (written.size() != 1) {
      return {};
    }
    std::map<std::string, std::string> fields;
    std::istringstream in(TextOf(ReadFile(written[0])));
    for (std::string line; std::getline(in, line);) {
      // gammu ends its lines with CR LF.
      if (line.ends_with('\r')) {
        line.pop_back();
      }
      if (const std::size_t at = line.find(" = "); at != std::string::npos) {
        fields[line.substr(0, at)] = line.substr(at + 3);
      }
    }
    EXPECT_EQ(fields["Coding"], "8bit");
    EXPECT_EQ(fields["Class"], "1");
    EXPECT_EQ(fields.count("Text02"), 0u);
    return fields["UDH"] + fields["Text00"] + fields["Text01"];
  }

  std::vector<Picture> Pictures() const {
    return {{"pattern", PatternPicture()},
            {"dark", logo_test::AllDarkPicture()},
            {"blank", logo::LogoBitmap{}},
            {"lettered", {}}};
  }
};

TEST_F(SmsPeers, SingleOperatorLogoIsWhatNetpbmAndGammuSend) {
  for (const Picture& picture : Pictures()) {
    const std::string pbm = WritePbm(picture);
    const std::string bitmap = "00480E01" + HexOf(PictureBytes(pbm));
    for (const Code& code : kCodes) {
      SCOPED_TRACE(picture.name + " " + code.text);
      const std::vector<std::string> sms = Sms(pbm, {"--network", code.text});
      ASSERT_EQ(sms.size(), 1u);
      EXPECT_EQ(sms[0], "06050415820000" + code.identity + bitmap);
      EXPECT_EQ(sms[0], Peer("pbmtonokia -fmt HEX_NOL -net " + code.identity + " " + pbm));
      if (code.gammu.empty()) {
        continue;
      }
      std::string expected = sms[0];
      if (code.text.size() == 7) {
        // gammu's fault: F where the MNC's third digit goes.
        expected[14 + 2] = 'F';
      }
      EXPECT_EQ(Gammu("OPERATOR", pbm, code.gammu), expected);
    }
  }
}

TEST_F(SmsPeers, CallerGroupGraphicIsWhatNetpbmAndGammuSend) {
  for (const Picture& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    const std::string pbm = WritePbm(picture);
    const std::vector<std::string> sms = Sms(pbm, {"--as", "caller"});
    ASSERT_EQ(sms.size(), 1u);
    EXPECT_EQ(sms[0],
              "06050415830000"
              "00480E01" +
                  HexOf(PictureBytes(pbm)));
    EXPECT_EQ(sms[0], Peer("pbmtonokia -fmt HEX_NGG " + pbm));
    EXPECT_EQ(Gammu("CALLER", pbm, ""), sms[0]);
  }
}

TEST_F(SmsPeers, ConcatenatedOperatorLogoJoinsIntoTheSmartMessagingPayload) {
  for (const Picture& picture : Pictures()) {
    const std::string pbm = WritePbm(picture);
    // Every reference once, at the ends and between.
    const std::vector<std::string> references = {"0", "77", "255", "1", "128"};
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
      const Code& code = kCodes[i];
      const std::string& reference = references[i];
      SCOPED_TRACE(picture.name + " " + code.text + " reference " + reference);
      const std::vector<std::string> sms =
          Sms(pbm, {"--network", code.text, "--form", "concatenated", "--reference", reference});
      ASSERT_EQ(sms.size(), 2u);
      const std::string rr = HexOf({static_cast<std::uint8_t>(std::stoi(reference))});
      std::string payload;
      for (std::size_t part = 0; part < 2; ++part) {
        const std::string header = "0B0504158200000003" + rr + "020" + std::to_string(part + 1);
        ASSERT_TRUE(sms[part].starts_with(header)) << sms[part];
        EXPECT_EQ(sms[part].size(), 2 * (12 + (part == 0 ? 128u : 7u)));
        payload += sms[part].substr(header.size());
      }
      EXPECT_EQ(payload, "30" + code.identity + "0A" + "00480E01" + HexOf(PictureBytes(pbm)));
    }
  }
}

}  // namespace
}  // namespace cli_test
