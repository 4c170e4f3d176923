// Random answers to the taxpayer registry's reader. It raises nothing; an
// error reply leaves both situations empty; otherwise the status is the
// answer's cStat, the CEP digits only, and a town look-up is asked only when
// the answer carries a cMun but no town (or "-").
#include "integrations/U_SEFAZ_Retorno.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

namespace {

void Exige(bool condicao) {
    if (!condicao) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString x = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TXMLCadastro r;
    const std::optional<QString> cMun = LeRespostaCadastro(x, r);
    Exige(r.XML.isEmpty());
    if (x.contains(QLatin1String("EXCEPTION")) || x.contains(QLatin1String("EspdManNFeException"))) {
        Exige(!cMun && r.SituacaoRetorno.isEmpty() && r.SituacaoCadastro.isEmpty() && r.Nome.isEmpty() &&
              r.CEP.isEmpty());
        Exige(!r.MotivoRetorno.contains(QLatin1Char('|')) && !r.MotivoRetorno.contains(QLatin1Char(';')));
        return 0;
    }
    Exige(r.SituacaoRetorno == ValorTag(QStringLiteral("cStat"), x));
    Exige(r.MotivoRetorno == ValorTag(QStringLiteral("xMotivo"), x));
    for (QChar c : r.CEP) Exige(c >= u'0' && c <= u'9');
    const QString cad = ValorTag(QStringLiteral("infCad"), x);
    for (const QString* campo : {&r.SituacaoCadastro, &r.CNPJ, &r.IE, &r.Numero, &r.UF, &r.CNAE})
        Exige(cad.contains(*campo));
    if (cMun) {
        Exige(x.contains(QLatin1String("<cMun>")) && (r.Cidade.isEmpty() || r.Cidade == QLatin1String("-")));
        Exige(cad.contains(*cMun));
    } else if (x.contains(QLatin1String("<cMun>"))) {
        Exige(!r.Cidade.isEmpty() && r.Cidade != QLatin1String("-"));
    }
    // Read twice, the same.
    TXMLCadastro s;
    Exige(LeRespostaCadastro(x, s) == cMun && s.Nome == r.Nome && s.Endereco == r.Endereco && s.Cidade == r.Cidade);
    return 0;
}
