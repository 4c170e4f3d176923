/*
 * Lists payable titles in a browse form and edits them in a second form that works on the very
 * same query and row. The browse's constructor builds the cached-update query with its insert,
 * update and delete statements and then creates the editor. Its button handlers set the editor's
 * flags and start a new or changed row, whose defaults come from the new-record handler. Saving
 * checks the row and then leaves the writing to the base class. A caller that wants a title for a
 * return fills the return members first, since they are read when the row is started.
 */
#include "payables/U_Titulo_Pagar.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Company 3 is listed with the prefix (03), since FM00 pads to two digits without a leading blank.
// The added row with code 0 fits the title query, where company 0 switches the filter off.
constexpr const char* kEmpresa = R"(SELECT E.CODIGO_EMPRESA, concat('(', to_char(E.CODIGO_EMPRESA, 'FM00'), ') ', E.RAZAO_SOCIAL) DESCRICAO
  FROM KALDO_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALDO.EMPRESAS_PERMITIDAS P)
UNION ALL
SELECT 0, '<Todas>'
 ORDER BY 2)";

// Zero switches a filter off: company 0 with key 57 finds title 57 in whichever company it is. A
// null parameter makes its condition null instead, so no row comes back. The left join keeps
// titles whose supplier is not registered.
constexpr const char* kTitulos = R"(SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, T.OBSERVACAO
  FROM KALDO_FIN.TITULO_PAGAR T
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE (CAST(:empresa AS numeric) = 0 OR T.CODIGO_EMPRESA = CAST(:empresa AS numeric))
   AND (CAST(:Chave AS numeric) = 0 OR T.SEQUENCIAL_TITULO_PAGAR = CAST(:Chave AS numeric))
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)";

constexpr const char* kInsert = R"(INSERT INTO KALDO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, CODIGO_EMPRESA,
  CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, OBSERVACAO)
VALUES (:SEQUENCIAL_TITULO_PAGAR, :NUMERO_TITULO, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO,
  :VALOR, :OBSERVACAO))";
// OLD_ binds the value the key had when the row was read, so the update finds the stored row; the
// key itself is not among the columns set.
constexpr const char* kModify = R"(UPDATE KALDO_FIN.TITULO_PAGAR SET NUMERO_TITULO = :NUMERO_TITULO, CODIGO_EMPRESA = :CODIGO_EMPRESA,
       CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO = :DATA_VENCIMENTO,
       VALOR = :VALOR, OBSERVACAO = :OBSERVACAO
 WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR)";
constexpr const char* kDelete = R"(DELETE FROM KALDO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR)";

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Never returns: Abort raises the silent exception that ends the caller's save. The focus must
// therefore be set before it, and CanFocus is asked first because focusing a hidden or disabled
// control raises an error of its own.
[[noreturn]] void Recusa(const QString& msg, TWinControl* foco) {
    MessageDlg(msg, mtWarning, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar"));
    SetCaption(QStringLiteral("Títulos a Pagar"));
    SetClientWidth(720);
    SetClientHeight(420);

    Q_Empresa = Make<TQuery>(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->SQL().SetText(QString::fromUtf8(kEmpresa));
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);

    Q_TituloPagar = Make<TQuery>(this, QStringLiteral("Q_TituloPagar"));
    Q_TituloPagar->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_TituloPagar->SQL().SetText(QString::fromUtf8(kTitulos));
    // Edits wait in the cache until they are applied, and then go through the statements of the
    // update object. A query with a join cannot be written back directly, so without that object
    // the rows could not be saved.
    Q_TituloPagar->SetCachedUpdates(true);
    Q_TituloPagar->SetRequestLive(true);
    UPD_TituloPagar = Make<TUpdateSQL>(this, QStringLiteral("UPD_TituloPagar"));
    UPD_TituloPagar->InsertSQL().SetText(QString::fromUtf8(kInsert));
    UPD_TituloPagar->ModifySQL().SetText(QString::fromUtf8(kModify));
    UPD_TituloPagar->DeleteSQL().SetText(QString::fromUtf8(kDelete));
    Q_TituloPagar->SetUpdateObject(UPD_TituloPagar);
    Q_TituloPagar->OnNewRecord = Method(this, &TF_Titulo_Pagar::Q_TituloPagarNewRecord);
    DS_TituloPagar = Make<TDataSource>(this, QStringLiteral("DS_TituloPagar"));
    DS_TituloPagar->SetDataSet(Q_TituloPagar);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_TituloPagar);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70}, Coluna{"NUMERO_TITULO", "Número", 100},
                            Coluna{"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor", 220}, Coluna{"DATA_VENCIMENTO", "Vencimento", 90},
                            Coluna{"VALOR", "Valor", 100}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    MainTable = Q_TituloPagar;
    Grid = DBGrid1;
    B_Novo->OnClick = Method(this, &TF_Titulo_Pagar::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Titulo_Pagar::B_AlteraClick);
    // Created last because the editor's constructor binds its fields to DS_TituloPagar. The first
    // argument makes the browse its owner, which frees it; the second is the browse it works for.
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(this, this);
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::B_NovoClick(TObject*) {
    // The flag has to be set before the row is started and the editor shown, because the editor's
    // FormShow uses it to enable the fields.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick(TObject*) {
    // Nothing to change on a closed or empty list; editing an empty dataset would start a new row
    // instead.
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
    F_Titulo_Pagar_Detalhe->AlteraRegistro(Q_TituloPagar);
}

