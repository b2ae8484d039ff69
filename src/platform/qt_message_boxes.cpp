#include "platform/qt_message_boxes.h"

#include <QMessageBox>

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

} // namespace

MessageBoxes::Answer QtMessageBoxes::show(Form form, const QString &text, const QString &title)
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
