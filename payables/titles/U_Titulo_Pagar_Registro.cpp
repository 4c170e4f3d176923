// The payable title record: the handlers of Q_TituloPagar, which every
// title written through the browse obeys (the user's, the return wizard's
// and the incoming-invoice detail's).
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_SQL.h"

#include "core/U_KALDO.h"
#include "platform/ui/cxEditors.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_sql;

namespace {

// Keeps a payable title's row consistent through its life: builds the search before an open, fills
// defaults on insert, checks and completes the row before a post, and guards deletion. The
// handlers work on the current row of Q_TituloPagar through F, N and S, and ask the database
// through BuscaValorCampo or a short-lived query from Consulta. A broken rule ends in Recusa,
// whose Abort stops the handler, so the order of the steps decides which message the user sees.
// The detail form may not exist, so its pointer is tested before use. An incoming-invoice screen,
// when registered, supplies the values of a title inserted from it.
TDataSet* gNotaEntrada = nullptr;

TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
double N(TDataSet* ds, const char* nome) { return F(ds, nome)->AsFloat(); }
QString S(TDataSet* ds, const char* nome) { return F(ds, nome)->AsString(); }
// Null and text that is not a number both give 0, so a setting that is absent reads the same as
// one set to 0: "1" gives 1, "abc" gives 0.
double ComoNumero(const Variant& v) {
    bool ok = false;
    const double d = VarIsNull(v) ? 0.0 : v.toDouble(&ok);
    return ok ? d : 0.0;
}

// Returns the query closed and owned by the caller, who sets its parameters and then opens it. It
// is freed when the caller's block ends.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Never returns: the message comes first, then the focus, then Abort raises. Callers therefore
// need no else or return after it. CanFocus is asked first because a control that is hidden or
// disabled cannot take the focus.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
}

// Every block that Q_TituloPagarBeforeOpen can switch on has to be listed here, since this is the
// list it switches off first. One left out would stay on from an earlier open.
const QStringList kBlocos = {
    QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01"), QStringLiteral("CRITERIO-02"),
    QStringLiteral("CRITERIO-03"), QStringLiteral("CRITERIO-04"), QStringLiteral("CRITERIO-05"),
    QStringLiteral("CRITERIO-06"), QStringLiteral("CRITERIO-07"), QStringLiteral("CRITERIO-08"),
    QStringLiteral("CRITERIO-09"), QStringLiteral("CRITERIO-10"), QStringLiteral("CRITERIO-A"),
    QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),  QStringLiteral("CRITERIO-D"),
    QStringLiteral("CRITERIO-E"),  QStringLiteral("CRITERIO-U"),  QStringLiteral("CRITERIO-U2"),
    QStringLiteral("CRITERIO-R"),  QStringLiteral("CRITERIO-F")};

// The search fields by position: their parameter and how the text converts.
// A code is a number under the comparisons ('10' after '5') and text under
// the LIKE operators, where its column is compared as text.
struct CampoPesquisa {
    // The position in kCampos is also the number of the SQL block and the item index in ComboBox1.
    // Entry 6, DATA_EMISSAO, goes with CRITERIO-06, so the three must be reordered together.
    const char* parametro;
    enum { Texto, Numero, Data, Codigo } conversao;
    // Given only for a numeric column that LIKE has to compare as text; null leaves the column
    // uncast.
    const char* coluna = nullptr;
};
const CampoPesquisa kCampos[] = {
    {"NUMERO_TITULO", CampoPesquisa::Texto},     {"CHAVE", CampoPesquisa::Numero},
    {"CODIGO_ESPECIE", CampoPesquisa::Texto},    {"NUMERO_TITULO_BANCO", CampoPesquisa::Texto},
    {"FAVORECIDO", CampoPesquisa::Texto},        {"NOME_FANTASIA", CampoPesquisa::Texto},
    {"DATA_EMISSAO", CampoPesquisa::Data},       {"DATA_VENCIMENTO", CampoPesquisa::Data},
    {"DATA_BAIXA", CampoPesquisa::Data},         {"VALOR", CampoPesquisa::Numero},
    {"CODIGO_FORNECEDOR", CampoPesquisa::Codigo, "T.CODIGO_FORNECEDOR"},
};

