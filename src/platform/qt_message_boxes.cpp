#include "platform/qt_message_boxes.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>

void QtMessageBoxes::setParentWindow(QWidget *window)
{
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = window;
    m_parentShown = window && window->isVisible();
    if (window && !m_parentShown)
        window->installEventFilter(this);
}

bool QtMessageBoxes::show(Form form, const QString &text, const QString &title)
{
    if (m_parent && !m_parentShown && form != Form::YesNo) {
        m_held.append({form, text, title});
        return true;
    }
    return ask(form, text, title);
}

bool QtMessageBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent && event->type() == QEvent::Show && !m_parentShown) {
        m_parentShown = true;
        m_parent->removeEventFilter(this);
        // Once the show has been handled and the window is drawn, not from inside its show.
        QTimer::singleShot(0, this, &QtMessageBoxes::showHeld);
    }
    return QObject::eventFilter(watched, event);
}

bool QtMessageBoxes::ask(Form form, const QString &text, const QString &title)
{
    const bool yesNo = form == Form::YesNo;
    QMessageBox box(form == Form::Warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, m_parent);
    // Texts from files and from the user (a reminder's content) are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    return yesNo ? answer == QMessageBox::Yes : true;
}

void QtMessageBoxes::showHeld()
{
    while (!m_held.isEmpty()) {
        const Held held = m_held.takeFirst();
        ask(held.form, held.text, held.title);
    }
}
