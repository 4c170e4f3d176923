/*
 * Fills a TFormaContinuaDevolucao with this company's positions and query switches and passes it
 * to ImprimeDevolucaoContinua, the same routine that prints the Kelvor form. It makes no company
 * check of its own and relies on the caller for that choice. Printed or refused, a normal return
 * goes back to the Kelvor routine, which then aborts.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor_Quimica.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Forma_Continua_Devolucao.h"
#include "platform/print/RDprint.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

using namespace vcl;

void Impressao_Nota_Devolucao_Kelvor_Quimica(TComponent* Owner, TRDprint* RD) {
    using namespace devolucao;
    using leiaute::Asteriscos;
    // The Kelvor routine hands over before its own dialog, so the question for company 6 has to be
    // asked here.
    if (!ConfirmaImpressao()) return;
    TFormaContinuaDevolucao f;
    f.pagina = {.linhas = 66, .colunas = 96, .seisLinhas = true, .gerenciador = false, .setup = false, .marcaPelaNota = true};
    f.sql.semSubstituicao = true;
    f.sql.observacoesCorpo = true;
    f.sql.ipi = true;
    f.linhaInicial = 19;
    f.linhaAposQuebra = 19;
    auto& i = f.itens;
    i.codigo = 6;
    i.descricao = 22;
    i.situacao = 67;
    i.unidade = 75;
    i.quantidade = 82;
    i.unitario = 97;
    i.total = 112;
    i.aliquota = 135;
    // No decimal place: a rate of 18 prints as 18, where the Kelvor form's #0.0 shows one decimal.
    i.formatoAliquota = "#0";
    i.aliquotaIpi = 142;
    i.valorIpi = 150;
    i.observacao = 2;
    i.descricaoDesconto = 12;
    i.valorDesconto = 120;
    TPosicoesCabecalho& c = f.cab;
    c.marca = {4, 108};
    c.numero = {4, 144};
    c.natureza = {9, 5};
    c.estiloNatureza = comp17;
    c.cfop = {9, 50};
    c.cliente = {12, 5};
    c.documento = {12, 105};
    c.emissao = {12, 148};
    c.endereco = {14, 5};
    c.bairro = {14, 90};
    c.cep = {14, 124};
    c.entrada = {14, 148};
    c.cidade = {16, 5};
    c.fone = {16, 66};
    c.uf = {16, 96};
    c.inscricao = {16, 106};
    f.autorizacao = {37, 12};
    // Covers the same ten cells as totais1 and totais2 with the columns in colunas, so these lists
    // must move together.
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138}) f.asteriscos.push_back(Asteriscos(linha, coluna, 6));
    f.asteriscos.insert(f.asteriscos.end(),
                        {Asteriscos(44, 4, 16), Asteriscos(44, 100, 2), Asteriscos(44, 104, 8), Asteriscos(44, 128, 8),
                         Asteriscos(46, 4, 16), Asteriscos(46, 84, 16), Asteriscos(46, 122, 3), Asteriscos(46, 128, 9),
                         Asteriscos(48, 12, 3), Asteriscos(48, 22, 5), Asteriscos(48, 118, 7), Asteriscos(48, 144, 7)});
    f.folha = {56, 3};
    f.numeroRodape = {62, 142};
    f.totais1 = 39;
    f.totais2 = 41;
    const int colunas[5] = {12, 44, 80, 110, 138};
    // Both total rows share one set of columns; each target array needs room for five.
    std::copy(std::begin(colunas), std::end(colunas), f.colunasTotais1);
    std::copy(std::begin(colunas), std::end(colunas), f.colunasTotais2);
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {44, 4};
    t.tipoFrete = {44, 100};
    t.placa = {44, 104};
    t.cgc = {44, 128};
    t.endereco = {46, 4};
    t.cidade = {46, 84};
    t.uf = {46, 122};
    t.inscricao = {46, 128};
    t.volumes = {48, 12};
    t.especie = {48, 21};
    f.marcaVolumes = {48, 52};
    f.notas = {53, 23};
    f.maximoNotas = 4;
    ImprimeDevolucaoContinua(Owner, RD, f);
}

} // namespace kaldo
