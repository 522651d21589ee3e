#pragma once

// Every test file is compiled with this header ahead of its own includes, by
// `-include` in tests/CMakeLists.txt, so that all of them print texts alike.
//
// GoogleTest prints a C string, a literal included, as a bare pointer when it
// is compared with anything but a std::string: "Which is: 0x5625f48d74d6".
// The game's texts are often std::string_view; compared with one, a C string
// prints as its text.

#include <gtest/gtest-printers.h>

#include <string>
#include <string_view>

namespace testing::internal {

template <>
class FormatForComparison<const char*, std::string_view> {
 public:
  static std::string Format(const char* text) { return PrintToString(text); }
};

template <>
class FormatForComparison<char*, std::string_view> {
 public:
  static std::string Format(char* text) { return PrintToString(text); }
};

}  // namespace testing::internal
