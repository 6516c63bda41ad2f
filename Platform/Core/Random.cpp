#include "Platform/Core/Random.h"

#include <random>

namespace pw {
namespace {

std::mt19937 s_generator{std::random_device{}()};

} // namespace

void Random::Seed(std::uint32_t seed) {
    s_generator.seed(seed);
}

int Random::Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(s_generator) : min;
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(s_generator()) / static_cast<float>(std::mt19937::max()));
}

} // namespace pw
