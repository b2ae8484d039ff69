#pragma once

#include "platform/launcher.h"

// Starts programs as detached processes: no shell, no waiting, no handle kept.
class ProcessLauncher final : public Launcher
{
public:
    bool start(const LaunchCommand &command) override;
};
