#include "notes/notes_panel.h"
#include "platform/chinese_translations.h"
#include "platform/program_font.h"
#include "platform/qt_file_dialogs.h"
#include "support/fake_services.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include <memory>

namespace {

// What the file dialog showed when it opened.
struct FileDialogSeen
{
    QString folder;
    QStringList headers;
    QMap<QString, QStringList> rows; // by name: size, type, date
    QStringList cut;                 // columns whose texts do not fit: "类型 (64 < 80)"
};

// The rows of the dialog's detail view once its folder is read, and the columns that cut a text
// (the header's or a row's) or lie outside the view.
FileDialogSeen look(QFileDialog &dialog, int expectedRows)
{
    FileDialogSeen seen;
    seen.folder = dialog.directory().absolutePath();
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return seen;
    QAbstractItemModel *model = view->model();
    waitUntil([&] { return model->rowCount(view->rootIndex()) >= expectedRows; }, 5000);
    QHeaderView *header = view->header();
    for (int column = 0; column < header->count(); ++column)
        seen.headers.append(model->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const auto text = [&](int column) {
            return model->index(row, column, view->rootIndex()).data().toString();
        };
        seen.rows[text(0)] = QStringList{text(1), text(2), text(3)};
    }
    const QAbstractItemView *items = view; // QTreeView hides the item view's size hints
    for (int column = 1; column < header->count(); ++column) {
        const int wanted = std::max(items->sizeHintForColumn(column), header->sectionSizeHint(column));
        if (wanted > header->sectionSize(column))
            seen.cut.append(QStringLiteral("%1 (%2 < %3)")
                                .arg(seen.headers.value(column))
                                .arg(header->sectionSize(column))
                                .arg(wanted));
    }
    if (header->length() > view->viewport()->width())
        seen.cut.append(
            QStringLiteral("beyond the view (%1 > %2)").arg(header->length()).arg(view->viewport()->width()));
    return seen;
}

QImage drawn(QPlainTextEdit *box)
{
    return box->viewport()->grab().toImage();
}

} // namespace

