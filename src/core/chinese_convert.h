#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace opencc {
class Converter;
}

// Simplified and Traditional Chinese characters into each other, one character for one, from
// OpenCC's character tables: the text keeps its length, a character without a counterpart stays,
// and a counterpart that GBK cannot hold is not taken, so the text stays what a GBK file can keep.
// The tables are loaded on first use.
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
    std::shared_ptr<opencc::Converter> converterFor(Direction direction);

    QString m_dictionaryFolder;
    std::shared_ptr<opencc::Converter> m_toSimplified;
    std::shared_ptr<opencc::Converter> m_toTraditional;
};
