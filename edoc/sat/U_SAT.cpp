// The CF-e SAT client: settings and checks, the tag queries and the tx2
// text, send, offline consultation, cancellation and print at the
// terminal's SAT server.
#include "edoc/sat/U_SAT.h"

#include "core/U_Base64.h"
#include "core/U_Global_Library.h"
#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_SQL.h"
#include "core/U_KALDO_Texto.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/sys.h"

namespace kaldo {

using namespace vcl;

// Null while no operation runs: TSAT::Reservar creates the form and TSAT::Liberar frees it and
// clears the pointer. The operations of TSAT dereference it without a test, so they depend on a
// constructor having completed.
TF_SAT* F_SAT = nullptr;

namespace {

// The SAT server's credentials cookie: installation settings, never logged.
const char* kChaveSat = "Software\\Kaldo\\SAT";

// Operations on the shared form: one at a time.
int vivos = 0;

// Prepares a query under the form without opening it. Parameters stay unset here, so whoever uses
// the query fills them in before Open.
TQuery* Consulta(TF_SAT* f, const QString& nome, const QString& banco, const QString& sql) {
    TQuery* q = Make<TQuery>(f, nome);
    q->SetDatabaseName(banco);
    q->SQL().SetText(sql);
    return q;
}

// Closes a query at the end of the scope, also when an exception leaves it. It holds a borrowed
// pointer and frees nothing, so it must not outlive the form that has the query.
struct Fecha {
    TQuery* q;
    ~Fecha() { q->Close(); }
};

// The coupon's SAT settings with its customer's address (the rural property's when it has one).
const char* kSqlCupom = R"(SELECT /*PRG# 1*/ C.SEQUENCIAL_PDV, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER,
       C.TIPO_EMISSAO_NFCE, PDV.NFCE_IMPRESSORA, PR.SAT_DELIMITADOR, PDV.SAT_SERIE, PDV.SAT_PORTA, PDV.SAT_IP,
       PR.CNPJ_SOFTWARE_HOUSE, PR.SAT_VERSAO, PR.SAT_ID_MODELO_DOCUMENTO, PR.SAT_SIGN_AC, PDV.FORMA_IMPRESSAO,
       CASE WHEN C.CPF = '00000000000' THEN 0 ELSE 1 END AS INFORMADO_CLIENTE,
       CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.ENDERECO ELSE CLI.ENDERECO END AS CLI_END,
       CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.BAIRRO ELSE CLI.BAIRRO END AS CLI_BAIRRO,
       initcap(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.CIDADE ELSE COALESCE(CIDC.NOME, CLI.CIDADE) END) AS CLI_MUNI,
       CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.UF ELSE COALESCE(CIDC.UF, CLI.UF) END AS CLI_UF
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV
  JOIN KALDO_PDV.PARAMETROS PR ON PR.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.CIDADE CIDC ON CIDC.CODIGO_CIDADE = CLI.CODIGO_CIDADE
  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = C.SEQUENCIAL_PROPRIEDADE
 WHERE C.ID_CUPOM = :id_cupom)";

} // namespace

