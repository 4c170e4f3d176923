/*
 * Gathers what a freight bill needs for its payable and receivable titles and hands it to the
 * register TF_Fretes_CTRC, which keeps the result; nothing is written to the database here.
 * FormShow fills the fields in layers: company parameters first, then the values the cargo nature
 * fixes, then the exit handlers, which look up descriptions and run the account checks. The
 * searches end in the same exits, so a picked code is treated like a typed one. The flag
 * plano_contas_unificado, read at each showing, decides whether a commitment code is also checked
 * as a ledger account. Q_NaturezaCarga and Q_ContaContabil stay open between handlers and are read
 * by several of them, so FormShow must have run before any exit or search.
 */
#include "freight/U_Fretes_CTRC_Titulo.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "freight/FreteCTRC.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

namespace {

constexpr const char* kParametroReceber = R"(SELECT /*PRG#CTRC*/ OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE,
       EMPENHO_RECEBER_DE_FRETE, EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE
  FROM KALDO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// The sender and the recipient are inner joins, so a bill lacking either gives no row and FormShow
// then leaves the receivable commitment as it was. The states are left joins: a state without a
// match still gives a row, with a null region.
constexpr const char* kFreteCTRC = R"(SELECT /*PRG#CTRC*/ CAST(ER.CODIGO_REGIAO_UF AS varchar) REGIAO_UF_REMETENTE,
       CAST(ED.CODIGO_REGIAO_UF AS varchar) REGIAO_UF_DESTINATARIO
  FROM KALDO_PEC.FRETE_CTRC F
  JOIN KALDO_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
  JOIN KALDO_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
  LEFT JOIN KALDO_MAT.ESTADO ER ON ER.UF = R.UF
  LEFT JOIN KALDO_MAT.ESTADO ED ON ED.UF = D.UF
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC)";
// Null has a meaning in the last four columns: it leaves the field to the user, while a value
// fixes it (see Fixo).
constexpr const char* kNaturezaCarga = R"(SELECT /*PRG#CTRC*/ INCLUI_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR,
       CODIGO_EMPENHO_RECEBER, OBJETO_CUSTO_PAGAR, OBJETO_CUSTO_RECEBER
  FROM KALDO_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA)";
// The account of a commitment for the company or a company it is a branch
// of; the first by key.
constexpr const char* kContaContabil = R"(SELECT /*PRG#CTRC*/ EM.CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,
       X.QTDE POSSUI_OBJETO_CUSTO, CASE WHEN X.QTDE = 1 THEN X.OBJETO END CODIGO_OBJETO_CUSTO,
       CC.CODIGO_CONTA_CONTABIL, CC.CONTA, O.DESCRICAO
  FROM KALDO_FIS.CONTA_CONTABIL CC
  LEFT JOIN KALDO_GER.EMPENHO EM ON CAST(EM.CODIGO_EMPENHO AS varchar) = CC.CONTA
  CROSS JOIN LATERAL (SELECT count(*) QTDE, min(CO.CODIGO_OBJETO_CUSTO) OBJETO
                        FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                       WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) X
  LEFT JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CASE WHEN X.QTDE = 1 THEN X.OBJETO END
 WHERE CC.CONTA = :CONTA
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL LIMIT 1)";
// The commitment code written as text must equal CONTA, and only accounts for which POSSUI_FILHOS
// returns 0 count. A commitment with no such account for the company gives no row, which
// ChecaEmpenho treats as both inactive and not financial.
constexpr const char* kEmpenhoConta = R"(SELECT /*PRG#CTRC*/ EM.ATIVO, EM.TIPO_EMPENHO_FINANCEIRO
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
 ORDER BY CC.CODIGO_CONTA_CONTABIL LIMIT 1)";
constexpr const char* kEmpenho = R"(SELECT /*PRG#CTRC*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM KALDO_GER.EMPENHO
 WHERE CODIGO_EMPENHO = :CODIGO_EMPENHO)";

