#pragma once

#include <QList>
#include <QString>

#include <functional>

// Named steps that run in order, each on its own (the start-up, the closing): a step that fails
// is skipped and the next one runs, and nobody is told.
class StepSequence
{
public:
    struct Step
    {
        QString name;
        std::function<bool()> run; // false when the step failed
    };

    void add(const QString &name, std::function<bool()> run);

    // Runs every step once; returns the names of the steps that failed.
    QStringList run() const;

    const QList<Step> &steps() const { return m_steps; }

private:
    QList<Step> m_steps;
};
