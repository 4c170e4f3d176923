/*
 * Copies the current title of the titles browse into a chosen number of further instalments.
 * B_OKClick does the whole run: it saves the editor if the title is being edited, then for each
 * instalment works out due date and number, checks for a duplicate and commits one insert. It
 * depends on the globals of the browse and its editor and does nothing without them. Since every
 * insert is committed by itself, a run that stops halfway keeps the instalments made so far, and
 * v_new_sequencial holds the key of the last one.
 */
#include "receivables/U_GerarParcelasContasReceber.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;

namespace {

// The number split of an instalment title: "/" counts as "-", "-" as the
// company's separator; PARCELA is what lies between the first and the second
// separator (or after the first), PREFIXO what lies before the first. A
// company without parameters gives no row: instalment 1, no prefix.
constexpr const char* kNumeracao = R"(SELECT /*PRG #6085*/ CASE WHEN X.I1 - 2 > 0 THEN substr(X.NUMERO_TITULO, 1, X.I1 - 2) END PREFIXO,
       CASE WHEN X.I2 > 0 THEN substr(X.NUMERO_TITULO, X.I2 + 2, 100) END SUFIXO,
       COALESCE(NULLIF(trim(CASE WHEN X.I2 >= X.I1 THEN substr(X.F, X.I1, X.I2 - X.I1 + 1)
                                 ELSE substr(X.F, X.I1, 100) END), ''), '1') PARCELA
  FROM (SELECT Y.NUMERO_TITULO, Y.F, Y.P1 + 1 I1,
               CASE WHEN Y.P1 > 0 AND strpos(substr(Y.F, Y.P1 + 1), Y.SEP) > 0
                    THEN Y.P1 + strpos(substr(Y.F, Y.P1 + 1), Y.SEP) ELSE 0 END - 1 I2
          FROM (SELECT Z.NUMERO_TITULO, Z.F, Z.SEP, strpos(Z.F, Z.SEP) P1
                  FROM (SELECT T.NUMERO_TITULO, P.SEPARADOR_SUFIXO_PARCELA SEP,
                               replace(replace(T.NUMERO_TITULO, '/', '-'), '-', P.SEPARADOR_SUFIXO_PARCELA) F
                          FROM KALDO_FIN.TITULO_RECEBER T
                          JOIN KALDO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                         WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE) Z) Y) X)";
// Counts titles equal in number, company, species, issue date and customer. The due date is not
// part of the comparison.
constexpr const char* kDuplicado = R"(SELECT /*PRG #6085*/ count(1) QTDE FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.NUMERO_TITULO = :NUMERO_TITULO AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO AND T.DATA_EMISSAO = :DATA_EMISSAO
   AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE)";
// One list serves both the INSERT and the SELECT, so the two cannot drift apart in order. The key,
// both due dates and the title number stay out of it because kInsereParcela supplies those itself;
// a column added here is copied unchanged from the source title.
#define KALDO_COLUNAS_PARCELA                                                                                             \
    "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE,\n"            \
    "  SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR,\n"  \
    "  SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_RECEBIDO,\n" \
    "  ORIGEM, JUSTIFICATIVA, USUARIO_BAIXA, COMISSAO, TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA,\n"      \
    "  NUMERO_TITULO_BANCO, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX,\n"                \
    "  CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,\n"               \
    "  BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO,\n"   \
    "  ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO"
// The copy of one instalment: the title's columns with its new key, due dates and number.
constexpr const char* kInsereParcela =
    "INSERT INTO KALDO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, NUMERO_TITULO,\n  "
    KALDO_COLUNAS_PARCELA ")\nSELECT :NOVO, CAST(:VENCIMENTO AS timestamp), CAST(:VENCIMENTO AS timestamp), :NUMERO_TITULO,\n  "
    KALDO_COLUNAS_PARCELA "\n  FROM KALDO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE";
#undef KALDO_COLUNAS_PARCELA

