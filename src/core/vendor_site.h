#pragma once

#include <QString>

// The vendor's addresses, which belong to the build, not to the user. Tests point them at a
// server of their own on 127.0.0.1.
struct VendorSite
{
    // The vendor site's base address, ending in "/".
    QString VendorSiteBase = QStringLiteral("http://www.velbrin.cn/");
    // The page of the online music pane.
    QString MusicPlayerUrl = QStringLiteral("http://www.velbrin.cn/music/player.html");
    // The contact address on the settings dialog's about page.
    QString ContactMailAddress = QStringLiteral("support@velbrin.cn");
};