// ---------------------------------------------------------------- the form
TF_SAT::TF_SAT(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_SAT"));
    SetCaption(QStringLiteral("SAT"));
    // The database name as it stands when the form is built. Operations that use the point-of-sale
    // queries set it again just before opening them.
    const QString pdv = BancoPDV();
    // Both coupon queries share one SQL text and differ in their connection, so a column added to
    // kSqlCupom reaches both. The coupon constructor of TSAT picks one of them by connection type.
    Q_PDV_CUPOM = Consulta(this, QStringLiteral("Q_PDV_CUPOM"), pdv, QString::fromUtf8(kSqlCupom));
    Q_PDV_CUPOM_DBE = Consulta(this, QStringLiteral("Q_PDV_CUPOM_DBE"), QStringLiteral("Data_Base"), QString::fromUtf8(kSqlCupom));
    // Terminal settings without a coupon, for the constructor that takes a terminal number. It
    // brings no delimiter, because SAT_DELIMITADOR comes from PARAMETROS, which this query does
    // not join.
    Q_PARAMETRO_PDV = Consulta(this, QStringLiteral("Q_PARAMETRO_PDV"), pdv, QStringLiteral(R"(SELECT /*PRG# 2*/ SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO
  FROM KALDO_PDV.PDV
 WHERE SEQUENCIAL_PDV = :sequencial_pdv)"));

    // The recipient as for the NFC-e (an unidentified consumer: blank
    // documents, no address); the test environment's fixed CNPJ and IE.
    Q_TagsSAT = Consulta(this, QStringLiteral("Q_TagsSAT"), pdv, QStringLiteral(R"(SELECT /*PRG# 3*/ trim(PR.SAT_VERSAO) AS "versaoDadosEnt_A03",
       CASE WHEN PR.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '22222222222222' ELSE KALDO_PDV.SO_NUMERO(PR.CNPJ_SOFTWARE_HOUSE) END AS "CNPJ_B11",
       trim(PR.SAT_SIGN_AC) AS "signAC_B12",
       lpad(CAST(C.SEQUENCIAL_PDV AS text), 3, '0') AS "numeroCaixa_B14",
       CASE WHEN PR.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '11111111111111' ELSE lpad(KALDO_PDV.SO_NUMERO(E.CNPJ), 14, '0') END AS "CNPJ_C02",
       CASE WHEN PR.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '111111111111'
            ELSE COALESCE(NULLIF(KALDO_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ''), ' ') END AS "IE_C12",
       ' ' AS "IM_C13",
       ' ' AS "cRegTribISSQN_C15",
       'N' AS "indRatISSQN_C16",
       CASE WHEN PRR.CNPJ IS NOT NULL THEN CASE WHEN C.CPF IS NULL THEN ' ' ELSE KALDO_PDV.SO_NUMERO(PRR.CNPJ) END
            WHEN C.CPF IS NULL THEN ' '
            WHEN length(C.CPF) = 14 AND CLI.UF = 'EX' THEN ' '
            WHEN C.CPF = '00000000000' THEN ' '
            WHEN length(C.CPF) = 14 THEN C.CPF END AS "CNPJ_E02",
       CASE WHEN PRR.CNPJ IS NOT NULL THEN NULL
            WHEN C.CPF IS NULL THEN ' '
            WHEN CLI.UF = 'EX' THEN NULL
            WHEN C.CPF = '00000000000' THEN ' '
            WHEN length(C.CPF) < 14 THEN C.CPF END AS "CPF_E03",
       CASE WHEN F.IDENTIFICADO THEN CLI.RAZAO_SOCIAL END AS "XNOME_E04",
       CASE WHEN F.IDENTIFICADO THEN COALESCE(PRR.ENDERECO, CLI.ENDERECO) END AS "xLgr_G02",
       CASE WHEN F.IDENTIFICADO THEN COALESCE(NULLIF(trim(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NULL THEN CLI.NUMERO END), ''), 'S/N') END AS "nro_G03",
       CAST(NULL AS text) AS "xCpl_G04",
       CASE WHEN F.IDENTIFICADO THEN CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NULL THEN CLI.BAIRRO ELSE PRR.BAIRRO END END AS "xBairro_G05",
       CASE WHEN F.IDENTIFICADO THEN initcap(COALESCE(PRR.CIDADE, CIDC.NOME, CLI.CIDADE)) END AS "xMun_G06",
       CASE WHEN F.IDENTIFICADO THEN COALESCE(PRR.UF, CLI.UF) END AS "UF_G07",
       (SELECT KALDO_PDV.FORMAT_VALOR_NFCE(CASE WHEN sum(CI.VALOR_IMPOSTO_APROXIMADO) > 0 THEN sum(CI.VALOR_IMPOSTO_APROXIMADO)
                                                ELSE COALESCE(sum(CI.VALOR_TOTAL_TRIBUTOS), 0) END, 2)
          FROM KALDO_PDV.CUPOM_ITEM CI WHERE CI.ID_CUPOM = C.ID_CUPOM) AS "vCFeLei12741_W22",
       '#FIM TAGS#' AS FIM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KALDO_PDV.PARAMETROS PR ON PR.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.CIDADE CIDC ON CIDC.CODIGO_CIDADE = CLI.CODIGO_CIDADE
  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = C.SEQUENCIAL_PROPRIEDADE
 CROSS JOIN LATERAL (SELECT (C.CPF IS NOT NULL AND C.CPF <> '00000000000') AS IDENTIFICADO) F
 WHERE C.ID_CUPOM = :P_ID_CUPOM)"));

    // One row per coupon item, each quoted alias being a tx2 tag name. The numbering and the final
    // ORDER BY use the same keys, so nItem_H02 runs 1, 2, 3 in output order. A tag that does not
    // apply is null and gives no line: with PIS_CST '03' the quantity pair Q11/Q12 is filled and
    // the base pair Q08/Q09 is null. Percentage rates are divided by 100, so 1.65 goes out from
    // 0.0165, hence four decimals. ID_CUPOM stands after FIM and stays out of the text.
    Q_TagsSatItem = Consulta(this, QStringLiteral("Q_TagsSatItem"), pdv, QStringLiteral(R"(SELECT /*PRG# 4*/ row_number() OVER (ORDER BY CI.SEQUENCIA, CI.ID_CUPOM_ITEM) AS "nItem_H02",
       COALESCE(P.CODIGO_PRODUTO, CAST(P.SEQUENCIAL_PRODUTO AS text)) AS "cProd_I02",
       CAST(NULL AS text) AS "cEAN_I03",
       P.DESCRICAO AS "xProd_I04",
       CASE WHEN CF.CODIGO_NCM = '99' THEN '99' ELSE lpad(replace(CF.CODIGO_NCM, '.', ''), 8, '0') END AS "NCM_I05",
       lpad(KALDO_PDV.SO_NUMERO(CI.CEST), 7, '0') AS "CEST_I05C",
       CI.CFOP AS "CFOP_I06",
       CI.UNIDADE AS "uCom_I07",
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) AS "qCom_I08",
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_UNITARIO, 2) AS "vUnCom_I09",
       'A' AS "indRegra_I11",
       CASE WHEN CI.VALOR_DESCONTO + CI.VALOR_DESCONTO_VENDA <> 0 THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_DESCONTO + CI.VALOR_DESCONTO_VENDA, 2) END AS "vDesc_I12",
       CASE WHEN CI.VALOR_ACRESCIMO + CI.VALOR_ACRESCIMO_VENDA <> 0 THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_ACRESCIMO + CI.VALOR_ACRESCIMO_VENDA, 2) END AS "vOutro_I13",
       KALDO_PDV.FORMAT_VALOR_NFCE(CASE WHEN CI.VALOR_IMPOSTO_APROXIMADO > 0 THEN CI.VALOR_IMPOSTO_APROXIMADO ELSE CI.VALOR_TOTAL_TRIBUTOS END, 2) AS "VITEM12741_M02",
       CASE WHEN CI.ICMS_ORIGEM = '9' THEN '0' ELSE CI.ICMS_ORIGEM END AS "Orig_N06",
       right(CI.ICMS_CST, 2) AS "CST_N07",
       CASE WHEN V.TRIBUTADO THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_ALIQUOTA, 2) END AS "pICMS_N08",
       CASE WHEN V.CSOSN THEN right(CI.ICMS_CST, 2) END AS "CSOSN_N10",
       CI.PIS_CST AS "CST_Q07",
       CASE WHEN V.PIS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_BASE, 2) END AS "vBC_Q08",
       CASE WHEN V.PIS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_ALIQUOTA / 100, 4) END AS "pPIS_Q09",
       CASE WHEN CI.PIS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) END AS "qBCProd_Q11",
       CASE WHEN CI.PIS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_ALIQUOTA, 4) END AS "vAliqProd_Q12",
       CI.COFINS_CST AS "CST_S07",
       CASE WHEN V.COFINS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_BASE, 2) END AS "vBC_S08",
       CASE WHEN V.COFINS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_ALIQUOTA / 100, 4) END AS "pCOFINS_S09",
       CASE WHEN CI.COFINS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) END AS "qBCProd_S11",
       CASE WHEN CI.COFINS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_ALIQUOTA, 4) END AS "vAliqProd_S12",
       CAST(NULL AS text) AS "vDeducISSQN_U02",
       CAST(NULL AS text) AS "indIncFisc_U10",
       CAST(NULL AS text) AS "infAdProd_V01",
       '#FIM TAGS#' AS FIM,
       CI.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.CUPOM_ITEM CI ON CI.ID_CUPOM = C.ID_CUPOM
  JOIN KALDO_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
 CROSS JOIN LATERAL (
       SELECT CI.ICMS_CST IN ('101','102','201','202','500','900') AS CSOSN,
              CI.ICMS_CST IN ('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900') AS TRIBUTADO,
              (CI.PIS_CST IN ('01', '02') OR CI.PIS_CST NOT IN ('01','02','03','04','06','07','08','09')) AS PIS_BASE,
              (CI.COFINS_CST IN ('01', '02') OR CI.COFINS_CST NOT IN ('01','02','03','04','06','07','08','09')) AS COFINS_BASE) V
 WHERE CI.ID_CUPOM = :P_ID_CUPOM
 ORDER BY CI.SEQUENCIA, CI.ID_CUPOM_ITEM)"));

    // Card receipts (a TEF sale not cancelled), then those typed by hand, cash
    // last with the change in its value.
    Q_TagsRecebCupom = Consulta(this, QStringLiteral("Q_TagsRecebCupom"), pdv, QStringLiteral(R"(SELECT /*PRG# 5*/ FP.CODIGO_FORMA_PGTO_SEFAZ AS "cMP_WA03",
       KALDO_PDV.FORMAT_VALOR_NFCE(CR.VALOR + CASE WHEN V.DINHEIRO THEN COALESCE(C.VALOR_TROCO, 0) ELSE 0 END, 2) AS "vMP_WA04",
       CAST(NULL AS text) AS "cAdmC_WA05",
       '#FIM TAGS#' AS FIM,
       C.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.CUPOM_RECEBIMENTO CR ON CR.ID_CUPOM = C.ID_CUPOM
  JOIN KALDO_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
 CROSS JOIN LATERAL (
       SELECT (CR.ORIGEM = 'T'
               AND EXISTS (SELECT 1 FROM KALDO_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO = 'CRT')
               AND NOT EXISTS (SELECT 1 FROM KALDO_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO = 'CNC')) AS CARTAO,
              ((CR.ORIGEM = 'M' OR CR.ORIGEM IS NULL) AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01') AS DINHEIRO,
              (CR.ORIGEM = 'M' OR CR.ORIGEM IS NULL) AS MANUAL) V
 WHERE C.ID_CUPOM = :P_ID_CUPOM
   AND ((V.CARTAO AND FP.CODIGO_FORMA_PGTO_SEFAZ <> '01') OR V.MANUAL)
 ORDER BY CASE WHEN V.CARTAO THEN 0 WHEN NOT V.DINHEIRO THEN 1 ELSE 2 END, CR.ID_CUPOM_RECEBIMENTO)"));

    // The form is the client's owner, so freeing F_SAT frees it too. Send, consultation,
    // cancellation and printing go through this one object and share its headers.
    IdHTTP1 = new TIdHTTP(this);
    IdHTTP1->SetName(QStringLiteral("IdHTTP1"));
    IdHTTP1->Request.ContentType = QStringLiteral("text/html");
    IdHTTP1->Request.ContentLanguage = QStringLiteral("pt-br");
    IdHTTP1->Request.ContentEncoding = QStringLiteral("UFT-8");
    IdHTTP1->Request.Accept = QStringLiteral("*/*");
    const QString chave = QLatin1String(kChaveSat);
    // Built once, from the settings found when the form is created. A setting changed during an
    // operation takes effect when a later TSAT builds a new form.
    IdHTTP1->CustomHeaders = QStringList{
        QStringLiteral("Cookie: DorivezOZUZud=cnpj=") + ReadSetting(chave, QStringLiteral("CNPJ")) + QStringLiteral("&grupo=") +
        ReadSetting(chave, QStringLiteral("Grupo")) + QStringLiteral("&usuario=") + ReadSetting(chave, QStringLiteral("Usuario")) +
        QStringLiteral("&senha=") + ReadSetting(chave, QStringLiteral("Senha")) + QLatin1Char(';')};
}

// Appends the current row and does not move the dataset: a caller with several rows loops itself
// and writes the opening and closing lines around each call. An existing list is extended, not
// cleared.
void TF_SAT::GerarTags(QStringList& arquivo, TDataSet* Q_Tags) {
    for (int i = 0; i < Q_Tags->FieldCount(); ++i) {
        TField* f = Q_Tags->Fields().Fields(i);
        // FIM is an unquoted alias, which the database may return in another letter case, so the
        // comparison ignores case. The other aliases are quoted and keep the exact case the tags
        // need. Columns placed after FIM can serve the SQL without entering the text.
        if (f->FieldName().toUpper() == QLatin1String("FIM")) break;
        // Null and blank differ: a null column such as xCpl_G04 gives no line at all, while the '
        // ' of IM_C13 is trimmed and gives "IM_C13=". Changing one for the other in the SQL
        // changes which tags are sent.
        if (f->IsNull()) continue;
        // The format holds one tag per line, so a line break inside a value has to be joined away
        // or its remainder would be read as another tag.
        arquivo << f->FieldName() + QLatin1Char('=') + JuntaLinhas(ReplaceCaracteres(f->AsString())).trimmed();
    }
}

// ---------------------------------------------------------------- life
void TSAT::Reservar() {
    // The form is shared and the first destructor frees it: a second
    // instance would work on a freed form.
    if (vivos > 0) throw Exception(QStringLiteral("Já existe uma operação com o SAT em andamento."));
    // Creation comes before the count goes up: if building the form throws, vivos is still 0 and a
    // later attempt is not refused.
    if (!F_SAT) F_SAT = CreateForm<TF_SAT>(nullptr);
    ++vivos;
}

namespace {

// The SAT's cookie carries its password: only a plain host name or address
// and a port 1-65535, as the document server's address is checked.
void ConfereEnderecoSAT(const QString& ip, const QString& porta) {
    // Stays false for text that is not a whole number. Then numero is 0 and the range test would
    // refuse it as well.
    bool ok = false;
    const int numero = porta.toInt(&ok);
    // The port must parse and be in range: "80a" fails the parse, "70000" parses but is above
    // 65535. An accepted pair is what Endereco later joins into the base address.
    if (!HostValido(ip) || !ok || numero < 1 || numero > 65535)
        throw Exception(QStringLiteral("Atenção! Endereço do SAT inválido (SAT_IP, SAT_PORTA): ") + ip + QLatin1Char(':') + porta);
}

} // namespace

// Loads and checks the coupon's settings before any request is made, so a missing parameter stops
// the operation before something is sent. Sending, consulting and cancelling need this
// constructor, since it is the one that fills the delimiter and the coupon id.
TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
    // Outside the try on purpose of ownership: when it refuses because another operation is
    // running, Liberar must not run, or it would free the form that operation is using.
    Reservar();
    try {
        // The names read the other way round from the enum: tcDBE takes Q_PDV_CUPOM, while the
        // other type takes Q_PDV_CUPOM_DBE.
        TQuery* q = tipoConexao == tcDBE ? F_SAT->Q_PDV_CUPOM : F_SAT->Q_PDV_CUPOM_DBE;
        q->Close();
        // Applies to the point-of-sale query alone; the other one keeps the "Data_Base" connection
        // given by the form. The query is closed first, as a dataset's database is changed while
        // it is inactive.
        if (tipoConexao == tcDBE) q->SetDatabaseName(BancoPDV());
        q->ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_cupom);
        q->Open();
        auto campo = [&](const char* c) { return q->FieldByName(QLatin1String(c))->AsString(); };
        // Trimmed so that a setting made of blanks counts as missing in the test below.
        FPortaSat = campo("SAT_PORTA").trimmed();
        FIpSat = campo("SAT_IP").trimmed();
        FSequencialPDV = q->FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsFloat();
        FNumeroCupom = campo("NUMERO_CUPOM");
        // Kept untrimmed because replies are split on this exact text, which may be longer than
        // one character. An empty one is refused below: it would be found at position 0 of any
        // reply and no field could be separated.
        FDelimitador = campo("SAT_DELIMITADOR");
        FNomeImpressora = campo("NFCE_IMPRESSORA");
        FSerie = campo("SAT_SERIE");
        FFormaImpressao = campo("FORMA_IMPRESSAO");
        // The id is kept in two forms. The text goes out as IdIntegracao and comes back as the
        // consultation filter, so both requests must use the same string; the number is the SQL
        // parameter.
        FIdCupom = FloatToStr(id_cupom);
        idCupom_ = id_cupom;
        auto vazio = [&](const char* c) { return campo(c).trimmed().isEmpty(); };
        if (FPortaSat.isEmpty() || FIpSat.isEmpty())
            throw Exception(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
        // Runs after the test for empty values, so missing settings get the message that says
        // where to enter them and not the one for an invalid address.
        ConfereEnderecoSAT(FIpSat, FPortaSat);
        if (FDelimitador.isEmpty())
            throw Exception(QStringLiteral("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na kaldo_pdv.parametros campo sat_delimitador."));
        if (vazio("CNPJ_SOFTWARE_HOUSE")) throw Exception(QStringLiteral("O CNPJ da Software House não está parametrizado."));
        if (vazio("SAT_VERSAO")) throw Exception(QStringLiteral("A versão do SAT utilizado não está parametrizada."));
        if (vazio("SAT_ID_MODELO_DOCUMENTO"))
            throw Exception(QStringLiteral("O modelo de documento utilizado para o SAT não está parametrizado."));
        if (vazio("SAT_SIGN_AC")) throw Exception(QStringLiteral("A assinatura do SAT não está parametrizada."));
        // The address columns are tested here and not stored: the tx2 takes the recipient from
        // Q_TagsSAT. A CPF of eleven zeros, the unidentified consumer, gives 0 and skips these
        // four tests.
        if (q->FieldByName(QStringLiteral("INFORMADO_CLIENTE"))->AsInteger() == 1) {
            if (vazio("CLI_UF"))
                throw Exception(QStringLiteral("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."));
            if (vazio("CLI_MUNI"))
                throw Exception(QStringLiteral("O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."));
            if (vazio("CLI_BAIRRO"))
                throw Exception(QStringLiteral("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."));
            if (vazio("CLI_END"))
                throw Exception(QStringLiteral("O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."));
        }
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the form and the
        // reservation are given back by hand. Without this vivos would stay at 1 and later
        // operations would be refused.
        Liberar();
        throw;
    }
}

