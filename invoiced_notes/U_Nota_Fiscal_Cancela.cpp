/*
 * Cancels the note that is current in the invoiced-notes screen, inside one database transaction.
 * FormShow decides whether the reprint box can be used, B_OKClick confirms, reads the note's
 * values and runs up to four statements, and FormClose rereads the list. The note is reached
 * through F_Nota_Faturada, which must exist with its query open while this form is in use.
 */
#include "invoiced_notes/U_Nota_Fiscal_Cancela.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_acoes_sql;

TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela = nullptr;

namespace {

TDataSet* Nota() { return F_Nota_Faturada->Q_Nota_Fiscal; }
Variant Valor(const char* campo) { return Nota()->FieldByName(QString::fromLatin1(campo))->Value(); }
QString CalculoFaturamento() { return VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))); }

// Runs one statement on a query of its own, binding the values by name. Text that starts with
// SELECT, ignoring case and leading blanks, is opened rather than executed, so a database function
// called through SELECT also runs here; its rows are discarded.
void Executa(const char* texto, std::initializer_list<std::pair<const char*, Variant>> valores) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(texto));
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    if (q.SQL().Text().trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) q.Open();
    else q.ExecSQL();
}

} // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Nota_Fiscal_Cancela"));
    SetCaption(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
    SetClientWidth(340);
    SetClientHeight(128);
    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"), {12, 46, 200, 13});
    Label1->SetCaption(QStringLiteral("Motivo do Cancelamento"));
    Edit1 = Make<TEdit>(this, this, QStringLiteral("Edit1"), {12, 62, 316, 21});
    Edit1->SetMaxLength(40);
    CheckBox1 = Make<TCheckBox>(this, this, QStringLiteral("CheckBox1"), {12, 96, 316, 17});
    CheckBox1->SetCaption(QStringLiteral("Gerar uma nova nota para re-impressão"));
    Q_Nota = Make<TQuery>(this, QStringLiteral("Q_Nota"));
    Q_Nota->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Nota->SQL().SetText(QString::fromUtf8(sql::Nota));
    B_OK->OnClick = Method(this, &TF_Nota_Fiscal_Cancela::B_OKClick);
    OnShow = Method(this, &TF_Nota_Fiscal_Cancela::FormShow);
    OnClose = Method(this, &TF_Nota_Fiscal_Cancela::FormClose);
}

TF_Nota_Fiscal_Cancela::~TF_Nota_Fiscal_Cancela() {
    if (F_Nota_Fiscal_Cancela == this) F_Nota_Fiscal_Cancela = nullptr;
}

void TF_Nota_Fiscal_Cancela::FormShow(TObject*) {
    const QString calculo = CalculoFaturamento();
    CheckBox1->SetEnabled(VarToStr(Valor("situacao")) == QLatin1String("I") && calculo != QLatin1String("METODO_B") &&
                          calculo != QLatin1String("METODO_H"));
}

void TF_Nota_Fiscal_Cancela::FormClose(TObject*, TCloseAction&) {
    TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
    // Rereads the list on every close, whether the note was cancelled or the user gave up.
    q->Close();
    q->Open();
}

void TF_Nota_Fiscal_Cancela::B_OKClick(TObject* Sender) {
    // 1.
    TFilter::B_OKClick(Sender);
    // 2.
    if (MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), mtInformation, mbYesNo) != mrYes) return;
    TF_Nota_Faturada* tela = F_Nota_Faturada;
    // Order and note are read once, before the first statement, so the steps below all work on the
    // same pair.
    const Variant pedido = Valor("sequencial_pedido");
    const Variant nota = Valor("sequencial_nota_saida");
    const int reimprimir = CheckBox1->Checked() ? 1 : 0;
    const QString ramo = RamoAtividadeEmpresa(VarIsNull(Valor("codigo_empresa")) ? 0.0 : Valor("codigo_empresa").toDouble());
    // One of the three conditions is enough to run the CancelarNotaSaida step.
    const bool pacote =
        tela->EmpresaFrigorifico() || CalculoFaturamento() == QLatin1String("METODO_B") || ramo == QLatin1String("AGRI");
    const bool distribuicao = tela->RomaneioComDistribuicao();
    // 3. Joins a transaction already open and commits it.
    TDatabase* db = tela->Q_Nota_Fiscal->Database();
    if (!db->InTransaction()) db->StartTransaction();
    try {
        // 4.
        Executa(sql::MotivoCancelamento, {{"mensagem", Edit1->Text()}, {"sequencial", nota}});
        // 5.
        if (pacote)
            Executa(sql::CancelarNotaSaida,
                    {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"REIMPRIMIR_NOTA", reimprimir}});
        // 6.
        if (!CheckBox1->Checked() && distribuicao) Executa(sql::LiberaLotesNota, {{"sequencial_nota_saida", nota}});
        // 7.
        bool atualiza = true;
        // Q_Nota runs after the statements above and sees what they left. A row found for this
        // order keeps CancelaPedido from running; no row lets it run. Without distribuicao and
        // pacote there is no look-up and the order is always updated.
        if (distribuicao || pacote) {
            Q_Nota->Close();
            Q_Nota->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
            Q_Nota->Open();
            atualiza = Q_Nota->IsEmpty();
        }
        if (atualiza) Executa(sql::CancelaPedido, {{"parametro", reimprimir}, {"sequencial", pedido}});
        // 8.
        if (db->InTransaction()) db->Commit();
    } catch (...) {
        // If an open transaction was joined, its earlier pending work is rolled back too. The
        // rethrow skips the closing message.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // 9.
    MessageDlg(QStringLiteral("Cancelamento Concluído!"), mtInformation, mbOKOnly);
}

} // namespace kaldo
