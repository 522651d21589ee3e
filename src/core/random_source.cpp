#include "core/random_source.h"

#include <bit>

namespace brevix {
namespace {

// SplitMix64's finaliser: spreads every bit of the input over the output.
constexpr std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace

RandomSource::RandomSource() {
  std::random_device entropy;
  engine_.seed((std::uint64_t{entropy()} << 32) | entropy());
}

void RandomSource::Reseed(double seed) {
  // The next output of the old state goes into the new one, so a repeated
  // seed still lands somewhere new.
  engine_.seed(Mix(engine_() ^ std::bit_cast<std::uint64_t>(seed)));
}

double RandomSource::Next() {
  // The top 53 bits scaled by 2^-53: every double in [0, 1) on a 2^-53 grid.
  constexpr double kScale = 0x1.0p-53;
  return static_cast<double>(engine_() >> 11) * kScale;
}

}  // namespace brevix
