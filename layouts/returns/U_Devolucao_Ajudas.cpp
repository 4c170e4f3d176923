/*
 * Prints a text at a column, one line per segment between carriage returns, with a hook for the
 * caller to break the page.
 */
#include "layouts/returns/U_Devolucao_Ajudas.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "platform/print/RDprint.h"

namespace kaldo::devolucao {

void ImprimeLinhasTexto(vcl::TRDprint& rd, int coluna, const QString& Texto, int& Linha,
                        const std::function<void(int&)>& antesDaLinha) {
    QString texto = RemoveAcentosImpressao(Texto);
    if (!texto.contains(u'\r')) {
        rd.Imp(Linha, coluna, texto);
        return;
    }
    texto = SubstituiTexto(texto, QStringLiteral("\n"), QString());
    const QStringList pedacos = texto.split(u'\r');
    for (qsizetype i = 0; i < pedacos.size(); ++i) {
        const bool ultimo = i + 1 == pedacos.size();
        // A closing carriage return prints no blank line but does advance Linha: starting at 10,
        // two segments end with Linha at 12 when a return closes the text and at 11 when none
        // does.
        if (ultimo && pedacos[i].isEmpty()) break;
        if (i > 0 && antesDaLinha) antesDaLinha(Linha);
        rd.Imp(Linha, coluna, pedacos[i]);
        if (!ultimo) ++Linha;
    }
}

} // namespace kaldo::devolucao
