#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class WebView;

// Lets views whose loads were held load one at a time, each once the one before has finished and
// the program has handled what was waiting, so that the engine's work for pages out of sight does
// not crowd what the user sees. A waiting view that is shown loads at once.
class QueuedLoads final : public QObject
{
    Q_OBJECT
public:
    explicit QueuedLoads(QObject *parent);

    // The views join the end of the queue, in their order.
    void release(const QList<WebView *> &views);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void releaseNext();

    QList<QPointer<WebView>> m_waiting;
    QPointer<WebView> m_loading;
};
