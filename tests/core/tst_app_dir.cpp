#include "core/app_dir.h"
#include <QTest>

class TestAppDir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void path_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("path");
        QTest::newRow("settings") << "/opt/velbrin"
                                  << "\\vlbr.ini"
                                  << "/opt/velbrin/vlbr.ini";
        QTest::newRow("nested") << "/opt/velbrin"
                                << "\\Data\\Nav1\\DH3.htm"
                                << "/opt/velbrin/Data/Nav1/DH3.htm";
        QTest::newRow("folder literal") << "/opt/velbrin"
                                        << "\\Data\\Txt\\"
                                        << "/opt/velbrin/Data/Txt/";
        QTest::newRow("skin with slash") << "/opt/velbrin"
                                         << "/velbrin.skin"
                                         << "/opt/velbrin/velbrin.skin";
        QTest::newRow("root with trailing separator") << "/opt/velbrin/"
                                                      << "\\ABC.ini"
                                                      << "/opt/velbrin/ABC.ini";
        QTest::newRow("chinese folder") << "/home/用户/网址导航"
                                        << "\\numlist.cfg"
                                        << "/home/用户/网址导航/numlist.cfg";
    }
    void path()
    {
        QFETCH(QString, root);
        QFETCH(QString, literal);
        QFETCH(QString, path);
        QCOMPARE(AppDir(root).path(literal), path);
    }

    // An installed copy: what the program writes goes to the user's folder, the rest is shipped.
    void userFilesGoToTheUserFolder_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("path");
        QTest::newRow("settings") << "\\vlbr.ini"
                                  << "/home/u/.local/share/velbrin/vlbr.ini";
        QTest::newRow("favourites") << "\\numlist.cfg"
                                    << "/home/u/.local/share/velbrin/numlist.cfg";
        QTest::newRow("reminders") << "\\ABC.ini"
                                   << "/home/u/.local/share/velbrin/ABC.ini";
        QTest::newRow("note index") << "\\Txt.ini"
                                    << "/home/u/.local/share/velbrin/Txt.ini";
        QTest::newRow("note folder") << "\\Data\\Txt\\"
                                     << "/home/u/.local/share/velbrin/Data/Txt/";
        QTest::newRow("a note") << "\\Data\\Txt\\日记.txt"
                                << "/home/u/.local/share/velbrin/Data/Txt/日记.txt";
        QTest::newRow("link list") << "\\Data\\Nav1\\sycx.txt"
                                   << "/usr/lib/velbrin/Data/Nav1/sycx.txt";
        QTest::newRow("skin") << "/velbrin.skin"
                              << "/usr/lib/velbrin/velbrin.skin";
        QTest::newRow("a page") << "\\Data\\Txtbook.htm"
                                << "/usr/lib/velbrin/Data/Txtbook.htm";
        QTest::newRow("cursor") << "\\hand0.cur"
                                << "/usr/lib/velbrin/hand0.cur";
    }
    void userFilesGoToTheUserFolder()
    {
        QFETCH(QString, literal);
        QFETCH(QString, path);
        const AppDir installed(QStringLiteral("/usr/lib/velbrin"),
                               QStringLiteral("/home/u/.local/share/velbrin/"));
        QCOMPARE(installed.path(literal), path);
        // A copy the user can write to keeps every file beside the program.
        QCOMPARE(AppDir(QStringLiteral("/media/usb/velbrin")).path(literal),
                 "/media/usb/velbrin" + QString(literal).replace(u'\\', u'/'));
    }

    void rootHasNoTrailingSeparator()
    {
        QCOMPARE(AppDir(QStringLiteral("/opt/velbrin///")).root(), QStringLiteral("/opt/velbrin"));
    }

    void ofExecutableIsTheProgramFolder()
    {
        // The test's own folder can be written to, so the user's files stay beside the program.
        const AppDir dir = AppDir::ofExecutable();
        QCOMPARE(dir.root(), QCoreApplication::applicationDirPath());
        QCOMPARE(dir.userRoot(), dir.root());
    }
};

QTEST_APPLESS_MAIN(TestAppDir)
#include "tst_app_dir.moc"
