// The payable-title detail's "Modalidade Pagamento": how the title is paid,
// one stored row per payment instruction (paying bank, form of posting,
// amount, payee account, boleto, tax or PIX data), typed in the
// payment-modality dialog; the defaults of a new row, the per-bank checks
// before one is stored and the title's amount not yet covered by rows.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h"

#include "core/CheckDocumentos.h"
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <cfenv>
#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace msql = sql_modalidade;

namespace {

// Keeps a title's payment rows and the amount they leave uncovered in step. CriaModalidades wires
// the queries, grid, buttons and dialog; AbreModalidades reopens both queries, and the opening of
// the rows recomputes the uncovered amount and may store the title. The button handlers finish
// through AbreModalidades, so the figures follow an insert, a change or a delete. A new row gets
// its defaults in the AfterInsert handler and is checked in BeforePost, where a failed check shows
// a message and aborts, leaving the row unposted. browse_->utiliza_devolucao decides whether the
// buttons drive the query directly or through the dialog's own methods.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
// A null number reads as 0, so a caller that must tell the two apart tests IsNull first, as
// BeforePost does for the bank codes.
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }
QString S(TDataSet* d, const char* c) { return F(d, c)->AsString(); }

// Tested before the title's fields are written, since a data set that is only browsing refuses
// writes.
bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// Moving the focus is a courtesy: a null or unfocusable control, or a SetFocus that fails, must
// not replace the message and the Abort that belong to the caller.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Stops the running operation: Abort raises a silent exception, so a post under way does not
// happen and no second message appears. The focus is moved before it because nothing after Abort
// runs. Code below a call can rely on the check having passed.
[[noreturn]] void Para(const QString& msg, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Foca(foco);
    Abort();
}

// Cents, a half going to the even cent.
double CentavosPar(double v) {
    // The rounding mode belongs to the whole thread, so the one in force is saved here and put
    // back before returning.
    const int antes = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // With 0.125 the product is 12.5 and the result 0.12; with 0.375 it is 37.5 and the result
    // 0.38.
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(antes);
    return r;
}

QString DuasCasas(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// The match is on the exact text, so "1" is not "01"; the lists have to use the two-digit codes as
// stored.
bool Em(const QString& v, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (v == QLatin1String(c)) return true;
    return false;
}

// A field holding only spaces counts as empty, like a null one.
bool Vazio(TDataSet* d, const char* c) { return F(d, c)->IsNull() || S(d, c).trimmed().isEmpty(); }

TF_Titulo_Pagar_Detalhe_Modalidade* Dialogo() { return F_Titulo_Pagar_Detalhe_Modalidade; }

const QString kDinheiroModalidade = QStringLiteral("##,###,##0.00");

} // namespace

