#pragma once

#include "core/user_file.h"

#include <QList>

// Every file the program writes for the user, as the subsystems that keep them declare them: the
// one list the program folder (AppDir) is built with, so that each of them lives in the user
// folder, is copied there from a read-only program folder and loses a crashed save's leftovers.
QList<UserFile> userFiles();
