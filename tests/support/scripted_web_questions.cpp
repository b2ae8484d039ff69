/*
 * Every question passes through record(), which lists it and runs whileAsked before the answer is
 * taken from the script.
 */
#include "support/scripted_web_questions.h"

void ScriptedWebQuestions::clear()
{
    asked.clear();
    logins.clear();
    permissions.clear();
    scriptAnswers.clear();
    whileAsked = nullptr;
}

std::optional<WebQuestions::Login> ScriptedWebQuestions::askLogin(const QString &site, QWidget *view)
{
    record({QStringLiteral("login"), site, {}, false, view});
    // An entry may itself be empty, which scripts a cancelled login between two given ones.
    return logins.isEmpty() ? std::nullopt : logins.takeFirst();
}

bool ScriptedWebQuestions::askPermission(const QString &request, QWidget *view)
{
    record({QStringLiteral("permission"), request, {}, false, view});
    return !permissions.isEmpty() && permissions.takeFirst();
}

WebQuestions::ScriptAnswer ScriptedWebQuestions::askScript(const ScriptQuestion &question, QWidget *view)
{
    static const QString kinds[] = {QStringLiteral("alert"), QStringLiteral("confirm"),
                                    QStringLiteral("prompt")};
    // The kind's number is the index, so the array must keep the order of the enum.
    record({kinds[int(question.kind)], question.message, question.title, question.offersSilence, view});
    if (scriptAnswers.isEmpty())
        return {true, question.defaultText, false};
    return scriptAnswers.takeFirst();
}

void ScriptedWebQuestions::record(Asked question)
{
    // The hook gets the parameter, not the list's element, which further questions could move.
    asked.append(question);
    if (whileAsked)
        whileAsked(question);
}
