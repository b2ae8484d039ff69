// Reads the largest file of each kind that the program accepts, through the code the program
// reads it with, and prints the time each read takes and the memory it needs at its peak: the
// settings, the skin and the link list of 1 MB; the favourites, the reminders, the note index and
// a note of 64 MB. A file one byte larger is not read at all.

#include "app/link_list.h"
#include "core/file_read.h"
#include "core/file_text.h"
#include "core/gbk_codec.h"
#include "favorites/favorites_file.h"
#include "memory_use.h"
#include "notes/note_store.h"
#include "platform/skin_file.h"
#include "reminders/reminder_file.h"
#include "settings/startup_settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Being qint64, it keeps products such as 64 * MiB in 64-bit arithmetic.
constexpr qint64 MiB = 1024 * 1024;

// The largest number of entries the lists hold.
constexpr int Entries = 32'767;

// Lines of GBK text up to exactly `size` bytes: the content, then a comment line that fills the
// rest, as a file that holds more than the program needs does.
QByteArray filledTo(QByteArray content, qint64 size)
{
    // Encoded once, outside the loop, since filling 64 MiB takes more than a million copies of
    // this line.
    const QByteArray line = "; " + GbkCodec::encode(u"备注：这一行不是程序写的，只是让文件更大。") + "\r\n";
    while (content.size() + line.size() <= size)
        content += line;
    // The two bytes taken off are for the line end. With 30 bytes left, 28 times x and the line
    // end bring the content to the size asked for, which matters because one byte more would have
    // the file refused.
    content += QByteArray(size - content.size() - 2, 'x') + "\r\n";
    return content;
}

// The brightness of -10 is the value that the check in main() looks for after the read, so the two
// must change together.
QByteArray settingsFile()
{
    return GbkCodec::encode(
        u"[Information]\r\n检测更新=是\r\n[自定皮肤]\r\n颜色=-35\r\n色调=20\r\n亮度=-10\r\n");
}

// Grows by whole rules and stops within 200 bytes of the limit. A rule is shorter than that, so
// the last one cannot carry the file past 1 MiB. The check in main() expects the three colours set
// here.
QByteArray skinFile()
{
    QByteArray skin = "[Colors]\r\nWindow=#3070c0\r\nButton=#c03030\r\nHighlight=#30c070\r\n[Style]\r\n";
    for (int i = 0; skin.size() < MiB - 200; ++i)
        skin += "QPushButton#b" + QByteArray::number(i) + " { background: {Button}; color: {Window}; }\r\n";
    return skin;
}

// Writes the pairs 0 to 39. main() looks up a caption for each index below LinkList::Count and
// wants them all, so this range must cover that count.
QByteArray linkList()
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += GbkCodec::encode(
            QStringLiteral("Caption%1=链接%1Left\r\nurl%1=http://site%1.cn/link\r\n").arg(i));
    return text;
}

// Incout and the number of sections both come from Entries, numbered from 1, and the check in
// main() wants exactly that many back.
QByteArray favouritesFile()
{
    QByteArray text = "[MEUserData]\r\nIncout=" + QByteArray::number(Entries) + "\r\n";
    for (int i = 1; i <= Entries; ++i)
        text += "[" + QByteArray::number(i) + "]\r\nImis1=http://www.site" + QByteArray::number(i) +
                ".com.cn/index.html\r\nImis2=" + GbkCodec::encode(QStringLiteral("收藏的网站 %1").arg(i)) +
                "\r\nImis3=G\r\n";
    return text;
}

// The row count in the heading section must agree with the rows that follow. In each row both %1
// markers take the same number: row 5 has 5 in its section name and in its first column.
QByteArray remindersFile()
{
    QByteArray text = GbkCodec::encode(QStringLiteral("[统计项]\r\n总行数=%1\r\n总列数=3\r\n").arg(Entries));
    for (int i = 1; i <= Entries; ++i)
        text += GbkCodec::encode(QStringLiteral("[第%1行]\r\n第1列=%1\r\n第2列=2013-05-24 14:05:00\r\n"
                                                "第3列=会议马上开始!准备出发\r\n第4列=暂无\r\n")
                                     .arg(i));
    return text;
}

// The index has no count of its own, just a title on each line. The filler that filledTo() adds
// therefore lengthens the list, which is why main() asks for more than Entries titles.
QByteArray noteIndex()
{
    QByteArray text;
    for (int i = 1; i <= Entries; ++i)
        text += GbkCodec::encode(QStringLiteral("记事 %1\r\n").arg(i));
    return text;
}

