#pragma once

#include "app/step_sequence.h"

#include <QList>
#include <QString>
#include <QTest>

#include <functional>
#include <utility>

// Runs every start-up step in its order; each watched step's effect must not hold before the step
// and must hold right after it, so that a step bound to another's work fails. Check
// QTest::currentTestFailed() after the call.
inline void checkStepsDoTheirWorkInTheirTurn(const StepSequence &sequence,
                                             const QList<std::pair<QString, std::function<bool()>>> &effects)
{
    qsizetype next = 0;
    for (const StepSequence::Step &step : sequence.steps()) {
        const bool watched = next < effects.size() && step.name == effects[next].first;
        if (watched)
            QVERIFY2(!effects[next].second(), qPrintable(step.name + " had happened before its step"));
        QVERIFY2(step.run(), qPrintable(step.name + " failed"));
        if (watched) {
            QVERIFY2(effects[next].second(), qPrintable(step.name + " did not do its work"));
            ++next;
        }
    }
    QCOMPARE(next, effects.size());
}
