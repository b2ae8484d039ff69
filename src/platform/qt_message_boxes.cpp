/*
 * Shows message boxes modally and turns the pressed button into an answer. Information and
 * warnings asked for before the parent window is on the screen go into a list; an event filter on
 * that window catches its Show event and starts a zero timer, which then shows the list in order.
 * Questions and boxes with extra choices bypass the list. Without a parent window nothing is held.
 */
#include "platform/qt_message_boxes.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QMessageBox::StandardButtons buttonsOf(MessageBoxes::Form form)
{
    switch (form) {
    case MessageBoxes::Form::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBoxes::Form::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBoxes::Form::Information:
    case MessageBoxes::Form::Warning:
        break;
    }
    return QMessageBox::Ok;
}

bool isQuestion(MessageBoxes::Form form)
{
    return form == MessageBoxes::Form::YesNo || form == MessageBoxes::Form::YesNoCancel;
}

} // namespace

void QtMessageBoxes::setParentWindow(QWidget *window)
{
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = window;
    // A window that is already visible has no first Show event left to wait for, so it counts as
    // ready at once.
    m_parentReady = window && window->isVisible();
    if (window && !m_parentReady)
        window->installEventFilter(this);
}

MessageBoxes::Answer QtMessageBoxes::show(Form form, const QString &text, const QString &title)
{
    if (m_parent && !m_parentReady && !isQuestion(form)) {
        m_held.append({form, text, title});
        // The same answer that OK gives, returned before the user has seen the text: a caller
        // cannot take it as a sign that the message was read.
        return Answer::Yes;
    }
    return ask(form, text, title);
}

bool QtMessageBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent && event->type() == QEvent::Show && !m_showPending) {
        m_showPending = true;
        m_parent->removeEventFilter(this);
        // The window may be shown part-way through the start: the queued call runs once the start
        // is over and the event loop draws the window.
        QTimer::singleShot(0, this, &QtMessageBoxes::showHeld);
    }
    return QObject::eventFilter(watched, event);
}

MessageBoxes::Answer QtMessageBoxes::ask(Form form, const QString &text, const QString &title)
{
    QMessageBox box(form == Form::Warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    buttonsOf(form), m_parent);
    // Texts from files and from the user (a reminder's content) are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok:
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Closed another way (Escape, the title bar): nothing was agreed to.
        return Answer::Cancel;
    }
}

int QtMessageBoxes::showWithChoices(const QString &text, const QString &title, const QStringList &choices)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // The first choice gives 1, the second 2. OK is not in the list, so indexOf gives -1 and the
    // result is 0; Escape counts as OK.
    return int(buttons.indexOf(box.clickedButton()) + 1);
}

void QtMessageBoxes::showHeld()
{
    m_parentReady = true;
    while (!m_held.isEmpty()) {
        // Taken off the list before its box opens, because the box runs an event loop in which
        // other code can run.
        const Held held = m_held.takeFirst();
        ask(held.form, held.text, held.title);
    }
}
