#pragma once

#include "core/launch_command.h"

// Starts outside programs without waiting for them.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // False when the program could not be started.
    virtual bool start(const LaunchCommand &command) = 0;
};
