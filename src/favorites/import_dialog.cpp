/*
 * Gathers bookmarks from several sources into one list with check boxes and hands back the ticked
 * ones as favourites. Each source passes through addSource, which joins its bookmarks to those
 * found before, works out the candidates over the whole and adds rows for the new ones at the end.
 * Row i of the list and m_candidates[i] therefore stand for the same bookmark, so rows must not be
 * sorted, removed or inserted between others. accept tests the ticked rows and closes the dialog
 * only when they pass; chosen then gives the result.
 */
#include "favorites/import_dialog.h"

#include "core/list_file_rules.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/named_control.h"
#include "platform/no_window_icon.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

// The values are column indexes: their order must match the header labels set in the constructor
// and the texts addSource gives each row. The check box sits in NameColumn.
enum Column
{
    NameColumn,
    AddressColumn,
    SourceColumn,
    FolderColumn,
    TypeColumn,
    StatusColumn
};

QString statusText(BookmarkImport::Candidate::Status status)
{
    switch (status) {
    case BookmarkImport::Candidate::Status::New:
        return {};
    case BookmarkImport::Candidate::Status::InFavorites:
        return QStringLiteral("已在收藏中");
    case BookmarkImport::Candidate::Status::Repeated:
        return QStringLiteral("重复");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so that a
    // compiler can warn when a status is added.
    return {};
}

} // namespace

// The favourites are kept as a copy: the marks and the capacity test in accept go by the list as
// it stood when the dialog was made.
ImportDialog::ImportDialog(MessageBoxes &messages, FileDialogs &dialogs, const QList<Favorite> &favorites,
                           QWidget *parent)
    : QDialog(parent), m_messages(messages), m_dialogs(dialogs), m_favorites(favorites)
{
    setWindowIcon(noWindowIcon());
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("导入收藏"));
    setFixedSize(680, 440);

    ImportLabel = named(new QLabel(this), "ImportLabel");
    ImportLabel->setTextFormat(Qt::PlainText);
    ImportLabel->setGeometry(12, 8, 656, 24);
    ImportList = named(new QTreeWidget(this), "ImportList");
    ImportList->setGeometry(12, 36, 656, 352);
    ImportList->setRootIsDecorated(false);
    ImportList->setUniformRowHeights(true);
    ImportList->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("网址"), QStringLiteral("来源"),
                                 QStringLiteral("文件夹"), QStringLiteral("类别"), QStringLiteral("状态")});
    // StatusColumn gets no width, since the header stretches its last section: the five widths
    // take 568 of the 656 pixels, and the status has what remains.
    for (const auto &[column, width] : {std::pair{NameColumn, 150},
                                        {AddressColumn, 170},
                                        {SourceColumn, 100},
                                        {FolderColumn, 84},
                                        {TypeColumn, 64}})
        ImportList->setColumnWidth(column, width);

    ImportFile = named(new QPushButton(QStringLiteral("从书签文件添加…"), this), "ImportFile");
    ImportFile->setGeometry(12, 400, 140, 28);
    ImportAll = named(new QPushButton(QStringLiteral("全选"), this), "ImportAll");
    ImportAll->setGeometry(164, 400, 80, 28);
    ImportNone = named(new QPushButton(QStringLiteral("全不选"), this), "ImportNone");
    ImportNone->setGeometry(252, 400, 80, 28);
    ImportOk = named(new QPushButton(QStringLiteral("导入"), this), "ImportOk");
    ImportOk->setGeometry(500, 400, 80, 28);
    ImportOk->setDefault(true);
    ImportCancel = named(new QPushButton(QStringLiteral("取消"), this), "ImportCancel");
    ImportCancel->setGeometry(588, 400, 80, 28);

    connect(ImportFile, &QPushButton::clicked, this, &ImportDialog::chooseFile);
    connect(ImportAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ImportNone, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(ImportOk, &QPushButton::clicked, this, &ImportDialog::accept);
    connect(ImportCancel, &QPushButton::clicked, this, &ImportDialog::reject);
    // Gives the label its text for an empty list; when no browser is found, addSource never runs
    // to do it.
    showCounts();
}

// A source that fails does not stop the others, and its result can be ignored because addSource
// has already told the user.
void ImportDialog::findInstalled(const QString &homeFolder)
{
    for (const BrowserBookmarks::Source &source : BrowserBookmarks::installed(homeFolder))
        addSource(source);
}

