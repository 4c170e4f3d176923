// Freight letters (carta frete) of the CT-e of subcontracted trips: the
// letters never printed are recorded and printed, those printed before go to
// the reprint (a copy without value, or one recorded for the users of the
// second copy), and the incoming notes of the carriers follow the dialog.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/ui/MessageCheckBox.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The letters of the CT-e of key 1 that are also in key `chave` (6 never
// printed, 5 printed before); own-fleet carriers are left out.
QString SqlCartaFrete(int chave) {
    // The key is joined in as text because it is an int given by this code. A letter needs both a
    // CT-e under key 1 and one under the given key, and its CT-e must be on a trip order, since
    // those joins are inner. Series 1 and number 123 become '0000000001123', then the numeric
    // 1123. SALDO_RECEBER takes INSS, SEST/SENAT, advance, toll, IRRF and insurance off the
    // freight: 5000 - 100 - 25 - 1000 - 200 - 75 - 50 = 3550. COALESCE keeps one null amount from
    // turning the whole balance null.
    return QStringLiteral(R"(SELECT CF.SEQUENCIAL_CARTA_FRETE, C.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO,
       CAST(lpad(concat(CF.SERIE, CF.NUMERO_CARTA_FRETE), 13, '0') AS numeric) NUMERO_CARTA_FRETE,
       CF.DATA_EMISSAO, V.ID_CTE_VIAGEM, V.REGISTRO_CIOT,
       COALESCE(VP.TOTAL_SUBCONTRATACAO, 0) TOTAL_SUBCONTRATACAO,
       COALESCE(VP.VALOR_SEGURO, 0) VALOR_SEGURO,
       COALESCE(VP.VALOR_PEDAGIO, 0) VALOR_PEDAGIO,
       COALESCE(VP.VALOR_INSS, 0) "valor_INSS",
       COALESCE(VP.VALOR_SISTSENAT, 0) "valor_SistSenat",
       COALESCE(VP.VALOR_IRRF, 0) "valor_IRRF",
       (SELECT F.NOME FROM KALDO_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(upper(session_user))) FUNCINARIO,
       E.RAZAO_SOCIAL EMITENTE_RAZAO_SOCIAL, E.NOME_FANTASIA EMITENTE_NOME_FANTASIA,
       KALDO.FORMATA_CNPJ(E.CGC) EMITENTE_CNPJ, E.INSCRICAO_ESTADUAL EMITENTE_INSCRICAO_ESTADUAL,
       E.ENDERECO EMITENTE_LOGRADOURO, E.NUMERO EMITENTE_NUMERO,
       concat(E.ENDERECO, ' - ', E.NUMERO) EMITENTE_LOGRADOURO_COMPLETO,
       E.CEP EMITENTE_CEP, E.CIDADE EMITENTE_CIDADE, E.UF EMITENTE_UF,
       concat(E.CEP, ' - ', E.CIDADE, ' - ', E.NUMERO) EMITENTE_CEP_COMPLETO,
       C.TOMADOR_PAPEL,
       T.RAZAO_SOCIAL TOMADOR_RAZAO_SOCIAL, T.FANTASIA TOMADOR_NOME_FANTASIA, T.CPF_CNPJ TOMADOR_CNPJ,
       T.INSCRICAO_ESTADUAL TOMADOR_INSCRICAO_ESTADUAL, T.ENDERECO TOMADOR_LOGRADOURO, T.NUMERO TOMADOR_NUMERO,
       concat(T.ENDERECO, ' - ', T.NUMERO) TOMADOR_LOGRADOURO_COMPLETO, T.CEP TOMADOR_CEP, T.CIDADE TOMADOR_CIDADE,
       T.UF TOMADOR_UF,
       ME.RAZAO_SOCIAL MOTORISTA_NOME, KALDO.FORMATA_CPF(ME.CPF_CNPJ) MOTORISTA_CPF, ME.RG_INSCRICAO MOTORISTA_RG,
       ME.FONE MOTORISTA_FONE, ME.CIDADE MOTORISTA_CIDADE, ME.UF MOTORISTA_UF, MF.CNH MOTORISTA_CNH,
       MF.VALIDADE_CNH MOTORISTA_VALIDADE_CNH, MF.NUMERO_PIS,
       V.SUBCONTRATADO_ID_ENTIDADE, SE.RAZAO_SOCIAL SUBCONTRATADO_NOME, SE.ENDERECO SUBCONTRATADO_ENDERECO,
       SE.CIDADE SUBCONTRATADO_CIDADE, SE.UF SUBCONTRATADO_UF, SE.FONE SUBCONTRATADO_FONE,
       SE.CPF_CNPJ SUBCONTRATADO_CPF_CNPJ, SE.RG_INSCRICAO SUBCONTRATADO_RG_INSCRICAO,
       COALESCE(CF.VALOR_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,
       (SELECT concat(X.RAZAO_SOCIAL, ' - ', X.ENDERECO) FROM KALDO_VEN.ENTIDADE X
         WHERE X.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE) EXPEDIDOR,
       (SELECT concat(X.RAZAO_SOCIAL, ' - ', X.ENDERECO) FROM KALDO_VEN.ENTIDADE X
         WHERE X.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE) RECEBEDOR,
       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,
       (SELECT concat(CG.QUANTIDADE, ' ', CG.UNIDADE) FROM KALDO_FIS.CTE_CARGA CG
         WHERE CG.ID_CTE = C.ID_CTE ORDER BY CG.ID_CTE_CARGA LIMIT 1) QUANTIDADE,
       (SELECT string_agg(COALESCE(D.NUMERO_DOCUMENTO, substr(D.CHAVE_ACESSO, 26, 9)), ',' ORDER BY D.ID_CTE_DOCUMENTO)
          FROM KALDO_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = C.ID_CTE) NOTA_FISCAL,
       C.VALOR_PRESTACAO_SERVICO_TOTAL, CF.VALOR_COMBINADO, CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA,
       CF.TIPO_TOLERANCIA,
       V.CODIGO_VEICULO, COALESCE(MB1.DESCRICAO, substr(EQ1.DESCRICAO, 1, 30)) MARCA_VEICULO1,
       EQ1.NUMERO_PLACA NUMERO_PLACA1, EQ1.CIDADE_PLACA CIDADE_PLACA1, EQ1.UF_PLACA UF_PLACA1,
       V.CODIGO_VEICULO2, COALESCE(MB2.DESCRICAO, substr(EQ2.DESCRICAO, 1, 30)) MARCA_VEICULO2,
       EQ2.NUMERO_PLACA NUMERO_PLACA2, EQ2.CIDADE_PLACA CIDADE_PLACA2, EQ2.UF_PLACA UF_PLACA2,
       V.CODIGO_VEICULO3, COALESCE(MB3.DESCRICAO, substr(EQ3.DESCRICAO, 1, 30)) MARCA_VEICULO3,
       EQ3.NUMERO_PLACA NUMERO_PLACA3, EQ3.CIDADE_PLACA CIDADE_PLACA3, EQ3.UF_PLACA UF_PLACA3,
       V.CODIGO_VEICULO4, COALESCE(MB4.DESCRICAO, substr(EQ4.DESCRICAO, 1, 30)) MARCA_VEICULO4,
       EQ4.NUMERO_PLACA NUMERO_PLACA4, EQ4.CIDADE_PLACA CIDADE_PLACA4, EQ4.UF_PLACA UF_PLACA4,
       COALESCE(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,
       COALESCE(VP.TOTAL_SUBCONTRATACAO, 0) - COALESCE(VP.VALOR_INSS, 0) - COALESCE(VP.VALOR_SISTSENAT, 0)
         - COALESCE(CF.VALOR_ADIANTAMENTO, 0) - COALESCE(VP.VALOR_PEDAGIO, 0) - COALESCE(VP.VALOR_IRRF, 0)
         - COALESCE(VP.VALOR_SEGURO, 0) SALDO_RECEBER
  FROM KALDO_FIS.CTE_CARTA_FRETE CF
  JOIN KALDO_FIS.CTE C ON C.ID_CTE = CF.ID_CTE
  JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE
  JOIN KALDO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_VEN.ENTIDADE T ON T.ID_ENTIDADE = CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_ID_ENTIDADE
                                                                         WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE
                                                                         WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE
                                                                         WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE
                                                                         ELSE C.TOMADOR_ID_ENTIDADE END
  LEFT JOIN KALDO_VEN.ENTIDADE SE ON SE.ID_ENTIDADE = V.SUBCONTRATADO_ID_ENTIDADE
  LEFT JOIN LATERAL (SELECT VM.CODIGO_FUNCIONARIO FROM KALDO_FIS.CTE_VIAGEM_MOTORISTA VM
                      WHERE VM.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
                      ORDER BY VM.ID_CTE_VIAGEM_MOTORISTA LIMIT 1) M ON true
  LEFT JOIN KALDO_RH.FUNCIONARIO MF ON MF.CODIGO_FUNCIONARIO = M.CODIGO_FUNCIONARIO
  LEFT JOIN KALDO_VEN.ENTIDADE ME ON ME.ID_ENTIDADE = MF.ID_ENTIDADE
  LEFT JOIN KALDO_FRO.EQUIPAMENTO EQ1 ON EQ1.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO
  LEFT JOIN KALDO_FIS.BEM B1 ON B1.ID_BEM = EQ1.ID_BEM
  LEFT JOIN KALDO_FIS.MARCA_BEM MB1 ON MB1.ID_MARCA_BEM = B1.ID_MARCA_BEM
  LEFT JOIN KALDO_FRO.EQUIPAMENTO EQ2 ON EQ2.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO2
  LEFT JOIN KALDO_FIS.BEM B2 ON B2.ID_BEM = EQ2.ID_BEM
  LEFT JOIN KALDO_FIS.MARCA_BEM MB2 ON MB2.ID_MARCA_BEM = B2.ID_MARCA_BEM
  LEFT JOIN KALDO_FRO.EQUIPAMENTO EQ3 ON EQ3.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO3
  LEFT JOIN KALDO_FIS.BEM B3 ON B3.ID_BEM = EQ3.ID_BEM
  LEFT JOIN KALDO_FIS.MARCA_BEM MB3 ON MB3.ID_MARCA_BEM = B3.ID_MARCA_BEM
  LEFT JOIN KALDO_FRO.EQUIPAMENTO EQ4 ON EQ4.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO4
  LEFT JOIN KALDO_FIS.BEM B4 ON B4.ID_BEM = EQ4.ID_BEM
  LEFT JOIN KALDO_FIS.MARCA_BEM MB4 ON MB4.ID_MARCA_BEM = B4.ID_MARCA_BEM
  LEFT JOIN LATERAL (SELECT CASE WHEN EXISTS (SELECT 1 FROM KALDO_FIS.EMPRESA EP
                                               WHERE KALDO.SO_NUMERO(EP.CGC) = KALDO.SO_NUMERO(SE.CPF_CNPJ))
                                 THEN 1 ELSE 0 END SUBCONTRATADO_FROTA_PROPRIA) FP ON true
 WHERE FP.SUBCONTRATADO_FROTA_PROPRIA = 0
   AND C.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND C.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = )") +
           QString::number(chave) + QStringLiteral(R"()
 ORDER BY C.NUMERO_DOCUMENTO, CF.SEQUENCIAL_CARTA_FRETE)");
}

TReportLabel* Rotulo(TReportContainer* c, const QString& nome, double l, double t, double w, const QString& texto,
                     double tamanho, bool negrito = false) {
    auto* r = new TReportLabel(c);
    if (!nome.isEmpty()) r->SetName(nome);
    r->SetBounds(l, t, w, tamanho * 0.45);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// Places a field of the data set. Giving a format also aligns the text to the right, as money
// needs; a caller that wants a format on left-aligned text passes none and calls SetDisplayFormat
// on the result, as the issue date does.
TReportDBText* Campo(TReportContainer* c, TDataSet* ds, const char* campo, double l, double t, double w,
                     double tamanho = 7, const char* formato = nullptr) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, t, w, tamanho * 0.45);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->Font().Size = tamanho;
    if (formato) {
        r->SetDisplayFormat(QString::fromLatin1(formato));
        r->SetAlignment(TTextAlign::Right);
    }
    return r;
}

TReportShape* Caixa(TReportContainer* c, double l, double t, double w, double h) {
    auto* s = new TReportShape(c);
    s->SetShape(TShapeKind::Rectangle);
    s->SetBounds(l, t, w, h);
    return s;
}

} // namespace