// Expects TabSheet4 and browse_ to be set already. The event handlers are attached before the
// first opening, so that opening formats the fields and computes the uncovered amount as later
// ones do.
void TF_Titulo_Pagar_Detalhe::CriaModalidades() {
    auto consulta = [this](const char* nome, const char* texto) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(texto));
        return q;
    };
    Q_Titulo_Modalidade = consulta("Q_Titulo_Modalidade", msql::kTituloModalidade);
    // With cached updates a posted or deleted row stays in memory until ApplyUpdates, which then
    // runs the matching statement of Upd_Titulo_Modalidade.
    Q_Titulo_Modalidade->SetCachedUpdates(true);
    Q_Titulo_Modalidade->SetRequestLive(true);
    Upd_Titulo_Modalidade = Make<TUpdateSQL>(this, QStringLiteral("Upd_Titulo_Modalidade"));
    Upd_Titulo_Modalidade->InsertSQL().SetText(QString::fromUtf8(msql::kInsert));
    Upd_Titulo_Modalidade->ModifySQL().SetText(QString::fromUtf8(msql::kModify));
    Upd_Titulo_Modalidade->DeleteSQL().SetText(QString::fromUtf8(msql::kDelete));
    Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade->AfterOpen = Method(this, &TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen);
    Q_Titulo_Modalidade->AfterInsert = Method(this, &TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert);
    Q_Titulo_Modalidade->BeforePost = Method(this, &TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost);
    DS_Titulo_Modalidade = Make<TDataSource>(this, QStringLiteral("DS_Titulo_Modalidade"));
    DS_Titulo_Modalidade->SetDataSet(Q_Titulo_Modalidade);
    // The totals have a query of their own so that they can be read again while a row is being
    // inserted or posted, without closing the query that row lives in.
    Q_Total_Modalidade = consulta("Q_Total_Modalidade", msql::kTotalModalidade);

    TWinControl* aba = TabSheet4;
    pnlValorCarteira = Make<TPanel>(this, aba, QStringLiteral("pnlValorCarteira"), {8, 8, 260, 30});
    pnlValorCarteira->SetCaption(QString());
    auto* rotulo = Make<TLabel>(this, pnlValorCarteira, QStringLiteral("Label_ValorCarteira"), {8, 7, 100, 16});
    rotulo->SetCaption(QStringLiteral("Valor Carteira"));
    DBText_ValorCarteira = Make<TDBText>(this, pnlValorCarteira, QStringLiteral("DBText_ValorCarteira"), {110, 7, 140, 16});
    // Bound to the title's own data source, so the text follows VALOR_CARTEIRA as the AfterOpen
    // handler writes it.
    DBText_ValorCarteira->SetDataSource(browse_->DS_TituloPagar);
    DBText_ValorCarteira->SetDataField(QStringLiteral("VALOR_CARTEIRA"));
    DBText_ValorCarteira->SetAlignment(taRightJustify);

    auto botao = [this, aba](const char* nome, const char* texto, int x) {
        auto* b = Make<TSpeedButton>(this, aba, QString::fromLatin1(nome), {x, 12, 85, 22});
        b->SetCaption(QString::fromUtf8(texto));
        return b;
    };
    SpeedButton1 = botao("SpeedButton1", "Ad&iciona", 290);
    SpeedButton2 = botao("SpeedButton2", "&Modifica", 380);
    SpeedButton3 = botao("SpeedButton3", "Excl&ui", 470);

    DBGrid3 = Make<TDBGrid>(this, aba, QStringLiteral("DBGrid3"), {8, 44, 980, 300});
    DBGrid3->SetDataSource(DS_Titulo_Modalidade);
    // The grid takes no typing; rows change through the dialog, which the double click opens as
    // the modify button does.
    DBGrid3->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"CODIGO_BANCO_MODALIDADE", "Banco", 50}, Coluna{"MODALIDADE_PAGAMENTO", "Modalidade", 75},
                            Coluna{"DESCRICAO_MODALIDADE", "Descrição", 230}, Coluna{"VALOR", "Valor", 100},
                            Coluna{"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 110},
                            Coluna{"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 120},
                            Coluna{"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 45},
                            Coluna{"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 110},
                            Coluna{"DIGITO_CONTA_FORNECEDOR", "Dígito", 45}}) {
        TColumn* col = DBGrid3->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    DBGrid3->OnDblClick = [this](TObject* s) {
        if (SpeedButton2->Enabled()) SpeedButton2Click(s);
    };

    PopupMenuModalidade = Make<TPopupMenu>(this, QStringLiteral("PopupMenuModalidade"));
    // The menu gives the buttons their keys: Insert, Enter and Ctrl+Delete. Its handlers test the
    // button's enabled state, because a shortcut would otherwise run an action whose button is
    // greyed.
    AdicionaModalidade1 = NovoItemMenu(this, PopupMenuModalidade, QStringLiteral("AdicionaModalidade1"), QStringLiteral("Ad&iciona"), VK_INSERT);
    ModificaModalidade1 = NovoItemMenu(this, PopupMenuModalidade, QStringLiteral("ModificaModalidade1"), QStringLiteral("&Modifica"), VK_RETURN);
    ExcluiModalidade1 =
        NovoItemMenu(this, PopupMenuModalidade, QStringLiteral("ExcluiModalidade1"), QStringLiteral("Excl&ui"), scCtrl | VK_DELETE);
    DBGrid3->SetPopupMenu(PopupMenuModalidade);

    SpeedButton1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::SpeedButton3Click);
    AdicionaModalidade1->OnClick = [this](TObject* s) {
        if (SpeedButton1->Enabled()) SpeedButton1Click(s);
    };
    ModificaModalidade1->OnClick = [this](TObject* s) {
        if (SpeedButton2->Enabled()) SpeedButton2Click(s);
    };
    ExcluiModalidade1->OnClick = [this](TObject* s) {
        if (SpeedButton3->Enabled()) SpeedButton3Click(s);
    };

    // The dialog is the detail's own, released with it.
    F_Titulo_Pagar_Detalhe_Modalidade = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
}

// Reopens both queries for the current title, whose key is read once so that they cannot differ.
// The rows open last because their AfterOpen handler does the real work; calling this method can
// therefore change and even store the title.
void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
    const Variant chave = F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value();
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Total_Modalidade->Open();
    Q_Titulo_Modalidade->Close();
    Q_Titulo_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Titulo_Modalidade->Open();
}

