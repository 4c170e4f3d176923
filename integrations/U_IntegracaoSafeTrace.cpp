/*
 * Exports the orders of a load list to the Safe Trace service as XML, through an external shared
 * library. EnviaRomaneioSafeTrace drives the send: it reads the company's parameters, lists the
 * participating orders and, for each, has the data gathered from the database into the structs,
 * serialised and stored. The stored text, not the object in memory, is what EnviaXMLSafeTrace
 * reads back on a second session and passes to the library, so the storing step has to commit
 * before the send. A failure sets the load list's situation, writes a notification row and is
 * raised again. The log helper at the end stands apart from this path and only writes a coloured
 * line to a rich edit.
 */
#include "integrations/U_IntegracaoSafeTrace.h"
#include "core/U_SegredosInstalacao.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/DynLib.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {
// The library's entry point: four zero-terminated 8-bit texts in, one out
// (the library keeps it; it is copied, never freed here).
using TEnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
} // namespace

namespace {

// Writes elements in field order; an empty text gives an empty element.
class TEscritor {
public:
    // The value is escaped before it is written, so a "<" inside a name cannot be taken for markup
    // by the reader or by Fecha, which looks at the end of the text.
    void Texto(const char* nome, const QString& valor) {
        const QString n = QString::fromLatin1(nome);
        if (valor.isEmpty()) {
            out_ += QLatin1Char('<') + n + QStringLiteral("/>");
            return;
        }
        // toHtmlEscaped also turns quotes into &quot;, which element content does not need, so
        // they are turned back: A "B" & C is written as A "B" &amp; C. A literal &quot; in the
        // data survives, because its ampersand has already become &amp; by then.
        out_ += QLatin1Char('<') + n + QLatin1Char('>') + valor.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                + QStringLiteral("</") + n + QLatin1Char('>');
    }
    // Zero is written as "0", so a numeric element is never an empty one, unlike a text without
    // content.
    void Numero(const char* nome, qint64 valor) { Texto(nome, QString::number(valor)); }
    void Abre(const char* nome) { out_ += QLatin1Char('<') + QString::fromLatin1(nome) + QLatin1Char('>'); }
    // An element left without content closes as an empty one, as a document model writes it.
    void Fecha(const char* nome) {
        // Detects an empty element by looking at the end of the output: after Abre("entradas")
        // with nothing written, the text ends in "<entradas>", loses its last character and
        // becomes "<entradas/>". Calls must therefore nest properly, with the same name given to
        // Abre and Fecha.
        const QString aberto = QLatin1Char('<') + QString::fromLatin1(nome) + QLatin1Char('>');
        if (out_.endsWith(aberto)) {
            out_.chop(1);
            out_ += QStringLiteral("/>");
            return;
        }
        out_ += QStringLiteral("</") + QString::fromLatin1(nome) + QLatin1Char('>');
    }
    // The document so far. It only grows at the end, apart from the one character Fecha takes
    // back; GeraXML puts the XML declaration in directly before the first element.
    QString out_;
};

// The order of the calls is the order of the elements in the document, here and in the overloads
// below. A new field has to be placed where the reader of the XML expects it, not simply appended.
void SerializaObjetoSafeTrace(TEscritor& w, const caixa& c) {
    w.Abre("caixa");
    w.Numero("codigoArquivo", c.codigoArquivo);
    w.Texto("numeroPedido", c.numeroPedido);
    w.Numero("codigoProduto", c.codigoProduto);
    w.Texto("nomeProduto", c.nomeProduto);
    w.Texto("pesoLiquidoProduto", c.pesoLiquidoProduto);
    w.Texto("idCaixa", c.idCaixa);
    w.Texto("dataDesossa", c.dataDesossa);
    // The date sits one level down, in its own element. An unknown date still leaves the inner
    // element, giving <loteDesossa><inter/></loteDesossa> and not <loteDesossa/>.
    w.Abre("loteDesossa");
    w.Texto("inter", c.loteDesossa_.inter);
    w.Fecha("loteDesossa");
    w.Texto("sifFrigorifico", c.sifFrigorifico);
    w.Texto("numeroNota", c.numeroNota);
    w.Texto("palete", c.palete);
    w.Numero("cnpjDestino", c.cnpjDestino);
    w.Fecha("caixa");
}

// One entry is one row of the provenance query. Weights, dates and coordinates are texts already
// formatted by the SQL or read as they are; the tooth count and the two CNPJ fields are numbers
// and show 0 when they have no value.
void SerializaObjetoSafeTrace(TEscritor& w, const entrada& e) {
    w.Abre("entrada");
    w.Numero("codigoArquivo", e.codigoArquivo);
    w.Texto("numeroPedido", e.numeroPedido);
    w.Texto("dataAbate", e.dataAbate);
    w.Texto("loteAbate", e.loteAbate);
    w.Texto("sequencialAbateLote", e.sequencialAbateLote);
    w.Texto("sexo", e.sexo);
    w.Texto("idBanda", e.idBanda);
    w.Numero("qtdeDentes", e.qtdeDentes);
    w.Texto("acabamento", e.acabamento);
    w.Texto("pesoCarcacaQuente", e.pesoCarcacaQuente);
    w.Texto("dataDesossa", e.dataDesossa);
    w.Texto("loteDesossa", e.loteDesossa);
    w.Texto("nomeQuarto", e.nomeQuarto);
    w.Texto("sifFrigorifico", e.sifFrigorifico);
    w.Texto("razaosocialFrigorifico", e.razaosocialFrigorifico);
    w.Numero("cnpjFrigorifico", e.cnpjFrigorifico);
    w.Texto("ufFrigorifico", e.ufFrigorifico);
    w.Texto("municipioFrigorifico", e.municipioFrigorifico);
    w.Texto("nomePropriedade", e.nomePropriedade);
    w.Texto("razaoSocialPropriedade", e.razaoSocialPropriedade);
    w.Numero("cnpjPropriedade", e.cnpjPropriedade);
    w.Texto("ufPropriedade", e.ufPropriedade);
    w.Texto("municipioPropriedade", e.municipioPropriedade);
    w.Texto("nirfPropriedade", e.nirfPropriedade);
    w.Texto("latitudePropriedade", e.latitudePropriedade);
    w.Texto("longitudePropriedade", e.longitudePropriedade);
    w.Texto("CAR", e.CAR);
    w.Texto("codPropriedade", e.codPropriedade);
    w.Texto("nfPropriedade", e.nfPropriedade);
    w.Texto("GTA", e.GTA);
    w.Texto("sifDesossa", e.sifDesossa);
    w.Fecha("entrada");
}

// Uses the box and entry overloads, which have to be declared above it. Both list elements are
// written even when the lists are empty, so an order without boxes carries <entradas/> and
// <caixas/>.
void SerializaObjetoSafeTrace(TEscritor& w, const pedido& p) {
    w.Abre("pedido");
    w.Texto("tipoProteina", p.tipoProteina);
    w.Texto("numeroPedido", p.numeroPedido);
    w.Texto("emailRetorno", p.emailRetorno);
    w.Texto("sifFrigorifico", p.sifFrigorifico);
    w.Texto("siglaWebService", p.siglaWebService);
    w.Abre("entradas");
    for (const auto& e : p.entradas) SerializaObjetoSafeTrace(w, e);
    w.Fecha("entradas");
    w.Abre("caixas");
    for (const auto& c : p.caixas) SerializaObjetoSafeTrace(w, c);
    w.Fecha("caixas");
    w.Fecha("pedido");
}

// Wraps the orders in two levels; CortaEnvelope later removes the outer one, so the stored load
// list document has <pedidos> as its root.
void SerializaObjetoSafeTrace(TEscritor& w, const romaneio& r) {
    w.Abre("romaneio");
    w.Abre("pedidos");
    for (const auto& p : r.pedidos) SerializaObjetoSafeTrace(w, p);
    w.Fecha("pedidos");
    w.Fecha("romaneio");
}

// The first occurrence of each piece, in this order, is removed.
QString CortaEnvelope(QString texto) {
    // The longer pieces come first on purpose. A load list loses envelope, body and <romaneio>
    // together and keeps <pedidos>...</pedidos>; an order matches neither of the first two pieces
    // and loses just the envelope and body, keeping <pedido>...</pedido>. With the short pieces
    // first, the <romaneio> tags would stay in the load list document.
    for (const char* corte : {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>",
                              "</Body></Envelope>"}) {
        const QString c = QString::fromLatin1(corte);
        const qsizetype i = texto.indexOf(c);
        if (i >= 0) texto.remove(i, c.size());
    }
    return texto;
}

// Shared by both public overloads; the type of the object picks the serialiser. The envelope
// written here is cut off again before returning, so the result is the XML declaration followed by
// the bare content.
template <class T>
QString GeraXML(const T& objeto) {
    TEscritor w;
    w.out_ = QStringLiteral("<?xml version=\"1.0\"?>");
    w.Abre("Envelope");
    w.Abre("Body");
    SerializaObjetoSafeTrace(w, objeto);
    w.Fecha("Body");
    w.Fecha("Envelope");
    return CortaEnvelope(w.out_);
}

} // namespace

