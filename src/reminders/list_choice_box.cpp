/*
 * One flag, m_typed, decides whether an activated item is reported as chosen. User edits set it;
 * list navigation, opening the popup and showText clear it. While it is set, activated is ignored
 * until settleTyping matches the text to an item or puts back the caller's text.
 */
#include "reminders/list_choice_box.h"

#include <QKeyEvent>
#include <QLineEdit>

ListChoiceBox::ListChoiceBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_typed)
            Q_EMIT chosen(itemText(index));
    });
}

int ListChoiceBox::indexOfNumber(const QString &text) const
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    // Going through the number drops blanks and leading zeros: " 07" becomes 7 and finds item "7".
    return isNumber ? findText(QString::number(number)) : -1;
}

void ListChoiceBox::settleTyping(const QString &chosenText)
{
    if (!m_typed)
        return;
    const int index = indexOfNumber(currentText());
    if (index < 0) {
        showText(chosenText);
        return;
    }
    showText(itemText(index));
    Q_EMIT chosen(itemText(index));
}

void ListChoiceBox::showText(const QString &text)
{
    const int index = indexOfNumber(text);
    if (index >= 0)
        setCurrentIndex(index);
    // Comes after setCurrentIndex, which overwrites the edit text with the item's own.
    setEditText(text);
    m_typed = false;
}

void ListChoiceBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Cleared before the base class handles the key, since activated is emitted during that
        // call.
        m_typed = false;
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ListChoiceBox::wheelEvent(QWheelEvent *event)
{
    m_typed = false;
    QComboBox::wheelEvent(event);
}

void ListChoiceBox::showPopup()
{
    m_typed = false;
    QComboBox::showPopup();
}
