#pragma once

#include <QString>

class QWidget;

// The three kinds of message box the program shows. The title is "Velbrin" unless a caller
// names its own (the reminder pop-up does).
class MessageBoxes
{
public:
    enum class Form
    {
        Information,
        Warning,
        YesNo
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
        return show(Form::YesNo, text, title);
    }

    static QString defaultTitle() { return QStringLiteral("Velbrin"); }

protected:
    // Shows the box and waits for it; true when the user chose OK or Yes.
    virtual bool show(Form form, const QString &text, const QString &title) = 0;
};
