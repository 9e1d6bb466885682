// The options that say which Smart Messaging messages carry a picture, shared by the commands
// that print them and that send them:
//
//   --as operator|caller         an operator logo (the default) or a caller group graphic
//   --form single|concatenated   an operator logo as one message (the default) or in two
//   --network MCC-MNC            the network an operator logo is for
//   --reference N                0 to 255, the reference the two parts share (else chosen)
//   --invert                     swap dark and background
//
// A value that is not one of the words, or a reference out of range, is a usage error found
// while parsing; a combination with no meaning, or an operator logo without a network's code,
// is a usage error told by Check or Messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "logo/graphic_file_writer.h"
#include "logo/logo_bitmap.h"
#include "logo/short_message.h"
#include "logo/smart_messaging.h"

namespace cli {

// What an operator logo is refused with when it has no network's code to carry.
inline constexpr std::string_view kNeedsNetworkCode =
    "an operator logo needs the network's code: give --network MCC-MNC, such as 901-70";

// Where an operator logo's code may come from besides --network.
enum class NetworkCodeSource {
  kOptionOnly,      // a picture of the database, which keeps no code
  kOptionOrPicture  // a picture file, whose own code (a .nol file's) counts when not given
};

class SmartMessageOptions {
 public:
  void Declare(CLI::App& command);

  // Whether the options given make sense together, and for a picture from source; if not,
  // tells the user why (a usage error) and returns false.
  [[nodiscard]] bool Check(NetworkCodeSource source) const;

  [[nodiscard]] logo::SmartMessageKind Kind() const;
  [[nodiscard]] logo::SmartMessageForm Form() const;
  [[nodiscard]] bool Invert() const { return invert_; }

  // The messages that carry picture (which is sent as it is: the caller has inverted it
  // when Invert says so). picture_code is the code the picture's file carries, if any;
  // --network goes before it. Nothing after telling kNeedsNetworkCode, a usage error, when an
  // operator logo has neither.
  [[nodiscard]] std::optional<std::vector<logo::ShortMessage>> Messages(
      const logo::LogoBitmap& picture, std::optional<logo::NetworkCode> picture_code) const;

 private:
  // As given; the parse has checked each.
  std::string kind_ = "operator";
  std::string form_ = "single";
  std::string network_;
  std::string reference_;
  bool invert_ = false;
  CLI::Option* network_option_ = nullptr;
  CLI::Option* reference_option_ = nullptr;
};

}  // namespace cli
