/*
 * Converts text with two OpenCC converters, one by words and one by single characters, and merges
 * their results position by position. convert() first reduces the text to what GBK holds, then
 * takes the direction's pair from convertersFor(), which loads it once and keeps it. Comparing and
 * merging are done in UTF-32, so one index means the same character in every string. If the
 * lengths disagree, there is no result.
 */
#include "core/chinese_convert.h"

#include "core/gbk_codec.h"

#include <opencc/Config.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/Segmentation.hpp>
#include <opencc/Segments.hpp>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <string>

namespace {

// The shape of OpenCC's own s2t and t2s configurations: the text cut into the longest words a
// table knows, each word looked up in the tables in order.
std::string converterConfig(const QString &segmentationTable, const QStringList &tables)
{
    // Table order is priority: a word found in an earlier table is not looked up in a later one.
    // The names enter the JSON unescaped, so they must hold no quotes or backslashes.
    QStringList dictionaries;
    for (const QString &table : tables)
        dictionaries << QStringLiteral(R"({"type": "ocd2", "file": "%1"})").arg(table);
    return QStringLiteral(R"({"name": "%1",
        "segmentation": {"type": "mmseg", "dict": {"type": "ocd2", "file": "%1"}},
        "conversion_chain": [{"dict": {"type": "group", "dicts": [%2]}}]})")
        .arg(segmentationTable, dictionaries.join(u", "))
        .toStdString();
}

// A character that comes back changed is one GBK cannot hold; convert() cleans its source with
// this and later tests each counterpart the same way.
QString gbkRoundTrip(QStringView text)
{
    return GbkCodec::decode(GbkCodec::encode(text));
}

std::u32string characters(const char *utf8)
{
    // Counted in UTF-32, 头发 is 2 characters, though it takes 6 bytes in UTF-8.
    return QString::fromUtf8(utf8).toStdU32String();
}

} // namespace

ChineseConvert::ChineseConvert(QString dictionaryFolder)
    : m_dictionaryFolder(dictionaryFolder.isEmpty() ? QStringLiteral(VELBRIN_OPENCC_DATA_DIR)
                                                    : dictionaryFolder)
{
}

ChineseConvert::~ChineseConvert() = default;

const ChineseConvert::Converters *ChineseConvert::convertersFor(Direction direction)
{
    std::optional<Converters> &converters =
        direction == Direction::ToSimplified ? m_toSimplified : m_toTraditional;
    // Only a successful load fills the slot, so after a failure the next call tries again.
    if (converters)
        return &*converters;
    const QString from = direction == Direction::ToSimplified ? QStringLiteral("TS") : QStringLiteral("ST");
    const QString phrases = from + QStringLiteral("Phrases.ocd2");
    const QString characterTable = from + QStringLiteral("Characters.ocd2");
    const QString folder = QDir(m_dictionaryFolder).absolutePath() + u'/';
    // A missing or damaged table must not fall back to another folder's: the check below is
    // meant to find it.
    for (const QString &table : {phrases, characterTable}) {
        if (!QFileInfo::exists(folder + table))
            return nullptr;
    }
    try {
        opencc::Config config;
        // The order follows the fields of Converters: byWords first, with the character table
        // behind the phrases, then byCharacters.
        converters = Converters{
            config.NewFromString(converterConfig(phrases, {phrases, characterTable}), folder.toStdString()),
            config.NewFromString(converterConfig(characterTable, {characterTable}), folder.toStdString())};
    } catch (...) {
        return nullptr;
    }
    return &*converters;
}

std::optional<QString> ChineseConvert::convert(QStringView text, Direction direction)
{
    // As in a GBK file: what GBK cannot hold is "?" already.
    const QString source = gbkRoundTrip(text);
    const Converters *converters = convertersFor(direction);
    if (!converters)
        return std::nullopt;
    const std::string sourceUtf8 = source.toStdString();
    std::u32string byCharacters;
    std::u32string byWords;
    try {
        byCharacters = QString::fromStdString(converters->byCharacters->Convert(sourceUtf8)).toStdU32String();
        const opencc::SegmentsPtr words = converters->byWords->GetSegmentation()->Segment(sourceUtf8);
        const opencc::SegmentsPtr converted = converters->byWords->GetConversionChain()->Convert(words);
        for (size_t i = 0; i < words->Length(); ++i) {
            const size_t length = characters(words->At(i)).size();
            const std::u32string word = characters(converted->At(i));
            // Each step adds exactly as many characters as the source word has, so byWords.size()
            // is also the word's offset in byCharacters. If a 2-character word at offset 5 has a
            // 3-character counterpart, characters 5 and 6 of byCharacters are taken instead.
            byWords += word.size() == length ? word : byCharacters.substr(byWords.size(), length);
        }
    } catch (...) {
        return std::nullopt;
    }
    // Position for position: a counterpart that GBK cannot hold would turn into "?" when saved.
    const std::u32string from = source.toStdU32String();
    const std::u32string wordsKept = gbkRoundTrip(QString::fromStdU32String(byWords)).toStdU32String();
    const std::u32string charactersKept =
        gbkRoundTrip(QString::fromStdU32String(byCharacters)).toStdU32String();
    const size_t length = from.size();
    // One extra or missing character would shift all that follow and pair the wrong ones below.
    if (byCharacters.size() != length || byWords.size() != length || wordsKept.size() != length ||
        charactersKept.size() != length)
        return std::nullopt;
    std::u32string result(length, U'\0');
    for (size_t i = 0; i < length; ++i) {
        // The word's counterpart is preferred, then the single character's, then the source
        // character, which has already been through GBK and so can be stored.
        if (wordsKept[i] == byWords[i])
            result[i] = byWords[i];
        else if (charactersKept[i] == byCharacters[i])
            result[i] = byCharacters[i];
        else
            result[i] = from[i];
    }
    return QString::fromStdU32String(result);
}
