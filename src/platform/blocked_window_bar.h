#pragma once

#include <QFrame>
#include <QUrl>

class QLabel;

// A thin bar over the top of a web view that reports a window the page asked for without the
// user's click, with 允许一次 to open it after all. It closes on its × and when the view's page goes
// elsewhere, so that it never covers the page for good.
class BlockedWindowBar final : public QFrame
{
    Q_OBJECT
public:
    explicit BlockedWindowBar(QWidget *view);

    // Shows the bar for the last window refused; 允许一次 opens that one.
    void report(const QUrl &url);

Q_SIGNALS:
    void allowed(const QUrl &url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToView();

    QLabel *m_caption;
    QUrl m_blocked;
};
