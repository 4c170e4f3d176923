// The payable-title detail's header exits, its values and its net value.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_SQL.h"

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

#include <QDate>
#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_detalhe_sql;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }
QString S(TDataSet* d, const char* c) { return F(d, c)->AsString(); }

// Hands over a query that is not yet open: the caller sets the parameters, opens it and reads it
// while holding the pointer, and the query is destroyed with it. A field taken from it must not
// outlive it.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// The focus a message sends the user to; a form not on screen has none to give.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    // A control can refuse the focus even after CanFocus has agreed. The refusal is swallowed so
    // that it does not replace the Abort or the error the caller is about to raise.
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Shows the message, moves the focus and only then aborts, since nothing after Abort runs. Callers
// rely on it not returning and do not repeat a return.
[[noreturn]] void Para(const QString& msg, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Foca(foco);
    Abort();
}

// Gives four amounts the display format of VALOR so that they show alike; the stored numbers do
// not change. A field that is absent or not numeric is passed over.
void FormatoDoValor(TDataSet* t) {
    auto* valor = dynamic_cast<TNumericField*>(F(t, "VALOR"));
    if (!valor) return;
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        if (auto* f = dynamic_cast<TNumericField*>(t->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(valor->DisplayFormat());
}

// Day 0 of a TDateTime is a Saturday, and Qt counts from Monday 1 to Sunday 7: day 0 gives 6 and
// day 2 gives 1. floor drops the time of day first.
int DiaDaSemana(TDateTime d) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))).dayOfWeek(); }

} // namespace

// ===================================================================== header

QString TF_Titulo_Pagar_Detalhe::NormalizaNumero(const QString& numero) {
    static const QString ponto = QStringLiteral("$@^`~ªº´");
    static const struct {
        const char* de;
        QChar para;
    } vogais[] = {{"ÀÁÂÃÄ", u'A'}, {"ÈÉÊË", u'E'}, {"ÌÍÎÏ", u'I'}, {"ÒÓÔÕÖ", u'O'}, {"ÙÚÛÜ", u'U'},
                  {"àáâãä", u'a'}, {"èéêë", u'e'}, {"ìíîï", u'i'}, {"òóôõö", u'o'}, {"ùúûü", u'u'}};
    QString r;
    r.reserve(numero.size());
    // Each character gives exactly one, so the length is kept. "Nº 7-É" becomes "N. 7-E": the
    // ordinal sign turns into a dot, the vowel loses its accent, and the digits and the hyphen
    // stay. A letter outside the vowel groups, such as Ç, passes unchanged.
    for (QChar c : numero) {
        if (ponto.contains(c)) {
            r += u'.';
            continue;
        }
        QChar troca = c;
        for (const auto& v : vogais)
            if (QString::fromUtf8(v.de).contains(c)) troca = v.para;
        r += troca;
    }
    return r;
}

// Returns quietly when the company is permitted. Otherwise it moves the focus first and then
// throws an ordinary exception with a text, unlike Para, which shows its own message and aborts
// silently.
void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const Variant& empresa, TWinControl* edit) {
    auto q = Consulta(sql::kEmpresaPermitida);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    q->Open();
    if (!q->IsEmpty()) return;
    Foca(edit);
    throw Exception(QStringLiteral("Empresa não permitida!"));
}