// Serves printing at a terminal with no coupon at hand. FDelimitador and FIdCupom stay empty and
// idCupom_ stays 0, so the operations that split replies or update the coupon have nothing to work
// with here.
TSAT::TSAT(double sequencialPDV) {
    // Before the try, as in the coupon constructor: a refused reservation must leave the running
    // operation's form alone.
    Reservar();
    try {
        TQuery* q = F_SAT->Q_PARAMETRO_PDV;
        q->Close();
        q->SetDatabaseName(BancoPDV());
        q->ParamByName(QStringLiteral("sequencial_pdv")).SetAsFloat(sequencialPDV);
        q->Open();
        FPortaSat = q->FieldByName(QStringLiteral("SAT_PORTA"))->AsString().trimmed();
        FIpSat = q->FieldByName(QStringLiteral("SAT_IP"))->AsString().trimmed();
        FSequencialPDV = sequencialPDV;
        FNomeImpressora = q->FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString();
        FSerie = q->FieldByName(QStringLiteral("SAT_SERIE"))->AsString();
        FFormaImpressao = q->FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString();
        if (FPortaSat.isEmpty() || FIpSat.isEmpty())
            throw Exception(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
        ConfereEnderecoSAT(FIpSat, FPortaSat);
    } catch (...) {
        // The same release by hand as in the coupon constructor, for a failed query as well as for
        // a refused address.
        Liberar();
        throw;
    }
}

TSAT::~TSAT() { Liberar(); }

// Gives back what Reservar took. It is called by the destructor and by the constructors' error
// paths, and must pair with one successful Reservar.
void TSAT::Liberar() {
    // A repeated call on the same object does nothing, so the count cannot go down twice nor a
    // form created by a later operation be freed.
    if (liberado_) return;
    liberado_ = true;
    if (F_SAT) {
        // The queries belong to the form, so they are closed while it still exists.
        for (TQuery* q : {F_SAT->Q_PDV_CUPOM, F_SAT->Q_PDV_CUPOM_DBE, F_SAT->Q_PARAMETRO_PDV, F_SAT->Q_TagsSAT,
                          F_SAT->Q_TagsSatItem, F_SAT->Q_TagsRecebCupom})
            q->Close();
        F_SAT->Free();
        // Reservar tests this pointer to decide whether to create a form; left set, it would hand
        // the freed one to the next operation.
        F_SAT = nullptr;
    }
    if (vivos > 0) --vivos;
}

QString TSAT::Endereco() const {
    // An IPv6 address (checked by HostValido) goes in brackets.
    const QString host = FIpSat.contains(u':') ? u'[' + FIpSat + u']' : FIpSat;
    // Ends without a slash, so the paths added to it begin with one. The same text is passed to
    // the PDF download as the permitted server.
    return QStringLiteral("http://") + host + QLatin1Char(':') + FPortaSat;
}

// ---------------------------------------------------------------- replies
void TSAT::verificarExcecaoSAT(const QString& resposta) const {
    // The word is looked for anywhere in the reply and in any letter case. Other replies, an empty
    // one included, return quietly, so callers deal with empty replies themselves.
    if (!resposta.toUpper().contains(QLatin1String("EXCEPTION"))) return;
    QString s = resposta;
    // Drops the first two fields and keeps the rest as the message: with "|" as delimiter,
    // "EXCEPTION|12|Sem papel" becomes "Sem papel". A reply with fewer than two delimiters leaves
    // an empty text. With an empty delimiter, as after the terminal constructor, nothing is cut
    // and the whole reply is shown.
    for (int i = 0; i < 2; ++i) {
        const qsizetype p = s.indexOf(FDelimitador);
        s = p < 0 ? QString() : s.mid(p + FDelimitador.size());
    }
    throw Exception(QStringLiteral(" ") + s);
}

namespace {

// Shared by the three reply readers, which throw it when the configured delimiter does not occur
// in the reply at all, before they change any field.
QString SemDelimitador() {
    return QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.");
}

// The next field of `resto`, which loses it and its delimiter.
QString Proximo(QString& resto, const QString& d) {
    // With "A|B" and "|", the first call returns "A" and leaves "B", the second returns "B" and
    // leaves nothing, and further calls return empty text. Readers can therefore ask for more
    // fields than the reply has.
    const qsizetype p = resto.indexOf(d);
    const QString v = p < 0 ? resto : resto.left(p);
    resto = p < 0 ? QString() : resto.mid(p + d.size());
    return v;
}

} // namespace

// The send reply holds protocol, key, status and description, in that order. It brings no number
// or date, which is why enviarCFESat consults afterwards.
void TSAT::lerRetornoEnvioSAT(const QString& resposta) {
    if (!resposta.contains(FDelimitador)) throw Exception(SemDelimitador());
    QString resto = resposta;
    FProtocolo = Proximo(resto, FDelimitador);
    FChave = Proximo(resto, FDelimitador);
    const qsizetype p = resto.indexOf(FDelimitador);
    FStat = p < 0 ? resto : resto.left(p);
    // Cut at the delimiter and not after it, so the description keeps its leading delimiter and
    // any later fields: "9|K|06000|Ok" gives FStat "06000" and FDescricao "|Ok".
    FDescricao = p < 0 ? QString() : resto.mid(p);
}

// Like the send reply but without the key: protocol, status, description. FChave keeps its earlier
// value.
void TSAT::lerRetornoCancelamentoSAT(const QString& resposta) {
    if (!resposta.contains(FDelimitador)) throw Exception(SemDelimitador());
    QString resto = resposta;
    FProtocolo = Proximo(resto, FDelimitador);
    const qsizetype p = resto.indexOf(FDelimitador);
    FStat = p < 0 ? resto : resto.left(p);
    FDescricao = p < 0 ? QString() : resto.mid(p);
}

void TSAT::lerRetornoConsultaSAT(const QString& resposta) {
    if (!resposta.contains(FDelimitador)) throw Exception(SemDelimitador());
    QString resto = resposta;
    QStringList c;
    // Ten fields are taken whatever the reply's length; missing ones come out empty, so the fixed
    // indexes below stay within the list. Fields 1, 3, 7 and 8 are read past and not used.
    for (int i = 0; i < 10; ++i) c << Proximo(resto, FDelimitador);
    FChave = c[0];
    FStat = c[2];
    const QString data = QString(c[4]).remove(QLatin1Char('-'));
    // A date as yyyy-mm-dd has eight characters once its dashes are gone, and is rearranged to
    // dd/mm/yyyy, the mask used by the update of the coupon. Another length leaves the date empty.
    FDataEmissao = data.size() == 8 ? data.mid(6, 2) + u'/' + data.mid(4, 2) + u'/' + data.left(4) : QString();
    FHoraEmissao = c[5];
    FNumeroCupomConsulta = c[6];
    // Replaces the number loaded from the coupon, so numeroCupom() returns the SAT's number after
    // a consultation.
    FNumeroCupom = c[6];
    FDescricao = c[9];
}

// ---------------------------------------------------------------- writes
void TSAT::gravarTx2SAT(const TNFCe& rCFe) {
    try {
        TQuery q;
        q.SetDatabaseName(BancoPDV());
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM"));
        // The stored text has the lines that were sent, but without the final line break that
        // enviarCFESat adds for the request.
        q.ParamByName(QStringLiteral("TXT2")).SetAsString(rCFe.NFCe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom_);
        q.ExecSQL();
        DatabaseByName(BancoPDV())->CommitPoint();
    } catch (const EAbort&) {
        // EAbort is the silent exception and derives from Exception, so it is caught first and
        // passed on unchanged; the handler below would turn it into a visible error. The same pair
        // of handlers closes the other operations.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao atualizar o TX2!\r") + e.Message());
    }
}

void TSAT::atualizarCupomSAT(const QString& situacao) {
    try {
        // The SAT's time as "hh:mm:ss", or its six digits.
        QString hora = FHoraEmissao.trimmed();
        // Brings six digits into the form the timestamp mask needs: "143005" becomes "14:30:05". A
        // value that already has colons passes unchanged.
        if (hora.size() == 6 && !hora.contains(u':')) hora = hora.left(2) + u':' + hora.mid(2, 2) + u':' + hora.mid(4, 2);
        TQuery q;
        q.SetDatabaseName(BancoPDV());
        // The last condition limits the update to a change of situation: a coupon already in that
        // situation keeps all its columns. The authorization time is written for 'A' and only
        // where none is stored, so a cancellation keeps it. An empty document number becomes null
        // before the numeric cast, which would reject empty text.
        q.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM
   SET SITUACAO = CAST(:SITUACAO AS text),
       CHAVE_ACESSO = :CHAVE_ACESSO,
       NUMERO_DOCUMENTO = CAST(NULLIF(:NUMERO_DOCUMENTO, '') AS numeric),
       SERIE_NFE = :SERIE_NFE,
       DATA_AUTORIZACAO = CASE WHEN CAST(:SITUACAO AS text) = 'A'
                               THEN COALESCE(DATA_AUTORIZACAO, TO_TIMESTAMP(:DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS'))
                               ELSE DATA_AUTORIZACAO END
 WHERE ID_CUPOM = :ID_CUPOM
   AND SITUACAO <> CAST(:SITUACAO AS text))"));
        // A status that maps to no situation arrives empty and is sent as null. A comparison with
        // null matches no row, so the coupon stays as it was.
        if (situacao.isEmpty()) q.ParamByName(QStringLiteral("SITUACAO")).Clear();
        else q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
        q.ParamByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(FChave);
        q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsString(FNumeroCupomConsulta.trimmed());
        q.ParamByName(QStringLiteral("SERIE_NFE")).SetAsString(FSerie);
        q.ParamByName(QStringLiteral("DATA_AUTORIZACAO")).SetAsString(FDataEmissao + u' ' + hora);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom_);
        q.ExecSQL();
        DatabaseByName(BancoPDV())->CommitPoint();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Falha ao atualizar o cupom! ") + e.Message());
    }
}

// ---------------------------------------------------------------- operations
void TSAT::GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, TDataSet* q_Parametros, TCustomRichEdit* mmFita) {
    Q_UNUSED(vExisteCST900);
    Q_UNUSED(mmFita);
    TQuery* tags = F_SAT->Q_TagsSAT;
    Fecha fecha{tags};
    try {
        // IdIntegracao is the key by which ConsultarCFeSAT later finds this coupon at the server.
        QStringList l{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom, QStringLiteral("INCLUIR")};
        // Closing first makes the query run again with the new parameter, so rows from an earlier
        // call are not reused.
        auto abrir = [&](TQuery* q) {
            q->Close();
            q->SetDatabaseName(BancoPDV());
            q->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom_);
            q->Open();
        };
        abrir(tags);
        F_SAT->GerarTags(l, tags);
        TQuery* itens = F_SAT->Q_TagsSatItem;
        Fecha fi{itens};
        abrir(itens);
        // One INCLUIRITEM/SALVARITEM pair encloses the tags of each row. A coupon without items
        // gives no such block and no error here.
        for (itens->First(); !itens->Eof(); itens->Next()) {
            l << QStringLiteral("INCLUIRITEM");
            F_SAT->GerarTags(l, itens);
            l << QStringLiteral("SALVARITEM");
        }
        TQuery* receb = F_SAT->Q_TagsRecebCupom;
        Fecha fr{receb};
        abrir(receb);
        // Follows the query's order, with cash last. A mixed sale gives one block per receipt, not
        // one per payment form.
        for (receb->First(); !receb->Eof(); receb->Next()) {
            l << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
            F_SAT->GerarTags(l, receb);
            l << QStringLiteral("SALVARPARTE=PAGAMENTO");
        }
        // The printer comes from the caller's dataset, not from FNomeImpressora. Its line is added
        // when the print form is "E" and a name exists.
        const QString impressora = q_Parametros->FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString();
        if (q_Parametros->FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString() == QLatin1String("E") && !impressora.isEmpty())
            l << QStringLiteral("Impressora=") + impressora;
        l << QStringLiteral("SALVAR");
        // Assigned once the whole text is ready, so a failure in any query leaves the caller's
        // previous text in place.
        rCFe.NFCe = l;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Rethrown as a plain Exception with the same message, so callers cannot tell the
        // database's exception types apart.
        throw Exception(e.Message());
    }
}

