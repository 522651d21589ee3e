#pragma once

// How a failing check names what a screen reader hears: {Topic::Rank,
// "Rank: Normal Dealer"}, not the topic's number. Like the other printers,
// tests/CMakeLists.txt force-includes this header (`-include`) ahead of
// every test file on the shell, so that every file prints a line alike.

#include <ostream>

#include "shell/narrator.h"

namespace brevix {

void PrintTo(Topic topic, std::ostream* out);
void PrintTo(const SpokenLine& line, std::ostream* out);

}  // namespace brevix