// A new title: its key, the session company and today; a return's title
// takes the return's company, its client as supplier and the credit.
void TF_Titulo_Pagar::Q_TituloPagarNewRecord(TDataSet* d) {
    F(d, "SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR")));
    F(d, "DATA_EMISSAO")->SetAsDateTime(DataHoraServidor());
    const Variant empresa = EmpresaAtual();
    if (!VarIsNull(empresa)) F(d, "CODIGO_EMPRESA")->SetValue(empresa);
    if (!utiliza_devolucao) return;
    F(d, "CODIGO_EMPRESA")->SetAsFloat(v_EmpresaDevolucao);
    // The client's code is used as a supplier code, so Grava refuses the title when no supplier
    // has that code.
    F(d, "CODIGO_FORNECEDOR")->SetAsFloat(v_ClienteDevolucao);
    // The joined name is not looked up again for an unsaved row, so it is filled by hand; FormShow
    // takes the supplier label from it.
    F(d, "RAZAO_SOCIAL_FORNECEDOR")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_FORNECEDOR"), Variant(v_ClienteDevolucao)));
    F(d, "VALOR")->SetAsFloat(v_ValorDevolucao);
}

// ===================================================================== detail

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner, TF_Titulo_Pagar* browse)
    : TF_DetailGrid2(owner), browse_(browse) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    SetCaption(QStringLiteral("Título a Pagar"));
    SetClientWidth(520);
    SetClientHeight(330);
    TDataSource* ds = browse->DS_TituloPagar;
    struct Campo {
        TDBEdit*& edit;
        const char* campo;
        const char* rotulo;
        int top, largura;
    };
    for (const Campo& c : {Campo{DBEdit_Numero, "NUMERO_TITULO", "Número", 50, 140},
                           Campo{DBEdit_Empresa, "CODIGO_EMPRESA", "Empresa", 80, 60},
                           Campo{DBEdit_Fornecedor, "CODIGO_FORNECEDOR", "Fornecedor", 110, 80},
                           Campo{DBEdit_Emissao, "DATA_EMISSAO", "Emissão", 140, 90},
                           Campo{DBEdit_Vencimento, "DATA_VENCIMENTO", "Vencimento", 170, 90},
                           Campo{DBEdit_Valor, "VALOR", "Valor", 200, 110}}) {
        auto* l = Make<TLabel>(this, this, QString(), {12, c.top + 3, 90, 16});
        l->SetCaption(QString::fromUtf8(c.rotulo));
        c.edit = Make<TDBEdit>(this, this, QStringLiteral("DBEdit_%1").arg(QString::fromLatin1(c.campo)),
                               {110, c.top, c.largura, 22});
        c.edit->SetDataSource(ds);
        c.edit->SetDataField(QString::fromLatin1(c.campo));
    }
    DBEdit_Empresa->SetReadOnly(true);
    DBEdit_Emissao->SetReadOnly(true);
    Lb_Fornecedor = Make<TLabel>(this, this, QStringLiteral("Lb_Fornecedor"), {200, 113, 300, 16});
    auto* l = Make<TLabel>(this, this, QString(), {12, 233, 90, 16});
    l->SetCaption(QStringLiteral("Observação"));
    DBMemo_Observacao = Make<TDBMemo>(this, this, QStringLiteral("DBMemo_Observacao"), {110, 230, 390, 60});
    DBMemo_Observacao->SetDataSource(ds);
    DBMemo_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));
    b_parcela = Make<TButton>(this, this, QStringLiteral("b_parcela"), {110, 298, 100, 25});
    b_parcela->SetCaption(QStringLiteral("&Parcelas"));
    // Instalments belong to the full payables screens; this editor stores one title.
    b_parcela->SetVisible(false);
    FirstTabField = DBEdit_Numero;
    // Only the label is refreshed, not the name in the row. An unknown code gives a null name,
    // which becomes an empty label.
    DBEdit_Fornecedor->OnExit = [this](TObject*) {
        TDataSet* d = browse_->Q_TituloPagar;
        if (!d->Active()) return;
        const Variant nome = BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                             QStringLiteral("CODIGO_FORNECEDOR"), F(d, "CODIGO_FORNECEDOR")->Value());
        Lb_Fornecedor->SetCaption(VarToStr(nome));
    };
    OnShow = Method(this, &TF_Titulo_Pagar_Detalhe::FormShow);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
    // Starts as not saved at each show and turns false only at the end of Grava, so cancelling or
    // a refused check leaves it true.
    nao_gravou = true;
    if (!MainTable) MainTable = browse_->Q_TituloPagar;
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit_Numero, DBEdit_Fornecedor, DBEdit_Vencimento,
                                                              DBEdit_Valor, DBMemo_Observacao})
        c->SetEnabled(AtivaOuDesativa);
    B_Grava->SetEnabled(AtivaOuDesativa);
    // For a return the button stays off, since another new row would be filled with the same
    // client and credit.
    B_Novo->SetEnabled(AtivaOuDesativa && !browse_->utiliza_devolucao);
    TDataSet* d = browse_->Q_TituloPagar;
    Lb_Fornecedor->SetCaption(d->Active() ? F(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString() : QString());
    TF_DetailGrid2::FormShow(Sender);
}

