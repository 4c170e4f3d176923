#include "invoicing/screen/ArquivosFaturamento.h"

#include "library/TabelaExportacoes.h"

namespace kaldo {

namespace {

// No billing-file routine is built: every configured name is refused as a
// routine the library does not export.
constexpr TArquivoFaturamentoRotina kRotinas[] = {{nullptr, nullptr}};

} // namespace

std::span<const TArquivoFaturamentoRotina> RotinasArquivoFaturamento() {
    return std::span<const TArquivoFaturamentoRotina>(kRotinas, 0);
}

namespace {

void Executa(const QString& nome, vcl::TDataSet* dados) {
    const QString n = nome.trimmed();
    if (!n.isEmpty())
        for (const TArquivoFaturamentoRotina& r : RotinasArquivoFaturamento())
            if (r.Rotina && n == QLatin1String(r.Nome)) {
                r.Rotina(dados);
                return;
            }
    throw ErroCarregandoDll();
}

} // namespace

bool ExecutaArquivoFaturamento(const QString& nome, vcl::TDataSet* dados) {
    try {
        Executa(nome, dados);
    } catch (const ErroCarregandoDll&) {
        return false;
    }
    return true;
}

} // namespace kaldo
