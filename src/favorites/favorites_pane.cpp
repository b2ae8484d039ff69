/*
 * Shows the favourites as a list of icons above a web page and carries out the commands to open,
 * add, modify, delete, import and export them. The list is the working copy: every item holds its
 * address, name and type, and entries collects them for saving or export. Loading passes the
 * entries to m_filling, which adds them through addLoaded, so the commands that change or collect
 * the whole list finish the filling first. The tile for adding more is an item too, but it is
 * never saved, and after each change it is put back at the end.
 */
#include "favorites/favorites_pane.h"

#include "core/atomic_file.h"
#include "favorites/bookmark_html.h"
#include "favorites/favorite_dialog.h"
#include "favorites/import_dialog.h"
#include "platform/browser.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/page_adjustments.h"
#include "platform/pane_geometry.h"
#include "platform/pointed_row.h"
#include "platform/popup_menu.h"
#include "platform/services.h"
#include "platform/shipped_picture.h"
#include "platform/web_view.h"

#include <utility>

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The sub-items of an entry, after its text.
enum SubItem
{
    // These roles are apart from the caption and icon, so what is shown can differ from what is
    // saved.
    AddressItem = Qt::UserRole + 1,
    NameItem,
    TypeItem
};

// Held in the address role of the tile for adding more; isAddMore knows the tile by this text
// alone.
const QString AddMoreAddress = QStringLiteral("add");
// The caption of an entry whose name is blank, so that it can be seen and chosen like any other.
const QString NoNameCaption = QStringLiteral("(无名称)");

} // namespace

// The filling's callback uses ListView1, which is made in the body below, so no filling may start
// before that.
FavoritesPane::FavoritesPane(const Services &services, QWidget *parent)
    : QWidget(parent), m_appDir(services.appDir), m_browser(services.browser), m_messages(services.messages),
      m_dialogs(services.dialogs), m_file(services.appDir.path(FavoritesFile::File)),
      m_filling([this](qsizetype from, qsizetype to) { addLoaded(from, to); })
{
    // The order matters: newItem takes picture 0 for "G" and 1 for the other type, and the tile
    // for adding more takes 2.
    ImageList1 = {QIcon(shippedPicture(services.appDir.path(u"\\Data\\Images\\favorite_general.png"), *this)),
                  QIcon(shippedPicture(services.appDir.path(u"\\Data\\Images\\favorite_media.png"), *this)),
                  QIcon(shippedPicture(services.appDir.path(u"\\Data\\Images\\favorite_add.png"), *this))};

    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The strip under the list holds the import button.
    ListView1->setGeometry(8, 0, PaneGeometry::ClientWidth, 263);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(48, 48));
    ListView1->setGridSize(QSize(96, 84));
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setWordWrap(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Thousands of captions are measured a batch at a time, between the window's other work.
    ListView1->setLayoutMode(QListView::Batched);
    // Two filters are needed: mouse events arrive at the viewport, keys at the list itself.
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);

    sc = popupMenu(this, "sc", "收藏菜单",
                   {{"dkwz", "打开网址"},
                    {nullptr, "-"},
                    {"xg", "修改网址"},
                    {nullptr, "-"},
                    {"scwz", "删除网址"},
                    {nullptr, "-"},
                    {"drsc", "导入收藏"},
                    {"dcsc", "导出收藏"}});
    // The actions are looked up by the names in the table above, so a name changed there must be
    // changed here too.
    connect(sc->findChild<QAction *>(QStringLiteral("dkwz")), &QAction::triggered, this,
            &FavoritesPane::openSelected);
    connect(sc->findChild<QAction *>(QStringLiteral("xg")), &QAction::triggered, this,
            &FavoritesPane::modifySelected);
    connect(sc->findChild<QAction *>(QStringLiteral("scwz")), &QAction::triggered, this,
            &FavoritesPane::deleteSelected);
    connect(sc->findChild<QAction *>(QStringLiteral("drsc")), &QAction::triggered, this,
            &FavoritesPane::importFavorites);
    connect(sc->findChild<QAction *>(QStringLiteral("dcsc")), &QAction::triggered, this,
            &FavoritesPane::exportFavorites);

    ImportFavorites = new QPushButton(QStringLiteral("导入收藏"), this);
    ImportFavorites->setObjectName(QStringLiteral("ImportFavorites"));
    // From 266 to 294, the button leaves 3 pixels to the list above, which ends at 263, and to the
    // page below, which starts at 297.
    ImportFavorites->setGeometry(8 + PaneGeometry::ClientWidth - 104, 266, 100, 28);
    connect(ImportFavorites, &QPushButton::clicked, this, &FavoritesPane::importFavorites);

    WebBrowser6 = new WebView(services, this);
    WebBrowser6->setObjectName(QStringLiteral("WebBrowser6"));
    WebBrowser6->setGeometry(8, 297, PaneGeometry::ClientWidth, 160);
    // Both steps work on the loaded document, so they wait for it and run again for each new one.
    connect(WebBrowser6, &WebView::DocumentComplete, this, [this] {
        fitBodyToView(*WebBrowser6);
        WebBrowser6->execScript(WebView::contextMenuScript());
    });
}

