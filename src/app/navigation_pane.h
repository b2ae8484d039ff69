#pragma once

#include "core/app_dir.h"

#include <QWidget>

#include <QByteArray>

#include <array>
#include <optional>

class LinkPanel;
class MessageBoxes;
class QPlainTextEdit;
class QTabWidget;
class SearchBar;
class WebView;
struct SearchEngineSettings;
struct Services;

// The pane of 综合导航: seven tabs of web views, the search bar above them and the link panel
// beside them, with the link text it reads from the shipped link file.
class NavigationPane final : public QWidget
{
    Q_OBJECT
public:
    NavigationPane(const Services &services, const SearchEngineSettings &engines, QWidget *parent);
    ~NavigationPane() override;

    // Start-up steps, in the order the main window runs them.
    void navigateLocalTabs();
    void navigateVendorTabs(const QString &vendorSiteBase);
    bool openLinkFile();
    bool readLinkFile();
    void 实用功能();
    // The engine vlbr.ini names and whether it may be written, as the start read them.
    void fillEngineList(int keptEngine, bool mayWriteSettings);

    // The vendor's page shows this local page when the site cannot be reached.
    void useOfflinePage(const QString &localPagePath);
    // Lets the view of the first tab load at once while the window holds the other views' loads.
    void releaseFirstTabLoads();

private:
    void adjustLocalTabs();

    QTabWidget *SSTab1;
    // View n is shown on tab n - 1 for n = 1 ... 6; view 0, the vendor's page, on the last tab.
    std::array<WebView *, 7> WebBrowser1;
    LinkPanel *Picture7;
    SearchBar *Picture11;
    QPlainTextEdit *Text2; // the link text, out of sight

    AppDir m_appDir;
    MessageBoxes &m_messages;
    // The link file's bytes, from its opening to its reading.
    std::optional<QByteArray> m_linkFile;
};