// Works out what the rows leave uncovered. With 1000 due, 200 paid without a row, 500 posted in
// rows and 100 of those rejected, a is 800, lancado 400 and descoberto 400: adding stays enabled
// unless the invoice is closed, and VALOR_CARTEIRA becomes 400 if the title is being edited.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TDataSet* DataSet) {
    TDataSet* t = Titulo();
    // 1.
    for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(kDinheiroModalidade);
    if (auto* f = dynamic_cast<TDateTimeField*>(DataSet->FindField(QStringLiteral("HORA_CONSULTA_SALDO"))))
        f->SetDisplayFormat(QStringLiteral("hh:nn"));
    // 2. What is due today less what was paid without a row.
    const double a = ValorLiquidoCalculado() - ValorBaixadoSemModalidade();
    ReabreBaixa();
    // 3.
    const bool vazio = DataSet->IsEmpty();
    // The totals come as columns of the rows themselves, so with no row there is nothing to read
    // and nothing has been posted.
    const double lancado = vazio ? 0 : N(DataSet, "VALOR_TOTAL_LANCADO") - N(DataSet, "VALOR_TOTAL_REJEITADO");
    const double descoberto = a - lancado;
    // 4.
    SpeedButton1->SetEnabled(descoberto > 0 && !v_nota_entrada_fechado);
    // 5.
    if (F(t, "DATA_BAIXA")->IsNull() && (vazio || a > 0)) {
        // Rows beyond the amount due would give a negative figure, such as 800 - 900 = -100; the
        // title then gets 0.
        const double carteira = std::max(0.0, vazio ? a : descoberto);
        if (EmEdicao(t)) {
            F(t, "VALOR_CARTEIRA")->SetAsFloat(carteira);
            // Run right after the write, and before the store below, so that the title is stored
            // with its net value worked out from the new figure.
            Calcula_Valor_Liquido();
            // A title shown only for viewing is never written.
            if (t->State() == dsEdit && AtivaOuDesativa) {
                // The flag is raised only for the store below and only when there are no rows.
                // Both ways out lower it again, the failing one before passing the exception on;
                // left raised, it would reach later, unrelated stores.
                if (vazio) browse_->v_atualiza_modalidade = true;
                try {
                    GuardaTituloParaLinha();
                } catch (...) {
                    browse_->v_atualiza_modalidade = false;
                    throw;
                }
                browse_->v_atualiza_modalidade = false;
            }
        }
    }
    // 6.
    edtFavorecido->SetEnabled(vazio && AtivaOuDesativa);
    btnFavorecido->SetEnabled(vazio && AtivaOuDesativa);
}

