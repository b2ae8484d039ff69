#include "platform/qt_message_boxes.h"

#include <QMessageBox>

bool QtMessageBoxes::show(Form form, const QString &text, const QString &title)
{
    const bool yesNo = form == Form::YesNo;
    QMessageBox box(form == Form::Warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, m_parent);
    // Texts from files and from the user (a reminder's content) are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    return yesNo ? answer == QMessageBox::Yes : true;
}
