// The payable-title detail's cancellation histories: electronic payments
// cancelled ("Histórico Cancelamento PagFor") and settlements cancelled
// ("Hist. Cancelamento Baixa"), both read-only.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Cancelamentos_SQL.h"

#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"

namespace kaldo {

using namespace vcl;
namespace hsql = sql_cancelamentos;

// Builds both histories but loads nothing. It must run before AbreCancelamentos, which uses the
// queries created here, and after the two tab sheets exist, since they are the parents of the
// grids.
void TF_Titulo_Pagar_Detalhe::CriaCancelamentos() {
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
        // True paints the column in clInfoBk.
        bool destaque;
    };
    // Columns appear in the order of the list given. The grid fills whatever its parent has left,
    // which on TabSheet7 is the area under the heading panel.
    auto grade = [this](TWinControl* pai, const char* nome, TDataSource* ds, std::initializer_list<Coluna> colunas) {
        auto* g = Make<TDBGrid>(this, pai, QString::fromLatin1(nome));
        g->SetAlign(alClient);
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        for (const Coluna& c : colunas) {
            TColumn* col = g->Columns()->Add();
            col->SetFieldName(QString::fromLatin1(c.campo));
            col->Title()->SetCaption(QString::fromUtf8(c.titulo));
            col->SetWidth(c.largura);
            if (c.destaque) col->SetColor(clInfoBk);
        }
        return g;
    };
    // Gives back a closed query owned by the form; its parameter is filled at each load.
    auto consulta = [this](const char* nome, const char* texto) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(texto));
        return q;
    };
    Q_HistoricoCancelamentoPagFor = consulta("Q_HistoricoCancelamentoPagFor", hsql::kHistoricoCancelamentoPagFor);
    DS_HistoricoCancelamentoPagFor = Make<TDataSource>(this, QStringLiteral("DS_HistoricoCancelamentoPagFor"));
    DS_HistoricoCancelamentoPagFor->SetDataSet(Q_HistoricoCancelamentoPagFor);
    // This strip shares its colour with the two highlighted columns below, "Usuário" and "Data",
    // and so marks them as the details of the cancellation rather than of the payment.
    auto* cabecalho = Make<TPanel>(this, TabSheet7, QStringLiteral("pnlCancelamentoPagFor"), {0, 0, 1000, 24});
    cabecalho->SetAlign(alTop);
    cabecalho->SetCaption(QStringLiteral("Cancelamento"));
    cabecalho->SetColor(clInfoBk);
    dbg_HistoricoCancelamentoPagFor =
        grade(TabSheet7, "dbg_HistoricoCancelamentoPagFor", DS_HistoricoCancelamentoPagFor,
              {{"SEQUENCIAL_PAGAMENTO", "Chave", 70, false}, {"NUMERO_PAGAMENTO", "Número Pagamento", 120, false},
               {"DATA_PAGAMENTO", "Data Pagamento", 100, false}, {"MODALIDADE_PAGAMENTO", "Modalidade", 80, false},
               {"RETORNO", "Retorno", 90, false}, {"DATA_BAIXA", "Data Baixa", 90, false},
               {"USUARIO_CANCELAMENTO", "Usuário", 120, true}, {"DATA_CANCELAMENTO", "Data", 130, true}});

    Q_HistoricoCancelamento = consulta("Q_HistoricoCancelamento", hsql::kHistoricoCancelamento);
    // The format is applied after each opening because the field may not exist before then. If
    // VALOR is absent or not numeric, the cast gives null and the format is skipped. With this
    // mask 1234.5 shows grouped thousands and two decimals, and 0.5 keeps its leading zero.
    Q_HistoricoCancelamento->AfterOpen = [](TDataSet* d) {
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("VALOR")))) f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DS_HistoricoCancelamento = Make<TDataSource>(this, QStringLiteral("DS_HistoricoCancelamento"));
    DS_HistoricoCancelamento->SetDataSet(Q_HistoricoCancelamento);
    dbg_HistoricoCancelamento = grade(tbHistoricoCancelamentoBaixa, "dbg_HistoricoCancelamento", DS_HistoricoCancelamento,
                                      {{"DATA_CRIACAO", "Cancelamento", 130, false}, {"USUARIO", "Usuário", 120, false},
                                       {"DATA", "Baixa", 100, false}, {"VALOR", "Valor", 120, false}});
}

// Reloads both histories for the title that is current in Titulo(), so it has to be called again
// when that title changes.
void TF_Titulo_Pagar_Detalhe::AbreCancelamentos() {
    const Variant chave = Titulo()->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value();
    // Each query is closed before its parameter changes and then reopened, so the rows shown
    // belong to the new key and not to the previous title.
    Q_HistoricoCancelamentoPagFor->Close();
    Q_HistoricoCancelamentoPagFor->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(chave);
    Q_HistoricoCancelamentoPagFor->Open();
    // The tab is shown only for a title with cancelled electronic payments. It is set both ways on
    // each load, so going from a title with three rows to one with none hides it again.
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor->IsEmpty());
    Q_HistoricoCancelamento->Close();
    // The same key goes in under a different name here: this statement calls it sequencial_titulo,
    // the one above sequencial_titulo_pagar. No tab is hidden for this history; without rows its
    // grid is simply empty.
    Q_HistoricoCancelamento->ParamByName(QStringLiteral("sequencial_titulo")).SetValue(chave);
    Q_HistoricoCancelamento->Open();
}

} // namespace kaldo
