// Decibel conversions and how a volume maps onto SDL_mixer's channel volume and boost.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_volume.h"

namespace zf {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

TEST(Decibels, ToLinearGain) {
    const struct {
        float db;
        float gain;
    } cases[] = {
        {0.0f, 1.0f},       {-6.0206f, 0.5f},  {-20.0f, 0.1f},     {-40.0f, 0.01f},
        {-79.9f, 1.0116e-4f},                                       // just above the floor still sounds
        {-80.0f, 0.0f},     {-120.0f, 0.0f},   {NOT_A_NUMBER, 0.0f},  // the floor and below are silence
        {0.93f, 1.1130f},                                           // above the sound's own level
        {100.0f, 15.849f},                                          // clamped to +24 dB
    };
    for (const auto& c : cases) EXPECT_NEAR(db_to_linear(c.db), c.gain, c.gain * 1e-3f + 1e-9f) << c.db << " dB";
}

TEST(Decibels, FromLinearGain) {
    const struct {
        float gain;
        float db;
    } cases[] = {
        {1.0f, 0.0f},      {0.1728f, -15.25f}, {0.4452f, -7.03f}, {0.935f, -0.58f},
        {1.113f, 0.93f},   {0.01f, -40.0f},    {0.0f, SILENCE_DB}, {-0.5f, SILENCE_DB},
    };
    for (const auto& c : cases) EXPECT_NEAR(linear_to_db(c.gain), c.db, 0.01f) << "gain " << c.gain;
}

TEST(Decibels, MixerLevelSplitsVolumeAndBoost) {
    const struct {
        float db;
        int volume;
        float boost;
    } cases[] = {
        {0.0f, 128, 1.0f},   {-6.0206f, 64, 1.0f}, {-0.58f, 120, 1.0f},
        {-40.0f, 1, 1.0f},   // 1.28 steps: the quietest step that still sounds
        {-50.0f, 0, 1.0f},   // below half a step rounds to silence
        {-80.0f, 0, 1.0f},   {-200.0f, 0, 1.0f},  {NOT_A_NUMBER, 0, 1.0f},
        {0.93f, 128, 1.1130f}, {6.0206f, 128, 2.0f},
    };
    for (const auto& c : cases) {
        MixerLevel level = mixer_level_for_db(c.db);
        EXPECT_EQ(level.volume, c.volume) << c.db << " dB";
        EXPECT_NEAR(level.boost, c.boost, 1e-3f) << c.db << " dB";
    }
}

}  // namespace
}  // namespace zf
