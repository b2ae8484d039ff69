#pragma once

#include <QString>

#include <array>

// Addresses and identifiers that belong to the build, not to the user. Tests point them at a
// server of their own on 127.0.0.1.
struct FixedSettings
{
    // The vendor site's base address, ending in "/".
    QString VendorSiteBase = QStringLiteral("http://www.velbrin.cn/");
    // The page of the online music pane.
    QString MusicPlayerUrl = QStringLiteral("http://www.velbrin.cn/music/player.html");
    // The contact address on the settings dialog's about page.
    QString ContactMailAddress = QStringLiteral("support@velbrin.cn");
    // Hosts of the search bar's five engines, in list order: 百度, 搜狗, 搜搜, 谷歌, 淘宝.
    std::array<QString, 5> SearchEngineHosts = {
        QStringLiteral("www.baidu.com"), QStringLiteral("www.sogou.com"), QStringLiteral("www.soso.com"),
        QStringLiteral("www.google.com.hk"), QStringLiteral("s.taobao.com")};
    // The shopping engine's affiliate id.
    QString ShoppingAffiliateId = QStringLiteral("mm_10086_0_0");
};