// The report's parts that its events change, per copy of the letter.
struct TF_eDoc::CartaFreteVia {
    // These pointers only refer to elements created on the report's band. The struct is copied
    // into the vector by value, so it must not delete them.
    TReportMemo* memo = nullptr;
    TReportLabel* titulo = nullptr;
    TReportLabel* semValor = nullptr;
    TReportImage* logo = nullptr;
    TReportLabel* legenda = nullptr;   // "ADIANTAMENTO DE FRETE", "MOTORISTA" or ppLabel278
    // The elements that are shown or hidden together as the carrier's header. The title is kept
    // out because ajustarCabecalhoCartaFrete hides it even when the header stays, and so is the
    // third copy's caption, which is handled through ppLabel278.
    std::vector<TReportElement*> cabecalho;
};

// Defined here and not in the class, because destroying the stored copies needs the complete
// CartaFreteVia, which is only known from this point on.
TF_eDoc::CartaFreteVias::~CartaFreteVias() = default;

// Builds the queries, the print record and the report layout in code. It opens no query, and it
// must have run before any of the printing methods, which use these objects without checking them.
void TF_eDoc::montarCartaFrete() {
    // Both queries come from the same SQL text and differ only in the key, so they return the same
    // columns and the report can be switched from one to the other.
    auto consulta = [this](const QString& nome, int chave) {
        auto* q = new TQuery(this);
        q->SetName(nome);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(SqlCartaFrete(chave));
        return q;
    };
    // The keys 6 and 5 must stay equal to those that imprimeCartaFrete clears and fills, or the
    // queries would read the wrong selection.
    Q_CartaFrete = consulta(QStringLiteral("Q_CartaFrete"), 6);
    Q_CartaFreteImpressa = consulta(QStringLiteral("Q_CartaFreteImpressa"), 5);
    DS_CartaFrete = new TDataSource(this);
    DS_CartaFrete->SetName(QStringLiteral("DS_CartaFrete"));
    DS_CartaFrete->SetDataSet(Q_CartaFrete);
    DS_CartaFreteImpressa = new TDataSource(this);
    DS_CartaFreteImpressa->SetName(QStringLiteral("DS_CartaFreteImpressa"));
    DS_CartaFreteImpressa->SetDataSet(Q_CartaFreteImpressa);

    // Holds the print records of one letter. registrarImpressaoCartaFrete sets the parameter,
    // reopens it and appends to it.
    qryImpressaocartaFrete = new TQuery(this);
    qryImpressaocartaFrete->SetName(QStringLiteral("qryImpressaocartaFrete"));
    qryImpressaocartaFrete->SetDatabaseName(QStringLiteral("Data_Base"));
    qryImpressaocartaFrete->SQL().SetText(QStringLiteral(R"(SELECT ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA
  FROM KALDO_FIS.CTE_CARTA_FRETE_EMISSAO
 WHERE ID_CTE_CARTA_FRETE = :ID_CTE_CARTA_FRETE
 ORDER BY ID_CTE_CARTA_FRETE_EMISSAO)"));
    // The parameters are filled from the fields of the same name, so a renamed column must change
    // in the select and in these statements alike. The OLD_ prefix stands for the value the row
    // had before it was edited, which finds the row even if its key was changed.
    updImpressaoCartaFrete = new TUpdateSQL(this);
    updImpressaoCartaFrete->SetName(QStringLiteral("updImpressaoCartaFrete"));
    updImpressaoCartaFrete->InsertSQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_FIS.CTE_CARTA_FRETE_EMISSAO
  (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)
VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA))"));
    updImpressaoCartaFrete->ModifySQL().SetText(QStringLiteral(R"(UPDATE KALDO_FIS.CTE_CARTA_FRETE_EMISSAO
   SET ID_CTE_CARTA_FRETE = :ID_CTE_CARTA_FRETE, USUARIO = :USUARIO, DATA = :DATA
 WHERE ID_CTE_CARTA_FRETE_EMISSAO = :OLD_ID_CTE_CARTA_FRETE_EMISSAO)"));
    updImpressaoCartaFrete->DeleteSQL().SetText(QStringLiteral(R"(DELETE FROM KALDO_FIS.CTE_CARTA_FRETE_EMISSAO
 WHERE ID_CTE_CARTA_FRETE_EMISSAO = :OLD_ID_CTE_CARTA_FRETE_EMISSAO)"));
    // With cached updates, Post only puts the row in the local cache. The insert reaches the
    // database when the AfterPost handler calls ApplyUpdates; without that handler no print would
    // be recorded.
    qryImpressaocartaFrete->SetCachedUpdates(true);
    qryImpressaocartaFrete->SetUpdateObject(updImpressaoCartaFrete);
    qryImpressaocartaFrete->AfterInsert = Method(this, &TF_eDoc::qryImpressaocartaFreteAfterInsert);
    qryImpressaocartaFrete->AfterPost = Method(this, &TF_eDoc::qryImpressaocartaFreteAfterPost);

    // The letter: A4 portrait, three copies on its page.
    ppCartaFrete = new TReport(this);
    ppCartaFrete->SetName(QStringLiteral("ppCartaFrete"));
    ppCartaFrete->SetPaperSize(TPaperSize::A4);
    // A4 less these margins leaves 197.3 by 284.3 mm. The band of 283 mm and the boxes of 197 mm
    // are sized to fit inside that, so one letter fills one page.
    ppCartaFrete->SetMargins(6.35, 6.35, 6.35, 6.35);
    ppCartaFrete->SetTitle(QStringLiteral("Carta Frete"));
    ppCartaFrete->SetDataSet(Q_CartaFrete);
    auto* banda = new TReportBand(ppCartaFrete, TBandKind::Detail);
    banda->SetName(QStringLiteral("ppDetailBand7"));
    banda->SetHeight(283);
    vias_ = std::make_unique<CartaFreteVias>();
    // The third caption starts empty; the report's event gives it a text only when the letter has
    // a CIOT.
    const char* legendas[] = {"ADIANTAMENTO DE FRETE", "MOTORISTA", ""};
    for (int v = 0; v < 3; ++v) {
        CartaFreteVia via;
        // The copies start at 0, 94.3 and 188.6 mm. Each box is 92 mm high, which leaves 2.3 mm
        // between copies, and the last one ends at 280.6 mm, within the band.
        const double y = v * 94.3;
        // Logos and titles carry no number on the first copy and then 1 and 2, while the memos and
        // the "Sem Valor" labels are numbered from 1 to 3.
        const QString n = v == 0 ? QString() : QString::number(v);
        Caixa(banda, 0, y, 197, 92);
        via.logo = new TReportImage(banda);
        via.logo->SetName(QStringLiteral("ppLogoEmpresa") + n);
        via.logo->SetBounds(2, y + 2, 28, 14);
        via.logo->SetStretch(true);
        via.cabecalho.push_back(via.logo);
        // Adds an element to this copy's header. Whatever is placed in the header area must go
        // through it, or it would stay on the paper when the header is taken off.
        auto cab = [&](TReportElement* e) { via.cabecalho.push_back(e); };
        auto* nome = Campo(banda, Q_CartaFrete, "EMITENTE_RAZAO_SOCIAL", 32, y + 2, 95, 9);
        nome->Font().Bold = true;
        cab(nome);
        cab(Rotulo(banda, QString(), 32, y + 7, 12, QStringLiteral("CNPJ"), 6));
        cab(Campo(banda, Q_CartaFrete, "EMITENTE_CNPJ", 44, y + 7, 35));
        cab(Rotulo(banda, QString(), 80, y + 7, 20, QStringLiteral("Inscr. Estadual"), 6));
        cab(Campo(banda, Q_CartaFrete, "EMITENTE_INSCRICAO_ESTADUAL", 100, y + 7, 28));
        cab(Rotulo(banda, QString(), 32, y + 11, 12, QStringLiteral("Endereço"), 6));
        cab(Campo(banda, Q_CartaFrete, "EMITENTE_LOGRADOURO_COMPLETO", 44, y + 11, 84));
        cab(Rotulo(banda, QString(), 32, y + 15, 12, QStringLiteral("CEP"), 6));
        cab(Campo(banda, Q_CartaFrete, "EMITENTE_CEP_COMPLETO", 44, y + 15, 84));
        // Not added to the header list: its visibility follows a rule of its own.
        via.titulo = Rotulo(banda, QStringLiteral("pplblcontrato") + n, 130, y + 2, 65, QStringLiteral("CARTA FRETE"), 11, true);
        via.titulo->SetAlignment(TTextAlign::Center);
        via.legenda = Rotulo(banda, v == 2 ? QStringLiteral("ppLabel278") : QString(), 130, y + 8, 65,
                             QString::fromUtf8(legendas[v]), 8, true);
        via.legenda->SetAlignment(TTextAlign::Center);
        Rotulo(banda, QString(), 130, y + 13, 10, QStringLiteral("Nº"), 7, true);
        // The query returns the number as a numeric without its leading zeros; the thirteen zeros
        // of the format put them back, so 1123 prints as 0000000001123.
        auto* numero = Campo(banda, Q_CartaFrete, "NUMERO_CARTA_FRETE", 140, y + 13, 30, 9, "0000000000000");
        numero->Font().Bold = true;
        Campo(banda, Q_CartaFrete, "DATA_EMISSAO", 172, y + 13, 23, 7)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));

        via.memo = new TReportMemo(banda);
        via.memo->SetName(QStringLiteral("ppMemo") + QString::number(v + 1));
        via.memo->SetBounds(130, y + 18, 65, 14);
        via.memo->Font().Size = 7;
        via.memo->Font().Bold = true;
        via.memo->SetAlignment(TTextAlign::Center);

        // The lambda below captures this position by reference, so each increase of l moves the
        // lines that follow. A line added in between pushes down the values and signatures too,
        // and these must still end within the 92 mm box.
        double l = y + 20;
        // Writes one caption and its field on the current line: the caption takes 24 mm from x and
        // the value starts right after it, at 26 mm for x = 2.
        auto linha = [&](const QString& rotulo, const char* campo, double x, double w, const char* formato = nullptr) {
            Rotulo(banda, QString(), x, l, 24, rotulo, 6, true);
            Campo(banda, Q_CartaFrete, campo, x + 24, l, w, 7, formato);
        };
        linha(QStringLiteral("CT-e:"), "NUMERO_DOCUMENTO", 2, 25);
        linha(QStringLiteral("Tomador:"), "TOMADOR_RAZAO_SOCIAL", 52, 60);
        l += 4.5;
        linha(QStringLiteral("Contratado:"), "SUBCONTRATADO_NOME", 2, 70);
        linha(QStringLiteral("CPF/CNPJ:"), "SUBCONTRATADO_CPF_CNPJ", 98, 30);
        l += 4.5;
        linha(QStringLiteral("Motorista:"), "MOTORISTA_NOME", 2, 70);
        linha(QStringLiteral("CPF:"), "MOTORISTA_CPF", 98, 30);
        l += 4.5;
        linha(QStringLiteral("CNH:"), "MOTORISTA_CNH", 2, 30);
        linha(QStringLiteral("Placas:"), "NUMERO_PLACA1", 58, 16);
        Campo(banda, Q_CartaFrete, "NUMERO_PLACA2", 100, l, 16);
        Campo(banda, Q_CartaFrete, "NUMERO_PLACA3", 116, l, 14);
        l += 4.5;
        linha(QStringLiteral("Veículo:"), "MARCA_VEICULO1", 2, 50);
        linha(QStringLiteral("Produto:"), "PRODUTO_PREDOMINANTE", 78, 52);
        l += 4.5;
        linha(QStringLiteral("Notas Fiscais:"), "NOTA_FISCAL", 2, 100);
        l += 4.5;
        linha(QStringLiteral("Quantidade:"), "QUANTIDADE", 2, 30);
        linha(QStringLiteral("Valor Carga:"), "VALOR_TOTAL_CARGA", 58, 26, "#,0.00");
        // The seven text lines run from y + 20 to y + 47, so the values start at y + 53.
        l += 6;
        // The values: freight, discounts and the balance.
        const std::pair<const char*, const char*> valores[] = {
            {"Frete Contratado", "TOTAL_SUBCONTRATACAO"}, {"INSS", "valor_INSS"}, {"SEST/SENAT", "valor_SistSenat"},
            {"IRRF", "valor_IRRF"}, {"Pedágio", "VALOR_PEDAGIO"}, {"Seguro", "VALOR_SEGURO"},
            {"Adiantamento", "SUBCONTRATADO_ADIANTAMENTO"}, {"Saldo a Receber", "SALDO_RECEBER"}};
        // Four boxes to a row, two rows. The integer division picks the row and the remainder the
        // column: i = 5, the insurance, lands at x = 50 in the second row, and i = 7, the balance,
        // at x = 146, ending at 192 of the 197 mm. The loop bound must match the length of the
        // table above.
        for (int i = 0; i < 8; ++i) {
            const double x = 2 + (i % 4) * 48;
            const double t = l + (i / 4) * 8;
            Caixa(banda, x, t, 46, 7.5);
            Rotulo(banda, QString(), x + 1, t + 0.5, 44, QString::fromUtf8(valores[i].first), 6);
            Campo(banda, Q_CartaFrete, valores[i].second, x + 1, t + 3.5, 44, 8, "#,0.00");
        }
        // Clears the two rows of boxes, which take 15.5 mm, and leaves room to sign above the
        // line.
        l += 20;
        auto* ass = new TReportShape(banda);
        ass->SetShape(TShapeKind::HorLine);
        ass->SetBounds(10, l + 8, 80, 0.3);
        Rotulo(banda, QString(), 10, l + 9, 80, QStringLiteral("Contratado"), 6)->SetAlignment(TTextAlign::Center);
        auto* ass2 = new TReportShape(banda);
        ass2->SetShape(TShapeKind::HorLine);
        ass2->SetBounds(105, l + 8, 80, 0.3);
        // The name under the second signature is that of the employee whose user name matches the
        // database session; it stays blank when no employee matches.
        Campo(banda, Q_CartaFrete, "FUNCINARIO", 105, l + 9, 80, 6)->SetAlignment(TTextAlign::Center);

        // The mark of a copy without value, laid across the middle of the copy. It is transparent
        // so the data beneath can still be read, and hidden until the reprint turns it on.
        via.semValor = Rotulo(banda, QStringLiteral("pplblSemValor") + QString::number(v + 1), 40, y + 38, 120,
                              QStringLiteral("Sem Valor"), 36, true);
        via.semValor->Font().Color = QColor(200, 0, 0);
        via.semValor->SetAlignment(TTextAlign::Center);
        via.semValor->SetTransparent(true);
        via.semValor->SetVisible(false);
        // The third copy's caption is left out because the header methods set it by name, through
        // ppLabel278.
        if (v != 2) via.cabecalho.push_back(via.legenda);
        vias_->vias.push_back(via);
    }
    // Shortcuts to the same elements for the events, which give each copy its own notice. They
    // rely on the loop having stored exactly three copies in order.
    ppMemo1 = vias_->vias[0].memo;
    ppMemo2 = vias_->vias[1].memo;
    ppMemo3 = vias_->vias[2].memo;
    pplblcontrato = vias_->vias[0].titulo;
    ppLabel278 = vias_->vias[2].legenda;
    pplblSemValor1 = vias_->vias[0].semValor;
    pplblSemValor2 = vias_->vias[1].semValor;
    pplblSemValor3 = vias_->vias[2].semValor;
    ppLogoEmpresa = vias_->vias[0].logo;
    ppLogoEmpresa1 = vias_->vias[1].logo;
    ppLogoEmpresa2 = vias_->vias[2].logo;
    // The report's event prepares the texts before the run; the band's event repeats it for each
    // letter, as the CIOT can differ from one to the next.
    ppCartaFrete->BeforePrint = Method(this, &TF_eDoc::ppCartaFreteBeforePrint);
    banda->BeforePrint = Method(this, &TF_eDoc::ppDetailBand7BeforePrint);
}

