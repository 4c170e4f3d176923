/*
 * Builds one reclassification document from the database and posts it through a TConexao.
 * Post_Reclassificacao checks that the resource is enabled, opens a header query and an item query
 * with the same id and type, turns their columns into JSON by alias and hands the result to
 * RequestJson. The type selects one branch in both queries, so the two have to agree on what an id
 * means for it. Both queries belong to the object and are reused between posts, while the HTTP
 * connection lives for a single post. The outcome comes back as text, OK or a message.
 */
#include "integrations/Webhooks.API.Reclassificacao.h"

#include "integrations/Webhooks.API.Conn.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace kaldo {

TReclassificacao* Reclassificacao = nullptr;

namespace {

// One header row per qualifying order (FAT), invoice (NF) or table (OP, EP).
const char* kCabecalho = R"SQL(SELECT "codigo_empresa" AS "codigo_empresa", "data" AS "data", "documento" AS "documento"
  FROM (SELECT T.CODIGO_EMPRESA AS "codigo_empresa", T.DATA_CRIACAO AS "data",
               CONCAT('OP', T.ID_TABELA_PCP) AS "documento"
          FROM KALDO_PCP.TABELA_PCP T
         WHERE :tipo = 'OP'
           AND T.OPERACAO = 'C'
           AND T.ID_TABELA_PCP = :id_reclassificacao
           AND EXISTS (SELECT 1
                         FROM KALDO_PCP.ORDEM_PRODUCAO OP, KALDO_VEN.PRODUTO P, KALDO_MAT.MATERIAL M,
                              KALDO_FIS.TIPO_ITEM_EFD E, KALDO_PCP.ITEM_TABELA_PCP IT, KALDO_PCP.LOTE_ENTRADA LE
                        WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP
                          AND P.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
                          AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
                          AND E.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
                          AND IT.ID_TABELA_PCP = T.ID_TABELA_PCP
                          AND LE.ID_TABELA_PCP = T.ID_TABELA_PCP
                          AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO)
        UNION ALL
        SELECT NE.CODIGO_EMPRESA, NE.DATA_ENTRADA, CONCAT('NE', NE.SEQUENCIAL_NOTA_ENTRADA)
          FROM KALDO_MAT.NOTA_ENTRADA NE
         WHERE :tipo = 'NF'
           AND NE.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao
           AND EXISTS (SELECT 1
                         FROM KALDO_VEN.RECEPCAO_PRODUTO R, KALDO_VEN.ITEM_RECEPCAO_PRODUTO IR,
                              KALDO_VEN.COMPOSICAO C, KALDO_VEN.PRODUTO PP, KALDO_MAT.ITEM_ENTRADA IE
                        WHERE R.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA
                          AND R.SERIE = NE.SERIE
                          AND R.ID_ENTIDADE = (SELECT FO.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR FO
                                                WHERE FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR)
                          AND IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
                          AND (C.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO
                               OR C.SEQUENCIAL_PRODUTO_FILHO = IR.SEQUENCIAL_PRODUTO)
                          AND PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                          AND IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                          AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)
        UNION ALL
        SELECT PE.CODIGO_EMPRESA, PE.DATA_EMISSAO, CONCAT('ROM', PE.SEQUENCIAL_ROMANEIO)
          FROM KALDO_VEN.PEDIDO PE
         WHERE :tipo = 'FAT'
           AND PE.SEQUENCIAL_ROMANEIO = :id_reclassificacao
           AND EXISTS (SELECT 1
                         FROM KALDO_VEN.ITEM_PEDIDO I, KALDO_VEN.CONTA_CORRENTE_PRODUTO CC, KALDO_VEN.PRODUTO P,
                              KALDO_MAT.MATERIAL M, KALDO_FIS.TIPO_ITEM_EFD E
                        WHERE I.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
                          AND CC.SEQUENCIAL_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA
                          AND P.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
                          AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
                          AND E.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
                          AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
                                       WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO))
        UNION ALL
        SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO, CONCAT('EP', T.ID_TABELA_PCP)
          FROM KALDO_PCP.TABELA_PCP T
         WHERE :tipo = 'EP'
           AND T.ID_TABELA_PCP = :id_reclassificacao
           AND EXISTS (SELECT 1
                         FROM KALDO_PCP.ORDEM_PRODUCAO OP, KALDO_PEC.PESAGEM_DESOSSA PD
                        WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP
                          AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
                          AND EXISTS (SELECT 1 FROM KALDO_VEN.COMPOSICAO C
                                       WHERE C.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO))) CAB
 ORDER BY "data", "documento")SQL";