void FavoritesPane::navigateSitesPage(const QString &vendorSiteBase)
{
    WebBrowser6->Navigate(vendorSiteBase + QStringLiteral("html/wz.html"));
}

// Loads the file and starts filling the list from it. True means that the entries were read, not
// that they are all in the list yet; on false no entries are added, and for an unreadable or
// damaged file the user has been told.
bool FavoritesPane::网址收藏()
{
    // A filling still under way reads m_loaded by index, so it must end before m_loaded is
    // replaced.
    m_filling.finish();
    const FavoritesFile::Loaded loaded = m_file.load();
    switch (loaded.outcome) {
    case FavoritesFile::Loaded::Outcome::NoCount:
        return false;
    case FavoritesFile::Loaded::Outcome::Unreadable:
        m_messages.warning(QStringLiteral("无法读取收藏文件 numlist.cfg（%1），收藏列表暂时是空的。\n"
                                          "为免覆盖其中原有的网址，本次运行不会写入这个文件："
                                          "这期间添加、修改和删除的网址都不会保存。")
                               .arg(loaded.reason));
        return false;
    case FavoritesFile::Loaded::Outcome::Damaged:
        m_messages.warning(QStringLiteral("收藏文件 numlist.cfg 已损坏，收藏列表暂时是空的。\n"
                                          "为免覆盖其中原有的网址，本次运行不会改动这个文件："
                                          "这期间添加、修改和删除的网址都不会保存。"));
        return false;
    case FavoritesFile::Loaded::Outcome::Entries:
        break;
    }
    m_askBeforeLosingCharacters = loaded.lostCharacters;
    m_loaded = loaded.entries;
    // The place is fixed before the filling starts, so entries go in ahead of a tile added
    // meanwhile. In an empty list it is 0: the tile takes row 0, and three entries inserted at 0,
    // 1 and 2 push it to row 3.
    m_fillAt = ListView1->count();
    m_filling.start(m_loaded.size());
    turnLabelEditingOff();
    return true;
}

void FavoritesPane::useOfflinePage(const QString &localPagePath)
{
    WebBrowser6->setOfflinePage(localPagePath);
}

bool FavoritesPane::网址保存()
{
    // entries reads the list itself; half filled, it would be saved with a smaller count and lose
    // the rest.
    m_filling.finish();
    const QList<Favorite> entries = this->entries();
    // Asked once, before the first save: an editor's UTF-8 or UTF-16 file becomes GBK.
    if (std::exchange(m_askBeforeLosingCharacters, false) &&
        !m_messages.askYesNo(
            QStringLiteral("收藏文件 numlist.cfg 中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n"
                           "仍然保存吗?（选“否”，本次运行不会改动这个文件。）")))
        m_file.withhold();
    switch (m_file.save(entries)) {
    case FavoritesFile::Saved::Yes:
        return true;
    case FavoritesFile::Saved::Failed:
        m_messages.warning(QStringLiteral("收藏的网址没能保存到 numlist.cfg（%1）。\n"
                                          "列表中的改动在程序下次启动时将会丢失。")
                               .arg(m_file.failureCause()));
        return false;
    // No message here: the user was warned when the file was loaded, or has just chosen not to
    // write it.
    case FavoritesFile::Saved::Withheld:
        return false;
    }
    return false;
}

