#include "platform/skin_file.h"

#include "core/file_text.h"

#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

struct NameableRole
{
    QPalette::ColorRole role;
    const char *name;
};

// The roles a style sheet can read as palette(name); Qt 6.4 knows no name for the others. In the
// order they are lent to colours without a role of their own: the roles text is drawn in come
// last, as pop-ups read some of their colours from the application palette, which carries them.
constexpr std::array<NameableRole, 17> NameableRoles{{
    {QPalette::Button, "button"},
    {QPalette::Light, "light"},
    {QPalette::Midlight, "midlight"},
    {QPalette::Dark, "dark"},
    {QPalette::Mid, "mid"},
    {QPalette::Base, "base"},
    {QPalette::Window, "window"},
    {QPalette::Shadow, "shadow"},
    {QPalette::Highlight, "highlight"},
    {QPalette::AlternateBase, "alternate-base"},
    {QPalette::BrightText, "bright-text"},
    {QPalette::LinkVisited, "link-visited"},
    {QPalette::Link, "link"},
    {QPalette::ButtonText, "button-text"},
    {QPalette::WindowText, "window-text"},
    {QPalette::HighlightedText, "highlighted-text"},
    {QPalette::Text, "text"},
}};

// A role text is drawn in, and the backgrounds it is drawn on (NoRole fills the list).
struct TextOn
{
    QPalette::ColorRole text;
    std::array<QPalette::ColorRole, 3> backgrounds;
};

constexpr std::array<TextOn, 7> TextRoles{{
    {QPalette::WindowText, {QPalette::Window, QPalette::Base, QPalette::NoRole}},
    {QPalette::Text, {QPalette::Base, QPalette::AlternateBase, QPalette::Window}},
    {QPalette::ButtonText, {QPalette::Button, QPalette::Window, QPalette::NoRole}},
    {QPalette::HighlightedText, {QPalette::Highlight, QPalette::NoRole, QPalette::NoRole}},
    {QPalette::ToolTipText, {QPalette::ToolTipBase, QPalette::NoRole, QPalette::NoRole}},
    {QPalette::Link, {QPalette::Base, QPalette::NoRole, QPalette::NoRole}},
    {QPalette::LinkVisited, {QPalette::Base, QPalette::NoRole, QPalette::NoRole}},
}};

