#pragma once

#include <cstdint>
#include <random>

namespace brevix {

// The game's random source. Reseeding mixes the seed into the current state
// instead of restarting a sequence: the game reseeds from the time of day
// several times within one clock tick (five names in a row for the
// high-score window), and those draws must not come out the same.
class RandomSource {
 public:
  // Starts from fresh entropy, so two runs do not replay each other.
  RandomSource();
  explicit RandomSource(std::uint64_t state) : engine_(state) {}

  void Reseed(double seed);
  // Uniform in [0, 1); never 1.
  double Next();

 private:
  std::mt19937_64 engine_;
};

}  // namespace brevix
