#pragma once

#include <QString>

class QCoreApplication;

// Installs Qt's own Simplified-Chinese translations, so that standard buttons and common dialogs
// read 是, 否, 确定, 取消, with the few texts they lack filled in. Looks beside the program first,
// then where Qt keeps them.
// False when the base translation could not be found.
bool installChineseTranslations(QCoreApplication &app, const QString &appDir);
