#include "notes/notebook.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kind = Notebook::Reply::Kind;

namespace {

const QString Saved = QStringLiteral("保存成功!");

// Both parts of a reply in one value, so that a failing comparison shows the two.
QString shown(const Notebook::Reply &reply)
{
    static const char *const names[] = {"none", "information", "warning", "question"};
    return QString::fromLatin1(names[int(reply.kind)]) + u' ' + reply.text;
}

QString shown(Kind kind, const QString &text)
{
    return shown(Notebook::Reply{kind, text});
}

QString unusableTitle(const QString &title)
{
    return shown(
        Kind::Warning,
        QStringLiteral("标题“%1”不能用作记事的文件名，记事没有保存。\n"
                       "标题中不能有 \\ / : * ? \" < > | 这些字符或 GBK 无法表示的字符，"
                       "不能只是“.”或“..”，不能是 CON、NUL 之类的设备名，也不能太长。请修改标题后再保存。")
            .arg(title));
}

} // namespace

// The notebook's rules as the list and the editor use them, without either: what each step does to
// the index, the note files and the titles shown, and what the user is told or asked.
class TestNotebook : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TempAppDir> m_dir;

    TempAppDir &dir() { return *m_dir; }
    // A notebook over an index of these bytes, loaded as the pane loads it when shown.
    std::unique_ptr<Notebook> loaded(const QByteArray &index)
    {
        dir().write(u"\\Txt.ini", index);
        auto notebook = std::make_unique<Notebook>(dir().appDir());
        notebook->reload();
        return notebook;
    }
    bool noteExists(const QString &title) const
    {
        return QFile::exists(m_dir->path(u"\\Data\\Txt\\") + title + QStringLiteral(".txt"));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<TempAppDir>();
        QVERIFY(QDir().mkpath(dir().path(u"\\Data\\Txt")));
    }
    void cleanup() { m_dir.reset(); }

    // 保存 goes no further, and writes nothing, when the boxes do not make a note.
    void saveRefusesWhatIsNoNote_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reply");
        QTest::newRow("nothing at all: the content comes first")
            << ""
            << "" << shown(Kind::Warning, "没有可保存的内容!");
        QTest::newRow("no title") << ""
                                  << "abc" << shown(Kind::Information, "请输入标题!");
        QTest::newRow("a separator in the title") << "a/b"
                                                  << "abc" << unusableTitle("a/b");
        // GBK keeps it as "?", which no file name may hold.
        QTest::newRow("a character GBK lacks") << "a😀"
                                               << "abc" << unusableTitle("a😀");
        QTest::newRow("a note") << "想法"
                                << "abc" << shown(Kind::None, "");
    }
    void saveRefusesWhatIsNoNote()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, reply);
        QCOMPARE(shown(Notebook::saveRefusal(title, text)), reply);
    }

    // A new title goes to the end of the list and of the index; saving it again only replaces
    // its file.
    void saveWritesTheNoteAndListsItsTitleOnce()
    {
        const auto notebook = loaded("a\r\n");
        QSignalSpy added(notebook.get(), &Notebook::titleAdded);
        Notebook::Saved saved = notebook->save("x", "abc");
        QVERIFY(saved.saved);
        QCOMPARE(shown(saved.reply), shown(Kind::Information, Saved));
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("abc\r\n"));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nx\r\n"));
        QCOMPARE(notebook->titles(), QStringList({"a", "x"}));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toString(), QStringLiteral("x"));

        saved = notebook->save("x", "def\r\nghi");
        QVERIFY(saved.saved);
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("def\r\nghi\r\n"));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nx\r\n"));
        QCOMPARE(added.size(), 1);
    }

    // An index edited by hand since it was read: the new title goes after what it holds now.
    void saveAfterAHandEditKeepsTheEdit()
    {
        const auto notebook = loaded("a\r\n");
        dir().write(u"\\Txt.ini", "b\r\nc\r\n");
        QSignalSpy reloaded(notebook.get(), &Notebook::reloaded);
        QVERIFY(notebook->save("x", "abc").saved);
        QCOMPARE(reloaded.size(), 1);
        QCOMPARE(notebook->titles(), QStringList({"b", "c", "x"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("b\r\nc\r\nx\r\n"));
    }

    // An index that exists but cannot be read is never written over, nor is the note saved.
    void nothingIsWrittenOverAnUnreadableIndex()
    {
        dir().remove(u"\\Txt.ini");
        QVERIFY(QDir().mkpath(dir().path(u"\\Txt.ini")));
        Notebook notebook(dir().appDir());
        notebook.reload();
        const Notebook::Saved saved = notebook.save("x", "abc");
        QVERIFY(!saved.saved);
        QCOMPARE(
            shown(saved.reply),
            shown(Kind::Warning, "记事列表文件 Txt.ini 无法读取，为免丢失其中的标题，这次没有保存记事。"));
        QVERIFY(!noteExists("x"));
        QVERIFY(notebook.titles().isEmpty());
    }

    // The index is not withheld for the run: one that could not be read at the load and can be
    // read again by the save is reloaded, and the note and its title are kept.
    void anIndexReadableAgainIsReloadedAndWritten()
    {
        dir().remove(u"\\Txt.ini");
        QVERIFY(QDir().mkpath(dir().path(u"\\Txt.ini")));
        Notebook notebook(dir().appDir());
        notebook.reload();
        QVERIFY(notebook.titles().isEmpty());
        QVERIFY(QDir().rmdir(dir().path(u"\\Txt.ini")));
        dir().write(u"\\Txt.ini", "a\r\n");

        const Notebook::Saved saved = notebook.save("x", "abc");
        QVERIFY(saved.saved);
        QCOMPARE(shown(saved.reply), shown(Kind::Information, Saved));
        QCOMPARE(notebook.titles(), QStringList({"a", "x"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nx\r\n"));
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("abc\r\n"));
    }

    // A note file that cannot be written leaves the list and the index as they were.
    void aNoteNotWrittenIsNotListed()
    {
        const auto notebook = loaded("a\r\n");
        QVERIFY(QDir(dir().path(u"\\Data\\Txt")).removeRecursively());
        const Notebook::Saved saved = notebook->save("x", "abc");
        QVERIFY(!saved.saved);
        QVERIFY2(saved.reply.kind == Kind::Warning &&
                     saved.reply.text.startsWith(QStringLiteral("记事没能保存：无法写入记事文件（")),
                 qPrintable(shown(saved.reply)));
        QCOMPARE(notebook->titles(), QStringList({"a"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\n"));
    }

    // A click opens the note of its row; one that is not there offers to take the entry away.
    void aClickOpensTheNoteOfItsRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("reply");
        QTest::newRow("a note") << 0 << "a" << true << shown(Kind::None, "");
        QTest::newRow("no note file")
            << 2 << "b" << false << shown(Kind::Question, "记事不存在!\n要删除[b]此记事吗?");
        QTest::newRow("a blank line") << 1 << "" << false << shown(Kind::None, "");
        QTest::newRow("no row") << -1 << "" << false << shown(Kind::None, "");
    }
    void aClickOpensTheNoteOfItsRow()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(bool, opened);
        QFETCH(QString, reply);
        const auto notebook = loaded("a\r\n\r\nb\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", "abc\r\n");
        const Notebook::Opening opening = notebook->open(row);
        QCOMPARE(opening.title, title);
        QCOMPARE(opening.content.has_value(), opened);
        if (opened)
            QCOMPARE(*opening.content, QStringLiteral("abc"));
        QCOMPARE(shown(opening.reply), reply);
    }

    void aNoteFileThatCannotBeReadOffersTheDeletionToo()
    {
        const auto notebook = loaded("a\r\n");
        QVERIFY(QDir().mkpath(dir().path(u"\\Data\\Txt\\a.txt")));
        const Notebook::Opening opening = notebook->open(0);
        QVERIFY(!opening.content);
        QCOMPARE(opening.reply.kind, Kind::Question);
        QVERIFY2(opening.reply.text.startsWith(QStringLiteral("记事文件无法读取!\n")) &&
                     opening.reply.text.endsWith(QStringLiteral("。\n要删除[a]此记事吗?")),
                 qPrintable(opening.reply.text));
    }

    void aDoubleClickAsksFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("reply");
        QTest::newRow("a title") << 0 << shown(Kind::Question, "确定要删除[a]此记事吗?");
        QTest::newRow("a blank line") << 1 << shown(Kind::Question, "确定要从记事列表中删除这一空行吗?");
        QTest::newRow("no row") << -1 << shown(Kind::Information, "请先选择要删除的记事!");
    }
    void aDoubleClickAsksFirst()
    {
        QFETCH(int, row);
        QFETCH(QString, reply);
        QCOMPARE(shown(loaded("a\r\n\r\n")->deletionQuestion(row)), reply);
    }

    // Deleting one of two entries of a title deletes their shared file; the other entry stays, and
    // then names a note that is not there.
    void deletingTakesTheRowAndTheFile()
    {
        const auto notebook = loaded("a\r\nb\r\na\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", "abc\r\n");
        dir().write(u"\\Data\\Txt\\b.txt", "def\r\n");
        QSignalSpy removed(notebook.get(), &Notebook::titleRemoved);
        QCOMPARE(shown(notebook->remove(0)), shown(Kind::None, ""));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().toInt(), 0);
        QCOMPARE(notebook->titles(), QStringList({"b", "a"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("b\r\na\r\n"));
        QVERIFY(!noteExists("a"));
        QVERIFY(noteExists("b"));
        QCOMPARE(shown(notebook->open(1).reply), shown(Kind::Question, "记事不存在!\n要删除[a]此记事吗?"));
    }

    // When the index is not what the list shows, or cannot be read, nothing is deleted.
    void deletingNeedsTheIndexAsShown_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("reply");
        QTest::newRow("edited by hand")
            << false << QStringList({"b", "a"})
            << shown(Kind::Information, "记事列表已在别处修改过，现已重新载入。\n请重新选择要删除的记事。");
        QTest::newRow("unreadable")
            << true << QStringList({"a", "b"})
            << shown(Kind::Warning, "记事列表文件 Txt.ini 无法读取，为免丢失其中的标题，这次没有删除记事。");
    }
    void deletingNeedsTheIndexAsShown()
    {
        QFETCH(bool, unreadable);
        QFETCH(QStringList, titles);
        QFETCH(QString, reply);
        const auto notebook = loaded("a\r\nb\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", "abc\r\n");
        if (unreadable) {
            dir().remove(u"\\Txt.ini");
            QVERIFY(QDir().mkpath(dir().path(u"\\Txt.ini")));
        } else {
            dir().write(u"\\Txt.ini", "b\r\na\r\n");
        }
        QSignalSpy removed(notebook.get(), &Notebook::titleRemoved);
        QCOMPARE(shown(notebook->remove(0)), reply);
        QCOMPARE(notebook->titles(), titles);
        QVERIFY(noteExists("a"));
        QVERIFY(removed.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestNotebook)
#include "tst_notebook.moc"
