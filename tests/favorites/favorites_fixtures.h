#pragma once

#include "favorites/favorite.h"

#include <QByteArray>
#include <QList>
#include <QTest>

// Byte-exact GBK pieces of the favourites file numlist.cfg, as the program writes it.
namespace FavoritesFixtures {

// [MEUserData] Incout=count
inline QByteArray countSection(const QByteArray &count)
{
    return "[MEUserData]\r\nIncout=" + count + "\r\n";
}

// [n] Imis1=address Imis2=name Imis3=type
inline QByteArray entrySection(int n, const QByteArray &address, const QByteArray &name,
                               const QByteArray &type)
{
    return "[" + QByteArray::number(n) + "]\r\nImis1=" + address + "\r\nImis2=" + name + "\r\nImis3=" + type +
           "\r\n";
}

// 新闻
inline const QByteArray News = "\xD0\xC2\xCE\xC5";
// 音乐
inline const QByteArray Music = "\xD2\xF4\xC0\xD6";
// 地图
inline const QByteArray Maps = "\xB5\xD8\xCD\xBC";
// 视频
inline const QByteArray Videos = "\xCA\xD3\xC6\xB5";
// 百度
inline const QByteArray Search = "\xB0\xD9\xB6\xC8";

inline const Favorite NewsEntry{QStringLiteral("http://news.cn"), QStringLiteral("新闻"),
                                QStringLiteral("G")};
inline const Favorite MusicEntry{QStringLiteral("http://music.com"), QStringLiteral("音乐"),
                                 QStringLiteral("M")};
inline const Favorite MapsEntry{QStringLiteral("http://maps.net"), QStringLiteral("地图"),
                                QStringLiteral("G")};
inline const Favorite VideosEntry{QStringLiteral("http://videos.tv"), QStringLiteral("视频"),
                                  QStringLiteral("M")};
inline const Favorite SearchEntry{QStringLiteral("http://search.cn"), QStringLiteral("百度"),
                                  QStringLiteral("G")};

// Sections 1 to n, holding the first n of the five entries above in their order.
inline QByteArray sectionsOf(int n)
{
    const QList<QByteArray> sections = {
        entrySection(1, "http://news.cn", News, "G"), entrySection(2, "http://music.com", Music, "M"),
        entrySection(3, "http://maps.net", Maps, "G"), entrySection(4, "http://videos.tv", Videos, "M"),
        entrySection(5, "http://search.cn", Search, "G")};
    return sections.first(n).join();
}

// The whole file as the program saves the first n of the five entries.
inline QByteArray fileOf(int n)
{
    return countSection(QByteArray::number(n)) + sectionsOf(n);
}

// A data table: numlist.cfg ("file", null for none) and whether it names a count ("counted").
inline void countedFiles()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("counted");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("Incout 0") << countSection("0") << true;
    QTest::newRow("Incout 2") << fileOf(2) << true;
}

} // namespace FavoritesFixtures