void TF_Titulo_Pagar_Detalhe::SugereLocalCobranca() {
    TDataSet* t = Titulo();
    // Only titles whose ORIGEM is "M" get a suggestion; for the others neither the location nor
    // its controls are touched here.
    if (S(t, "ORIGEM") != QLatin1String("M")) return;
    auto q = Consulta(sql::kLocalCobranca);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(F(t, "CODIGO_EMPRESA")->Value());
    q->Open();
    // With no location set up for this user and company the choice is free, so the controls are
    // enabled again in case an earlier company had locked them.
    if (q->IsEmpty()) {
        DBEdit13->SetEnabled(true);
        DBEdit13->SetColor(clWindow);
        B_Local->SetEnabled(true);
        return;
    }
    // A new title takes the suggestion over anything already typed. A stored one takes it only
    // while it has no location; a null also reads as 0 here.
    if (t->State() == dsInsert || (EmEdicao(t) && N(t, "CODIGO_EMPRESA_LOCAL") == 0)) {
        F(t, "CODIGO_EMPRESA_LOCAL")->SetValue(q->Fields()[0]->Value());
        F(t, "RAZAO_SOCIAL_LOCAL")->SetValue(q->Fields()[1]->Value());
    }
    // A configured location locks the field and its button, even when the title already holds
    // another location.
    DBEdit13->SetEnabled(false);
    DBEdit13->SetColor(clMenu);
    B_Local->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::AtualizaFechamentoCambio() {
    TDataSet* t = Titulo();
    bool visivel = false;
    try {
        auto q = Consulta(sql::kMoedaNacional);
        q->Open();
        // The comparison is between texts, so a title with no currency also differs from the
        // national code and shows the panel.
        if (!q->IsEmpty()) visivel = S(t, "CODIGO_INDICE") != q->Fields()[0]->AsString();
    } catch (const EAbort&) {
        // Abort is passed on so that a cancelled action stays cancelled; any other failure hides
        // the panel as a national currency would.
        throw;
    } catch (...) {
        visivel = false;
    }
    pnlFechamentoCambio->SetVisible(visivel);
    if (visivel) return;
    // Kept: the closing is dropped even when the title is only viewed; the close cancels it unless saved.
    if (!EmEdicao(t)) t->Edit();
    F(t, "DATA_FECHAMENTO_CAMBIO")->Clear();
    F(t, "VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
}

QString TF_Titulo_Pagar_Detalhe::CifraIndice(const Variant& indice) {
    auto q = Consulta(sql::kCifra);
    q->ParamByName(QStringLiteral("CODIGO_MOEDA")).SetValue(indice);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0]->AsString();
}

double TF_Titulo_Pagar_Detalhe::CotacaoIndice(const Variant& indice) {
    auto q = Consulta(sql::kCotacaoIndice);
    q->ParamByName(QStringLiteral("INDICE")).SetValue(indice);
    q->ParamByName(QStringLiteral("DATA")).SetAsDateTime(Hoje());
    q->Open();
    // A missing or null rate counts as 1, so callers that multiply by it leave the amount as it
    // is. A rate of 0 is not replaced.
    return q->IsEmpty() || q->Fields()[0]->IsNull() ? 1 : q->Fields()[0]->AsFloat();
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TObject*) {
    TDataSet* t = Titulo();
    if (F(t, "CODIGO_EMPRESA")->IsNull() || !EmEdicao(t)) return;
    // Permission is checked before anything is filled in: a refused company throws here, and
    // neither the location nor the name is changed.
    VerificaEmpresaPermitida(F(t, "CODIGO_EMPRESA")->Value(), DBEdit20);
    SugereLocalCobranca();
    F(t, "RAZAO_SOCIAL_EMPRESA")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                           QStringLiteral("CODIGO_EMPRESA"), F(t, "CODIGO_EMPRESA")->Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TObject*) {
    TDataSet* t = Titulo();
    if (F(t, "CODIGO_EMPRESA_LOCAL")->IsNull() || !EmEdicao(t)) return;
    VerificaEmpresaPermitida(F(t, "CODIGO_EMPRESA_LOCAL")->Value(), DBEdit13);
    F(t, "RAZAO_SOCIAL_LOCAL")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                         QStringLiteral("CODIGO_EMPRESA"), F(t, "CODIGO_EMPRESA_LOCAL")->Value()));
}

