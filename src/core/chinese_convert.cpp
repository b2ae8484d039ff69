#include "core/chinese_convert.h"

#include "core/gbk_codec.h"

#include <opencc/Config.hpp>
#include <opencc/Converter.hpp>

#include <QDir>
#include <QFileInfo>

namespace {

// Only the character table: the phrase tables turn whole words and may change a text's length.
std::string characterTableConfig(const char *table)
{
    return QStringLiteral(R"({"name": "%1",
        "segmentation": {"type": "mmseg", "dict": {"type": "ocd2", "file": "%1"}},
        "conversion_chain": [{"dict": {"type": "ocd2", "file": "%1"}}]})")
        .arg(QLatin1StringView(table))
        .toStdString();
}

QString gbkRoundTrip(QStringView text)
{
    return GbkCodec::decode(GbkCodec::encode(text));
}

} // namespace

ChineseConvert::ChineseConvert(QString dictionaryFolder)
    : m_dictionaryFolder(dictionaryFolder.isEmpty() ? QStringLiteral(VELBRIN_OPENCC_DATA_DIR)
                                                    : dictionaryFolder)
{
}

ChineseConvert::~ChineseConvert() = default;

std::shared_ptr<opencc::Converter> ChineseConvert::converterFor(Direction direction)
{
    std::shared_ptr<opencc::Converter> &converter =
        direction == Direction::ToSimplified ? m_toSimplified : m_toTraditional;
    if (converter)
        return converter;
    const char *table = direction == Direction::ToSimplified ? "TSCharacters.ocd2" : "STCharacters.ocd2";
    const std::string folder = QDir(m_dictionaryFolder).absolutePath().toStdString() + '/';
    // A missing or damaged table must not fall back to another folder's: the check below is
    // meant to find it.
    if (!QFileInfo::exists(QString::fromStdString(folder + table)))
        return nullptr;
    try {
        converter = opencc::Config().NewFromString(characterTableConfig(table), folder);
    } catch (...) {
        converter = nullptr;
    }
    return converter;
}

std::optional<QString> ChineseConvert::convert(QStringView text, Direction direction)
{
    // As in a GBK file: what GBK cannot hold is "?" already.
    const QString source = gbkRoundTrip(text);
    const std::shared_ptr<opencc::Converter> converter = converterFor(direction);
    if (!converter)
        return std::nullopt;
    std::string convertedUtf8;
    try {
        convertedUtf8 = converter->Convert(source.toStdString());
    } catch (...) {
        return std::nullopt;
    }
    const QString converted = QString::fromStdString(convertedUtf8);
    const QList<uint> from = source.toUcs4();
    const QList<uint> to = converted.toUcs4();
    if (to.size() != from.size())
        return std::nullopt;
    // Position for position: a counterpart that GBK cannot hold would turn into "?" when saved.
    const QList<uint> kept = gbkRoundTrip(converted).toUcs4();
    QString result;
    result.reserve(source.size());
    for (qsizetype i = 0; i < from.size(); ++i)
        result += QChar::fromUcs4(char32_t(kept[i] == to[i] ? to[i] : from[i]));
    return result;
}
