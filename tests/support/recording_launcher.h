#pragma once

#include "platform/launcher.h"

#include <QList>

// Records every command instead of starting it; answers with `succeeds`.
class RecordingLauncher final : public Launcher
{
public:
    bool start(const LaunchCommand &command) override;

    QList<LaunchCommand> started;
    bool succeeds = true;
};
