/*
 * Starts a LaunchCommand as a detached process and reports only whether it started, not how it
 * ended.
 */
#include "platform/process_launcher.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool ProcessLauncher::start(const LaunchCommand &command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
#ifdef Q_OS_WIN
    // Windows ignores wShowWindow without this flag; ShowMode's values go in unconverted, so they
    // must equal the SW_ constants.
    process.setCreateProcessArgumentsModifier([show = command.show](QProcess::CreateProcessArguments *args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = WORD(show);
    });
#endif
    return process.startDetached();
}