// The title needs a number, a supplier, a due date and a positive value.
void TF_Titulo_Pagar_Detalhe::Grava() {
    ExecutaOnExit();
    TDataSet* d = MainTable;
    // Brings text still being typed in a bound control into the row, so that the checks below see
    // it; the call is allowed only in edit or insert.
    if (d->State() == dsEdit || d->State() == dsInsert) d->UpdateRecord();
    if (F(d, "NUMERO_TITULO")->AsString().trimmed().isEmpty()) Recusa(QStringLiteral("Informe o número do título!"), DBEdit_Numero);
    if (VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("CODIGO_FORNECEDOR"),
                                  QStringLiteral("CODIGO_FORNECEDOR"), F(d, "CODIGO_FORNECEDOR")->Value())))
        Recusa(QStringLiteral("Fornecedor não cadastrado!"), DBEdit_Fornecedor);
    if (F(d, "DATA_VENCIMENTO")->IsNull()) Recusa(QStringLiteral("Informe a data de vencimento!"), DBEdit_Vencimento);
    // An empty value reads as 0 and is refused like 0 or a negative amount; 0.01 passes.
    if (F(d, "VALOR")->AsFloat() <= 0) Recusa(QStringLiteral("O valor do título deve ser maior que zero!"), DBEdit_Valor);
    TF_DetailGrid2::Grava();
    // Reached only when all checks passed and the base save returned without raising.
    nao_gravou = false;
}

} // namespace kaldo
