#pragma once

#include <QString>

// Link list texts as the navigation pane reads them.
namespace LinkFixtures {

// Entries 0 ... count-1 in the shipped layout: "Caption<i>=name<i>Left" and "url<i>=http://s<i>.cn/link".
inline QString entries(int count)
{
    QString text = QStringLiteral("; \u94FE\u63A5\r\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Caption%1=name%1Left\r\nurl%1=http://s%1.cn/link\r\n").arg(i);
    return text;
}

} // namespace LinkFixtures
