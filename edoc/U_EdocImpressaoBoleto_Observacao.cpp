// The variables of a bank's boleto remark, replaced by the title's values.
#include "edoc/U_EdocImpressaoBoleto.h"

#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <QRegularExpression>

#include <map>
#include <optional>
#include <set>

namespace kaldo {

using namespace vcl;

namespace {

// The first row of a one-statement look-up by title key; the query goes on every path.
std::unique_ptr<TQuery> ConsultaTitulo(const QString& sql, double titulo) {
    // Handed over open and on its first row; the caller must test IsEmpty before reading a field.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(titulo);
    q->Open();
    return q;
}

// Two decimals and no thousands separator, unlike the ",0.00" used for the abatement, which groups
// the thousands.
QString Duas(double v) { return FormatFloat(QStringLiteral("####0.00"), v); }

// Used in two ways: alone through ConsultaTitulo, and nested in the batch statement of
// LerPorTitulo. It must therefore stay a single SELECT without a closing semicolon and keep the
// parameter name. The ORDER BY with LIMIT 1 fixes the same note in both ways, the one with the
// lowest key.
const char* const kSqlNumeroNota = R"(SELECT /*PRG# 9070*/ NS.NOTA_SAIDA
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA
 LIMIT 1)";
// As with the note, the order with the lowest key is taken when a title has several.
const char* const kSqlNumeroPedido = R"(SELECT /*PRG# 9070*/ P.NUMERO_PEDIDO
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
 ORDER BY P.SEQUENCIAL_PEDIDO
 LIMIT 1)";
// The two columns are read by position in the batch path, in the order in which
// LerVariaveisCorrida lists them.
const char* const kSqlClienteAgente = R"(SELECT /*PRG# 9070*/ CODIGO_CLIENTE, CODIGO_REPRESENTANTE
  FROM KALDO_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber)";

// A title's values of one look-up: the columns' texts, or none when the
// look-up found no row.
using TLidos = std::map<double, QStringList>;

// A look-up by :sequencial_titulo_receber run beside every title of the list
// (LATERAL) in one statement: each title gets the row it would get alone.
std::optional<TLidos> LerPorTitulo(const char* sql, const QList<double>& titulos, const QStringList& campos) {
    // The word boundary keeps a longer parameter name that starts the same way from being
    // replaced. Case is ignored because parameter names are written both ways in the SQL of this
    // program.
    static const QRegularExpression chave(QStringLiteral(":sequencial_titulo_receber\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList lista;
    // Seventeen significant digits bring a double back exactly. The map is searched by equality on
    // the double, so a rounded key would make a title look as if it had no row.
    for (double t : titulos) lista << QString::number(t, 'g', 17);
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The parameter inside the look-up becomes the title of the outer row. CROSS JOIN drops a
        // title whose look-up finds nothing: with titles 10 and 11, and a note for 10 alone, the
        // result has one row, and 11 is absent from the map.
        q.SQL().SetLines({QStringLiteral("SELECT t.lote_titulo, z.*"),
                          QStringLiteral("  FROM unnest(CAST(:lote_titulos AS numeric[])) AS t(lote_titulo)"),
                          QStringLiteral(" CROSS JOIN LATERAL ("),
                          QString::fromUtf8(sql).replace(chave, QStringLiteral("t.lote_titulo")), QStringLiteral(") z")});
        // The whole list travels as one array literal in one parameter, such as "{10,11}".
        q.ParamByName(QStringLiteral("lote_titulos")).SetAsString(QLatin1Char('{') + lista.join(QLatin1Char(',')) + QLatin1Char('}'));
        q.Open();
        TLidos lidos;
        for (; !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString& c : campos) v << q.FieldByName(c)->AsString();
            // emplace keeps the first row of a key, so a title listed twice does no harm.
            lidos.emplace(q.FieldByName(QStringLiteral("lote_titulo"))->AsFloat(), v);
        }
        // An empty map means that the look-up ran and found nothing, which differs from the
        // nullopt of a failure. Callers rely on this to choose between an empty value and a query
        // of their own.
        return lidos;
    } catch (const Exception&) {
        // Each title reads on its own again, as outside a run.
        return std::nullopt;
    }
}

} // namespace

// What is read once for a run of titles. The pointer to it is null outside a run, and each look-up
// is optional on its own, so a failed one falls back to single reads while the others still serve.
struct TF_eDocImpressaoBoleto::TVariaveisCorrida {
    std::optional<TLidos> nota, pedido, clienteAgente;
    // Titles of the run with a stored boleto when it started; a title the
    // run stores reads on its own again.
    std::optional<TLidos> armazenados;
    // Titles stored since the run began; they overrule the snapshot in armazenados, which is not
    // read again.
    std::set<double> gravados;
    // The bank's remark by bank and account: no column of it is written by the run.
    std::map<std::pair<QString, QString>, TObservacaoBanco> observacoes;
};