// The notebook with Qt's own open, save and font dialogs, in Chinese as the program installs them.
class TestNotesCommonDialogs : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeServices> m_services;
    QtFileDialogs m_dialogs;
    std::unique_ptr<NotesPanel> m_panel;

    TempAppDir &dir() { return m_services->dir; }
    QString notesFolder() const { return QDir(m_services->dir.path(u"\\Data\\Txt")).absolutePath(); }
    NotesPanel &newPanel()
    {
        m_panel = std::make_unique<NotesPanel>(m_services->with(m_services->messages, m_dialogs), nullptr);
        m_panel->show();
        m_panel->dq();
        return *m_panel;
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Opens the file dialog with this button, looks at it and picks the file, or cancels.
    FileDialogSeen throughFileDialog(QPushButton *button, const QString &pick = {}, int expectedRows = 0)
    {
        FileDialogSeen seen;
        const auto opened = whenModalDialogOpens<QFileDialog>([&](QFileDialog &dialog) {
            seen = look(dialog, expectedRows);
            if (pick.isEmpty())
                return;
            dialog.selectFile(pick);
            static_cast<QDialog &>(dialog).accept(); // the file dialog's own accept is protected
        });
        click(button);
        if (*opened == QStringLiteral("none"))
            qWarning("no file dialog opened");
        return seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The file dialog keeps its state (column widths, folders visited) in the user's settings:
        // here the test settings, emptied before each test.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY(installChineseTranslations(*qApp, QCoreApplication::applicationDirPath()));
    }
    void init()
    {
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        m_services = std::make_unique<FakeServices>();
        QVERIFY(QDir().mkpath(dir().path(u"\\Data\\Txt\\旧记事")));
    }
    void cleanup()
    {
        m_panel.reset();
        m_services.reset();
    }

    // Every column names itself and its rows in Chinese, and none cuts its texts.
    void theFileDialogReadsChineseAndCutsNothing()
    {
        dir().write(u"\\Data\\Txt\\会议记录.txt", "abc\r\n");
        const QDateTime written = QFileInfo(dir().path(u"\\Data\\Txt\\会议记录.txt")).lastModified();
        NotesPanel &p = newPanel();
        const FileDialogSeen seen = throughFileDialog(namedChild<QPushButton>(p, "Command16"), {}, 2);
        QCOMPARE(seen.headers, QStringList({"名称", "体积", "类型", "修改日期"}));
        QCOMPARE(seen.rows.value("旧记事").value(1), QStringLiteral("文件夹"));
        QCOMPARE(seen.rows.value("会议记录.txt").value(0), QStringLiteral("5 字节"));
        QCOMPARE(seen.rows.value("会议记录.txt").value(2),
                 QLocale(QLocale::Chinese, QLocale::China).toString(written, QLocale::ShortFormat));
        QVERIFY2(seen.cut.isEmpty(), qPrintable(seen.cut.join(u", ")));
    }

    // The note dialogs start in the notes folder, then where a file was last chosen in this run; a
    // new start begins in the notes folder again.
    void theDialogsStartInTheNotesFolderThenInTheLastOne()
    {
        dir().write(u"\\elsewhere\\x.txt", "x");
        const QString elsewhere = QFileInfo(dir().path(u"\\elsewhere")).absoluteFilePath();
        NotesPanel &p = newPanel();
        QCOMPARE(throughFileDialog(namedChild<QPushButton>(p, "Command16"), elsewhere + "/x.txt").folder,
                 notesFolder());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("x"));

        // Modified now: 否 opens, 是 saves, each starting where x.txt was chosen.
        m_services->messages.answers = {false};
        QCOMPARE(throughFileDialog(namedChild<QPushButton>(p, "Command16")).folder, elsewhere);
        m_services->messages.answers = {true};
        QCOMPARE(
            throughFileDialog(namedChild<QPushButton>(p, "Command16"), notesFolder() + "/saved.txt").folder,
            elsewhere);
        QCOMPARE(dir().read(u"\\Data\\Txt\\saved.txt"), QByteArray("x\r\n"));
        m_services->messages.answers = {false};
        QCOMPARE(throughFileDialog(namedChild<QPushButton>(p, "Command16")).folder, notesFolder());

        // A folder removed meanwhile gives way to the notes folder.
        dir().write(u"\\gone\\y.txt", "y");
        m_services->messages.answers = {false};
        throughFileDialog(namedChild<QPushButton>(p, "Command16"), dir().path(u"\\gone\\y.txt"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("y"));
        QVERIFY(QDir(dir().path(u"\\gone")).removeRecursively());
        m_services->messages.answers = {false};
        QCOMPARE(throughFileDialog(namedChild<QPushButton>(p, "Command16")).folder, notesFolder());

        NotesPanel &again = newPanel();
        QCOMPARE(throughFileDialog(namedChild<QPushButton>(again, "Command16")).folder, notesFolder());
    }

    // The font dialog starts from the font the content is drawn in, even when its first family is
    // not installed, and 确定 without a change leaves the content as it was drawn.
    void theFontDialogStartsFromTheContentsFont()
    {
        NotesPanel &p = newPanel();
        namedChild<QPlainTextEdit>(p, "Text3")->setFont(programFont());
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText(QStringLiteral("国 Velbrin 123"));
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QFont fontBefore = namedChild<QPlainTextEdit>(p, "Text3")->font();
        const QFontInfo before(fontBefore);
        const QImage beforeImage = drawn(namedChild<QPlainTextEdit>(p, "Text3"));

        QFont started;
        whenModalDialogOpens<QFontDialog>([&](QFontDialog &dialog) {
            started = dialog.currentFont();
            dialog.accept();
        });
        click(namedChild<QPushButton>(p, "Command13"));
        QCOMPARE(started.family(), before.family());
        QCOMPARE(started.pointSize(), before.pointSize());
        QCOMPARE(started.bold(), false);
        QCOMPARE(started.italic(), false);
        QCOMPARE(QFontInfo(namedChild<QPlainTextEdit>(p, "Text3")->font()).family(), before.family());
        QCOMPARE(QFontInfo(namedChild<QPlainTextEdit>(p, "Text3")->font()).pixelSize(), before.pixelSize());
        QCOMPARE(drawn(namedChild<QPlainTextEdit>(p, "Text3")), beforeImage);
        // Nor is a font of its own set: the box keeps the one it had, fallback families and all.
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->font(), fontBefore);

        // A font chosen is where it starts the next time.
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")))
            QSKIP("DejaVu Serif is not installed");
        const QFont serif = QFontDatabase::font(QStringLiteral("DejaVu Serif"), QStringLiteral("Bold"), 14);
        whenModalDialogOpens<QFontDialog>([&](QFontDialog &dialog) {
            dialog.setCurrentFont(serif);
            dialog.accept();
        });
        click(namedChild<QPushButton>(p, "Command13"));
        const QImage serifImage = drawn(namedChild<QPlainTextEdit>(p, "Text3"));
        QVERIFY(serifImage != beforeImage);
        whenModalDialogOpens<QFontDialog>([&](QFontDialog &dialog) {
            started = dialog.currentFont();
            dialog.accept();
        });
        click(namedChild<QPushButton>(p, "Command13"));
        QCOMPARE(started.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(started.pointSize(), 14);
        QVERIFY(started.bold());
        QCOMPARE(drawn(namedChild<QPlainTextEdit>(p, "Text3")), serifImage);
    }
};

VELBRIN_TEST_MAIN(TestNotesCommonDialogs)
#include "tst_notes_common_dialogs.moc"
