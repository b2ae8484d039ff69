#pragma once

#include <QFileDialog>

// Qt's file dialog as a Chinese reader needs it: sizes and dates written as the program's locale
// writes them, and every column but the names wide enough for its texts, the dialog widened to
// show them all. The desktop's own dialog, where one is used, is left as it is.
class ReadableFileDialog final : public QFileDialog
{
public:
    ReadableFileDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter);

protected:
    void showEvent(QShowEvent *event) override;
};
