#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The kinds of message box the program shows. The title is "Velbrin" unless a caller names its
// own (the reminder pop-up does).
class MessageBoxes
{
public:
    enum class Form
    {
        Information,
        Warning,
        YesNo,
        YesNoCancel
    };

    // What the user chose; OK counts as Yes.
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };

    virtual ~MessageBoxes() = default;

    // OK with the information icon.
    void information(const QString &text, const QString &title = defaultTitle())
    {
        show(Form::Information, text, title);
    }
    // OK with the exclamation icon.
    void warning(const QString &text, const QString &title = defaultTitle())
    {
        show(Form::Warning, text, title);
    }
    // Yes/No with the information icon; true only for Yes.
    bool askYesNo(const QString &text, const QString &title = defaultTitle())
    {
        return show(Form::YesNo, text, title) == Answer::Yes;
    }
    // Yes/No/Cancel with the information icon.
    Answer askYesNoCancel(const QString &text, const QString &title = defaultTitle())
    {
        return show(Form::YesNoCancel, text, title);
    }

    // OK with the information icon and the caller's buttons beside it: 0 for OK, also when the box
    // is closed another way, n for the nth of choices.
    int informationWithChoices(const QString &text, const QString &title, const QStringList &choices)
    {
        return showWithChoices(text, title, choices);
    }

    static QString defaultTitle() { return QStringLiteral("Velbrin"); }

protected:
    // Shows the box and waits for it.
    virtual Answer show(Form form, const QString &text, const QString &title) = 0;
    virtual int showWithChoices(const QString &text, const QString &title, const QStringList &choices) = 0;
};
