#pragma once

#include <QTranslator>

// The few texts of Qt's own dialogs that its Simplified-Chinese translation lacks: the file types
// of the file dialog (Folder, Drive, Shortcut, Unknown), which Qt 6 asks for in a context the
// translation does not have yet. Installed before Qt's translations, so that theirs win once they
// hold a text.
class MissingQtTranslations final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};