// True means known to have no stored boleto. False covers both a stored one and not knowing: no
// run, a failed look-up, or a boleto written during the run. The title must belong to the list
// given to LerVariaveisCorrida, since one outside it would be missing from the snapshot and count
// as not stored.
bool TF_eDocImpressaoBoleto::SemBoletoArmazenado(double SequencialTitulo) const {
    return variaveisCorrida_ && variaveisCorrida_->armazenados && !variaveisCorrida_->gravados.count(SequencialTitulo) &&
           !variaveisCorrida_->armazenados->count(SequencialTitulo);
}

// Must follow the storing of a boleto during a run, or SemBoletoArmazenado would go on answering
// from the snapshot. Outside a run it does nothing.
void TF_eDocImpressaoBoleto::BoletoGravadoNaCorrida(double SequencialTitulo) {
    if (variaveisCorrida_) variaveisCorrida_->gravados.insert(SequencialTitulo);
}

// Within a run the remark is read from the database once per bank and account and then served from
// the map; outside a run the query is opened on each call.
TF_eDocImpressaoBoleto::TObservacaoBanco TF_eDocImpressaoBoleto::LerObservacaoBanco(double banco, const Variant& conta) {
    const std::pair<QString, QString> chave{QString::number(banco, 'g', 17), VarToStr(conta)};
    if (variaveisCorrida_) {
        const auto it = variaveisCorrida_->observacoes.find(chave);
        // The caller gets a copy, so changing it does not touch the remark kept for the next
        // title.
        if (it != variaveisCorrida_->observacoes.end()) return it->second;
    }
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO")).SetAsFloat(banco);
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta);
    Q_Observacao_Banco->Open();
    TObservacaoBanco o;
    // No row and a null remark are told apart: vazia for the first, nula for the second. With no
    // row the other members keep their initial values.
    o.vazia = Q_Observacao_Banco->IsEmpty();
    if (!o.vazia) {
        o.nula = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->IsNull();
        o.texto = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
        o.modo = static_cast<int>(Q_Observacao_Banco->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS"))->AsInteger());
    }
    Q_Observacao_Banco->Close();
    // A missing remark is kept too, so a bank without one is also asked just once in the run.
    if (variaveisCorrida_) variaveisCorrida_->observacoes.emplace(chave, o);
    return o;
}

