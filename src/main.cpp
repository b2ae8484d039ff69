#include "browser.h"
#include "chinese_translations.h"
#include "form1.h"
#include "palette_skin.h"
#include "process_launcher.h"
#include "qt_file_dialogs.h"
#include "qt_message_boxes.h"
#include "services.h"
#include "system_clock.h"
#include "web_engine_setup.h"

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
