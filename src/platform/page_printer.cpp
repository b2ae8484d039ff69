/*
 * Leads the shortcut, the page's own print request and the menu item to one dialog, and prints
 * what was chosen there. Printing goes on after print() has returned; until the engine reports its
 * end, m_printing turns further requests away.
 */
#include "platform/page_printer.h"

#include <QDir>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QStandardPaths>
#include <QWebEngineView>

PagePrinter::PagePrinter(QWebEngineView &view) : QObject(&view), m_view(view)
{
    // The wider context lets the key work while a child widget of the view has the focus.
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &view, nullptr, nullptr,
                              Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, &PagePrinter::askAndPrint);
    // Bound to the page the view holds now, so the view needs its final page before the printer is
    // made.
    connect(view.page(), &QWebEnginePage::printRequested, this, &PagePrinter::askAndPrint);
    // Both ways of printing end here. The state is cleared before the signal, so a listener can
    // start the next print at once.
    const auto finish = [this](bool success) {
        m_printing = false;
        m_chosen.reset();
        Q_EMIT printed(success);
    };
    connect(&view, &QWebEngineView::printFinished, this, finish);
    connect(view.page(), &QWebEnginePage::pdfPrintingFinished, this,
            [finish](const QString &, bool success) { finish(success); });
}

PagePrinter::~PagePrinter() = default;

void PagePrinter::askAndPrint()
{
    if (m_printing)
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // Without a printer the dialog opens on a PDF file in the download folder.
        printer->setOutputFormat(QPrinter::PdfFormat);
        const QString title = m_view.title().isEmpty() ? QStringLiteral("网页") : m_view.title();
        // A slash in the title would read as a folder, so "A/B" becomes "A_B.pdf".
        printer->setOutputFileName(
            QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                .filePath(QString(title).replace(u'/', u'_') + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(printer.get(), &m_view);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The engine still uses the printer after this method returns, so the member keeps it alive
    // until finish lets it go. A caller of print() must keep its own printer just as long.
    m_chosen = std::move(printer);
    print(*m_chosen);
}

bool PagePrinter::print(QPrinter &printer)
{
    if (m_printing)
        return false;
    m_printing = true;
    // A PDF file comes from the engine itself, with its text as text; the printer path would draw
    // each page as a picture.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        m_view.page()->printToPdf(printer.outputFileName(), printer.pageLayout(), printer.pageRanges());
    else
        m_view.print(&printer);
    return true;
}

void PagePrinter::addPrintItem(QMenu &menu)
{
    menu.addSeparator();
    menu.addAction(QStringLiteral("打印"), this, &PagePrinter::askAndPrint);
}
