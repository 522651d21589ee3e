#include <gtest/gtest.h>

#include <cmath>

#include "highscores/made_up_rows.h"
#include "support/scripted_services.h"

namespace brevix {
namespace {

using testing::ScriptedServices;

// Five names, each after its own reseed, then one v without a reseed; the
// ends of the random range give v of 1 and 9.
TEST(MakeUpRows, DrawsFiveNamesThenOneSharedV) {
  const std::pair<double, int> extremes[] = {{0.0, 1}, {std::nextafter(1.0, 0.0), 9}};
  for (const auto& [random, v] : extremes) {
    SCOPED_TRACE(v);
    ScriptedServices services;
    services.QueueRandom({14.5 / 70, 15.5 / 70, 14.5 / 70, 69.5 / 70, 0.0, random});

    const MadeUpRows rows = MakeUpRows(services);

    EXPECT_EQ(rows.names, (std::array<std::string, 5>{"Some guy", "The Police", "Some guy",
                                                      "Goldie Lox", "Bob"}));
    const std::array<std::string, 5> scores = {
        std::to_string(8990 + v), std::to_string(6932 + v), std::to_string(3441 + v),
        std::to_string(4809 + v), std::to_string(1784 + v)};
    EXPECT_EQ(rows.scores, scores);
    EXPECT_EQ(services.ReseedPositions(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(services.RandomsDrawn(), 6u);
  }
}

}  // namespace
}  // namespace brevix
