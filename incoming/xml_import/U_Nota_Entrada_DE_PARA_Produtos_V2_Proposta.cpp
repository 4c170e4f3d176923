// The version-2 save's proposal of a direct-application item's cost lines,
// split as its purchase orders split it, when the user typed none.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/StdCtrls.h"

#include <cfenv>
#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// Cents, exact halves to the even one.
double CentavosPar(double v) {
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(modo);
    return r;
}

// Direct orders: the cost split of their items. The orders are one bound text
// of "year/number" lines.
const char* const kSqlPropostaDireta = R"(SELECT G.*, G.VALOR_TOTAL / NULLIF(SUM(G.VALOR_TOTAL) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, EM.DESCRICAO DESC_EMPENHO, C.CODIGO_OBJETO_CUSTO,
               OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(C.VALOR) VALOR_TOTAL
          FROM KALDO_MAT.ITEM_COMPRA_CUSTO C
          JOIN KALDO_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA
          LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = C.CODIGO_EMPENHO
          LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY 1, 2, 3, 4, 5) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

// Ordinary orders: the items by their requests' account and cost object.
const char* const kSqlPropostaRequisicao = R"(SELECT G.*, G.VALOR_TOTAL / NULLIF(SUM(G.VALOR_TOTAL) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, EM.DESCRICAO DESC_EMPENHO, S.CODIGO_OBJETO_CUSTO,
               OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR_TOTAL
          FROM KALDO_MAT.ITEM_COMPRA I
          LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
          LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO
          LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY 1, 2, 3, 4, 5) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoOrdemCompra() {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    d->SetFiltered(false);
    QStringList ordens;
    for (const QString& l : Memo_OrdemCompra->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    // Lines the user typed are never replaced.
    if (!d->IsEmpty() || ordens.isEmpty()) return;
    // The kind the grid's handlers left: the save sets it again only after the header.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(ordemCompraDireta == 1 ? kSqlPropostaDireta : kSqlPropostaRequisicao));
    TRxMemoryData* l = RxMemoryData;
    auto item = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    for (l->First(); !l->Eof(); l->Next()) {
        if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() != 1) continue;
        q.Close();
        q.ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens.join(QLatin1Char('\n')));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed(), 0));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const double r = q.FieldByName(QStringLiteral("RATEIO"))->AsFloat();
            d->Append();
            d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
            d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(l->FieldByName(QStringLiteral("id_item"))->AsInteger());
            d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
            d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetValue(l->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->Value());
            d->FieldByName(QStringLiteral("CodigoContaContabil"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
            d->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(q.FieldByName(QStringLiteral("DESC_EMPENHO"))->AsString());
            if (q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat() > 0)
                d->FieldByName(QStringLiteral("CodigoObjetoCusto"))
                    ->SetAsString(QString::number(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat(), 'f', 0));
            d->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(q.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))->AsString());
            d->FieldByName(QStringLiteral("Valor"))
                ->SetAsFloat(CentavosPar(r * item("ProdutoValor")) - CentavosPar(r * item("DescontoItem")) +
                             CentavosPar(r * item("DespesasAcessorias")) + CentavosPar(r * item("ValorFrete")));
            d->Post();
        }
        q.Close();
    }
}

} // namespace kaldo
