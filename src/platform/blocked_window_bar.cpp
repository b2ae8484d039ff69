/*
 * Holds the address of the last refused window and hands it back through allowed() when the user
 * agrees. report() stores the address, fits the bar to the view and shows it. The bar sits in no
 * layout of the view, so an event filter on the view resizes it whenever the view's size changes.
 */
#include "platform/blocked_window_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

BlockedWindowBar::BlockedWindowBar(QWidget *view)
    : QFrame(view), m_caption(new QLabel(QStringLiteral("已阻止此网页弹出窗口"), this))
{
    setObjectName(QStringLiteral("BlockedWindowBar"));
    // A notice's own colours, readable over any page and any skin.
    setStyleSheet(QStringLiteral("#BlockedWindowBar{background:#fff4c2;border-bottom:1px solid #d9c77a;}"
                                 "#BlockedWindowBar QLabel{color:#3c3c3c;}"));
    auto *allow = new QPushButton(QStringLiteral("允许一次"), this);
    auto *close = new QToolButton(this);
    close->setText(QStringLiteral("×"));
    close->setToolTip(QStringLiteral("关闭"));
    close->setAutoRaise(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->addWidget(m_caption);
    layout->addStretch();
    layout->addWidget(allow);
    layout->addWidget(close);
    connect(allow, &QPushButton::clicked, this, [this] {
        // Hidden before the signal, so that a slot which leads to another report() leaves the bar
        // showing.
        hide();
        Q_EMIT allowed(m_blocked);
    });
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    view->installEventFilter(this);
}

void BlockedWindowBar::report(const QUrl &url)
{
    m_blocked = url;
    // The caption's text stays the same for every page; the address appears only in its tool tip.
    m_caption->setToolTip(url.toDisplayString());
    fitToView();
    show();
    // Siblings added to the view since the last report would otherwise lie over the bar.
    raise();
}

bool BlockedWindowBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        fitToView();
    return QFrame::eventFilter(watched, event);
}

void BlockedWindowBar::fitToView()
{
    setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
}