// Column order matters in these search texts: the callers of Pesquisa pass the position of the
// code and of the description. Here the code comes first, hence 1 and 2; the commitment lists have
// it second, hence 2 and 1.
constexpr const char* kPesqObjeto = R"(SELECT CODIGO_OBJETO_CUSTO "Código", DESCRICAO "Descrição"
  FROM KALDO_GER.OBJETO_CUSTO WHERE ATIVO = 1)";
constexpr const char* kPesqObjetoConta = R"(SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM KALDO_GER.OBJETO_CUSTO O
  JOIN KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE O.ATIVO = 1 AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
constexpr const char* kPesqEspecie = R"(SELECT ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição"
  FROM KALDO_FIN.ESPECIE_COBRANCA)";
constexpr const char* kPesqEmpenho = R"(SELECT EM.DESCRICAO "Descrição", EM.CODIGO_EMPENHO "Código"
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO
 WHERE GE.TIPO IN ('R', 'I') AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1
 ORDER BY EM.CODIGO_EMPENHO)";
// EXISTS instead of a join lists a commitment once even when several accounts match it. The
// account conditions are those of kEmpenhoConta, so a commitment picked here also meets the checks
// that Edit4Exit and Edit5Exit run on it.
constexpr const char* kPesqEmpenhoUnificado = R"(SELECT EM.DESCRICAO "Descrição", EM.CODIGO_EMPENHO "Código"
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO
 WHERE GE.TIPO IN ('R', 'I') AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1
   AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL CC
                WHERE CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
                  AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                       OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
                  AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)
 ORDER BY EM.CODIGO_EMPENHO)";

// The caller owns the query, and it goes away at the end of the caller's scope, unlike the named
// queries that the form owns.
std::unique_ptr<TQuery> Temporaria(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// As in the two helpers below, the control belongs to dono and is placed in pai; the returned
// pointer is not for the caller to delete.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetAutoSize(true);
    l->SetCaption(texto);
    return l;
}

TEdit* Edita(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* e = Make<TEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetTabStop(true);
    return e;
}

TSpeedButton* Busca(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    return s;
}

// The handler holds the button by pointer. Both controls belong to the same form, so the button
// lives as long as the field that refers to it.
void F3(TEdit* campo, TSpeedButton* botao) {
    campo->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) botao->Click();
    };
}

// In the VCL, SetFocus on a hidden or disabled control raises an error. The test matters because
// FormShow runs the exits by hand, and it may have just disabled the field.
void Foca(TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

// The field's description, or the field and its label emptied when the code finds nothing.
void Descreve(TEdit* campo, TLabel* rotulo, const char* tabela, const char* coluna, const char* chave) {
    // An empty field is not looked up, so no query is made for it.
    if (campo->Text().isEmpty()) return;
    const Variant v = BuscaValorCampo(QString::fromLatin1(tabela), QString::fromLatin1(coluna),
                                      QString::fromLatin1(chave), campo->Text());
    // Null covers a code that is not found and a row whose description is null. The emptied text
    // is also a signal: Edit4Exit and Edit5Exit test it again after this call.
    if (VarIsNull(v)) {
        campo->SetText(QString());
        rotulo->SetCaption(QString());
        return;
    }
    rotulo->SetCaption(v.toString());
}

} // namespace