// The origin/destination pairs; pairs whose origin is their destination dropped.
const char* kItens = R"SQL(SELECT "codigo_produto_origem" AS "codigo_produto_origem",
       "codigo_almoxarifado_origem" AS "codigo_almoxarifado_origem", "id_endereco_origem" AS "id_endereco_origem",
       "codigo_produto_destino" AS "codigo_produto_destino",
       "codigo_almoxarifado_destino" AS "codigo_almoxarifado_destino",
       "id_endereco_destino" AS "id_endereco_destino", "quantidade" AS "quantidade", "peso" AS "peso"
  FROM (SELECT PO.CODIGO_PRODUTO AS "codigo_produto_origem", LE.CODIGO_ALMOXARIFADO AS "codigo_almoxarifado_origem",
               ' ' AS "id_endereco_origem", PD.CODIGO_PRODUTO AS "codigo_produto_destino",
               LE.CODIGO_ALMOXARIFADO AS "codigo_almoxarifado_destino", ' ' AS "id_endereco_destino",
               COUNT(*) AS "quantidade", SUM(LE.PESO) AS "peso"
          FROM KALDO_PCP.TABELA_PCP T, KALDO_PCP.ORDEM_PRODUCAO OP, KALDO_VEN.PRODUTO PO, KALDO_MAT.MATERIAL M,
               KALDO_FIS.TIPO_ITEM_EFD E, KALDO_PCP.ITEM_TABELA_PCP IT, KALDO_VEN.PRODUTO PD,
               KALDO_PCP.LOTE_ENTRADA LE
         WHERE :tipo = 'OP'
           AND T.OPERACAO = 'C'
           AND T.ID_TABELA_PCP = :id_reclassificacao
           AND OP.ID_TABELA_PCP = T.ID_TABELA_PCP
           AND PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
           AND M.CODIGO_MATERIAL = PO.CODIGO_MATERIAL
           AND E.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
           AND IT.ID_TABELA_PCP = T.ID_TABELA_PCP
           AND PD.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
           AND LE.ID_TABELA_PCP = T.ID_TABELA_PCP
           AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
         GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, LE.CODIGO_ALMOXARIFADO
        UNION ALL
        SELECT PAI.ORIGEM, IR.CODIGO_ALMOXARIFADO, ' ', CAST(P.CODIGO_MATERIAL AS varchar), IR.CODIGO_ALMOXARIFADO, ' ',
               SUM(CASE WHEN P.ROMANEIO_COMPOSICAO = 1
                        THEN (SELECT SUM(C2.QUANTIDADE) FROM KALDO_VEN.COMPOSICAO C2
                               WHERE C2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
                        WHEN COALESCE(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1
                        WHEN COALESCE(IR.QUANTIDADE, 0) = 0 THEN 1
                        ELSE IR.QUANTIDADE END),
               SUM(IR.PESO)
          FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_VEN.RECEPCAO_PRODUTO R, KALDO_VEN.ITEM_RECEPCAO_PRODUTO IR,
               KALDO_VEN.PRODUTO P,
               LATERAL (SELECT CAST(MAX(PP.CODIGO_MATERIAL) AS varchar) AS ORIGEM
                          FROM KALDO_VEN.COMPOSICAO C, KALDO_VEN.PRODUTO PP
                         WHERE (C.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO
                                OR C.SEQUENCIAL_PRODUTO_FILHO = IR.SEQUENCIAL_PRODUTO)
                           AND PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                           AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_ENTRADA IE
                                        WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                                          AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)) PAI
         WHERE :tipo = 'NF'
           AND NE.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao
           AND R.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA
           AND R.SERIE = NE.SERIE
           AND R.ID_ENTIDADE = (SELECT FO.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR FO WHERE FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR)
           AND IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO
           AND PAI.ORIGEM IS NOT NULL
         GROUP BY PAI.ORIGEM, P.CODIGO_MATERIAL, IR.CODIGO_ALMOXARIFADO
        UNION ALL
        SELECT PL.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, ' ', PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, ' ',
               COUNT(*), SUM(L.PESO)
          FROM KALDO_VEN.PEDIDO PE, KALDO_VEN.ITEM_PEDIDO I, KALDO_VEN.CONTA_CORRENTE_PRODUTO CC,
               KALDO_VEN.PRODUTO PC, KALDO_MAT.MATERIAL M, KALDO_FIS.TIPO_ITEM_EFD E,
               KALDO_VEN.ITEM_PEDIDO_LOTE L, KALDO_VEN.PRODUTO PL
         WHERE :tipo = 'FAT'
           AND PE.SEQUENCIAL_ROMANEIO = :id_reclassificacao
           AND I.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
           AND CC.SEQUENCIAL_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA
           AND PC.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
           AND M.CODIGO_MATERIAL = PC.CODIGO_MATERIAL
           AND E.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
           AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
         GROUP BY PL.CODIGO_PRODUTO, PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO
        UNION ALL
        SELECT CAST(PF.CODIGO_MATERIAL AS varchar), P.CODIGO_ALMOXARIFADO, ' ', CAST(P.CODIGO_PRODUTO AS varchar),
               P.CODIGO_ALMOXARIFADO, ' ', COUNT(*), SUM(PD.PESO)
          FROM KALDO_PCP.TABELA_PCP T, KALDO_PCP.ORDEM_PRODUCAO OP, KALDO_VEN.PRODUTO P, KALDO_VEN.COMPOSICAO C,
               KALDO_VEN.PRODUTO PF, KALDO_PEC.PESAGEM_DESOSSA PD, KALDO_VEN.CONTA_CORRENTE_PRODUTO CC,
               KALDO_MAT.TIPO_MOVIMENTACAO TM
         WHERE :tipo = 'EP'
           AND T.ID_TABELA_PCP = :id_reclassificacao
           AND OP.ID_TABELA_PCP = T.ID_TABELA_PCP
           AND P.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
           AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
           AND PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
           AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
           AND CC.DOCUMENTO = T.ID_TABELA_PCP
           AND CC.OPERACAO = 'S'
           AND CC.QUANTIDADE > 0
           AND CC.QUANTIDADE2 > 0
           AND CC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
           AND CC.ID_PESAGEM_DESOSSA = PD.ID_PESAGEM_DESOSSA
           AND TM.ID_TIPO_MOVIMENTACAO = CC.ID_TIPO_MOVIMENTACAO
           AND TM.CLASSIFICACAO = 'R'
         GROUP BY PF.CODIGO_MATERIAL, C.CODIGO_ALMOXARIFADO, P.CODIGO_PRODUTO, P.CODIGO_ALMOXARIFADO) ITENS
 WHERE "codigo_produto_origem" <> "codigo_produto_destino"
 ORDER BY "codigo_produto_origem", "codigo_produto_destino")SQL";

