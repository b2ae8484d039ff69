#include "platform/skin_file.h"

#include "core/gbk_codec.h"

#include <QFile>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace {

// Moves a 0..1 value the given percentage of the way to 1 (positive) or to 0 (negative).
float towards(float value, int percent)
{
    const float limit = percent >= 0 ? 1.0f : 0.0f;
    return std::clamp(value + (limit - value) * float(std::abs(percent)) / 100.0f, 0.0f, 1.0f);
}

} // namespace

std::optional<SkinFile> SkinFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SkinFile skin = parse(GbkCodec::decode(file.readAll()));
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
        if (known)
            palette.setColor(QPalette::ColorRole(role), shifted(named.colour, hue, saturation, lightness));
    }
    return palette;
}

QString SkinFile::styleSheet(int hue, int saturation, int lightness) const
{
    QString sheet = m_styleTemplate;
    for (const NamedColour &named : m_colours)
        sheet.replace(u'{' + named.name + u'}',
                      shifted(named.colour, hue, saturation, lightness).name(QColor::HexRgb));
    return sheet;
}