void FavoritesPane::建立收藏按钮()
{
    // Given the list as parent, the item is appended at its end and belongs to it.
    auto *item = new QListWidgetItem(ImageList1[2], QStringLiteral("添加更多"), ListView1);
    item->setData(AddressItem, AddMoreAddress);
    item->setData(NameItem, QString());
    item->setData(TypeItem, QString());
}

void FavoritesPane::turnLabelEditingOff()
{
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The counterpart of newItem. It reads the roles and not the caption, so a blank name is saved
// blank and not as the caption that stands in for it.
Favorite FavoritesPane::entryOf(const QListWidgetItem &item)
{
    return {item.data(AddressItem).toString(), item.data(NameItem).toString(),
            item.data(TypeItem).toString()};
}

bool FavoritesPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListView1 &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        return takeKey(*static_cast<QKeyEvent *>(event));
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched != ListView1->viewport() || !(press || doubleClick))
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The pointed item is selected before anything else, because the menu's commands and
    // openSelected work on the selection.
    selectPointedRow(*ListView1, mouse->position().toPoint());
    if (press && mouse->button() == Qt::RightButton) {
        sc->popup(mouse->globalPosition().toPoint());
        return true;
    }
    if (doubleClick && mouse->button() == Qt::LeftButton) {
        openSelected();
        return true;
    }
    // Other presses go on to the list, which handles them as usual.
    return false;
}

bool FavoritesPane::takeKey(QKeyEvent &key)
{
    // Only on an entry: a stray key over an empty selection asks nothing.
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Key_Enter is the keypad's key and comes with KeypadModifier, which is why plain ignores that
    // modifier.
    const bool command =
        key.key() == Qt::Key_Delete || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!plain || !command || !selectedEntry())
        return false;
    // Claimed before any shortcut of the window with the same key.
    key.accept();
    // A key held down is one command, not a browser per repeat or a list emptied at once.
    if (key.type() == QEvent::ShortcutOverride || key.isAutoRepeat())
        return true;
    // Only the first KeyPress gets here. Accepting the ShortcutOverride makes Qt send the key on
    // as a KeyPress and not as a shortcut, so the command runs once.
    if (key.key() == Qt::Key_Delete)
        deleteSelected();
    else
        openSelected();
    return true;
}

// Needs no finished filling, as it reads a single item; addThroughDialog finishes it for itself.
void FavoritesPane::openSelected()
{
    const QListWidgetItem *item = selectedEntry();
    if (!item) {
        m_messages.information(QStringLiteral("请选择要打开的网址!"));
        return;
    }
    if (isAddMore(*item)) {
        addThroughDialog();
        return;
    }
    m_browser.open(entryOf(*item).address);
}

void FavoritesPane::modifySelected()
{
    // addLoaded inserts at counted rows, so items must not be removed or moved while it still has
    // entries to add.
    m_filling.finish();
    QListWidgetItem *item = selectedEntry();
    if (!item) {
        m_messages.information(QStringLiteral("请选择要修改的网址后再进行修改!"));
        return;
    }
    if (isAddMore(*item)) {
        m_messages.information(QStringLiteral("这是添加按钮!"));
        return;
    }
    FavoriteDialog Form3(FavoriteDialog::Purpose::Modify, m_appDir, this);
    Form3.fill(entryOf(*item));
    if (Form3.exec() != QDialog::Accepted)
        return;
    // The modified entry moves to the end of the favourites.
    appendEntry(Form3.favorite());
    // Deleting an item also takes it out of its list. Modifying A in A, B, tile gives B, tile, A
    // after this line, and saveChangedList then moves the tile to the end.
    delete item;
    saveChangedList();
}

void FavoritesPane::deleteSelected()
{
    m_filling.finish();
    QListWidgetItem *item = selectedEntry();
    if (!item) {
        m_messages.information(QStringLiteral("请先选择要删除的网址!"));
        return;
    }
    if (isAddMore(*item)) {
        m_messages.information(QStringLiteral("这是添加按钮!"));
        return;
    }
    removeAddMore();
    delete item;
    // After a save the list is read again from the file. It must be cleared first, since loading
    // adds to what is there and would show every entry twice.
    if (网址保存()) {
        ListView1->clear();
        网址收藏();
    }
    // After a failed save the list keeps what the user sees.
    建立收藏按钮();
}