// ---------------------------------------------------------------- the report's events

void TF_eDoc::ppCartaFreteBeforePrint(TReportBody*) {
    // Taken from the report and not from a fixed query, so the same event serves both first prints
    // and reprints, reading the current letter.
    TDataSet* ds = ppCartaFrete->DataSet();
    for (const CartaFreteVia& v : vias_->vias) v.memo->Clear();
    // A closed or empty data set, and a registration made only of blanks, all count as having no
    // CIOT.
    const QString ciot = ds && ds->Active() && !ds->IsEmpty()
                             ? ds->FieldByName(QStringLiteral("REGISTRO_CIOT"))->AsString().trimmed()
                             : QString();
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    if (!ciot.isEmpty()) {
        // With a CIOT the three copies carry the same notice and the title of a contract; without
        // one, each copy has a different notice.
        for (const CartaFreteVia& v : vias_->vias) {
            v.memo->SetLines({atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                              QStringLiteral("REGISTRO NO CIOT: ") + ciot});
            v.titulo->SetCaption(QStringLiteral("CONTRATO DE TRANSPORTES"));
        }
        ppLabel278->SetCaption(QStringLiteral("RODOVIÁRIO DE BENS"));
    } else {
        ppMemo3->SetLines({atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                           QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")});
        ppMemo1->SetLines({atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                           QStringLiteral("PLACA E DADOS DO MOTORISTA")});
        ppMemo2->SetLines({atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")});
        for (const CartaFreteVia& v : vias_->vias) v.titulo->SetCaption(QStringLiteral("CARTA FRETE"));
        // Empties the caption that a previous letter with CIOT may have left; the titles are reset
        // just above for the same reason.
        ppLabel278->SetCaption(QString());
    }
    // Comes after the texts because it only decides what is visible, and it needs to know whether
    // this letter has a CIOT.
    verificarCabecalhoTransportadora(!ciot.isEmpty());
}

void TF_eDoc::verificarCabecalhoTransportadora(bool ciot) {
    // The design first: a letter of another carrier in the same form shows it again.
    for (const CartaFreteVia& v : vias_->vias) {
        for (TReportElement* e : v.cabecalho) e->SetVisible(true);
        v.titulo->SetVisible(true);
    }
    ppLabel278->SetVisible(true);
    // Without a selected CT-e there is no issuer to look up, so the full design stays visible.
    if (!Q_CTeSelecionado->Active() || Q_CTeSelecionado->IsEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT COALESCE(P.RETIRAR_CABECALHO_CARTA_FRETE, 0) RETIRAR_CABECALHO_CARTA_FRETE
  FROM KALDO_VEN.PARAMETROS P
 WHERE P.SEQUENCIAL_TRANSPORTADORA = :EMITENTE
 ORDER BY P.CODIGO_EMPRESA
 LIMIT 1)"));
    // The issuer comes from the row on which the selection stands, not from the letter being
    // printed. That is why imprimeCartaFrete returns the selection to its first row before
    // printing.
    q.ParamByName(QStringLiteral("EMITENTE")).SetAsFloat(Q_CTeSelecionado->FieldByName(QStringLiteral("emitente_id_entidade"))->AsFloat());
    q.Open();
    // No parameter row, a null or any value other than 1 keeps the header. If the issuer has
    // several rows, the one with the lowest company code decides.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("RETIRAR_CABECALHO_CARTA_FRETE"))->AsInteger() == 1)
        ajustarCabecalhoCartaFrete(ciot);
}

// Applies the carrier's choice to print without header. With a CIOT only the titles disappear and
// the header stays; without one, the logo, the issuer's data and the captions go as well. It
// relies on verificarCabecalhoTransportadora having made everything visible first.
void TF_eDoc::ajustarCabecalhoCartaFrete(bool ciot) {
    for (const CartaFreteVia& v : vias_->vias) {
        for (TReportElement* e : v.cabecalho) e->SetVisible(ciot);
        v.titulo->SetVisible(false);
    }
    ppLabel278->SetVisible(ciot);
}

void TF_eDoc::ppDetailBand7BeforePrint(TReportBand*, bool&) {
    // Each letter's notices and header (a run may hold letters with and without CIOT).
    ppCartaFreteBeforePrint(ppCartaFrete);
    // The tag marks that the logo was already fetched in this run, so a run of twenty letters
    // loads it once. Visibility is tested after the header rule above has been applied: a hidden
    // logo is not fetched, and the tag stays 0 so that a later letter that shows it still can. The
    // first copy answers for all three, as they are shown and hidden together.
    if (!ppLogoEmpresa->Visible() || ppLogoEmpresa->Tag() != 0) return;
    // Set before the attempt, so a logo that fails to load is not tried again for every letter.
    // The exception is dropped below and the letter prints without a new picture.
    for (TReportImage* i : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) i->SetTag(1);
    try {
        if (auto logo = LogotipoEmpresa())
            for (TReportImage* i : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) i->SetPicture(*logo);
    } catch (const Exception&) {
    }
}

// ---------------------------------------------------------------- print records

void TF_eDoc::qryImpressaocartaFreteAfterInsert(TDataSet*) {
    // Runs inside Append, while the new row is still being edited. The user and the time come from
    // the database server, so the workstation's clock has no part in the record; LOCALTIMESTAMP(0)
    // has no fractions of a second.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT TRIM(upper(session_user)) USUARIO, LOCALTIMESTAMP(0) DATA"));
    q.Open();
    qryImpressaocartaFrete->FieldByName(QStringLiteral("USUARIO"))->SetAsString(q.FieldByName(QStringLiteral("USUARIO"))->AsString());
    qryImpressaocartaFrete->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(q.FieldByName(QStringLiteral("DATA"))->AsDateTime());
}

// Sends the row just posted from the cache to the database. If a transaction is already open, the
// record joins it and is confirmed or undone by whoever started it; otherwise the method opens and
// closes its own.
void TF_eDoc::qryImpressaocartaFreteAfterPost(TDataSet*) {
    TDatabase* base = qryImpressaocartaFrete->Database();
    const bool propria = !base->InTransaction();
    if (propria) base->StartTransaction();
    try {
        qryImpressaocartaFrete->ApplyUpdates();
        if (propria) base->Commit();
    } catch (...) {
        // Only a transaction started here is rolled back. The exception goes on to the caller, so
        // a letter whose print could not be recorded is not printed.
        if (propria) base->Rollback();
        throw;
    }
    // Marks the cached rows as applied, so the next ApplyUpdates does not insert them again. It is
    // reached only when the database accepted them.
    qryImpressaocartaFrete->CommitUpdates();
}

void TF_eDoc::registrarImpressaoCartaFrete(double sequencial_carta_frete) {
    // Opened for this letter each time, so the appended row is the letter's.
    qryImpressaocartaFrete->Close();
    // Set while the query is closed, since a parameter takes effect only at the next Open.
    qryImpressaocartaFrete->ParamByName(QStringLiteral("ID_CTE_CARTA_FRETE")).SetAsFloat(sequencial_carta_frete);
    qryImpressaocartaFrete->Open();
    TQuery seq;
    seq.SetDatabaseName(QStringLiteral("Data_Base"));
    // The key is taken from the sequence beforehand because the insert statement supplies it. A
    // number drawn for a record that then fails is not returned, so gaps are normal.
    seq.SQL().SetText(QStringLiteral("SELECT nextval('KALDO_FIS.SQ_CTE_CARTA_FRETE_EMISSAO') ID"));
    seq.Open();
    // Append fires AfterInsert, which fills user and date; the code below adds the two keys, and
    // Post fires AfterPost, which writes the row. The keys must be set before Post, as the row
    // leaves for the database there.
    qryImpressaocartaFrete->Append();
    qryImpressaocartaFrete->FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE_EMISSAO"))->SetAsFloat(seq.FieldByName(QStringLiteral("ID"))->AsFloat());
    qryImpressaocartaFrete->FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE"))->SetAsFloat(sequencial_carta_frete);
    qryImpressaocartaFrete->Post();
}

// First prints come through here and reprints call the other method directly; both end up in the
// same table of print records.
void TF_eDoc::registrarEmissaoCartaFrete(double sequencial_carta_frete) { registrarImpressaoCartaFrete(sequencial_carta_frete); }

// ---------------------------------------------------------------- printing

void TF_eDoc::imprimirOuVisualizarCartaFrete(bool p_imprimir) {
    // Points the report at the letters printed before. It stays there until imprimeCartaFrete sets
    // it back for the next first print.
    ppCartaFrete->SetDataSet(Q_CartaFreteImpressa);
    imprimirRelatorioCartaFrete(p_imprimir);
}

void TF_eDoc::imprimirRelatorioCartaFrete(bool p_imprimir) {
    // Lets the band's event fetch the logo again for this run.
    for (TReportImage* i : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) i->SetTag(0);
    if (p_imprimir) {
        ppCartaFrete->SetDeviceType(TReportDevice::Printer);
        // Printing goes straight to the printer without asking; someone who wants to look first
        // takes the preview path.
        ppCartaFrete->SetShowPrintDialog(false);
        ppCartaFrete->Print();
        return;
    }
    ppCartaFrete->SetDeviceType(TReportDevice::Screen);
    auto* preview = CreateForm<TF_Preview>(this);
    // Frees the preview form when the method ends, also when Execute throws.
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{preview};
    preview->Execute(ppCartaFrete);
}

// Reprints the letters of key 5, which must already be open. Users not listed for the second copy
// get a marked copy without being asked and without a record; listed users choose between a draft
// and a recorded reprint.
void TF_eDoc::reimprimirCartaFrete(bool p_imprimir) {
    // The labels keep their state between runs, so a mark left by an earlier copy is removed
    // before deciding again.
    for (TReportLabel* l : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) l->SetVisible(false);
    TQuery u;
    u.SetDatabaseName(QStringLiteral("Data_Base"));
    u.SQL().SetText(QStringLiteral(R"(SELECT 1
  FROM KALDO_FIS.PARAMETROS_USUARIO_2VIA
 WHERE USUARIO = TRIM(upper(session_user)))"));
    u.Open();
    if (u.IsEmpty()) {
        for (TReportLabel* l : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) l->SetVisible(true);
        imprimirOuVisualizarCartaFrete(p_imprimir);
        return;
    }
    QString numeros;
    // Joins the numbers for the question, for example "1123, 1124". The format drops the leading
    // zeros that the letter itself shows.
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next()) {
        if (!numeros.isEmpty()) numeros += QStringLiteral(", ");
        numeros += FormatFloat(QStringLiteral("#0"), Q_CartaFreteImpressa->FieldByName(QStringLiteral("NUMERO_CARTA_FRETE"))->AsFloat());
    }
    // The box starts ticked, so a reprint with value takes a deliberate click to clear it.
    bool rascunho = true;
    const int resposta = MessageDlgCheck(QStringLiteral("Reimpressão de Carta frete"),
                                         QStringLiteral("Carta Frete  Nº [") + numeros + QStringLiteral("] já impressa.") +
                                             QStringLiteral("\r") + QStringLiteral("Deseja reimprimir?"),
                                         mtConfirmation, mbYesNo, QStringLiteral("Modo Rascunho."), rascunho, 8, 100, 300, 150);
    if (resposta != mrYes) return;
    // A draft carries the "Sem Valor" mark and leaves no record. Without the mark, every letter is
    // recorded before the printing starts.
    if (rascunho) {
        for (TReportLabel* l : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) l->SetVisible(true);
    } else {
        for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
            registrarImpressaoCartaFrete(Q_CartaFreteImpressa->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->AsFloat());
    }
    imprimirOuVisualizarCartaFrete(p_imprimir);
}

void TF_eDoc::imprimirCartaFreteImpressa(bool p_imprimir) { reimprimirCartaFrete(p_imprimir); }

// Splits the selected CT-e into never printed and printed before, then prints the first group and
// passes the second to the reprint. With three selected and one of them already printed, two
// letters come out first and the question about the third follows.
void TF_eDoc::imprimeCartaFrete(bool p_imprimir) {
    habilitarBotoes(false, false);
    // Enables the buttons again however the method ends: at the early return, at the end or
    // through an exception.
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, false); }
    } reabilita{this};
    // Clears what an earlier call left under both keys; otherwise its CT-e could be printed along
    // with the new selection.
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    TQuery* selecao = selecionarCTe();
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOKOnly);
        return;
    }
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // A CT-e is refused only when both conditions hold: its status is not "A" and its form of
        // emission is 1. It is reported and skipped, and the rest of the selection goes on.
        if (selecao->FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("A") &&
            selecao->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() == 1) {
            MessageDlg(QStringLiteral("O CT-e ") + selecao->FieldByName(QStringLiteral("numero_documento"))->AsString() +
                           QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                       mtWarning, mbOKOnly);
            continue;
        }
        // The key decides which query will return the letter: 5 for the reprint, 6 for the first
        // print.
        InsereClausulaIn(selecao->FieldByName(QStringLiteral("impressa"))->AsInteger() == 1 ? 5 : 6,
                         selecao->FieldByName(QStringLiteral("id_cte"))->Value());
    }
    // The header rule reads the issuer of the selection's first CT-e.
    selecao->First();
    // Opened only after the keys are filled. The Close comes first because an open query would
    // keep the rows of the previous selection.
    Q_CartaFreteImpressa->Close();
    Q_CartaFreteImpressa->Open();
    Q_CartaFrete->Close();
    Q_CartaFrete->Open();
    if (!Q_CartaFrete->IsEmpty()) {
        // Recorded first: a letter previewed may be printed from the preview.
        for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
            registrarEmissaoCartaFrete(Q_CartaFrete->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->AsFloat());
        // A reprint may have left the mark visible and the report on the other query, so both are
        // set again before the first print.
        for (TReportLabel* l : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) l->SetVisible(false);
        ppCartaFrete->SetDataSet(Q_CartaFrete);
        imprimirRelatorioCartaFrete(p_imprimir);
    }
    // May find nothing even with CT-e under key 5, since the query leaves out own-fleet carriers;
    // then no question is asked.
    if (!Q_CartaFreteImpressa->IsEmpty()) imprimirCartaFreteImpressa(p_imprimir);
}

// Asks the database to generate the incoming notes for the letters that the last call to
// imprimeCartaFrete loaded. It walks the same two queries, so it depends on them still being open
// with that selection.
void TF_eDoc::geraNotaEntradaCartaFrete() {
    auto gera = [](double id_cte) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT KALDO_FIS_PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE(id_cte => :id_cte)"));
        q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
        q.ExecSQL();
    };
    // The queries may not have been opened yet, for instance when nothing was selected; an
    // inactive one is passed over.
    if (Q_CartaFrete->Active())
        for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
            gera(Q_CartaFrete->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
    if (Q_CartaFreteImpressa->Active())
        for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next()) {
            // A letter printed before may already have its note, so it is looked up by the
            // letter's key and generated only when the search returns null. The letters of the
            // first group go without this lookup.
            const Variant nota =
                BuscaValorCampo(QStringLiteral("KALDO_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                QStringLiteral("SEQUENCIAL_CARTA_FRETE"),
                                Q_CartaFreteImpressa->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->Value());
            if (VarIsNull(nota)) gera(Q_CartaFreteImpressa->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
        }
}

} // namespace kaldo
