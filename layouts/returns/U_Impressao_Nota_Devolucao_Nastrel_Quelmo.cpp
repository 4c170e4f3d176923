/*
 * Fills a TFormaZaferu with line and column positions for this plant's sheet and hands it to
 * ImprimeZaferu, which does all the printing. Nothing is printed while the table is being filled,
 * so the order of the assignments is free, but the call comes last.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"

#include "layouts/returns/U_Forma_Zaferu_Devolucao.h"

namespace kaldo {

using namespace vcl;

void Impressao_Nota_Devolucao_Nastrel_Quelmo(TComponent* Owner, TRDprint* RD) {
    using namespace devolucao;
    TFormaZaferu f;
    f.sql.comentario = QStringLiteral("/*PRG#7920*/");
    f.sql.semSubstituicao = true;
    TAreaItens& a = f.area;
    a.linhaInicial = 20;
    a.codigo = 6;
    a.descricao = 16;
    a.quantidade = 72;
    a.situacao = 83;
    a.unidade = 87;
    a.peso = 91;
    a.unitario = 100;
    a.total = 118;
    a.aliquota = 133;
    a.observacao = 16;
    a.descricaoDesconto = 16;
    a.valorDesconto = 122;
    a.larguraCorpo = 122;
    a.colunaCorpo = 16;
    // The totals stand on lines 39 and 41: the area ends above them.
    a.ultimaLinha = 38;
    // Pairs are {line, column}. ImprimeZaferu opens the sheet as {96, 150}, so every position has
    // to stay inside 96 lines and 150 columns.
    TPosicoesCabecalho& c = f.cab;
    c.marca = {2, 85};
    c.numero = {2, 120};
    c.natureza = {7, 5};
    c.cfop = {7, 47};
    c.cliente = {10, 5};
    c.documento = {11, 88};
    c.emissao = {11, 123};
    c.endereco = {12, 5};
    c.bairro = {13, 81};
    c.cep = {13, 103};
    c.entrada = {13, 123};
    c.cidade = {14, 5};
    c.fone = {15, 61};
    c.uf = {15, 81};
    c.inscricao = {15, 92};
    c.hora = {15, 123};
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {44, 5};
    t.tipoFrete = {45, 89};
    t.placa = {45, 91};
    t.cgc = {45, 120};
    t.endereco = {46, 5};
    t.cidade = {47, 74};
    t.uf = {47, 102};
    t.inscricao = {47, 120};
    t.volumes = {48, 11};
    t.especie = {48, 32};
    t.pesoBruto = {49, 100};
    t.pesoLiquido = {49, 120};
    // Just the two line numbers are set here: the five columns of both totals rows are fixed
    // inside ImprimeZaferu and shared with the Zaferu form.
    f.totais1 = 39;
    f.totais2 = 41;
    f.notas = {51, 5};
    f.maximoNotas = 9;
    f.numeroRodape = {66, 118};
    ImprimeZaferu(Owner, RD, f);
}

} // namespace kaldo