// Both queries run on the Data_Base session, not on the private connection of TConexao, so they
// read the data as that session sees it. The owner passed in frees them.
vcl::TQuery* Consulta(vcl::TComponent* dono, const char* sql) {
    auto* q = new vcl::TQuery(dono);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// The dataset-to-JSON conversion: text as strings, numbers as numbers (their
// exact text), date-times as "yyyy-mm-dd hh:nn:ss", a null as JSON null.
vcl::TJson Valor(vcl::TField* f) {
    // The null test has to come before the type switch, because the As... readers turn a null into
    // a zero or an empty text and the receiver could not tell the difference.
    if (f->IsNull()) return nullptr;
    switch (f->DataType()) {
    case vcl::ftFloat: case vcl::ftCurrency: case vcl::ftBCD: case vcl::ftFMTBcd: case vcl::ftInteger:
    case vcl::ftSmallint: case vcl::ftLargeint: case vcl::ftWord: {
        // Parsing the server's own text avoids a detour through AsFloat, which would round a long
        // decimal first. Text that does not parse, or parses to something other than a number,
        // falls through to AsFloat; other kinds of exception pass on to the handler in
        // Post_Reclassificacao.
        try {
            vcl::TJson n = vcl::LeJson(f->ServerText());
            if (n.is_number()) return n;
        } catch (const vcl::EJSONException&) {
        }
        return f->AsFloat();
    }
    // In this format mm is the month and nn the minutes. A plain date takes the same path and gets
    // 00:00:00 as its time, so the receiver sees one layout.
    case vcl::ftDate: case vcl::ftTime: case vcl::ftDateTime: case vcl::ftTimeStamp:
        return vcl::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), f->AsDateTime()).toStdString();
    // Codes stay strings even when they consist of digits, and the single blank that the item
    // query returns for both address columns goes out as " ".
    default:
        return f->AsString().toStdString();
    }
}

// Both statements use the same two parameter names, and each name occurs once in every branch of
// the UNION, so one binding by name serves all four. A parameter renamed in one statement has to
// be renamed in the other.
void Parametros(vcl::TQuery* q, double id, const QString& tipo) {
    q->ParamByName(QStringLiteral("id_reclassificacao")).SetAsFloat(id);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
}

} // namespace

TReclassificacao::TReclassificacao(vcl::TComponent* owner) : vcl::TComponent(owner) {
    // Each of the four branches tests :tipo against its own constant, so at most one gives rows
    // and an unknown type gives none. The id means a different key in each: TABELA_PCP for OP and
    // EP, the entry note for NF, the ROMANEIO for FAT. For id 55 the document reads OP55, EP55,
    // NE55 or ROM55. Only OP also asks for OPERACAO = 'C'. One ROMANEIO can cover several orders
    // and so several rows, which is why the final order matters: just the first row is used later.
    TReclassificacao_ = Consulta(this, kCabecalho);
    // In each branch the warehouse is the same for origin and destination, so an item changes the
    // product and not the place. Quantity is a row count except for NF, where a product with
    // ROMANEIO_COMPOSICAO = 1 counts the sum of its composition. Otherwise a line counts 1 if
    // APURACAO_QUANTIDADE_EXPEDIDA is null or 0 or the line's quantity is null or 0, else its
    // quantity: with the flag set, lines of 4, 0 and null give 4 + 1 + 1 = 6.
    TItemReclassificacao = Consulta(this, kItens);
}

