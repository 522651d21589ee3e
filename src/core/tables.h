#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace brevix {

// Builds the constexpr tables whose rows follow from another table, such as
// the buttons from the goods: the rows have no empty value to start from and
// fill in, so each is made in its place.

// A table of `Count` rows, the row at `at` being `make_row(at)`.
template <std::size_t Count, typename MakeRow>
constexpr auto TableOf(MakeRow make_row) {
  const auto rows = [&]<std::size_t... At>(std::index_sequence<At...>) {
    return std::array{make_row(At)...};
  };
  return rows(std::make_index_sequence<Count>());
}

// The rows of every part, part after part.
template <typename Row, std::size_t... Counts>
constexpr std::array<Row, (Counts + ...)> Joined(const std::array<Row, Counts>&... parts) {
  std::array<const Row*, (Counts + ...)> in_order{};
  std::size_t next = 0;
  const auto take = [&](const auto& part) {
    for (const Row& row : part) in_order[next++] = &row;
  };
  (take(parts), ...);
  return TableOf<(Counts + ...)>([&](std::size_t at) { return *in_order[at]; });
}

}  // namespace brevix
