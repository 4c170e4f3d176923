/*
 * Lists and edits the return reasons kept in KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA. The browse opens
 * its query for either the active or the inactive rows and holds edits in a cache that UpdateSQL1
 * turns into insert, update and delete statements. The editor has no record of its own: its
 * data-aware controls are bound to the browse's data source, so both forms work on the same
 * current row. The browse's constructor creates the editor, the buttons hand it the main table,
 * and closing it reopens the list under the chosen filter.
 */
#include "receivables/returns/U_MotivoDevolucao.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;
TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

namespace {

// The two CASE columns turn numeric flags into the words the grid shows, and a null flag counts as
// 0, so a null QUEBRA_PESO reads "Não". They exist only in this SELECT, so a row edited in the
// cache gets its words from the dataset handlers instead.
constexpr const char* kMotivo = R"(SELECT M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.GERA_ENTRADA_ESTOQUE, M.EFETUA_ABATIMENTO_TITULO,
       M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA, M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO,
       M.INSTRUCAO_COBRANCA_SEM_ENVIO, M.QUEBRA_PESO,
       CAST(CASE WHEN COALESCE(M.QUEBRA_PESO, 0) = 0 THEN 'Não' ELSE 'Sim' END AS varchar(3)) DESCRICAO_QUEBRA_PESO,
       M.CONFIRMAR_MOTIVO,
       CAST(CASE WHEN COALESCE(M.CONFIRMAR_MOTIVO, 0) = 0 THEN 'Não' ELSE 'Sim' END AS varchar(3)) DESCRICAO_CONFIRMAR,
       M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO
  FROM KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA M
 WHERE M.ATIVO = CAST(:ATIVO AS numeric)
/* Clausula ORDER BY */
 ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA)";

// Columns that are selected but not edited here, such as GERA_ENTRADA_ESTOQUE, are left out, so a
// new row takes the column defaults of the table for them. The update leaves their stored values
// alone for the same reason.
constexpr const char* kInsert = R"(INSERT INTO KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO,
  CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)
VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO, :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO))";
// The OLD_ parameter carries the key as it was read, so the row is still found if the field
// changed in the cache.
constexpr const char* kModify = R"(UPDATE KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO,
       CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA)";
constexpr const char* kDelete = R"(DELETE FROM KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA)";

