/*
 * Prints a return on the Zaferu sheet from a table of positions. ImprimeZaferu gives
 * ExecutaDevolucao a callback that lays out one document: header, items, totals, transport,
 * referenced notes, number at the foot and, if the table asks for it, a product summary. The
 * plant's entry point fills the table and calls it; the Quelmo form reuses the same routine with
 * other values.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"

#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Forma_Zaferu_Devolucao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace devolucao {

void ImprimeZaferu(TComponent* Owner, TRDprint* RD, const TFormaZaferu& f) {
    ExecutaDevolucao(Owner, RD, {96, 150}, f.sql, [&](TDocumento& d) {
        ImprimeCabecalho(d, f.cab);
        ImprimeAreaItens(d, f.area);
        ImprimeTotais(d, f.totais1, f.totais2, {21, 46, 75, 101, 126}, {21, 46, 75, 101, 126});
        ImprimeTransporte(d, f.tr);
        ImprimeNotasReferenciadas(d, f.notas, f.maximoNotas);
        ImprimeNumero(d, f.numeroRodape);
        // Leaves the callback for this document, not the whole run.
        if (!f.resumo) return;
        // Every row moves the counter; only products print.
        int linha = 71;
        TQuery* it = d.itens;
        // The summary walks the same item rows the item area was given, so it rewinds first and
        // does not depend on where the cursor was left.
        for (it->First(); !it->Eof(); it->Next()) {
            ++linha;
            if (it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) continue;
            // Padded to 7, the code fills columns 9 to 15 and leaves one blank before the
            // description at 17.
            d.rd.Imp(linha, 9, PreencheEsquerda(FormatFloat(QStringLiteral("#######"), Num(it, "CODIGO_PRODUTO")), 7));
            d.rd.Imp(linha, 17, Txt(it, "DESCRICAO_PRODUTO").left(40));
            d.rd.Imp(linha, 101, PreencheEsquerda(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 7));
            d.rd.Imp(linha, 108, PreencheEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 10));
            d.rd.Imp(linha, 122, PreencheEsquerda(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 10));
        }
    });
}

} // namespace devolucao

void Impressao_Nota_Devolucao_Nastrel_Zaferu(TComponent* Owner, TRDprint* RD) {
    using namespace devolucao;
    TFormaZaferu f;
    TAreaItens& a = f.area;
    a.linhaInicial = 21;
    a.codigo = 6;
    a.descricao = 16;
    a.quantidade = 68;
    a.situacao = 78;
    a.unidade = 82;
    a.peso = 91;
    a.unitario = 104;
    a.total = 122;
    a.aliquota = 134;
    a.observacao = 16;
    a.descricaoDesconto = 16;
    a.valorDesconto = 122;
    a.larguraCorpo = 122;
    a.colunaCorpo = 16;
    TPosicoesCabecalho& c = f.cab;
    c.marca = {3, 100};
    c.numero = {3, 120};
    c.natureza = {8, 5};
    c.cfop = {8, 48};
    c.cliente = {11, 5};
    c.documento = {11, 92};
    c.emissao = {11, 123};
    c.endereco = {13, 5};
    c.bairro = {13, 81};
    c.cep = {13, 104};
    c.entrada = {13, 123};
    c.cidade = {15, 5};
    c.fone = {15, 61};
    c.uf = {15, 83};
    c.inscricao = {15, 92};
    c.hora = {15, 123};
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {48, 5};
    t.tipoFrete = {48, 89};
    t.placa = {48, 92};
    t.cgc = {48, 120};
    t.endereco = {50, 5};
    t.cidade = {50, 74};
    t.uf = {50, 102};
    t.inscricao = {50, 120};
    t.volumes = {52, 11};
    t.especie = {52, 32};
    t.pesoBruto = {52, 100};
    t.pesoLiquido = {52, 120};
    f.totais1 = 43;
    f.totais2 = 45;
    f.notas = {55, 5};
    f.maximoNotas = 5;
    f.numeroRodape = {66, 118};
    f.resumo = true;
    ImprimeZaferu(Owner, RD, f);
}

} // namespace kaldo
