#include "platform/qt_message_boxes.h"

#include <QMessageBox>

bool QtMessageBoxes::show(Form form, const QString &text, const QString &title)
{
    const bool yesNo = form == Form::YesNo;
    QMessageBox box(form == Form::Warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, m_parent);
    const int answer = box.exec();
    return yesNo ? answer == QMessageBox::Yes : true;
}
