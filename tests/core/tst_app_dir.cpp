#include "app/user_files.h"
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

// The folder made read-only for the test, as for an installed copy: an administrator writes in any
// folder whatever its rights, so as root it is mounted read-only onto itself instead.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() == 0)
            m_mount.emplace(folder);
        else if (::chmod(m_folder.constData(), 0555) != 0)
            m_whyNot = QStringLiteral("the folder's rights cannot be changed");
    }
    ~ReadOnlyFolder()
    {
        if (!m_mount && m_whyNot.isEmpty())
            ::chmod(m_folder.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Empty once read-only.
    QString whyNot() const { return m_mount ? m_mount->whyNotMounted() : m_whyNot; }

private:
    QByteArray m_folder;
    std::optional<ReadOnlyMount> m_mount;
    QString m_whyNot;
};

// The program's declarations, and one a new subsystem might add, in a folder of its own.
QList<UserFile> declaredFiles()
{
    return userFiles() << UserFile{u"\\Data\\Mail\\inbox.ini", FileKind::Settings};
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
                               QStringLiteral("/home/u/.local/share/velbrin/"), userFiles());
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
        const ReadOnlyFolder readOnly(program);
        if (!readOnly.whyNot().isEmpty())
            QSKIP(qPrintable(readOnly.whyNot()));

        const AppDir dir = AppDir::forProgramIn(program, user, userFiles());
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
        const AppDir::CopiedFiles again =
            AppDir::forProgramIn(program, user, userFiles()).copyFilesToUserFolder();
        QVERIFY(again.copied.isEmpty());
        QVERIFY(again.message(dir).isEmpty());
    }

    // Whatever a subsystem declares lives in the user folder of a copy whose program folder cannot
    // be written to, in a folder made ready for its saves, and the start-up removes what a save cut
    // short by a crash left beside it, and nothing else.
    void declaredFilesLiveInTheUserFolderAndLoseCrashLeftovers_data()
    {
        QTest::addColumn<int>("declared");
        const QList<UserFile> files = declaredFiles();
        for (int i = 0; i < files.size(); ++i)
            QTest::newRow(qPrintable(files[i].literal.toString())) << i;
    }
    void declaredFilesLiveInTheUserFolderAndLoseCrashLeftovers()
    {
        QFETCH(int, declared);
        const QList<UserFile> files = declaredFiles();
        const UserFile &file = files[declared];
        const QTemporaryDir scratch;
        const QString program = scratch.filePath(QStringLiteral("program"));
        const QString user = scratch.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        const ReadOnlyFolder readOnly(program);
        if (!readOnly.whyNot().isEmpty())
            QSKIP(qPrintable(readOnly.whyNot()));

        const AppDir dir = AppDir::forProgramIn(program, user, files);
        // A declared folder stands for the files saved in it.
        const QString literal = file.isFolder() ? QStringLiteral("%1\\日记%2").arg(file.literal, file.suffix)
                                                : file.literal.toString();
        const QString saved = dir.path(literal);
        QCOMPARE(saved, user + QString(literal).replace(u'\\', u'/'));
        const QString folder = QFileInfo(saved).absolutePath();
        QVERIFY(QFileInfo(folder).isDir());

        const QString name = QFileInfo(saved).fileName();
        writeFile(saved, "saved\r\n");
        writeFile(folder + QStringLiteral("/.velbrin-save-%1-a1B2c3.tmp").arg(name), "half a save");
        writeFile(folder + QStringLiteral("/.velbrin-save-%1-Zz9Yy8.tmp").arg(name), "");
        dir.removeSaveLeftovers();

        QCOMPARE(filesIn(folder), QStringList{name});
        QCOMPARE(readFile(saved), QByteArray("saved\r\n"));
    }

    // What cannot be read beside the program is not copied, and the message says so.
    void fileThatCannotBeReadIsNamed()
    {
        const QTemporaryDir scratch;
        const QString program = scratch.filePath(QStringLiteral("program"));
        const QString user = scratch.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(::mkfifo(QFile::encodeName(program + QStringLiteral("/numlist.cfg")).constData(), 0644) == 0);
        const AppDir dir(program, user, userFiles());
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
        const AppDir dir =
            AppDir::forProgramIn(scratch.path(), scratch.filePath(QStringLiteral("user")), userFiles());

        QCOMPARE(dir.userRoot(), dir.root());
        QVERIFY(dir.copyFilesToUserFolder().copied.isEmpty());
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("user"))));
    }

    void ofExecutableIsTheProgramFolder()
    {
        // The test's own folder can be written to, so the user's files stay beside the program.
        const AppDir dir = AppDir::ofExecutable(userFiles());
        QCOMPARE(dir.root(), QCoreApplication::applicationDirPath());
        QCOMPARE(dir.userRoot(), dir.root());
    }
};

QTEST_APPLESS_MAIN(TestAppDir)
#include "tst_app_dir.moc"
