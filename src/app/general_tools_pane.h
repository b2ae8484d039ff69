#pragma once

#include <QString>
#include <QWidget>

class WebView;
struct Services;

// The pane of 综合工具: a column of buttons, each loading one local page into the view beside it.
class GeneralToolsPane final : public QWidget
{
    Q_OBJECT
public:
    GeneralToolsPane(const Services &services, QWidget *parent);

    // Loads the page of the first button, the one the pane shows at start.
    void loadStartPage();

private:
    QWidget *Picture13; // the column of buttons
    WebView *WebBrowser5;

    QString m_startPage;
};