// The palette role of that name, if it is one.
std::optional<QPalette::ColorRole> roleNamed(const QString &name)
{
    bool known = false;
    const int role =
        QMetaEnum::fromType<QPalette::ColorRole>().keyToValue(name.toLatin1().constData(), &known);
    // NoRole and NColorRoles are names of the enumeration but no roles of a palette.
    if (!known || role >= QPalette::NColorRoles || role == QPalette::NoRole)
        return std::nullopt;
    return QPalette::ColorRole(role);
}

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours as the accessibility guidelines measure it: 1 for equal
// colours, 21 for black and white; small text reads well from 4.5.
double contrast(const QColor &one, const QColor &other)
{
    const double first = relativeLuminance(one), second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double worstContrast(const QColor &text, const QList<QColor> &backgrounds)
{
    double worst = 21;
    for (const QColor &background : backgrounds)
        worst = std::min(worst, contrast(text, background));
    return worst;
}

// Small text loses some of its contrast to the smoothing of its edges: colours that are made
// readable aim a third beyond the least that reads well.
constexpr double AimedContrast = 4.5 * 4 / 3;
constexpr int LightnessSteps = 40;

// The colour moved the given part of the way along its own lightness to black (0) or white (1),
// rounded to #rrggbb as it is drawn.
QColor towardsEnd(const QColor &colour, float end, float part)
{
    float h = 0, s = 0, l = 0, a = 0;
    colour.getHslF(&h, &s, &l, &a);
    return QColor::fromRgb(QColor::fromHslF(std::max(h, 0.0f), s, l + (end - l) * part, a).rgb());
}

// A background in the middle of the lightness, where neither black nor white text reads well,
// moved away from it the way the better of the two lies.
QColor clearOfTheMiddle(const QColor &background)
{
    const QColor black = Qt::black, white = Qt::white;
    const bool whiteText = contrast(white, background) >= contrast(black, background);
    const QColor text = whiteText ? white : black;
    const float end = whiteText ? 0.0f : 1.0f;
    QColor moved = background;
    for (int step = 1; step <= LightnessSteps && contrast(text, moved) < AimedContrast; ++step)
        moved = towardsEnd(background, end, float(step) / LightnessSteps);
    return moved;
}

// The text colour itself when it reads well on every background, else the nearest one along its
// own lightness that does; black or white when no lightness reads on all of them.
QColor readableOn(const QColor &text, const QList<QColor> &backgrounds)
{
    if (worstContrast(text, backgrounds) >= AimedContrast)
        return text;
    for (int step = 1; step <= LightnessSteps; ++step) {
        for (const float end : {0.0f, 1.0f}) {
            const QColor moved = towardsEnd(text, end, float(step) / LightnessSteps);
            if (worstContrast(moved, backgrounds) >= AimedContrast)
                return moved;
        }
    }
    const QColor black = Qt::black, white = Qt::white;
    return worstContrast(black, backgrounds) >= worstContrast(white, backgrounds) ? black : white;
}

// Halfway from the text to its background: plainly fainter, still there.
QColor greyed(const QColor &text, const QColor &background)
{
    return QColor::fromRgb((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                           (text.blue() + background.blue()) / 2);
}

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
    std::array<bool, QPalette::NColorRoles> named{};
    for (const NamedColour &colour : m_colours) {
        if (const auto role = roleNamed(colour.name)) {
            palette.setColor(*role, shifted(colour.colour, hue, saturation, lightness));
            named[*role] = true;
        }
    }
    for (const TextOn &on : TextRoles) {
        const QPalette::ColorRole background = on.backgrounds.front();
        if (named[on.text] && named[background])
            palette.setColor(background, clearOfTheMiddle(palette.color(background)));
    }
    for (const TextOn &on : TextRoles) {
        if (!named[on.text])
            continue;
        QList<QColor> backgrounds;
        for (const QPalette::ColorRole background : on.backgrounds) {
            if (background != QPalette::NoRole && named[background])
                backgrounds.append(palette.color(background));
        }
        if (backgrounds.isEmpty())
            continue;
        const QColor text = readableOn(palette.color(on.text), backgrounds);
        palette.setColor(on.text, text);
        palette.setColor(QPalette::Disabled, on.text, greyed(text, backgrounds.first()));
    }
    return palette;
}

QString SkinFile::styleSheet(int hue, int saturation, int lightness) const
{
    const QPalette shiftedPalette = palette(hue, saturation, lightness);
    return substituted([&](const NamedColour &named) {
        const auto carried = m_paletteColours.constFind(named.name);
        const NamedColour &source = carried != m_paletteColours.cend() ? carried->carried : named;
        return colourUnder(source, shiftedPalette, hue, saturation, lightness).name(QColor::HexRgb);
    });
}

QString SkinFile::paletteStyleSheet(int hue, int saturation, int lightness) const
{
    std::optional<QPalette> shiftedPalette; // for colours written out only, most skins have none
    return substituted([&](const NamedColour &named) {
        const auto carried = m_paletteColours.constFind(named.name);
        if (carried != m_paletteColours.cend())
            return carried->reference;
        if (!shiftedPalette)
            shiftedPalette = palette(hue, saturation, lightness);
        return colourUnder(named, *shiftedPalette, hue, saturation, lightness).name(QColor::HexRgb);
    });
}

QPalette SkinFile::styleSheetPalette(const QPalette &skinPalette, int hue, int saturation,
                                     int lightness) const
{
    QPalette palette = skinPalette;
    // Rounded to #rrggbb as a colour written into the style sheet is, so that both draw alike.
    for (const PaletteColour &carrier : m_paletteColours)
        palette.setColor(
            carrier.role,
            QColor::fromRgb(colourUnder(carrier.carried, skinPalette, hue, saturation, lightness).rgb()));
    return palette;
}

QColor SkinFile::colourUnder(const NamedColour &named, const QPalette &shiftedPalette, int hue,
                             int saturation, int lightness)
{
    if (const auto role = roleNamed(named.name))
        return shiftedPalette.color(QPalette::Active, *role);
    return shifted(named.colour, hue, saturation, lightness);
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
            m_paletteColours.insert(own->name, {nameable.role, reference(nameable), *own});
        else
            free.append(nameable);
    }
    for (const NamedColour &named : used) {
        if (m_paletteColours.contains(named.name))
            continue;
        // Equal colours stay equal under every shift, so they can share a role; one that a role's
        // readability moves takes the others with it.
        const auto same = std::find_if(used.cbegin(), used.cend(), [&](const NamedColour &other) {
            return other.colour == named.colour && m_paletteColours.contains(other.name);
        });
        if (same != used.cend()) {
            m_paletteColours.insert(named.name, m_paletteColours.value(same->name));
        } else if (!free.isEmpty()) {
            const NameableRole role = free.takeFirst();
            m_paletteColours.insert(named.name, {role.role, reference(role), named});
        }
    }
}
