#pragma once

#include "core/app_dir.h"
#include "favorites/favorite.h"
#include "favorites/favorites_file.h"
#include "platform/chunked_fill.h"

#include <QIcon>
#include <QWidget>

#include <array>

class Browser;
class FileDialogs;
class MessageBoxes;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class WebView;
struct Services;

// The pane of 网址收藏: the user's favourites as large icons, ending in 添加更多, with their
// menu, and the vendor's page of sites beneath them.
class FavoritesPane final : public QWidget
{
    Q_OBJECT
public:
    FavoritesPane(const Services &services, QWidget *parent);

    void navigateSitesPage(const QString &vendorSiteBase);

    // Appends the entries of numlist.cfg to the list; true when the file gave entries, which the
    // window then shows. A long list goes on filling a chunk at a time once this returns; every
    // command of the pane waits for its end.
    bool 网址收藏();
    // Writes the list's entries to numlist.cfg; false, the user told, when they could not be kept.
    bool 网址保存();
    // Appends the add-more entry at the end of the list.
    void 建立收藏按钮();
    // The user cannot rename the entries in place.
    void turnLabelEditingOff();

    // The entry an item of the list stands for: its address, name and type sub-items.
    static Favorite entryOf(const QListWidgetItem &item);

    // The pictures the entries are shown with: 1 综合类型, 2 影音娱乐, 3 添加更多.
    const std::array<QIcon, 3> &pictures() const { return ImageList1; }

    // The vendor's page of sites shows this local page when the site cannot be reached.
    void useOfflinePage(const QString &localPagePath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *ListView1;          // the favourites
    std::array<QIcon, 3> ImageList1; // pictures 1 综合类型, 2 影音娱乐, 3 添加更多
    QMenu *sc;                       // 收藏菜单
    QPushButton *ImportFavorites;    // 导入收藏, beside the list
    WebView *WebBrowser6;            // the vendor's page of sites

    // Delete and Enter on the selected entry act as the menu's delete and a double-click; false
    // for any other key, or with nothing selected.
    bool takeKey(QKeyEvent &key);
    void openSelected();
    void modifySelected();
    void deleteSelected();
    void addThroughDialog();
    void importFavorites();
    void exportFavorites();
    // The list's entries, without the add-more entry.
    QList<Favorite> entries() const;

    QListWidgetItem *selectedEntry() const;
    static bool isAddMore(const QListWidgetItem &item);
    void appendEntry(const Favorite &entry);
    QListWidgetItem *newItem(const Favorite &entry) const;
    // Puts the loaded entries from to to - 1 into the list, where the load began.
    void addLoaded(qsizetype from, qsizetype to);
    void removeAddMore();
    // The list changed: saves it and puts the add-more entry back at its end.
    void saveChangedList();

    AppDir m_appDir;
    Browser &m_browser;
    MessageBoxes &m_messages;
    FileDialogs &m_dialogs;
    FavoritesFile m_file;
    QList<Favorite> m_loaded; // the entries of the last load, while they fill the list
    int m_fillAt = 0;         // the row where the next of them goes
    ChunkedFill m_filling;
    bool m_askBeforeLosingCharacters = false;
};
