#pragma once

#include "core/app_dir.h"
#include "search/search_engines.h"
#include "settings/settings_file.h"

#include <QWidget>

class AlphaImage;
class QComboBox;
class QLineEdit;
class QPushButton;
class Browser;
class MessageBoxes;

// The search bar of the navigation pane: the query is sent, GBK percent-encoded, to the chosen
// engine's result page in the user's default browser.
class SearchBar final : public QWidget
{
    Q_OBJECT
public:
    SearchBar(const AppDir &appDir, Browser &browser, MessageBoxes &messages,
              const SearchEngineSettings &engines, QWidget *parent);

    // The start-up step: the five engines in list order, then keptEngine, the one vlbr.ini names as
    // read at start, selected like a user would. mayWriteSettings is false when the start could not
    // read vlbr.ini: it told the user so and promised to leave the file as it is.
    void fillEngineList(int keptEngine, bool mayWriteSettings);

    // The GBK percent-encoded form of Text1, kept up to date with every change of the text.
    QString encodedQuery() const { return m_encodedQuery; }

private:
    AlphaImage *const AlphaImage3; // the chosen engine's logo
    QComboBox *const Combo3;       // the engines
    QLineEdit *const Text1;        // the query
    QPushButton *const Command4;   // 淘宝, then the chosen engine's caption

    void chooseEngine(int index);
    void keepChosenEngine(int index);
    void search();

    AppDir m_appDir;
    Browser &m_browser;
    MessageBoxes &m_messages;
    SearchEngineSettings m_engines;
    QString m_encodedQuery;
    SettingsFile m_settings;           // withheld after a start that could not read it
    int m_keptEngine = ShoppingEngine; // what vlbr.ini holds, as read at start or written since
    bool m_toldWriteFailure = false;
};