// An empty species in edit is cleared as one without right.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    // The extra condition limits the search to the user's own species. VarToStr makes a null an
    // empty text, so an unknown code and a species without right end in the same message and both
    // are cleared.
    const QString descricao = VarToStr(BuscaValorCampo(
        QStringLiteral("KALDO_FIN.ESPECIE_TITULO E"), QStringLiteral("E.Descricao"), QStringLiteral("E.Codigo_Especie"),
        F(t, "CODIGO_ESPECIE")->Value(),
        QStringLiteral("EXISTS (SELECT 1 FROM kaldo_fin.especie_titulo_usuario U WHERE U.id_especie_titulo = E.sequencial_especie_titulo"
                       " AND U.usuario = upper(trim(session_user)))")));
    if (descricao.isEmpty()) {
        MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        DBEdit15->SetText(QString());
        F(t, "CODIGO_ESPECIE")->Clear();
        F(t, "DESCRICAO_ESPECIE_TITULO")->Clear();
        Abort();
    }
    F(t, "Descricao_Especie_Titulo")->SetAsString(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    const QString atual = S(t, "NUMERO_TITULO");
    const QString normal = NormalizaNumero(atual);
    // Written only when it differs, so merely passing through the field does not mark the title as
    // changed.
    if (normal != atual) F(t, "NUMERO_TITULO")->SetAsString(normal);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject*) {
    TDataSet* t = Titulo();
    if (F(t, "CODIGO_FORNECEDOR")->IsNull() || !EmEdicao(t)) return;
    auto q = Consulta(sql::kFornecedor);
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(F(t, "CODIGO_FORNECEDOR")->Value());
    q->Open();
    // A supplier not found only loses its name on the title; the exit goes on without a message.
    if (q->IsEmpty()) {
        F(t, "Razao_Social_Fornecedor")->Clear();
        return;
    }
    F(t, "Razao_Social_Fornecedor")->SetValue(q->FieldByName(QStringLiteral("razao_social"))->Value());
    F(t, "CGC_FORNECEDOR")->SetValue(q->FieldByName(QStringLiteral("cgc"))->Value());
    F(t, "TIPO_PESSOA_FORNECEDOR")->SetValue(q->FieldByName(QStringLiteral("tipo_pessoa"))->Value());
    TField* entidade = q->FieldByName(QStringLiteral("id_entidade"));
    // A supplier without an entity skips this check. EntidadeAtiva giving 0 stops the exit with a
    // message.
    if (!entidade->IsNull() && EntidadeAtiva(entidade->AsFloat()) == 0)
        Para(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
    // This is the result of the database function, not the stored column kFornecedor filters on,
    // so "B" can occur here.
    if (q->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("B")) {
        Application->MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                                QStringLiteral("Fornecedor bloqueado"), MB_ICONWARNING);
        Foca(DBEdit2);
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TObject*) {
    TDataSet* t = Titulo();
    if (F(t, "CODIGO_BANCO")->IsNull() || !EmEdicao(t)) return;
    F(t, "Nome_Banco")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.Banco"), QStringLiteral("Nome"), QStringLiteral("Codigo_Banco"),
                                                 F(t, "CODIGO_BANCO")->Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject*) {
    TDataSet* t = Titulo();
    const QString indice = S(t, "CODIGO_INDICE");
    if (EmEdicao(t)) {
        if (!indice.isEmpty()) {
            F(t, "DESCRICAO_INDICE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.indice"), QStringLiteral("Descricao"),
                                                               QStringLiteral("CODIGO_INDICE"), F(t, "CODIGO_INDICE")->Value()));
        } else {
            // Kept: the warning does not stop the exit.
            MessageDlg(QStringLiteral("Moeda Inválida"), mtWarning, TMsgDlgButtons() << mbOK);
            Foca(DBEdit4);
        }
        FormatoDoValor(t);
    }
    // 1.
    const bool terceira = !indice.isEmpty() && indice != VarToStr(BuscaConfiguracao(QStringLiteral("moeda_nacional"))) &&
                          indice != VarToStr(BuscaConfiguracao(QStringLiteral("moeda_estrangeira1")));
    // True for a currency that is neither the national one nor the first foreign one: with 1 and 2
    // configured, a title in 3 shows the day's rate, while one in 2 or with no currency hides it.
    // The label follows this even when the title is only viewed; the text is written only in edit.
    if (terceira) {
        auto q = Consulta(sql::kCotacaoDia);
        q->ParamByName(QStringLiteral("codigo_indice")).SetAsString(indice);
        q->Open();
        if (EmEdicao(t)) F(t, "COTACAO_DIA")->SetAsString(q->Fields()[0]->AsString());
    }
    Label45->SetVisible(terceira);
    DBText28->SetVisible(terceira);
    // 2.
    AtualizaFechamentoCambio();
    // 3.
    ColunasMoeda(false);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject*) {
    TDataSet* t = Titulo();
    // A null payee also reads as 0, so an empty field is left without a message.
    if (N(t, "CODIGO_FAVORECIDO") == 0 || !EmEdicao(t)) return;
    auto campos = BuscaCamposRegistro(
        QString::fromLatin1(sql::kFavorecidoCampos), QString::fromLatin1(sql::kFavorecidoTabelas), QStringLiteral("F.CODIGO_FORNECEDOR"),
        F(t, "CODIGO_FAVORECIDO")->Value(),
        QStringLiteral("CCE.CODIGO_BANCO = B.CODIGO_BANCO AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE"
                       " AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = ") +
            FloatToStr(N(t, "CODIGO_FORNECEDOR")));
    if (!campos) {
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"}) F(t, c)->Clear();
        Para(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning);
    }
    // The items are read by their position in kFavorecidoCampos: 4 is the bank's code and 9 its
    // name, so BANCO_FAV gets the two joined by a hyphen. Changing the order of those columns
    // would put values in the wrong fields without any error.
    auto v = [&](int i) { return campos->Items(i).AsString(); };
    F(t, "RAZAO_FAVORECIDO")->SetAsString(v(1));
    F(t, "CGC_FAVORECIDO")->SetAsString(v(2));
    F(t, "BANCO_FAV")->SetAsString(v(4) + QStringLiteral("-") + v(9));
    F(t, "CODIGO_AGENCIA_FAV")->SetAsString(v(5) + QStringLiteral("-") + v(6));
    F(t, "CONTA_CORRENTE_FAV")->SetAsString(v(7) + QStringLiteral("-") + v(8));
    F(t, "CODIGO_BANCO_FAVORECIDO_CCE")->SetAsString(v(4));
    F(t, "AGENCIA_FAVORECIDO_CCE")->SetAsString(v(5));
    F(t, "DIGITO_AGENCIA_CCE")->SetAsString(v(6));
    F(t, "CONTA_FAVORECIDO_CCE")->SetAsString(v(7));
    F(t, "DIGITO_CONTA_FAVORECIDO_CCE")->SetAsString(v(8));
    F(t, "TIPO_PESSOA_FAVORECIDO_CCE")->SetAsString(v(10));
    // The person type is that of the account (item 10), not the one in the supplier's record (item
    // 3). It decides both the caption and the mask.
    lblCNPJ->SetCaption(v(10) == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    Q_Aux->Close();
    Q_Aux->ParamByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(v(10));
    Q_Aux->Open();
    // The mask is set anew for each payee, since one number is longer than the other. A person
    // type other than J or F gives a null mask, which becomes an empty one.
    if (TField* f = t->FindField(QStringLiteral("CGC_FAVORECIDO")))
        f->SetEditMask(Q_Aux->IsEmpty() ? QString() : Q_Aux->Fields()[0]->AsString());
}

// ===================================================================== values

double TF_Titulo_Pagar_Detalhe::ValorLiquidoCalculado() {
    // Net value from the fields as they stand on screen. VALOR 1000, a fine of 20, 0.50 a day at
    // 10 days late and a bank slip fee of 3 give 1000 + 20 + 5 + 3 = 1028. The same title with an
    // abatement of 100 gives 928. A title with a settlement date gives 0.
    TDataSet* t = Titulo();
    // 1.
    if (!F(t, "DATA_BAIXA")->IsNull()) return 0;
    // Both dates lose their time of day, so their difference is a whole number of days.
    const TDateTime hoje = std::floor(HojeEstacao());
    // 2.
    double base = N(t, "VALOR");
    const double abatimento = N(t, "ABATIMENTO");
    // Only a positive abatement counts; it also changes how the discounts combine in step 9.
    if (abatimento > 0) base -= abatimento;
    // 3.
    TDateTime referencia = 0;
    const bool comOriginal = !F(t, "DATA_VENCIMENTO_ORIGINAL")->IsNull();
    const TDateTime original = comOriginal ? std::floor(F(t, "DATA_VENCIMENTO_ORIGINAL")->AsDateTime()) : 0;
    if (comOriginal) {
        referencia = original;
        // Kept: only a Monday moves a weekend due date.
        if (DiaDaSemana(hoje) == 1) {
            // Due on a Saturday and seen on the Monday after, the reference moves two days to that
            // Monday, so the title is not late. Seen on the Tuesday it stays on Saturday and
            // counts three days. The move is made on a local copy; the title's date is not
            // changed.
            if (DiaDaSemana(referencia) == 6) referencia += 2;
            else if (DiaDaSemana(referencia) == 7) referencia += 1;
        }
    }
    // Strictly greater: on the due date itself there is neither fine nor daily interest.
    const bool vencido = hoje > referencia;
    // 4.
    const double multa = vencido && N(t, "Multa") > 0 ? N(t, "Multa") : 0;
    // 5.
    const double juros = vencido && N(t, "Mora_Diaria") > 0 ? (hoje - referencia) * N(t, "Mora_Diaria") : 0;
    // 6.
    const double valorJuros = N(t, "Valor_Juros") > 0 ? N(t, "Valor_Juros") : 0;
    // 7.
    double desconto = 0;
    // The limit date itself still gives the discount. A percentage is taken of the full VALOR, not
    // of the value after the abatement: 5 on 1000 gives 50 even with an abatement of 100.
    if (!F(t, "Data_Desconto")->IsNull() && std::floor(F(t, "Data_Desconto")->AsDateTime()) >= hoje && N(t, "Desconto") > 0)
        desconto = S(t, "desc_tipo_desconto") != QLatin1String("%") ? N(t, "Desconto") : N(t, "Desconto") / 100 * N(t, "Valor");
    // 8.
    const double diario =
        comOriginal && original > hoje && N(t, "Desconto_Diario") > 0 ? N(t, "Desconto_Diario") * (original - hoje) : 0;
    // 9.
    double soma = base + multa + juros + valorJuros;
    // Without an abatement both discounts are subtracted. With one, only one of them counts: the
    // dated discount if there is any, otherwise the daily one.
    if (!(abatimento > 0)) soma = soma - desconto - diario;
    else soma = desconto > 0 ? soma - desconto : soma - diario;
    // 10.
    return soma + N(t, "TAXA_BOLETO");
}

double TF_Titulo_Pagar_Detalhe::ValorBaixadoSemModalidade() {
    // The statement is kept as it was before the first replacement and put back on each call.
    // Otherwise the marker would be gone by the second call and the condition could not be
    // inserted again.
    if (sql_baixa.isEmpty()) sql_baixa = Q_Baixa->SQL().Text();
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa);
    // The marker stands only in the branch of the settlements still in force; invoice payments,
    // approvals and reversals come back unfiltered. The query stays open with this narrowed text,
    // so showing the full history afterwards needs the original text again.
    SubstituiNoSQL(*Q_Baixa, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    Q_Baixa->ParamByName(QStringLiteral("sequencial")).SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetAsDateTime(Hoje());
    Q_Baixa->Open();
    double total = 0;
    const int n = Q_Baixa->RecordCount();
    for (int i = 0; i < n; ++i) {
        TPeekScope linha(*Q_Baixa, i);
        const double bruto = N(Q_Baixa, "VALOR_BRUTO");
        // A reversed settlement comes as two rows, one with ESTORNO 0 and one with 1, and they
        // cancel out: 300 paid, plus 100 paid and reversed, gives 300 + 100 - 100 = 300. The gross
        // value is summed, without interest and discount.
        total += N(Q_Baixa, "ESTORNO") != 0 ? -bruto : bruto;
    }
    return total;
}

// Two sources meet here. The updated value is computed by the database from the stored title, so
// it ignores what has just been typed, while the net value comes from the current fields. Outside
// edit the query is only refreshed and the title is not touched.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    TDataSet* t = Titulo();
    Q_ValorAtualizado->Close();
    Q_ValorAtualizado->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_ValorAtualizado->Open();
    if (!EmEdicao(t)) return;
    if (!Q_ValorAtualizado->IsEmpty()) F(t, "valor_atualizado")->SetValue(Q_ValorAtualizado->Fields()[0]->Value());
    F(t, "valor_liquido")->SetAsFloat(ValorLiquidoCalculado());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TObject*) {
    TDataSet* t = Titulo();
    // The percentage is turned into an amount of VALOR: 2 on 1500 gives 30. With a percentage of 0
    // or none, a fine typed as an amount is kept.
    if (N(t, "JUROS_MULTA") > 0 && EmEdicao(t)) F(t, "MULTA")->SetAsFloat(N(t, "JUROS_MULTA") * N(t, "VALOR") / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    if (N(t, "JUROS_MORA") > 0) F(t, "MORA_DIARIA")->SetAsFloat(N(t, "JUROS_MORA") * N(t, "VALOR") / 100);
    // Daily interest and a fixed interest amount exclude each other, and the field left last wins:
    // here the fixed amount goes, in DBEdit12Exit the daily one.
    if (N(t, "MORA_DIARIA") != 0 && N(t, "VALOR_JUROS") != 0) F(t, "VALOR_JUROS")->SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    if (N(t, "VALOR_JUROS") != 0 && N(t, "MORA_DIARIA") != 0) {
        F(t, "MORA_DIARIA")->SetAsFloat(0);
        // The percentage has to go as well. DBEdit7Exit runs dbMoraPercExit, which would compute
        // the daily interest again from it and then clear the fixed amount just typed.
        F(t, "JUROS_MORA")->SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TObject*) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    // The dated discount and the daily one exclude each other too. Leaving the daily one with a
    // value drops the other together with its limit date; AdrockDBCalcEdit4Exit does the reverse.
    if (N(t, "DESCONTO_DIARIO") > 0 && N(t, "DESCONTO") > 0) {
        F(t, "DESCONTO")->SetAsFloat(0);
        F(t, "DATA_DESCONTO")->Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    // The controls are enabled before the focus is sent to them, because Foca passes over one that
    // cannot take it. Without a discount the limit date is cleared and locked, and the focus goes
    // on to the daily discount.
    if (N(t, "DESCONTO") != 0) {
        DBDateEdit4->SetEnabled(true);
        DBComboBox1->SetEnabled(true);
        DBComboBox1->SetColor(clWindow);
        Foca(DBComboBox1);
        if (N(t, "DESCONTO_DIARIO") != 0) F(t, "DESCONTO_DIARIO")->SetAsFloat(0);
    } else {
        F(t, "DATA_DESCONTO")->Clear();
        DBDateEdit4->SetEnabled(false);
        DBComboBox1->SetEnabled(false);
        DBComboBox1->SetColor(clMenu);
        Foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    // Carries on the path from the discount to its type and then its limit date, repeating the
    // exclusion of the daily discount for a title that comes here directly.
    if (N(t, "DESCONTO") != 0) {
        DBDateEdit4->SetEnabled(true);
        Foca(DBDateEdit4);
        if (N(t, "DESCONTO_DIARIO") != 0) F(t, "DESCONTO_DIARIO")->SetAsFloat(0);
    } else {
        F(t, "DATA_DESCONTO")->Clear();
        DBDateEdit4->SetEnabled(false);
        Foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

// A limit on the due date itself is accepted, and a missing date on either side skips the check.
// It warns but does not abort, so the callers go on; with the date cleared, the net value computed
// next has no dated discount.
void TF_Titulo_Pagar_Detalhe::ConfereDataDesconto() {
    TDataSet* t = Titulo();
    if (!F(t, "DATA_VENCIMENTO")->IsNull() && !F(t, "DATA_DESCONTO")->IsNull() &&
        F(t, "DATA_VENCIMENTO")->AsDateTime() < F(t, "DATA_DESCONTO")->AsDateTime()) {
        MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                   mtInformation, TMsgDlgButtons() << mbOK);
        if (EmEdicao(t)) F(t, "DATA_DESCONTO")->Clear();
        Foca(DBDateEdit4);
    }
}

void TF_Titulo_Pagar_Detalhe::DataDescontoExit(TObject*) {
    ConfereDataDesconto();
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TObject*) {
    TDataSet* t = Titulo();
    if (!EmEdicao(t)) return;
    if (N(t, "TAXA_BOLETO") != 0) Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject*) {
    TDataSet* t = Titulo();
    GeraCustoTituloPagar();
    // Fine and daily interest are percentages of VALOR, so both exits are run by hand when the
    // value changes. Each also works out the net value again.
    dbMultaPercExit(dbMultaPerc);
    dbMoraPercExit(dbMoraPerc);
    // Only a title being inserted gets the figures below; for a stored one the exit ends here.
    if (t->State() != dsInsert) return;
    Q_Cotacao->Close();
    Q_Cotacao->Open();
    const double taxa = CotacaoIndice(F(t, "CODIGO_INDICE")->Value());
    const double valor = N(t, "VALOR");
    // VALOR 100 at a rate of 5: with an index other than 1, valor_total is 100 and valor_titulo
    // 500; with index 1 the two change places. CotacaoIndice gives 1 when there is no rate, and
    // both are then equal.
    if (N(t, "CODIGO_INDICE") != 1) {
        F(t, "valor_total")->SetAsFloat(valor);
        F(t, "valor_titulo")->SetAsFloat(valor * taxa);
    } else {
        F(t, "valor_total")->SetAsFloat(valor * taxa);
        F(t, "valor_titulo")->SetAsFloat(valor);
    }
    // Replaces what Calcula_Valor_Liquido may have put here a moment ago, since its query looks up
    // the stored title and this one is not stored yet.
    F(t, "valor_atualizado")->SetAsFloat(valor * taxa);
    F(t, "valor_aberto")->SetAsFloat(valor);
    F(t, "valor_cambio")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO"))->Value());
    F(t, "cotacao_hoje")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE"))->Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TObject*) {
    TDataSet* t = Titulo();
    // Copies the original due date only into an empty due date, so one already typed is never
    // overwritten, and only while the due date field can take the focus.
    if (!DBDateEdit3->CanFocus() || !F(t, "Data_Vencimento")->IsNull() || !EmEdicao(t)) return;
    if (F(t, "DATA_VENCIMENTO_ORIGINAL")->IsNull()) return;
    F(t, "Data_Vencimento")->SetValue(F(t, "DATA_VENCIMENTO_ORIGINAL")->Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TObject*) {
    TDataSet* t = Titulo();
    // Unlike the other exits this one does not ask whether the title is in edit. A missing due
    // date aborts here, so the discount date is checked only when there is a date to compare it
    // with.
    if (F(t, "Data_Vencimento")->IsNull()) Para(QStringLiteral("Atenção! Informe a data de vencimento! "), mtInformation, DBDateEdit3);
    ConfereDataDesconto();
}

} // namespace kaldo
