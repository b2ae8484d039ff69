#pragma once

#include "platform/web_questions.h"

// The questions of web pages as Qt dialogs, modal to the window of the view that asks.
class QtWebQuestions final : public WebQuestions
{
public:
    std::optional<Login> askLogin(const QString &site, QWidget *view) override;
    bool askPermission(const QString &request, QWidget *view) override;
    ScriptAnswer askScript(const ScriptQuestion &question, QWidget *view) override;
};
