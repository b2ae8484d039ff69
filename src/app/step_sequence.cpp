/*
 * Runs the added steps in order; a false result only puts the step's name in the returned list.
 */
#include "app/step_sequence.h"

void StepSequence::add(const QString &name, std::function<bool()> run)
{
    m_steps.append({name, std::move(run)});
}

QStringList StepSequence::run() const
{
    QStringList failed;
    for (const Step &step : m_steps) {
        if (!step.run())
            failed.append(step.name);
    }
    return failed;
}
