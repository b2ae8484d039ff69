#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

#include <optional>

// A skin: named colours and a style sheet that refers to them as {Name}.
// The file is GBK text:
//   [Colors]                one "Name=#rrggbb" a line; names of palette roles (Window, Button,
//                           Highlight, ...) also colour the palette
//   [Style]                 every following line is style sheet text
// Lines starting with ";" outside [Style] are comments.
class SkinFile
{
public:
    struct NamedColour
    {
        QString name;
        QColor colour;
    };

    static std::optional<SkinFile> load(const QString &path);
    static SkinFile parse(const QString &text);

    // The colour shifted by hue (degrees) and saturation and lightness (percent, -100 makes it
    // grey or black, +100 fully saturated or white).
    static QColor shifted(const QColor &colour, int hue, int saturation, int lightness);

    QList<NamedColour> colours() const { return m_colours; }
    QPalette palette(int hue, int saturation, int lightness) const;
    QString styleSheet(int hue, int saturation, int lightness) const;

private:
    QList<NamedColour> m_colours;
    QString m_styleTemplate;
};
