/*
 * Prints a small page from a local server and reads the resulting PDF back as text, which covers
 * the way from the request to the finished file. Each test builds its own Fixture, whose
 * constructor only starts the load, so loaded() has to succeed before anything is printed or a
 * menu is opened. Printing ends later than the call that starts it: the tests wait for the printed
 * signal and read the file only then.
 */
#include "platform/chinese_translations.h"
#include "platform/page_printer.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/local_http_server.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "support/web_test_helpers.h"

#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray Page = "<html><head><title>Print test</title></head><body>"
                        "<h1>Velbrin prints this heading</h1><p>and this line of text too</p></body></html>";

// The text of a PDF file as pdftotext reads it, lines joined by blanks.
QString pdfText(const QString &path)
{
    QProcess reader;
    reader.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // A reader that cannot start, hangs or fails yields this message in place of the text, so the
    // caller's check fails and shows why.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return u"<pdftotext failed: "_s + QString::fromLocal8Bit(reader.readAllStandardError()) + u'>';
    // simplified() turns line breaks and the padding of -layout into single blanks, so the heading
    // and the paragraph read as "Velbrin prints this heading and this line of text too".
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// Members are destroyed in reverse order: the view goes before the server it loads from, and the
// PDF files vanish with the folder, so they must be read while the fixture lives.
struct Fixture : FakeServices
{
    Fixture()
    {
        server.serve(u"/print.html"_s, Page);
        view.resize(640, 480);
        view.show();
        view.Navigate(server.baseUrl() + u"print.html"_s);
    }
    bool loaded() { return waitForPage(&view, QUrl(server.baseUrl() + u"print.html"_s)); }
    PagePrinter &printer() { return *view.findChild<PagePrinter *>(); }

    LocalHttpServer server;
    WebView view{services};
    QTemporaryDir folder;
};

} // namespace

class TestPagePrinter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // As the program starts: the dialogs and the engine's menu in Chinese.
    void initTestCase() { installChineseTranslations(*qApp, QString()); }
    void printsThePageToAPdfFile();
    void printRequestsOpenThePrintDialog_data();
    void printRequestsOpenThePrintDialog();
    void contextMenuOffersPrintAndSavePage();
};

void TestPagePrinter::printsThePageToAPdfFile()
{
    Fixture f;
    QVERIFY(f.loaded());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = f.folder.filePath(u"page.pdf"_s);
    printer.setOutputFileName(pdf);
    // Listens before printing starts, so that the signal cannot be missed.
    QSignalSpy printed(&f.printer(), &PagePrinter::printed);

    QVERIFY(f.printer().print(printer));

    QVERIFY(waitUntil([&] { return !printed.isEmpty(); }, 60000));
    QCOMPARE(printed.constFirst().constFirst().toBool(), true);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"Velbrin prints this heading and this line of text too"_s), qPrintable(text));
}

void TestPagePrinter::printRequestsOpenThePrintDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window.print()") << u"script"_s;
    QTest::newRow("Ctrl+P") << u"key"_s;
    QTest::newRow("打印 of the context menu") << u"menu"_s;
}

void TestPagePrinter::printRequestsOpenThePrintDialog()
{
    QFETCH(QString, how);
    // With a real printer present, accepting the dialog could put the page on paper.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer: the test prints to a file only where there is none");
    Fixture f;
    QVERIFY(f.loaded());
    const QString pdf = f.folder.filePath(u"dialog.pdf"_s);
    QSignalSpy printed(&f.printer(), &PagePrinter::printed);
    // The request reaches the program a moment later, so the dialog is looked for until it opens.
    QString seen;
    QString fileOffered;
    QTimer lookForDialog;
    // A timer still fires while a modal dialog runs its own event loop, where the code after the
    // request would have to wait.
    connect(&lookForDialog, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first, so that no later tick handles the same dialog again.
        lookForDialog.stop();
        seen = dialog->objectName() + u' ' + dialog->windowTitle();
        if (auto *fileName = dialog->findChild<QLineEdit *>(u"filename"_s)) {
            fileOffered = fileName->text();
            // Sends the output to the fixture's folder instead of the path offered, which is kept
            // for the check below.
            fileName->setText(pdf);
        }
        dialog->accept();
    });
    lookForDialog.start(10);

    if (how == u"script") {
        f.view.page()->runJavaScript(u"window.print()"_s);
    } else if (how == u"menu") {
        QMenu *menu = openContextMenu(&f.view, QPoint(300, 300));
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        const auto print = std::find_if(actions.cbegin(), actions.cend(),
                                        [](const QAction *action) { return action->text() == u"打印"; });
        QVERIFY(print != actions.cend());
        (*print)->trigger();
    } else {
        f.view.activateWindow();
        f.view.setFocus();
        // The key goes to the view's focus proxy, the widget that takes its keyboard input, once
        // that has the focus.
        QVERIFY(waitUntil([&] { return f.view.focusProxy()->hasFocus(); }));
        QTest::keyClick(f.view.focusProxy(), Qt::Key_P, Qt::ControlModifier);
    }

    QVERIFY(waitUntil([&] { return !printed.isEmpty(); }, 60000));
    // If no dialog was found, this is still empty and the comparison fails.
    QCOMPARE(seen, u"printDialog 打印"_s);
    // With no printer, the dialog opens on a PDF file named after the page.
    QVERIFY2(fileOffered.endsWith(u"/Print test.pdf"_s), qPrintable(fileOffered));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"Velbrin prints this heading"_s), qPrintable(text));
}

void TestPagePrinter::contextMenuOffersPrintAndSavePage()
{
    Fixture f;
    QVERIFY(f.loaded());
    QMenu *menu = openContextMenu(&f.view, QPoint(300, 300));
    QVERIFY(menu);
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions.append(action->text());
    // Exactly one: a missing entry would count 0, a doubled one 2.
    QCOMPARE(captions.count(u"打印"_s), 1);
    QCOMPARE(captions.count(u"保存页面"_s), 1);
    // A separator has an empty caption, so one trailing after the print entry would fail here too.
    QCOMPARE(captions.constLast(), u"打印"_s);
    menu->close();
}

VELBRIN_TEST_MAIN(TestPagePrinter)
#include "tst_page_printer.moc"
