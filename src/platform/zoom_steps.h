#pragma once

#include <QtGlobal>

// The zoom factors a view steps through: tenths, as the engine's own Ctrl+wheel zoom steps,
// within the engine's limits of 25 % and 500 %. A factor the wheel left a little off a tenth
// (1.3000000045) steps from that tenth; one between tenths (0.25) steps to the next one.
namespace ZoomSteps {

constexpr qreal Smallest = 0.25;
constexpr qreal Largest = 5.0;
constexpr qreal Normal = 1.0;

qreal zoomedIn(qreal factor);
qreal zoomedOut(qreal factor);

} // namespace ZoomSteps