// The load list form is stored per load list and the order form per order; the send reads the
// order form.
QString GeraXMLSafeTrace(const romaneio& objeto) { return GeraXML(objeto); }
QString GeraXMLSafeTrace(const pedido& objeto) { return GeraXML(objeto); }

// Makes one call of the library and returns its answer as text. The two failures before the try, a
// missing file and a library that cannot be loaded, keep their own messages; an Exception raised
// inside it gets the communication prefix.
QString ChamaDLLSafeTrace(const QString& url, const QString& xml, const QString& usuario, const QString& senha) {
    // The library is looked for in the host folder, made absolute first so that the result does
    // not hang on a relative path being resolved later.
    const QString caminho = QDir(QFileInfo(HostFolder()).absoluteFilePath()).absoluteFilePath(QStringLiteral("DLLSafeTrace.so"));
    if (!QFileInfo::exists(caminho))
        throw Exception(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    TDynLibrary biblioteca(caminho);   // the system's text when it cannot be loaded
    try {
        const auto envioXML = biblioteca.Function<TEnvioXML>("envioXML");
        // The four converted texts are kept in named variables because the library receives bare
        // pointers into them; they must live until the call has returned.
        const QByteArray u = ToWindows1252(url), x = ToWindows1252(xml), us = ToWindows1252(usuario),
                         s = ToWindows1252(senha);
        // The answer points to memory of the library, so it is copied into a QString while the
        // library object is still in scope. A null answer becomes an empty text, which the caller
        // does not read as a failure.
        const char* resposta = envioXML(u.constData(), x.constData(), us.constData(), s.constData());
        return resposta ? FromWindows1252(QByteArray(resposta)) : QString();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + e.Message());
    }
}

