#pragma once

#include "platform/message_boxes.h"

#include <QList>

#include <functional>

// Records every message box and answers questions from a script: Yes/No ones from answers (No once
// it runs out), Yes/No/Cancel ones from threeWayAnswers (Cancel once it runs out), boxes with
// further buttons from choiceAnswers (0, OK, once it runs out).
class ScriptedMessageBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        Form form;
        QString text;
        QString title;
        QStringList choices{}; // the buttons beside OK
    };

    QList<Shown> shown;
    QList<bool> answers;
    QList<Answer> threeWayAnswers;
    QList<int> choiceAnswers;
    // Runs while each box is open, as the event loop of a real modal box would run other work.
    std::function<void(const Shown &)> whileShown;

    QStringList texts() const;

protected:
    Answer show(Form form, const QString &text, const QString &title) override;
    int showWithChoices(const QString &text, const QString &title, const QStringList &choices) override;
};
