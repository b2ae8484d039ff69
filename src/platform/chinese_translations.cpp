/*
 * Installs a fallback translator, then for each of two Qt translation files the first copy that
 * loads. Qt asks the translator installed last first, which is why the fallback goes in before the
 * others.
 */
#include "platform/chinese_translations.h"

#include "platform/missing_qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installChineseTranslations(QCoreApplication &app, const QString &appDir)
{
    // First, so that Qt's own translations are asked before it.
    QCoreApplication::installTranslator(new MissingQtTranslations(&app));
    const QStringList folders = {appDir + QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    bool baseFound = false;
    for (const QString &name : {QStringLiteral("qtbase_zh_CN"), QStringLiteral("qtwebengine_zh_CN")}) {
        for (const QString &folder : folders) {
            auto *translator = new QTranslator(&app);
            if (translator->load(name, folder)) {
                QCoreApplication::installTranslator(translator);
                // Only qtbase decides the result; a missing qtwebengine file does not make it
                // false.
                baseFound = baseFound || name == QLatin1String("qtbase_zh_CN");
                break;
            }
            // A translator that failed to load would otherwise stay a child of the application
            // until exit.
            delete translator;
        }
    }
    return baseFound;
}
