#include "app/form1.h"
#include "core/gbk_codec.h"
#include "core/profile_file.h"
#include "favorites/favorites_file.h"
#include "notes/note_store.h"
#include "notes/notes_panel.h"
#include "platform/clickable_label.h"
#include "reminders/reminder_file.h"
#include "settings/startup_settings.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/small_tmpfs.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The program's files as users bring them: saved by an editor as UTF-8 or UTF-16 with a
// byte-order mark, or replaced by a pipe, a device or a file far too large. What the program
// reads of them, what it tells the user, and that it never writes over a file it could not read.
namespace {

constexpr qint64 MiB = 1024 * 1024;

const QString Favourites =
    u"[MEUserData]\r\nIncout=2\r\n[1]\r\nImis1=http://news.cn\r\nImis2=新闻\r\nImis3=G\r\n"
    u"[2]\r\nImis1=http://music.cn\r\nImis2=音乐\r\nImis3=M\r\n"_s;
const QList<Favorite> FavouriteEntries = {{u"http://news.cn"_s, u"新闻"_s, u"G"_s},
                                          {u"http://music.cn"_s, u"音乐"_s, u"M"_s}};
// The worked example of the reminder file.
const QString Reminders =
    u"[统计项]\r\n总行数=2\r\n总列数=3\r\n[第1行]\r\n第1列=2\r\n第2列=2013-05-24 14:05:00\r\n"
    u"第3列=会议马上开始!准备出发\r\n第4列=暂无\r\n[第2行]\r\n第1列=1\r\n第2列=2013-05-25 9:30:00\r\n"
    u"第3列=记得还贷款.. - -\r\n第4列=带上银行卡\r\n"_s;
const QList<ReminderRow> ReminderRows = {
    {u"2"_s, u"2013-05-24 14:05:00"_s, u"会议马上开始!准备出发"_s, u"暂无"_s},
    {u"1"_s, u"2013-05-25 9:30:00"_s, u"记得还贷款.. - -"_s, u"带上银行卡"_s}};
const QString Settings =
    u"[Information]\r\n检测更新=是\r\n[自定皮肤]\r\n颜色=-35\r\n色调=20\r\n亮度=-10\r\n"_s;
const QString NoteIndex = u"会议记录\r\n想法\r\n"_s;
const QString Note = u"你好，世界\r\n"_s;

enum class NoteFault
{
    ReadOnlyNote,  // the note to be replaced is read-only
    ReadOnlyIndex, // the note index is read-only
    FullDisk,      // the disk holding the notes is full
    PipeOpened,    // the file chosen in 打开 is a pipe
    HugeOpened,    // the file chosen in 打开 is larger than a note may be
};

enum class Encoding
{
    Gbk,
    Utf8,
    Utf16LE,
    Utf16BE,
};

// The text as an editor saves it: GBK as the program writes, or with a byte-order mark.
QByteArray saved(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Gbk:
        return GbkCodec::encode(text);
    case Encoding::Utf8:
        return QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::WriteBom)(text);
    case Encoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(text);
    case Encoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom)(text);
    }
    return {};
}

void addEncodings()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8 with its mark") << int(Encoding::Utf8);
    QTest::newRow("UTF-16LE with its mark") << int(Encoding::Utf16LE);
    QTest::newRow("UTF-16BE with its mark") << int(Encoding::Utf16BE);
}

// What stands in a file's place.
enum class Stranger
{
    Pipe,     // a named pipe that nothing writes to: reading it would wait for ever
    Zeros,    // a link to /dev/zero: reading it would never end
    TooLarge, // a regular file one byte larger than the program reads
};

// What the user would notice of a file: its kind, size, time and bytes' identity.
struct Stamp
{
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};
    ino_t inode = 0;

    static Stamp of(const QString &path)
    {
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return {status.st_mode, status.st_size, status.st_mtim, status.st_ino};
    }
    bool operator==(const Stamp &other) const
    {
        return mode == other.mode && size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && inode == other.inode;
    }
};

void putStranger(const QString &path, Stranger stranger, qint64 cap)
{
    switch (stranger) {
    case Stranger::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return;
    case Stranger::Zeros:
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
        return;
    case Stranger::TooLarge: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(cap + 1));
        return;
    }
    }
}

