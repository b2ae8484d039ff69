#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The engines' hosts and the shopping engine's affiliate id: set by the build, not by the user.
struct SearchEngineSettings
{
    // Hosts of the five engines, in list order: 百度, 搜狗, 搜搜, 谷歌, 淘宝.
    std::array<QString, 5> SearchEngineHosts = {
        QStringLiteral("www.baidu.com"), QStringLiteral("www.sogou.com"), QStringLiteral("www.soso.com"),
        QStringLiteral("www.google.com.hk"), QStringLiteral("s.taobao.com")};
    // The shopping engine's affiliate id.
    QString ShoppingAffiliateId = QStringLiteral("mm_10086_0_0");
};

struct SearchEngine
{
    QStringView listEntry;   // what Combo3 shows
    QStringView caption;     // what Command4 shows once the engine is chosen
    QStringView iconLiteral; // the logo, relative to the program folder
    QStringView path;        // after the host, up to the query (or, for 淘宝, up to the affiliate id)
    bool carriesAffiliateId;
};

// The engines in list order; their hosts come from SearchEngineSettings::SearchEngineHosts, same order.
inline constexpr std::array<SearchEngine, 5> SearchEngines = {{
    {u"百度", u"百度一下", u"\\Data\\sc\\0.gif", u"/s?wd=", false},
    {u"搜狗", u"Sogou", u"\\Data\\sc\\1.gif", u"/web?query=", false},
    {u"搜搜", u"Soso", u"\\Data\\sc\\2.gif", u"/q?pid=s.idx&w=", false},
    {u"谷歌", u"Google", u"\\Data\\sc\\3.gif", u"/search?q=", false},
    {u"淘宝", u"淘宝", u"\\Data\\sc\\4.gif", u"/search?commend=all&pid=", true},
}};

// 淘宝, chosen at a start that finds no engine of the user's.
inline constexpr int ShoppingEngine = 4;

// The engine that the stored choice of vlbr.ini names: a whole number 0 to 4, otherwise ShoppingEngine.
int chosenEngineIndex(const QString &stored);

// Everything of engine `index` (0 to 4) up to the encoded query, which is appended as it stands.
QString searchUrlPrefix(const SearchEngineSettings &settings, qsizetype index);
