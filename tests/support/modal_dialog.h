#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// Works the next modal dialog of the given kind once it is open; returns where the test learns
// what opened ("Form2 添加网址"), "none" while nothing did. A dialog left open by the work is closed.
template <class Dialog> std::shared_ptr<QString> whenModalDialogOpens(std::function<void(Dialog &)> work)
{
    auto seen = std::make_shared<QString>(QStringLiteral("none"));
    QTimer::singleShot(0, [seen, work = std::move(work)] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *seen = dialog->objectName() + u' ' + dialog->windowTitle();
        work(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    return seen;
}