// Builds all controls in code, then the queries, then the handlers. No query is opened here,
// because the bill and the company are only read when the form is shown.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Fretes_CTRC_Titulo"));
    SetCaption(QStringLiteral("Informações para o Título"));
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 520, 399);

    // Both panels are aligned to the top and stacked: 40 + 157 = 197, the top of Panel2. When
    // Panel1 is hidden Panel2 moves up into its place, so FormShow only has to change visibility
    // and height.
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 40, 520, 157});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Panel1->SetBevelOuter(bvNone);
    GroupBox1 = Make<TGroupBox>(this, Panel1, QStringLiteral("GroupBox1"), {6, 2, 500, 152});
    GroupBox1->SetCaption(QStringLiteral("Título a Pagar"));
    Rotulo(this, GroupBox1, "Label12", QStringLiteral("Conta Contábil"), {10, 22, 80, 13});
    Edit5 = Edita(this, GroupBox1, "Edit5", {104, 18, 80, 21});
    SpeedButton4 = Busca(this, GroupBox1, "SpeedButton4", {186, 18, 23, 21});
    Label13 = Rotulo(this, GroupBox1, "Label13", QString(), {214, 22, 280, 13});
    Rotulo(this, GroupBox1, "Label1", QStringLiteral("Objeto de Custo"), {10, 48, 80, 13});
    Edit1 = Edita(this, GroupBox1, "Edit1", {104, 44, 80, 21});
    SpeedButton17 = Busca(this, GroupBox1, "SpeedButton17", {186, 44, 23, 21});
    Label2 = Rotulo(this, GroupBox1, "Label2", QString(), {214, 48, 280, 13});
    Rotulo(this, GroupBox1, "Label7", QStringLiteral("Observação"), {10, 74, 80, 13});
    Memo1 = Make<TMemo>(this, GroupBox1, QStringLiteral("Memo1"), {104, 70, 386, 46});
    Memo1->SetMaxLength(1024);
    Label8 = Rotulo(this, GroupBox1, "Label8", QStringLiteral("Vencimento"), {10, 126, 80, 13});
    Vencimento_Pagar = Make<TDateEdit>(this, GroupBox1, QStringLiteral("Vencimento_Pagar"), {104, 122, 100, 21});

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 197, 520, 160});
    Panel2->SetAlign(alTop);
    Panel2->SetCaption(QString());
    Panel2->SetBevelOuter(bvNone);
    GroupBox2 = Make<TGroupBox>(this, Panel2, QStringLiteral("GroupBox2"), {6, 2, 500, 154});
    GroupBox2->SetCaption(QStringLiteral("Título a Receber"));
    Label11 = Rotulo(this, GroupBox2, "Label11", QStringLiteral("Empenho"), {10, 22, 80, 13});
    Edit4 = Edita(this, GroupBox2, "Edit4", {104, 18, 80, 21});
    SpeedButton3 = Busca(this, GroupBox2, "SpeedButton3", {186, 18, 23, 21});
    Label10 = Rotulo(this, GroupBox2, "Label10", QString(), {214, 22, 280, 13});
    Rotulo(this, GroupBox2, "Label3", QStringLiteral("Objeto de Custo"), {10, 48, 80, 13});
    Edit2 = Edita(this, GroupBox2, "Edit2", {104, 44, 80, 21});
    SpeedButton1 = Busca(this, GroupBox2, "SpeedButton1", {186, 44, 23, 21});
    Label4 = Rotulo(this, GroupBox2, "Label4", QString(), {214, 48, 280, 13});
    Rotulo(this, GroupBox2, "Label5", QStringLiteral("Espécie Cobrança"), {10, 74, 90, 13});
    Edit3 = Edita(this, GroupBox2, "Edit3", {104, 70, 80, 21});
    SpeedButton2 = Busca(this, GroupBox2, "SpeedButton2", {186, 70, 23, 21});
    Label6 = Rotulo(this, GroupBox2, "Label6", QString(), {214, 74, 280, 13});
    Rotulo(this, GroupBox2, "Label9", QStringLiteral("Vencimento"), {10, 100, 80, 13});
    Vencimento_Receber = Make<TDateEdit>(this, GroupBox2, QStringLiteral("Vencimento_Receber"), {104, 96, 100, 21});
    Rotulo(this, GroupBox2, "Label14", QStringLiteral("Observação"), {214, 100, 60, 13});
    Memo2 = Make<TMemo>(this, GroupBox2, QStringLiteral("Memo2"), {280, 96, 210, 50});
    Memo2->SetMaxLength(1024);

    // These four keep their rows between calls and are closed and reopened with new parameters.
    Q_Parametro_Receber = ConsultaNomeada(this, "Q_Parametro_Receber", kParametroReceber);
    Q_FreteCTRC = ConsultaNomeada(this, "Q_FreteCTRC", kFreteCTRC);
    Q_NaturezaCarga = ConsultaNomeada(this, "Q_NaturezaCarga", kNaturezaCarga);
    Q_ContaContabil = ConsultaNomeada(this, "Q_ContaContabil", kContaContabil);

    Edit1->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Edit1Exit);
    Edit2->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Edit2Exit);
    Edit3->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Edit3Exit);
    Edit4->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Edit4Exit);
    Edit5->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Edit5Exit);
    SpeedButton17->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::SpeedButton17Click);
    SpeedButton1->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::SpeedButton3Click);
    SpeedButton4->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::SpeedButton4Click);
    F3(Edit1, SpeedButton17);
    F3(Edit2, SpeedButton1);
    F3(Edit3, SpeedButton2);
    F3(Edit4, SpeedButton3);
    F3(Edit5, SpeedButton4);
    Vencimento_Pagar->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Vencimento_PagarExit);
    Vencimento_Receber->OnExit = Method(this, &TF_Fretes_CTRC_Titulo::Vencimento_ReceberExit);
    B_OK->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Fretes_CTRC_Titulo::B_CancelaClick);
    OnShow = Method(this, &TF_Fretes_CTRC_Titulo::FormShow);
}

