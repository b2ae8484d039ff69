#include "platform/web_engine_setup.h"

#include "platform/program_font.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QWebEngineProfile>

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --process-per-site").trimmed());
}

void startWebEngine()
{
    QFontMetrics(programFont()).horizontalAdvance(QStringLiteral("名站导航"));
    QWebEngineProfile::defaultProfile();
}