// Returns an unopened query owned by the caller, so it also goes away when a handler leaves by
// return or exception.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

} // namespace

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_GerarParcelasContasReceber"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Receber"));
    SetClientWidth(330);
    SetClientHeight(280);
    auto* painel = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    Label1 = Rotulo(this, painel, "Label1", "Parcelas", {12, 14, 60, 13});
    Edit1 = Make<TEdit>(this, painel, QStringLiteral("Edit1"), {100, 10, 60, 21});
    AdrockRadioGroup1 = Make<TRadioGroup>(this, painel, QStringLiteral("AdrockRadioGroup1"), {12, 40, 148, 60});
    AdrockRadioGroup1->SetCaption(QStringLiteral("Vencimento"));
    AdrockRadioGroup1->Items()->Add(QStringLiteral("Fixo"));
    AdrockRadioGroup1->Items()->Add(QStringLiteral("Projeção Dias"));
    Label2 = Rotulo(this, painel, "Label2", "Prazo", {172, 62, 40, 13});
    Label3 = Rotulo(this, painel, "Label3", "", {214, 62, 90, 13});
    Edit2 = Make<TEdit>(this, painel, QStringLiteral("Edit2"), {214, 58, 50, 21});
    Edit2->SetText(QStringLiteral("30"));
    Label4 = Rotulo(this, painel, "Label4", "Valor Parcela", {12, 114, 90, 13});
    Label7 = Rotulo(this, painel, "Label7", "", {120, 114, 110, 13});
    Label5 = Rotulo(this, painel, "Label5", "Valor Total Parcela", {12, 136, 110, 13});
    Label8 = Rotulo(this, painel, "Label8", "", {130, 136, 110, 13});
    Label6 = Rotulo(this, painel, "Label6", "Valor Contrato", {12, 158, 90, 13});
    DBText1 = Make<TDBText>(this, painel, QStringLiteral("DBText1"), {130, 158, 110, 13});
    DBText1->SetDataField(QStringLiteral("VALOR"));
    B_OK = Make<TSpeedButton>(this, painel, QStringLiteral("B_OK"), {12, 190, 90, 25});
    B_OK->SetCaption(QStringLiteral("&OK"));
    B_OK->SetHint(QStringLiteral("Grava e fecha a tela"));
    B_OK->SetShowHint(true);

    AdrockRadioGroup1->OnClick = Method(this, &TF_GerarParcelasContasReceber::AdrockRadioGroup1Click);
    Edit1->OnExit = Method(this, &TF_GerarParcelasContasReceber::Edit1Exit);
    B_OK->OnClick = Method(this, &TF_GerarParcelasContasReceber::B_OKClick);
    OnShow = Method(this, &TF_GerarParcelasContasReceber::FormShow);
}

TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() {
    // Another instance may have taken the global over; only its own entry is cleared.
    if (F_GerarParcelasContasReceber == this) F_GerarParcelasContasReceber = nullptr;
}

void TF_GerarParcelasContasReceber::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    // Zero means that no instalment has been created since the form was shown.
    v_new_sequencial = 0;
    // Brings the term controls in line with the current choice before the user clicks anything.
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(TObject*) {
    // Item 0 is the fixed due date, which needs no number of days, so Edit2 is hidden and Label3
    // takes its place.
    const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
    Label3->SetVisible(fixo);
    Edit2->SetVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit(TObject*) {
    if (!Edit1->Text().isEmpty()) return;
    MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, TMsgDlgButtons() << mbOK);
    // Returns the focus to the count after the message, as the generator cannot run without it.
    if (Edit1->CanFocus()) SetActiveControl(Edit1);
}

