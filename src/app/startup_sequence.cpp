/*
 * Collects named steps and runs them in the order they were added; no result is kept, so calling
 * run again repeats every step.
 */
#include "app/startup_sequence.h"

void StartupSequence::add(const QString &name, std::function<bool()> run)
{
    m_steps.append({name, std::move(run)});
}

QStringList StartupSequence::run() const
{
    QStringList failed;
    for (const Step &step : m_steps) {
        if (!step.run())
            failed.append(step.name);
    }
    return failed;
}

QStringList StartupSequence::names() const
{
    QStringList result;
    for (const Step &step : m_steps)
        result.append(step.name);
    return result;
}
