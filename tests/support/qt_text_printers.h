#pragma once

// Every file of the tests on Qt is compiled with this header ahead of its own
// includes, by `-include` in tests/CMakeLists.txt: a printer seen by one file
// and not by another would leave the failure messages to whichever the
// linker kept.
//
// Qt's strings print as their text, alone and in lists; a C string compared
// with one prints as its text too, not as the pointer GoogleTest would show.
// A size and a rectangle print as they are written, QSize(97, 43) and
// QRect(4, 4, 89, 85), not as their bytes.

#include <gtest/gtest-printers.h>

#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>
#include <string>

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QString& text, std::ostream* out) { *out << text; }

inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << "QSize(" << size.width() << ", " << size.height() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height()
       << ')';
}

namespace testing::internal {

template <>
class FormatForComparison<const char*, QString> {
 public:
  static std::string Format(const char* text) { return PrintToString(text); }
};

template <>
class FormatForComparison<char*, QString> {
 public:
  static std::string Format(char* text) { return PrintToString(text); }
};

}  // namespace testing::internal
