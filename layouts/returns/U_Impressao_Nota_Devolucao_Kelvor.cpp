/*
 * Chooses between two layouts by the company of the current return, then fills a
 * TFormaContinuaDevolucao and lets ImprimeDevolucaoContinua print it. The order matters: company
 * look-up first, hand-over to the chemical form next, and the print dialog only for returns that
 * stay here. Positions are {line, column}; the item block holds columns only, since its line moves
 * with the rows.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Forma_Continua_Devolucao.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor_Quimica.h"
#include "platform/sys/SysUtils.h"

#include <algorithm>
#include <iterator>
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;

void Impressao_Nota_Devolucao_Kelvor(TComponent* Owner, TRDprint* RD) {
    using namespace devolucao;
    using leiaute::Asteriscos;
    // The current return decides for the whole run; company 6 prints on the
    // chemical company's form, whose refused dialog also ends here silently.
    const QString sqlEmpresa = QStringLiteral(
        " SELECT /*PRG#6214*/ codigo_empresa\n"
        "  FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        " ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
    if (EmpresaDaDevolucao(sqlEmpresa, DevolucaoCorrente()) == 6) {
        Impressao_Nota_Devolucao_Kelvor_Quimica(Owner, RD);
        // Abort raises the VCL's silent exception, so control leaves this routine; without it
        // company 6 would go on to the dialog below and print a second time on this form.
        Abort();
    }
    // Asked after the hand-over because the chemical form asks for itself; asked earlier, company
    // 6 would get the question twice.
    if (!ConfirmaImpressao()) return;
    TFormaContinuaDevolucao f;
    f.pagina = {.linhas = 66, .colunas = 96, .seisLinhas = true, .gerenciador = false, .setup = false, .marcaPelaNota = true};
    f.sql.comentario = QStringLiteral("/*PRG#6214*/");
    f.sql.semSubstituicao = true;
    f.sql.observacoesCorpo = true;
    f.linhaInicial = 19;
    // Rows after a break start one line lower than on the first form, 20 against 19.
    f.linhaAposQuebra = 20;
    auto& i = f.itens;
    i.codigo = 2;
    i.descricao = 12;
    i.peso = 55;
    i.situacao = 75;
    i.unidade = 81;
    i.quantidade = 87;
    i.unitario = 100;
    i.total = 120;
    i.aliquota = 136;
    i.formatoAliquota = "#0.0";
    i.observacao = 2;
    i.descricaoDesconto = 12;
    i.valorDesconto = 120;
    TPosicoesCabecalho& c = f.cab;
    c.marca = {4, 123};
    c.numero = {4, 144};
    c.natureza = {9, 2};
    c.estiloNatureza = comp17;
    c.cfop = {9, 49};
    c.cliente = {12, 2};
    c.documento = {12, 104};
    c.emissao = {12, 148};
    c.endereco = {14, 4};
    c.bairro = {14, 90};
    c.cep = {14, 124};
    c.entrada = {14, 148};
    c.cidade = {16, 4};
    c.fone = {16, 66};
    c.uf = {16, 95};
    c.inscricao = {16, 106};
    f.autorizacao = {36, 12};
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138}) f.asteriscos.push_back(Asteriscos(linha, coluna, 6));
    f.asteriscos.insert(f.asteriscos.end(),
                        {Asteriscos(44, 2, 16), Asteriscos(44, 98, 2), Asteriscos(44, 102, 8), Asteriscos(44, 128, 8),
                         Asteriscos(46, 2, 16), Asteriscos(46, 82, 16), Asteriscos(46, 120, 3), Asteriscos(46, 128, 9),
                         Asteriscos(48, 12, 3), Asteriscos(48, 20, 5), Asteriscos(48, 116, 7), Asteriscos(48, 142, 7)});
    f.folha = {56, 2};
    f.numeroRodape = {62, 144};
    f.totais1 = 39;
    f.totais2 = 41;
    const int colunas[5] = {12, 44, 80, 110, 138};
    std::copy(std::begin(colunas), std::end(colunas), f.colunasTotais1);
    std::copy(std::begin(colunas), std::end(colunas), f.colunasTotais2);
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {44, 2};
    t.tipoFrete = {44, 98};
    t.placa = {44, 102};
    t.cgc = {44, 128};
    t.endereco = {46, 2};
    t.cidade = {46, 82};
    t.uf = {46, 120};
    t.inscricao = {46, 128};
    t.volumes = {48, 12};
    t.especie = {48, 20};
    t.pesoBruto = {48, 96};
    t.pesoLiquido = {48, 118};
    f.marcaVolumes = {48, 50};
    f.notas = {53, 23};
    f.maximoNotas = 4;
    ImprimeDevolucaoContinua(Owner, RD, f);
}

} // namespace kaldo