void addStrangers()
{
    QTest::addColumn<int>("stranger");
    QTest::newRow("a pipe") << int(Stranger::Pipe);
    QTest::newRow("a link to /dev/zero") << int(Stranger::Zeros);
    QTest::newRow("one byte over the cap") << int(Stranger::TooLarge);
}

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The favourites and reminders read as their text, and the next save writes GBK, exactly as
    // it would have over the GBK file: one [MEUserData], no entry lost.
    void markedProfileFilesReadAsTheirText_data() { addEncodings(); }
    void markedProfileFilesReadAsTheirText()
    {
        QFETCH(int, encoding);
        TempAppDir gbk;
        TempAppDir marked;
        for (const TempAppDir *dir : {&gbk, &marked}) {
            const Encoding as = dir == &gbk ? Encoding::Gbk : Encoding(encoding);
            dir->write(u"\\numlist.cfg", saved(Favourites, as));
            dir->write(u"\\ABC.ini", saved(Reminders, as));
            FavoritesFile favourites(dir->path(u"\\numlist.cfg"));
            const FavoritesFile::Loaded loaded = favourites.load();
            QCOMPARE(loaded.outcome, FavoritesFile::Loaded::Outcome::Entries);
            QCOMPARE(loaded.entries, FavouriteEntries);
            QCOMPARE(
                favourites.save(FavouriteEntries + QList<Favorite>{{u"http://maps.cn"_s, u"地图"_s, u"G"_s}}),
                FavoritesFile::Saved::Yes);
            ReminderFile reminders(dir->path(u"\\ABC.ini"));
            QCOMPARE(reminders.load().rows, std::optional<QList<ReminderRow>>(ReminderRows));
            QCOMPARE(reminders.save(ReminderRows.mid(1)), ReminderFile::Saved::Yes);
        }

        QCOMPARE(marked.read(u"\\numlist.cfg"), gbk.read(u"\\numlist.cfg"));
        QCOMPARE(marked.read(u"\\numlist.cfg").count("[MEUserData]"), 1);
        QCOMPARE(marked.read(u"\\ABC.ini"), gbk.read(u"\\ABC.ini"));
    }

    void markedSettingsNotesAndIndexReadAsTheirText_data() { addEncodings(); }
    void markedSettingsNotesAndIndexReadAsTheirText()
    {
        QFETCH(int, encoding);
        TempAppDir dir;
        dir.write(u"\\vlbr.ini", saved(Settings, Encoding(encoding)));
        dir.write(u"\\Txt.ini", saved(NoteIndex, Encoding(encoding)));
        dir.write(u"\\Data\\Txt\\想法.txt", saved(Note, Encoding(encoding)));

        const StartupSettings settings = readStartupSettings(dir.path(u"\\vlbr.ini"));
        NoteStore notes(dir.appDir());

        QVERIFY(settings.updateCheck);
        QCOMPARE(settings.hue, std::optional<double>(-35));
        QCOMPARE(settings.saturation, std::optional<double>(20));
        QCOMPARE(settings.brightness, qint16(-10));
        QVERIFY(settings.problem.isEmpty());
        QCOMPARE(notes.loadIndex(), QStringList({u"会议记录"_s, u"想法"_s}));
        const NoteStore::OpenedNote note = notes.openNote(u"想法"_s);
        QCOMPARE(note.outcome, NoteStore::OpenedNote::Outcome::Opened);
        // The one line end written after a note's text is not part of it.
        QCOMPARE(note.content, Note.chopped(2));
    }

    // The forty links read the same from the shipped link list saved as UTF-8 with its mark.
    void markedLinkListShowsItsCaptions()
    {
        Form1Fixture shipped;
        Form1Fixture marked;
        const QByteArray linkList = shipped.dir.read(u"\\Data\\Nav1\\sycx.txt");
        marked.dir.write(u"\\Data\\Nav1\\sycx.txt", saved(GbkCodec::decode(linkList), Encoding::Utf8));
        QCOMPARE(shipped.build().load(), QStringList());
        QCOMPARE(marked.build().load(), QStringList());

        for (int i = 0; i < 40; ++i) {
            const QString name = u"Label1(%1)"_s.arg(i);
            QCOMPARE(namedChild<ClickableLabel>(*marked.form, name)->text(),
                     namedChild<ClickableLabel>(*shipped.form, name)->text());
        }
        QCOMPARE(namedChild<ClickableLabel>(*marked.form, u"Label1(1)"_s)->text(), u"天气预报"_s);
    }

    // Neither read nor ever written: the storage refuses to write over them, whatever comes.
    void filesNotReadAreNeverWritten_data() { addStrangers(); }
    void filesNotReadAreNeverWritten()
    {
        QFETCH(int, stranger);
        TempAppDir dir;
        QVERIFY(QDir().mkpath(dir.path(u"\\Data\\Txt")));
        putStranger(dir.path(u"\\vlbr.ini"), Stranger(stranger), MiB);
        putStranger(dir.path(u"\\numlist.cfg"), Stranger(stranger), 64 * MiB);
        putStranger(dir.path(u"\\ABC.ini"), Stranger(stranger), 64 * MiB);
        putStranger(dir.path(u"\\Txt.ini"), Stranger(stranger), 64 * MiB);
        putStranger(dir.path(u"\\Data\\Txt\\想法.txt"), Stranger(stranger), 64 * MiB);
        const QStringList literals = {u"\\vlbr.ini"_s, u"\\numlist.cfg"_s, u"\\ABC.ini"_s, u"\\Txt.ini"_s,
                                      u"\\Data\\Txt\\想法.txt"_s};
        QList<Stamp> before;
        for (const QString &literal : literals)
            before.append(Stamp::of(dir.path(literal)));

        const StartupSettings settings = readStartupSettings(dir.path(u"\\vlbr.ini"));
        const WriteResult settingsSaved = ProfileWriteMany({{u"Information"_s, u"检测更新"_s, u"否"_s}},
                                                           dir.path(u"\\vlbr.ini"), FileKind::Settings);
        FavoritesFile favourites(dir.path(u"\\numlist.cfg"));
        const FavoritesFile::Loaded favouritesLoaded = favourites.load();
        const FavoritesFile::Saved favouritesSaved = favourites.save(FavouriteEntries);
        ReminderFile reminders(dir.path(u"\\ABC.ini"));
        const ReminderFile::Loaded remindersLoaded = reminders.load();
        const ReminderFile::Saved remindersSaved = reminders.save(ReminderRows);
        const ReminderFile::Saved remindersRemoved = reminders.save({});
        NoteStore notes(dir.appDir());
        const QStringList titles = notes.loadIndex();
        const NoteStore::OpenedNote note = notes.openNote(u"想法"_s);
        const WriteResult noteSaved = notes.writeNote(u"想法"_s, u"新的内容"_s);

        QVERIFY(!settings.problem.isEmpty());
        QVERIFY(!settingsSaved);
        QCOMPARE(favouritesLoaded.outcome, FavoritesFile::Loaded::Outcome::Unreadable);
        QCOMPARE(favouritesSaved, FavoritesFile::Saved::Withheld);
        QCOMPARE(remindersLoaded.problem, ReminderFile::Loaded::Problem::Unreadable);
        QCOMPARE(remindersSaved, ReminderFile::Saved::Withheld);
        QCOMPARE(remindersRemoved, ReminderFile::Saved::Withheld);
        QVERIFY(titles.isEmpty());
        QCOMPARE(notes.indexState(), NoteStore::IndexState::Unreadable);
        QCOMPARE(note.outcome, NoteStore::OpenedNote::Outcome::Unreadable);
        QCOMPARE(note.problem, Stranger(stranger) == Stranger::TooLarge
                                   ? u"它大于这种文件 64 MB 的上限"_s
                                   : u"它不是普通文件，而是文件夹、管道、设备或指向它们的链接"_s);
        QVERIFY(!noteSaved);
        for (qsizetype i = 0; i < literals.size(); ++i)
            QVERIFY2(Stamp::of(dir.path(literals[i])) == before[i], qPrintable(literals[i]));
    }

    // Every message of the notes that a file could not be written or read says why.
    void notesSayWhyAFileFailed_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");

        QTest::newRow("read-only note")
            << int(NoteFault::ReadOnlyNote) << u"记事没能保存：无法写入记事文件（没有写入权限）。"_s;
        QTest::newRow("read-only index")
            << int(NoteFault::ReadOnlyIndex)
            << u"记事列表没能写入 Txt.ini（没有写入权限），它仍是改动以前的样子。"_s;
        QTest::newRow("full disk") << int(NoteFault::FullDisk)
                                   << u"记事没能保存：无法写入记事文件（磁盘空间不足）。"_s;
        QTest::newRow("a pipe opened")
            << int(NoteFault::PipeOpened)
            << u"无法读取文件“x.txt”!\n它不是普通文件，而是文件夹、管道、设备或指向它们的链接。"_s;
        QTest::newRow("a file of 300 MB opened")
            << int(NoteFault::HugeOpened) << u"无法读取文件“x.txt”!\n它大于这种文件 64 MB 的上限。"_s;
    }
    void notesSayWhyAFileFailed()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        FakeServices services;
        const QString outside = services.dir.path(u"\\x.txt");
        std::optional<SmallTmpfs> disk;
        switch (NoteFault(fault)) {
        case NoteFault::ReadOnlyNote:
            services.dir.write(u"\\Data\\Txt\\想法.txt", "old\r\n");
            QVERIFY(
                QFile::setPermissions(services.dir.path(u"\\Data\\Txt\\想法.txt"), QFileDevice::ReadOwner));
            break;
        case NoteFault::ReadOnlyIndex:
            services.dir.write(u"\\Txt.ini", "");
            QVERIFY(QFile::setPermissions(services.dir.path(u"\\Txt.ini"), QFileDevice::ReadOwner));
            break;
        case NoteFault::FullDisk:
            disk.emplace(services.dir.appDir().root());
            if (!disk->whyNotMounted().isEmpty())
                QSKIP(qPrintable(disk->whyNotMounted()));
            QVERIFY(disk->fillUp());
            break;
        case NoteFault::PipeOpened:
            putStranger(outside, Stranger::Pipe, 0);
            break;
        case NoteFault::HugeOpened:
            putStranger(outside, Stranger::TooLarge, 300 * MiB - 1);
            break;
        }
        QVERIFY(QDir().mkpath(services.dir.path(u"\\Data\\Txt")));
        NotesPanel panel(services.services, nullptr);
        panel.show();
        panel.dq();

        if (NoteFault(fault) == NoteFault::PipeOpened || NoteFault(fault) == NoteFault::HugeOpened) {
            services.dialogs.openAnswers = {outside};
            namedChild<QPushButton>(panel, "Command16")->click();
        } else {
            namedChild<QLineEdit>(panel, "Text4")->setText(u"想法"_s);
            namedChild<QPlainTextEdit>(panel, "Text3")->setPlainText(u"你好"_s);
            namedChild<QPushButton>(panel, "Command17")->click();
        }

        QCOMPARE(services.messages.texts(), QStringList{message});
    }

    // At start the user is told of each file that was not read, and why; closing writes none.
    void startTellsOfEveryFileNotRead()
    {
        Form1Fixture fixture;
        putStranger(fixture.dir.path(u"\\vlbr.ini"), Stranger::Pipe, MiB);
        fixture.dir.remove(u"\\Data\\Nav1\\sycx.txt");
        putStranger(fixture.dir.path(u"\\Data\\Nav1\\sycx.txt"), Stranger::TooLarge, MiB);
        putStranger(fixture.dir.path(u"\\ABC.ini"), Stranger::Zeros, 64 * MiB);
        const Stamp settings = Stamp::of(fixture.dir.path(u"\\vlbr.ini"));
        const Stamp reminders = Stamp::of(fixture.dir.path(u"\\ABC.ini"));
        Form1 &form = fixture.build();

        // The link list's steps fail, as for a missing link list.
        QCOMPARE(form.load(), QStringList({u"打开链接文件"_s, u"读取链接文件"_s}));
        form.close();

        const QStringList texts = fixture.messages.texts();
        QVERIFY2(texts.size() == 3, qPrintable(texts.join(u"\n---\n")));
        QCOMPARE(texts[0], u"无法读取链接列表文件 sycx.txt：它大于这种文件 1 MB 的上限。\n"
                           u"导航页的链接保持“等待添加”。"_s);
        QCOMPARE(texts[1],
                 u"无法读取设置文件 vlbr.ini：它不是普通文件，而是文件夹、管道、设备或指向它们的链接。\n"
                 u"程序这次按默认设置启动，本次运行也不会改动这个文件。"_s);
        QVERIFY2(texts[2].contains(u"ABC.ini"), qPrintable(texts[2]));
        QVERIFY(Stamp::of(fixture.dir.path(u"\\vlbr.ini")) == settings);
        QVERIFY(Stamp::of(fixture.dir.path(u"\\ABC.ini")) == reminders);
        QCOMPARE(namedChild<ClickableLabel>(form, u"Label1(1)"_s)->text(), u"等待添加"_s);
    }
};

VELBRIN_TEST_MAIN(TestUserFiles)
#include "tst_user_files.moc"
