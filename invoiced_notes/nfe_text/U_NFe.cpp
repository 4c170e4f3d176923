/*
 * Turns requested notes into bar-separated NF-e text. gerarNFe reads the company's emitter
 * settings, puts the requested ids in in-clause list 1, copies the SQL of the note kind into the
 * working queries and collects the NF-e ids found in list 2. With emitter type 2, textoNota builds
 * each note, gravarTextoNota stores it, and the whole run goes to one Windows-1252 file; requested
 * notes that were not processed are then listed in a window. The settings also decide whether the
 * preview and the emitter's page follow.
 */
#include "invoiced_notes/nfe_text/U_NFe.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "forms/base/U_Preview.h"
#include "invoiced_notes/nfe_text/U_NFe_Msg.h"
#include "invoiced_notes/nfe_text/U_NFe_SQL.h"
#include "invoiced_notes/nfe_text/U_NFe_SQL_Tipos.h"
#include "platform/print/Report.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace kaldo {

using namespace vcl;

TF_NFe* F_NFe = nullptr;

namespace {

// Creates a progress label, hidden until gerarNFe reaches its step. The form is its owner and
// frees it.
TLabel* Rotulo(TF_NFe* f, const QString& nome, const QString& caption, int top) {
    auto* l = new TLabel(f);
    l->SetName(nome);
    l->SetParent(f);
    l->SetCaption(caption);
    l->SetLeft(16);
    l->SetTop(top);
    l->SetVisible(false);
    return l;
}

// Creates a query owned by the form. An empty sql is allowed: the three working queries get their
// text in gerarNFe.
TQuery* Consulta(TF_NFe* f, const QString& nome, const QString& sql) {
    auto* q = new TQuery(f);
    q->SetName(nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Bold marks the step that is running; gerarNFe moves it from label to label.
void Negrito(TLabel* l, bool negrito) {
    l->Font()->SetStyle(negrito ? TFontStyles() << fsBold : TFontStyles());
}

// A value never splits a record nor a line.
QString Limpo(QString v) {
    // Each separator becomes one blank, so a|b is written as a b and the length does not change.
    v.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

// A record: its identifier, then every field, each followed by a bar.
QString Registro(const QString& id, const QStringList& campos) {
    // An empty field still writes its bar, which keeps the later fields in position: id E02 with
    // the fields 123 and an empty one gives E02|123|| and a carriage return.
    QString r = id + QLatin1Char('|');
    for (const QString& c : campos) r += Limpo(c) + QLatin1Char('|');
    return r + QLatin1Char('\r');
}

// The order of the names is the order in the record. FieldByName raises an error for a column the
// query does not have, so a renamed column stops the run instead of shifting fields.
QStringList Campos(TQuery* q, std::initializer_list<const char*> nomes) {
    QStringList l;
    for (const char* n : nomes) l << q->FieldByName(QLatin1String(n))->AsString();
    return l;
}

// Guarded step: the prefix, a carriage return and the step's message.
template <class F>
void Passo(const char* prefixo, F&& f) {
    try {
        f();
    } catch (const EAbort&) {
        // EAbort is caught first and passed on unchanged, because it is itself an Exception and
        // would otherwise gain a message and stop being silent.
        throw;
    } catch (const Exception& e) {
        throw Exception(QString::fromUtf8(prefixo) + QLatin1Char('\r') + e.Message());
    }
}

// Five branches feed the additional information, switched by TPNF: part 1 for F, 2 for F and A, 3
// for F, A and DE, 4 for FE, 5 for DS. parte and ordem fix the order of the lines. The nested
// replace calls swap the separators through a # placeholder: 1,234.50 becomes 1#234.50, then
// 1#234,50, then 1.234,50. In part 1 a base of 1000 with a reduction of 10 and a rate of 18 gives
// 900 * 18 / 100 = 162.00; HAVING drops the line when there is no base to add up.
const char* kInfCpl = R"(SELECT /*PRG#8110*/ OBSERVACAO FROM (
SELECT 1 parte, 0 ordem, concat('VALOR DO ICMS DESCONTADO R$ ',
       replace(replace(replace(to_char(round(sum(round((I.BASE_CALCULO_ICMS - round(I.BASE_CALCULO_ICMS * COALESCE(I.ALIQUOTA_REDUCAO, 0) / 100, 2))
       * I.ALIQUOTA_ICMS_NFE / 100, 2)), 2), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.')) OBSERVACAO
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
 WHERE :TPNF = 'F' AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND PE.VENDA_ORGAO_PUBLICO = 1
HAVING sum(I.BASE_CALCULO_ICMS) IS NOT NULL
UNION ALL
SELECT DISTINCT 2, T.ID_TRIBUTACAO_SAIDA, concat('Nat. Op.: ', lpad(CAST(T.CODIGO_NATUREZA_OPERACAO AS text), 4, '0'),
       ' Base Calc. Prod.: ', replace(replace(replace(to_char(T.BASE_CALCULO, 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.'),
       ' Valor ', CASE T.CODIGO_TIPO_IMPOSTO WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END,
       ' Prod.: ', replace(replace(replace(to_char(T.IMPOSTO_DEBITADO, 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.'),
       ' Aliq.: ', replace(replace(replace(to_char(T.ALIQUOTA, 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.'),
       ' ', substr(T.OBSERVACOES, 1, 20), '; ')
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIS.TRIBUTACAO_SAIDA T ON T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
 WHERE :TPNF IN ('F', 'A') AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.CODIGO_TIPO_IMPOSTO IN (1, 3, 4) AND T.CODIGO_TIPO_TRIBUTACAO = 1
   AND COALESCE(CP.CALCULA_ICMS_SOBRE_FRETE, 0) = 0 AND COALESCE(CP.CATEGORIA_SEROSA, 0) = 0
UNION ALL
SELECT DISTINCT 3, 0, trim(G.OBSERVACAO)
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KALDO_MAT.ESTADO ES ON ES.UF = C.UF
  JOIN KALDO_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO AND CAST(G.DESTINO AS text) = CAST(ES.CODIGO_REGIAO_UF AS text)
 WHERE :TPNF IN ('F', 'A', 'DE') AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND COALESCE(trim(G.OBSERVACAO), '') <> ''
UNION ALL
SELECT DISTINCT 4, 0, concat(G.OBSERVACAO, '; ')
  FROM KALDO_MAT.NOTA_ENTRADA NE
  JOIN KALDO_PEC.PARAMETROS PP ON PP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN KALDO_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PP.SEQUENCIAL_GRUPO_ICMS
   AND G.CODIGO_NATUREZA_OPERACAO = KALDO_MAT.NATUREZA_DEVOLUCAO(NE.SEQUENCIAL_NOTA_ENTRADA)
 WHERE :TPNF = 'FE' AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND COALESCE(trim(G.OBSERVACAO), '') <> ''
UNION ALL
SELECT DISTINCT 5, 0, trim(G.OBSERVACAO)
  FROM KALDO_VEN.DEVOLUCAO_CLIENTE DC
  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KALDO_MAT.ESTADO ES ON ES.UF = C.UF
  JOIN KALDO_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO AND CAST(G.DESTINO AS text) = CAST(ES.CODIGO_REGIAO_UF AS text)
 WHERE :TPNF = 'DS' AND DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND COALESCE(trim(G.OBSERVACAO), '') <> ''
) x ORDER BY parte, ordem, OBSERVACAO)";

// The look-ups of the requested notes: number, series and recipient.
#define KALDO_NFE_BUSCA(tabela, numero, chave, destino)                                                                          \
    "SELECT /*PRG #8110*/ to_char(N." numero ", 'FM000000000') NOTA, lpad(N.SERIE, 3, '0') SERIE,\n"                           \
    "       " destino " DESTINATARIO\n"                                                                                          \
    "  FROM " tabela " N\n"
// The shared head pads the number to nine digits and the series to three: note 1234 of series 1
// reads 000001234 and 001. The recipient is cut to 40 characters.
const char* kBuscaSaida = KALDO_NFE_BUSCA("KALDO_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA",
                                          "substr(concat(C.CODIGO_CLIENTE, ' - ', C.RAZAO_SOCIAL), 1, 40)")
    "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY N.SERIE, N.NOTA_SAIDA";
// This kind is stored among the outgoing notes, but its recipient is a supplier, so the join goes
// to FORNECEDOR.
const char* kBuscaDevolucaoEntrada = KALDO_NFE_BUSCA("KALDO_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA",
                                                     "substr(concat(F.CODIGO_FORNECEDOR, ' - ', F.RAZAO_SOCIAL), 1, 40)")
    "  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY N.SERIE, N.NOTA_SAIDA";
// The mirror case: a note in the incoming table whose recipient is a customer.
const char* kBuscaDevolucaoSaida = KALDO_NFE_BUSCA("KALDO_MAT.NOTA_ENTRADA", "NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                                                   "substr(concat(C.CODIGO_CLIENTE, ' - ', C.RAZAO_SOCIAL), 1, 40)")
    "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY N.SERIE, N.NOTA_ENTRADA";
// The left joins keep the row when the supplier or its entity is absent, so the note still counts
// as found, only with a poorer recipient text.
const char* kBuscaEntrada = KALDO_NFE_BUSCA("KALDO_MAT.NOTA_ENTRADA", "NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                                            "substr(concat(EN.ID_ENTIDADE, ' - ', EN.NOME), 1, 40)")
    "  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY N.SERIE, N.NOTA_ENTRADA";

} // namespace

// Each kind's look-up and its header, item and referenced-notes queries.
struct TF_NFe::Tipo {
    const char* tpnf;
    const char* busca;
    // Pointers to members let one static table serve every instance of the form; gerarNFe resolves
    // them against this. referenciadas is null for kinds that have no referenced-notes query.
    TQuery* TF_NFe::*nota;
    TQuery* TF_NFe::*itens;
    TQuery* TF_NFe::*referenciadas;
};

// Matches the code exactly, including case. The result points into static storage, so it must not
// be deleted, and it is null for a code outside the table; gerarNFe tests for that before using
// it.
const TF_NFe::Tipo* TF_NFe::TipoNota(const QString& tpnf) {
    static const Tipo tipos[] = {
        {"F", kBuscaSaida, &TF_NFe::Q_NF_Faturamento, &TF_NFe::Q_NFItem_Faturamento, nullptr},
        {"A", kBuscaSaida, &TF_NFe::Q_NF_Avulsa, &TF_NFe::Q_NFItem_Avulsa, &TF_NFe::Q_NF_ReferenciadasAvulsa},
        {"DE", kBuscaDevolucaoEntrada, &TF_NFe::Q_NF_DevolucaoEntrada, &TF_NFe::Q_NFItem_DevolucaoEntrada, &TF_NFe::Q_NF_ReferenciadasDevEntrada},
        {"DS", kBuscaDevolucaoSaida, &TF_NFe::Q_NF_DevolucaoSaida, &TF_NFe::Q_NFItem_DevolucaoSaida, &TF_NFe::Q_NF_ReferenciadasDevSaida},
        {"FE", kBuscaEntrada, &TF_NFe::Q_NF_FaturamentoEntrada, &TF_NFe::Q_NFItem_FaturamentoEntrada, nullptr},
        {"ES", kBuscaEntrada, &TF_NFe::Q_NF_EntradaSuprimento, &TF_NFe::Q_NFItem_EntradaSuprimento, nullptr},
        {"EC", kBuscaEntrada, &TF_NFe::Q_NF_Cooperados, &TF_NFe::Q_NFItem_Cooperados, nullptr},
    };
    for (const Tipo& t : tipos)
        if (tpnf == QLatin1String(t.tpnf)) return &t;
    return nullptr;
}

TF_NFe::TF_NFe(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_NFe"));
    SetCaption(QStringLiteral(" Nota Fiscal Eletrônica"));
    SetClientWidth(263);
    SetClientHeight(114);
    SetPosition(poScreenCenter);
    SetBorderIcons(TBorderIcons() << biSystemMenu);
    lblBuscandoNFs = Rotulo(this, QStringLiteral("lblBuscandoNFs"), QStringLiteral("Buscando dados das Notas Fiscais"), 12);
    lblMontandoNFe = Rotulo(this, QStringLiteral("lblMontandoNFe"), QStringLiteral("Montando estrutura do arquivo NFe"), 32);
    lblGravandoNFe = Rotulo(this, QStringLiteral("lblGravandoNFe"), QStringLiteral("Gravando arquivo NFe"), 52);
    GaugeProgressao = new TProgressBar(this);
    GaugeProgressao->SetName(QStringLiteral("GaugeProgressao"));
    GaugeProgressao->SetParent(this);
    GaugeProgressao->SetBounds(16, 80, 231, 20);
    // Q_NF and Q_NFItem, like Q_NF_Referenciadas below, are working queries without text of their
    // own. The queries named after a kind serve as holders of SQL, which gerarNFe copies into
    // these, so the rest of the code reads the same objects for every kind.
    Q_NF = Consulta(this, QStringLiteral("Q_NF"), QString());
    Q_NFItem = Consulta(this, QStringLiteral("Q_NFItem"), QString());
    Q_infCpl = Consulta(this, QStringLiteral("Q_infCpl"), QString::fromUtf8(kInfCpl));
    Q_Titulo = Consulta(this, QStringLiteral("Q_Titulo"), QString::fromUtf8(nfe_sql::kTitulo));
    Q_NF_Faturamento = Consulta(this, QStringLiteral("Q_NF_Faturamento"), QString::fromUtf8(nfe_sql::kNF_Faturamento));
    Q_NFItem_Faturamento = Consulta(this, QStringLiteral("Q_NFItem_Faturamento"), QString::fromUtf8(nfe_sql::kNFItem_Faturamento));
    Q_NF_Referenciadas = Consulta(this, QStringLiteral("Q_NF_Referenciadas"), QString());
    Q_NF_Avulsa = Consulta(this, QStringLiteral("Q_NF_Avulsa"), QString::fromUtf8(nfe_sql::kNF_Avulsa));
    Q_NFItem_Avulsa = Consulta(this, QStringLiteral("Q_NFItem_Avulsa"), QString::fromUtf8(nfe_sql::kNFItem_Avulsa));
    Q_NF_ReferenciadasAvulsa = Consulta(this, QStringLiteral("Q_NF_ReferenciadasAvulsa"), QString::fromUtf8(nfe_sql::kNF_ReferenciadasAvulsa));
    Q_NF_DevolucaoEntrada = Consulta(this, QStringLiteral("Q_NF_DevolucaoEntrada"), QString::fromUtf8(nfe_sql::kNF_DevolucaoEntrada));
    Q_NFItem_DevolucaoEntrada = Consulta(this, QStringLiteral("Q_NFItem_DevolucaoEntrada"), QString::fromUtf8(nfe_sql::kNFItem_DevolucaoEntrada));
    Q_NF_ReferenciadasDevEntrada =
        Consulta(this, QStringLiteral("Q_NF_ReferenciadasDevEntrada"), QString::fromUtf8(nfe_sql::kNF_ReferenciadasDevEntrada));
    Q_NF_DevolucaoSaida = Consulta(this, QStringLiteral("Q_NF_DevolucaoSaida"), QString::fromUtf8(nfe_sql::kNF_DevolucaoSaida));
    Q_NFItem_DevolucaoSaida = Consulta(this, QStringLiteral("Q_NFItem_DevolucaoSaida"), QString::fromUtf8(nfe_sql::kNFItem_DevolucaoSaida));
    Q_NF_ReferenciadasDevSaida = Consulta(this, QStringLiteral("Q_NF_ReferenciadasDevSaida"), QString::fromUtf8(nfe_sql::kNF_ReferenciadasDevSaida));
    Q_NF_EntradaSuprimento = Consulta(this, QStringLiteral("Q_NF_EntradaSuprimento"), QString::fromUtf8(nfe_sql::kNF_EntradaSuprimento));
    Q_NFItem_EntradaSuprimento = Consulta(this, QStringLiteral("Q_NFItem_EntradaSuprimento"), QString::fromUtf8(nfe_sql::kNFItem_EntradaSuprimento));
    Q_NF_FaturamentoEntrada = Consulta(this, QStringLiteral("Q_NF_FaturamentoEntrada"), QString::fromUtf8(nfe_sql::kNF_FaturamentoEntrada));
    Q_NFItem_FaturamentoEntrada =
        Consulta(this, QStringLiteral("Q_NFItem_FaturamentoEntrada"), QString::fromUtf8(nfe_sql::kNFItem_FaturamentoEntrada));
    Q_TotalNFP = Consulta(this, QStringLiteral("Q_TotalNFP"), QString::fromUtf8(nfe_sql::kTotalNFP));
    Q_NPR = Consulta(this, QStringLiteral("Q_NPR"), QString::fromUtf8(nfe_sql::kNPR));
    Q_NF_Cooperados = Consulta(this, QStringLiteral("Q_NF_Cooperados"), QString::fromUtf8(nfe_sql::kNF_Cooperados));
    Q_NFItem_Cooperados = Consulta(this, QStringLiteral("Q_NFItem_Cooperados"), QString::fromUtf8(nfe_sql::kNFItem_Cooperados));
    MontaRelatorio();
}

TF_NFe::~TF_NFe() {
    // Clears the global only if it still points to this instance, so destroying an older form does
    // not drop a newer one.
    if (F_NFe == this) F_NFe = nullptr;
}

// Builds the records of the note on which Q_NF stands and leaves that cursor alone, since gerarNFe
// is looping over it. numero comes from the caller because it may differ from the note's own nNF.
// observacoes is a copy that the referenced notes may extend before it goes into record Z.
QString TF_NFe::textoNota(const QString& tpnf, long long numero, QString observacoes) {
    TQuery* n = Q_NF;
    const bool faturamento = tpnf == QLatin1String("F");
    // Columns the outgoing invoices' query leaves to the record's defaults.
    const auto coluna = [n](const char* nome, const char* padrao) {
        // The default stands in for an absent column only; a column that exists but is empty stays
        // empty.
        const TField* c = n->FindField(QLatin1String(nome));
        return c ? c->AsString() : QString::fromLatin1(padrao);
    };
    QString t;
    t += Registro(QStringLiteral("A"), Campos(n, {"versao", "id"}));
    // Record B has eighteen fields that are told apart by position alone, so adding or dropping an
    // entry shifts all that follow. numero takes the place of the query's number column.
    QStringList b = Campos(n, {"cUF", "cNF", "natOp", "indPag"});
    b << coluna("mod", "55") << n->FieldByName(QStringLiteral("serie"))->AsString() << QString::number(numero)
      << n->FieldByName(QStringLiteral("dEmi"))->AsString() << n->FieldByName(QStringLiteral("dSaiEnt"))->AsString()
      << coluna("tpNF", "1") << n->FieldByName(QStringLiteral("cMunFG"))->AsString() << n->FieldByName(QStringLiteral("tpImp"))->AsString()
      << QStringLiteral("1") << n->FieldByName(QStringLiteral("cDV"))->AsString() << n->FieldByName(QStringLiteral("tpAmb"))->AsString()
      << coluna("finNFe", "1") << QStringLiteral("3") << n->FieldByName(QStringLiteral("verProc"))->AsString();
    t += Registro(QStringLiteral("B"), b);
    // The same three kinds that have a referenciadas entry in TipoNota. For the others the working
    // query may still hold the text of an earlier run, so it must not be opened.
    if (tpnf == QLatin1String("A") || tpnf == QLatin1String("DE") || tpnf == QLatin1String("DS")) {
        Passo(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ", [&] {
            Q_NF_Referenciadas->Close();
            Q_NF_Referenciadas->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
            Q_NF_Referenciadas->Open();
        });
        TQuery* r = Q_NF_Referenciadas;
        if (!r->IsEmpty()) {
            QString cabecalho;
            // The heading is chosen once, and for A the TIPO of the first row decides it for the
            // whole list. DE gets neither heading nor row remarks, so its cabecalho stays empty.
            if (tpnf == QLatin1String("DS")) cabecalho = QStringLiteral("Entrada devolução referente a:");
            else if (tpnf == QLatin1String("A"))
                cabecalho = r->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("D") ? QStringLiteral("Saída devolução referente a:")
                                                                                                   : QStringLiteral("Nota Complementar referente a:");
            for (; !r->Eof(); r->Next()) {
                // A note with an access key is referenced by the key alone (B13); without one, B14
                // identifies it by its separate parts.
                const QString chave = r->FieldByName(QStringLiteral("refNFe"))->AsString();
                if (!chave.trimmed().isEmpty()) t += Registro(QStringLiteral("B13"), {chave});
                else t += Registro(QStringLiteral("B14"), Campos(r, {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"}));
                if (tpnf != QLatin1String("DE")) cabecalho += r->FieldByName(QStringLiteral("observacao"))->AsString();
            }
            // The caller has already cut the text to 4344 characters; joining the heading can
            // exceed that again, so the cut is repeated. Trimming avoids stray blanks when one of
            // the two parts is empty.
            observacoes = (observacoes.trimmed() + QLatin1Char(' ') + cabecalho.trimmed()).trimmed().left(4344);
        }
    }
    QStringList c = Campos(n, {"xNome", "xFant", "IE"});
    // The single blank holds the place of a field sent without data, so that IM and CNAE keep
    // their positions. Records C05 and G use the same device.
    c << QStringLiteral(" ") << n->FieldByName(QStringLiteral("IM"))->AsString() << n->FieldByName(QStringLiteral("CNAE"))->AsString();
    t += Registro(QStringLiteral("C"), c);
    t += Registro(QStringLiteral("C02"), Campos(n, {"CNPJ"}));
    QStringList c05 = Campos(n, {"xLgr", "nro"});
    // The issuer's country is fixed here, whereas the recipient's country in E05 comes from the
    // query.
    c05 << QStringLiteral(" ") << Campos(n, {"xBairro", "cMun", "xMun", "UF", "CEP"}) << QStringLiteral("1058") << QStringLiteral("BRASIL")
        << n->FieldByName(QStringLiteral("fone"))->AsString();
    t += Registro(QStringLiteral("C05"), c05);
    t += Registro(QStringLiteral("E"), Campos(n, {"xNomedest", "IEdest", "ISUF"}));
    // The query supplies the ending of the identifier: a TAG_E02_03 of 02 makes this record E02.
    t += Registro(QStringLiteral("E") + n->FieldByName(QStringLiteral("TAG_E02_03"))->AsString(), Campos(n, {"CNPJdest"}));
    t += Registro(QStringLiteral("E05"), Campos(n, {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest",
                                                   "CEPdest", "cPaisdest", "xPaisdest", "fonedest"}));
    // The kind is tested first, so the delivery columns are read for F alone and the other header
    // queries do not need to have them.
    if (faturamento && !n->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->AsString().isEmpty()) {
        QStringList g = Campos(n, {"CNPJentr", "xLgrentr", "nroentr"});
        g << QStringLiteral(" ") << Campos(n, {"xBairroentr", "cMunentr", "xMunentr", "UFentr"});
        t += Registro(QStringLiteral("G"), g);
    }

    // The item query is closed and reopened with the id of the current note; without that the loop
    // below would run over the items of the previous one.
    Passo(" - Erro ao selecionar os dados do(s) item(ns) da nota: ", [&] {
        Q_NFItem->Close();
        Q_NFItem->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
        Q_NFItem->Open();
    });
    // Every item writes its records in a fixed order: H, I, M, N, O when requested, Q, R unless
    // skipped, and S.
    for (TQuery* i = Q_NFItem; !i->Eof(); i->Next()) {
        t += Registro(QStringLiteral("H"), Campos(i, {"nItem", "infAdProd"}));
        t += Registro(QStringLiteral("I"), Campos(i, {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom", "vUnCom",
                                                     "vProd", "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"}));
        // M and this N are group headers without fields; the filled N record follows once its
        // fields are known.
        t += QStringLiteral("M|\rN|\r");
        const QString cst = i->FieldByName(QStringLiteral("CST"))->AsString();
        QStringList nf = Campos(i, {"orig", "CST"});
        // A code that is not a number becomes -1, matches none of the numeric cases and ends in
        // the exception below.
        const long long cstNum = StrToIntDef(cst, -1);
        // Each tax situation has its own list of fields after orig and CST. Most codes are
        // compared as text, so 00 matches but a bare 0 does not. 40, 41 and 50 are compared as
        // numbers and add nothing, which is why their branch is empty. An unlisted code stops the
        // run rather than producing a record with the wrong fields.
        if (cst == QLatin1String("00")) nf << Campos(i, {"modBC", "vBC", "pICMS", "vICMS"});
        else if (cst == QLatin1String("10"))
            nf << Campos(i, {"modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"});
        else if (cst == QLatin1String("20")) nf << Campos(i, {"modBC", "pRedBC", "vBC", "pICMS", "vICMS"});
        else if (cst == QLatin1String("30")) nf << Campos(i, {"modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"});
        else if (cstNum == 40 || cstNum == 41 || cstNum == 50) {
        } else if (cst == QLatin1String("51")) nf << Campos(i, {"modBC", "pRedBC", "vBC", "pICMS", "vICMS"});
        else if (cst == QLatin1String("60")) nf << Campos(i, {"vBCST", "vICMSST"});
        else if (cst == QLatin1String("70") || cst == QLatin1String("90"))
            nf << Campos(i, {"modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"});
        else
            throw Exception(QStringLiteral("Nota %1, item %2: situação tributária de ICMS %3 fora do leiaute da NF-e.")
                                .arg(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->AsString(),
                                     i->FieldByName(QStringLiteral("nItem"))->AsString(), cst));
        // The identifier's ending comes from TAG_N while the fields were chosen by CST, so the
        // item query has to keep the two in step.
        t += Registro(QStringLiteral("N") + i->FieldByName(QStringLiteral("TAG_N"))->AsString(), nf);
        if (i->FieldByName(QStringLiteral("CRIA_TAG_O"))->AsString() == QLatin1String("SIM")) {
            t += Registro(QStringLiteral("O"), Campos(i, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"}));
            const long long ipi = StrToIntDef(i->FieldByName(QStringLiteral("CST_IPI"))->AsString(), -1);
            // Codes 0, 49, 50 and 99 carry a value and an extra O10 record with base and rate. A
            // CST_IPI of 50 therefore writes three records, O included; 53 writes two, the second
            // with the code alone.
            const bool tributado = ipi == 0 || ipi == 49 || ipi == 50 || ipi == 99;
            t += Registro(QStringLiteral("O") + i->FieldByName(QStringLiteral("TAG_O07_O08"))->AsString(),
                          tributado ? Campos(i, {"CST_IPI", "vIPI"}) : Campos(i, {"CST_IPI"}));
            if (tributado) t += Registro(QStringLiteral("O10"), Campos(i, {"vBCIPI", "pIPI"}));
        }
        // PIS (Q, R) and COFINS (S): the same table on their own columns.
        auto contribuicao = [&](const QString& grupo, const char* tag, const char* cstCol, const char* vbc, const char* p, const char* v,
                                const char* qbc, const char* aliq, const QString& seguinte) {
            // Opens the group with an empty header and picks the layout by the numeric code, so 01
            // and 1 are the same. 1 and 2 write base, rate and value; 3 takes the qbc and aliq
            // columns with the value; 4, 6, 7, 8 and 9 write the code alone; 99 writes code and
            // value and adds a second record, named by seguinte, with base and rate. Other codes,
            // 5 among them, raise the error.
            QString r = grupo + QStringLiteral("|\r");
            const QString s = i->FieldByName(QLatin1String(cstCol))->AsString();
            const long long k = StrToIntDef(s, -1);
            const QString id = grupo + i->FieldByName(QLatin1String(tag))->AsString();
            if (k == 1 || k == 2) r += Registro(id, Campos(i, {cstCol, vbc, p, v}));
            else if (k == 3) r += Registro(id, Campos(i, {cstCol, qbc, aliq, v}));
            else if (k == 4 || k == 6 || k == 7 || k == 8 || k == 9) r += Registro(id, Campos(i, {cstCol}));
            else if (k == 99) r += Registro(id, Campos(i, {cstCol, v})) + Registro(seguinte, Campos(i, {vbc, p}));
            else
                throw Exception(QStringLiteral("Nota %1, item %2: situação tributária de %3 %4 fora do leiaute da NF-e.")
                                    .arg(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->AsString(),
                                         i->FieldByName(QStringLiteral("nItem"))->AsString(),
                                         grupo == QLatin1String("Q") ? QStringLiteral("PIS") : QStringLiteral("COFINS"), s));
            return r;
        };
        t += contribuicao(QStringLiteral("Q"), "TAG_Q", "CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd", QStringLiteral("Q07"));
        // The R records repeat the PIS value, base and rate, and are left out for code 7. The call
        // above has already rejected codes it does not know, so the -1 default does not come into
        // play here.
        if (StrToIntDef(i->FieldByName(QStringLiteral("CST_PIS"))->AsString(), -1) != 7) {
            t += Registro(QStringLiteral("R"), Campos(i, {"vPIS"}));
            t += Registro(QStringLiteral("R02"), Campos(i, {"vBC_PIS", "pPIS"}));
        }
        // The code column is spelled CST_CONFINS, and the item query's alias has to match that
        // spelling.
        t += contribuicao(QStringLiteral("S"), "TAG_S", "CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS", "qBCProd_COFINS",
                          "vAliqProd_COFINS", QStringLiteral("S07"));
    }

    t += QStringLiteral("W|\r");
    // The totals are taken from the header query, not added up from the items written above.
    t += Registro(QStringLiteral("W02"), Campos(n, {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI",
                                                   "vPIS", "vCOFINS", "vOutro", "vNF"}));
    t += Registro(QStringLiteral("X"), Campos(n, {"modFrete"}));
    QStringList x03 = Campos(n, {"xNome_TRANS", "IE_TRANS", "xEnder_TRANS", "UF_TRANS", "xMun_TRANS"});
    // A carrier registration of exactly ISENTO is sent as a single blank.
    if (x03[1] == QLatin1String("ISENTO")) x03[1] = QStringLiteral(" ");
    t += Registro(QStringLiteral("X03"), x03);
    // The registration column carries its record's identifier and bar.
    const QString cpfCnpj = n->FieldByName(QStringLiteral("CPF_CNPJ_TRANS"))->AsString();
    // Only the part after the first bar is cleaned, so the identifier's own bar survives: X05|123
    // splits into X05| and 123 and is written as X05|123|. Without a bar indexOf gives -1, left(0)
    // is empty and the whole value is treated as data.
    const int barra = static_cast<int>(cpfCnpj.indexOf(QLatin1Char('|')));
    t += cpfCnpj.left(barra + 1) + Limpo(cpfCnpj.mid(barra + 1)) + QStringLiteral("|\r");
    t += Registro(QStringLiteral("X18"), Campos(n, {"placa", "UF_placa", "RNTC"}));
    t += Registro(QStringLiteral("X26"), Campos(n, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"}));
    if (faturamento) t += Registro(QStringLiteral("X33"), Campos(n, {"nLacre"}));
    // Billing records exist for F and A only; titulos receives the same number that went into
    // record B.
    if (faturamento || tpnf == QLatin1String("A")) t += titulos(numero);
    // The second field joins the note's own infCpl and the collected remarks with nothing in
    // between.
    t += Registro(QStringLiteral("Z"), {n->FieldByName(QStringLiteral("infAdFisco"))->AsString(),
                                        n->FieldByName(QStringLiteral("infCpl"))->AsString() + observacoes});
    return t;
}

// The billing records: "Y|", Y02 of the first title (empty without one), Y07 per title.
QString TF_NFe::titulos(long long numero) {
    TQuery* n = Q_NF;
    QString t = QStringLiteral("Y|\r");
    Passo(" - Erro ao selecionar as informações do(s) título(s): ", [&] {
        Q_Titulo->Close();
        Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
        // The bill number is bound from numero, so it agrees with record B even when gerarNFe has
        // replaced the note's own number.
        Q_Titulo->ParamByName(QStringLiteral("NFAT")).SetAsString(QString::number(numero));
        Q_Titulo->Open();
    });
    // Without a title Y02 is still written, with its four fields empty: Y02|||||.
    if (Q_Titulo->IsEmpty()) t += Registro(QStringLiteral("Y02"), {QString(), QString(), QString(), QString()});
    else t += Registro(QStringLiteral("Y02"), Campos(Q_Titulo, {"NFAT", "VORIG", "VDESC", "VLIQ"}));
    // Y02 was read without moving the cursor, so the loop starts at the first title and that one
    // gets a Y07 as well. An empty result writes none.
    for (; !Q_Titulo->Eof(); Q_Titulo->Next()) t += Registro(QStringLiteral("Y07"), Campos(Q_Titulo, {"NDUP", "DVENC", "VDUP"}));
    return t;
}

// A customer return's substitute-taxpayer registration onto its NF-e record;
// the block's commit also commits what the connection had pending.
void TF_NFe::registraInscricao(const QString& idNotaFiscal) {
    TQuery busca;
    busca.SetDatabaseName(QStringLiteral("Data_Base"));
    busca.SQL().SetLines({QStringLiteral("SELECT kaldo_mat_pkg_nota_entrada.busca_inscricao(:id_nota_fiscal) inscricao"),
                          QStringLiteral("  FROM kaldo_mat.nota_entrada ne "), QStringLiteral(" WHERE ne.id_nota_fiscal = :id_nota_fiscaL")});
    busca.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsString(idNotaFiscal);
    busca.Open();
    // When the look-up returns no row the registration is empty, and the update below still runs
    // with it.
    const QString inscricao = busca.IsEmpty() ? QString() : busca.FieldByName(QStringLiteral("inscricao"))->AsString();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("  UPDATE kaldo_nfe.nota_fiscal nf SET"), QStringLiteral("         inscricao_subst_tributario = :inscricao"),
                      QStringLiteral("   WHERE nf.id_nota_fiscal = :id_nota_fiscal")});
    q.ParamByName(QStringLiteral("inscricao")).SetAsString(inscricao);
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsString(idNotaFiscal);
    q.ExecSQL();
    // gerarNFe calls this after gravarTextoNota, so with emitter type 2 the text just stored for
    // the same note is committed here along with the registration.
    q.Database()->CommitPoint();
}

// Stores the text of one note, in the outgoing table for F, A and DE and in the incoming one for
// the other kinds. Table and key names cannot be bound as parameters, so they are picked from
// fixed literals; the id and the text are bound.
void TF_NFe::gravarTextoNota(const QString& tpnf, const QString& sequencial, const QString& texto) {
    const bool saida = tpnf == QLatin1String("F") || tpnf == QLatin1String("A") || tpnf == QLatin1String("DE");
    const QString tabela = saida ? QStringLiteral("KALDO_MAT.ARQUIVO_TEXTO_NFE") : QStringLiteral("KALDO_MAT.ARQUIVO_TEXTO_NFE_ENTRADA");
    const QString chave = saida ? QStringLiteral("SEQUENCIAL_NOTA_SAIDA") : QStringLiteral("SEQUENCIAL_NOTA_ENTRADA");
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + chave +
                QStringLiteral(", NFE, DATA_CRIACAO, USUARIO_CRIACAO) VALUES (:SEQUENCIAL_NOTA, :NOTA, LOCALTIMESTAMP(0), upper(session_user))"));
    // Generating a note again replaces its text, date and user instead of failing on the key.
    // PostgreSQL accepts this clause only if the key column has a unique constraint or index.
    q.SQL().Add(QStringLiteral("ON CONFLICT (") + chave +
                QStringLiteral(") DO UPDATE SET NFE = EXCLUDED.NFE, DATA_CRIACAO = EXCLUDED.DATA_CRIACAO, USUARIO_CRIACAO = EXCLUDED.USUARIO_CRIACAO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsString(sequencial);
    // Each stored text gets a header with a count of 1, so it stands as a complete file by itself;
    // the file of the run has one header with the total instead.
    q.ParamByName(QStringLiteral("NOTA")).SetAsMemo(QStringLiteral("NOTA FISCAL|1|\r") + texto);
    q.ExecSQL();
}

// Runs the whole generation for the first count entries of nronf. nfini above -1 may renumber
// invoices of kind F, and funcaoEmissor 1 turns on the visible progress, the preview and the
// question about transmission. An unknown tpnf gives a null tipo, which is tested before each use.
void TF_NFe::gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor) {
    const Tipo* tipo = TipoNota(tpnf);
    try {
        // The results of an earlier run are cleared first, so after a failure arquivoGerado is
        // empty and does not name an old file.
        arquivoGerado.clear();
        linhasSemArquivo = 0;
        GaugeProgressao->SetMax(count);
        GaugeProgressao->SetPosition(0);
        lblBuscandoNFs->SetCaption(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal") : QStringLiteral("Buscando dados das Notas Fiscais"));
        for (TLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->SetVisible(false);

        TQuery par;
        par.SetDatabaseName(QStringLiteral("Data_Base"));
        par.SQL().Add(QStringLiteral("SELECT /*PRG #8110*/ P.PASTA_DESTINO_NFE, P.IDENTIFICACAO_AMBIENTE_NFE, TRIM(P.IP_NFE) IP_NFE, "
                                     "TRIM(CAST(P.PORTA_NFE AS text)) PORTA_NFE, P.TIPO_EMISSOR, P.IMPRIME_DANFE_CONFERENCIA "));
        par.SQL().Add(QStringLiteral("  FROM KALDO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        par.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
        par.Open();
        // A company without a parameter row gets empty texts and zeros. Emitter type 0 then stores
        // no text, writes no file and opens no page.
        const QString pasta = par.IsEmpty() ? QString() : par.FieldByName(QStringLiteral("PASTA_DESTINO_NFE"))->AsString();
        const long long ambiente = par.IsEmpty() ? 0 : par.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->AsInteger();
        const QString ip = par.IsEmpty() ? QString() : par.FieldByName(QStringLiteral("IP_NFE"))->AsString();
        const QString porta = par.IsEmpty() ? QString() : par.FieldByName(QStringLiteral("PORTA_NFE"))->AsString();
        const long long emissor = par.IsEmpty() ? 0 : par.FieldByName(QStringLiteral("TIPO_EMISSOR"))->AsInteger();
        const long long danfe = par.IsEmpty() ? 0 : par.FieldByName(QStringLiteral("IMPRIME_DANFE_CONFERENCIA"))->AsInteger();

        // The request and what each requested note is.
        TMnota pedidas{};
        int linhas = 0;
        // List 1 must hold this run's ids only, so it is emptied before the loop fills it.
        LimpaClausulaIn(1);
        TQuery busca;
        busca.SetDatabaseName(QStringLiteral("Data_Base"));
        // A kind other than the seven leaves the look-up without text: the run fails at its first note.
        if (tipo) busca.SQL().SetText(QString::fromUtf8(tipo->busca));
        // At most 200 entries are read, whatever count says.
        for (int i = 0; i < count && i < 200; ++i) {
            // The id enters the list before the look-up, so it is there even when no note is
            // found. With five ids and one unknown, list 1 has five entries and pedidas four, in
            // rows 0 to 3.
            InsereClausulaIn(1, nronf[static_cast<size_t>(i)]);
            busca.Close();
            busca.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsInteger(nronf[static_cast<size_t>(i)]);
            busca.Open();
            if (busca.IsEmpty()) continue;
            pedidas[static_cast<size_t>(linhas)] = {QString::number(nronf[static_cast<size_t>(i)]), busca.FieldByName(QStringLiteral("NOTA"))->AsString(),
                                                    busca.FieldByName(QStringLiteral("SERIE"))->AsString(),
                                                    busca.FieldByName(QStringLiteral("DESTINATARIO"))->AsString()};
            ++linhas;
        }

        if (tipo) {
            // Only the SQL text is copied from the kind's queries; they are not opened themselves.
            // Q_NF is opened below without parameters, after list 1 has been filled.
            Q_NF->SQL().SetText((this->*(tipo->nota))->SQL().Text());
            Q_NFItem->SQL().SetText((this->*(tipo->itens))->SQL().Text());
            if (tipo->referenciadas) Q_NF_Referenciadas->SQL().SetText((this->*(tipo->referenciadas))->SQL().Text());
        }
        lblBuscandoNFs->SetVisible(true);
        Negrito(lblBuscandoNFs, true);
        // Lets the label repaint before the query occupies the interface thread.
        Application->ProcessMessages();
        Passo(" - Erro ao selecionar os dados da(s) nota(s): ", [&] {
            Q_NF->Close();
            Q_NF->Open();
            Q_NF->First();
        });

        QStringList processadas;
        // Starting values chosen so that the first note replaces both: 120, 118 and 121 end as
        // menor 118 and maior 121. They are updated for emitter type 2 only and serve to name the
        // file.
        long long menor = 999999999, maior = 0;
        QString textoRun, romaneio;
        if (!Q_NF->IsEmpty()) {
            if (funcaoEmissor == 1) {
                // The progress window appears only for funcaoEmissor 1 and only once there are
                // notes to process.
                SetVisible(true);
                Negrito(lblBuscandoNFs, false);
                lblMontandoNFe->SetVisible(true);
                Negrito(lblMontandoNFe, true);
                Application->ProcessMessages();
            }
            LimpaClausulaIn(2);
            if (emissor == 1) {
                // Emitter type 1 needs just the NF-e ids in list 2; no text is built, and
                // processadas stays empty.
                for (; !Q_NF->Eof(); Q_NF->Next()) InsereClausulaIn(2, Q_NF->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
            } else {
                for (; !Q_NF->Eof(); Q_NF->Next()) {
                    InsereClausulaIn(2, Q_NF->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
                    GaugeProgressao->SetPosition(GaugeProgressao->Position() + 1);
                    const QString sequencial = Q_NF->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->AsString();
                    // Remembers what Q_NF really returned; the check after the file compares the
                    // request with this list.
                    processadas << sequencial;
                    QString obs;
                    // ES and EC skip this look-up, as no branch of kInfCpl answers to them.
                    if (tpnf != QLatin1String("ES") && tpnf != QLatin1String("EC")) {
                        Passo(" - Erro ao selecionar as informações adicionais da nota: ", [&] {
                            Q_infCpl->Close();
                            Q_infCpl->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(Q_NF->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
                            Q_infCpl->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_NF->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
                            Q_infCpl->ParamByName(QStringLiteral("TPNF")).SetAsString(tpnf);
                            Q_infCpl->Open();
                            // Each line is followed by a blank, which separates it from the next
                            // one or from the text added for FE.
                            for (; !Q_infCpl->Eof(); Q_infCpl->Next()) obs += Q_infCpl->FieldByName(QStringLiteral("OBSERVACAO"))->AsString() + QLatin1Char(' ');
                        });
                    }
                    if (tpnf == QLatin1String("FE")) {
                        Passo(" - Erro ao selecionar as informações adicionais da nota: ", [&] {
                            Q_TotalNFP->Close();
                            // The three parameters have the same names as the columns of Q_NF, so
                            // one loop can bind them.
                            for (const char* p : {"SEQUENCIAL_NOTA", "ID_PROPRIEDADE_RURAL", "ID_ORDEM_COMPRA_GADO"})
                                Q_TotalNFP->ParamByName(QLatin1String(p)).SetValue(Q_NF->FieldByName(QLatin1String(p))->Value());
                            Q_TotalNFP->Open();
                            if (!Q_TotalNFP->IsEmpty()) obs += Q_TotalNFP->FieldByName(QStringLiteral("NFP_VALOR_TOTAL"))->AsString();
                            Q_NPR->Close();
                            Q_NPR->ParamByName(QStringLiteral("ID_ACERTO")).SetValue(Q_NF->FieldByName(QStringLiteral("ID_ACERTO"))->Value());
                            Q_NPR->Open();
                            // The heading is added once, and only if there is at least one NPR to
                            // list after it.
                            if (!Q_NPR->IsEmpty()) obs += QStringLiteral(" Desdobramento da(s) NPR(s).:");
                            for (; !Q_NPR->Eof(); Q_NPR->Next()) obs += Q_NPR->FieldByName(QStringLiteral("NPR"))->AsString();
                        });
                    }
                    obs = obs.left(4344);
                    long long numero;
                    // In environment 2, invoices of kind F are numbered from nfini in the order of
                    // Q_NF: 500 with three notes gives 500, 501 and 502. nfini is a copy, so the
                    // caller's value does not move. In the other cases the note's own nNF is used,
                    // or 0 if it is not a number.
                    if (tpnf == QLatin1String("F") && nfini > -1 && ambiente == 2) {
                        numero = static_cast<long long>(nfini);
                        nfini += 1;
                    } else {
                        numero = StrToIntDef(Q_NF->FieldByName(QStringLiteral("nNF"))->AsString(), 0);
                    }
                    if (emissor == 2) {
                        menor = std::min(menor, numero);
                        maior = std::max(maior, numero);
                        // The accents are removed before the text is stored, so the table and the
                        // file receive the same characters.
                        const QString texto = RemoveAcentosImpressao(textoNota(tpnf, numero, obs));
                        Passo(" - Erro ao registro de log: ", [&] { gravarTextoNota(tpnf, sequencial, texto); });
                        textoRun += texto;
                        // With several notes the last one's value remains; it is used in the file
                        // name only.
                        if (tpnf == QLatin1String("F")) romaneio = Q_NF->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
                    }
                    // Runs for each DS note of this loop, whether or not a text was built for it.
                    if (tpnf == QLatin1String("DS")) registraInscricao(Q_NF->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsString());
                }
            }
            Negrito(lblMontandoNFe, false);
            lblGravandoNFe->SetVisible(true);
            Negrito(lblGravandoNFe, true);
            Application->ProcessMessages();
            if (emissor == 2) {
                // Characters that Windows does not accept in file names; they are removed from the
                // user name and from the romaneio suffix.
                static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|]"));
                const QString usuario = QString(UsuarioAtual()).remove(proibidos);
                QString sufixo;
                if (tpnf == QLatin1String("F")) sufixo = QString(QStringLiteral("(Romaneio_") + romaneio + QLatin1Char(')')).remove(proibidos);
                // Notes 118 to 121 of USER1 with romaneio 77 give NFe_118-121_USER1_, fourteen
                // digits of server date and time, then (Romaneio_77) and .txt.
                const QString nome = QStringLiteral("NFe_") + QString::number(menor) + QLatin1Char('-') + QString::number(maior) + QLatin1Char('_') +
                                     usuario + QLatin1Char('_') + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), DataHoraServidor()) + sufixo +
                                     QStringLiteral(".txt");
                // Backslashes become slashes because Qt builds paths with slashes on every
                // platform.
                const QString caminho = QDir(QString(pasta).replace(QLatin1Char('\\'), QLatin1Char('/'))).filePath(nome);
                // Written whole to a temporary file and renamed: a failure leaves no half file.
                QSaveFile arquivo(caminho);
                if (!arquivo.open(QIODevice::WriteOnly))
                    throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + caminho + QStringLiteral(": ") + arquivo.errorString());
                // The header counts the processed notes, not the requested ones, and precedes
                // their joined texts.
                const QByteArray bytes = ToWindows1252(QStringLiteral("NOTA FISCAL|") + QString::number(processadas.size()) + QStringLiteral("|\r") + textoRun);
                // A short write and a failed commit are treated alike, since the final name
                // appears only when commit succeeds.
                if (arquivo.write(bytes) != bytes.size() || !arquivo.commit())
                    throw Exception(QStringLiteral(" - Erro ao salvar o arquivo: ") + nome + QStringLiteral("\rVerifique se o caminho ") + pasta +
                                    QStringLiteral(" está acessível.\r") + arquivo.errorString());
                // Set after the commit, so a non-empty value means the file was saved.
                arquivoGerado = caminho;
                MessageDlg(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta, mtInformation, mbOKOnly);
            }
            Negrito(lblGravandoNFe, false);
        }
        if (emissor == 2) {
            // Also runs when Q_NF returned nothing: every note found by the look-up is then
            // reported. Ids the look-up did not find are not in pedidas and so are not listed.
            for (int i = 0; i < linhas; ++i) {
                const auto& p = pedidas[static_cast<size_t>(i)];
                if (processadas.contains(p[0])) continue;
                notasSemArquivo[static_cast<size_t>(linhasSemArquivo++)] = {p[0], QStringLiteral("Nota: ") + p[1], QStringLiteral("Série: ") + p[2],
                                                                            QStringLiteral("Destinatário: ") + p[3]};
            }
            if (linhasSemArquivo > 0) {
                F_NFe_Msg = CreateForm<TF_NFe_Msg>(Application);
                try {
                    F_NFe_Msg->preencher_grid(notasSemArquivo, static_cast<short>(linhasSemArquivo));
                    F_NFe_Msg->ShowModal();
                } catch (...) {
                    // The window is deleted on both paths; owned by Application, it would
                    // otherwise live until the program ends.
                    delete F_NFe_Msg;
                    throw;
                }
                delete F_NFe_Msg;
            }
        }
        Close();
        // The preview depends on the setting and on funcaoEmissor, not on the emitter type, and
        // opens after this window has been closed.
        if (funcaoEmissor == 1 && danfe == 1) {
            Relatorio->SetDeviceType(TReportDevice::Screen);
            F_Preview = CreateForm<TF_Preview>(this);
            try {
                F_Preview->Execute(Relatorio);
            } catch (...) {
                delete F_Preview;
                throw;
            }
            delete F_Preview;
        }
        if (funcaoEmissor == 1 && emissor == 1 && danfe == 1) {
            // The query may already be open from the preview, so it is opened only if needed;
            // without rows the question is not asked.
            if (!Q_Relatorio->Active()) Q_Relatorio->Open();
            if (!Q_Relatorio->IsEmpty() &&
                MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mtConfirmation, mbYesNo) == mrYes) {
                // Only a host name or address and a port make the emitter's page.
                bool ok = false;
                const int p = porta.toInt(&ok);
                const QUrl url(QStringLiteral("http://") + ip + QLatin1Char(':') + porta + QStringLiteral("/kaldo-nfe/"), QUrl::StrictMode);
                // Parsing the port is not enough: 70000 is a number but lies outside 1 to 65535
                // and is refused. StrictMode makes the address invalid instead of correcting odd
                // characters. If one test fails, a warning shows the configured values and nothing
                // is opened.
                if (!ok || p < 1 || p > 65535 || !HostValido(ip) || !url.isValid())
                    MessageDlg(QStringLiteral("Endereço do emissor de NF-e inválido nos Parâmetros Comerciais: ") + ip + QLatin1Char(':') + porta,
                               mtWarning, mbOKOnly);
                else
                    Ui().ShellExecute(QStringLiteral("open"), url.toString(), QString(), QString());
            }
        }
        // List 2 stays filled through the preview and the question about transmission and is
        // emptied at the end of a completed run.
        LimpaClausulaIn(2);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Callers get a plain Exception with the same message whatever its original class was,
        // while EAbort above keeps its type and stays silent.
        throw Exception(e.Message());
    }
}

} // namespace kaldo
