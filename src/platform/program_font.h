#pragma once

#include <QFont>
#include <QStringList>

// The program's one font: Microsoft YaHei where Windows has it, Noto Sans CJK SC elsewhere, 12 px.
inline QFont programFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    return font;
}
