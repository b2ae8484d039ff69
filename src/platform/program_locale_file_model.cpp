/*
 * Rewrites the display text of the size and date columns in QLocale's default locale and passes
 * the other columns and roles through unchanged.
 */
#include "platform/program_locale_file_model.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant ProgramLocaleFileModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // The cast gives null when the source is not a QFileSystemModel or none is set.
    if (!files || role != Qt::DisplayRole)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case Size:
        // Folders have no size to show.
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QLocale().formattedDataSize(files->size(source));
    case DateModified:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}
