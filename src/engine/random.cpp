/*
 * Produces the game's random numbers. Every draw, and the one step that the constructor and each
 * reseed throw away, goes through next().
 */
#include "engine/random.h"

#include <chrono>

namespace dm {

namespace {
std::uint64_t steady_ns() {
    return static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

ClockRandom::ClockRandom(Clock clock) : clock_(clock ? std::move(clock) : Clock(steady_ns)) {
    state_ = clock_() ^ 0x6a09e667f3bcc909ull;
    next();
}

std::uint64_t ClockRandom::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double ClockRandom::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

void ClockRandom::reseed() {
    state_ ^= clock_() * 0xff51afd7ed558ccdull;
    next();
}

} // namespace dm
