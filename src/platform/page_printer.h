#pragma once

#include <QObject>

#include <memory>

class QMenu;
class QPrinter;
class QWebEngineView;

// Printing of one view's page: window.print(), Ctrl+P and 打印 of the context menu open the print
// dialog, which offers printing to a PDF file where there is no printer. One print at a time.
class PagePrinter final : public QObject
{
    Q_OBJECT
public:
    explicit PagePrinter(QWebEngineView &view);
    ~PagePrinter() override;

    // Opens the print dialog and prints the page as shown on the printer chosen there.
    void askAndPrint();
    // Prints the page on this printer, which must outlive the print; false when one is running.
    bool print(QPrinter &printer);

    // 打印 at the end of a context menu of the view; the engine's own menu has 保存页面, which the
    // download list takes.
    void addPrintItem(QMenu &menu);

Q_SIGNALS:
    void printed(bool success);

private:
    QWebEngineView &m_view;
    std::unique_ptr<QPrinter> m_chosen; // the printer of the print dialog, until its print ends
    bool m_printing = false;
};
