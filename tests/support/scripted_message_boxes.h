#pragma once

#include "platform/message_boxes.h"

#include <QList>

#include <functional>

// Records every message box and answers Yes/No questions from a script (No once it runs out).
class ScriptedMessageBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        Form form;
        QString text;
        QString title;
    };

    QList<Shown> shown;
    QList<bool> answers;
    // Runs while each box is open, as the event loop of a real modal box would run other work.
    std::function<void(const Shown &)> whileShown;

    QStringList texts() const;

protected:
    bool show(Form form, const QString &text, const QString &title) override;
};
