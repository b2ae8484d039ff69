#pragma once

#include <QString>

#include <chrono>

// The translation service, which belongs to the build, not to the user. Tests point it at a server
// of their own on 127.0.0.1.
struct TranslationSettings
{
    // The service's host (with ":port" when it is not 80); its address is "http://" and the host.
    QString host = QStringLiteral("fanyi.velbrin.cn");
    // A request that has not ended by then is given up, however slowly its reply still trickles.
    std::chrono::milliseconds replyTimeout{15000};
    // A translation is a few kilobytes; a longer reply is refused rather than held in memory.
    qsizetype maxReplyBytes = 1024 * 1024;
};
