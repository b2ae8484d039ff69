#include "platform/readable_file_dialog.h"

#include "platform/program_locale_file_model.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>

namespace {

using Column = ProgramLocaleFileModel::Column;

// The widest texts a column shows: sizes up to a thousand gigabytes, folders and text documents,
// any date.
QStringList widestTexts(int column)
{
    const QLocale locale;
    switch (column) {
    case Column::Size:
        return {
            locale.formattedDataSize(Q_INT64_C(1023) * 1024 * 1024 * 1024 + Q_INT64_C(1000) * 1024 * 1024)};
    case Column::Type:
        return {QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
                QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment()};
    case Column::DateModified:
        return {locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat)};
    default:
        return {};
    }
}

QTreeView *detailView(const QFileDialog &dialog)
{
    return dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
}

} // namespace

ReadableFileDialog::ReadableFileDialog(QWidget *parent, const QString &title, const QString &folder,
                                       const QString &filter)
    : QFileDialog(parent, title, folder, filter)
{
    QTreeView *view = detailView(*this);
    if (!view)
        return;
    setProxyModel(new ProgramLocaleFileModel(this));
    // Qt sizes the columns for short English texts, which cuts the Chinese types and the dates. A
    // column the user made wider before stays so.
    QHeaderView *header = view->header();
    const QFontMetrics metrics(view->font());
    const int padding = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) +
                        metrics.horizontalAdvance(u'0');
    for (int column = Column::Size; column <= Column::DateModified; ++column) {
        int wanted = header->sectionSizeHint(column);
        for (const QString &text : widestTexts(column))
            wanted = std::max(wanted, metrics.horizontalAdvance(text) + padding);
        header->resizeSection(column, std::max(wanted, header->sectionSize(column)));
    }
}

void ReadableFileDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    // Laid out now but not yet on the screen: wide enough for every column, as far as the screen
    // allows.
    const QTreeView *view = detailView(*this);
    if (!view)
        return;
    QHeaderView *header = view->header();
    const int wanted = width() + header->length() - view->viewport()->width();
    const int allowed = std::min(wanted, screen()->availableGeometry().width());
    if (allowed > width())
        resize(allowed, height());
    // On a small screen the names give up room, down to a dozen characters: the dialog keeps the
    // widths it was closed with, so it must not lose more at every opening.
    if (const int missing = wanted - std::max(allowed, width()); missing > 0) {
        const int names = header->sectionSize(Column::Name);
        const int least = std::min(names, 12 * view->fontMetrics().horizontalAdvance(u'字'));
        header->resizeSection(Column::Name, std::max(names - missing, least));
    }
}