// The block's line as designed, with its comparison "=" made `operador`; the
// design text is the start every time, so an operator is never applied twice.
// `colunaNumerica`, under LIKE, is compared as text.
void AplicaOperadorCriterio(TQuery& q, const QString& desenho, const QString& bloco, const QString& operador,
                            const char* colunaNumerica = nullptr) {
    // The marker stays in the rewritten line, because only the comparison is replaced, so the next
    // call finds the same line again.
    const QString marca = QStringLiteral("/*") + bloco + QStringLiteral("(I)*/");
    QString original;
    for (const QString& l : desenho.split(QLatin1Char('\n')))
        if (l.contains(marca)) original = l;
    // A block without a marked line in the design text leaves the query as it is.
    if (original.isEmpty()) return;
    // A code's value is cast to a number for the comparisons; LIKE takes it as the text it is.
    static const QRegularExpression igual(QStringLiteral(" = (CAST\\()?(:\\w+)( AS numeric\\))?"));
    // Group 1 tells whether the parameter stands inside a CAST, and group 2 is the parameter with
    // its colon. In " = CAST(:CODIGO_FORNECEDOR AS numeric)" they are "CAST(" and
    // ":CODIGO_FORNECEDOR".
    const QRegularExpressionMatch m = igual.match(original);
    if (m.hasMatch()) {
        const QString valor = m.captured(1).isEmpty() ? m.captured(2) : QStringLiteral("CAST(%1 AS numeric)").arg(m.captured(2));
        // With ">" the example becomes " > CAST(:CODIGO_FORNECEDOR AS numeric)", keeping the cast.
        // With LIKE the bare parameter is passed on, so the cast to a number is dropped.
        const QString novo = operador == QLatin1String("LIKE") ? LikeSemEscape(m.captured(2)) : operador + u' ' + valor;
        original.replace(m.capturedStart(), m.capturedLength(), u' ' + novo);
        if (colunaNumerica && operador == QLatin1String("LIKE")) {
            const QString coluna = QString::fromLatin1(colunaNumerica);
            // Turns "T.CODIGO_FORNECEDOR LIKE" into "CAST(T.CODIGO_FORNECEDOR AS varchar) LIKE".
            // It runs after the operator is in place, because it looks for the column followed by
            // LIKE.
            original.replace(coluna + QStringLiteral(" LIKE"), QStringLiteral("CAST(%1 AS varchar) LIKE").arg(coluna));
        }
    }
    // Only the marked line changes in the live text; the other lines keep the state that
    // AtivaBlocosSQL gave them.
    QStringList linhas = q.SQL().Text().split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.contains(marca)) l = original;
    q.SQL().SetText(linhas.join(QLatin1Char('\n')));
}

