/*
 * Holds the header's texts and moves its progress bar. Both ways of moving it end in
 * `stepTowards`, which takes one step at once and books the next through `_nextStep`.
 */
#include "frontend/shell/frame/ScreenHeader.h"

#include "platform/Text.h"

#include <algorithm>
#include <chrono>

namespace kelvo {

namespace {

constexpr double FULL = 100;
constexpr std::chrono::milliseconds STEP_INTERVAL{10};
constexpr int STEPS_TO_A_FIGURE = 10;
constexpr int STEPS_OF_THE_ANIMATION = 600;
// Ten tenths of a real number may add up to a hair less than the number, which must not cost an eleventh step.
constexpr double ROUNDING_SLACK = 1e-9;

}  // namespace

ScreenHeader::ScreenHeader(QObject* parent) : QObject(parent), _textHorizontalAlign(u"left"_s) {}

void ScreenHeader::setText(const QString& text)
{
    _text = text;
    emit changed();
}

void ScreenHeader::setTextHorizontalAlign(const QString& alignment)
{
    _textHorizontalAlign = alignment;
    emit changed();
}

void ScreenHeader::setTextright(const QString& text)
{
    _textright = text;
    emit changed();
}

void ScreenHeader::setErrorMode()
{
    _errorMode = true;
    emit changed();
}

void ScreenHeader::setProgress(double percent)
{
    stepTowards(percent > 0 ? std::min(percent, FULL) : 0, STEPS_TO_A_FIGURE);
}

void ScreenHeader::animate()
{
    stepTowards(FULL, STEPS_OF_THE_ANIMATION);
}

void ScreenHeader::stepTowards(double target, int divisor)
{
    // The newest target wins: a step still booked for an older one is dropped.
    _nextStep.cancel();
    // The step is a share of the target, not of the distance: `setProgress(60)` at 50 gives 56,
    // then 62, which is cut to 60. `setProgress(50)` at 80 gives 85, past the target, so the bar
    // drops to 50 at once.
    _progress += target / divisor;
    if (_progress < target - ROUNDING_SLACK)
        _nextStep = scheduler().after(STEP_INTERVAL, [this, target, divisor] { stepTowards(target, divisor); });
    else
        _progress = target;
    emit progressChanged();
}

}  // namespace kelvo
