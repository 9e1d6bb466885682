// Small file helpers for tests: scratch folders, reading and writing whole files as bytes,
// and running a command-line tool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace logo_test {

using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
void WriteFile(const std::filesystem::path& path, std::string_view text);
Bytes ReadFile(const std::filesystem::path& path);
Bytes BytesOf(std::string_view text);

// Runs command through the shell; its exit status, or -1 when it did not exit normally.
int RunCommand(const std::string& command);
// Quotes text for the shell, so that paths with blanks or quotes pass unchanged.
std::string ShellQuote(std::string_view text);

// bytes as upper-case hex digits, two a byte, each pair after before_each.
std::string HexOf(const Bytes& bytes, std::string_view before_each = "");

}  // namespace logo_test