// The global is cleared only when it points to this instance, so destroying another one leaves it
// valid.
TF_Fretes_CTRC_Titulo::~TF_Fretes_CTRC_Titulo() {
    if (F_Fretes_CTRC_Titulo == this) F_Fretes_CTRC_Titulo = nullptr;
}

// The owner is preferred over the global, so a dialog opened by a particular register works on
// that register. The result can be null, and callers test it.
TF_Fretes_CTRC* TF_Fretes_CTRC_Titulo::Registro() const {
    if (auto* r = dynamic_cast<TF_Fretes_CTRC*>(Owner())) return r;
    return F_Fretes_CTRC;
}

// Gives 0 when there is no register or its company query is closed or empty; the queries then run
// with company 0 instead of failing on a missing row.
double TF_Fretes_CTRC_Titulo::Empresa() const {
    TF_Fretes_CTRC* r = Registro();
    if (!r || !r->Q_Empresa->Active() || r->Q_Empresa->IsEmpty()) return 0;
    return r->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// A field is fixed when its column is not null, so a stored 0 fixes it too. With no row or a
// closed query nothing is fixed.
bool TF_Fretes_CTRC_Titulo::Fixo(const char* coluna) const {
    return Q_NaturezaCarga->Active() && !Q_NaturezaCarga->IsEmpty() &&
           !Q_NaturezaCarga->FieldByName(QString::fromLatin1(coluna))->IsNull();
}

double TF_Fretes_CTRC_Titulo::IncluiTituloPagar() const {
    if (!Q_NaturezaCarga->Active() || Q_NaturezaCarga->IsEmpty()) return 0;
    return Q_NaturezaCarga->FieldByName(QStringLiteral("INCLUI_TITULO_PAGAR"))->AsFloat();
}

// The order of the blocks is the precedence of the values: a later one overwrites an earlier one,
// and the exits come after both so that descriptions match the final codes.
void TF_Fretes_CTRC_Titulo::FormShow(TObject*) {
    TF_Fretes_CTRC* reg = Registro();
    const Variant plano = BuscaConfiguracao(QStringLiteral("plano_contas_unificado"));
    // A missing setting counts as 0, the mode with plain commitments. It must be read before the
    // exits below, which branch on it.
    plano_contas_unificado = VarIsNull(plano) ? 0 : static_cast<int>(plano.toDouble());
    Label11->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));

    Q_Parametro_Receber->Close();
    Q_Parametro_Receber->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    Q_Parametro_Receber->Open();
    const Variant bill = reg ? reg->Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value() : Variant();
    // The company's defaults. Without a parameter row the whole block is passed over and these
    // fields keep their content.
    if (!Q_Parametro_Receber->IsEmpty()) {
        auto p = [this](const char* c) { return Q_Parametro_Receber->FieldByName(QString::fromLatin1(c))->AsString(); };
        Edit2->SetText(p("OBJETO_CUSTO_RECEBER_FRETE"));
        Edit3->SetText(p("ESPECIE_COBRANCA_FRETE"));
        if (reg) Vencimento_Receber->SetDate(reg->vencimento_receber);
        Edit5->SetText(p("EMPENHO_FRETE"));
        Q_FreteCTRC->Close();
        Q_FreteCTRC->ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(bill);
        Q_FreteCTRC->Open();
        // The sender's region picks the commitment: "DE" takes EMPENHO_RECEBER_DE_FRETE, and any
        // other value, a null region included, takes EMPENHO_RECEBER_FE_FRETE.
        if (!Q_FreteCTRC->IsEmpty())
            Edit4->SetText(Q_FreteCTRC->FieldByName(QStringLiteral("REGIAO_UF_REMETENTE"))->AsString() == QLatin1String("DE")
                               ? p("EMPENHO_RECEBER_DE_FRETE")
                               : p("EMPENHO_RECEBER_FE_FRETE"));
    }

    Q_NaturezaCarga->Close();
    Q_NaturezaCarga->ParamByName(QStringLiteral("ID_NATUREZA_CARGA"))
        .SetValue(reg ? reg->Q_Fretes->FieldByName(QStringLiteral("ID_NATUREZA_CARGA"))->Value() : Variant());
    Q_NaturezaCarga->Open();
    // Pairs each column of the cargo nature with the field it fixes and that field's search
    // button. A fixed value replaces the company default set above: with EMPENHO_FRETE 300 and
    // CODIGO_EMPENHO_PAGAR 415, Edit5 shows 415 and is locked.
    const std::tuple<const char*, TEdit*, TSpeedButton*> fixos[] = {{"CODIGO_EMPENHO_PAGAR", Edit5, SpeedButton4},
                                                                    {"OBJETO_CUSTO_PAGAR", Edit1, SpeedButton17},
                                                                    {"CODIGO_EMPENHO_RECEBER", Edit4, SpeedButton3},
                                                                    {"OBJETO_CUSTO_RECEBER", Edit2, SpeedButton1}};
    for (const auto& [coluna, edit, botao] : fixos) {
        const bool fixo = Fixo(coluna);
        if (fixo) edit->SetText(Q_NaturezaCarga->FieldByName(QString::fromLatin1(coluna))->AsString());
        // Both branches are set on every showing, so a field locked for one bill opens again for
        // the next when its cargo nature leaves the column null.
        edit->SetEnabled(!fixo);
        botao->SetEnabled(!fixo);
        edit->SetColor(fixo ? clMenu : clWindow);
    }

    // Setting the text from code does not count as leaving a field, so the exits are called by
    // hand. Edit4 and Edit5 go last: with the unified chart they may replace the cost objects in
    // Edit2 and Edit1 together with their labels. Their warnings can therefore appear while the
    // form is opening.
    Edit1Exit(Edit1);
    Edit2Exit(Edit2);
    Edit3Exit(Edit3);
    Edit4Exit(Edit4);
    Edit5Exit(Edit5);

    const TClassificacaoFrete c = reg ? reg->Classificacao() : TClassificacaoFrete{};
    // Fits the form to the visible panels: 399 leaves room for both, 242 for one.
    if (c.G || c.C) {
        if (IncluiTituloPagar() == 1) {
            Panel1->SetVisible(true);
            SetHeight(399);
        } else {
            Panel1->SetVisible(false);
            SetHeight(242);
        }
        if (c.G) {
            Panel2->SetVisible(true);
            Label8->SetVisible(true);
            Vencimento_Pagar->SetVisible(true);
            if (reg) Vencimento_Pagar->SetDate(reg->vencimento_pagar);
            GroupBox1->SetCaption(QStringLiteral("Título a Pagar"));
        } else {
            Panel2->SetVisible(false);
            Label8->SetVisible(false);
            Vencimento_Pagar->SetVisible(false);
            GroupBox1->SetCaption(QStringLiteral("Nota de Entrada"));
            // Needed after the earlier choice: with INCLUI_TITULO_PAGAR at 1 the height was set to
            // 399, and with Panel2 now hidden it has to come down to 242.
            SetHeight(242);
        }
    }
    // Tested last and not as an alternative, so its layout wins if the block above ran as well.
    if (c.T) {
        Panel1->SetVisible(false);
        Panel2->SetVisible(true);
        SetHeight(239);
    }
}

