#include "support/scripted_message_boxes.h"

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const Shown &box : shown)
        result.append(box.text);
    return result;
}

bool ScriptedMessageBoxes::show(Form form, const QString &text, const QString &title)
{
    shown.append({form, text, title});
    if (form != Form::YesNo)
        return true;
    return answers.isEmpty() ? false : answers.takeFirst();
}
