// Random bytes to the SOAP reply reader. A refusal is ESOAPReadError, a Fault
// ESOAPFault; a Body element read, written again as an rpc request and read
// back, is the same tree.
#include "platform/net/SOAP.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool Igual(const vcl::TSOAPNode& a, const vcl::TSOAPNode& b) {
    if (a.Name != b.Name || a.Text != b.Text || a.XsiType != b.XsiType || a.Nil != b.Nil ||
        a.Children.size() != b.Children.size())
        return false;
    for (qsizetype i = 0; i < a.Children.size(); ++i)
        if (!Igual(a.Children[i], b.Children[i])) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vcl::TSOAPNode n;
    try {
        n = vcl::ReadSOAPReply(bytes);
    } catch (const vcl::ESOAPFault&) {
        return 0;
    } catch (const vcl::ESOAPReadError&) {
        return 0;
    }
    vcl::TSOAPNode de_novo;
    try {
        de_novo = vcl::ReadSOAPReply(vcl::SOAPEnvelope(vcl::TSOAPStyle::Rpc, QStringLiteral("urn:x"), n.Name, n.Children));
    } catch (const vcl::Exception&) {
        std::abort();
    }
    // The written operation element carries no type or nil of its own.
    n.XsiType.clear();
    n.Nil = false;
    if (!Igual(n, de_novo)) std::abort();
    return 0;
}