void TF_GerarParcelasContasReceber::B_OKClick(TObject*) {
    // 1.
    if (Edit1->Text().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, TMsgDlgButtons() << mbOK);
        if (Edit1->CanFocus()) SetActiveControl(Edit1);
        return;
    }
    // A text that is not a whole number raises the conversion error here, before the confirmation
    // and before anything is written.
    const long long n = StrToInt(Edit1->Text());
    // 2.
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes) return;
    // Both forms are needed: the browse supplies the source record, the editor the starting due
    // date.
    TF_Titulo_Receber_Novo* browse = F_Titulo_Receber_Novo;
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe;
    if (!browse || !editor) return;
    // Still the browse's live query, not a copy. A title in edit or insert state is saved first
    // because the inserts below copy the row from the database, not from the form.
    TQuery* t = browse->Q_Titulo_Receber;
    // 3.
    if (t->State() == dsEdit || t->State() == dsInsert) editor->Grava();
    // 4.
    TDateTime d = StrToDate(editor->AdrockDBDateTimeEdit2->Text());
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    double p = 0;
    QString prefixo;
    // 5.
    for (long long k = 1; k <= n; ++k) {
        // With the days option the step accumulates: starting from 10 January with 30 days, the
        // first copy falls due on 9 February and the second on 11 March in a year of 365 days.
        // With the fixed option each copy keeps the starting date.
        if (AdrockRadioGroup1->ItemIndex() == 1) d = d + static_cast<double>(StrToInt(Edit2->Text()));
        // The key is kept apart until its title exists: a run stopped by the
        // duplicate check leaves the last title created as the one to show.
        const double novo = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_RECEBER"));
        // The source stays the browse's current title through the whole run; later copies are not
        // made from earlier ones.
        const double s = t->FieldByName(QStringLiteral("chave"))->AsFloat();
        if (k == 1) {
            // The number is split only for the first copy; after that p simply counts on. With "-"
            // as separator, "1234-2" gives the prefix "1234" and PARCELA "2", so the first copy is
            // instalment 3 and the next one 4. For "1234-2-A" the part between the separators is
            // again "2".
            auto q = Consulta(kNumeracao);
            q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(s);
            q->Open();
            prefixo = q->FieldByName(QStringLiteral("PREFIXO"))->AsString();
            long long lido = 0;
            // A part that is not a whole number restarts the count at 1.
            p = TryStrToInt(q->FieldByName(QStringLiteral("PARCELA"))->AsString(), lido) ? static_cast<double>(lido) + 1 : 1;
        } else {
            p = p + 1;
        }
        // Receives the prefix and the instalment number and leaves the composed title number in
        // v_numero_titulo, which the duplicate check and the insert both use.
        FormataNumeroTituloReceber(prefixo, QString(), QString(), v_numero_titulo, p,
                                   t->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
        // 6.
        auto dup = Consulta(kDuplicado);
        dup->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(v_numero_titulo);
        dup->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(t->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
        dup->ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
            .SetAsFloat(t->FieldByName(QStringLiteral("sequencial_especie_titulo"))->AsFloat());
        dup->ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(t->FieldByName(QStringLiteral("data_emissao"))->AsDateTime());
        dup->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(t->FieldByName(QStringLiteral("codigo_cliente"))->AsFloat());
        dup->Open();
        // Stops the whole run, not just this instalment. Copies already committed remain, and the
        // success message is not shown.
        if (dup->FieldByName(QStringLiteral("QTDE"))->AsFloat() > 0) {
            MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                                      "emissão, espécie e empresa!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            return;
        }
        // 7.
        InsereClausulaIn(33, Variant(novo));
        // 8. One committed insert per instalment.
        try {
            // The database copies the row itself; only the key, the due date and the number come
            // from here. The due date fills both the original and the current due date column.
            auto ins = Consulta(kInsereParcela);
            ins->ParamByName(QStringLiteral("NOVO")).SetAsFloat(novo);
            ins->ParamByName(QStringLiteral("VENCIMENTO")).SetAsDateTime(d);
            ins->ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(v_numero_titulo);
            ins->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(s);
            ins->ExecSQL();
            // Commits only when a transaction is open.
            if (db->InTransaction()) db->CommitPoint();
            // Set after the commit, so the field names a title only once its insert went through.
            v_new_sequencial = novo;
        } catch (...) {
            // A failed insert resets the key to 0, even if earlier instalments were committed, and
            // the error goes on to the caller.
            v_new_sequencial = 0;
            throw;
        }
    }
    // 6.
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtWarning, TMsgDlgButtons() << mbOK);
    if (Edit1->CanFocus()) SetActiveControl(Edit1);
}

} // namespace kaldo
