// The program's random source: a 64-bit state stepped by splitmix64. A reseed
// mixes a clock reading into the state and steps it, so two reseeds at the same
// clock reading still give different draws.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core.h"

namespace dm {

class ClockRandom : public Random {
public:
    using Clock = std::function<std::uint64_t()>;
    // The default clock is the steady clock in nanoseconds; the state starts from it.
    explicit ClockRandom(Clock clock = {});
    double uniform() override;
    void reseed() override;

private:
    std::uint64_t next();
    Clock clock_;
    std::uint64_t state_;
};

} // namespace dm