// The values are copied before the modal result is set, so the register has them all when the
// dialog returns. Codes go over as the text of the fields, due dates as dates.
void TF_Fretes_CTRC_Titulo::B_OKClick(TObject* Sender) {
    if (TF_Fretes_CTRC* reg = Registro()) {
        reg->objeto_custo = Edit1->Text();
        reg->observacao = Memo1->Text();
        reg->observacao_receber = Memo2->Text();
        reg->vencimento_pagar = Vencimento_Pagar->Date();
        reg->objeto_custo_receber = Edit2->Text();
        reg->especie_cobranca_receber = Edit3->Text();
        reg->vencimento_receber = Vencimento_Receber->Date();
        reg->empenho_receber = Edit4->Text();
        reg->empenho_pagar = Edit5->Text();
    }
    TFilter::B_OKClick(Sender);
    SetActiveControl(nullptr);
    // Set after the base handler, so mrOk is the result that stands.
    SetModalResult(mrOk);
}

// Copies nothing, so the register keeps the values it had before the dialog.
void TF_Fretes_CTRC_Titulo::B_CancelaClick(TObject* Sender) {
    TFilter::B_CancelaClick(Sender);
    SetActiveControl(nullptr);
    SetModalResult(mrCancel);
}

// ---------------------------------------------------------------- exits

