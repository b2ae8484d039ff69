#include "app/form1.h"
#include "app/program_lifetime.h"
#include "app/program_services.h"
#include "app/single_instance.h"
#include "app/user_files.h"
#include "platform/chinese_translations.h"
#include "platform/process_launcher.h"
#include "platform/program_font.h"
#include "platform/web_engine_setup.h"
#include "search/search_engines.h"

#include <QApplication>
#include <QLocale>

int main(int, char *argv[])
{
    prepareWebEngine();
    // The program takes no arguments, and a shortcut may carry any: Qt and the web engine get
    // only the program's name, so that "-reverse" or "-platform" cannot change what starts.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Velbrin"));
    // The program speaks Chinese whatever the system's language: dates, numbers and the web
    // engine's own pages (a site that cannot be reached) follow this locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const AppDir appDir = AppDir::ofExecutable(userFiles());
    // A second start brings the running copy's window back instead of starting another.
    SingleInstance instance(SingleInstance::nameFor(appDir));
    if (instance.handOverToRunningCopy())
        return 0;
    // A save cut short by a crash leaves its temporary beside the file; they must not pile up.
    appDir.removeSaveLeftovers();
    // A program folder that cannot be written to must not hide the files the user kept in it.
    const AppDir::CopiedFiles copied = appDir.copyFilesToUserFolder();
    installChineseTranslations(app, appDir.root());

    QApplication::setFont(programFont());
    startWebEngine();

    ProcessLauncher launcher;
    ProgramServices program(appDir, launcher);

    Form1 form(program.services(), VendorSite{}, SearchEngineSettings{});
    ProgramLifetime lifetime(form, instance);
    QObject::connect(&form, &Form1::closing, &lifetime, &ProgramLifetime::mainWindowCloses);
    QObject::connect(&instance, &SingleInstance::startedAgain, &form, &Form1::bringBack);
    instance.listen();
    program.setParentWindow(&form);
    if (const QString where = copied.message(appDir); !where.isEmpty())
        program.services().messages.information(where);
    form.load();
    return app.exec();
}
