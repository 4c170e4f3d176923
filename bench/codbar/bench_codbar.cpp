// Times 100,000 codes of each kind as the payment-modality screen reads
// them: boleto barcodes checked, boleto lines checked and turned into their
// barcode, collection barcodes checked and cut into their four blocks with
// value and due date; a tenth of each with one digit changed. Prints the
// median of five rounds in codes per second.
#include "payables/banks/U_CodigoBarraFEBRABAN.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kaldo;
using Clock = std::chrono::steady_clock;

namespace {

// Builds three lists of codes from fixed specimens, damages every tenth entry and times the
// checking functions over each list. The lists are complete before any clock starts, so building
// strings costs nothing in the figures. Mede runs the function it is given over a whole list per
// round and also prints how many codes were accepted, which shows whether the damaged ones were
// turned away.
constexpr int kCodigos = 100000;
constexpr int kRodadas = 5;

// Works on its own copy and moves one digit up by one, 3 to 4 and 9 round to 0, so the result
// always differs from the input but keeps its length.
QString Troca(QString s, int i) {
    s[i] = QChar(u'0' + (s[i].unicode() - u'0' + 1) % 10);
    return s;
}

template <class F>
double Mede(const QStringList& codigos, F&& le) {
    std::vector<double> porSegundo;
    long long aceitos = 0;
    for (int r = 0; r < kRodadas; ++r) {
        aceitos = 0;
        const auto t0 = Clock::now();
        for (const QString& c : codigos) aceitos += le(c) ? 1 : 0;
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        porSegundo.push_back(codigos.size() / s);
    }
    std::sort(porSegundo.begin(), porSegundo.end());
    std::printf("  %lld of %lld accepted\n", aceitos, static_cast<long long>(codigos.size()));
    // After the sort, index 5 / 2 = 2 is the middle of five rates; an odd kRodadas keeps it a true
    // median.
    return porSegundo[kRodadas / 2];
}

} // namespace

int main() {
    const QString boleto = QStringLiteral("23791123400000123456789012345678901234567890");
    const QString linha = QStringLiteral("23796789031234567890312345678903112340000012345");
    const QStringList contas = {QStringLiteral("83610000001234500012027031512345678901234567"),
                                QStringLiteral("82810000009876500022027043098765432109876543"),
                                QStringLiteral("86820000000500000000001202705201234567890123")};
    QStringList boletos, linhas, arrecadacao;
    for (int i = 0; i < kCodigos; ++i) {
        const bool errado = i % 10 == 9;
        // Here i ends in 9, so i % 20 is 9 or 19 and the changed position is 29 or 39.
        boletos << (errado ? Troca(boleto, 20 + i % 20) : boleto);
        linhas << (errado ? Troca(linha, 11 + i % 9) : linha);
        const QString& c = contas[static_cast<size_t>(i % 3)];
        // Each specimen has its own damaged position: i = 9 takes the first at 19, i = 19 the
        // second at 29, i = 29 the third at 39.
        arrecadacao << (errado ? Troca(c, 10 + i % 30) : c);
    }
    const vcl::TDateTime emissao = 46000;
    std::printf("boleto barcodes checked\n");
    const double a = Mede(boletos, [](const QString& c) { return codbar::VerificaCodigoBarrasBoleto(c) == codbar::TResultado::Ok; });
    std::printf("  %.0f codes per second\n", a);
    std::printf("boleto lines checked and turned into barcodes\n");
    const double b = Mede(linhas, [](const QString& c) {
        // A rejected line stops at the first test and never pays for the conversion.
        return codbar::VerificaLinhaDigitavelBoleto(c) == codbar::TResultado::Ok &&
               codbar::LinhaDigitavelParaCodigoBarras(c).size() == 44;
    });
    std::printf("  %.0f codes per second\n", b);
    std::printf("collection barcodes checked and cut into blocks\n");
    const double d = Mede(arrecadacao, [&](const QString& c) {
        TCodBarFEBRABAN r;
        return codbar::DecompoeArrecadacao(c, emissao, r) == codbar::TResultado::Ok;
    });
    std::printf("  %.0f codes per second\n", d);
    return 0;
}
