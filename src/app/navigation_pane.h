#pragma once

#include <QWidget>

#include <array>

class LinkPanel;
class QPlainTextEdit;
class QTabWidget;
class SearchBar;
class WebView;
struct Services;

// The pane of 综合导航: seven tabs of web views, the search bar above them and the link panel
// beside them.
class NavigationPane final : public QWidget
{
    Q_OBJECT
public:
    NavigationPane(Services &services, const QPlainTextEdit &linkText, QWidget *parent);

    QTabWidget *SSTab1;
    // View n is shown on tab n - 1 for n = 1 ... 6; view 0, the vendor's page, on the last tab.
    std::array<WebView *, 7> WebBrowser1;
    LinkPanel *Picture7;
    SearchBar *Picture11;
};
