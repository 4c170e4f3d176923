// Random bytes to the load list's file readers. The first byte picks the
// road: a weight file (".EXP"), or a warehouse return file whose layout and
// encoding the next bytes choose (as a warehouse's table row could hold
// anything). A refusal is an EConvertError naming file, line and field;
// anything else escaping, a box or line that does not match its file, or a
// crash is a fault.
#include "invoicing/load_list/U_ArquivosRomaneio.h"

#include "platform/sys/SysUtils.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kaldo;

namespace {

void Exige(bool condicao) {
    if (!condicao) std::abort();
}

int Inteiro32(const std::uint8_t* p) {
    std::uint32_t u = 0;
    std::memcpy(&u, p, 4);
    return static_cast<int>(u);
}

void Pesos(const QByteArray& bytes) {
    std::vector<CaixaArquivoPesos> caixas;
    try {
        caixas = LeArquivoPesos(bytes, QStringLiteral("000001.EXP"));
    } catch (const vcl::EConvertError& e) {
        Exige(e.Message().startsWith(QLatin1String("Arquivo 000001.EXP, linha ")) &&
              e.Message().contains(QLatin1String(": campo ")));
        return;
    }
    int anterior = 0;
    for (const CaixaArquivoPesos& c : caixas) {
        Exige(c.linha > anterior);
        anterior = c.linha;
        Exige(std::isfinite(c.peso) && c.peso >= 0 && std::isfinite(c.pesoEmbalagem) && std::isfinite(c.quantidade));
        Exige(c.dataProducao.isValid() && !c.numeroCaixa.isEmpty() && c.idLote.startsWith(c.numeroCaixa));
    }
}

void Retorno(unsigned escolha, const std::uint8_t* data, std::size_t size) {
    static const char* const nomes[] = {"SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "QUANTIDADE", "PESO",  "CODIGO_BARRA",
                                        "UNIDADE",           "CARGA",          " peso ",     "LINHA_ENTREGA", "OUTRO"};
    static const char* const codificacoes[] = {"Windows-1252", "UTF-8", "ISO-8859-1", "EBCDIC"};
    std::vector<CampoLayoutRetorno> layout;
    std::size_t i = 0;
    const std::size_t campos = size > 0 ? data[i++] % 6 : 0;
    for (std::size_t c = 0; c < campos && i + 9 <= size; ++c, i += 9)
        layout.push_back({QString::fromLatin1(nomes[data[i] % 10]), Inteiro32(data + i + 1), Inteiro32(data + i + 5)});
    const QByteArray bytes(reinterpret_cast<const char*>(data) + i, static_cast<qsizetype>(size - i));
    std::vector<LinhaRetornoArmazem> linhas;
    try {
        linhas = LeArquivoRetornoArmazem(bytes, layout, QString::fromLatin1(codificacoes[escolha % 4]));
    } catch (const vcl::EConvertError& e) {
        Exige(e.Message().startsWith(QLatin1String("Arquivo de retorno, linha ")) ||
              e.Message().startsWith(QStringLiteral("Codificação de arquivo")) ||
              e.Message().startsWith(QStringLiteral("Arquivo com caracteres inválidos")));
        return;
    }
    for (std::size_t n = 0; n < linhas.size(); ++n) {
        Exige(linhas[n].linha == static_cast<int>(n) + 1 && linhas[n].caracteres >= 0);
        Exige(std::isfinite(linhas[n].quantidade));
        if (linhas[n].sequencialPedido) Exige(std::isfinite(*linhas[n].sequencialPedido));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned via = data[0];
    if (via % 2 == 0) {
        Pesos(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    } else {
        Retorno(via / 2, data + 1, size - 1);
    }
    return 0;
}
