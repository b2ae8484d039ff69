#pragma once

#include <QList>
#include <QString>

#include <functional>

// Steps that run in order, each on its own: a step that fails is skipped and the next one runs,
// and nobody is told.
class StartupSequence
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

    QStringList names() const;

private:
    QList<Step> m_steps;
};
