#pragma once

#include "app/step_sequence.h"
#include "core/vendor_site.h"
#include "platform/services.h"
#include "settings/startup_settings.h"
#include "translate/translation_settings.h"

#include <QPointer>
#include <QWidget>

#include <array>

class BottomStrip;
class CategoryBar;
class FavoritesPane;
class Form6;
class GeneralToolsPane;
class NavigationPane;
class QSlider;
class RemindersPane;
class ToolsDocumentsPane;
class TrayController;
class TvPane;
class WebPane;
class WebView;
struct SearchEngineSettings;

// The program's one main window: it creates the panes, places them and runs the start-up and
// closing steps, each a call into the pane that owns the work.
class Form1 final : public QWidget
{
    Q_OBJECT
public:
    // The services must outlive the window and every dialog it opens.
    Form1(const Services &services, const VendorSite &vendor, const SearchEngineSettings &engines,
          const TranslationSettings &translation = {});
    ~Form1() override;

    // Runs the start-up sequence; it ends by showing the window. Returns the failed steps.
    QStringList load();
    const StepSequence &startupSequence() const { return m_startup; }
    const StepSequence &closingSequence() const { return m_closing; }

    // The settings read at start; the update check consults its switch.
    const StartupSettings &startupSettings() const { return m_startupSettings; }

    // Brings the window back from the notification area or the taskbar, to the front.
    void bringBack();

Q_SIGNALS:
    // A close was agreed to; the closing steps run right after.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildPanes(const SearchEngineSettings &engines);
    void defineSequences();

    // Start-up steps that are the window's own
    bool 运行设置();
    bool attachSkin();
    bool applyStoredColours();
    bool silenceOtherViews();
    bool navigateOtherViews();
    void showFavorites();
    bool setStartWidth();
    bool showNavigationPane();
    bool showWindow();

    void releaseViewLoads();
    void switchCategory();
    void showCategory(std::optional<int> k);
    Form6 *newSettingsDialog(QWidget *parent);
    void openSettingsModal();
    void openSettingsWithoutBlocking();
    std::function<void()> restartAction();
    void restartProgram();

    const Services &m_services;
    VendorSite m_vendor;
    TranslationSettings m_translation;

    CategoryBar *m_categoryBar;
    std::array<QWidget *, 8> m_panes; // Picture9(0) ... Picture9(7)
    NavigationPane *m_navigationPane;
    WebPane *m_musicPane;
    FavoritesPane *m_favoritesPane;
    TvPane *m_tvPane;
    RemindersPane *m_remindersPane;
    WebPane *m_gamesPane;
    ToolsDocumentsPane *m_toolsDocumentsPane;
    GeneralToolsPane *m_generalToolsPane;
    BottomStrip *m_bottomStrip;
    WebView *m_counterView; // WebBrowser7: the vendor's counter page, out of sight
    QSlider *m_hueLimiter;  // Slider1, out of sight
    TrayController *m_tray; // the boss key, the notification-area icon and the program menu

    StepSequence m_startup;
    StepSequence m_closing;
    StartupSettings m_startupSettings;
    QPointer<Form6> m_settingsDialog; // the one opened without blocking
    bool m_viewLoadsHeld = true;
    bool m_closed = false;
    bool m_restartAfterClose = false;
};