namespace {

// Builds a query on the main session without running it; the caller sets the parameters, then
// opens or executes it. The caller owns the result, and the query is released with the enclosing
// block.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// With envio set, the date and the user of the send are stamped along with the situation;
// otherwise those two columns keep their values. The row is found by load list, and when none
// exists the statement changes nothing and raises nothing.
void Situacao(const QString& situacao, double sequencialRomaneio, bool envio) {
    auto q = Consulta(envio ? QStringLiteral(R"(UPDATE KALDO_VEN.SAFETRACE
   SET SITUACAO = :SITUACAO, DATA_ENVIO = LOCALTIMESTAMP(0), USUARIO_ENVIO = TRIM(upper(session_user))
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)")
                            : QStringLiteral(R"(UPDATE KALDO_VEN.SAFETRACE
   SET SITUACAO = :SITUACAO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    q->ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->ExecSQL();
}

} // namespace

// Stamps the send whatever the situation is, unlike AtualizaSituacaoSafeTrace.
void AtualizaEnvioSafeTrace(const QString& situacao, double sequencialRomaneio) {
    Situacao(situacao, sequencialRomaneio, true);
}

// The situation decides on the stamp: "E" records date and user of the send, while a value such as
// the "P" of the failure path leaves the last send's stamp as it was.
void AtualizaSituacaoSafeTrace(const QString& situacao, double sequencialRomaneio) {
    Situacao(situacao, sequencialRomaneio, situacao == QLatin1String("E"));
}

// Builds a notice from the configured text and stores it with ENVIADO 0; nothing is mailed here.
// It takes sender, process, subject and message from the automatic text, links the notice to the
// load list's row in SAFETRACE, and fills in fixed wording for an empty subject or message.
void GeraNotificacaoFalhaSafeTrace(const QString& destinatario, const QString& resposta, double codigoEmpresa,
                                   double idAutoTexto, double sequencialRomaneio) {
    QString remetente, assunto, mensagem;
    double processo = 0, idSafeTrace = 0;
    {
        auto q = Consulta(QStringLiteral(R"(SELECT P.REMETENTE_DEFAULT, A.ID_PROCESSO_NOTIFICACAO, A.ASSUNTO, A.MENSAGEM
  FROM KALDO.AUTO_TEXTO A
  LEFT JOIN KALDO.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO
 WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO)"));
        q->ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetAsFloat(idAutoTexto);
        q->Open();
        // Without the automatic text the strings stay empty and the process stays 0; the defaults
        // further down then supply subject and message.
        if (!q->IsEmpty()) {
            remetente = q->FieldByName(QStringLiteral("REMETENTE_DEFAULT"))->AsString();
            processo = q->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))->AsFloat();
            assunto = q->FieldByName(QStringLiteral("ASSUNTO"))->AsString();
            mensagem = q->FieldByName(QStringLiteral("MENSAGEM"))->AsString();
        }
    }
    {
        auto q = Consulta(QStringLiteral(R"(SELECT S.ID_SAFETRACE FROM KALDO_VEN.SAFETRACE S
 WHERE S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY S.ID_SAFETRACE)"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
        q->Open();
        // Of several rows for the load list, the one with the lowest identifier is taken; with
        // none the key of the notice is "0".
        if (!q->IsEmpty()) idSafeTrace = q->FieldByName(QStringLiteral("ID_SAFETRACE"))->AsFloat();
    }
    if (mensagem.isEmpty())
        mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
    // The answer is appended before the placeholder is replaced, so a placeholder in either part
    // is filled in, in upper or lower case.
    mensagem += resposta;
    // The cast to an integer matters: QString::number on a double keeps six significant digits, so
    // 1234567 would come out as 1.23457e+06 instead of 1234567. The key below is converted in the
    // same way.
    mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(static_cast<qlonglong>(sequencialRomaneio)), Qt::CaseInsensitive);
    if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    // An Exception from the numbering, the insert or the commit is shown and not raised again, so
    // the caller in the failure path goes on to raise the send error itself. The two look-ups
    // above are outside this protection.
    try {
        const double id = ProximoSequencial(QStringLiteral("KALDO.SQ_NOTIFICACAO"));
        auto q = Consulta(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, CURRENT_DATE, TRIM(upper(session_user)), 'E', :REMETENTE,
        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KALDO_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA))"));
        q->ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
        q->ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetAsFloat(processo);
        q->ParamByName(QStringLiteral("REMETENTE")).SetAsString(remetente);
        q->ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(destinatario);
        q->ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
        q->ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
        q->ParamByName(QStringLiteral("CHAVE")).SetAsString(QString::number(static_cast<qlonglong>(idSafeTrace)));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
        q->ExecSQL();
        // The notice's block ends with a commit of its own: a caller's transaction (and the
        // failed situation it set) is committed with it, so a later rollback cannot lose them.
        banco->CommitPoint();
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + e.Message(), mtError, mbOKOnly);
    }
}

namespace {

// A weight with three decimals and the separators fixed in the pattern
// ("." decimal, "," group), whatever the session's numeric locale.
#define KALDO_PESO(x) "TO_CHAR(" x ", 'FM999,999,990.000')"
// A date as the service reads it; empty when unknown.
#define KALDO_DATA_UTC(x) "COALESCE(TO_CHAR(" x ", 'YYYY-MM-DD HH24:MI:SS') || ' UTC', '')"

// A client takes part when it, or any client of the same head office, is
// active for the export.
const char* kParticipa = R"SQL(EXISTS (SELECT 1 FROM KALDO_FIN.CLIENTE C2
                WHERE C2.ATIVO_SAFE_TRACE = 1
                  AND (C2.CODIGO_CLIENTE = C.CODIGO_CLIENTE OR KALDO.SO_NUMERO(COALESCE(C2.CGC_MATRIZ, C2.CGC)) = KALDO.SO_NUMERO(COALESCE(C.CGC_MATRIZ, C.CGC)))))SQL";

