/*
 * Runs the page's text search from a bar laid over the view. Typing, the buttons and Enter all go
 * through find(), whose answer arrives later by callback and reaches showResult() only if it is
 * still wanted. One event filter serves two objects: the view, to keep the bar in its corner and
 * on top, and the text field, to catch Enter and Esc.
 */
#include "platform/find_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

FindBar::FindBar(QWebEngineView &view)
    : QFrame(&view), m_view(view), FindText(new QLineEdit(this)), FindCount(new QLabel(this)),
      FindPrevious(new QPushButton(QStringLiteral("上一个"), this)),
      FindNext(new QPushButton(QStringLiteral("下一个"), this)),
      FindClose(new QPushButton(QStringLiteral("关闭"), this))
{
    setObjectName(QStringLiteral("FindBar"));
    FindText->setObjectName(QStringLiteral("FindText"));
    FindCount->setObjectName(QStringLiteral("FindCount"));
    FindPrevious->setObjectName(QStringLiteral("FindPrevious"));
    FindNext->setObjectName(QStringLiteral("FindNext"));
    FindClose->setObjectName(QStringLiteral("FindClose"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    FindText->setPlaceholderText(QStringLiteral("查找"));
    // Wide enough for the usual counts, so that the bar keeps its size while the user types.
    FindCount->setMinimumWidth(
        FindCount->fontMetrics().horizontalAdvance(QStringLiteral("第 00 个，共 00 个")));
    // A click leaves the focus in the text field, the only place where Enter and Esc are caught.
    for (QPushButton *button : {FindPrevious, FindNext, FindClose})
        button->setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(4);
    row->addWidget(FindText);
    row->addWidget(FindCount);
    row->addWidget(FindPrevious);
    row->addWidget(FindNext);
    row->addWidget(FindClose);

    // textEdited reports the user's edits only; text set by code would start no search.
    connect(FindText, &QLineEdit::textEdited, this, [this] { find(); });
    connect(FindPrevious, &QPushButton::clicked, this, [this] { find(QWebEnginePage::FindBackward); });
    connect(FindNext, &QPushButton::clicked, this, [this] { find(); });
    connect(FindClose, &QPushButton::clicked, this, &FindBar::dismiss);
    FindText->installEventFilter(this);
    m_view.installEventFilter(this);
}

void FindBar::open()
{
    place();
    show();
    raise();
    FindText->setFocus(Qt::ShortcutFocusReason);
    FindText->selectAll();
    // dismiss() ended the search but left the text in the field, so the highlight and count have
    // to be fetched again.
    if (!FindText->text().isEmpty())
        find();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_view) {
        if (event->type() == QEvent::Resize)
            place();
        else if (event->type() == QEvent::ChildAdded)
            raise(); // a page widget the engine puts in the view would cover the bar
        // The view still has to handle these events itself.
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() != Qt::Key_Escape && !enter)
        return false;
    // Claimed before the view's own Esc, which stops a load.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
        // firing a shortcut; that second event does the work below.
        event->accept();
        return true;
    }
    if (enter)
        find(key->modifiers() & Qt::ShiftModifier ? QWebEnginePage::FindBackward
                                                  : QWebEnginePage::FindFlags());
    else
        dismiss();
    return true;
}

void FindBar::find(QWebEnginePage::FindFlags flags)
{
    // The empty text ends the search and takes its highlight away. A search overtaken by the next
    // one, as while the user types, ends with no matches: only the last one is shown.
    const QString text = FindText->text();
    // Typing "ab" into an empty field starts searches 1 and 2; the answer to 1 finds m_searches at
    // 2 and is dropped.
    const int search = ++m_searches;
    m_view.page()->findText(text, flags,
                            [bar = QPointer(this), search](const QWebEngineFindTextResult &result) {
                                // The QPointer covers a bar deleted before the answer comes. The
                                // visibility test drops an answer that comes after dismiss(),
                                // which does not advance m_searches.
                                if (bar && search == bar->m_searches && bar->isVisible())
                                    bar->showResult(result);
                            });
    if (text.isEmpty())
        FindCount->clear();
}

void FindBar::showResult(const QWebEngineFindTextResult &result)
{
    FindCount->setText(
        result.numberOfMatches() == 0
            ? QStringLiteral("无匹配")
            : QStringLiteral("第 %1 个，共 %2 个").arg(result.activeMatch()).arg(result.numberOfMatches()));
    // A longer count can widen the size hint, so the bar is fitted to the right edge again.
    place();
}

void FindBar::dismiss()
{
    hide();
    FindCount->clear();
    // Searching for the empty text clears the page's highlight; the text in the field is kept for
    // the next open().
    m_view.page()->findText(QString());
    m_view.setFocus(Qt::OtherFocusReason);
}

void FindBar::place()
{
    const QSize wanted = sizeHint();
    // With a hint of 420, a view 800 wide puts the bar at x = 380; a view 300 wide cuts it to 300
    // at x = 0.
    const int width = qMin(wanted.width(), m_view.width());
    setGeometry(m_view.width() - width, 0, width, wanted.height());
}
