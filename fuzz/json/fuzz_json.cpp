// Random text to the JSON reader the REST and webhook clients run on a reply.
// A refusal is an EJSONException; a document read must write back (compact
// and indented) to text that reads as the same document, keys in order.
#include "platform/net/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vcl::TJson j;
    try {
        j = vcl::LeJson(texto);
    } catch (const vcl::EJSONException&) {
        return 0;
    }
    for (bool indentado : {false, true}) {
        vcl::TJson de_novo;
        try {
            de_novo = vcl::LeJson(vcl::JsonTexto(j, indentado));
        } catch (const vcl::Exception&) {
            std::abort();
        }
        if (de_novo != j) std::abort();
    }
    (void)vcl::JsonString(j);
    return 0;
}
