// The page skeleton that the compact certificate and guide layouts of ten and
// twelve rows share: product rows, a rule, up to three remarks lines and a
// page-end block at the end of every page.
#pragma once

#include <functional>

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

struct TMembroCompacto {
    int Primeira = 12;        // first product line
    int Linhas = 10;          // product rows a page
    int Descricao = 15, Peso = 76, Quantidade = 97, Volume = 113;
    int Regra = 15, LarguraRegra = 70;
    int Observacao = 15, LarguraObservacao = 126;
    // "CONTINUA..." after a product row, before the rule, before the first
    // remarks line and before the others.
    int Continua = 125, ContinuaRegra = 125, ContinuaObservacao1 = 125, ContinuaObservacao = 125;
    std::function<void()> Bloco;   // the page-end block
};

void ImprimeLeiauteCompacto(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroCompacto& m);

} // namespace kaldo