// Starts a run with a list of titles and ends it with an empty list. The caller has to end it,
// because until then the Substitui methods answer from these values and would give an empty text
// for a title not in the list.
void TF_eDocImpressaoBoleto::LerVariaveisCorrida(const QList<double>& titulos) {
    if (titulos.isEmpty()) {
        variaveisCorrida_.reset();
        return;
    }
    // Built apart and put in place at the end, so a new run starts with no remarks and no written
    // titles left from the one before.
    auto v = std::make_shared<TVariaveisCorrida>();
    v->nota = LerPorTitulo(kSqlNumeroNota, titulos, {QStringLiteral("NOTA_SAIDA")});
    v->pedido = LerPorTitulo(kSqlNumeroPedido, titulos, {QStringLiteral("NUMERO_PEDIDO")});
    v->clienteAgente =
        LerPorTitulo(kSqlClienteAgente, titulos, {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_REPRESENTANTE")});
    // The selected 1 has no use as a value; the presence of the title in the map is the answer.
    v->armazenados = LerPorTitulo(
        "SELECT 1 AS ARMAZENADO FROM KALDO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber LIMIT 1",
        titulos, {QStringLiteral("ARMAZENADO")});
    variaveisCorrida_ = std::move(v);
}

// A title without a note has the tag replaced by nothing, whereas a failed query leaves the tag in
// the text. The run's map gives the same result without a query.
QString TF_eDocImpressaoBoleto::SubstituiNumeroNota(const QString& Texto, double SequencialTitulo) {
    QString r = Texto;
    if (variaveisCorrida_ && variaveisCorrida_->nota) {
        const auto it = variaveisCorrida_->nota->find(SequencialTitulo);
        return SubstituiTexto(r, QStringLiteral("<numero nota>"), it == variaveisCorrida_->nota->end() ? QString() : it->second.at(0));
    }
    try {
        auto q = ConsultaTitulo(QString::fromUtf8(kSqlNumeroNota), SequencialTitulo);
        const QString nota = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString();
        r = SubstituiTexto(r, QStringLiteral("<numero nota>"), nota);
    } catch (const Exception&) {
    }
    return r;
}

// Works as SubstituiNumeroNota does, with the order's look-up and tag; it falls back to its own
// query if the order look-up of the run failed.
QString TF_eDocImpressaoBoleto::SubstituiNumeroPedido(const QString& Texto, double SequencialTitulo) {
    QString r = Texto;
    if (variaveisCorrida_ && variaveisCorrida_->pedido) {
        const auto it = variaveisCorrida_->pedido->find(SequencialTitulo);
        return SubstituiTexto(r, QStringLiteral("<numero pedido>"),
                              it == variaveisCorrida_->pedido->end() ? QString() : it->second.at(0));
    }
    try {
        auto q = ConsultaTitulo(QString::fromUtf8(kSqlNumeroPedido), SequencialTitulo);
        const QString pedido = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NUMERO_PEDIDO"))->AsString();
        r = SubstituiTexto(r, QStringLiteral("<numero pedido>"), pedido);
    } catch (const Exception&) {
    }
    return r;
}

// Replaces two tags from one look-up. In the run's map position 0 is the client and position 1 the
// agent.
QString TF_eDocImpressaoBoleto::SubstituiCodigoClienteAgente(const QString& Texto, double SequencialTitulo) {
    QString r = Texto;
    if (variaveisCorrida_ && variaveisCorrida_->clienteAgente) {
        const auto it = variaveisCorrida_->clienteAgente->find(SequencialTitulo);
        const bool vazio = it == variaveisCorrida_->clienteAgente->end();
        r = SubstituiTexto(r, QStringLiteral("<codigo cliente>"), vazio ? QString() : it->second.at(0));
        return SubstituiTexto(r, QStringLiteral("<codigo agente>"), vazio ? QString() : it->second.at(1));
    }
    try {
        auto q = ConsultaTitulo(QString::fromUtf8(kSqlClienteAgente), SequencialTitulo);
        const bool vazio = q->IsEmpty();
        r = SubstituiTexto(r, QStringLiteral("<codigo cliente>"),
                           vazio ? QString() : q->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsString());
        r = SubstituiTexto(r, QStringLiteral("<codigo agente>"),
                           vazio ? QString() : q->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->AsString());
    } catch (const Exception&) {
    }
    return r;
}

// Modo 1 puts a whole sentence in place of the tag, and only for a value above zero with
// OpcaoValor 0; otherwise the tag vanishes. In the other modes the bare amount goes in, zero
// included, and OpcaoValor has no effect. For 150, Modo 1 gives the "Conceder Abatimento" sentence
// with the amount, Modo 0 just the amount.
QString TF_eDocImpressaoBoleto::SubstituiValorAbatimento(const QString& Texto, int Modo, double Valor,
                                                        double OpcaoValor) {
    ObservacaoValorAbatimento = 0;
    const QString variavel = QStringLiteral("<valor abatimento>");
    QString troca;
    if (Modo == 1) {
        if (Valor > 0 && OpcaoValor == 0)
            troca = QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), Valor) +
                    QStringLiteral(" sobre o Valor do Título");
    } else {
        troca = FormatFloat(QStringLiteral(",0.00"), Valor);
    }
    // Tested on the incoming text, so the flag tells that the remark has the tag even when it was
    // replaced by nothing.
    if (Texto.contains(variavel)) ObservacaoValorAbatimento = 1;
    return SubstituiTexto(Texto, variavel, troca);
}

// This tag is spelled with an underscore; the one with a space, <valor multa>, belongs to
// SubstituiMulta. SubstituirVariaveisObservacao feeds both from VALOR_MULTA.
QString TF_eDocImpressaoBoleto::SubstituiValorMulta(const QString& Texto, double ValorMulta) {
    QString r = Texto;
    try {
        r = SubstituiTexto(r, QStringLiteral("<valor_multa>"), Duas(ValorMulta));
    } catch (const Exception&) {
    }
    return r;
}

// With 5 days, Modo 1 gives "Sujeito a Protesto após 5 dias do Vencimento" and the other modes
// give "5". With 0 days, Modo 1 removes the tag and the others write "0".
QString TF_eDocImpressaoBoleto::SubstituiDiasProtesto(const QString& Texto, int Modo, double Dias) {
    ObservacaoDiasProtesto = 0;
    const QString variavel = QStringLiteral("<dias protesto>");
    QString troca;
    if (Modo == 1) {
        if (Dias > 0)
            troca = QStringLiteral("Sujeito a Protesto após ") + FloatToStr(Dias) + QStringLiteral(" dias do Vencimento");
    } else {
        troca = FloatToStr(Dias);
    }
    if (Texto.contains(variavel)) ObservacaoDiasProtesto = 1;
    return SubstituiTexto(Texto, variavel, troca);
}

