// The version-2 save's proposal of a direct-application item's cost lines,
// split as its purchase orders split it, when the user typed none.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "incoming/xml_import/U_Nota_Entrada_XML_Proposta_SQL.h"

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
    // nearbyint follows the current floating-point rounding mode, so the mode is set to
    // nearest-even for this one call and then put back, leaving the rest of the thread's
    // arithmetic as it was. 0.125 gives 12.5, which goes to 12 and 0.12, while 0.375 gives 37.5,
    // which goes to 38 and 0.38.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(modo);
    return r;
}

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoOrdemCompra() {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    // The filter comes off before the IsEmpty test below, because typed lines hidden by a filter
    // would make the table look empty and let a proposal be added beside them.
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
    // The loop moves the item table's own cursor, and the item lambda reads whichever row that
    // cursor is on.
    for (l->First(); !l->Eof(); l->Next()) {
        if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() != 1) continue;
        q.Close();
        // The order numbers travel as one text parameter with a line feed between them, so the
        // statement stays the same however many were typed.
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
            // A null or zero cost object leaves the code unset. The fixed format with no decimals
            // matters for long codes: the default format would turn 1234567 into 1.23457e+06.
            if (q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat() > 0)
                d->FieldByName(QStringLiteral("CodigoObjetoCusto"))
                    ->SetAsString(QString::number(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat(), 'f', 0));
            d->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(q.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))->AsString());
            // Each part is rounded to cents before the sum, so the line can differ from rounding
            // the total once. With a share of 0.5, a product value of 10.25, a discount of 1.00
            // and freight of 0.25, the parts are 5.12, 0.50 and 0.12, giving 4.74, where half of
            // 9.50 would be 4.75.
            d->FieldByName(QStringLiteral("Valor"))
                ->SetAsFloat(CentavosPar(r * item("ProdutoValor")) - CentavosPar(r * item("DescontoItem")) +
                             CentavosPar(r * item("DespesasAcessorias")) + CentavosPar(r * item("ValorFrete")));
            d->Post();
        }
        q.Close();
    }
}

} // namespace kaldo