// The days back that an issue date may go. A missing or non-numeric parameter gives 0, which makes
// habilitarDataEmissao false and so turns the date check off. A fraction is cut, 2.9 giving 2.
int DiasEmissao() {
    return static_cast<int>(ComoNumero(BuscaValorCampo(QStringLiteral("KALDO_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                                        QStringLiteral("NOME"), QStringLiteral("p$dias_emissao_titulo_avulso"))));
}

QString NomeEmpresa(const Variant& codigo) {
    return VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                    QStringLiteral("CODIGO_EMPRESA"), codigo));
}

} // namespace

namespace {
// Only the pointer is kept, so the screen's structure must outlive its registration, and the
// screen has to register null before it goes.
const TNotaEntradaHospede* gHospede = nullptr;
}

void RegistraNotaEntradaDetalhe(TDataSet* mainTable) { gNotaEntrada = mainTable; }
void RegistraNotaEntradaHospede(const TNotaEntradaHospede* tela) { gHospede = tela; }
const TNotaEntradaHospede* NotaEntradaHospede() { return gHospede; }
// The dataset registered directly wins over the hosted screen's. The result is null when neither
// is there, or when the host has no MainTable function.
TDataSet* NotaEntradaDetalhe() {
    if (gNotaEntrada) return gNotaEntrada;
    return gHospede && gHospede->MainTable ? gHospede->MainTable() : nullptr;
}
// True as soon as something is registered, even a host whose MainTable is unset or returns null.
// It does not promise that NotaEntradaDetalhe returns a dataset.
bool NotaEntradaExiste() { return gNotaEntrada || gHospede; }

// ===================================================================== open

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TDataSet*) {
    // The SQL text stays in the query between opens, so each open first switches all blocks off
    // and then switches on those it needs. The parameters read below, such as EMPRESA, CHAVE and
    // ABERTO, must be set before the open, because they choose the blocks.
    TQuery& q = *Q_TituloPagar;
    // 1.
    AtivaBlocosSQL(q, kBlocos, false);
    // 2.
    q.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(DateOf(DataHoraServidor()));
    const QString usuario = UsuarioAtual().trimmed();
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    // 3.
    const Variant ver = BuscaValorCampo(QStringLiteral("KALDO_RH.FUNCIONARIO"), QStringLiteral("VISUALIZAR_TITULO_PAGAR"),
                                        QStringLiteral("USERNAME"), usuario);
    QStringList ligados;
    // A user with no employee row, or with a null value there, counts as 0 and gets CRITERIO-U as
    // well. CRITERIO-U2 goes on for everyone.
    if (ComoNumero(ver) == 0) ligados << QStringLiteral("CRITERIO-U");
    ligados << QStringLiteral("CRITERIO-U2");
    if (q.ParamByName(QStringLiteral("EMPRESA")).AsFloat() != 0) ligados << QStringLiteral("CRITERIO-E");
    if (q.ParamByName(QStringLiteral("RETORNO_PAGFOR")).AsFloat() == 1) ligados << QStringLiteral("CRITERIO-R");
    // 4.
    if (q.ParamByName(QStringLiteral("CHAVE")).AsFloat() != 0) {
        // A title key takes the place of the three status choices, so the status blocks cannot
        // hide the title asked for.
        ligados << QStringLiteral("CRITERIO-01");
    } else {
        // Three letters in the order ABERTO, LIQUIDADO, VENCIDO. Only ABERTO marked gives "SNN"
        // and switches on blocks A and B. "SSS" and "NNN" match no branch, so neither adds a
        // status block.
        const QString chave = q.ParamByName(QStringLiteral("ABERTO")).AsString() +
                              q.ParamByName(QStringLiteral("LIQUIDADO")).AsString() +
                              q.ParamByName(QStringLiteral("VENCIDO")).AsString();
        if (chave == QLatin1String("SNN")) ligados << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-B");
        else if (chave == QLatin1String("SSN")) ligados << QStringLiteral("CRITERIO-F");
        else if (chave == QLatin1String("SNS")) ligados << QStringLiteral("CRITERIO-A");
        else if (chave == QLatin1String("NSN")) ligados << QStringLiteral("CRITERIO-D");
        else if (chave == QLatin1String("NSS")) ligados << QStringLiteral("CRITERIO-C");
        else if (chave == QLatin1String("NNS")) ligados << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-C");
    }
    AtivaBlocosSQL(q, ligados, true);
    // A search on the same field may have left another operator in this line, so "=" is put back
    // from the design text.
    if (ligados.contains(QStringLiteral("CRITERIO-01"))) AplicaOperadorCriterio(q, sql_titulo_pagar, QStringLiteral("CRITERIO-01"), QStringLiteral("="));
    // 5.
    const QString texto = Word_Search->Text();
    // With nothing typed the blocks chosen so far are the whole filter.
    if (texto.isEmpty()) return;
    // No selection is index -1 and becomes 0, a search on NUMERO_TITULO; the upper limit is the
    // last entry, 10. This keeps the access to kCampos in range.
    const int indice = std::clamp(ComboBox1->ItemIndex(), 0, static_cast<int>(std::size(kCampos)) - 1);
    // Padded to two digits to match the block names: 6 gives CRITERIO-06 and 10 gives CRITERIO-10.
    const QString bloco = QStringLiteral("CRITERIO-%1").arg(indice, 2, 10, QLatin1Char('0'));
    AtivaBlocosSQL(q, {bloco}, true);
    const QString op = ComboBox2->Text();
    // These three words become LIKE. Any other text of ComboBox2 goes into the SQL as it stands,
    // so its remaining items must be SQL comparison operators.
    const bool like = op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") || op == QLatin1String("Finalizado");
    const CampoPesquisa& c = kCampos[indice];
    AplicaOperadorCriterio(q, sql_titulo_pagar, bloco, like ? QStringLiteral("LIKE") : op, c.coluna);
    QString valor = RadioMaiuscula->Checked() ? texto.toUpper() : RadioMinuscula->Checked() ? texto.toLower() : texto;
    // Trimmed before the wildcards are added, as spaces inside them would become part of the
    // pattern: " abc " under "Contendo" gives "%abc%", under "Iniciado" "abc%" and under
    // "Finalizado" "%abc".
    valor = valor.trimmed();
    if (op == QLatin1String("Contendo")) valor = QLatin1Char('%') + valor + QLatin1Char('%');
    else if (op == QLatin1String("Iniciado")) valor += QLatin1Char('%');
    else if (op == QLatin1String("Finalizado")) valor = QLatin1Char('%') + valor;
    TParam& p = q.ParamByName(QString::fromLatin1(c.parametro));
    switch (c.conversao) {
    case CampoPesquisa::Texto: p.SetAsString(valor); break;
    case CampoPesquisa::Codigo:
        // The parameter's type has to follow the SQL line written above: text with wildcards
        // beside the column cast to varchar, or a number for the other comparisons.
        if (like) p.SetAsString(valor);
        else p.SetAsFloat(StrToFloat(valor));
        break;
    case CampoPesquisa::Numero: p.SetAsFloat(StrToFloat(valor)); break;
    case CampoPesquisa::Data: p.SetAsDateTime(StrToDate(valor)); break;
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TDataSet*) {
    // A name that the result lacks, or whose field is not numeric, fails the cast and is skipped,
    // so the list may name more fields than the query returns.
    for (const char* c : {"VALOR", "VALOR_TITULO", "Valor_Pago", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",
                          "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_TituloPagar->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    // Exchange rates show four decimals, where the amounts above show two.
    for (const char* c : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_TituloPagar->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
}

// ===================================================================== insert

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TDataSet*) {
    // Later steps overwrite earlier ones on purpose: general defaults first, then the values of an
    // open incoming invoice, then those of a merchandise return. Moving a default below them would
    // wipe out what they filled in.
    TDataSet* t = Q_TituloPagar;
    // 1.
    {
        auto q = Consulta(sql::kSequencial);
        q->Open();
        // The key is taken at insert, not at post, because the checks before the post already look
        // things up by it.
        F(t, "SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(q->Fields()[0]->AsFloat());
    }
    // 2.
    const Variant sessao = EmpresaAtual();
    // The company picked in the browse is used if there is one. A closed or empty Q_Empresa, or
    // code 0, falls back to the session's company.
    const double escolhida = Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? N(Q_Empresa, "CODIGO_EMPRESA") : 0;
    if (escolhida != 0) F(t, "CODIGO_EMPRESA")->SetAsFloat(escolhida);
    else F(t, "CODIGO_EMPRESA")->SetValue(sessao);
    F(t, "RAZAO_SOCIAL_EMPRESA")->SetAsString(NomeEmpresa(F(t, "CODIGO_EMPRESA")->Value()));
    // 3. The session company's billing location, whatever the title's company.
    Variant local = BuscaValorCampo(QStringLiteral("KALDO_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                    QStringLiteral("CODIGO_EMPRESA"), sessao);
    // Without a billing location in the parameters, the session company serves as its own.
    if (VarIsNull(local)) local = sessao;
    F(t, "CODIGO_EMPRESA_LOCAL")->SetValue(local);
    F(t, "RAZAO_SOCIAL_LOCAL")->SetAsString(NomeEmpresa(local));
    // 4.
    F(t, "CODIGO_USUARIO")->SetAsFloat(CodigoUsuarioAtual());
    F(t, "USUARIO_CRIACAO")->SetAsString(UsuarioAtual());
    // "D" is the starting origin, and habilitarDataEmissao depends on it; a title from an incoming
    // invoice changes to "M" below.
    F(t, "ORIGEM")->SetAsString(QStringLiteral("D"));
    F(t, "MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("00"));
    // 5.
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                          "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                          "VALOR_FECHAMENTO_CAMBIO"})
        F(t, c)->SetAsFloat(0);
    // This pair must agree: "P" goes with "%". Before a post the first is derived again from the
    // second.
    F(t, "TIPO_DESCONTO")->SetAsString(QStringLiteral("P"));
    F(t, "DESC_TIPO_DESCONTO")->SetAsString(QStringLiteral("%"));
    // 6.
    {
        auto q = Consulta(sql::kEspeciePadrao);
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
        q->Open();
        // A user without a default kind starts with key 0 and an empty code, so a kind has to be
        // chosen.
        if (q->IsEmpty()) {
            F(t, "SEQUENCIAL_ESPECIE_TITULO")->SetAsFloat(0);
            F(t, "CODIGO_ESPECIE")->SetAsString(QString());
            F(t, "DESCRICAO_ESPECIE_TITULO")->Clear();
        } else {
            F(t, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(q->Fields()[0]->Value());
            F(t, "CODIGO_ESPECIE")->SetValue(q->Fields()[1]->Value());
            F(t, "DESCRICAO_ESPECIE_TITULO")
                ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_ESPECIE"), q->Fields()[1]->Value()));
        }
    }
    // 7.
    const Variant indice = BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                           QStringLiteral("CODIGO_EMPRESA"), F(t, "CODIGO_EMPRESA")->Value());
    F(t, "CODIGO_INDICE")->SetValue(indice);
    F(t, "DESCRICAO_INDICE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("CODIGO_INDICE"), indice));
    // VALOR's format is copied to the other amounts so that they look alike; a field that is not
    // numeric is passed over.
    if (auto* valor = dynamic_cast<TNumericField*>(F(t, "VALOR")))
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            if (auto* f = dynamic_cast<TNumericField*>(F(t, c))) f->SetDisplayFormat(valor->DisplayFormat());
    // 8.
    if (TDataSet* nota = NotaEntradaDetalhe(); nota && nota->Active() && !nota->IsEmpty()) {
        // Reached only when the invoice dataset is open and has a row, since its current row is
        // read from here on.
        F(t, "SEQUENCIAL_NOTA_ENTRADA")->SetValue(F(nota, "SEQUENCIAL_NOTA_ENTRADA")->Value());
        F(t, "CODIGO_EMPRESA")->SetValue(F(nota, "CODIGO_EMPRESA")->Value());
        // The supplier is preferred, and the client's code is used only when the invoice has no
        // supplier.
        if (!F(nota, "CODIGO_FORNECEDOR")->IsNull()) F(t, "CODIGO_FORNECEDOR")->SetValue(F(nota, "CODIGO_FORNECEDOR")->Value());
        else F(t, "CODIGO_CLIENTE")->SetValue(F(nota, "CODIGO_CLIENTE")->Value());
        F(t, "ORIGEM")->SetAsString(QStringLiteral("M"));
        F(t, "VALOR")->SetValue(F(nota, "VALOR_TOTAL")->Value());
        F(t, "NUMERO_TITULO")->SetAsString(S(nota, "NOTA_ENTRADA"));
        // Going through a number drops leading zeros: "000123" becomes "123" here, while
        // NUMERO_TITULO keeps the text as it is.
        F(t, "NUMERO_TITULO_BANCO")->SetAsString(FloatToStr(N(nota, "NOTA_ENTRADA")));
        // Both queries that use this must return key, code and description in that order, because
        // the fields are read by position.
        auto especie = [t](TQuery& q) {
            F(t, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(q.Fields()[0]->Value());
            F(t, "CODIGO_ESPECIE")->SetValue(q.Fields()[1]->Value());
            F(t, "DESCRICAO_ESPECIE_TITULO")->SetValue(q.Fields()[2]->Value());
        };
        auto categoria = Consulta(sql::kEspecieCategoria);
        categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetValue(F(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
        categoria->Open();
        auto parametro = Consulta(sql::kEspecieParametro);
        parametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(F(nota, "CODIGO_EMPRESA")->Value());
        parametro->Open();
        // The kind comes from the entry category first, then from the company's parameter, and
        // last from the invoice's own ESPECIE. When that is unknown too, the user's default set
        // above remains.
        if (!categoria->IsEmpty()) {
            especie(*categoria);
        } else if (!parametro->IsEmpty()) {
            especie(*parametro);
        } else {
            const Variant chave = BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                  QStringLiteral("CODIGO_ESPECIE"), F(nota, "ESPECIE")->Value());
            if (!VarIsNull(chave)) F(t, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(chave);
        }
        F(t, "RAZAO_SOCIAL_FORNECEDOR")
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_FORNECEDOR"), F(t, "CODIGO_FORNECEDOR")->Value()));
    }
    // 9.
    F(t, "DATA_EMISSAO")->SetAsDateTime(Date());
    // A merchandise return's title: the return's company, its client as the
    // payee and the credit.
    if (utiliza_devolucao) {
        // Runs last, so the return's company, payee and amount win over the defaults and over an
        // invoice. The wizard must have set the three v_ values and utiliza_devolucao before it
        // inserts.
        F(t, "CODIGO_EMPRESA")->SetAsFloat(v_EmpresaDevolucao);
        F(t, "RAZAO_SOCIAL_EMPRESA")->SetAsString(NomeEmpresa(Variant(v_EmpresaDevolucao)));
        F(t, "CODIGO_FORNECEDOR")->SetAsFloat(v_ClienteDevolucao);
        F(t, "RAZAO_SOCIAL_FORNECEDOR")
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_FORNECEDOR"), Variant(v_ClienteDevolucao)));
        F(t, "VALOR")->SetAsFloat(v_ValorDevolucao);
    }
}

// ===================================================================== post

bool TF_Titulo_Pagar::habilitarDataEmissao(TDataSet* dataSet) {
    // The date limit concerns only a new title whose origin starts with "D", and only while the
    // number of days is above 0. Editing a stored title never triggers it.
    return dataSet->State() == dsInsert && S(dataSet, "Origem").startsWith(QLatin1Char('D')) && DiasEmissao() > 0;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TDataSet*) {
    // Some steps only check and others fill fields, and the two are mixed, so a refusal can come
    // after fields were already changed. The row then stays in its insert or edit state with those
    // values.
    TDataSet* t = Q_TituloPagar;
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    // 1.
    if (F(t, "MODALIDADE_PAGAMENTO")->IsNull()) F(t, "MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("00"));
    // 2.
    if (F(t, "RAZAO_SOCIAL_FORNECEDOR")->IsNull()) Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError);
    // 3.
    F(t, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"),
                                                                QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                                QStringLiteral("CODIGO_ESPECIE"), F(t, "Codigo_Especie")->Value()));
    // 4.
    {
        auto q = Consulta(sql::kDescricaoTitulo);
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(N(t, "SEQUENCIAL_TITULO_PAGAR"));
        q->Open();
        F(t, "FAVORECIDO")->SetValue(q->Fields()[0]->Value());
    }
    // 5.
    if (S(t, "ORIGEM") == QLatin1String("C")) {
        // Only origin "C" needs a registration number. No row and a null value both mean that it
        // does not belong to the title's company.
        auto q = Consulta(sql::kMatricula);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
        q->ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(S(t, "DOCUMENTO"));
        q->Open();
        if (q->IsEmpty() || q->Fields()[0]->IsNull())
            Recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), mtError);
    }
    // 6.
    if (d && d->Q_Custo_Titulo_Pagar && d->Q_Custo_Titulo_Pagar->Active() && !d->Q_Custo_Titulo_Pagar->IsEmpty()) {
        // The longest term is that of the billing location, not of the title's company. It is
        // looked up only when the detail form has cost rows.
        auto q = Consulta(sql::kDiasVencimento);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA_LOCAL"));
        q->Open();
        const double dias = q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
        // Whole days, since DateOf drops the time of day. With a limit of 30, an issue on 1 March
        // allows 31 March (30 days) and refuses 1 April (31 days). A limit of 0, or none, means no
        // check.
        const double prazo = DateOf(F(t, "DATA_VENCIMENTO")->AsDateTime()) - DateOf(F(t, "DATA_EMISSAO")->AsDateTime());
        if (dias > 0 && prazo > dias)
            Recusa(QStringLiteral("Data vencimento maior que ") + FloatToStr(dias) + QStringLiteral(" dias!"), mtInformation);
    }
    // 7.
    {
        auto q = Consulta(sql::kFornecedor);
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(F(t, "CODIGO_FORNECEDOR")->Value());
        q->Open();
        if (!q->IsEmpty()) {
            if (S(q.get(), "SITUACAO") == QLatin1String("I"))
                Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), mtError);
            // A supplier active in its own record can still be refused through its entity; one
            // without an entity skips this test.
            if (!F(q.get(), "ID_ENTIDADE")->IsNull() && EntidadeAtiva(N(q.get(), "ID_ENTIDADE")) == 0)
                Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError);
        }
    }
    // 8.
    if (S(t, "ORIGEM") == QLatin1String("T") && N(t, "CONTRATO_CAMBIO") == 0 && N(t, "ID_CONTRATO_CAMBIO") == 0) {
        // Applies to origin "T" when neither exchange contract field is filled. The contract must
        // be given before it can be tested against the supplier.
        if (N(t, "ID_CONTRATO") == 0) Recusa(QStringLiteral("É necessário informar o contrato !"), mtWarning);
        auto q = Consulta(sql::kContrato);
        q->ParamByName(QStringLiteral("ID_CONTRATO")).SetAsFloat(N(t, "ID_CONTRATO"));
        q->ParamByName(QStringLiteral("p_fornecedor")).SetValue(F(t, "CODIGO_FORNECEDOR")->Value());
        q->Open();
        if (q->Fields()[0]->AsFloat() == 0) Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning);
    }
    // 9.
    {
        // The query stays on the form, so it is closed before its parameter changes and opened
        // again to read this title's sum.
        Q_Ocorrencias->Close();
        Q_Ocorrencias->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(N(t, "SEQUENCIAL_TITULO_PAGAR"));
        Q_Ocorrencias->Open();
        const double soma = Q_Ocorrencias->Fields()[0]->AsFloat();
        // The rebate always ends up as the sum from the occurrences, so a value typed by hand does
        // not survive the post. It is written only when it differs.
        if (N(t, "ABATIMENTO") != soma) F(t, "ABATIMENTO")->SetAsFloat(soma);
    }
    // 10.
    auto permitida = [this](double empresa) {
        // Called twice, for the title's company and then for the billing location. Each call
        // reopens Q_ValidaEmpresa, which therefore ends up holding the last company tested.
        Q_ValidaEmpresa->Close();
        Q_ValidaEmpresa->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        Q_ValidaEmpresa->Open();
        return Q_ValidaEmpresa->Fields()[0]->AsFloat() > 0;
    };
    if (!permitida(N(t, "CODIGO_EMPRESA"))) Recusa(QStringLiteral("Empresa não permitida para este usuário! "), mtError);
    if (!permitida(N(t, "CODIGO_EMPRESA_LOCAL")))
        Recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "), mtError);
    // 11.
    if (N(t, "DESCONTO") != 0 && F(t, "DATA_DESCONTO")->IsNull())
        Recusa(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
                              "Por favor, verifique!"),
               mtError, d && d->Visible() ? d->DBDateEdit4 : nullptr);
    // 12.
    {
        // Tests the key that step 3 derived from CODIGO_ESPECIE, so it has to come after that
        // step. The focus moves to the field only when the detail form is showing.
        auto q = Consulta(sql::kEspecieUsuario);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetAsFloat(N(t, "SEQUENCIAL_ESPECIE_TITULO"));
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
        q->Open();
        if (q->Fields()[0]->AsFloat() == 0)
            Recusa(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtError,
                   d && d->Visible() ? d->DBEdit15 : nullptr);
    }
    // 13.
    F(t, "TIPO_DESCONTO")->SetAsString(S(t, "DESC_TIPO_DESCONTO") == QLatin1String("%") ? QStringLiteral("P") : QStringLiteral("V"));
    // 14.
    if (habilitarDataEmissao(t)) {
        const TDateTime hoje = Date();
        // Both ends count: with 5 days and today the 20th, the 15th to the 20th are accepted and
        // the 14th is refused.
        const TDateTime primeiro = hoje - DiasEmissao();
        const TDateTime emissao = DateOf(F(t, "DATA_EMISSAO")->AsDateTime());
        if (emissao >= primeiro && emissao <= hoje) {
            if (d) {
                // Once the date is accepted it is locked and greyed in the detail form, if that
                // form exists.
                d->DBDateEdit1->SetEnabled(false);
                d->DBDateEdit1->SetColor(clBtnFace);
            }
        } else {
            MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                           FormatDateTime(QStringLiteral("dd/mm/yyyy"), primeiro) + QStringLiteral(" e ") +
                           FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje),
                       QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
            Abort();
        }
    }
    // 15.
    TField* favorecido = F(t, "CODIGO_FAVORECIDO");
    // Without a payee the account is cleared and the handler ends here. A check meant for every
    // title has to stand above this return, as what follows runs only for titles with a payee.
    if (favorecido->IsNull() || favorecido->AsFloat() <= 0) {
        F(t, "ID_CONTA_CORRENTE_ENTIDADE")->Clear();
        return;
    }
    {
        auto q = Consulta(sql::kContaEntidade);
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(F(t, "CODIGO_FORNECEDOR")->Value());
        q->ParamByName(QStringLiteral("CODIGO_FAVORECIDO")).SetValue(favorecido->Value());
        q->Open();
        // The account follows the supplier and payee at each post, so one with no match is cleared
        // instead of keeping that of an earlier payee.
        if (q->IsEmpty()) F(t, "ID_CONTA_CORRENTE_ENTIDADE")->Clear();
        else F(t, "ID_CONTA_CORRENTE_ENTIDADE")->SetValue(q->Fields()[0]->Value());
    }
    const Variant antes = favorecido->OldValue();
    // A payee that was null before counts as changed, which also avoids converting the null to a
    // number.
    const bool mudou = VarIsNull(antes) || antes.toDouble() != favorecido->AsFloat();
    if (t->State() == dsEdit && mudou) {
        // The approval is read from the database at this moment, since the title may have been
        // approved after the row was loaded. Inserts and unchanged payees skip the query.
        auto q = Consulta(sql::kSituacaoAtual);
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(N(t, "SEQUENCIAL_TITULO_PAGAR"));
        q->Open();
        if (!q->IsEmpty() && S(q.get(), "SITUACAO_APROVACAO") == QLatin1String("A"))
            Recusa(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                                  "processo de aprovação!"),
                   mtError);
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TDataSet*) {
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    // Everything after a post serves the detail form; a title written without it needs none of
    // these steps.
    if (!d) return;
    // 1.
    d->GeraCustoTituloPagar();
    // 2.
    if (ComoNumero(BuscaConfiguracao(QStringLiteral("utiliza_replicacao_dados"))) == 1 && !F(Q_TituloPagar, "CODIGO_EMPRESA")->IsNull())
        d->TravaEmpresa();
    // 3.
    AjustaOrigens();
}

// The origin choices after a post and on entering edit: a converted title
// keeps its origin; no other takes "Conversão", "Folha Pagamento" or
// "Adiantamento".
void TF_Titulo_Pagar::AjustaOrigens() {
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    if (!d || !d->RG_Origem) return;
    TDBRadioGroup* g = d->RG_Origem;
    const int n = g->Items()->Count();
    // Ignores an index outside the group, so a shorter list of origins does no harm. It only
    // disables: nothing in this method enables a choice again.
    auto desliga = [g, n](int i) {
        if (i >= 0 && i < n) g->Buttons(i)->SetEnabled(false);
    };
    // With the academic option the later choices move down by one, so the buttons turned off are 6
    // and 7 instead of 5 and 6. Button 2 stands before the shift and keeps its index.
    const int deslocamento = d->utiliza_academico ? 1 : 0;
    // For a converted title the whole group is locked, which keeps its "O"; for the others only
    // that choice is turned off.
    if (S(Q_TituloPagar, "ORIGEM") == QLatin1String("O")) g->SetEnabled(false);
    else desliga(5 + deslocamento);
    desliga(6 + deslocamento);
    desliga(2);
    d->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TDataSet*) {
    // Brings the row up to date as editing starts: status, approval and due date are read again by
    // the title's key, in case they were changed after the browse was opened.
    TDataSet* t = Q_TituloPagar;
    AjustaOrigens();
    auto q = Consulta(sql::kSituacaoAtual);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(N(t, "SEQUENCIAL_TITULO_PAGAR"));
    q->Open();
    if (!q->IsEmpty()) {
        F(t, "SITUACAO_APROVACAO")->SetValue(F(q.get(), "SITUACAO_APROVACAO")->Value());
        F(t, "SITUACAO")->SetValue(F(q.get(), "SITUACAO")->Value());
        TField* guardado = F(q.get(), "DATA_VENCIMENTO");
        TField* linha = F(t, "DATA_VENCIMENTO");
        // Compares null with null first, and the dates only when both have one. The field is
        // written only on a difference, so an unchanged due date is not touched.
        if (guardado->IsNull() != linha->IsNull() || (!guardado->IsNull() && guardado->AsDateTime() != linha->AsDateTime()))
            linha->SetValue(guardado->Value());
    }
    if (auto* f = dynamic_cast<TNumericField*>(t->FindField(QStringLiteral("VALOR_LIQUIDO"))))
        f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// ===================================================================== delete

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(TDataSet*) {
    TDataSet* t = Q_TituloPagar;
    // 1.
    static const QStringList proprias = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("O")};
    // Origins M, T, A and O are deleted from their own screens. Setting v_origem to "O" lifts this
    // check for all four, not just for conversions.
    if (v_origem != QLatin1String("O") && proprias.contains(S(t, "ORIGEM")))
        Recusa(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                              "Conversão por suas respectivas Telas!"),
               mtInformation);
    // 2.
    if (ComoNumero(BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) != 1) return;
    // Reached only when approval is in use, that is, when APROVACAO_PAGAMENTO is 1. Otherwise the
    // origin check above is the only one.
    auto q = Consulta(sql::kAprovacoes);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(N(t, "SEQUENCIAL_TITULO_PAGAR"));
    q->Open();
    // The three counts are tested in turn, so a title that is both approved and endorsed gets the
    // approval message.
    if (N(q.get(), "APROVADO") > 0) Recusa(QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"), mtInformation);
    if (N(q.get(), "VISTADO") > 0) Recusa(QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"), mtInformation);
    if (N(q.get(), "REPROVADO") > 0) Recusa(QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"), mtInformation);
}

// ===================================================================== audit

void TF_Titulo_Pagar::Registra_Log_Kaldo(QString& log, const QString& action, const QString& form) {
    const Variant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    // Text that does not convert also yields 0, so numero is needed to tell it from a real 0.
    // Null, other text and any number but 0 return here with log unchanged.
    if (VarIsNull(ativa) || ativa.toDouble(&numero) != 0 || !numero) return;
    // The configuration alone decides here: no exception for the user "KALDO"
    // nor the library's audit switch.
    EscreveLogAuditoria(log, action, form);
    // Emptied only after the write, so the caller can reuse the string without recording the same
    // text twice.
    log.clear();
}

} // namespace kaldo