constexpr const char* kSetor = R"(SELECT S.ID_SETOR_OCORRENCIA_DEVOLUCAO, S.DESCRICAO
  FROM KALDO_VEN.SETOR_OCORRENCIA_DEVOLUCAO S ORDER BY S.DESCRICAO)";

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Follows the rule of the CASE columns in kMotivo: 0 gives "Não" and any other number "Sim". The
// two must agree, or a row would change its words after a reopen.
QString SimNao(TField* f) { return f->AsFloat() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); }

} // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_MotivoDevolucao"));
    SetCaption(QStringLiteral("Motivo Devolução"));
    SetClientWidth(560);
    SetClientHeight(400);

    Q_MotivoDevolucao = Make<TQuery>(this, QStringLiteral("Q_MotivoDevolucao"));
    Q_MotivoDevolucao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_MotivoDevolucao->SQL().SetText(QString::fromUtf8(kMotivo));
    // With cached updates a post stays in the dataset until the updates are applied, and
    // RequestLive asks for an editable result. The statements of UpdateSQL1 then do the writing.
    Q_MotivoDevolucao->SetCachedUpdates(true);
    Q_MotivoDevolucao->SetRequestLive(true);
    UpdateSQL1 = Make<TUpdateSQL>(this, QStringLiteral("UpdateSQL1"));
    UpdateSQL1->InsertSQL().SetText(QString::fromUtf8(kInsert));
    UpdateSQL1->ModifySQL().SetText(QString::fromUtf8(kModify));
    UpdateSQL1->DeleteSQL().SetText(QString::fromUtf8(kDelete));
    Q_MotivoDevolucao->SetUpdateObject(UpdateSQL1);
    Q_MotivoDevolucao->OnNewRecord = Method(this, &TF_MotivoDevolucao::Q_MotivoDevolucaoNewRecord);
    Q_MotivoDevolucao->BeforePost = Method(this, &TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost);
    DS_MainTable = Make<TDataSource>(this, QStringLiteral("DS_MainTable"));
    DS_MainTable->SetDataSet(Q_MotivoDevolucao);

    rdgAtivos = Make<TRadioGroup>(this, this, QStringLiteral("rdgAtivos"));
    rdgAtivos->SetAlign(alTop);
    rdgAtivos->SetHeight(40);
    rdgAtivos->SetColumns(2);
    rdgAtivos->Items()->Add(QStringLiteral("Ativo"));
    rdgAtivos->Items()->Add(QStringLiteral("Inativo"));
    // The item is chosen before OnClick is assigned further down, so building the form does not
    // reopen the query.
    rdgAtivos->SetItemIndex(0);
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The titles go through fromUtf8 because they carry accents, while the field names are plain
    // ASCII and Latin-1 is enough.
    for (const Coluna& c : {Coluna{"CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código", 60}, Coluna{"DESCRICAO", "Descrição", 260},
                            Coluna{"DESCRICAO_QUEBRA_PESO", "Quebra de Peso", 95}, Coluna{"DESCRICAO_CONFIRMAR", "Confirmar Motivo", 105}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // The button handlers pass MainTable on to the editor, so it must point at the query that
    // DS_MainTable serves.
    MainTable = Q_MotivoDevolucao;
    Grid = DBGrid1;
    B_Print->SetEnabled(true);

    rdgAtivos->OnClick = Method(this, &TF_MotivoDevolucao::rdgAtivosClick);
    DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
    // A double click works as the change button, but only while that button is enabled, so the
    // grid offers no way round a disabled button.
    DBGrid1->OnDblClick = [this](TObject* s) {
        if (B_Altera->Enabled()) B_AlteraClick(s);
    };
    B_Novo->OnClick = Method(this, &TF_MotivoDevolucao::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_MotivoDevolucao::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_MotivoDevolucao::B_ExcluiClick);
    OnShow = Method(this, &TF_MotivoDevolucao::FormShow);

    // A failure to create the editor is ignored: the browse still lists.
    try {
        // The editor's constructor reads DS_MainTable of this form, so it can be created only
        // after the data source exists. The first argument makes this form its owner, the second
        // is the browse it reopens on closing.
        F_MotivoDevolucaoDetalhe = new TF_MotivoDevolucaoDetalhe(this, this);
    } catch (const std::exception&) {
        F_MotivoDevolucaoDetalhe = nullptr;
    }
}

TF_MotivoDevolucao::~TF_MotivoDevolucao() {
    // The global is cleared only if it points at this instance, so destroying another one leaves
    // it intact.
    if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

// Only index 1 gives 0. Any other index, -1 for no selection included, gives 1.
int TF_MotivoDevolucao::Ativo() const { return rdgAtivos->ItemIndex() == 1 ? 0 : 1; }

// The query is closed first because a new parameter value takes effect only at the next open.
void TF_MotivoDevolucao::Reabre() {
    Q_MotivoDevolucao->Close();
    Q_MotivoDevolucao->ParamByName(QStringLiteral("ATIVO")).SetAsInteger(Ativo());
    Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::FormShow(TObject* Sender) {
    // The parameter gets its value before the base handler runs, and Reabre then reads the rows
    // again with the same filter.
    Q_MotivoDevolucao->ParamByName(QStringLiteral("ATIVO")).SetAsInteger(Ativo());
    TF_EntryGrid2::FormShow(Sender);
    Reabre();
}

// After the refresh the focus goes to the grid, so the arrow keys move through the rows and no
// longer change the filter.
void TF_MotivoDevolucao::rdgAtivosClick(TObject*) {
    Reabre();
    if (DBGrid1->CanFocus()) SetActiveControl(DBGrid1);
}

void TF_MotivoDevolucao::B_NovoClick(TObject*) {
    // Without an editor, when its creation failed, the button does nothing.
    if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->NovoRegistro(MainTable);
}

void TF_MotivoDevolucao::B_AlteraClick(TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    // The base handler runs first and the editor opens afterwards on the current row of MainTable.
    if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->AlteraRegistro(MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->ExcluiRegistro(MainTable);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoNewRecord(TDataSet* d) {
    // The code is assigned as soon as the insertion starts, so the read-only DBEdit2 can show it
    // before the row is saved.
    F(d, "CODIGO_MOTIVO_DEVOLUCAO_VENDA")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_MOTIVO_DEVOLUCAO_VENDA")));
    F(d, "QUEBRA_PESO")->SetAsInteger(0);
    F(d, "DESCRICAO_QUEBRA_PESO")->SetAsString(QStringLiteral("Não"));
    F(d, "CONFIRMAR_MOTIVO")->SetAsInteger(1);
    F(d, "DESCRICAO_CONFIRMAR")->SetAsString(QStringLiteral("Sim"));
    F(d, "ATIVO")->SetAsInteger(1);
}

// Recomputes both words from the flags just before the row is posted. If CONFIRMAR_MOTIVO goes
// from 1 to 0 in the editor, DESCRICAO_CONFIRMAR changes from "Sim" to "Não" without a new SELECT.
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(TDataSet* d) {
    F(d, "DESCRICAO_QUEBRA_PESO")->SetAsString(SimNao(F(d, "QUEBRA_PESO")));
    F(d, "DESCRICAO_CONFIRMAR")->SetAsString(SimNao(F(d, "CONFIRMAR_MOTIVO")));
}

// Binds the fields to the data source of the browse, which must outlive this form because browse_
// is used again on closing.
TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TComponent* owner, TF_MotivoDevolucao* browse)
    : TF_DetailGrid2(owner), browse_(browse) {
    SetName(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    SetCaption(QStringLiteral("Motivo Devolução Detalhe"));
    SetClientWidth(460);
    SetClientHeight(230);
    qrySetorOcorrenciaDevolucao = Make<TQuery>(this, QStringLiteral("qrySetorOcorrenciaDevolucao"));
    qrySetorOcorrenciaDevolucao->SetDatabaseName(QStringLiteral("Data_Base"));
    qrySetorOcorrenciaDevolucao->SQL().SetText(QString::fromUtf8(kSetor));
    dsSetorOcorrenciaDevolucao = Make<TDataSource>(this, QStringLiteral("dsSetorOcorrenciaDevolucao"));
    dsSetorOcorrenciaDevolucao->SetDataSet(qrySetorOcorrenciaDevolucao);

    TDataSource* ds = browse->DS_MainTable;
    auto rotulo = [this](const char* nome, const char* texto, int top) {
        auto* l = Make<TLabel>(this, this, QString::fromLatin1(nome), {12, top + 3, 110, 13});
        l->SetCaption(QString::fromUtf8(texto));
    };
    rotulo("Label1", "Código", 50);
    DBEdit2 = Make<TDBEdit>(this, this, QStringLiteral("DBEdit2"), {130, 50, 80, 21});
    DBEdit2->SetDataSource(ds);
    DBEdit2->SetDataField(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
    DBEdit2->SetReadOnly(true);
    DBEdit2->SetColor(clBtnFace);
    DBEdit2->SetTabStop(false);
    rotulo("Label2", "Descrição", 78);
    DBEdit1 = Make<TDBEdit>(this, this, QStringLiteral("DBEdit1"), {130, 78, 310, 21});
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("DESCRICAO"));
    // Builds a check box that stores "1" or "0", the values that the flag columns and the ATIVO
    // filter work with.
    auto caixa = [this, ds](const char* nome, const char* texto, const char* campo, int top) {
        auto* c = Make<TDBCheckBox>(this, this, QString::fromLatin1(nome), {130, top, 310, 17});
        c->SetCaption(QString::fromUtf8(texto));
        c->SetDataSource(ds);
        c->SetDataField(QString::fromLatin1(campo));
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
        return c;
    };
    ckbQuebraPeso = caixa("ckbQuebraPeso", "Quebra de Peso", "QUEBRA_PESO", 106);
    ckbConfirmar = caixa("ckbConfirmar", "Confirmar Motivo na Recepção Física", "CONFIRMAR_MOTIVO", 128);
    rotulo("Label3", "Setor Ocorrência", 150);
    cmbSetorOcorrenciaDevolucao = Make<TDBLookupComboBox>(this, this, QStringLiteral("cmbSetorOcorrenciaDevolucao"), {130, 150, 310, 21});
    // DataSource and DataField name the column of the reason that is stored; ListSource, KeyField
    // and ListField describe the sectors offered. Choosing a sector copies its key to the reason.
    cmbSetorOcorrenciaDevolucao->SetDataSource(ds);
    cmbSetorOcorrenciaDevolucao->SetDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cmbSetorOcorrenciaDevolucao->SetListSource(dsSetorOcorrenciaDevolucao);
    cmbSetorOcorrenciaDevolucao->SetKeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cmbSetorOcorrenciaDevolucao->SetListField(QStringLiteral("DESCRICAO"));
    ckbAtivo = caixa("ckbAtivo", "Ativo", "ATIVO", 180);
    FirstTabField = DBEdit1;
    OnShow = Method(this, &TF_MotivoDevolucaoDetalhe::FormShow);
    OnClose = Method(this, &TF_MotivoDevolucaoDetalhe::FormClose);
}

TF_MotivoDevolucaoDetalhe::~TF_MotivoDevolucaoDetalhe() {
    if (F_MotivoDevolucaoDetalhe == this) F_MotivoDevolucaoDetalhe = nullptr;
}

void TF_MotivoDevolucaoDetalhe::FormShow(TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // A weight-loss reason stays one.
    TDataSet* d = MainTable;
    // The box is locked only for an existing row whose flag is already 1. A row with 0 can still
    // be raised to 1, and a new row stays free. The null test must come first, since the later
    // terms read d.
    const bool quebra = d && d->State() != dsInsert && F(d, "QUEBRA_PESO")->AsInteger() == 1;
    ckbQuebraPeso->SetReadOnly(quebra);
    qrySetorOcorrenciaDevolucao->Close();
    qrySetorOcorrenciaDevolucao->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
    // The base handler runs first because it may set Action to caNone; the form then stays open
    // and still needs its sector list.
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
    qrySetorOcorrenciaDevolucao->Close();
    // Reading the rows again drops those that no longer match: with "Ativo" chosen, a reason
    // stored with ATIVO 0 leaves the list.
    browse_->Reabre();
    if (browse_->DBGrid1->CanFocus()) browse_->SetActiveControl(browse_->DBGrid1);
}

} // namespace kaldo
