/*
 * Each box is recorded first, then whileShown runs, and only then is an answer taken. The hook can
 * therefore still queue the answer to the box it sees, and boxes it opens itself use up answers
 * before the outer one does.
 */
#include "support/scripted_message_boxes.h"

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const Shown &box : shown)
        result.append(box.text);
    return result;
}

MessageBoxes::Answer ScriptedMessageBoxes::show(Form form, const QString &text, const QString &title)
{
    shown.append({form, text, title});
    // A copy, since the work may show further boxes and so grow the list.
    if (whileShown)
        whileShown(Shown(shown.last()));
    switch (form) {
    case Form::YesNo:
        // The emptiness test comes first because takeFirst() must not run on an empty list.
        return !answers.isEmpty() && answers.takeFirst() ? Answer::Yes : Answer::No;
    case Form::YesNoCancel:
        return threeWayAnswers.isEmpty() ? Answer::Cancel : threeWayAnswers.takeFirst();
    case Form::Information:
    case Form::Warning:
        break;
    }
    // Boxes that ask nothing use up no scripted answer.
    return Answer::Yes;
}

int ScriptedMessageBoxes::showWithChoices(const QString &text, const QString &title,
                                          const QStringList &choices)
{
    shown.append({Form::Information, text, title, choices});
    if (whileShown)
        whileShown(Shown(shown.last()));
    return choiceAnswers.isEmpty() ? 0 : choiceAnswers.takeFirst();
}
