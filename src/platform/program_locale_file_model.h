#pragma once

#include <QIdentityProxyModel>

// The file dialog's model with its sizes and dates written as the program's locale writes them.
// Qt's file system model uses the system's locale for them, so a Chinese program on an English
// or C system would show "3 bytes" and "21 Dec 2026".
class ProgramLocaleFileModel final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of the file system model.
    enum Column
    {
        Name,
        Size,
        Type,
        DateModified
    };

    QVariant data(const QModelIndex &index, int role) const override;
};