// <multa> and <percentual multa> both receive the percentage. The brackets are part of the tag, so
// <multa> does not match inside <valor multa>. On an error the text comes back as it was, with
// none of the three replaced.
QString TF_eDocImpressaoBoleto::SubstituiMulta(const QString& Texto, double Valor, double Percentual) {
    try {
        QString r = SubstituiTexto(Texto, QStringLiteral("<valor multa>"), Duas(Valor));
        r = SubstituiTexto(r, QStringLiteral("<multa>"), Duas(Percentual));
        return SubstituiTexto(r, QStringLiteral("<percentual multa>"), Duas(Percentual));
    } catch (const Exception&) {
        return Texto;
    }
}

// Both figures are cut to two decimals by rounding: a daily percentage of 0.033 prints as 0.03.
QString TF_eDocImpressaoBoleto::SubstituiMoraDiaria(const QString& Texto, double Valor, double Percentual) {
    try {
        const QString r = SubstituiTexto(Texto, QStringLiteral("<valor mora diaria>"), Duas(Valor));
        return SubstituiTexto(r, QStringLiteral("<percentual mora diaria>"), Duas(Percentual));
    } catch (const Exception&) {
        return Texto;
    }
}

// The text is returned with both tags handled or, after an error, untouched.
QString TF_eDocImpressaoBoleto::SubstituiDesconto(const QString& Texto, double Valor, double Percentual) {
    try {
        const QString r = SubstituiTexto(Texto, QStringLiteral("<valor desconto>"), Duas(Valor));
        return SubstituiTexto(r, QStringLiteral("<percentual desconto>"), Duas(Percentual));
    } catch (const Exception&) {
        return Texto;
    }
}

namespace {
// A blank date removes the tag, while a date that cannot be converted leaves it in the text.
QString SubstituiData(const QString& Data, const QString& Texto, const QString& variavel) {
    // Leaves before the conversion, so a bad date does not matter to a remark that lacks the tag.
    if (!Texto.contains(variavel)) return Texto;
    try {
        const QString d = Data.trimmed().isEmpty()
                              ? QString()
                              : FormatDateTime(QStringLiteral("dd/mm/yyyy"), StrToDate(Data.trimmed()));
        return SubstituiTexto(Texto, variavel, d);
    } catch (const Exception&) {
        return Texto;
    }
}
} // namespace

// The date comes first and the text second, the reverse of the other Substitui methods; both are
// strings, so the compiler would not notice a swap.
QString TF_eDocImpressaoBoleto::SubstituiDataDesconto(const QString& Data, const QString& Texto) {
    return SubstituiData(Data, Texto, QStringLiteral("<data desconto>"));
}

QString TF_eDocImpressaoBoleto::SubstituiDataProtesto(const QString& Data, const QString& Texto) {
    return SubstituiData(Data, Texto, QStringLiteral("<data protesto>"));
}

// Takes the values from the current row of Q_Impressao_Boleto_Laser, which must be open and on the
// title being printed. Each step works on the text left by the one before. Modo matters only to
// the abatement and the protest days, the two steps that also set the form's remark flags.
QString TF_eDocImpressaoBoleto::SubstituirVariaveisObservacao(const QString& Texto, int Modo, int OpcaoValor) {
    TQuery* q = Q_Impressao_Boleto_Laser;
    auto n = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto d = [q](const char* c) {
        TField* f = q->FieldByName(QString::fromLatin1(c));
        // A null date becomes an empty text, which SubstituiData turns into the removal of the
        // tag.
        return f->IsNull() ? QString() : f->AsString();
    };
    const double titulo = n("SEQUENCIAL_TITULO_RECEBER");
    QString r = SubstituiNumeroNota(Texto, titulo);
    r = SubstituiNumeroPedido(r, titulo);
    r = SubstituiCodigoClienteAgente(r, titulo);
    r = SubstituiValorAbatimento(r, Modo, n("DESCONTO_ABATIMENTO"), OpcaoValor);
    r = SubstituiValorMulta(r, n("VALOR_MULTA"));
    r = SubstituiDiasProtesto(r, Modo, n("DIAS_PROTESTO"));
    r = SubstituiMulta(r, n("VALOR_MULTA"), n("MULTA"));
    r = SubstituiMoraDiaria(r, n("MORA_DIARIA"), n("PERCENTUAL_MORA_DIARIA"));
    r = SubstituiDesconto(r, n("VALOR_DESCONTO"), n("DESCONTO"));
    r = SubstituiDataDesconto(d("DATA_DESCONTO"), r);
    return SubstituiDataProtesto(d("DATA_PROTESTO"), r);
}

} // namespace kaldo