void FavoritesPane::addThroughDialog()
{
    m_filling.finish();
    FavoriteDialog Form2(FavoriteDialog::Purpose::Add, m_appDir, this);
    if (Form2.exec() != QDialog::Accepted)
        return;
    appendEntry(Form2.favorite());
    saveChangedList();
}

void FavoritesPane::importFavorites()
{
    m_filling.finish();
    // The dialog gets the present favourites to compare with, so the list has to be complete by
    // now.
    ImportDialog dialog(m_messages, m_dialogs, entries(), this);
    dialog.findInstalled(QDir::homePath());
    if (dialog.exec() != QDialog::Accepted)
        return;
    removeAddMore();
    for (const Favorite &favorite : dialog.chosen())
        appendEntry(favorite);
    saveChangedList();
}

void FavoritesPane::exportFavorites()
{
    m_filling.finish();
    const std::optional<QString> path =
        m_dialogs.saveFile(QStringLiteral("导出收藏"), QDir::homePath() + QStringLiteral("/bookmarks.html"),
                           QStringLiteral("书签文件(*.html)"));
    if (!path)
        return;
    const QList<Favorite> favorites = entries();
    // The tile is not among the entries, so neither the file nor the number reported below
    // includes it.
    if (const WriteResult written = writeFileAtomically(*path, BookmarkHtml::write(favorites)); !written) {
        m_messages.warning(QStringLiteral("收藏没能导出到 %1（%2）。")
                               .arg(QDir::toNativeSeparators(*path), written.cause()));
        return;
    }
    // The path is inserted last: put in first, a "%2" in a file name would be taken for the next
    // argument's place.
    m_messages.information(QStringLiteral("已把 %1 个网址导出到 %2。")
                               .arg(favorites.size())
                               .arg(QDir::toNativeSeparators(*path)));
}

// The order of the rows becomes the order of the sections in the file. It sees only what is in the
// list, so callers finish the filling first.
QList<Favorite> FavoritesPane::entries() const
{
    QList<Favorite> favorites;
    for (int i = 0; i < ListView1->count(); ++i) {
        if (!isAddMore(*ListView1->item(i)))
            favorites.append(entryOf(*ListView1->item(i)));
    }
    return favorites;
}

// Single selection leaves at most one item to return, null when there is none. It may be the tile
// for adding more, which callers must tell apart with isAddMore.
QListWidgetItem *FavoritesPane::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

bool FavoritesPane::isAddMore(const QListWidgetItem &item)
{
    return item.data(AddressItem).toString() == AddMoreAddress;
}

void FavoritesPane::appendEntry(const Favorite &entry)
{
    ListView1->addItem(newItem(entry));
}

// The item has no owner yet; the caller has to add it to the list, which then deletes it.
QListWidgetItem *FavoritesPane::newItem(const Favorite &entry) const
{
    // Made whole before it joins the list: every change to an item in a list is announced to the view.
    auto *item = new QListWidgetItem(ImageList1[entry.type == u"G" ? 0 : 1],
                                     entry.name.trimmed().isEmpty() ? NoNameCaption : entry.name);
    item->setData(AddressItem, entry.address);
    item->setData(NameItem, entry.name);
    item->setData(TypeItem, entry.type);
    return item;
}

// Adds the loaded entries from "from" up to but not including "to". Batches must come in order, as
// m_fillAt only counts on.
void FavoritesPane::addLoaded(qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i)
        ListView1->insertItem(m_fillAt++, newItem(m_loaded[i]));
    // The copy is dropped only with the last batch, since the earlier ones leave entries still to
    // be read from it.
    if (to == m_loaded.size())
        m_loaded.clear();
}

void FavoritesPane::removeAddMore()
{
    // Runs from the end, because taking a row out shifts only the rows after it, which have been
    // seen already.
    for (int i = ListView1->count() - 1; i >= 0; --i) {
        // takeItem hands the item over to the caller, so it is deleted here.
        if (isAddMore(*ListView1->item(i)))
            delete ListView1->takeItem(i);
    }
}

void FavoritesPane::saveChangedList()
{
    // Removed and added anew so that the tile follows entries just appended; the save would skip
    // it in any case.
    removeAddMore();
    // The result is not needed: a failed save has shown its own warning, and the list keeps the
    // change either way.
    网址保存();
    建立收藏按钮();
}
