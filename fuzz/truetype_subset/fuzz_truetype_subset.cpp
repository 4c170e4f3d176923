// Random bytes as a font file, its tables cut to three glyphs as the volume
// PDF writer cuts the report fonts. A font it does not take gives an empty
// subset; one it takes gives a font file that it takes again.
#include "platform/print/TrueTypeSubset.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (bool hinting : {false, true}) {
        const QByteArray subset =
            vcl::TrueTypeSubset(vcl::TrueTypeFileTables(bytes), {{u'A', 1}, {u'B', 2}, {u'C', 3}}, {hinting});
        if (subset.isEmpty()) continue;
        if (vcl::TrueTypeSubset(vcl::TrueTypeFileTables(subset), {{u'A', 1}}, {hinting}).isEmpty()) std::abort();
    }
    return 0;
}
