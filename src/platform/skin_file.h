#pragma once

#include "core/file_read.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QString>

#include <functional>
#include <optional>

// A skin: named colours and a style sheet that refers to them as {Name}.
// The file is GBK text:
//   [Colors]                one "Name=#rrggbb" a line; names of palette roles (Window, Button,
//                           Highlight, ...) also colour the palette
//   [Style]                 every following line is style sheet text
// Lines starting with ";" outside [Style] are comments.
// Under every shift the text roles the skin names stay readable on the backgrounds it names
// (WindowText on Window and Base, Text on Base, AlternateBase and Window, ButtonText on Button
// and Window, HighlightedText on Highlight, ToolTipText on ToolTipBase, Link and LinkVisited on
// Base): a text moves along its lightness, and a first background of those on which no text
// would read moves away from the middle grey. A disabled control's text is greyed halfway to its
// background. A colour equal to a role's follows the role.
class SkinFile
{
public:
    struct NamedColour
    {
        QString name;
        QColor colour;
    };

    // Nothing when the file was not read or names no colour.
    static std::optional<SkinFile> load(const QString &path);
    static std::optional<SkinFile> load(const FileRead &file);
    static SkinFile parse(const QString &text);

    // The colour shifted by hue (degrees) and saturation and lightness (percent, -100 makes it
    // grey or black, +100 fully saturated or white).
    static QColor shifted(const QColor &colour, int hue, int saturation, int lightness);

    QList<NamedColour> colours() const { return m_colours; }
    // The roles the skin names, shifted, their text made readable and greyed when disabled.
    QPalette palette(int hue, int saturation, int lightness) const;
    // The style sheet with every colour written out; a palette role's name stands for its colour
    // in palette().
    QString styleSheet(int hue, int saturation, int lightness) const;

    // The same style sheet reading its colours from the application palette, as palette(role), so
    // that a shift needs a new palette rather than a new style sheet. A style sheet can name only
    // seventeen roles: a role's own name reads its role, every other colour one that the style
    // sheet does not name, equal colours one role; colours left without a role are written out.
    QString paletteStyleSheet(int hue, int saturation, int lightness) const;
    // palette() under the same shift, with whatever roles the skin leaves to others, and the
    // colours that paletteStyleSheet() reads in their roles.
    QPalette styleSheetPalette(const QPalette &skinPalette, int hue, int saturation, int lightness) const;

private:
    // A colour of the style sheet that the application palette carries.
    struct PaletteColour
    {
        QPalette::ColorRole role;
        QString reference; // palette(name) as the style sheet writes it
        NamedColour carried;
    };

    // The colour a name of the skin stands for under the shift that gave `shiftedPalette`.
    static QColor colourUnder(const NamedColour &named, const QPalette &shiftedPalette, int hue,
                              int saturation, int lightness);
    QString substituted(const std::function<QString(const NamedColour &)> &text) const;
    void giveStyleSheetColoursRoles();

    QList<NamedColour> m_colours;
    QString m_styleTemplate;
    QHash<QString, PaletteColour> m_paletteColours; // by the colour's name
};
