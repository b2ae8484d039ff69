#pragma once

#include <QString>

#include <optional>

class QWidget;

// The questions a web page puts to the user: a login the site or a proxy wants, a permission it
// asks for, and the page's own alert, confirm and prompt boxes. Each is shown over the window of
// the view that asks and waits for the answer.
class WebQuestions
{
public:
    struct Login
    {
        QString userName;
        QString password;
    };

    enum class ScriptKind
    {
        Alert,
        Confirm,
        Prompt
    };

    struct ScriptQuestion
    {
        ScriptKind kind;
        QString title;
        QString message;
        QString defaultText; // what a prompt's field holds at first
        bool offersSilence;  // the choice to show this page's dialogs no more
    };

    struct ScriptAnswer
    {
        bool accepted; // OK (an alert's only button counts as OK)
        QString text;  // a prompt's field
        bool silence;  // the page's further dialogs are to be answered without showing
    };

    virtual ~WebQuestions() = default;

    // The user name and password for the site (a host name, or a proxy's); std::nullopt for 取消.
    virtual std::optional<Login> askLogin(const QString &site, QWidget *view) = 0;
    // A site's request in a sentence; true for 允许.
    virtual bool askPermission(const QString &request, QWidget *view) = 0;
    virtual ScriptAnswer askScript(const ScriptQuestion &question, QWidget *view) = 0;
};