// Runs the full path: build, send, store the text, check the reply, consult, print. Each step
// depends on fields set by the one before it.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, TDataSet* q_Parametros, TCustomRichEdit* mmFita) {
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        const QString texto = rCFe.NFCe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        const QString resposta = F_SAT->IdHTTP1->PostBody(Endereco() + QStringLiteral("/DorivezOZUZud/nfce/envia"), CodificaBase64(texto));
        // Stored before the reply is examined, so the coupon keeps the text that was sent even
        // when the SAT refuses it. If the request itself throws, nothing is stored.
        gravarTx2SAT(rCFe);
        verificarExcecaoSAT(resposta);
        // An empty reply passes the exception check, so it is caught here; otherwise the reader
        // would blame the delimiter.
        if (resposta.isEmpty()) throw Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        lerRetornoEnvioSAT(resposta);
        // "06000" is the one status accepted as authorized, the same value ConsultarCFeSAT maps to
        // situation "A". The whole reply goes into the message.
        if (FStat != QLatin1String("06000")) throw Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + resposta);
        // Supplies the number, date and time and writes the coupon. It comes before printing, so a
        // printing failure does not keep the coupon from being updated.
        TRetornoManager r = ConsultarCFeSAT();
        ImprimirCFE(FChave);
        return r;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // TRegistroNaoEncontrado from the consultation also ends here and loses its type. Only a
        // direct call of ConsultarCFeSAT lets a caller catch it as such.
        throw Exception(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") + e.Message());
    }
}

