/*
 * Commands are recorded before succeeds is returned, so refused ones count too.
 */
#include "support/recording_launcher.h"

bool RecordingLauncher::start(const LaunchCommand &command)
{
    started.append(command);
    return succeeds;
}
