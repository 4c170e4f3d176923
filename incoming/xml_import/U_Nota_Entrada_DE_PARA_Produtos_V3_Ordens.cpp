// The purchase orders of the mapping screen: the issuer's open orders chosen
// in a search, removed on confirmation, the (hidden) memo rebuilt after each,
// and every line resolved again.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_XML_OrdensCompra.h"

#include "core/Rotinas.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The chosen order with its account and payment term: the condition its
// supplier quoted in the order's process, else the package's forms of payment.
const char* const kOrdemEscolhida = R"(SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,
       SUBSTR(COALESCE((SELECT MIN(CP.DESCRICAO)
                          FROM KALDO_MAT.COTACAO_COMPRA C
                          JOIN KALDO_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA
                                                                    AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                          JOIN KALDO_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                            ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA
                         WHERE C.ANO_PROCESSO = O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO),
                       KALDO_MAT_PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)),
              1, 40) PRAZO_PAGAMENTO
  FROM KALDO_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :ORDEM)";

} // namespace

// Adds the button bar to the orders group, hides the memo and connects the dataset events that
// keep it filled. It has to run before the first order is posted: one posted earlier would reach
// the memo only at the next post or delete.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaOrdens() {
    auto* barra = Make<TPanel>(this, gbOrdemCompra, QStringLiteral("pnlOrdemCompraBotoes"), {0, 0, 100, 26});
    barra->SetAlign(alTop);
    barra->SetCaption(QString());
    barra->SetBevelOuter(bvNone);
    auto botao = [&](const char* nome, const char* legenda, const char* dica, TBounds r,
                     void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*h)(TObject*)) {
        auto* b = Make<TSpeedButton>(this, barra, QString::fromLatin1(nome), r);
        b->SetCaption(QString::fromLatin1(legenda));
        b->SetHint(QString::fromUtf8(dica));
        b->SetShowHint(true);
        b->OnClick = Method(this, h);
        return b;
    };
    b_add_ordem = botao("b_add_ordem", "+", "Adiciona registro ", {4, 2, 23, 22}, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick);
    b_exclui_ordem = botao("b_exclui_ordem", "-", "Exclui registro ", {30, 2, 23, 22},
                           &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick);
    // Hidden, but still in use: the material search and the direct-application check read the
    // chosen orders from this memo's lines.
    Memo_OrdemCompra->SetVisible(false);
    Memo_OrdemCompra->SetEnabled(false);
    RxMemoryOrdemCompra->AfterPost = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterPost);
    RxMemoryOrdemCompra->AfterDelete = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterDelete);
}

// The search returns the order as "year/number" text, which the query compares with the same
// concatenation to read the order's account and payment term. An empty choice changes nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TObject*) {
    // The search is given the note's date, or today when the date field is still blank.
    const QString escolha =
        PesquisaOrdemCompraAberta(CodigoEmpresa, CNPJEmitente, edt_Data->IsEmpty() ? Date() : edt_Data->Date());
    if (escolha.isEmpty()) return;
    TQuery o;
    o.SetDatabaseName(QStringLiteral("Data_Base"));
    o.SQL().SetText(QString::fromUtf8(kOrdemEscolhida));
    o.ParamByName(QStringLiteral("ORDEM")).SetAsString(escolha);
    o.Open();
    if (!o.IsEmpty()) {
        TRxMemoryData* m = RxMemoryOrdemCompra;
        // Post fires RxMemoryOrdemCompraAfterPost, which refills the memo, so the memo already
        // lists the new order when the lines are resolved again below.
        m->Append();
        m->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->SetAsFloat(o.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->AsFloat());
        // Stored as text because the memo line is built from it. Year 2020 and number 57 give
        // "2020/57", which must equal what the SQL builds from the two columns or the order is not
        // matched.
        m->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
            ->SetAsString(FloatToStr(o.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->AsFloat()));
        m->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(o.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
        m->FieldByName(QStringLiteral("PRAZO_PAGAMENTO"))->SetAsString(o.FieldByName(QStringLiteral("PRAZO_PAGAMENTO"))->AsString());
        m->Post();
    }
    // Runs after the post so the new order is already in place, and also when the order was not
    // found and nothing was added.
    reprocessaItensOrdemCompra();
}

// The question comes first and the empty test second, so with no orders a confirmation has no
// effect. Delete refills the memo by itself through AfterDelete.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TObject*) {
    if (MessageDlg(QStringLiteral("Confirma exclusão do registro selecionado?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes &&
        !RxMemoryOrdemCompra->IsEmpty())
        RxMemoryOrdemCompra->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterPost(TDataSet*) { preencheMemoOrdemCompra(); }
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterDelete(TDataSet*) { preencheMemoOrdemCompra(); }

// The memo is rebuilt whole from the dataset, one "year/number" line per order, so it cannot drift
// from it. The walk moves the cursor and leaves it past the last order, so a caller must not count
// on the record it was on.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::preencheMemoOrdemCompra() {
    Memo_OrdemCompra->Lines()->Clear();
    TRxMemoryData* m = RxMemoryOrdemCompra;
    for (m->First(); !m->Eof(); m->Next())
        Memo_OrdemCompra->Lines()->Add(FloatToStr(m->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->AsFloat()) +
                                       QStringLiteral("/") + m->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->AsString());
}

// Runs the material handler again on each line that has a material, then redoes the cost split of
// the direct-application lines. It does nothing when there are no lines or when the current line
// has no material yet.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::reprocessaItensOrdemCompra() {
    TRxMemoryData* l = RxMemoryData;
    if (l->IsEmpty() || l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed().isEmpty()) return;
    const int atual = l->RecNo();
    for (l->First(); !l->Eof(); l->Next()) {
        if (l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed().isEmpty()) continue;
        // The place is noted before the handler runs and set again after it, so the walk goes on
        // from this line wherever the handler left the cursor.
        const int aqui = l->RecNo();
        try {
            // The flag marks that the handler is being called from this walk. It is reset on the
            // normal path and in the catch, as otherwise a failing line would leave it set for
            // later calls.
            reprocessando_ = true;
            rxmDataProdutoChange();
            reprocessando_ = false;
        } catch (const Exception& e) {
            reprocessando_ = false;
            // Unattended the import stops; a user is told and the walk goes on.
            if (ImportacaoAutomatica) throw;
            MessageBox(e.Message(), QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
        }
        // The handler may leave the line in edit; it is posted here so the move that follows
        // starts from a stored record.
        if (l->State() == dsEdit || l->State() == dsInsert) l->Post();
        l->SetRecNo(aqui);
        // The material is read again because the handler may have changed or cleared it.
        if (l->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() == 1 &&
            !l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed().isEmpty())
            geraRateioCustoMaterial(TextoParaValor(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0));
    }
    // Puts the user back on the line that was current before the walk; a record number of 0 or
    // less is no position to return to.
    if (atual > 0) l->SetRecNo(atual);
}

} // namespace kaldo
