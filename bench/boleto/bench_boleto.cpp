// Barcodes plus digitable lines per second, on one core.
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTitulo.h"
#include "platform/sys/SysUtils.h"

#include <benchmark/benchmark.h>

using namespace kaldo;

namespace {

void Preencher(TgbTitulo& t, const char* banco) {
    TgbContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo(QString::fromLatin1(banco));
    c.SetCodigoAgencia(QStringLiteral("1234"));
    c.SetDigitoAgencia(QStringLiteral("5"));
    c.SetNumeroConta(QStringLiteral("6789012"));
    c.SetDigitoConta(QStringLiteral("3"));
    t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    t.Cedente().SetDigitoCodigoCedente(QStringLiteral("8"));
    t.Cedente().SetCodigoConvenio(QStringLiteral("7654321"));
    t.SetCarteira(QStringLiteral("109"));
    t.SetDataVencimento(vcl::EncodeDate(2026, 5, 10));
    t.SetValorDocumento(vcl::Currency::FromCents(123456));
}

void BarrasELinha(benchmark::State& state, const char* banco) {
    TgbTitulo t;
    Preencher(t, banco);
    long long n = 0;
    for (auto _ : state) {
        // A different our-number each time, as a boleto run numbers its titles.
        t.SetNossoNumero(QString::number(10000000 + (n++ % 80000000)));
        const auto barras = t.CodigoBarra();
        QString linha = barras->LinhaDigitavel();
        benchmark::DoNotOptimize(linha);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(BarrasELinha, banco341, "341");
BENCHMARK_CAPTURE(BarrasELinha, banco237, "237");
BENCHMARK_CAPTURE(BarrasELinha, banco104, "104");
BENCHMARK_CAPTURE(BarrasELinha, banco001, "001");

BENCHMARK_MAIN();
