#include "platform/web_engine_setup.h"

#include "platform/program_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QQuickWindow>
#include <QWebEngineProfile>

namespace {

// Read by Qt's X11 plugin when the application object is made.
constexpr char GlIntegrationVariable[] = "QT_XCB_GL_INTEGRATION";

// A graphics processor shows as a device of the kernel's rendering manager or of the vendor's own
// driver; without one, OpenGL is emulated on the processor.
bool hasGraphicsProcessor()
{
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0)
        return false;
    const QStringList renderDevices =
        QDir(QStringLiteral("/dev/dri"))
            .entryList({QStringLiteral("renderD*"), QStringLiteral("card*")}, QDir::System | QDir::Files);
    return !renderDevices.isEmpty() || QFile::exists(QStringLiteral("/dev/nvidiactl"));
#else
    return true;
#endif
}

} // namespace

void shareRenderersBySite()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --process-per-site").trimmed());
}

void prepareWebEngine()
{
    shareRenderersBySite();
    // An emulated OpenGL costs the program some 70 MiB and a tenth of a second at start for
    // pictures Qt's own software renderer draws alike; the engine then draws its pages in software,
    // without WebGL. A user who wants WebGL at that cost names a drawing backend of Qt's himself.
    if (!hasGraphicsProcessor() && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        if (qEnvironmentVariableIsEmpty(GlIntegrationVariable))
            qputenv(GlIntegrationVariable, "none");
    }
}

void startWebEngine()
{
    // The X11 plugin has read it; the programs the user starts from here must not inherit it.
    if (!hasGraphicsProcessor() && qgetenv(GlIntegrationVariable) == "none")
        qunsetenv(GlIntegrationVariable);
    QFontMetrics(programFont()).horizontalAdvance(QStringLiteral("名站导航"));
    QWebEngineProfile::defaultProfile();
}
