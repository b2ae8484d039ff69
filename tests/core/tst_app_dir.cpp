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

    void rootHasNoTrailingSeparator()
    {
        QCOMPARE(AppDir(QStringLiteral("/opt/velbrin///")).root(), QStringLiteral("/opt/velbrin"));
    }

    void ofExecutableIsTheProgramFolder()
    {
        QCOMPARE(AppDir::ofExecutable().root(), QCoreApplication::applicationDirPath());
    }
};

QTEST_APPLESS_MAIN(TestAppDir)
#include "tst_app_dir.moc"