// Lists the participating orders of a load list in ascending order. SEQUENCIAL_PEDIDO 0 means all
// of them, otherwise just the one given. An order drops out when its company has no parameter row
// or has the integration switched off; a missing company record merely leaves SIF empty. The
// shared participation condition refers to the client as C, so a query that embeds it must use
// that alias.
QString Pedidos() {
    return QStringLiteral(R"SQL(SELECT P.SEQUENCIAL_PEDIDO, E.SIF, PA.DESTINATARIO_SAFE_TRACE
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (:SEQUENCIAL_PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND PA.INTEGRA_SAFE_TRACE = 1
   AND )SQL") + QString::fromLatin1(kParticipa) + QStringLiteral(R"SQL(
 ORDER BY P.SEQUENCIAL_PEDIDO)SQL");
}

// One row per box and invoice of the order. In mode "N" the slaughter date and
// SIF come from the batch's origin: its production table's first order, or
// the reception item it was received as.
QString Caixas() {
    // Rows multiply by invoice: 10 boxes on an order with 2 invoices give 20 rows, and an order
    // without an invoice gives none. The product code is the lowest standard "13" EAN of the
    // company, else the product's own bar code, cut to 13 characters. The lateral join takes one
    // production order per batch, so several orders do not repeat a box. Weights come out as
    // 12.500 or 1,234.500. The macros are glued in as adjacent literals, so their argument must be
    // a literal too.
    return QStringLiteral(R"SQL(SELECT LE.ID_TABELA_PCP, SUBSTR(CAST(P.SEQUENCIAL_PEDIDO AS varchar), 1, 10) AS NUMERO_PEDIDO,
       SUBSTR(COALESCE((SELECT MIN(PE.EAN) FROM KALDO_VEN.PRODUTO_EAN PE
                         WHERE PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
                           AND PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PE.PADRAO = '13'),
                       PR.CODIGO_BARRA), 1, 13) AS CODIGO_PRODUTO,
       SUBSTR(PR.DESCRICAO, 1, 25) AS NOME_PRODUTO, )SQL" KALDO_PESO("L.PESO") R"SQL( AS PESO,
       SUBSTR(LE.NUMERO_CAIXA, 1, 15) AS ID_CAIXA, )SQL" KALDO_DATA_UTC("LE.DATA_PRODUCAO") R"SQL( AS DATA_DESOSSA,
       COALESCE(TO_CHAR(CASE WHEN :MODO = 'S' THEN LE.DATA_ABATE
                             WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN COALESCE(LE.DATA_ABATE, OP.DATA_ABATE)
                             ELSE COALESCE(LE.DATA_ABATE, IR.DATA_ABATE) END, 'YYYY-MM-DD') || ' UTC', '') AS INTER,
       CASE WHEN :MODO = 'S' THEN LE.CODIGO_SIF
            WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN OP.CODIGO_SIF
            ELSE IR.CODIGO_SIF END AS SIF,
       CAST(N.NOTA_SAIDA AS varchar) AS NUMERO_NOTA, CAST(LE.ID_PALLET_EXPEDICAO AS varchar) AS PALETE,
       KALDO.SO_NUMERO(C.CGC) AS CNPJ
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  JOIN KALDO_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO
  LEFT JOIN LATERAL (SELECT O.DATA_ABATE, O.CODIGO_SIF FROM KALDO_PCP.ORDEM_PRODUCAO O
                      WHERE O.ID_TABELA_PCP = LE.ID_TABELA_PCP
                      ORDER BY O.ID_ORDEM_PRODUCAO LIMIT 1) OP ON TRUE
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND )SQL") + QString::fromLatin1(kParticipa) + QStringLiteral(R"SQL(
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO, L.ID_ITEM_PEDIDO_LOTE, N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA)SQL");
}

// The schemas a provenance source reads its slaughter side from: this
// database's own, or a link's shadow schemas (catalogue-checked, quoted).
struct TEsquemas {
    // The defaults are this database's schemas. EsquemasLigados also uses them as the base of the
    // names it looks for, so changing one changes the shadow schema expected for a link.
    QString pec = QStringLiteral("KALDO_PEC"), ven = QStringLiteral("KALDO_VEN"), fin = QStringLiteral("KALDO_FIN"),
            fis = QStringLiteral("KALDO_FIS");
};

// The three sources differ in where the boned batch came from. Local and Reprocessada take batches
// that were not received from elsewhere, the second one boning step further back; Ligada takes
// received batches and reads their slaughter data from the linked schemas.
enum class TFonte { Local, Ligada, Reprocessada };

// One provenance source. N gives the production batch, D the boning weighing
// and B the boned quarter batch: for a re-processed batch those of the
// earlier boning that made its input.
QString Procedencia(const TEsquemas& s, TFonte fonte) {
    // The chain runs from the box's production batch to its order, the boning weighing and the
    // batch that was boned. These tables are always this database's own, also for a linked source;
    // the replaceable schemas serve the slaughter side.
    QString de = QStringLiteral(R"SQL(
  FROM KALDO_PCP.TABELA_PCP T
  JOIN KALDO_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = T.ID_TABELA_PCP
  JOIN KALDO_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
  JOIN KALDO_PCP.LOTE_ENTRADA LB ON LB.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA)SQL");
    QString n = QStringLiteral("T"), d = QStringLiteral("PD"), b = QStringLiteral("LB");
    // Goes one boning further back: the batch boned above was itself produced by T0, whose
    // weighing and input then supply the data. The filter at the end stays on T, the box's batch,
    // while the order number shown becomes that of T0.
    if (fonte == TFonte::Reprocessada) {
        de += QStringLiteral(R"SQL(
  JOIN KALDO_PCP.TABELA_PCP T0 ON T0.ID_TABELA_PCP = LB.ID_TABELA_PCP
  JOIN KALDO_PCP.ORDEM_PRODUCAO OP0 ON OP0.ID_TABELA_PCP = T0.ID_TABELA_PCP
  JOIN KALDO_PEC.PESAGEM_DESOSSA PD0 ON PD0.ID_ORDEM_PRODUCAO = OP0.ID_ORDEM_PRODUCAO
  JOIN KALDO_PCP.LOTE_ENTRADA LB0 ON LB0.ID_LOTE_ENTRADA = PD0.ID_LOTE_ENTRADA)SQL");
        n = QStringLiteral("T0");
        d = QStringLiteral("PD0");
        b = QStringLiteral("LB0");
    }
    // The %N., %D., %B. and schema marks are filled in at the end, so the one column list serves
    // the three sources; a union needs the same columns in the same order. The carcass weight
    // follows the side: band '1' takes PESO1, another value PESO2. A property without its own CNPJ
    // is identified by its owner's name and document. LOTES is a comma list such as "12,15,15": it
    // becomes a numeric array, where a repeated batch adds no rows.
    QString sql = QStringLiteral(R"SQL(SELECT CAST(%N.ID_TABELA_PCP AS varchar) AS NUMERO_PEDIDO,
       )SQL" KALDO_DATA_UTC("LA.DATA") R"SQL( AS DATA_ABATE, CAST(LA.ID_LOTE_ABATE AS varchar) AS LOTE_ABATE,
       CAST(RA.SEQUENCIA_ABATE AS varchar) AS SEQUENCIAL_ABATE_LOTE, RA.SEXO, Q.BANDA, RA.QTDE_DENTES,
       QC.DESCRICAO AS ACABAMENTO,
       )SQL" KALDO_PESO("CASE WHEN Q.BANDA = '1' THEN CP.PESO1 ELSE CP.PESO2 END") R"SQL( AS PESO_CARCACA_QUENTE,
       )SQL" KALDO_DATA_UTC("%D.DATA_MOVIMENTO") R"SQL( AS DATA_DESOSSA,
       CAST(%D.ID_PESAGEM_DESOSSA AS varchar) AS LOTE_DESOSSA, F.DESCRICAO AS NOME_QUARTO,
       E.SIF AS SIF_FRIGORIFICO, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_FRIGORIFICO,
       KALDO.SO_NUMERO(COALESCE(E.CNPJ, E.CGC)) AS CNPJ_FRIGORIFICO, E.UF AS UF_FRIGORIFICO,
       E.CIDADE AS MUNICIPIO_FRIGORIFICO, PR.DESCRICAO AS NOME_PROPRIEDADE,
       CASE WHEN PR.CNPJ IS NULL THEN EN.NOME ELSE PR.DESCRICAO END AS RAZAO_SOCIAL_PROPRIEDADE,
       KALDO.SO_NUMERO(COALESCE(PR.CNPJ, EN.CPF_CNPJ)) AS CNPJ_PROPRIEDADE,
       CI.UF AS UF_PROPRIEDADE, CI.NOME AS MUNICIPIO_PROPRIEDADE, PR.NIRF, CI.LATITUDE, CI.LONGITUDE,
       PR.NUMERO_CAR, CAST(PR.ID_PROPRIEDADE_RURAL AS varchar) AS COD_PROPRIEDADE,
       (SELECT CAST(MAX(NF.NUMERO_NOTA_FISCAL_PRODUTOR) AS varchar) FROM %PEC.NOTA_FISCAL_PRODUTOR NF, %PEC.RECEBIMENTO_GADO RG
         WHERE NF.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
           AND RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) AS NF_PROPRIEDADE,
       (SELECT MAX(G.NUMERO) FROM %PEC.GTA G, %PEC.RECEBIMENTO_GADO RG
         WHERE G.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
           AND RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) AS GTA,
       %B.CODIGO_SIF AS SIF_DESOSSA,
       (SELECT MAX(GE.DESCRICAO) FROM %PEC.REGISTRO_ABATE R2, %PEC.ESPECIE_GADO EG, %PEC.GRUPO_ESPECIE GE
         WHERE R2.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
           AND EG.ID_ESPECIE_GADO = R2.ID_ESPECIE_GADO
           AND GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE) AS TIPO_PROTEINA)SQL")
        + de + QStringLiteral(R"SQL(
  JOIN KALDO_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = %B.ID_LOTE_ENTRADA
  JOIN %PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
  LEFT JOIN KALDO_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA
  LEFT JOIN %PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE
  LEFT JOIN %PEC.CARCACA_PESAGEM CP ON CP.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE
  LEFT JOIN %PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = RA.ID_QUALIDADE_CARCACA
  LEFT JOIN %PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = RA.ID_ORDEM_COMPRA_GADO
  LEFT JOIN %PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.SEQUENCIAL_PROPRIEDADE
  LEFT JOIN %VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN %FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN %FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE
  LEFT JOIN %FIS.EMPRESA E ON E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA
 WHERE T.ID_TABELA_PCP = ANY (CAST(STRING_TO_ARRAY(:LOTES, ',') AS numeric[]))
   AND %B.ID_ITEM_RECEPCAO_PRODUTO IS )SQL")
        + (fonte == TFonte::Ligada ? QStringLiteral("NOT NULL") : QStringLiteral("NULL"));
    // Only names of this file or quoted, catalogue-checked identifiers go in.
    sql.replace(QStringLiteral("%N."), n + QLatin1Char('.'));
    // Each mark includes its dot, and the dot is put back with the replacement: with the alias
    // PD0, "%D.DATA_MOVIMENTO" becomes "PD0.DATA_MOVIMENTO".
    sql.replace(QStringLiteral("%D."), d + QLatin1Char('.'));
    sql.replace(QStringLiteral("%B."), b + QLatin1Char('.'));
    sql.replace(QStringLiteral("%PEC."), s.pec + QLatin1Char('.'));
    sql.replace(QStringLiteral("%VEN."), s.ven + QLatin1Char('.'));
    sql.replace(QStringLiteral("%FIN."), s.fin + QLatin1Char('.'));
    sql.replace(QStringLiteral("%FIS."), s.fis + QLatin1Char('.'));
    return sql;
}

// Quotes a name for use as an SQL identifier. Inner quotes are doubled, so a"b becomes "a""b" and
// cannot end the identifier early; the quotes also make the database take upper and lower case
// literally.
QString Identificador(const QString& nome) {
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The first link of a plant whose company shipped a received batch behind
// the order's boxes, directly or through an earlier boning; empty: none.
QString LigacaoOrigem(double sequencialPedido) {
    // CAIXA holds the order's boxes; RECEBIDO collects the reception items they came from, either
    // directly or through the batches boned to make them. Items without a reception drop out in
    // the comparison with the origin companies. One link is returned, that of the lowest unit, so
    // an order fed by several linked plants gets its linked data from one of them.
    auto q = Consulta(QStringLiteral(R"SQL(WITH CAIXA AS (
  SELECT LE.ID_TABELA_PCP, LE.ID_ITEM_RECEPCAO_PRODUTO
    FROM KALDO_VEN.ITEM_PEDIDO I
    JOIN KALDO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
    JOIN KALDO_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO),
RECEBIDO AS (
  SELECT ID_ITEM_RECEPCAO_PRODUTO FROM CAIXA
  UNION
  SELECT LB.ID_ITEM_RECEPCAO_PRODUTO
    FROM CAIXA
    JOIN KALDO_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = CAIXA.ID_TABELA_PCP
    JOIN KALDO_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
    JOIN KALDO_PCP.LOTE_ENTRADA LB ON LB.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA)
SELECT U.DBLINK
  FROM KALDO.UNIDADE U
 WHERE TRIM(U.DBLINK) <> ''
   AND U.CODIGO_EMPRESA IN (SELECT CR.CODIGO_EMPRESA_ORIGEM
                              FROM KALDO_VEN.CONSISTENCIA_ITEM_RECEPCAO CR, RECEBIDO R
                             WHERE CR.ID_ITEM_RECEPCAO_PRODUTO = R.ID_ITEM_RECEPCAO_PRODUTO)
 ORDER BY U.ID_UNIDADE
 LIMIT 1)SQL"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("DBLINK"))->AsString().trimmed();
}

// The link's shadow schemas, each present in the catalogue, quoted; a link
// without them fails.
TEsquemas EsquemasLigados(const QString& ligacao) {
    // Each target is read for its default name and then overwritten with the linked one. For a
    // link "Filial" the first name looked up is "filial_kaldo_pec". All four must exist: the first
    // one missing raises, and the order's data is then not generated at all.
    TEsquemas s;
    QString* alvos[] = {&s.pec, &s.ven, &s.fin, &s.fis};
    for (QString* alvo : alvos) {
        const QString nome = ligacao.toLower() + QLatin1Char('_') + alvo->toLower();
        auto q = Consulta(QStringLiteral("SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = :NOME"));
        q->ParamByName(QStringLiteral("NOME")).SetAsString(nome);
        q->Open();
        if (q->IsEmpty())
            throw Exception(QStringLiteral("Ligação de banco de dados %1 sem o esquema %2.").arg(ligacao, nome));
        *alvo = Identificador(nome);
    }
    return s;
}

// Reads a column of the current row, so the query has to be open and positioned on one.
QString Texto(TQuery* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }

// Text that does not convert gives 0 as well, without an error. As a number the value loses
// leading zeros: "01234567000189" becomes 1234567000189. The product code of a box is not read
// this way, because a bad one must stop the export.
qint64 Numero64(TQuery* q, const char* campo) {
    // Digits only; an empty text is 0 (the field is a number).
    return Texto(q, campo).toLongLong();
}

} // namespace

// Appends one order to the load list: header first, then the boxes, then the provenance of the
// batches found in those boxes. The order is added at the very end, so an exception on the way
// leaves the load list as it was. The header query applies the participation rules; when it finds
// nothing, the three header fields stay empty and the work goes on.
void CarregaDadosSafeTrace(romaneio& objeto, double sequencialPedido, double sequencialRomaneio) {
    QString modo = QStringLiteral("N");
    {
        // A single slaughter record in this database is enough for mode "S", where the boxes'
        // slaughter date and SIF come from their own batch; without one, mode "N" looks them up at
        // the batch's origin.
        auto q = Consulta(QStringLiteral("SELECT 1 FROM KALDO_PEC.REGISTRO_ABATE LIMIT 1"));
        q->Open();
        if (!q->IsEmpty()) modo = QStringLiteral("S");
    }
    pedido p;
    {
        auto q = Consulta(Pedidos());
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
        q->Open();
        if (!q->IsEmpty()) {
            p.numeroPedido = Texto(q.get(), "SEQUENCIAL_PEDIDO");
            p.sifFrigorifico = Texto(q.get(), "SIF");
            p.emailRetorno = Texto(q.get(), "DESTINATARIO_SAFE_TRACE");
        }
    }
    p.siglaWebService = QStringLiteral("SAFETRACE");
    QStringList lotes;
    {
        auto q = Consulta(Caixas());
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
        q->ParamByName(QStringLiteral("MODO")).SetAsString(modo);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            caixa c;
            c.numeroPedido = Texto(q.get(), "NUMERO_PEDIDO");
            const QString codigo = Texto(q.get(), "CODIGO_PRODUTO");
            bool ok = false;
            c.codigoProduto = codigo.toLongLong(&ok);
            // An empty or non-numeric code stops the whole order here, with the offending text in
            // the message, instead of being sent as 0.
            if (!ok) throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigo));
            c.nomeProduto = Texto(q.get(), "NOME_PRODUTO");
            c.pesoLiquidoProduto = Texto(q.get(), "PESO");
            c.idCaixa = Texto(q.get(), "ID_CAIXA");
            c.dataDesossa = Texto(q.get(), "DATA_DESOSSA");
            c.loteDesossa_.inter = Texto(q.get(), "INTER");
            c.sifFrigorifico = Texto(q.get(), "SIF");
            c.numeroNota = Texto(q.get(), "NUMERO_NOTA");
            c.palete = Texto(q.get(), "PALETE");
            c.cnpjDestino = Numero64(q.get(), "CNPJ");
            p.caixas.push_back(c);
            const QString lote = Texto(q.get(), "ID_TABELA_PCP");
            // Boxes without a batch are left out, because an empty element in the list could not
            // be cast to a number in the SQL. The same batch may be listed many times.
            if (!lote.isEmpty()) lotes << lote;
        }
    }
    // Without boxes there are no batches to trace, so neither the link look-up nor the provenance
    // query runs and the list of entries stays empty.
    if (!p.caixas.empty()) {
        // The sources are joined with UNION, not UNION ALL, so a row that is the same in all
        // columns appears once. The linked part is added just when a link was found, which also
        // spares the schema check for plants without one.
        QString sql = Procedencia(TEsquemas(), TFonte::Local);
        const QString ligacao = LigacaoOrigem(sequencialPedido);
        if (!ligacao.isEmpty())
            sql += QStringLiteral("\nUNION\n") + Procedencia(EsquemasLigados(ligacao), TFonte::Ligada);
        // The sort belongs to the whole union and therefore has to come after the last part and
        // use the output column names.
        sql += QStringLiteral("\nUNION\n") + Procedencia(TEsquemas(), TFonte::Reprocessada)
               + QStringLiteral("\n ORDER BY NUMERO_PEDIDO, LOTE_DESOSSA, LOTE_ABATE, SEQUENCIAL_ABATE_LOTE, BANDA");
        auto q = Consulta(sql);
        q->ParamByName(QStringLiteral("LOTES")).SetAsString(lotes.join(QLatin1Char(',')));
        q->Open();
        for (; !q->Eof(); q->Next()) {
            entrada e;
            e.numeroPedido = Texto(q.get(), "NUMERO_PEDIDO");
            e.dataAbate = Texto(q.get(), "DATA_ABATE");
            e.loteAbate = Texto(q.get(), "LOTE_ABATE");
            e.sequencialAbateLote = Texto(q.get(), "SEQUENCIAL_ABATE_LOTE");
            e.sexo = Texto(q.get(), "SEXO");
            e.idBanda = Texto(q.get(), "BANDA");
            e.qtdeDentes = static_cast<int>(q->FieldByName(QStringLiteral("QTDE_DENTES"))->AsInteger());
            e.acabamento = Texto(q.get(), "ACABAMENTO");
            e.pesoCarcacaQuente = Texto(q.get(), "PESO_CARCACA_QUENTE");
            e.dataDesossa = Texto(q.get(), "DATA_DESOSSA");
            e.loteDesossa = Texto(q.get(), "LOTE_DESOSSA");
            e.nomeQuarto = Texto(q.get(), "NOME_QUARTO");
            e.sifFrigorifico = Texto(q.get(), "SIF_FRIGORIFICO");
            e.razaosocialFrigorifico = Texto(q.get(), "RAZAO_SOCIAL_FRIGORIFICO");
            e.cnpjFrigorifico = Numero64(q.get(), "CNPJ_FRIGORIFICO");
            e.ufFrigorifico = Texto(q.get(), "UF_FRIGORIFICO");
            e.municipioFrigorifico = Texto(q.get(), "MUNICIPIO_FRIGORIFICO");
            e.nomePropriedade = Texto(q.get(), "NOME_PROPRIEDADE");
            e.razaoSocialPropriedade = Texto(q.get(), "RAZAO_SOCIAL_PROPRIEDADE");
            e.cnpjPropriedade = Numero64(q.get(), "CNPJ_PROPRIEDADE");
            e.ufPropriedade = Texto(q.get(), "UF_PROPRIEDADE");
            e.municipioPropriedade = Texto(q.get(), "MUNICIPIO_PROPRIEDADE");
            e.nirfPropriedade = Texto(q.get(), "NIRF");
            e.latitudePropriedade = Texto(q.get(), "LATITUDE");
            e.longitudePropriedade = Texto(q.get(), "LONGITUDE");
            e.CAR = Texto(q.get(), "NUMERO_CAR");
            e.codPropriedade = Texto(q.get(), "COD_PROPRIEDADE");
            e.nfPropriedade = Texto(q.get(), "NF_PROPRIEDADE");
            e.GTA = Texto(q.get(), "GTA");
            e.sifDesossa = Texto(q.get(), "SIF_DESOSSA");
            // This belongs to the order and not to the entry, so each row overwrites it and the
            // last row in the sort order decides.
            p.tipoProteina = Texto(q.get(), "TIPO_PROTEINA");
            p.entradas.push_back(e);
        }
    }
    objeto.pedidos.push_back(std::move(p));
}

