#include "travel/trip.h"

#include <string>
#include <utility>

#include "core/watchers.h"
#include "travel/encounters.h"

namespace brevix {

void PauseSeconds(RuntimeServices& services, double seconds) {
  const double start = services.SteadySeconds();
  for (;;) {
    const double elapsed = services.SteadySeconds() - start;
    if (!(elapsed < seconds)) return;
    // A dialog that an event opens in here holds the pause until it closes.
    services.PumpEventsFor(seconds - elapsed);
  }
}

void Travel(GameBoard& board, RuntimeServices& services) {
  // A trip wakes the arsenal watcher just as a change of cash does.
  WatchArsenalOnCashChange(board, services);
  board.SetLocationListEnabled(false);
  SetAllButtonsEnabled(board, false);

  const std::string person = DrawEncounterName(services);
  Text remark = DrawEncounterRemark(services, board.SelectedLocation());
  for (const PriceRange& range : PriceRanges) {
    board.SetPrice(range.good, range.base + RandomIndex(services, range.spread) + 1);
  }
  // The place is read from the list again, as the encounter line always was;
  // nothing has run since the first read, so it is the same place.
  board.SetMessageLine(EncounterLine(person, board.SelectedLocation(), std::move(remark)));
  board.SetTripProgressMaximum(kTripProgressMaximum);

  for (const TripStage& stage : TripStages) {
    board.SetStageLine(stage.text);
    PauseSeconds(services, RandomIndex(services, kPauseChoices));
    board.SetTripProgressValue(stage.progress);
    services.PumpEvents();
  }

  // Read back after the last pause: a new game inside the trip keeps its count.
  board.SetDayCount(board.DayCount() + 1);
  board.SetTripProgressValue(0);
  services.PumpEvents();
  board.SetStageLine(kArrivedStage);
  SetAllButtonsEnabled(board, true);
  board.SetLocationListEnabled(true);
}

}  // namespace brevix
