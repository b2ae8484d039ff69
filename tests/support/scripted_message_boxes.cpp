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
    // A copy, since the work may show further boxes and so grow the list.
    if (whileShown)
        whileShown(Shown(shown.last()));
    if (form != Form::YesNo)
        return true;
    return answers.isEmpty() ? false : answers.takeFirst();
}