TReclassificacao::~TReclassificacao() = default;

// The result is "OK", the service's reply or a message text. OK also stands for nothing to send,
// so it does not prove that a call was made. Exceptions from opening the connection or from the
// enabled check arise before the try block and reach the caller; later vcl::Exception errors come
// back as text.
QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
    const QString api = QStringLiteral("VerantisWebhooks"), recurso = QStringLiteral("Reclassificacao");
    std::unique_ptr<TConexao> conexao = std::make_unique<TConexao>();
    // Locals are destroyed in reverse order, so limpa, declared after conexao, clears the global
    // pointer before the object it points to is freed. This holds on every return and on an
    // exception; with the two declarations swapped, the pointer would dangle for a moment.
    struct Limpa {
        ~Limpa() { Conexao = nullptr; }
    } limpa;
    Conexao = conexao.get();
    // A resource that is not registered, or whose API has no URL, is a normal setup and no error:
    // the caller gets OK and neither query is run.
    if (!Conexao->RecursoHabilitado(api, recurso)) return QStringLiteral("OK");
    try {
        // Text that is no number becomes 0, which is then looked up like any other id.
        const double id = vcl::StrToFloatDef(AId_Reclassificacao, 0);
        TReclassificacao_->Close();
        Parametros(TReclassificacao_, id, ATipoReclassificacao);
        TReclassificacao_->Open();
        // No header row means that the record does not qualify for its type, for example a table
        // without input lots for OP, and there is nothing to report.
        if (TReclassificacao_->IsEmpty()) return QStringLiteral("OK");
        TItemReclassificacao->Close();
        // For NF the origin is the highest parent material that is also on the entry note, found
        // per received line by the LATERAL subquery. Its MAX gives one row even when no parent
        // fits, with a null origin, and the query then leaves that line out.
        Parametros(TItemReclassificacao, id, ATipoReclassificacao);
        TItemReclassificacao->Open();
        // A header without items is reported as a failure, unlike a missing header. This also
        // happens when each pair had the same product on both sides, since the item query drops
        // those.
        if (TItemReclassificacao->IsEmpty())
            return QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao;

        // For the id "55" and the letter D the head is documento Reclassificacao, operacao delete
        // and id_integracao 55. The id is taken from the caller's text and not from the converted
        // number.
        vcl::TJson doc = TConexao::RetornaHeadJson(QStringLiteral("Reclassificacao"),
                                                   TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
        vcl::TJson dados = vcl::TJson::object();
        // The column aliases are the field names of the message, so a column added to or renamed
        // in kCabecalho changes what is sent without any change here. There is no step to a next
        // row, so only the first header row is read.
        for (int i = 0; i < TReclassificacao_->FieldCount(); ++i) {
            vcl::TField* f = TReclassificacao_->Fields()[i];
            // The aliases are lower case; the dataset reports such names upper-cased.
            dados[f->FieldName().toLower().toStdString()] = Valor(f);
        }
        vcl::TJson itens = vcl::TJson::array();
        // The item aliases become keys in the same way, one object per pair. The order is that of
        // the query, by origin and then destination.
        for (TItemReclassificacao->First(); !TItemReclassificacao->Eof(); TItemReclassificacao->Next()) {
            vcl::TJson item = vcl::TJson::object();
            for (int i = 0; i < TItemReclassificacao->FieldCount(); ++i) {
                vcl::TField* f = TItemReclassificacao->Fields()[i];
                item[f->FieldName().toLower().toStdString()] = Valor(f);
            }
            itens.push_back(std::move(item));
        }
        // The list has to move into dados before dados moves into doc; both are left empty of
        // their content afterwards and must not be read again.
        dados["itens"] = std::move(itens);
        doc["dados"] = std::move(dados);
        // The register may give the resource another service name; without one the name
        // Reclassificacao itself ends the address.
        const QString servico = Conexao->RetornaNomeServico(api, recurso);
        // RequestJson fills status, but it goes no further than this method; the caller has only
        // the text to go by, and the log keeps the situation derived from the status.
        int status = 0;
        try {
            return Conexao->RequestJson(api, QStringLiteral("I"), servico, AId_Reclassificacao, doc, status, AOperacao,
                                        AJsonRetorno);
        } catch (const vcl::Exception& e) {
            return e.Message();
        }
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
}

} // namespace kaldo
