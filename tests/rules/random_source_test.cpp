#include "core/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "travel/encounters.h"

namespace brevix {
namespace {

// The game reseeds from the clock several times within one tick; if a
// reseed restarted the sequence, those draws would all come out the same.
TEST(RandomSource, ReseedsWithOneClockValueStillGiveIndependentDraws) {
  RandomSource random(2024);
  std::set<int> names;
  for (int draw = 0; draw < 5; ++draw) {
    random.Reseed(43200.25);
    names.insert(static_cast<int>(random.Next() * EncounterNames.size()));
  }
  EXPECT_GE(names.size(), 4u);

  RandomSource same_start(7);
  RandomSource other_start(7);
  same_start.Reseed(100);
  other_start.Reseed(101);
  EXPECT_NE(same_start.Next(), other_start.Next());
}

// Each run starts from fresh entropy: a punch at the first stop, drawn
// before any reseed, must not come out the same in every game.
TEST(RandomSource, TwoFreshSourcesDoNotReplayEachOther) {
  RandomSource first;
  RandomSource second;
  EXPECT_NE(first.Next(), second.Next());
}

// Every index floor(r * n) must come up about equally often, and r never
// reaches 1 (which would give index n, past the end of a table).
TEST(RandomSource, DrawsUniformlyBelowOne) {
  RandomSource random(99);
  constexpr int kDraws = 200000;
  std::array<int, 10> buckets{};
  double lowest = 1, highest = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    const double r = random.Next();
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    ++buckets.at(static_cast<std::size_t>(r * buckets.size()));
  }
  EXPECT_GE(lowest, 0.0);
  EXPECT_LT(highest, 1.0);
  for (const int count : buckets) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

}  // namespace
}  // namespace brevix
