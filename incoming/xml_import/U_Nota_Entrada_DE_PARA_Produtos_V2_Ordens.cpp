// The version-2 screen's purchase orders: the memo of "year/number" lines, an
// open order of the issuer's group added from the search, the orders quoted
// by the XML's items merged in at the first category, and every line
// resolved again after each change.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/xml_import/U_Nota_Entrada_XML_OrdensCompra.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaOrdensCompra() {
    B_OrdemCompra->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick);
    B_LimpaOC->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(TObject*) {
    const QString ordem =
        PesquisaOrdemCompraAberta(CodigoEmpresa, CNPJEmitente, edt_Data->IsEmpty() ? Date() : edt_Data->Date());
    if (ordem.isEmpty()) return;
    // A repeated choice is a repeated line.
    Memo_OrdemCompra->Lines()->Add(ordem);
    reprocessaItensOrdemCompra();
}

// The items keep their store-room, application and distribution until resolved again.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(TObject*) { Memo_OrdemCompra->Lines()->Clear(); }

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaNumeroOrdemCompra(const QString& referencia) {
    // The fifth character separates, whatever it is; no company or supplier condition.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT O.NUMERO_ORDEM FROM KALDO_MAT.ORDEM_COMPRA O "
                                   "WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO"));
    q.ParamByName(QStringLiteral("ANO")).SetAsFloat(TextoParaValor(referencia.left(4), 0));
    q.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(TextoParaValor(referencia.mid(5), 0));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMERO_ORDEM"))->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaOrdensCompraXml() {
    // 1
    if (RxMemoryOrdemCompra->IsEmpty()) return;
    // 2
    LimpaClausulaIn(99);
    LimpaClausulaIn(98);
    // 3: the memo's own lines, then (5) the orders the items quote; each once, in the order first met.
    QStringList linhas;
    for (const QString& l : Memo_OrdemCompra->Lines()->ToStringList()) {
        if (l.trimmed().isEmpty()) continue;
        InsereClausulaIn(98, Variant(l));
        if (!linhas.contains(l)) linhas << l;
    }
    // 4
    Memo_OrdemCompra->Lines()->Clear();
    // 5
    TRxMemoryData* m = RxMemoryOrdemCompra;
    for (m->First(); !m->Eof(); m->Next()) {
        const QString ordem = buscaNumeroOrdemCompra(m->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->AsString());
        if (ordem.isEmpty()) continue;
        InsereClausulaIn(99, Variant(ordem));
        if (!linhas.contains(ordem)) linhas << ordem;
    }
    // 6
    for (const QString& l : linhas) Memo_OrdemCompra->Lines()->Add(l);
    // 7
    reprocessaItensOrdemCompra();
}

} // namespace kaldo