// A source that cannot be read leaves the list, the candidates and the counts as they were.
bool ImportDialog::addSource(const BrowserBookmarks::Source &source)
{
    const BrowserBookmarks::Read read = BrowserBookmarks::read(source);
    if (!read.bookmarks) {
        m_messages.warning(QStringLiteral("无法读取 %1 中的书签（%2）。").arg(source.caption, read.problem));
        return false;
    }
    m_found += *read.bookmarks;
    // A row's mark depends only on the rows before it: the new rows are the new tail.
    const QList<BookmarkImport::Candidate> all = BookmarkImport::candidates(m_found, m_favorites);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(all.size() - m_candidates.size());
    // With 40 rows present and 55 candidates now, rows 40 to 54 are made; the rows already shown
    // keep their ticks.
    for (qsizetype i = m_candidates.size(); i < all.size(); ++i) {
        const BookmarkImport::Candidate &candidate = all[i];
        auto *row = new QTreeWidgetItem({candidate.favorite.name, candidate.favorite.address, source.caption,
                                         candidate.folder, BookmarkImport::typeText(candidate.favorite.type),
                                         statusText(candidate.status)});
        // Only a row given a check state shows a box. The others are disabled and read as
        // unchecked, so chosen passes over them.
        if (candidate.status == BookmarkImport::Candidate::Status::New)
            row->setCheckState(NameColumn, Qt::Checked);
        else
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
        rows.append(row);
    }
    // Must come before showCounts, which counts from m_candidates.
    m_candidates = all;
    ImportList->addTopLevelItems(rows);
    showCounts();
    return true;
}

void ImportDialog::chooseFile()
{
    const std::optional<QString> path = m_dialogs.openFile(
        QStringLiteral("导入收藏"), QDir::homePath(), QStringLiteral("书签文件(*.html *.htm);;所有文件(*)"));
    if (!path)
        return;
    const qsizetype before = m_candidates.size();
    // A file that could not be read has had its warning, so only one that was read and added no
    // row is reported here.
    if (addSource(BrowserBookmarks::file(*path)) && m_candidates.size() == before)
        m_messages.information(
            QStringLiteral("书签文件 %1 中没有可以导入的网址。").arg(QDir::toNativeSeparators(*path)));
}

void ImportDialog::tickAll(bool ticked)
{
    for (int i = 0; i < ImportList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ImportList->topLevelItem(i);
        // A check state set on a disabled row would give it a box, and chosen would then import a
        // bookmark that is marked as held already.
        if (row->flags() & Qt::ItemIsEnabled)
            row->setCheckState(NameColumn, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Counts the candidates, not the ticks, so it need not run when the user ticks a row: 55
// candidates of which 12 are not New give 55 and 12.
void ImportDialog::showCounts()
{
    qsizetype marked = 0;
    for (const BookmarkImport::Candidate &candidate : m_candidates)
        marked += candidate.status != BookmarkImport::Candidate::Status::New;
    ImportLabel->setText(
        m_candidates.isEmpty()
            ? QStringLiteral("浏览器中没有找到可以导入的网址，可以从书签文件添加。")
            : QStringLiteral(
                  "找到 %1 个网址，其中 %2 个已在收藏中或重复，不会导入。勾选的网址将加到收藏的末尾。")
                  .arg(m_candidates.size())
                  .arg(marked));
}

QList<Favorite> ImportDialog::chosen() const
{
    QList<Favorite> favorites;
    for (int i = 0; i < ImportList->topLevelItemCount(); ++i) {
        if (ImportList->topLevelItem(i)->checkState(NameColumn) == Qt::Checked)
            favorites.append(m_candidates[i].favorite);
    }
    return favorites;
}

// Each early return leaves the dialog open with its ticks, so the user can change the choice. The
// question about characters comes last, so that nobody answers it for a choice that is then
// refused.
void ImportDialog::accept()
{
    const QList<Favorite> favorites = chosen();
    if (favorites.isEmpty()) {
        m_messages.information(QStringLiteral("请先勾选要导入的网址。"));
        return;
    }
    // More would give the favourites file a count it cannot hold: at the next start it would read as damaged.
    if (m_favorites.size() + favorites.size() > ListCapacity) {
        // The choice is refused whole, not cut short: with 10 places left and 12 rows ticked,
        // nothing is imported until two are unticked.
        m_messages.information(
            QStringLiteral("收藏最多能有 %1 个网址：现有 %2 个，最多还能导入 %3 个，请少勾选一些。")
                .arg(ListCapacity)
                .arg(m_favorites.size())
                .arg(ListCapacity - m_favorites.size()));
        return;
    }
    // As the notes do: the user learns before the save what GBK will turn into "?".
    const bool allHeld = std::all_of(favorites.begin(), favorites.end(), [](const Favorite &favorite) {
        return BookmarkImport::gbkHolds(favorite.name);
    });
    if (!allHeld && !m_messages.askYesNo(QStringLiteral(
                        "要导入的名称中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n仍然导入吗?")))
        return;
    QDialog::accept();
}
