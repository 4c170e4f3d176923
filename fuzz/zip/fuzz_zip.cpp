// Random bytes to the zip reader of the office models. A refusal is an
// EZipError; an archive read must write back to one that reads as the same
// entries. Forged sizes and overlapping entries must be refused before they
// cost memory: what is read never holds more than deflate can make of the input.
#include "platform/sys/Zip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray zip(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<vcl::TZipEntry> lidas;
    try {
        lidas = vcl::ReadZip(zip);
    } catch (const vcl::EZipError&) {
        return 0;
    }
    qint64 total = 0;
    for (const vcl::TZipEntry& e : lidas) total += e.Data.size();
    if (total > static_cast<qint64>(size) * 1032 + 1024 * static_cast<qint64>(lidas.size())) std::abort();
    std::vector<vcl::TZipEntry> de_novo;
    try {
        de_novo = vcl::ReadZip(vcl::WriteZip(lidas));
    } catch (const vcl::Exception&) {
        std::abort();
    }
    if (de_novo.size() != lidas.size()) std::abort();
    for (size_t i = 0; i < lidas.size(); ++i)
        if (de_novo[i].Name != lidas[i].Name || de_novo[i].Data != lidas[i].Data || de_novo[i].Stored != lidas[i].Stored)
            std::abort();
    return 0;
}
