#pragma once

#include "platform/web_questions.h"

#include <QList>

#include <functional>

// Records every question a page put to the user and answers from a script: logins from logins
// (取消 once it runs out), permissions from permissions (拒绝 once it runs out), script dialogs from
// scriptAnswers (OK without silencing once it runs out).
class ScriptedWebQuestions final : public WebQuestions
{
public:
    struct Asked
    {
        QString kind; // "login", "permission", "alert", "confirm" or "prompt"
        QString text; // the login's site, the permission's request, the script dialog's message
        QString title;
        bool offersSilence = false;
        QWidget *view = nullptr;
    };

    QList<Asked> asked;
    QList<std::optional<Login>> logins;
    QList<bool> permissions;
    QList<ScriptAnswer> scriptAnswers;
    // Runs while each question is open, as the event loop of a real modal dialog would run other work.
    std::function<void(const Asked &)> whileAsked;

    void clear();

    std::optional<Login> askLogin(const QString &site, QWidget *view) override;
    bool askPermission(const QString &request, QWidget *view) override;
    ScriptAnswer askScript(const ScriptQuestion &question, QWidget *view) override;

private:
    void record(Asked question);
};
