#include "layouts/outgoing/U_Corpo_Mirastelon.h"

#include "core/U_KALDO_Formatos.h"
#include "platform/print/RDprint.h"

#include <algorithm>

namespace kaldo::leiaute {

using namespace vcl;

std::vector<TPaginaCorpo> PaginaCorpo(const std::vector<TLinhaCorpo>& linhas, int capacidade) {
    std::vector<TPaginaCorpo> paginas;
    const size_t cheia = static_cast<size_t>(std::max(capacidade, 2));
    TPaginaCorpo p;
    bool pendente = false;
    size_t w = 0, usadas = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (usadas >= cheia - w) {
            p.quantas = i - p.primeira;
            paginas.push_back(p);
            p = TPaginaCorpo{};
            p.primeira = i;
            usadas = 0;
            pendente = true;
        }
        if (pendente && linhas[i - 1].totalDepois > Currency()) {
            p.transporte = i - p.primeira;
            p.trazido = linhas[i - 1].totalDepois;
            pendente = false;
            w = 1;
        }
        ++usadas;
    }
    p.quantas = linhas.size() - p.primeira;
    paginas.push_back(p);
    return paginas;
}

void MascarasMirastelon(TRDprint& rd) {
    struct A {
        int linha, coluna;
        const char* texto;
    };
    static const A asteriscos[] = {
        {42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"}, {42, 138, "******"},
        {44, 12, "******"}, {44, 44, "******"}, {44, 80, "******"}, {44, 110, "******"}, {44, 138, "******"},
        {47, 2, "****************"}, {47, 94, "**"}, {47, 102, "********"}, {47, 128, "********"},
        {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
        {51, 5, "***"}, {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"},
    };
    for (const A& a : asteriscos) rd.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
}

QString DocumentoTransportadoraMirastelon(const QString& cgc, const QString& tipo) {
    bool digito = false;
    for (QChar c : cgc) digito = digito || c.isDigit();
    if (cgc == QLatin1String(".") || !digito) return cgc;
    QString texto = cgc, resultado = cgc;
    if (tipo == QLatin1String("J")) FormataCNPJ(texto, resultado);
    else if (tipo == QLatin1String("F")) FormataCPF(texto, resultado);
    return resultado;
}

} // namespace kaldo::leiaute
