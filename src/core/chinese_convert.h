#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace opencc {
class Converter;
}

// Simplified and Traditional Chinese into each other by words, from OpenCC's phrase tables and then
// its character tables, so that 头发 becomes 頭髮 and 乾隆 stays 乾隆. The text keeps its length:
// a word whose counterpart in the phrase tables is longer or shorter takes the character tables'
// counterpart instead, one character for one. A character without a counterpart stays, and a
// counterpart that GBK cannot hold is not taken (the character tables' one then, if GBK holds it),
// so the text stays what a GBK file can keep. The tables are loaded on first use.
class ChineseConvert
{
public:
    enum class Direction
    {
        ToSimplified,
        ToTraditional
    };

    // The folder of OpenCC's dictionary files; empty: the system's.
    explicit ChineseConvert(QString dictionaryFolder = {});
    ~ChineseConvert();

    // std::nullopt when the tables cannot be loaded or the conversion fails.
    std::optional<QString> convert(QStringView text, Direction direction);

private:
    struct Converters
    {
        std::shared_ptr<opencc::Converter> byWords;
        std::shared_ptr<opencc::Converter> byCharacters;
    };

    const Converters *convertersFor(Direction direction);

    QString m_dictionaryFolder;
    std::optional<Converters> m_toSimplified;
    std::optional<Converters> m_toTraditional;
};
