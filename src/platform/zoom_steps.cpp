#include "platform/zoom_steps.h"

#include <cmath>

namespace ZoomSteps {

namespace {

// Within this much of a tenth a factor counts as that tenth.
constexpr qreal Slack = 0.01;

// A step past a limit leaves the factor as it is, as the engine ignores a factor out of range.
qreal limited(qreal factor, qreal next)
{
    return next < Smallest || next > Largest ? factor : next;
}

} // namespace

qreal zoomedIn(qreal factor)
{
    return limited(factor, (std::floor(factor * 10 + Slack) + 1) / 10);
}

qreal zoomedOut(qreal factor)
{
    return limited(factor, (std::ceil(factor * 10 - Slack) - 1) / 10);
}

} // namespace ZoomSteps
