#include "app/link_list.h"
#include "core/gbk_codec.h"

#include "fuzz_check.h"

// Any link file of the navigation pane: every entry's caption and address, as the link panel asks
// for them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = GbkCodec::decode(QByteArrayView(data, qsizetype(size)));
    for (int i = 0; i < LinkList::Count; ++i) {
        const std::optional<QString> caption = LinkList::caption(text, i);
        const std::optional<QString> address = LinkList::address(text, i);
        FUZZ_CHECK(!caption || caption->size() < text.size());
        FUZZ_CHECK(!address || address->size() < text.size());
    }
    return 0;
}
