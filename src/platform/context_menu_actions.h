#pragma once

class QMenu;
class QWebEnginePage;

// Takes from a page's standard context menu the entries that lead nowhere in the program: it has
// no tabs, no downloads and no developer tools.
void removeActionsThatLeadNowhere(QMenu &menu, const QWebEnginePage &page);
