#pragma once

#include "favorites/bookmark_import.h"
#include "favorites/browser_bookmarks.h"
#include "favorites/favorite.h"
#include "favorites/found_bookmark.h"

#include <QDialog>
#include <QList>

class FileDialogs;
class MessageBoxes;
class QLabel;
class QPushButton;
class QTreeWidget;

// 导入收藏: what was found in the user's browsers and in bookmark files the user adds, one row each
// with a check box, before anything joins the favourites. Rows whose address the favourites or an
// earlier row hold are marked and cannot be ticked.
class ImportDialog final : public QDialog
{
    Q_OBJECT
public:
    ImportDialog(MessageBoxes &messages, FileDialogs &dialogs, const QList<Favorite> &favorites,
                 QWidget *parent);

    // Reads every browser profile with bookmarks under the home folder into the list; the user is
    // told of those that could not be read.
    void findInstalled(const QString &homeFolder);

    // The ticked rows' favourites, in the list's order; after the dialog was accepted.
    QList<Favorite> chosen() const;

    void accept() override;

private:
    QLabel *ImportLabel;       // what was found
    QTreeWidget *ImportList;   // the bookmarks, one row each
    QPushButton *ImportFile;   // 从书签文件添加…
    QPushButton *ImportAll;    // 全选
    QPushButton *ImportNone;   // 全不选
    QPushButton *ImportOk;     // 导入
    QPushButton *ImportCancel; // 取消

    // false when the source could not be read (the user told).
    bool addSource(const BrowserBookmarks::Source &source);
    void chooseFile();
    void tickAll(bool ticked);
    void showCounts();

    MessageBoxes &m_messages;
    FileDialogs &m_dialogs;
    QList<Favorite> m_favorites;
    QList<FoundBookmark> m_found;
    QList<BookmarkImport::Candidate> m_candidates; // one per row
};
