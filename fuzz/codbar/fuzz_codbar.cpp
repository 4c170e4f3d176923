// Random text from the barcode reader of the payment-modality screen: cut
// into codes at each CR LF (the first byte picks the size of the chunks the
// port hands over), each code trimmed and read as a boleto barcode, a boleto
// line and a collection barcode, and its 12-character pieces as blocks. No
// reader reads past its text or raises; an accepted collection barcode gives
// four 12-digit blocks that give the same barcode back and the due date the
// probe finds; a code of another length is refused for its length.
#include "payables/banks/U_CodigoBarraFEBRABAN.h"
#include "platform/sys/ComPort.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

namespace {

void Exige(bool condicao) {
    if (!condicao) std::abort();
}

bool Digitos(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

void Le(const QString& codigo) {
    using codbar::TResultado;
    const TResultado barra = codbar::VerificaCodigoBarrasBoleto(codigo);
    Exige((barra == TResultado::Tamanho) == (codigo.size() != 44));
    const TResultado linha = codbar::VerificaLinhaDigitavelBoleto(codigo);
    Exige((linha == TResultado::Tamanho) == (codigo.size() != 47));
    if (linha == TResultado::Ok) Exige(codbar::LinhaDigitavelParaCodigoBarras(codigo).size() == 44);
    Exige(codbar::LinhaDigitavelParaCodigoBarras(codigo).size() <= codigo.size());

    const vcl::TDateTime emissao = 46000;
    TCodBarFEBRABAN r;
    const TResultado conta = codbar::DecompoeArrecadacao(codigo, emissao, r);
    Exige((conta == TResultado::Tamanho) == (codigo.size() != 44));
    if (conta == TResultado::Ok) {
        Exige(Digitos(codigo));
        const QString blocos[] = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3, r.linhaDigitavelBloco4};
        const int modulo = codbar::ModuloArrecadacao(codigo);
        for (const QString& b : blocos) {
            Exige(b.size() == 12 && Digitos(b));
            Exige(codbar::VerificaBlocoArrecadacao(b, modulo) == TResultado::Ok);
        }
        Exige(codbar::BlocosParaCodigoBarras(blocos[0], blocos[1], blocos[2], blocos[3]) == codigo);
        Exige(r.DataVencimento == codbar::VencimentoArrecadacao(codigo, emissao));
        Exige(r.DataVencimento == 0 || r.DataVencimento >= emissao);
        Exige(r.Valor >= 0 && r.Valor < 1e9);
    } else {
        Exige(r.codigoBarra.isEmpty() && r.linhaDigitavelBloco1.isEmpty() && r.Valor == 0 && r.DataVencimento == 0);
    }
    for (qsizetype i = 0; i < codigo.size(); i += 12) codbar::VerificaBlocoArrecadacao(codigo.mid(i, 12), 10 + (i / 12) % 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const qsizetype pedaco = 1 + data[0] % 32;
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    vcl::TComDataPacket p;
    p.StopString = QStringLiteral("\r\n");
    QStringList codigos;
    p.OnPacket = [&](vcl::TComponent*, const QString& s) { codigos << s.trimmed(); };
    for (qsizetype i = 0; i < texto.size(); i += pedaco) p.HandleData(texto.mid(i, pedaco));
    for (const QString& c : codigos) Le(c);
    // The whole text, as pasted.
    Le(texto);
    return 0;
}
