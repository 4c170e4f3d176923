/*
 * Describes the Volmiter sheet as a TFormaDorphane and passes it to ImprimeDorphane, which prints
 * from it. The asterisk list repeats the coordinates of the totals and transport fields set
 * further down, so the two sets of numbers have to change together.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Volmiter.h"

#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Dorphane.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;

void Impressao_Nota_Devolucao_Nastrel_Volmiter(TComponent* Owner, TRDprint* RD) {
    devolucao::TFormaDorphane f;
    // The counter starts at 26 and a form takes 25 item lines, and 26 + 25 = 51, the line just
    // above the first totals row at 52. Raising either value runs items into the totals.
    f.inicio = 26;
    f.limite = 25;
    devolucao::TPosicoesCabecalho& c = f.cab;
    c.marca = {2, 115};
    c.numero = {3, 147};
    c.natureza = {9, 3};
    c.estiloNatureza = comp17;
    c.cfop = {9, 55};
    c.cliente = {12, 3};
    c.documento = {12, 104};
    c.emissao = {12, 150};
    c.entrada = {14, 150};
    c.endereco = {14, 3};
    c.bairro = {14, 90};
    c.cep = {14, 119};
    c.cidade = {16, 3};
    c.fone = {16, 64};
    c.uf = {16, 93};
    c.inscricao = {16, 103};
    c.hora = {16, 150};
    f.numeroRodape = {83, 147};
    f.codigo = 2;
    f.descricao = 14;
    f.quantidade = 61;
    f.classificacao = 71;
    f.situacao = 79;
    f.unidade = 89;
    f.peso = 100;
    f.unitario = 120;
    f.total = 140;
    f.aliquota = 153;
    f.descricaoDesconto = 14;
    f.colunaCorpo = 11;
    // The list keeps bare pointers, so the text must outlive it; string literals do.
    const char* oito = "********";
    for (int coluna : {19, 50, 85, 115, 145}) f.asteriscos.push_back({52, coluna, oito});
    for (int coluna : {19, 50, 85, 115, 145}) f.asteriscos.push_back({54, coluna, oito});
    for (int coluna : {3, 107, 133}) f.asteriscos.push_back({58, coluna, oito});
    f.asteriscos.push_back({58, 99, "*"});
    for (int coluna : {3, 96, 133}) f.asteriscos.push_back({60, coluna, oito});
    f.asteriscos.push_back({60, 126, "**"});
    for (int coluna : {11, 23}) f.asteriscos.push_back({62, coluna, "*****"});
    for (int coluna : {125, 149}) f.asteriscos.push_back({62, coluna, oito});
    f.totais1 = 52;
    f.totais2 = 54;
    const int colunas[5] = {19, 50, 85, 115, 145};
    for (int i = 0; i < 5; ++i) f.colunas1[i] = f.colunas2[i] = colunas[i];
    devolucao::TPosicoesTransporte& t = f.tr;
    t.transportadora = {58, 3};
    t.tipoFrete = {58, 99};
    t.placa = {58, 107};
    t.cgc = {58, 133};
    t.endereco = {60, 3};
    t.cidade = {60, 96};
    t.uf = {60, 126};
    t.inscricao = {60, 133};
    t.volumes = {62, 11};
    t.especie = {62, 23};
    t.pesoBruto = {62, 125};
    t.pesoLiquido = {62, 149};
    // A line other than 0 is what switches this extra number on.
    f.numeroUltima = {69, 108};
    f.notas = {64, 3};
    f.maximoNotas = 13;
    devolucao::ImprimeDorphane(Owner, RD, f);
}

} // namespace kaldo