TRetornoManager TSAT::ConsultarCFeSAT() {
    const QString resposta = F_SAT->IdHTTP1->Get(Endereco() + QStringLiteral("/DorivezOZUZud/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + FIdCupom);
    if (resposta.isEmpty()) throw Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Tested before the general checks so that "not found" has its own exception type, which a
    // caller can treat apart from a communication error. Both sides are upper-cased to ignore
    // letter case.
    if (resposta.toUpper().contains(QStringLiteral("Nenhum registro foi encontrado").toUpper()))
        throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    verificarExcecaoSAT(resposta);
    lerRetornoConsultaSAT(resposta);
    TRetornoManager r;
    r.numero_documento = FNumeroCupomConsulta;
    r.chaveAcesso = FChave;
    // Translates the SAT status into the coupon's situation and the result codes: 06000 gives A
    // and 100, 07000 gives C and 101. Another status sets none of them, and the update below then
    // changes no row.
    if (FStat == QLatin1String("06000")) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (FStat == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    atualizarCupomSAT(r.situacao);
    return r;
}

// Reports a refusal in the result instead of throwing, so the caller must look at situacao: "C"
// means cancelled. An exception reply or one without the delimiter, such as an empty one, does
// throw. The coupon is not written here; a later consultation does that.
TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa) {
    Q_UNUSED(justificativa);
    const QString resposta = F_SAT->IdHTTP1->PostBody(Endereco() + QStringLiteral("/DorivezOZUZud/nfce/cancela"),
                                                      CodificaBase64(QStringLiteral("chavenota=") + Chave_Acesso));
    verificarExcecaoSAT(resposta);
    lerRetornoCancelamentoSAT(resposta);
    TRetornoManager r;
    if (FStat == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = FDescricao;
    } else {
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + FStat + QStringLiteral(": ") + FDescricao;
    }
    return r;
}

// Has two ways to print: with form "E" the SAT server prints and its reply is returned unexamined;
// otherwise the server supplies a PDF address, the file is printed from this machine and that
// address is returned.
QString TSAT::ImprimirCFE(const QString& chaveAcesso) {
    try {
        const QString base = Endereco() + QStringLiteral("/DorivezOZUZud/nfce/imprime?ChaveNota=") + chaveAcesso;
        // One copy is requested. Without a configured printer the parameter is left out of the
        // request altogether.
        if (FFormaImpressao == QLatin1String("E"))
            return F_SAT->IdHTTP1->Get(base + QStringLiteral("&Url=0") + QStringLiteral("&ModoImpressao=impressora") +
                                       (FNomeImpressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + CodificaBase64(FNomeImpressora)) +
                                       QStringLiteral("&quantidade=1"));
        // Url=1 asks for the document's address in the reply, which is checked for an exception
        // text before it is used for the download.
        const QString endereco = F_SAT->IdHTTP1->Get(base + QStringLiteral("&Url=1") + QStringLiteral("&ModoImpressao=PDF"));
        verificarExcecaoSAT(endereco);
        // Only from the SAT server that answered, into the private temporary folder.
        ImprimeArquivo(DownloadToTempFile(*F_SAT->IdHTTP1, endereco, Endereco(), chaveAcesso + QStringLiteral(".pdf")));
        return endereco;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

} // namespace kaldo
