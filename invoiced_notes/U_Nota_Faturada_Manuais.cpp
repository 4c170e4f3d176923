// The invoiced-notes screen's manual notes: adding, changing and deleting
// notes by hand through the note editor, and the note dataset's events
// around every write of Q_Nota_Fiscal (the editor, the seal columns of the
// grid, the volumes dialog).
#include "invoiced_notes/U_Nota_Faturada.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// MAX without grouping returns one row even when the series has no notes, with a null in it; the
// caller therefore tests the field for null rather than the query for emptiness.
constexpr const char* kMaiorNota = R"(SELECT /*PRG#4492*/ MAX(N.Nota_Saida)
  FROM KALDO_MAT.NOTA_SAIDA N
 WHERE N.serie = :serie)";

constexpr const char* kSeloImpresso = R"(SELECT /*PRG#4492*/ 1
  FROM KALDO_MAT.NOTA_SAIDA N
 WHERE N.SELO_FISCAL = :selo_fiscal
   AND N.SITUACAO = 'I'
   AND N.SEQUENCIAL_NOTA_SAIDA <> :sequencial_nota_saida)";

// Returns a row when the order's representative and its customer are the same entity and the
// representative's commission type has composition R.
constexpr const char* kRepresentanteCliente = R"(SELECT /*PRG#4492*/ 1
  FROM KALDO_VEN.PEDIDO P, KALDO_FIN.REPRESENTANTE R, KALDO_FIN.CLIENTE C, KALDO_FIN.TIPO_COMISSAO T
 WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   AND T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
   AND T.COMPOSICAO = 'R'
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = R.ID_ENTIDADE)";

// Returns a row only if the order belongs to the given romaneio.
constexpr const char* kPedidoNoRomaneio = R"(SELECT /*PRG#4492*/ 1
  FROM KALDO_VEN.PEDIDO P, KALDO_VEN.ROMANEIO R
 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido)";

constexpr const char* kExcluiItemRomaneio = "delete /*PRG#4492*/ from kaldo_ven.item_romaneio \n"
                                            " where sequencial_romaneio = :sequencial_romaneio \n"
                                            "   and sequencial_nota_saida = :sequencial_nota_saida ";

// Reaches the titles through link rows that name the note itself; titles linked by order alone
// stay.
constexpr const char* kExcluiTitulos = R"(DELETE /*PRG#4492*/ FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER
                                         FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                                        WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida))";

// Frees the lots distributed to the note. They are found through the note's item rows, so those
// rows must still exist when this runs.
constexpr const char* kLiberaLotesNota = R"(UPDATE /*PRG#4492*/ KALDO_VEN.ITEM_PEDIDO_LOTE
   SET DISTRIBUIDO = 0,
       ID_ITEM_SAIDA_PRODUTO = NULL
 WHERE DISTRIBUIDO = 1
   AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO
                                   FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida))";