void TF_Fretes_CTRC_Titulo::Edit1Exit(TObject*) {
    Descreve(Edit1, Label2, "KALDO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO");
}

void TF_Fretes_CTRC_Titulo::Edit2Exit(TObject*) {
    Descreve(Edit2, Label4, "KALDO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO");
}

void TF_Fretes_CTRC_Titulo::Edit3Exit(TObject*) {
    Descreve(Edit3, Label6, "KALDO_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA");
}

// The text is tested twice because Descreve empties an unknown code. With the unified setting on,
// the exit stops there, since the account rule needs a number; with it at 0, ChecaEmpenho goes on
// with the empty code and gives its warnings.
void TF_Fretes_CTRC_Titulo::Edit4Exit(TObject*) {
    if (Edit4->Text().isEmpty()) return;
    Descreve(Edit4, Label10, "KALDO_GER.EMPENHO", "descricao", "codigo_empenho");
    if (Edit4->Text().isEmpty() && plano_contas_unificado != 0) return;   // no account to check
    ChecaEmpenho(Edit4);
}

// Follows the same path as Edit4Exit for the payable side, where the account rule acts on Edit1.
void TF_Fretes_CTRC_Titulo::Edit5Exit(TObject*) {
    if (Edit5->Text().isEmpty()) return;
    Descreve(Edit5, Label13, "KALDO_GER.EMPENHO", "descricao", "codigo_empenho");
    if (Edit5->Text().isEmpty() && plano_contas_unificado != 0) return;   // no account to check
    ChecaEmpenho(Edit5);
}

