#include "platform/skin_file.h"

#include "fuzz_check.h"
#include "fuzz_file.h"

namespace {

// A shift from -range to range out of one input byte.
int shiftOf(const QByteArray &bytes, qsizetype at, int range)
{
    return at < bytes.size() ? uchar(bytes[at]) % (2 * range + 1) - range : 0;
}

} // namespace

// Any skin file, loaded and turned into palettes and style sheets, unshifted and with a shift taken
// from its first bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FuzzFile file(QStringLiteral("skin.ini"), bytes);
    const std::optional<SkinFile> skin = SkinFile::load(file.path());
    if (!skin)
        return 0;
    const int shifts[2][3] = {{0, 0, 0},
                              {shiftOf(bytes, 0, 180), shiftOf(bytes, 1, 100), shiftOf(bytes, 2, 100)}};
    for (const auto &[hue, saturation, lightness] : shifts) {
        skin->palette(hue, saturation, lightness);
        skin->styleSheet(hue, saturation, lightness);
        skin->paletteStyleSheet(hue, saturation, lightness);
        skin->styleSheetPalette(QPalette(), hue, saturation, lightness);
        for (const SkinFile::NamedColour &named : skin->colours())
            FUZZ_CHECK(SkinFile::shifted(named.colour, hue, saturation, lightness).isValid());
    }
    return 0;
}