// Returns a load list holding a single order, and puts a prefix on errors so that the user can
// tell a data problem from a storing or sending one.
romaneio GeraDadosSafeTrace(double sequencialPedido, double sequencialRomaneio) {
    romaneio r;
    try {
        CarregaDadosSafeTrace(r, sequencialPedido, sequencialRomaneio);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + e.Message());
    }
    return r;
}

namespace {

// Each storing statement commits on its own: the send reads the documents on
// a session of its own.
void ExecutaConfirmado(TQuery* q) {
    // The commit covers whatever else is pending on the main session, so a caller that has
    // unfinished changes of its own sees them committed too. Outside a transaction there is
    // nothing left to commit.
    q->ExecSQL();
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    if (banco->InTransaction()) banco->CommitPoint();
}

// Updates the stored document and inserts a row just when the update met none. Table and column
// names are put into the text and must be literals from this code; the XML and the key travel as
// parameters.
void Grava(const QString& tabela, const QString& chave, const QString& coluna, double valor, const QString& xml) {
    auto atualiza = Consulta(QStringLiteral("UPDATE KALDO_VEN.%1 SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = LOCALTIMESTAMP(0), "
                                            "USUARIO_GERACAO = TRIM(upper(session_user)) WHERE %2 = :VALOR")
                                 .arg(tabela, coluna));
    atualiza->ParamByName(QStringLiteral("XML_REMESSA")).SetAsString(xml);
    atualiza->ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    ExecutaConfirmado(atualiza.get());
    // An existing row gets new XML, date and user, and keeps its situation and its ENVIADO_MANUAL
    // value.
    if (atualiza->RowsAffected() > 0) return;
    // The table name also forms the sequence name: SAFETRACE_PEDIDO draws its key from
    // KALDO_VEN.SQ_SAFETRACE_PEDIDO, so a new table needs a sequence named in this pattern.
    auto insere = Consulta(QStringLiteral("INSERT INTO KALDO_VEN.%1 (%2, %3, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, "
                                          "ENVIADO_MANUAL) VALUES (nextval('KALDO_VEN.SQ_%1'), :VALOR, :XML_REMESSA, "
                                          "LOCALTIMESTAMP(0), TRIM(upper(session_user)), 'E', 0)")
                               .arg(tabela, chave, coluna));
    insere->ParamByName(QStringLiteral("XML_REMESSA")).SetAsString(xml);
    insere->ParamByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    ExecutaConfirmado(insere.get());
}

} // namespace