// The account rule and the active and financial checks of a commitment
// field; they inform and give the focus back, the value stays.
void TF_Fretes_CTRC_Titulo::ChecaEmpenho(TEdit* campo) {
    // The field itself tells the side: Edit4 is the receivable one, "R", and the other caller's
    // Edit5 is "P".
    const QString tipo = campo == Edit4 ? QStringLiteral("R") : QStringLiteral("P");
    if (plano_contas_unificado == 1) verifica_conta_contabil(tipo, campo->Text());
    const bool conta = plano_contas_unificado != 0;
    auto q = Temporaria(conta ? kEmpenhoConta : kEmpenho);
    TParam& codigo = q->ParamByName(QStringLiteral("CODIGO_EMPENHO"));
    if (campo->Text().isEmpty()) {
        // a code the look-up emptied: no row, both checks fail
        codigo.SetDataType(ftFloat);
        // The null keeps the numeric type given just before, so the comparison with the numeric
        // code still has a typed parameter.
        codigo.Clear();
    } else {
        codigo.SetAsFloat(StrToFloat(campo->Text()));
    }
    // Only the account query has this parameter; kEmpenho looks the commitment up without regard
    // to the company.
    if (conta) q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    q->Open();
    // No row reads as 0 in both values. The two tests below do not exclude each other, so a code
    // without a row brings both warnings, one after the other, while an active commitment that is
    // not financial brings only the second.
    const double ativo = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ATIVO"))->AsFloat();
    const double financeiro = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsFloat();
    auto volta = [this, campo] {
        if (campo == Edit4 || campo->CanFocus()) Foca(campo);
    };
    if (ativo == 0) {
        MessageDlg(conta ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        volta();
    }
    if (financeiro == 0) {
        MessageDlg(conta ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                         : QStringLiteral("Empenho não ativado para Financeiro!!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        volta();
    }
}

// Decides from the account whether the cost object of the same side is filled in, open to choice
// or not applicable. The code must convert to a number.
void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const QString& tipo, const QString& codigo) {
    Q_ContaContabil->Close();
    // CONTA is compared as text, so the code is brought to its plain numeric form first: "0415" is
    // searched as "415".
    Q_ContaContabil->ParamByName(QStringLiteral("CONTA")).SetAsString(FloatToStr(StrToFloat(codigo)));
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    Q_ContaContabil->Open();
    const bool receber = tipo == QLatin1String("R");
    TEdit* campo = receber ? Edit2 : Edit1;
    TLabel* rotulo = receber ? Label4 : Label2;
    TSpeedButton* botao = receber ? SpeedButton1 : SpeedButton17;
    // A cost object fixed by the cargo nature is left alone. The return comes after the query is
    // opened on purpose of order: PesquisaObjeto reads Q_ContaContabil after this call and needs
    // the row of the current account.
    if (Fixo(receber ? "OBJETO_CUSTO_RECEBER" : "OBJETO_CUSTO_PAGAR")) return;
    // An account that is not found reads as 0 throughout and so ends in the last branch.
    auto n = [this](const char* c) {
        return Q_ContaContabil->IsEmpty() ? 0.0 : Q_ContaContabil->FieldByName(QString::fromLatin1(c))->AsFloat();
    };
    // One possible cost object leaves nothing to choose: it is filled in with its description and
    // locked. This writes the label directly, with no need for the field's exit.
    if (n("POSSUI_CENTRO_CUSTO") == 1 && n("POSSUI_OBJETO_CUSTO") == 1) {
        campo->SetText(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsString());
        rotulo->SetCaption(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        botao->SetEnabled(false);
        campo->SetReadOnly(true);
    } else if (n("POSSUI_CENTRO_CUSTO") != 0) {
        // The account uses a cost centre but has no single object, for example a count of 0 or 3.
        // The user chooses, and what the field already holds is kept.
        botao->SetEnabled(true);
        campo->SetReadOnly(false);
    } else {
        // Without a cost centre, or without an account, a cost object does not apply: what was
        // there is removed and entry is blocked.
        campo->SetText(QString());
        rotulo->SetCaption(QString());
        botao->SetEnabled(false);
        campo->SetReadOnly(true);
    }
}

// Only informs and gives the focus back; the date that was entered stays in the field.
void TF_Fretes_CTRC_Titulo::Vencimento(TDateEdit* data) {
    if (data->Date() < DataHoraServidor()) {
        MessageDlg(QStringLiteral("Data Inválida para o Vencimento"), mtInformation, TMsgDlgButtons() << mbOK);
        Foca(data);
    }
}

void TF_Fretes_CTRC_Titulo::Vencimento_PagarExit(TObject*) { Vencimento(Vencimento_Pagar); }
void TF_Fretes_CTRC_Titulo::Vencimento_ReceberExit(TObject*) { Vencimento(Vencimento_Receber); }

// ---------------------------------------------------------------- searches

void TF_Fretes_CTRC_Titulo::Pesquisa(TEdit* campo, const QString& sql, int resultado, int coluna, int operador,
                                     void (TF_Fretes_CTRC_Titulo::*saida)(TObject*), const char* parametro,
                                     double valor) {
    // Without the shared search dialog the button does nothing and the field keeps its value.
    if (!F_PesquisaGlobal2) return;
    // The dialog keeps a parameter's value by name when it takes the text.
    TQuery* q = F_PesquisaGlobal2->Query;
    q->Close();
    q->SQL().SetText(sql);
    // A null name means the text has no parameter, and valor is then ignored.
    if (parametro) q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    const Variant v = F_PesquisaGlobal2->Open(sql, resultado, coluna, operador, pgWordSearch);
    // A null result leaves the field and its label untouched, and the exit is not run.
    if (VarIsNull(v)) return;
    // The exit is called right after, because text set from code does not trigger it; it fetches
    // the description and, for commitments, runs the checks.
    campo->SetText(v.toString());
    (this->*saida)(campo);
}

// With the unified chart the side's account rule runs first, and an account
// with several cost objects offers only its own.
void TF_Fretes_CTRC_Titulo::PesquisaObjeto(TEdit* campo, TEdit* empenho, const QString& tipo) {
    // The field decides which exit follows the choice, so the description lands in the label of
    // the right side.
    auto saida = campo == Edit1 ? &TF_Fretes_CTRC_Titulo::Edit1Exit : &TF_Fretes_CTRC_Titulo::Edit2Exit;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(tipo, empenho->Text());
        // Read after the rule above has opened the query for the current account. A count of 3
        // restricts the search to those 3 objects, less the inactive ones; 0 or 1 falls through to
        // the general list.
        if (!Q_ContaContabil->IsEmpty() &&
            Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsFloat() > 1) {
            Pesquisa(campo, QString::fromUtf8(kPesqObjetoConta), 1, 2, 2, saida, "CODIGO_CONTA_CONTABIL",
                     Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsFloat());
            return;
        }
    }
    Pesquisa(campo, QString::fromUtf8(kPesqObjeto), 1, 2, 2, saida);
}

// The letter must match the pair of fields, because verifica_conta_contabil chooses by it which
// cost object to fill or lock: "P" goes with Edit1 and Edit5, "R" with Edit2 and Edit4.
void TF_Fretes_CTRC_Titulo::SpeedButton17Click(TObject*) { PesquisaObjeto(Edit1, Edit5, QStringLiteral("P")); }
void TF_Fretes_CTRC_Titulo::SpeedButton1Click(TObject*) { PesquisaObjeto(Edit2, Edit4, QStringLiteral("R")); }

void TF_Fretes_CTRC_Titulo::SpeedButton2Click(TObject*) {
    Pesquisa(Edit3, QString::fromUtf8(kPesqEspecie), 1, 2, 2, &TF_Fretes_CTRC_Titulo::Edit3Exit);
}

void TF_Fretes_CTRC_Titulo::SpeedButton3Click(TObject*) {
    const bool u = plano_contas_unificado == 1;
    // The company is passed in both modes but bound only with the unified text, the only one of
    // the two that has the parameter.
    Pesquisa(Edit4, QString::fromUtf8(u ? kPesqEmpenhoUnificado : kPesqEmpenho), 2, 1, 2,
             &TF_Fretes_CTRC_Titulo::Edit4Exit, u ? "CODIGO_EMPRESA" : nullptr, Empresa());
}

// Same search as for the receivable side; the result goes to Edit5 and through its exit, which
// checks the commitment as payable.
void TF_Fretes_CTRC_Titulo::SpeedButton4Click(TObject*) {
    const bool u = plano_contas_unificado == 1;
    Pesquisa(Edit5, QString::fromUtf8(u ? kPesqEmpenhoUnificado : kPesqEmpenho), 2, 1, 2,
             &TF_Fretes_CTRC_Titulo::Edit5Exit, u ? "CODIGO_EMPRESA" : nullptr, Empresa());
}

} // namespace kaldo
