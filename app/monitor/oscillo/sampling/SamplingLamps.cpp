/*
 * Holds the label numbers, height and green states of the sampling lamps, with one lamp toggled by
 * BlinkTick. SetLayout clears the states, so Set and Blink follow it.
 */
#include "app/monitor/oscillo/sampling/SamplingLamps.h"

namespace {

constexpr int kTextSampling = 2110;
constexpr int kTextWaiting = 2111;
constexpr int kTextEstablished = 2112;
constexpr int kTextEnd = 2113;
constexpr int kHeightTwoRows = 2580;
constexpr int kHeightFourRows = 3240;

}  // namespace

void SamplingLamps::SetLayout(bool triggered, SamplingMode mode)
{
    green_ = {};
    blinkOn_ = false;
    if (!triggered) {
        labels_ = {kTextSampling, kTextEnd, 0, 0, 0};
        height_ = kHeightTwoRows;
    } else if (mode == SamplingMode::After) {
        labels_ = {kTextWaiting, kTextEstablished, kTextSampling, kTextEnd, 0};
        height_ = kHeightFourRows;
    } else {
        labels_ = {kTextSampling, kTextWaiting, kTextEstablished, kTextEnd, 0};
        height_ = kHeightFourRows;
    }
}

void SamplingLamps::Set(int lamp, bool green)
{
    green_[lamp] = green;
}

void SamplingLamps::Blink(int lamp)
{
    // The lamp that blinked before keeps its last state, so a caller that wants it off or lit also
    // calls Set.
    blinking_ = lamp;
}

void SamplingLamps::BlinkTick()
{
    blinkOn_ = !blinkOn_;
    green_[blinking_] = blinkOn_;
}