// Serves both reads and writes: the caller binds the parameters and then calls Open or ExecSQL.
std::unique_ptr<TQuery> Le(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TField* Campo(TDataSet* d, const char* nome) { return d->FieldByName(QString::fromLatin1(nome)); }

// Closing part of the audit texts. The date comes from the server, so a wrong workstation clock
// doesn't reach the log.
QString UsuarioData() {
    return QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
           FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
}

// Reads from the romaneio current on the invoicing screen, not from the note.
Variant Romaneio(const char* campo) { return Campo(F_Faturamento->Q_Romaneio, campo)->Value(); }

// A null company is looked up as 0 instead of being converted. Q_Nota_FiscalAfterDelete depends on
// this, as it passes a null when the deleted note needed no special handling.
bool FrigOuSoap(const Variant& empresa) {
    const QString ramo = RamoAtividadeEmpresa(VarIsNull(empresa) ? 0.0 : empresa.toDouble());
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

} // namespace

// ====================================================================== buttons

void TF_Nota_Faturada::b_AdicionaClick(TObject*) {
    // The entry is written before the editor opens, so an addition the user gives up is logged as
    // well.
    Log_Kaldo = QStringLiteral("(Inclusão)") + UsuarioData();
    GravaLogAuditoria(Log_Kaldo, QStringLiteral("insert"), QStringLiteral("F_Nota_Faturada"));
    // This is the permit that Q_Nota_FiscalAfterInsert looks for. It must be set before
    // NovoRegistro, or the new row is cancelled at once.
    novo_registro = 1;
    F_Faturamento_Nota_Saida->NovoRegistro(Q_Nota_Fiscal);
    // The notes are reloaded first so that the weight is calculated on the saved rows.
    Ativa_Query(Romaneio("sequencial_romaneio").toDouble());
    CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(TObject*) {
    // The number and total are logged as they were before the change; the values after it are
    // logged by the post event.
    Log_Kaldo = QStringLiteral("(Alteração) - Nota Saída: ") + Campo(Q_Nota_Fiscal, "NOTA_SAIDA")->AsString() +
                QStringLiteral(" - Valor Total: ") + Campo(Q_Nota_Fiscal, "VALOR_TOTAL")->AsString() + UsuarioData();
    GravaLogAuditoria(Log_Kaldo, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    F_Faturamento_Nota_Saida->AlteraRegistro(Q_Nota_Fiscal);
    Ativa_Query(Romaneio("sequencial_romaneio").toDouble());
    // For a frigorífico company whose romaneio is already distributed, the add button is disabled,
    // here after the reload and again after a deletion.
    if (EmpresaFrigorifico() && F_Faturamento->distribuido) b_Adiciona->SetEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::b_excluirClick(TObject*) {
    Log_Kaldo = QStringLiteral("(Exclusão) - Nota Saída: ") + Campo(Q_Nota_Fiscal, "NOTA_SAIDA")->AsString() +
                UsuarioData();
    GravaLogAuditoria(Log_Kaldo, QStringLiteral("delete"), QStringLiteral("F_Nota_Faturada"));
    // Holds the note's key, not its printed number. It is saved now because
    // Q_Nota_FiscalAfterDelete needs it once the row is gone.
    numero_nota = Campo(Q_Nota_Fiscal, "sequencial_nota_saida")->AsFloat();
    // Asked before the deletion, so the answer can't depend on which row is current afterwards.
    const bool frig = EmpresaFrigorifico();
    F_Faturamento_Nota_Saida->ExcluiRegistro(Q_Nota_Fiscal);
    if (frig && F_Faturamento->distribuido) b_Adiciona->SetEnabled(false);
    CalculaPeso();
}

// ====================================================================== events of Q_Nota_Fiscal

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(TDataSet* d) {
    // 1. Rows come only through "&Adiciona".
    if (novo_registro != 1) {
        // Cancel discards the row just opened and Abort stops whoever asked for it, so an
        // insertion started from the grid leaves nothing behind.
        d->Cancel();
        Abort();
    }
    // 2.
    Campo(d, "sequencial_nota_saida")->SetAsFloat(ProximoSequencial(QStringLiteral("kaldo_mat.sq_nota_saida")));
    Campo(d, "sequencial_romaneio")->SetValue(Romaneio("sequencial_romaneio"));
    // Set early because the FRIG and SOAP test further down reads the company from this same row.
    Campo(d, "codigo_empresa")->SetValue(Romaneio("codigo_empresa"));
    Campo(d, "tipo_frete")->SetAsString(QStringLiteral("C"));
    Campo(d, "especie")->SetAsString(QStringLiteral("NF"));
    // With the parameters closed the series stays null, and the search for the highest number then
    // matches no note.
    const Variant serie = Q_Parametros->Active() ? Campo(Q_Parametros, "SERIE")->Value() : Variant();
    Campo(d, "serie")->SetValue(serie);
    Campo(d, "frete")->SetAsFloat(0);
    Campo(d, "situacao")->SetAsString(QStringLiteral("G"));
    // Starting values only: Q_Nota_FiscalBeforePost sets both again from the order's collection
    // species.
    Campo(d, "boleto")->SetAsString(QStringLiteral("Não"));
    Campo(d, "duplicata")->SetAsString(QStringLiteral("Não"));
    Campo(d, "data_emissao")->SetAsDateTime(vcl::Date());
    Campo(d, "data_saida")->SetAsDateTime(vcl::Date());
    Campo(d, "aliquota_frete")->SetAsFloat(0);
    // 3. A provisional number: printing numbers the note under the layouts' reservation.
    if (FrigOuSoap(Campo(d, "codigo_empresa")->Value())) {
        auto q = Le(kMaiorNota);
        q->ParamByName(QStringLiteral("serie")).SetValue(serie);
        q->Open();
        // A highest number of 150 gives 151, and a series without notes starts at 1.
        Campo(d, "nota_saida")->SetAsFloat(q->Fields()[0]->IsNull() ? 1.0 : q->Fields()[0]->AsFloat() + 1);
        Campo(d, "sequencial_transportadora")
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("sequencial_transportadora"),
                                       QStringLiteral("codigo_empresa"), Campo(d, "codigo_empresa")->Value()));
        // Zero is not null, so the checks before the post treat it as an order to be verified and
        // not as a missing one.
        Campo(d, "sequencial_pedido")->SetAsFloat(0);
        Campo(d, "ESPECIE_VOLUMES")->SetAsString(QStringLiteral("CARNE BOVINA"));
    }
    // 4.
    const bool selo = Q_Parametros->Active() && Campo(Q_Parametros, "UTILIZA_SELO_FISCAL")->AsFloat() == 1;
    // The seal column is hidden by its position, so reordering the grid's columns requires
    // changing this index. When seals are in use, the mask asks for seven digits, a space and a
    // final digit.
    if (!selo) DBGrid1->Columns()->Items(10)->SetWidth(0);
    else Campo(d, "SELO_FISCAL_NUMERO")->SetEditMask(QStringLiteral("0000000 0"));
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(TDataSet* d) {
    const Variant pedido = Campo(d, "SEQUENCIAL_PEDIDO")->Value();
    // 1.
    const QString tipo = VarToStr(BuscaValorCampo(QStringLiteral("KALDO_VEN.Pedido P, KALDO_FIN.Especie_Cobranca E"),
                                                  QStringLiteral("E.TIPO"), QStringLiteral("P.Sequencial_Pedido"),
                                                  pedido, QStringLiteral("E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA")));
    // Type CO gives boleto Sim and duplicata Não, CA the reverse, and any other type Não for both.
    // Values entered by hand are overwritten on every post.
    Campo(d, "boleto")->SetAsString(tipo == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    Campo(d, "duplicata")->SetAsString(tipo == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // 2.
    const bool selo = Q_Parametros->Active() && Campo(Q_Parametros, "UTILIZA_SELO_FISCAL")->AsFloat() == 1;
    // Applies to edits of a note that has a seal; a finding aborts the post and leaves the row in
    // edit.
    if (selo && d->State() == dsEdit && !Campo(d, "selo_fiscal")->IsNull()) {
        auto q = Le(kSeloImpresso);
        q->ParamByName(QStringLiteral("selo_fiscal")).SetAsString(Campo(d, "selo_fiscal")->AsString());
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(Campo(d, "sequencial_nota_saida")->Value());
        q->Open();
        if (!q->IsEmpty()) {
            MessageDlg(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número "
                                      "correto! "),
                       mtInformation, mbOKOnly);
            Abort();
        }
    }
    // 3.
    if (!VarIsNull(pedido) && F_Faturamento_Nota_Saida) {
        // A payment condition already filled in is kept; only null or 0 is completed here.
        const Variant condicao = Campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
        if (VarIsNull(condicao) || condicao.toDouble() == 0) {
            auto q = Le(kRepresentanteCliente);
            q->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
            q->Open();
            // The code typed in the note editor, where "0" counts as no choice. It is translated
            // into the condition's key, and only when the representative is the customer.
            const QString codigo = F_Faturamento_Nota_Saida->Edit3->Text();
            if (!q->IsEmpty() && codigo != QLatin1String("0"))
                Campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")
                    ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.Condicao_Pagamento"),
                                               QStringLiteral("Sequencial_Condicao_Pagamento"),
                                               QStringLiteral("codigo_Condicao_Pagamento"), codigo));
        }
    }
    // 4.
    if (!VarIsNull(pedido)) {
        // Runs for every post with an order, whether from the editor or the grid, so a note can't
        // be moved to an order of another romaneio.
        auto q = Le(kPedidoNoRomaneio);
        q->ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(Romaneio("sequencial_romaneio"));
        q->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
        q->Open();
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"), mtInformation,
                       mbOKOnly);
            Abort();
        }
    }
    // An existing note without number would be deleted after the post; only
    // the note being added may be left without one (it is discarded).
    if (Campo(d, "Nota_Saida")->IsNull() && novo_registro != 1) {
        MessageDlg(QStringLiteral("Informe o número da nota."), mtWarning, mbOKOnly);
        Abort();
    }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(TDataSet* d) {
    Log_Kaldo = QStringLiteral("(Gravação) -  Nota Saída: ") + Campo(d, "NOTA_SAIDA")->AsString() +
                QStringLiteral(" - Valor Total: ") + Campo(d, "VALOR_TOTAL")->AsString() + UsuarioData();
    GravaLogAuditoria(Log_Kaldo, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    if (Campo(d, "Nota_Saida")->IsNull()) {
        // The deletion below fires the delete events, and the later one frees lots by this key, so
        // it must be set first.
        numero_nota = Campo(d, "sequencial_nota_saida")->AsFloat();
        d->Delete();
    }
    TDatabase* db = Q_Nota_Fiscal->Database();
    // The note editor's save applies and commits in its own transaction.
    if (db->InTransaction()) return;
    // A row edited in the grid (category, seals, dates) is written at once.
    TTransaction t(db);
    // The order matters: the cached changes are sent, the transaction is committed, and only then
    // is the cache marked as applied. If sending or committing fails, the changes are still
    // pending in the dataset.
    Q_Nota_Fiscal->ApplyUpdates();
    t.Commit();
    Q_Nota_Fiscal->CommitUpdates();
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(TDataSet* d) {
    // Notes of companies outside FRIG and SOAP need no cleanup, and leaving here keeps
    // empresaExcluida_ empty, which makes the event after the deletion do nothing.
    if (!FrigOuSoap(Campo(d, "codigo_empresa")->Value())) return;
    const Variant nota = Campo(d, "sequencial_nota_saida")->Value();
    // The romaneio link and the titles are removed while the note's row can still be read for its
    // key.
    auto link = Le(kExcluiItemRomaneio);
    link->ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(Romaneio("sequencial_romaneio"));
    link->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(nota);
    link->ExecSQL();
    auto titulos = Le(kExcluiTitulos);
    titulos->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(nota);
    titulos->ExecSQL();
    // Carries the company over to the next event, when the deleted row can no longer be read.
    empresaExcluida_ = Campo(d, "codigo_empresa")->Value();
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(TDataSet*) {
    const bool frig = FrigOuSoap(empresaExcluida_);
    // Cleared as soon as it is read, so the next deletion doesn't inherit this note's company.
    empresaExcluida_ = Variant();
    if (!frig || !RomaneioComDistribuicao()) return;
    auto q = Le(kLiberaLotesNota);
    // Relies on numero_nota having been set by whoever started the deletion: the delete button or
    // the post of a note without number.
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(numero_nota);
    q->ExecSQL();
}

} // namespace kaldo