// Does not make missing folders, so main() has to create those under Data before the first file
// goes there.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the file, then times `read` over it and measures its memory; false when it read wrong.
bool measure(const char *what, const QString &path, const QByteArray &bytes,
             const std::function<bool()> &read)
{
    if (!write(path, bytes)) {
        std::printf("%-52s cannot write the file\n", what);
        return false;
    }
    // The peak is reset after the file is written, so that building and writing the content do not
    // show in it. The bytes are still held by the caller during the read, but they are part of the
    // level before and are subtracted again.
    MemoryUse::resetPeak();
    const double before = MemoryUse::residentMiB();
    QElapsedTimer timer;
    timer.start();
    const bool ok = read();
    const qint64 ms = timer.elapsed();
    const double peak = MemoryUse::peakMiB() - before;
    std::printf("%-52s %6.1f MB %7lld ms %8.1f MB peak%s\n", what, double(bytes.size()) / double(MiB),
                static_cast<long long>(ms), peak, ok ? "" : "  READ WRONG");
    // Only a wrong result counts as a failure. The time and the memory are printed without being
    // held to a limit.
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The text boxes further down are widgets, and Qt needs a QApplication before the first of
    // them is made.
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const AppDir appDir(dir.path());
    const auto at = [&](QStringView literal) { return appDir.path(literal); };
    QDir().mkpath(at(u"\\Data\\Txt"));
    QDir().mkpath(at(u"\\Data\\Nav1"));
    // The results are joined with &=, which, unlike &&, does not skip the right-hand side, so a
    // wrong read does not keep the later files from being measured.
    bool ok = true;

    ok &= measure("settings vlbr.ini, read at start", at(u"\\vlbr.ini"), filledTo(settingsFile(), MiB),
                  [&] { return readStartupSettings(at(u"\\vlbr.ini")).brightness == -10; });
    ok &= measure("skin velbrin.skin, read and parsed", at(u"/velbrin.skin"), skinFile(), [&] {
        const std::optional<SkinFile> skin = SkinFile::load(at(u"/velbrin.skin"));
        return skin && skin->colours().size() == 3;
    });
    // Made before the measuring, so that the cost of creating the box stays out of the figures
    // while filling it is included.
    QPlainTextEdit linkText;
    ok &= measure("link list sycx.txt, read, shown and parsed", at(u"\\Data\\Nav1\\sycx.txt"),
                  filledTo(linkList(), MiB), [&] {
                      const FileRead file = readFile(at(u"\\Data\\Nav1\\sycx.txt"), FileKind::LinkList);
                      linkText.setPlainText(FileText::decode(file.bytes));
                      const QString text = linkText.toPlainText();
                      // The captions are looked up in the text taken back from the box, so the
                      // measured path runs from the file through the decoding and the widget to
                      // the parsing.
                      int captions = 0;
                      for (int i = 0; i < LinkList::Count; ++i)
                          captions += LinkList::caption(text, i).has_value() ? 1 : 0;
                      return captions == LinkList::Count;
                  });
    ok &= measure("favourites numlist.cfg, 32,767 entries", at(u"\\numlist.cfg"),
                  filledTo(favouritesFile(), 64 * MiB),
                  [&] { return FavoritesFile(at(u"\\numlist.cfg")).load().entries.size() == Entries; });
    ok &=
        measure("reminders ABC.ini, 32,767 rows", at(u"\\ABC.ini"), filledTo(remindersFile(), 64 * MiB), [&] {
            // The rows may be absent, so they are tested before their number is compared.
            const ReminderFile::Loaded loaded = ReminderFile(at(u"\\ABC.ini")).load();
            return loaded.rows && loaded.rows->size() == Entries;
        });
    ok &= measure("note index Txt.ini, 32,767 titles", at(u"\\Txt.ini"), filledTo(noteIndex(), 64 * MiB),
                  [&] { return NoteStore(appDir).loadIndex().size() > Entries; });
    ok &= measure("note, read and decoded", at(u"\\Data\\Txt\\记事.txt"),
                  filledTo(GbkCodec::encode(u"你好\r\n"), 64 * MiB), [&] {
                      return NoteStore(appDir).openNote(QStringLiteral("记事")).outcome ==
                             NoteStore::OpenedNote::Outcome::Opened;
                  });
    QPlainTextEdit noteBox;
    // Reads the same content from the same path as the measurement before it, so the difference
    // between the two lines is roughly what showing the note in a box costs.
    ok &= measure("note, read, decoded and shown in a text box", at(u"\\Data\\Txt\\记事.txt"),
                  filledTo(GbkCodec::encode(u"你好\r\n"), 64 * MiB), [&] {
                      const NoteStore::OpenedNote note = NoteStore(appDir).openNote(QStringLiteral("记事"));
                      noteBox.setPlainText(note.content);
                      return note.outcome == NoteStore::OpenedNote::Outcome::Opened;
                  });
    // Here success means being refused: the content is 67,108,865 bytes, one above 64 MiB, and any
    // outcome but TooLarge is reported as a wrong read.
    ok &= measure("a file one byte over its cap, refused", at(u"\\Data\\Txt\\大.txt"),
                  QByteArray(64 * MiB + 1, 'x'), [&] {
                      return readFile(at(u"\\Data\\Txt\\大.txt"), FileKind::Note).outcome ==
                             FileRead::Outcome::TooLarge;
                  });
    return ok ? 0 : 1;
}
