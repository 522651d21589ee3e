#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "fight/street_fight.h"
#include "support/scripted_services.h"
#include "travel/encounters.h"
#include "travel/trip.h"

namespace brevix::testing {

// The numbers a trip draws, as a test chooses them: whom the player
// meets, what they say, where every price falls in its range (0 the lowest,
// just below 1 the highest), and each stage's pause in whole seconds.
struct TripScript {
  int person = 0;
  int remark = 0;
  double prices = 0;
  std::array<int, TripStages.size()> pauses = {};
};

// The random number that picks choice `index`, counted from 0, of `count`
// equally likely ones: the middle of its share of the random range, well
// clear of either neighbour.
constexpr double Draw(int index, std::size_t count) {
  return (index + 0.5) / static_cast<double>(count);
}

// The numbers that meet person `person` and hear remark `remark`.
constexpr double PersonDraw(int person) { return Draw(person, EncounterNames.size()); }
constexpr double RemarkDraw(int remark) { return Draw(remark, EncounterRemarks.size()); }

// What remark `remark` says in English, read from the table, so that a test
// that hears it holds to the remark as the game words it.
inline std::string Remark(int remark) { return std::string(EncounterRemarks[remark].english); }

// The number that gives a stage's pause this many whole seconds.
constexpr double PauseDraw(int seconds) { return Draw(seconds, kPauseChoices); }

// The number that gives a punch row `row` of the outcomes, numbered from 1
// as the table's rows are.
constexpr double PunchDraw(int row) { return Draw(row - 1, PunchOutcomes.size()); }

// Punches on `board` for row `row` of the outcomes.
inline void PunchRow(GameBoard& board, ScriptedServices& services, int row) {
  services.QueueRandom({PunchDraw(row)});
  Punch(board, services);
}

// How many numbers a trip draws: the person, the remark, a price for each
// good, then one pause for each stage.
inline constexpr std::size_t kTripDraws = 2 + kCommodityCount + TripStages.size();

// Queues the numbers of one trip, in the order the trip draws them.
inline void ScriptTrip(ScriptedServices& services, const TripScript& trip = {}) {
  services.QueueRandom({PersonDraw(trip.person), RemarkDraw(trip.remark)});
  for (int good = 0; good < kCommodityCount; ++good) services.QueueRandom({trip.prices});
  for (const int seconds : trip.pauses) services.QueueRandom({PauseDraw(seconds)});
}

}  // namespace brevix::testing