// Stores the document of the load list and one for each order in it, replacing earlier ones.
// Errors in building the load list's XML and errors in writing get different messages.
void GravaXMLSafeTrace(const romaneio& objeto, double sequencialRomaneio) {
    QString xml;
    try {
        // The load list is serialised before the first write, so a failure here leaves the stored
        // documents untouched.
        xml = GeraXMLSafeTrace(objeto);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ")
                        + e.Message());
    }
    try {
        Grava(QStringLiteral("SAFETRACE"), QStringLiteral("ID_SAFETRACE"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
              sequencialRomaneio, xml);
        // Each document is committed as it is written. When a later one fails, the ones before it,
        // including the load list's, stay stored.
        for (const pedido& p : objeto.pedidos)
            Grava(QStringLiteral("SAFETRACE_PEDIDO"), QStringLiteral("ID_SAFETRACE_PEDIDO"),
                  QStringLiteral("SEQUENCIAL_PEDIDO"), p.numeroPedido.toDouble(), GeraXMLSafeTrace(p));
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + e.Message());
    }
}

// Sends the stored documents of one order and returns the library's answers joined by ", ". If no
// stored document meets the conditions, nothing is sent and the result is empty. The caller
// searches the joined text for the failure word, so one bad answer among several is enough.
QString EnviaXMLSafeTrace(const QString& url, const QString& usuario, const QString& senha, double sequencialPedido,
                          double sequencialRomaneio) {
    // The "SafeTrace" session: the library session's login, its role, NLS
    // settings and company; released when the send of this order ends.
    TDatabase* origem = DatabaseByName(QStringLiteral("Data_Base"));
    std::unique_ptr<TDatabase> sessao = origem->ConnectAsSame(false, QStringLiteral("SafeTrace"));
    // The new session starts without the settings of the main one, so role, number and date
    // formats and the company are set before the first read.
    sessao->Execute(QStringLiteral("SET ROLE kaldo_user"));
    sessao->Execute(QStringLiteral("SELECT KALDO.SET_NLS_PARAMETERS()"));
    double empresa = 1;
    // The company comes from the main session's parameter; a missing or unreadable value falls
    // back to 1, whatever the conversion may have left in the variable.
    if (!TryStrToFloat(origem->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    TParams params;
    params.CreateParam(ftFloat, QStringLiteral("empresa"), ptInput).SetAsFloat(empresa);
    sessao->Execute(QStringLiteral("SELECT KALDO_PKG_KALDO.SET_EMPRESA(:empresa)"), &params);

    QStringList respostas;
    auto q = std::make_unique<TQuery>();
    // The query finds its session by this name, which must match the one given to ConnectAsSame.
    q->SetDatabaseName(QStringLiteral("SafeTrace"));
    q->SQL().SetText(QStringLiteral(R"SQL(SELECT SP.XML_REMESSA
  FROM KALDO_VEN.SAFETRACE_PEDIDO SP
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = SP.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE SP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND SP.XML_REMESSA IS NOT NULL
   AND C.ATIVO_SAFE_TRACE = 1
 ORDER BY SP.ID_SAFETRACE_PEDIDO)SQL"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->Open();
    for (; !q->Eof(); q->Next())
        respostas << ChamaDLLSafeTrace(url, q->FieldByName(QStringLiteral("XML_REMESSA"))->AsString(), usuario, senha);
    // Releases the query while the session it runs on still exists; the session itself goes when
    // the method ends.
    q.reset();
    return respostas.join(QStringLiteral(", "));
}

// Sends the orders one after another and stops at the first failure. A non-empty xmlRomaneio
// allows stored order documents to be reused; an empty one has each order generated again. The
// text itself is not sent, only tested for being empty.
void EnviaRomaneioSafeTrace(QString& xmlRomaneio, bool GravarXML, double sequencialRomaneio, double codigoEmpresa) {
    QString url, usuario, senha, destinatario;
    double idAutoTexto = 0;
    {
        auto q = Consulta(QStringLiteral(R"SQL(SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, HOST_SAFE_TRACE, USUARIO_SAFE_TRACE,
       DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE
  FROM KALDO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
        q->Open();
        // A company without parameters or with the integration off is not an error: the method
        // ends without sending or changing anything, so callers need not check first.
        if (q->IsEmpty() || q->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE"))->AsInteger() != 1) return;
        url = Texto(q.get(), "URL_SAFE_TRACE").trimmed();
        usuario = Texto(q.get(), "USUARIO_SAFE_TRACE").trimmed();
        // The password is not among the parameter columns; it comes from the installation's
        // secrets, under a name derived from the company.
        senha = SegredoInstalacao(kChaveSenhaSafeTrace, NomeSegredoEmpresa(codigoEmpresa)).trimmed();
        destinatario = Texto(q.get(), "DESTINATARIO_SAFE_TRACE");
        idAutoTexto = q->FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE"))->AsFloat();
    }
    // These checks stand before the try on purpose: a missing setting is reported to the user but
    // neither changes the situation nor creates a notice, which would itself need the recipient
    // checked last.
    if (url.isEmpty()) throw Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (usuario.isEmpty()) throw Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (senha.isEmpty()) throw Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (destinatario.trimmed().isEmpty())
        throw Exception(QStringLiteral(
            "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));

    QString resposta;
    try {
        // The order numbers are read completely first, so the list query is closed before the loop
        // starts storing and committing.
        std::vector<double> pedidos;
        {
            auto q = Consulta(Pedidos());
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(0);
            q->Open();
            for (; !q->Eof(); q->Next()) pedidos.push_back(q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
        }
        for (const double pedido : pedidos) {
            bool armazenado = false;
            // Looks for a document per order, so in a partly stored load list the orders that have
            // one are reused and the others are generated.
            if (!xmlRomaneio.isEmpty()) {
                auto q = Consulta(QStringLiteral("SELECT 1 FROM KALDO_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                                                 ":SEQUENCIAL_PEDIDO AND XML_REMESSA IS NOT NULL"));
                q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
                q->Open();
                armazenado = !q->IsEmpty();
            }
            if (!armazenado) {
                const romaneio objeto = GeraDadosSafeTrace(pedido, sequencialRomaneio);
                if (GravarXML) GravaXMLSafeTrace(objeto, sequencialRomaneio);
            }
            resposta = EnviaXMLSafeTrace(url, usuario, senha, pedido, sequencialRomaneio);
            // The service's failures arrive as ordinary text, not as exceptions. The word is
            // searched in any case and position: "Falha no login" counts as a failure. The
            // exception ends the loop, so the remaining orders are not sent.
            if (resposta.toUpper().contains(QStringLiteral("FALHA")))
                throw Exception(resposta + QStringLiteral(" Pedido: ") + QString::number(static_cast<qlonglong>(pedido)));
            // Repeated after each order, so the date of the send is that of the last one that went
            // through.
            AtualizaEnvioSafeTrace(QStringLiteral("E"), sequencialRomaneio);
        }
    } catch (const Exception& e) {
        // The situation is set before the notice, because the notice's commit is what makes it
        // permanent before the exception reaches a caller that may roll back. It applies to the
        // whole load list, even if earlier orders were already sent.
        AtualizaSituacaoSafeTrace(QStringLiteral("P"), sequencialRomaneio);
        GeraNotificacaoFalhaSafeTrace(destinatario, resposta, codigoEmpresa, idAutoTexto, sequencialRomaneio);
        throw Exception(QStringLiteral("Falha no envio do XML. Erro: ") + e.Message());
    }
}

// Colour and style apply to text inserted afterwards, so they are set before the line is added.
// Black lines are plain and all other colours bold.
void AdicionaLinhaLogSafeTrace(TRichEdit* log, const QString& linha, std::int32_t cor) {
    log->SelAttributes()->SetColor(cor);
    log->SelAttributes()->SetStyle(cor == clBlack ? TFontStyles() : TFontStyles() << fsBold);
    log->Lines()->Add(linha);
    // Focus only when it can be taken: the log's form shown, the log enabled and visible.
    const TForm* form = log->ParentForm();
    // Setting the focus on a control that cannot take it raises an error in this kind of library,
    // and the log may be filled while its form is hidden.
    if (form && form->Visible() && log->CanFocus()) log->SetFocus();
    log->Repaint();
    // Lets the window paint between the steps of a long send. Waiting clicks are handled here too,
    // so a caller must be ready for its own handlers to run during this call.
    Application->ProcessMessages();
}

} // namespace kaldo

#undef KALDO_PESO
#undef KALDO_DATA_UTC
