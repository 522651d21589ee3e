#pragma once

#include <array>

#include "support/scripted_services.h"
#include "travel/encounters.h"
#include "travel/trip.h"

namespace brevix::testing {

// The ten numbers a trip draws, as a test chooses them: whom the player
// meets, what they say, where every price falls in its range (0 the lowest,
// just below 1 the highest), and each stage's pause in whole seconds.
struct TripScript {
  int person = 0;
  int remark = 0;
  double prices = 0;
  std::array<int, TripStages.size()> pauses = {};
};

// Random numbers that give each stage's pause this many seconds: a pause is
// 0, 1 or 2 seconds, each a third of the random range.
constexpr double PauseDraw(int seconds) { return (seconds + 0.5) / 3; }

// Queues the numbers of one trip, in the order the trip draws them.
inline void ScriptTrip(ScriptedServices& services, const TripScript& trip = {}) {
  services.QueueRandom(
      {(trip.person + 0.5) / EncounterNames.size(), (trip.remark + 0.5) / EncounterRemarks.size()});
  for (int good = 0; good < kCommodityCount; ++good) services.QueueRandom({trip.prices});
  for (const int seconds : trip.pauses) services.QueueRandom({PauseDraw(seconds)});
}

}  // namespace brevix::testing
