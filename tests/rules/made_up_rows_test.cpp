#include "highscores/made_up_rows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scripted_services.h"
#include "support/scripted_trip.h"

namespace brevix {
namespace {

using testing::PersonDraw;
using testing::ScriptedServices;

using Scores = std::array<std::string, kMadeUpRowCount>;

// Five names, each after its own reseed, then one v without a reseed; the
// ends of the random range give v of 1 and 9, which every row shares.
TEST(MakeUpRows, DrawsFiveNamesThenOneSharedV) {
  const std::pair<double, Scores> extremes[] = {
      {0.0, {"8991", "6933", "3442", "4810", "1785"}},
      {std::nextafter(1.0, 0.0), {"8999", "6941", "3450", "4818", "1793"}},
  };
  for (const auto& [random, scores] : extremes) {
    SCOPED_TRACE(scores[0]);
    ScriptedServices services;
    services.QueueRandom(
        {PersonDraw(14), PersonDraw(15), PersonDraw(14), PersonDraw(69), 0.0, random});

    const MadeUpRows rows = MakeUpRows(services);

    EXPECT_EQ(rows.names, (std::array<std::string, kMadeUpRowCount>{
                              "Some guy", "The Police", "Some guy", "Goldie Lox", "Bob"}));
    EXPECT_EQ(rows.scores, scores);
    EXPECT_EQ(services.ReseedPositions(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(services.RandomsDrawn(), kMadeUpRowCount + 1u);
  }
}

}  // namespace
}  // namespace brevix
