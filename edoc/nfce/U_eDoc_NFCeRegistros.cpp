// Coupon records of the point of sale: the emission-type log of the
// terminals, the issue date before a send, the authority's XML and reply, the
// order-category look-ups, the technical-note date and the temporary folder.
#include "edoc/U_eDoc.h"

#include "core/U_Global_Library.h"
#include "platform/db/db.h"
#include "platform/sys/sys.h"

#include <QUrl>

namespace kaldo {

using namespace vcl;

QString limparCDATA(const QString& xml) {
    QString s = xml;
    // Nine is the length of "<![CDATA[". The "<" that ends the tested text is the first character
    // of the XML itself and stays. The cut counts from position 0, so the wrapper is expected to
    // open the text.
    if (s.toUpper().contains(QLatin1String("<![CDATA[<"))) s.remove(0, 9);
    // The literal stands for two backslashes, the word and "]]>". It goes first because it holds a
    // "]]>" of its own. Traced without it: "<![CDATA[<a/>]]>" becomes "<a/>]]>" and then "<a/>".
    const QString fimLinha = QStringLiteral("\\\\linedelimiter]]>");
    qsizetype p = s.indexOf(fimLinha);
    if (p >= 0) s.remove(p, fimLinha.size());
    p = s.indexOf(QLatin1String("]]>"));
    if (p >= 0) s.remove(p, 3);
    return s;
}

// Returns the reference it was given, not a copy, so the result may be used only as long as the
// argument lives.
const QString& ChaveNFCeConferida(const QString& chave) {
    bool ok = chave.size() == 44;
    // Compares with '0' to '9' directly; QChar's isDigit would also accept digits of other
    // scripts.
    for (QChar c : chave) ok = ok && c >= u'0' && c <= u'9';
    if (!ok) throw Exception(QStringLiteral("Chave de Acesso deve possuir 44 dígitos"));
    return chave;
}

QString ChaveNFCeNaConsulta(const QString& chave) {
    // The check throws before anything is encoded. Percent-encoding leaves plain digits as they
    // are, so a valid key comes out with the same 44 characters.
    return QString::fromLatin1(QUrl::toPercentEncoding(ChaveNFCeConferida(chave)));
}

// Writes one log row for each active ONLINE terminal of the company, not just for the one that
// changed. That one gets the bare motive; the others get it behind a prefix naming the terminal,
// cut to 256 characters. The row's date is the terminal's contingency date if it has one, so the
// date set by AtualizarTipoEmissaoPDVs shows up here only when that method ran first.
void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                    TTipoConexao TipoConexao) {
    const QString banco = TipoConexao == tcDBE ? bancoNFCe() : QStringLiteral("Data_Base");
    TQuery q;
    q.SetDatabaseName(banco);
    // Every value bound: the motive and the user are typed at the terminal.
    q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_PDV.PDV_LOG_TIPO_EMISSAO
       (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)
SELECT nextval('KALDO_PDV.SQ_PDV_LOG_TIPO_EMISSAO'), P.SEQUENCIAL_PDV, COALESCE(P.CONTINGENCIA_DATA, LOCALTIMESTAMP(0)),
       CASE WHEN P.SEQUENCIAL_PDV = CAST(:SEQUENCIAL_PDV AS numeric) THEN CAST(:MOTIVO AS text)
            ELSE substr(concat('Tipo Emissão Alterado pelo PDV:  ', CAST(:SEQUENCIAL_PDV AS text), ' Motivo: ', CAST(:MOTIVO AS text)), 1, 256) END,
       CAST(:TIPO_EMISSAO AS numeric), CAST(:USUARIO AS text), CAST(:ID_USUARIO AS numeric), CAST(:CONTINGENCIA_FORMA AS text)
  FROM KALDO_PDV.PDV P
 WHERE P.ATIVO = 1
   AND P.MODO_INTEGRACAO = 'ONLINE'
   AND P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
 ORDER BY P.SEQUENCIAL_PDV)"));
    // Numbers are bound as text and cast in the SQL. With 15 significant digits a whole number
    // prints without point or exponent, so 12.0 becomes "12", which also reads properly inside the
    // prefixed motive.
    q.ParamByName(QStringLiteral("SEQUENCIAL_PDV")).SetAsString(QString::number(SequencialPDV, 'g', 15));
    q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(Motivo);
    q.ParamByName(QStringLiteral("TIPO_EMISSAO")).SetAsString(QString::number(TipoEmissao, 'g', 15));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("ID_USUARIO")).SetAsString(QString::number(IdUsuario, 'g', 15));
    q.ParamByName(QStringLiteral("CONTINGENCIA_FORMA")).SetAsString(ContingenciaForma);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(QString::number(CodigoEmpresa, 'g', 15));
    q.ExecSQL();
    DatabaseByName(banco)->CommitPoint();
}

