// The two text helpers of the return layouts: padding on the left, and a
// remark of several lines printed one line a page line at a form's column.
#pragma once

#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"

#include <QString>

#include <functional>

namespace vcl {
class TRDprint;
}

namespace kaldo::devolucao {

// (Largura − length) blanks, then the text; a longer text unchanged.
inline QString PreencheEsquerda(const QString& Texto, int Largura) { return leiaute::EspacosEsquerda(Texto, Largura); }

// Accents replaced for printing; a text without a carriage return on Linha
// (Linha unchanged); otherwise line feeds removed, each segment before a
// carriage return on Linha and Linha advanced, the segment after the last one
// (when not empty) on Linha. `antesDaLinha` runs before each further segment
// with the line it is about to print on, and may move it (a page break).
void ImprimeLinhasTexto(vcl::TRDprint& rd, int coluna, const QString& Texto, int& Linha,
                        const std::function<void(int& Linha)>& antesDaLinha = {});

} // namespace kaldo::devolucao
