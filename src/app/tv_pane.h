#pragma once

#include <QWidget>

class AlphaImage;
class WebView;
struct Services;

// The pane of 网络电视: the TV page, covered by a picture until the page itself has loaded.
class TvPane final : public QWidget
{
    Q_OBJECT
public:
    TvPane(const Services &services, QWidget *parent);

    // Shows the pane with the cover over the view and loads the TV page behind it.
    void showCovered(const QString &tvPage);
    // Sends the view to the empty page, so the stream stops whenever another category is chosen.
    void blank();
    void hideView();

private:
    WebView *WebBrowser3;
    QWidget *Picture14;      // the cover
    AlphaImage *AlphaImage4; // its picture
};
