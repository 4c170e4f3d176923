// The stand-alone invoices of key-list 0 on the Desquallin form (export
// ex_impressao_nota_avulsa_desquallin); company 3 goes to the Umbrax form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Desquallin(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace avulsa {

// The Desquallin, Siblo and Lobrain forms share their blocks at other lines.
struct TFormaDesquallin {
    int linhaNumero = 4, colunaNumero = 106;
    bool numeroExpandido = false;
    bool marca = true;                    // "XX" two lines below the number, two columns right
    int natureza = 14, cliente = 18, endereco = 21, saida = 20, cidade = 23;
    int parcelas[3] = {26, 28, 29};
    int linhaItens = 34;                  // the counter before the first item
    int totais1 = 61, totais2 = 64;
    int transporte1 = 68, transporte2 = 71, volumes = 73;
    int colunaTipoFrete = 99, colunaPlaca = 104;
    int colunaEspecie = 28;
    int adicionais = 79;
    int tributacao = 78;                  // the caption's line; the rows follow it; 0: none
    int classificacoes = 85;              // 0: none
    bool baseSoComIcms = false;           // no ICMS base printed without ICMS
    bool transportadoraEmBranco = false;  // a blank carrier name for a note without one
};

void ImprimeDesquallin(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaDesquallin& f);

} // namespace avulsa

} // namespace kaldo