// Moves the issue date to now only for a coupon not yet authorized and only inside the same month.
// The access key carries the year and month of issue, so a coupon issued on 31/01 and sent on
// 01/02 keeps its date and still agrees with its key.
void TF_eDoc::atualizarDataEmissaoCupom(double id_cupom) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    // Oracle's CURRENT_DATE carries the time of day.
    q.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM
   SET DATA_EMISSAO = LOCALTIMESTAMP(0)
 WHERE ID_CUPOM = :ID_CUPOM
   AND DATA_AUTORIZACAO IS NULL
   AND to_char(DATA_EMISSAO, 'MM/YYYY') = to_char(LOCALTIMESTAMP(0), 'MM/YYYY'))"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(id_cupom);
    q.ExecSQL();
    DatabaseByName(bancoNFCe())->CommitPoint();
}

void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom) {
    try {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral(
            "UPDATE KALDO_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ WHERE ID_CUPOM = :ID_CUPOM"));
        // The XML loses its CDATA wrapper before it is stored; the authority's reply goes in as it
        // came.
        q.ParamByName(QStringLiteral("XML_SEFAZ")).SetAsString(limparCDATA(XMLEnvio_RetornadoSEFAZ));
        q.ParamByName(QStringLiteral("RETORNO_SEFAZ")).SetAsString(RetornoSEFAZ);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(id_cupom);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + e.Message());
    }
}

namespace {

// Returns the first column of the first row, or a null Variant when no row matches, so the callers
// need not tell a missing row from a null column. `parametro` must be the name used in `sql`. It
// reads from Data_Base, not from bancoNFCe().
Variant Valor(const QString& sql, const QString& parametro, double valor) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(parametro).SetAsFloat(valor);
    q.Open();
    return q.IsEmpty() ? Variant() : q.Fields().Fields(0)->Value();
}

} // namespace

double TF_eDoc::retornaCategoriaCupom(double id_cupom) {
    const Variant v = Valor(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"),
                            QStringLiteral("ID_CUPOM"), id_cupom);
    // Zero stands both for an unknown coupon and for a coupon without category;
    // gerarPagamentosNFCe passes it on to the two look-ups below.
    return VarIsNull(v) ? 0 : VarToStr(v).toDouble();
}

QString TF_eDoc::retornaCNPJIntermediadorCupom(double categoria) {
    // VarToStr turns null into an empty text, so a category that is missing or has no intermediary
    // gives "".
    return VarToStr(Valor(QStringLiteral("SELECT CNPJ_INTERMEDIADOR FROM KALDO_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"),
                          QStringLiteral("CATEGORIA"), categoria));
}

QString TF_eDoc::retornaPerfilIntermediadorCupom(double categoria) {
    return VarToStr(Valor(QStringLiteral("SELECT IDENTIFICACAO_PERFIL FROM KALDO_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"),
                          QStringLiteral("CATEGORIA"), categoria));
}

// Asks the same database function that the tag and payment queries call in their SQL, so this date
// and their conditions come from one source. `versao` matters: the queries ask for 1.10 and 1.20,
// while gerarPagamentosNFCe asks here for 1.
TDateTime TF_eDoc::consultarVigenciaNotaTecnicaNFCe(const QString& notaTecnica, const QString& modelo, double empresa,
                                                    double versao, const QString& ambiente) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(QStringLiteral(
        "SELECT kaldo_pdv.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE) AS DATA_VIGENCIA"));
    q.ParamByName(QStringLiteral("CODTECNICO")).SetAsString(notaTecnica);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO")).SetAsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO")).SetAsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.Open();
    return q.FieldByName(QStringLiteral("DATA_VIGENCIA"))->AsDateTime();
}

} // namespace kaldo
