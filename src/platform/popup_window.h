#pragma once

#include <QUrl>
#include <QWidget>

struct Services;
class QWebEngineNewWindowRequest;
class QWebEnginePage;
class WebView;

// A window of the program's own for a window that a web page opened: its page shares the views'
// profile, so a login carries over, and the engine fills it as the page asked (a form's answer, a
// document the opener wrote). It takes its title from its page, closes when the page's script or
// the user closes it, and is deleted then, its pages with it.
class PopupWindow final : public QWidget
{
    Q_OBJECT
public:
    // Placed over the opener's window; no size asks for a default one. Shown once it is opened.
    PopupWindow(const Services &services, QWidget *opener, const QSize &requestedSize);

    // The window the engine made for the opener's page.
    void open(QWebEngineNewWindowRequest &request);
    // The address, as the opener's click would have opened it.
    void open(const QUrl &url);

    QWebEnginePage *page() const;

private:
    void showWritten(QWebEngineNewWindowRequest &request);

    WebView *m_view;
    QUrl m_openerUrl;
};
