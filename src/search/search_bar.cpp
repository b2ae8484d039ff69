/*
 * Lets the user pick a search engine and opens its result page for the typed query in the browser.
 * Every change of the combo box's index updates the logo and the button caption, while only a pick
 * by the user goes on to the settings. The query is encoded as it is typed, so a search just joins
 * the engine's URL prefix to the text held ready. Until fillEngineList has run the combo box is
 * empty and a search opens nothing.
 */
#include "search/search_bar.h"

#include "platform/alpha_image.h"
#include "platform/browser.h"
#include "platform/message_boxes.h"
#include "search/gbk_encode_uri.h"
#include "search/search_engines.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// The combo box gives -1 when nothing is selected, so an index is checked before it is used on
// SearchEngines.
bool isEngineIndex(int index)
{
    return index >= 0 && index < int(SearchEngines.size());
}

} // namespace

SearchBar::SearchBar(const AppDir &appDir, Browser &browser, MessageBoxes &messages,
                     const SearchEngineSettings &engines, QWidget *parent)
    : QWidget(parent), AlphaImage3(new AlphaImage(this)), Combo3(new QComboBox(this)),
      Text1(new QLineEdit(this)), Command4(new QPushButton(QStringLiteral("淘宝"), this)), m_appDir(appDir),
      m_browser(browser), m_messages(messages), m_engines(engines),
      m_settings(appDir.path(SettingsFile::File))
{
    setObjectName(QStringLiteral("Picture11"));
    AlphaImage3->setObjectName(QStringLiteral("AlphaImage3"));
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("用所选的搜索引擎在浏览器中搜索"));

    setFixedSize(505, 28);
    AlphaImage3->setFixedSize(100, 26);
    Combo3->setFixedWidth(64);
    Command4->setFixedWidth(72);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(AlphaImage3, 0, Qt::AlignVCenter);
    layout->addWidget(Combo3, 0, Qt::AlignVCenter);
    layout->addWidget(Text1, 1, Qt::AlignVCenter);
    layout->addWidget(Command4, 0, Qt::AlignVCenter);

    connect(Combo3, &QComboBox::currentIndexChanged, this, &SearchBar::chooseEngine);
    // Only the user's choice is kept: the program's own selection at start writes nothing.
    connect(Combo3, &QComboBox::activated, this, &SearchBar::keepChosenEngine);
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_encodedQuery = GBKEncodeURI(text); });
    connect(Text1, &QLineEdit::returnPressed, this, &SearchBar::search);
    connect(Command4, &QPushButton::clicked, this, &SearchBar::search);
}

void SearchBar::fillEngineList(int keptEngine, bool mayWriteSettings)
{
    // The first entry added to the empty box becomes current, so chooseEngine(0) already runs
    // here. A keptEngine of 0 therefore shows its logo and caption although setCurrentIndex then
    // signals no change.
    for (const SearchEngine &engine : SearchEngines)
        Combo3->addItem(engine.listEntry.toString());
    if (!mayWriteSettings)
        m_settings.withhold();
    m_keptEngine = keptEngine;
    Combo3->setCurrentIndex(m_keptEngine);
}

void SearchBar::chooseEngine(int index)
{
    if (!isEngineIndex(index))
        return;
    const SearchEngine &engine = SearchEngines[size_t(index)];
    AlphaImage3->loadPicture(m_appDir.path(engine.iconLiteral));
    Command4->setText(engine.caption.toString());
}

void SearchBar::keepChosenEngine(int index)
{
    // Picking the entry already selected arrives here too, and needs no write. m_keptEngine moves
    // only after a successful save: if 0 is kept and saving 2 fails, picking 2 again tries once
    // more.
    if (!isEngineIndex(index) || index == m_keptEngine)
        return;
    switch (m_settings.saveSearchEngine(index)) {
    case SettingsFile::Saved::Yes:
        m_keptEngine = index;
        return;
    case SettingsFile::Saved::Withheld: // the start has told the user
        return;
    case SettingsFile::Saved::Failed:
        break;
    }
    // Told once: the list is used often, and the file stays as unwritable as it was.
    if (std::exchange(m_toldWriteFailure, true))
        return;
    m_messages.warning(
        QStringLiteral(
            "无法在设置文件 vlbr.ini 中记下所选的搜索引擎：%1。\n下次启动时不会选中它，本次运行不再提示。")
            .arg(m_settings.failureCause()));
}

void SearchBar::search()
{
    // Only an empty box is refused; a query of blanks alone is encoded and searched for.
    if (Text1->text().isEmpty()) {
        m_messages.warning(QStringLiteral("请输入内容后在使用本功能!"));
        return;
    }
    const int index = Combo3->currentIndex();
    if (!isEngineIndex(index))
        return;
    m_browser.open(searchUrlPrefix(m_engines, index) + m_encodedQuery);
}
