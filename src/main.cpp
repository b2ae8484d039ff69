#include "app/form1.h"
#include "core/system_clock.h"
#include "platform/browser.h"
#include "platform/chinese_translations.h"
#include "platform/palette_skin.h"
#include "platform/process_launcher.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/services.h"
#include "platform/web_engine_setup.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velbrin"));
    // The program speaks Chinese whatever the system's language: dates, numbers and the web
    // engine's own pages (a site that cannot be reached) follow this locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const AppDir appDir = AppDir::ofExecutable();
    installChineseTranslations(app, appDir.root());

    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    QApplication::setFont(font);

    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    ProcessLauncher launcher;
    SystemClock clock;
    PaletteSkin skin;
    Browser browser(launcher, messages, PlatformCommands(PlatformCommands::currentOs()));
    Services services{appDir, FixedSettings{}, messages, dialogs, launcher, browser, clock, skin};

    Form1 form(services);
    messages.setParentWindow(&form);
    dialogs.setParentWindow(&form);
    form.load();
    return app.exec();
}
