#include "core/app_dir.h"
#include "support/read_only_mount.h"
#include <QTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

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

    // A copy in a folder that cannot be written to keeps the user's files in the user folder; those
    // it kept beside itself until then are copied there at that first start, and the user is told.
    void readOnlyProgramFolderCopiesTheUsersFiles()
    {
        const QTemporaryDir scratch;
        const QString program = scratch.filePath(QStringLiteral("program"));
        const QString user = scratch.filePath(QStringLiteral("user"));
        // GBK bytes as the program writes them: 中文, and a note index of two titles.
        const QList<std::pair<QString, QByteArray>> besideProgram = {
            {QStringLiteral("/vlbr.ini"), "[Information]\r\n\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"},
            {QStringLiteral("/numlist.cfg"), "[MEUserData]\r\nIncout=0\r\n"},
            {QStringLiteral("/ABC.ini"), "[\xCD\xB3\xBC\xC6\xCF\xEE]\r\n"},
            {QStringLiteral("/Txt.ini"), "\xBB\xE1\xD2\xE9\xBC\xC7\xC2\xBC\r\na\r\n"},
            {QStringLiteral("/Data/Txt/会议记录.txt"), "\xD6\xD0\xCE\xC4\r\n"},
            {QStringLiteral("/Data/Txt/a.txt"), "a\r\n"},
        };
        for (const auto &[name, bytes] : besideProgram)
            writeFile(program + name, bytes);
        // The user folder already holds reminders of its own, which must stay as they are.
        writeFile(user + QStringLiteral("/ABC.ini"), "[own]\r\n");
        std::optional<ReadOnlyMount> mount;
        if (::geteuid() == 0) {
            // An administrator writes in any folder whatever its rights; a read-only mount holds.
            mount.emplace(program);
            if (!mount->whyNotMounted().isEmpty())
                QSKIP(qPrintable(mount->whyNotMounted()));
        } else {
            QVERIFY(::chmod(QFile::encodeName(program).constData(), 0555) == 0);
        }

        const AppDir dir = AppDir::forProgramIn(program, user);
        const AppDir::CopiedFiles copied = dir.copyFilesToUserFolder();

        QCOMPARE(dir.userRoot(), user);
        QCOMPARE(copied.copied, QStringList({"\\vlbr.ini", "\\numlist.cfg", "\\Txt.ini", "\\Data\\Txt\\a.txt",
                                             "\\Data\\Txt\\会议记录.txt"}));
        QVERIFY(copied.notCopied.isEmpty());
        for (const auto &[name, bytes] : besideProgram) {
            QCOMPARE(readFile(program + name), bytes);
            if (name != QStringLiteral("/ABC.ini"))
                QCOMPARE(readFile(user + name), bytes);
        }
        QCOMPARE(readFile(user + QStringLiteral("/ABC.ini")), QByteArray("[own]\r\n"));
        QCOMPARE(filesIn(user), QStringList({"ABC.ini", "Txt.ini", "numlist.cfg", "vlbr.ini"}));
        QCOMPARE(
            copied.message(dir),
            QStringLiteral("程序所在的文件夹 %1 不能写入，您的设置、收藏、提醒和记事从现在起保存在 %2。\n"
                           "程序旁边原有的 5 个文件已复制到那里，原来的文件保持不变。")
                .arg(program, user));

        // Told once: at the next start everything is there already.
        const AppDir::CopiedFiles again = AppDir::forProgramIn(program, user).copyFilesToUserFolder();
        QVERIFY(again.copied.isEmpty());
        QVERIFY(again.message(dir).isEmpty());
        if (!mount)
            ::chmod(QFile::encodeName(program).constData(), 0755);
    }

    // What cannot be read beside the program is not copied, and the message says so.
    void fileThatCannotBeReadIsNamed()
    {
        const QTemporaryDir scratch;
        const QString program = scratch.filePath(QStringLiteral("program"));
        const QString user = scratch.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(::mkfifo(QFile::encodeName(program + QStringLiteral("/numlist.cfg")).constData(), 0644) == 0);
        const AppDir dir(program, user);
        QVERIFY(QDir().mkpath(user));

        const AppDir::CopiedFiles copied = dir.copyFilesToUserFolder();

        QVERIFY(copied.copied.isEmpty());
        QCOMPARE(copied.notCopied,
                 QStringList{
                     QStringLiteral("numlist.cfg：它不是普通文件，而是文件夹、管道、设备或指向它们的链接")});
        QVERIFY(copied.message(dir).endsWith(QStringLiteral("\n以下文件没能复制：\n") +
                                             copied.notCopied.first()));
        QVERIFY(filesIn(user).isEmpty());
    }

    void writableProgramFolderKeepsTheFilesBesideIt()
    {
        const QTemporaryDir scratch;
        writeFile(scratch.filePath(QStringLiteral("vlbr.ini")), "[a]\r\n");
        const AppDir dir = AppDir::forProgramIn(scratch.path(), scratch.filePath(QStringLiteral("user")));

        QCOMPARE(dir.userRoot(), dir.root());
        QVERIFY(dir.copyFilesToUserFolder().copied.isEmpty());
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("user"))));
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