// Fills a new row before the dialog shows it: its key, the link to the title, mode "01" with its
// description, zero amounts, the amount still to be covered and the account type of the supplier.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TDataSet* DataSet) {
    TDataSet* t = Titulo();
    F(DataSet, "ID_TITULO_PAGAR_MODALIDADE")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    F(DataSet, "SEQUENCIAL_TITULO_PAGAR")->SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    F(DataSet, "MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("01"));
    F(DataSet, "DESCRICAO_MODALIDADE")->SetAsString(QStringLiteral("Crédito Conta Corrente"));
    F(DataSet, "VALOR_RECEITA_BRUTA_ACUMULADA")->SetAsFloat(0);
    F(DataSet, "PAGAMENTO_FGTS")->SetAsFloat(0);
    F(DataSet, "VALOR_OUTRAS_ENTIDADES")->SetAsFloat(0);
    F(DataSet, "CODIGO_INDICE")->SetAsFloat(1);
    // The updated value less the rows still to be paid (rejected ones do not count).
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Total_Modalidade->Open();
    // Rows already settled are taken out of the total first. With 1000 updated, 600 in rows and
    // 250 of them settled, the new row proposes 1000 - (600 - 250) = 650.
    F(DataSet, "VALOR")->SetAsFloat(N(t, "VALOR_ATUALIZADO") -
                                    (N(Q_Total_Modalidade, "VALOR_TOTAL") - N(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA")));
    // A local query, released on leaving the method.
    TQuery tipo;
    tipo.SetDatabaseName(QStringLiteral("Data_Base"));
    tipo.SQL().SetText(QString::fromUtf8(msql::kTipoContaFornecedor));
    tipo.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(F(t, "CODIGO_FORNECEDOR")->Value());
    tipo.Open();
    // Only a stored "2" selects that type; a supplier without a row, or with another value, gets
    // "1".
    const bool poupanca = !tipo.IsEmpty() && tipo.Fields()[0]->AsString() == QLatin1String("2");
    F(DataSet, "TIPO_CONTA")->SetAsString(poupanca ? QStringLiteral("2") : QStringLiteral("1"));
}

// Checks the payee's CNPJ or CPF and stops the post when it is invalid. It returns without a check
// unless the setting validar_cnpj_cpf reads as the number 1.
void TF_Titulo_Pagar_Detalhe::VerificaDocumentoFavorecido() {
    TDataSet* m = Q_Titulo_Modalidade;
    bool ok = false;
    // A blank or non-numeric setting leaves ok false, which turns the check off and raises no
    // error.
    const double validar = BuscaConfiguracao(QStringLiteral("validar_cnpj_cpf")).toDouble(&ok);
    if (!ok || validar != 1) return;
    const QString documento = S(m, "CNPJ_CPF_FAVORECIDO").trimmed();
    // With neither a name nor a document there is no payee to check. A name alone goes on.
    if (S(m, "RAZAO_SOCIAL_FAVORECIDO").trimmed().isEmpty() && documento.isEmpty()) return;
    // Only "J" is checked as a CNPJ; any other value, a blank one included, is checked as a CPF.
    if (S(m, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        TCheckCGC cgc;
        cgc.SetCGC(documento);
        if (documento.isEmpty() || !cgc.Valid()) Para(QStringLiteral("CNPJ do Favorecido inválido !"), mtError);
    } else {
        TCheckCPF cpf;
        cpf.SetCPF(documento);
        if (!cpf.Valid()) Para(QStringLiteral("CPF do Favorecido inválido !"), mtError);
    }
}

// Checks the two PIX modes, 45 by key and 47 by QR code, and returns at once for others. It also
// rewrites TIPO_CONTA, so it is more than a test. The bank only adds the account type to the
// required fields and to the message.
void TF_Titulo_Pagar_Detalhe::VerificaPix(int banco) {
    TDataSet* m = Q_Titulo_Modalidade;
    const QString modalidade = S(m, "MODALIDADE_PAGAMENTO");
    const bool chave = modalidade == QLatin1String("45");
    if (!chave && modalidade != QLatin1String("47")) return;
    const QString quebra = QStringLiteral("\r\n");
    // The key is examined only once its type is chosen; a missing type is caught by the required
    // fields below.
    if (chave && !Vazio(m, "TIPO_CHAVE")) {
        const QString tipo = S(m, "TIPO_CHAVE");
        const QString pix = S(m, "CHAVE_PIX");
        if (pix.trimmed().isEmpty())
            Para(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."), mtWarning);
        // For an e-mail key the only test is that it contains an "@".
        if (tipo == QLatin1String("02") && !pix.contains(QLatin1Char('@')))
            Para(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto") + quebra + QStringLiteral("Favor verificar."), mtError);
        // Punctuation counts: "111.444.777-35" has 14 characters.
        const int tamanho = pix.trimmed().size();
        if (tipo == QLatin1String("03") && tamanho != 11 && tamanho != 14)
            Para(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!") + quebra + QStringLiteral("Favor verificar."),
                 mtError);
    }
    const QString conta = S(m, "TIPO_CONTA");
    // New rows start with "1" or "2", and the PIX modes use two digits, so "1" becomes "01". A
    // later post leaves it alone, since "01" matches neither value.
    if (conta == QLatin1String("1") || conta == QLatin1String("2")) F(m, "TIPO_CONTA")->SetAsString(QLatin1Char('0') + conta);
    const bool bradesco = banco == 237;
    bool falta = false;
    QString msg;
    if (chave) {
        // The missing fields are gathered into one flag, so the user gets a single message naming
        // the full set and not one message per field. TIPO_CONTA counts only for bank 237.
        falta = Vazio(m, "TIPO_CHAVE") || Vazio(m, "CHAVE_PIX") || Vazio(m, "FINALIDADE_DOC") || (bradesco && Vazio(m, "TIPO_CONTA"));
        msg = bradesco ? QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.")
                       : QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.");
    } else {
        falta = Vazio(m, "PIX_QRCODE") || Vazio(m, "FINALIDADE_DOC") || (bradesco && Vazio(m, "TIPO_CONTA"));
        msg = bradesco ? QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.")
                       : QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.");
    }
    if (falta) Para(msg + quebra + QStringLiteral("Favor Verificar!"), mtWarning);
}

// Runs the checks in a fixed order before a row is posted: the paying bank's own rules, the total
// against the title, the boleto amount, the digits, then the limits that depend on the bank. Some
// steps also fill or clear fields, and those changes stay in the row being edited when a later
// check stops the post.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TDataSet* DataSet) {
    TDataSet* t = Titulo();
    TDataSet* m = DataSet;
    TF_Titulo_Pagar_Detalhe_Modalidade* dlg = Dialogo();
    const QString modalidade = S(m, "MODALIDADE_PAGAMENTO");
    // Text that is not a number gives 0, which lies in none of the ranges or cases tested below.
    const int numero = modalidade.toInt();
    // A null bank becomes -1, so it matches no bank rule and is refused further down.
    const int banco = F(m, "CODIGO_BANCO_MODALIDADE")->IsNull() ? -1 : F(m, "CODIGO_BANCO_MODALIDADE")->AsInteger();
    auto entre = [numero](int de, int ate) { return numero >= de && numero <= ate; };
    // 1.
    switch (banco) {
    // PIX is checked before the document here and after it for bank 341, which decides the message
    // shown when both are wrong.
    case 237:
        VerificaPix(237);
        VerificaDocumentoFavorecido();
        break;
    case 399:
        if (S(m, "FINALIDADE_DOC") != QLatin1String("22")) VerificaDocumentoFavorecido();
        break;
    case 1:
        // The modes listed skip the document check: for this bank 22 lies in 21 to 24 and is
        // skipped, while 20 is checked.
        if (!(numero == 11 || entre(16, 18) || entre(21, 24))) VerificaDocumentoFavorecido();
        break;
    case 275:
        if (!(entre(16, 18) || entre(22, 27))) VerificaDocumentoFavorecido();
        break;
    case 409:
        if (!entre(5, 7)) VerificaDocumentoFavorecido();
        break;
    case 341:
        if (!(entre(16, 19) || numero == 22 || numero == 25 || numero == 27 || numero == 28)) VerificaDocumentoFavorecido();
        VerificaPix(341);
        break;
    default: break;
    }
    // 2.
    if (dlg) dlg->SetaValorCampoBoleto(true);
    // 3.
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Total_Modalidade->Open();
    // The total is read again from the stored rows, less those already settled, and does not yet
    // hold the change being posted.
    double total = N(Q_Total_Modalidade, "VALOR_TOTAL") - N(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA");
    TField* valor = F(m, "VALOR");
    if (m->State() == dsEdit) {
        bool ok = false;
        // The stored total already counts this row's former amount, so that is taken out before
        // the new one is added: a total of 600 with a row going from 200 to 300 gives 600 - 200 +
        // 300 = 700. A null former amount counts as 0, and an inserted row is simply added.
        const double antes = valor->OldValue().toDouble(&ok);
        total = total - (ok ? antes : 0) + valor->AsFloat();
    } else {
        total += valor->AsFloat();
    }
    // Both sides are rounded to cents first, so leftovers of floating-point sums cannot refuse a
    // row. Rows that cover the title exactly pass.
    if (CentavosPar(N(t, "VALOR_LIQUIDO")) < CentavosPar(total))
        Para(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), mtWarning, dlg ? dlg->DBEdit1 : nullptr);
    // 4.
    if (F(m, "CODIGO_BANCO_FORNECEDOR")->IsNull() || F(m, "CODIGO_BANCO_FORNECEDOR")->AsInteger() != 33) {
        const double documento = N(m, "VALOR_DOCUMENTO");
        const QString boleto = DuasCasas(documento);
        // A boleto amount that rounds to zero cents means there is none to compare, as with 0.004.
        // Otherwise one match among VALOR, VALOR_ABERTO and VALOR_ATUALIZADO is enough.
        if (std::round(documento * 100) > 0 && boleto != DuasCasas(N(t, "VALOR")) && boleto != DuasCasas(N(t, "VALOR_ABERTO")) &&
            boleto != DuasCasas(N(t, "VALOR_ATUALIZADO")))
            Para(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"),
                 mtWarning, dlg ? dlg->DBComboBox1 : nullptr);
    }
    // 5.
    if (!F(m, "CODIGO_BANCO_FORNECEDOR")->IsNull() && F(m, "CODIGO_BANCO_FORNECEDOR")->AsInteger() == 237 && modalidade == QLatin1String("31")) {
        const QString conta = S(m, "CONTA_CORRENTE_FORNECEDOR");
        // Punctuation is refused before the digits are worked out, since the account goes to
        // DigitoAgenciaConta as it stands.
        if (conta.contains(QLatin1Char('.')) || conta.contains(QLatin1Char('-')))
            Para(QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                     QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"),
                 mtWarning);
        // Both check digits are replaced by calculated ones, whatever the row held before.
        F(m, "DIGITO_AGENCIA_FORNECEDOR")->SetAsString(DigitoAgenciaConta(S(m, "CODIGO_AGENCIA_FORNECEDOR")));
        F(m, "DIGITO_CONTA_FORNECEDOR")->SetAsString(DigitoAgenciaConta(conta));
    }
    // 6.
    if (banco < 0) Para(QStringLiteral("É necessário informar o Banco! "), mtError);
    // 7.
    if (banco == 399) {
        // A payee without a bank code counts as another bank, so the modes reserved for the same
        // bank are refused for it.
        const bool mesmo = !F(m, "CODIGO_BANCO_FORNECEDOR")->IsNull() && F(m, "CODIGO_BANCO_FORNECEDOR")->AsInteger() == 399;
        if (Em(modalidade, {"01", "02", "05", "07", "34", "30"}) && !mesmo)
            Para(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"), mtWarning);
        if (Em(modalidade, {"03", "31"}) && mesmo)
            Para(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"), mtWarning);
    }
    // 8.
    if (banco == 33 && !Em(modalidade, {"11", "30", "31"})) F(m, "CODIGO_BARRA_BOLETO")->Clear();
    // 9. and 10.
    auto boletoCompleto = [m] {
        // A date stored as 0, the zero of TDateTime, counts as missing like a null one.
        auto semData = [m](const char* c) { return F(m, c)->IsNull() || F(m, c)->AsFloat() == 0; };
        if (Vazio(m, "CODIGO_BARRA_BOLETO"))
            Para(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."), mtError);
        if (semData("DATA_VENCIMENTO_BOLETO"))
            Para(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), mtError);
        if (semData("DATA_PAGAMENTO_BOLETO"))
            Para(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), mtError);
    };
    // The dialog's layout wins whenever the dialog exists; the row's own field is read only
    // without it.
    const bool cnab240 = (dlg ? dlg->leiaute_pagfor : S(m, "LEIAUTE_PAGFOR")) == QLatin1String("CNAB 240");
    if (banco == 237 && cnab240) {
        // Filled only when null, so a bank already chosen is kept.
        if (F(m, "CODIGO_BANCO")->IsNull()) F(m, "CODIGO_BANCO")->SetValue(F(m, "CODIGO_BANCO_MODALIDADE")->Value());
        if (modalidade == QLatin1String("11")) boletoCompleto();
    }
    if (banco == 756) {
        // Bank 756 has no case in the switch above, so its document check runs here, after the
        // checks on the amounts.
        VerificaDocumentoFavorecido();
        if (F(m, "CODIGO_BANCO")->IsNull()) F(m, "CODIGO_BANCO")->SetValue(F(m, "CODIGO_BANCO_MODALIDADE")->Value());
        if (modalidade == QLatin1String("11")) boletoCompleto();
        // The tax reference and the INSS parameters are kept only for mode 16. Clearing them for
        // the rest removes what a row changed from 16 to another mode would still carry.
        if (modalidade != QLatin1String("16"))
            for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                  "ID_PARAMETRO_PAGAMENTO_INSS"})
                F(m, c)->Clear();
    }
}

// The title stored first when it is being inserted (light store in return mode), then edited again.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TObject*) {
    TDataSet* t = Titulo();
    // The title must already be in edit or insert, because the handler stores it and relies on it
    // being editable afterwards.
    if (!SpeedButton1->Enabled() || !EmEdicao(t)) return;
    TF_Titulo_Pagar_Detalhe_Modalidade* dlg = Dialogo();
    if (browse_->utiliza_devolucao) {
        Gravar(t);
        // Insert fires the AfterInsert handler, so the defaults are in place before the dialog
        // opens.
        Q_Titulo_Modalidade->Insert();
        dlg->ShowModal();
    } else {
        Grava();
        // The store may leave the title browsing, so it is put back into edit before the dialog
        // opens.
        if (!EmEdicao(t)) t->Edit();
        dlg->NovoRegistro(Q_Titulo_Modalidade);
    }
    // The AfterOpen handler writes VALOR_CARTEIRA only to a title in edit, so the state is
    // restored before the rows reopen. With the invoice closed the title is left as it is.
    if (!v_nota_entrada_fechado && !EmEdicao(t)) t->Edit();
    AbreModalidades();
}

// Opens the current row in the dialog; an empty list ends it at once. Unlike adding, it stores the
// title first only when that is still being inserted, since a title under edit is already stored.
void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TObject*) {
    TDataSet* t = Titulo();
    if (Q_Titulo_Modalidade->IsEmpty()) return;
    TF_Titulo_Pagar_Detalhe_Modalidade* dlg = Dialogo();
    if (t->State() == dsInsert) {
        if (browse_->utiliza_devolucao) Gravar(t);
        else {
            Grava();
            if (!EmEdicao(t)) t->Edit();
        }
    }
    if (browse_->utiliza_devolucao) {
        Q_Titulo_Modalidade->Edit();
        dlg->ShowModal();
    } else {
        dlg->AlteraRegistro(Q_Titulo_Modalidade);
    }
    AbreModalidades();
}

// Removes the current row, directly in return mode and through the dialog's ExcluiRegistro
// otherwise.
void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TObject*) {
    if (!SpeedButton3->Enabled() || Q_Titulo_Modalidade->IsEmpty()) return;
    if (browse_->utiliza_devolucao) {
        // Delete only marks the row in the cache; ApplyUpdates runs the delete statement and
        // CommitUpdates then empties the cache. In another order the row would stay stored and
        // come back at the next opening.
        Q_Titulo_Modalidade->Delete();
        Q_Titulo_Modalidade->ApplyUpdates();
        Q_Titulo_Modalidade->CommitUpdates();
    } else {
        Dialogo()->ExcluiRegistro(Q_Titulo_Modalidade);
    }
    // The reopening gives the deleted amount back to VALOR_CARTEIRA when the title is in edit, and
    // unlocks the payee once the last row is gone, if the title is not just being viewed.
    AbreModalidades();
}

} // namespace kaldo
