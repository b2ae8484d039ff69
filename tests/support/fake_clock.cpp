/*
 * Starts the clock at the given moment, its steady count at zero.
 */
#include "support/fake_clock.h"

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}
