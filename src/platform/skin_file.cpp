#include "platform/skin_file.h"

#include "core/file_text.h"

#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct NameableRole
{
    QPalette::ColorRole role;
    const char *name;
};

// The roles a style sheet can read as palette(name); Qt 6.4 knows no name for the others.
constexpr std::array<NameableRole, 17> NameableRoles{{
    {QPalette::WindowText, "window-text"},
    {QPalette::Button, "button"},
    {QPalette::Light, "light"},
    {QPalette::Midlight, "midlight"},
    {QPalette::Dark, "dark"},
    {QPalette::Mid, "mid"},
    {QPalette::Text, "text"},
    {QPalette::BrightText, "bright-text"},
    {QPalette::ButtonText, "button-text"},
    {QPalette::Base, "base"},
    {QPalette::Window, "window"},
    {QPalette::Shadow, "shadow"},
    {QPalette::Highlight, "highlight"},
    {QPalette::HighlightedText, "highlighted-text"},
    {QPalette::Link, "link"},
    {QPalette::LinkVisited, "link-visited"},
    {QPalette::AlternateBase, "alternate-base"},
}};

// Moves a 0..1 value the given percentage of the way to 1 (positive) or to 0 (negative).
float towards(float value, int percent)
{
    const float limit = percent >= 0 ? 1.0f : 0.0f;
    return std::clamp(value + (limit - value) * float(std::abs(percent)) / 100.0f, 0.0f, 1.0f);
}

QString reference(const NameableRole &nameable)
{
    return QStringLiteral("palette(%1)").arg(QLatin1String(nameable.name));
}

} // namespace

std::optional<SkinFile> SkinFile::load(const QString &path)
{
    return load(readFile(path, FileKind::Skin));
}

std::optional<SkinFile> SkinFile::load(const FileRead &file)
{
    if (file.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    SkinFile skin = parse(FileText::decode(file.bytes));
    if (skin.m_colours.isEmpty())
        return std::nullopt;
    return skin;
}

SkinFile SkinFile::parse(const QString &text)
{
    SkinFile skin;
    QString section;
    QStringList style;
    for (const QString &rawLine : text.split(u'\n')) {
        const QString line = rawLine.endsWith(u'\r') ? rawLine.chopped(1) : rawLine;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed().toLower();
            continue;
        }
        if (section == QLatin1String("style")) {
            style.append(line);
            continue;
        }
        if (section != QLatin1String("colors") || trimmed.startsWith(u';'))
            continue;
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QColor colour = QColor::fromString(trimmed.mid(equals + 1).trimmed());
        if (colour.isValid())
            skin.m_colours.append({trimmed.left(equals).trimmed(), colour});
    }
    skin.m_styleTemplate = style.join(u'\n');
    skin.giveStyleSheetColoursRoles();
    return skin;
}

QColor SkinFile::shifted(const QColor &colour, int hue, int saturation, int lightness)
{
    if (hue == 0 && saturation == 0 && lightness == 0)
        return colour;
    float h = 0, s = 0, l = 0, a = 0;
    colour.getHslF(&h, &s, &l, &a);
    if (h >= 0) // a grey has no hue to turn
        h = std::fmod(std::fmod(h + hue / 360.0f, 1.0f) + 1.0f, 1.0f);
    s = towards(s, saturation);
    l = towards(l, lightness);
    return QColor::fromHslF(h, s, l, a);
}

QPalette SkinFile::palette(int hue, int saturation, int lightness) const
{
    QPalette palette;
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const NamedColour &named : m_colours) {
        bool known = false;
        const int role = roles.keyToValue(named.name.toLatin1().constData(), &known);
        // NoRole and NColorRoles are names of the enumeration but no roles of a palette.
        if (known && role < QPalette::NColorRoles && role != QPalette::NoRole)
            palette.setColor(QPalette::ColorRole(role), shifted(named.colour, hue, saturation, lightness));
    }
    return palette;
}

QString SkinFile::styleSheet(int hue, int saturation, int lightness) const
{
    return substituted([&](const NamedColour &named) {
        return shifted(named.colour, hue, saturation, lightness).name(QColor::HexRgb);
    });
}

QString SkinFile::paletteStyleSheet(int hue, int saturation, int lightness) const
{
    return substituted([&](const NamedColour &named) {
        const auto carried = m_paletteColours.constFind(named.name);
        if (carried != m_paletteColours.cend())
            return carried->reference;
        return shifted(named.colour, hue, saturation, lightness).name(QColor::HexRgb);
    });
}

QPalette SkinFile::styleSheetPalette(const QPalette &base, int hue, int saturation, int lightness) const
{
    QPalette palette = base;
    // Rounded to #rrggbb as a colour written into the style sheet is, so that both draw alike.
    for (const PaletteColour &carried : m_paletteColours)
        palette.setColor(carried.role,
                         QColor::fromRgb(shifted(carried.colour, hue, saturation, lightness).rgb()));
    return palette;
}

QString SkinFile::substituted(const std::function<QString(const NamedColour &)> &text) const
{
    QString sheet = m_styleTemplate;
    for (const NamedColour &named : m_colours)
        sheet.replace(u'{' + named.name + u'}', text(named));
    return sheet;
}

void SkinFile::giveStyleSheetColoursRoles()
{
    // Each name once, with its first colour: the one its {Name} becomes.
    QList<NamedColour> used;
    for (const NamedColour &named : m_colours) {
        const auto isNamed = [&](const NamedColour &earlier) { return earlier.name == named.name; };
        if (std::none_of(used.cbegin(), used.cend(), isNamed) &&
            m_styleTemplate.contains(u'{' + named.name + u'}'))
            used.append(named);
    }
    const QMetaEnum roleNames = QMetaEnum::fromType<QPalette::ColorRole>();
    QList<NameableRole> free;
    for (const NameableRole &nameable : NameableRoles) {
        const QLatin1String ownName(roleNames.valueToKey(nameable.role));
        const auto own = std::find_if(used.cbegin(), used.cend(),
                                      [&](const NamedColour &named) { return named.name == ownName; });
        if (own != used.cend())
            m_paletteColours.insert(own->name, {nameable.role, reference(nameable), own->colour});
        else
            free.append(nameable);
    }
    for (const NamedColour &named : used) {
        if (m_paletteColours.contains(named.name))
            continue;
        // Equal colours stay equal under every shift, so they can share a role.
        const auto same = std::find_if(used.cbegin(), used.cend(), [&](const NamedColour &other) {
            return other.colour == named.colour && m_paletteColours.contains(other.name);
        });
        if (same != used.cend()) {
            m_paletteColours.insert(named.name, m_paletteColours.value(same->name));
        } else if (!free.isEmpty()) {
            const NameableRole role = free.takeFirst();
            m_paletteColours.insert(named.name, {role.role, reference(role), named.colour});
        }
    }
}
