// The list's "Importação XML" tab: the documents the document server received
// for the company and not yet entered, their selection in the legend's
// colours, the ignored mark, and the import of up to ten of them through the
// version-3 mapping screen.
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"

#include "incoming/invoices/list/VersaoXml.h"

#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The received documents of the company without a note, once each however
// many parties share the issuer's CNPJ (the first by code). A CT-e's issuer,
// name and value come from its first stored XML; a malformed one leaves them
// empty instead of failing the list.
const char* const kSqlImportaXML = R"(SELECT 0 AS "check", MDE.ID_MDECONSULTARETORNO, MDE.CHAVE,
       CASE UPPER(MDE.SITUACAO_NFE) WHEN '1' THEN 'AUTORIZADA' WHEN 'A' THEN 'AUTORIZADA'
                                    WHEN '3' THEN 'CANCELADA' WHEN 'C' THEN 'CANCELADA'
                                    WHEN '2' THEN 'DENEGADA' WHEN 'D' THEN 'DENEGADA' WHEN 'G' THEN 'DENEGADA'
                                    ELSE MDE.SITUACAO_NFE END AS SITUACAO,
       MDE.SERIE, MDE.NNF,
       CASE WHEN MDE.TIPO_CONSULTA = 'CTE' THEN CX.CNPJ ELSE MDE.CNPJ_EMITENTE END AS CNPJ,
       CASE WHEN MDE.TIPO_CONSULTA = 'CTE' THEN CX.XNOME
            ELSE COALESCE(MDE.NOME_EMITENTE, F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>') END AS NOMEEMITENTE,
       COALESCE(MDE.VALOR_TOTAL, CASE WHEN MDE.TIPO_CONSULTA = 'CTE' THEN CAST(CX.VTPREST AS numeric) END) AS VALORTOTAL,
       MDE.DHEMI AS DTEMISSAO, MDE.HANDLE, MDE.TIPO_CONSULTA AS ESPECIE,
       CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END AS "XML",
       'Não' AS "Cadastrado",
       H.EVENTO,
       CASE H.EVENTO WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação'
                     WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação'
                     WHEN '3' THEN 'Desconhecimento' WHEN 'DO' THEN 'Desconhecimento'
                     WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada'
                     WHEN 'X' THEN 'Desacordo' END AS "MdeDescricao",
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       CASE WHEN H.ID_HISTORICO_MANIFESTO IS NULL THEN 'Não' WHEN H.EVENTO = '1' THEN 'Sim/Confirmado' ELSE 'Sim' END AS "MDe",
       COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE, E.CODIGO_ENTIDADE) AS CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_MULTICTE I WHERE I.CTE_CHAVE_ACESSO = MDE.CHAVE)
            THEN 'Sim' ELSE 'Não' END AS "MultiCte",
       COALESCE(MDE.IGNORAR_IMPORTACAO, 0) AS IGNORAR_IMPORTACAO
  FROM KALDO_FIS.MDE_CONSULTARETORNO MDE
  LEFT JOIN LATERAL (
       SELECT CASE WHEN XML_IS_WELL_FORMED_DOCUMENT(X.ARQUIVO_XML) THEN
                (XPATH('//c:cteProc/c:CTe/c:infCte/c:emit/c:CNPJ/text()', XMLPARSE(DOCUMENT X.ARQUIVO_XML),
                       ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1]::text END AS CNPJ,
              CASE WHEN XML_IS_WELL_FORMED_DOCUMENT(X.ARQUIVO_XML) THEN
                (XPATH('//c:cteProc/c:CTe/c:infCte/c:emit/c:xNome/text()', XMLPARSE(DOCUMENT X.ARQUIVO_XML),
                       ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1]::text END AS XNOME,
              CASE WHEN XML_IS_WELL_FORMED_DOCUMENT(X.ARQUIVO_XML) THEN
                (XPATH('//c:cteProc/c:CTe/c:infCte/c:vPrest/c:vTPrest/text()', XMLPARSE(DOCUMENT X.ARQUIVO_XML),
                       ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1]::text END AS VTPREST
         FROM KALDO_FIS.MDE_XMLNFE X
        WHERE X.CHAVE = MDE.CHAVE AND MDE.TIPO_CONSULTA = 'CTE'
        ORDER BY X.ID_MDE_XMLNFE
        LIMIT 1) CX ON true
  LEFT JOIN LATERAL (SELECT F1.CODIGO_FORNECEDOR, F1.RAZAO_SOCIAL FROM KALDO_MAT.FORNECEDOR F1
                      WHERE F1.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '') ORDER BY F1.CODIGO_FORNECEDOR LIMIT 1) F ON true
  LEFT JOIN LATERAL (SELECT C1.CODIGO_CLIENTE FROM KALDO_FIN.CLIENTE C1
                      WHERE C1.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '') ORDER BY C1.CODIGO_CLIENTE LIMIT 1) C ON true
  LEFT JOIN LATERAL (SELECT E1.CODIGO_ENTIDADE FROM KALDO_VEN.ENTIDADE E1
                      WHERE E1.CPF_CNPJ = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '') ORDER BY E1.ID_ENTIDADE LIMIT 1) E ON true
  LEFT JOIN KALDO_NFE.HISTORICO_MANIFESTO H
         ON H.CHAVE_ACESSO = MDE.CHAVE
        AND H.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM KALDO_NFE.HISTORICO_MANIFESTO H2
                                         WHERE H2.CHAVE_ACESSO = MDE.CHAVE)
 WHERE MDE.CODIGO_EMPRESA = :codigo_empresa
   AND (CAST(:ELIMINAR_FILTRO_DATA AS integer) = 1
        OR CAST(MDE.DHEMI AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)
   AND COALESCE(MDE.IGNORAR_IMPORTACAO, 0) = CAST(:ignorar_importacao AS integer)
   /*FILTRO*/
 ORDER BY 2 DESC)";

// Looks for a note already entered under the same company and access key; ImportaXmlChaveAcesso
// refuses the document when a row comes back.
const char* const kSqlConsultaNota = R"(SELECT * FROM KALDO_MAT.NOTA_ENTRADA
 WHERE CODIGO_EMPRESA = :codigo_empresa AND CHAVE_ACESSO_NFE = :chave_acesso)";

// A key may have several stored XMLs. The order by id makes the first stored one come first, and
// the import reads just that row.
const char* const kSqlXmlChave = "SELECT ARQUIVO_XML FROM KALDO_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE ORDER BY ID_MDE_XMLNFE";

// The document number is matched on the entity, so a supplier without a linked entity is not
// found. When several suppliers share the number, the lowest code comes first and is the one used.
const char* const kSqlFornecedor = R"(SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF
  FROM KALDO_MAT.FORNECEDOR F
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE E.CPF_CNPJ = :CGC
 ORDER BY F.CODIGO_FORNECEDOR)";

// Changes a single row by id: 1 sets the ignored mark, 0 removes it.
const char* const kSqlIgnorar = R"(UPDATE kaldo_fis.mde_consultaretorno SET ignorar_importacao = :valor
 WHERE id_mdeconsultaretorno = :id_mdeconsultaretorno)";

// Second log line of a skipped document in b_importa_notaClick, after the line that gives the
// reason.
const char* const kNaoGerado = "Não foi gerado Entrada para a Chave de acesso: ";
const char* const kVersaoNFe = "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!";

// Converts literals as UTF-8. Texts with accents must go through this and not through fromLatin1,
// which would turn one accented letter into two wrong characters.
QString S(const char* t) { return QString::fromUtf8(t); }

// A refusal of the import: its line is already in the log.
struct Recusa {};

} // namespace

void TF_Nota_Entrada_Novo::CriaAbaImportacaoXml() {
    docXmlCte_ = std::make_unique<TXMLDocument>();
    Q_ImportaXML->SQL().SetText(S(kSqlImportaXML));
    // Cached updates let the user tick rows although "check" is a constant 0 in the SELECT and has
    // no table column behind it. The ticks live in the dataset and are lost when the query is
    // reopened.
    Q_ImportaXML->SetCachedUpdates(true);
    Q_ImportaXML->SetRequestLive(true);
    UpImportaXML = Make<TUpdateSQL>(this, QStringLiteral("UpImportaXML"));
    Q_ImportaXML->SetUpdateObject(UpImportaXML);
    Q_ImportaXML->BeforeOpen = Method(this, &TF_Nota_Entrada_Novo::Q_ImportaXMLBeforeOpen);
    // The display formats are set after each opening because they belong to the result's fields. A
    // field that is absent or of another type gives a null pointer and is skipped.
    Q_ImportaXML->AfterOpen = [this](TDataSet*) {
        if (auto* d = dynamic_cast<TDateTimeField*>(Q_ImportaXML->FindField(QStringLiteral("dtemissao"))))
            d->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        if (auto* v = dynamic_cast<TNumericField*>(Q_ImportaXML->FindField(QStringLiteral("valortotal"))))
            v->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    Q_ConsultaNota = Make<TQuery>(this, QStringLiteral("Q_ConsultaNota"));
    Q_ConsultaNota->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ConsultaNota->SQL().SetText(S(kSqlConsultaNota));

    TWinControl* filtro = cxDataInicial->Parent();
    cbExibiDocumentosImportacaoXmllgnorada->SetCaption(S("Exibir documentos com importação de XML ignorada"));
    cbExibiDocumentosImportacaoXmllgnorada->SetWidth(300);
    cbExibiDocumentosImportacaoXmllgnorada->OnClick =
        Method(this, &TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick);
    b_importa_nota = Make<TSpeedButton>(this, filtro, QStringLiteral("b_importa_nota"), {540, 14, 150, 28});
    b_importa_nota->SetCaption(QStringLiteral("&Gerar Nota Entrada"));
    b_importa_nota->SetHint(QStringLiteral("Importar XML e Gerar Documento de Entrada"));
    b_importa_nota->SetShowHint(true);
    b_importa_nota->OnClick = Method(this, &TF_Nota_Entrada_Novo::b_importa_notaClick);

    // Side bar: manifest, ignore marks, export and the two server loads
    // nothing enables.
    auto* lateral = Make<TPanel>(this, tsImportacaoXML, QStringLiteral("pnlLateralXML"), {0, 0, 44, 300});
    lateral->SetAlign(alRight);
    lateral->SetCaption(QString());
    auto botao = [&](TSpeedButton*& b, const char* nome, const char* caption, const char* dica, int y) {
        // A button is created just when its pointer is still null; an existing one is moved into
        // the side bar and given the same bounds, caption and hint.
        if (!b) b = Make<TSpeedButton>(this, lateral, QString::fromLatin1(nome), {4, y, 36, 30});
        b->SetParent(lateral);
        b->SetBounds(4, y, 36, 30);
        b->SetCaption(S(caption));
        b->SetHint(S(dica));
        b->SetShowHint(true);
    };
    botao(b_mde, "b_mde", "MDe", "Manifestação", 4);
    // The ignore and undo buttons share the same place, 38 pixels down. The handler of the
    // ignored-documents checkbox shows one and hides the other.
    botao(btnIgnorarImportacao, "btnIgnorarImportacao", "Ign.", "Marcar documento como \"Importação de XML ignorada\"", 38);
    botao(btnDesfazerIgnorarImportacao, "btnDesfazerIgnorarImportacao", "Des.",
          "Desmarcar documento como \"Importação de XML ignorada\"", 38);
    botao(cxButton2, "cxButton2", "XML", "Exportar XML em pasta local", 72);
    botao(btnForcarDownloadXml, "btnForcarDownloadXml", "Srv", "Forçar download do XML no servidor", 106);
    botao(btnCargaXmlManual, "btnCargaXmlManual", "Carga", "Fazer carga do XML manualmente", 140);
    btnForcarDownloadXml->SetEnabled(false);
    btnCargaXmlManual->SetEnabled(false);
    b_mde->OnClick = Method(this, &TF_Nota_Entrada_Novo::b_mdeClick);
    // The lambda adapts the event's signature by dropping the button index, as the handler needs
    // just the sender.
    cxEditRepository1ButtonItem1->OnButtonClick = [this](TObject* s, int) { cxEditRepository1ButtonItem1PropertiesButtonClick(s); };
    btnIgnorarImportacao->OnClick = Method(this, &TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick);
    btnDesfazerIgnorarImportacao->OnClick = Method(this, &TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick);

    // Bottom bar: the selection buttons after the export, then the legend.
    TWinControl* rodape = btnExportaExcel->Parent();
    auto selecao = [&](TSpeedButton*& b, const char* nome, const char* caption, int x, void (TF_Nota_Entrada_Novo::*h)(TObject*)) {
        b = Make<TSpeedButton>(this, rodape, QString::fromLatin1(nome), {x, 3, 105, 24});
        b->SetCaption(S(caption));
        b->OnClick = Method(this, h);
    };
    selecao(b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos", 118, &TF_Nota_Entrada_Novo::b_SelecionarTodosClick);
    selecao(b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos", 226, &TF_Nota_Entrada_Novo::b_DesmarcarTodosClick);
    selecao(b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção", 334, &TF_Nota_Entrada_Novo::b_InverterSelecaoClick);
    // These labels are more than a legend: the cell drawing takes its colours from their fonts, so
    // changing a colour here changes the rows with it.
    auto legenda = [&](TLabel*& l, const char* nome, const char* caption, TColor cor, int x) {
        l = Make<TLabel>(this, rodape, QString::fromLatin1(nome), {x, 8, 0, 0});
        l->SetCaption(S(caption));
        l->Font()->SetColor(cor);
        l->Font()->SetStyle(TFontStyles() << fsBold);
    };
    legenda(lblPendente, "lblPendente", "Pendente", clRed, 448);
    legenda(lblManifestado, "lblManifestado", "Manifestado", clFuchsia, 510);
    legenda(lblManifestadoConfirmado, "lblManifestadoConfirmado", "Manifestado e Confirmado", clGreen, 592);
    legenda(lblManifestadoDesconhecimento, "lblManifestadoDesconhecimento",
            "Manifestado - Desconhecimento ou Operação não realizada", clBlack, 762);
    legenda(lblXmlBaixado, "lblXmlBaixado", "XML Baixado", clBlue, 1085);
    ProgressBar1 = Make<TProgressBar>(this, tsImportacaoXML, QStringLiteral("ProgressBar1"), {0, 0, 1170, 16});
    ProgressBar1->SetAlign(alBottom);
    ProgressBar1->SetVisible(false);
    redtResultado->SetReadOnly(true);
    redtResultado->SetScrollBars(ssVertical);

    TcxGridDBBandedTableView* v = view_ImportacaoXml;
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsView()->SetGroupByBox(false);
    // A tick is posted to the dataset at once. The selection check and the import read the
    // dataset, not the cell editor, and would otherwise miss the last tick.
    v->DataController()->SetImmediatePost(true);
    // The three bands must exist before the columns, whose table refers to them by position: 0
    // document, 1 issuer, 2 XML and manifest state.
    v->Bands()->Add()->SetCaption(QString());
    v->Bands()->Add()->SetCaption(QStringLiteral("Emitente"));
    v->Bands()->Add()->SetCaption(QString());
    struct ColunaXml {
        const char* campo;
        const char* titulo;
        int banda, largura;
        bool visivel;
    };
    // Hidden columns are needed too. The cell drawing reads MDe, Cadastrado, evento and
    // cienciaoperacao_confirmada through their columns, and a missing column reads as empty text,
    // so the rows would lose their legend colour.
    const ColunaXml colunas[] = {
        {"check", "", 0, 24, true},           {"chave", "Chave", 0, 290, true},
        {"dtemissao", "Emissão", 0, 80, true}, {"especie", "Esp.", 0, 40, true},
        {"serie", "Série", 0, 40, true},      {"nnf", "Documento", 0, 70, true},
        {"situacao", "Situação", 0, 90, true}, {"valortotal", "Valor Total", 0, 90, true},
        {"cnpj", "CNPJ / CPF", 1, 110, true}, {"nomeemitente", "Nome Emitente", 1, 200, true},
        {"MdeDescricao", "MDe", 1, 150, true}, {"XML", "XML", 2, 40, true},
        {"MultiCte", "Multi Cte", 2, 55, true}, {"MDe", "MDe", 2, 40, false},
        {"Cadastrado", "Cadastrado", 2, 40, false}, {"evento", "Evento", 2, 40, false},
        {"arquivo_xml_invalido", "arquivo_xml_invalido", 2, 40, false},
        {"cienciaoperacao_confirmada", "cienciaoperacao_confirmada", 2, 40, false},
        {"id_mdeconsultaretorno", "id_mdeconsultaretorno", 2, 40, false},
    };
    for (const ColunaXml& c : colunas) {
        auto* col = static_cast<TcxGridBandedColumn*>(v->CreateColumn(QStringLiteral("view_ImportacaoXml") + QString::fromLatin1(c.campo)));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(S(c.titulo));
        col->SetWidth(c.largura);
        col->Position()->SetBandIndex(c.banda);
        col->SetVisible(c.visivel);
        col->Options()->SetEditing(false);
        // The two columns other methods need are remembered by field name, so reordering the table
        // does not disturb them.
        if (QLatin1String(c.campo) == QLatin1String("check")) view_ImportacaoXmlCheck = col;
        if (QLatin1String(c.campo) == QLatin1String("MdeDescricao")) view_ImportacaoXmlMdeDescricao = col;
    }
    // The loop above switched editing off for the whole grid; the tick column alone gets it back.
    view_ImportacaoXmlCheck->Options()->SetEditing(true);
    // The checkbox values must stay the integers 1 and 0, because the selection code compares the
    // field with 1.
    auto* caixa = view_ImportacaoXmlCheck->SetPropertiesClass<TcxCheckBoxProperties>();
    caixa->SetValueChecked(1);
    caixa->SetValueUnchecked(0);
    caixa->OnEditValueChanged = Method(this, &TF_Nota_Entrada_Novo::view_ImportacaoXmlCheckPropertiesEditValueChanged);
    v->OnCustomDrawCell = [this](TcxCustomGridTableView* s, TcxCanvas* c, TcxGridTableDataCellViewInfo* i, bool& d) {
        view_ImportacaoXmlCustomDrawCell(s, c, i, d);
    };
}

// ---------------------------------------------------------------- search

void TF_Nota_Entrada_Novo::Q_ImportaXMLBeforeOpen(TDataSet*) {
    // The value is taken at each opening, whoever triggers it. The query compares for equality, so
    // 1 lists just the ignored documents and 0 just the others, with a null mark counting as 0.
    Q_ImportaXML->ParamByName(QStringLiteral("ignorar_importacao"))
        .SetAsInteger(cbExibiDocumentosImportacaoXmllgnorada->Checked() ? 1 : 0);
}

void TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* Sender) {
    // The search runs before the buttons are swapped, so the list already follows the new checkbox
    // state when the matching button appears.
    btnLocalizaClick(Sender);
    btnIgnorarImportacao->SetVisible(!cbExibiDocumentosImportacaoXmllgnorada->Checked());
    btnDesfazerIgnorarImportacao->SetVisible(cbExibiDocumentosImportacaoXmllgnorada->Checked());
}

// ---------------------------------------------------------------- colours

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                            TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    // Reads the value from the record being drawn, not from the dataset's current row, which is
    // usually another one.
    auto valor = [&](const char* campo) {
        TcxGridColumn* c = view_ImportacaoXml->GetColumnByFieldName(QString::fromLatin1(campo));
        return c ? VarToStr(AViewInfo->GridRecord()->Values(c->Index())) : QString();
    };
    // Colour and style are reset first, so a strike-out or colour from a cell drawn earlier does
    // not carry over to this one.
    ACanvas->Font()->SetColor(clBlack);
    ACanvas->Font()->SetStyle(TFontStyles());
    const QString m = valor("MDe"), x = valor("XML"), c = valor("Cadastrado"), e = valor("evento"),
                  k = valor("cienciaoperacao_confirmada");
    const bool sim = m == QLatin1String("Sim"), confirmado = m == QLatin1String("Sim/Confirmado");
    const bool xNao = x == QStringLiteral("Não"), cNao = c == QStringLiteral("Não");
    const bool kS = k == QLatin1String("S"), kN = k == QLatin1String("N");
    auto em = [&e](std::initializer_list<const char*> codigos) {
        for (const char* cod : codigos)
            if (e == QLatin1String(cod)) return true;
        return false;
    };
    // The query turns codes 1 and A into AUTORIZADA. A document in another state is struck through
    // and stays black, without reaching the legend rules.
    if (valor("situacao").toUpper() != QLatin1String("AUTORIZADA")) {
        ACanvas->Font()->SetStyle(TFontStyles() << fsStrikeOut);
    } else {
        // The first matching rule wins, and no match leaves the text black. For example, MDe
        // "Sim", XML "Não", event "CC" and science confirmed "S" gives the lblManifestado colour;
        // once XML is "Sim" the same row takes the lblXmlBaixado colour, whatever its event. A
        // manifest whose confirmation is still "N" stays pending.
        TLabel* cor = nullptr;
        if (m == QStringLiteral("Não") && xNao && cNao && kN)
            cor = lblPendente;
        else if (sim && xNao && cNao && em({"2", "CC"}) && kS)
            cor = lblManifestado;
        else if (confirmado && xNao && cNao && em({"1", "CO"}) && kS)
            cor = lblManifestadoConfirmado;
        else if (sim && xNao && cNao && em({"3", "4", "DO", "OR"}) && kS)
            cor = lblManifestadoDesconhecimento;
        else if ((sim || confirmado) && x == QLatin1String("Sim") && cNao && kS)
            cor = lblXmlBaixado;
        else if ((sim || confirmado) && kN)
            cor = lblPendente;
        if (cor) ACanvas->Font()->SetColor(cor->Font()->Color());
    }
    // Selection comes last so that white on navy overrides the legend colour. The strike-out set
    // above is kept, so a cancelled document remains recognisable while selected.
    if (AViewInfo->Selected()) {
        ACanvas->Font()->SetColor(clWhite);
        ACanvas->Brush()->SetColor(clNavy);
    }
}

// Offers the details button just for rows that have a manifest; null means the column has no
// special editor for that row. The returned object still belongs to the form, so the caller must
// not delete it. The hidden MDe column has to exist, as its pointer is used unchecked.
TcxCustomEditProperties* TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetProperties(int recordIndex) {
    TcxGridColumn* mde = view_ImportacaoXml->GetColumnByFieldName(QStringLiteral("MDe"));
    const QString m = VarToStr(view_ImportacaoXml->DataController()->Values(recordIndex, mde->Index()));
    if (m == QLatin1String("Sim") || m == QLatin1String("Sim/Confirmado")) return cxEditRepository1ButtonItem1.get();
    return nullptr;
}

QString TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetCellHint() const {
    return S("Clique aqui para visualizar os Detalhes da Manifestação");
}

// ---------------------------------------------------------------- selection

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject*) {
    TQuery* q = Q_ImportaXML;
    if (!q->Active() || q->IsEmpty()) return;
    // The kind is read before the loop, while the fields still refer to the row the user changed.
    const QString especie = q->FieldByName(QStringLiteral("especie"))->AsString();
    const int atual = q->CurrentRow();
    bool mistura = false;
    // Stops at the first ticked row of another kind. The peek makes the fields read row r for the
    // length of one pass; the Edit below relies on the dataset being back on the user's row.
    for (int r = 0; r < q->RecordCount() && !mistura; ++r) {
        if (r == atual) continue;
        TPeekScope p(*q, r);
        mistura = q->FieldByName(QStringLiteral("check"))->AsInteger() == 1 &&
                  q->FieldByName(QStringLiteral("especie"))->AsString() != especie;
    }
    if (!mistura) return;
    ExibeLog(S("Não é permitido selecionar NF-e e CTe simultaneamente!"), clRed);
    // Just the latest tick is undone. With two NFE rows ticked and a CTE ticked after them, the
    // CTE returns to 0 and the two NFE rows stay selected.
    q->Edit();
    q->FieldByName(QStringLiteral("check"))->SetAsInteger(0);
    q->Post();
}

// Shared by the three selection buttons: modo 1 ticks, 0 unticks, and a negative value inverts
// each row.
void TF_Nota_Entrada_Novo::MarcaTodos(int modo) {
    TQuery* q = Q_ImportaXML;
    if (!q->Active() || q->IsEmpty()) return;
    const int atual = q->RecNo();
    view_ImportacaoXml->BeginUpdate();
    // The destructor restores the row and ends the grid update even if Edit or Post throws.
    // Without EndUpdate to match BeginUpdate, the grid would stay frozen.
    struct Fim {
        TF_Nota_Entrada_Novo* f;
        TQuery* q;
        int atual;
        ~Fim() {
            // The range check covers a saved position that is no longer valid in the dataset.
            if (atual > 0 && atual <= q->RecordCount()) q->SetRecNo(atual);
            f->view_ImportacaoXml->EndUpdate();
        }
    } fim{this, q, atual};
    // This walks the dataset, so rows hidden by a grid filter are marked as well, whereas the
    // import counts and reads the filtered rows.
    for (q->First(); !q->Eof(); q->Next()) {
        TField* c = q->FieldByName(QStringLiteral("check"));
        // When inverting, a value other than 1 counts as unticked and becomes 1.
        const int novo = modo >= 0 ? modo : (c->AsInteger() == 1 ? 0 : 1);
        q->Edit();
        c->SetAsInteger(novo);
        q->Post();
    }
}

void TF_Nota_Entrada_Novo::b_SelecionarTodosClick(TObject*) { MarcaTodos(1); }
void TF_Nota_Entrada_Novo::b_DesmarcarTodosClick(TObject*) { MarcaTodos(0); }
void TF_Nota_Entrada_Novo::b_InverterSelecaoClick(TObject*) { MarcaTodos(-1); }

// ---------------------------------------------------------------- ignore marks

void TF_Nota_Entrada_Novo::MarcaIgnorarImportacao(int valor) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    const char* pergunta = valor == 1 ? "Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"
                                      : "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?";
    // Closing the dialog without answering counts as a refusal, since just mrYes goes on.
    if (MessageDlg(S(pergunta), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes) return;
    // The mark is written by a query of its own, straight to the table, apart from the cached
    // ticks of the list.
    TQuery u;
    u.SetDatabaseName(QStringLiteral("Data_Base"));
    u.SQL().SetText(S(kSqlIgnorar));
    u.ParamByName(QStringLiteral("valor")).SetAsInteger(valor);
    u.ParamByName(QStringLiteral("id_mdeconsultaretorno"))
        .SetAsFloat(Q_ImportaXML->FieldByName(QStringLiteral("id_mdeconsultaretorno"))->AsFloat());
    u.ExecSQL();
    // The new search makes the row leave the list, because its mark no longer equals the checkbox
    // value the query filters on.
    btnLocalizaClick(this);
}

void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TObject*) { MarcaIgnorarImportacao(1); }
void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(TObject*) { MarcaIgnorarImportacao(0); }

// ---------------------------------------------------------------- import run

void TF_Nota_Entrada_Novo::b_importa_notaClick(TObject* Sender) {
    TQuery* q = Q_ImportaXML;
    if (!q->Active()) return;
    TcxGridDBDataController* d = view_ImportacaoXml->DataController();
    // A ticked row counts just when it is authorised. Eleven ticks with one cancelled document
    // among them count as ten and pass the limit below.
    auto marcada = [q] {
        return q->FieldByName(QStringLiteral("check"))->AsInteger() == 1 &&
               q->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("AUTORIZADA");
    };
    // 1
    int selecionadas = 0;
    // This pass only counts, so a selection of none or too many is refused before the log is
    // cleared or a screen opened. FilteredRecordIndex maps the grid's visible position to the
    // dataset row.
    for (int i = 0; i < d->FilteredRecordCount(); ++i) {
        TPeekScope p(*q, d->FilteredRecordIndex(i));
        if (marcada()) ++selecionadas;
    }
    if (selecionadas == 0) {
        ExibeLog(S("Nenhuma nota foi selecionada para gerar a entrada!"), clRed);
        return;
    }
    if (selecionadas > 10) {
        ExibeLog(S("Não é permitido selecionar mais que 10 notas simultaneamente!"), clRed);
        return;
    }
    // 2-3
    if (TDatabase* db = q->Database(); db && db->InTransaction()) db->Commit();
    // The log is cleared once the selection is accepted; the refusals above are added to the old
    // text instead.
    redtResultado->Clear();
    // 4: the rows are read first, the mapping screens may reopen the list.
    struct Linha {
        QString chave, situacao, xml, evento, especie;
    };
    // Plain string copies are kept, so nothing below depends on the dataset's rows or on its
    // ticks.
    std::vector<Linha> linhas;
    for (int i = 0; i < d->FilteredRecordCount(); ++i) {
        TPeekScope p(*q, d->FilteredRecordIndex(i));
        if (!marcada()) continue;
        auto f = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
        linhas.push_back({f("chave"), f("situacao"), f("XML"), f("evento"), f("especie")});
    }
    // The company is read once for the whole run. Logging dispatches events and the mapping screen
    // is modal, so the selection on screen could change between two documents.
    const double empresa = EmpresaSelecionada();
    for (const Linha& l : linhas) {
        const QString naoGerado = S(kNaoGerado) + l.chave;
        // "Não" comes from the query when the download flag is not "S". Such a document is skipped
        // and the run goes on with the next.
        if (l.xml == QStringLiteral("Não")) {
            ExibeLog(QStringLiteral("XML não encontrado! Chave de acesso: ") + l.chave, clRed);
            ExibeLog(naoGerado, clRed);
            continue;
        }
        // An empty message means the state does not prevent the entry.
        if (const QString cancelada = MensagemNotaCancelada(l.situacao); !cancelada.isEmpty()) {
            ExibeLog(cancelada + QStringLiteral(" Chave de acesso: ") + l.chave, clRed);
            ExibeLog(naoGerado, clRed);
            continue;
        }
        const QString& e = l.evento;
        // The same event is stored under two spellings, a digit or two letters, as in the query's
        // CASE: 3 and DO, 4 and OR. X has a single one.
        if (e == QLatin1String("3") || e == QLatin1String("4") || e == QLatin1String("DO") || e == QLatin1String("OR") ||
            e == QLatin1String("X")) {
            ExibeLog(S("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                       "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") +
                         l.chave,
                     clRed);
            ExibeLog(naoGerado, clRed);
            continue;
        }
        // Unlike the skips above, a refusal here ends the run. If the second of five documents is
        // refused, the last three are not tried and the list is not searched again.
        if (!ImportaXmlChaveAcesso(empresa, l.chave, l.especie)) return;
    }
    // 5
    btnLocalizaClick(Sender);
}

// Loads the XML into the form's own document and returns the layout version through versao. For
// kinds other than NFE, DocXMLCTe then refers to that same document, so the next call changes what
// it shows.
void TF_Nota_Entrada_Novo::VersaoXml(const QString& xml, const QString& especie, QString& versao) {
    LeVersaoXml(xml, especie, *XMLDocument1, versao);
    if (especie != QLatin1String("NFE")) DocXMLCTe = XMLDocument1;
}

// Builds the mapping screen for a CT-e and lets it process the XML, without showing it. A false
// result means the reason is already in the log, so the caller refuses without writing another
// line.
bool TF_Nota_Entrada_Novo::PreparaImportacaoCTe(const QString& xml, const QString& especie) {
    QString versao;
    VersaoXml(xml, especie, versao);
    if (versao != QLatin1String("4.00") && versao != QLatin1String("3.00")) {
        ExibeLog(S(kVersaoNFe), clRed);
        return false;
    }
    // The screen is created after the version check, so a refused version leaves nothing to free.
    // Once stored in the global pointer, it is deleted by the Tela guard of ImportaXmlChaveAcesso.
    auto* tela = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this);
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela;
    // The document is closed and emptied before the new text goes in, so nothing of an earlier
    // content is mixed with it.
    tela->XMLDocument1->SetActive(false);
    tela->XMLDocument1->XML().clear();
    tela->XMLDocument1->XML() << xml;
    tela->ExecutaWS(QStringLiteral("CTE"));
    return true;
}

// Imports one document: reads the stored XML, checks it, fills a mapping screen and shows it.
// False means refused with the reason logged; true means the run may go on, which includes a user
// who closes the screen without finishing.
bool TF_Nota_Entrada_Novo::ImportaXmlChaveAcesso(double empresa, const QString& chave, const QString& especie) {
    // Logs the reason and leaves by exception. Recusa does not derive from Exception, so the inner
    // handlers let it pass and it reaches the last catch, which turns it into false. Deriving it
    // from Exception would make those handlers log the same refusal twice.
    auto recusa = [this](const QString& texto) {
        ExibeLog(texto, clRed);
        throw Recusa{};
    };
    // The mapping screen of this document, freed on every way out.
    struct Tela {
        // Remembers the screen that was global on entry, so the destructor deletes just one
        // created during this call. As the guard is declared before the try block, it also covers
        // an exception that leaves the method.
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* antes = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
        ~Tela() {
            if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo != antes) delete F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
        }
    } tela;
    try {
        // 1
        AbreParametrosEDoc(empresa);
        codEmpresa = empresa;
        QString xml;
        const QString erro = QStringLiteral(" - Chave de Acesso: ") + chave;
        try {
            // 2
            TQuery x;
            x.SetDatabaseName(QStringLiteral("Data_Base"));
            x.SQL().SetText(S(kSqlXmlChave));
            x.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave.trimmed());
            x.Open();
            if (x.IsEmpty())
                recusa(QStringLiteral("Erro ao importar XML da Chave de Acesso: ") + chave + QStringLiteral(" não encontrada!"));
            // Just the first row is read, which the query's order makes the earliest stored XML.
            xml = x.FieldByName(QStringLiteral("ARQUIVO_XML"))->AsString();
            // The received XML is checked before a version is read or a screen built. An Exception
            // raised here is logged by the handler below with the access key at its end.
            if (especie == QLatin1String("NFE") || especie == QLatin1String("CTE"))
                VerificaXMLRecebido(xml, especie == QLatin1String("NFE"), QStringLiteral("da chave de acesso ") + chave.trimmed());
            // 3
            if (especie == QLatin1String("CTE") && !PreparaImportacaoCTe(xml, especie)) throw Recusa{};
        } catch (const Exception& e) {
            // Database, check and CT-e preparation errors share this one form: the prefix, the
            // error's own message, then " - Chave de Acesso: " and the key.
            recusa(QStringLiteral("Erro ao importar XML: ") + e.Message() + erro);
        }
        // 5
        if (especie == QLatin1String("NFE")) {
            // The NF-e screen is built here, whereas the CT-e already got its own in step 3. The
            // version test comes first, so an unsupported layout creates no screen.
            try {
                QString versao;
                VersaoXml(xml, especie, versao);
                if (versao != QLatin1String("4.00")) recusa(S(kVersaoNFe) + QStringLiteral(" Chave de Acesso: ") + chave);
                auto* t = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this);
                F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = t;
                // Company, UF and key are filled in before ExecutaWS, so they are in place while
                // it processes the XML.
                t->CodigoEmpresa = empresa;
                t->UfEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF"))->AsString();
                t->nChaveAcesso = chave;
                t->XMLDocument1->SetActive(false);
                t->XMLDocument1->XML().clear();
                t->XMLDocument1->XML() << xml;
                t->ExecutaWS(QStringLiteral("NFE"));
            } catch (const Exception& e) {
                recusa(QStringLiteral("Erro ao importar XML: ") + e.Message() + erro);
            }
            // The query object is reused for each document, so it is closed before its parameters
            // change. The list leaves out keys that already have a note, but one may have been
            // entered since the list was opened, and this catches it.
            Q_ConsultaNota->Close();
            Q_ConsultaNota->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
            Q_ConsultaNota->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
            Q_ConsultaNota->Open();
            if (!Q_ConsultaNota->IsEmpty())
                recusa(S("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema") + QStringLiteral("\n\n") +
                       QStringLiteral("Documento: ") + Q_ConsultaNota->FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString() +
                       QStringLiteral("\nData de Entrada: ") +
                       Q_ConsultaNota->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsString() +
                       QStringLiteral("\nChave de Acesso: ") + chave);
            // The issuer's number is taken from the mapping screen, so this step has to follow the
            // screen's creation and ExecutaWS.
            TQuery f;
            f.SetDatabaseName(QStringLiteral("Data_Base"));
            f.SQL().SetText(S(kSqlFornecedor));
            f.ParamByName(QStringLiteral("CGC")).SetAsString(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->CNPJEmitente);
            f.Open();
            if (f.IsEmpty()) recusa(S("Fornecedor não cadastrado! Chave de Acesso: ") + chave);
            // If several suppliers match, the first row, with the lowest code, is the one handed
            // to the screen.
            F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->codigo_fornecedor =
                f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
        }
        // 6
        QString versao;
        // Last gate before the screen is shown, common to both kinds: NFE passes with 4.00, CTE
        // with 3.00 or 4.00.
        VersaoXml(xml, especie, versao);
        const bool aceita = (especie == QLatin1String("NFE") && versao == QLatin1String("4.00")) ||
                            (especie == QLatin1String("CTE") &&
                             (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")));
        if (!aceita) {
            // Another kind of document has had no screen built in this call, so it must leave
            // before step 7 uses the global pointer. It returns true and the run continues with
            // the next document.
            if (especie != QLatin1String("NFE") && especie != QLatin1String("CTE")) return true;
            recusa(S(kVersaoNFe) + QStringLiteral(" Chave de Acesso: ") + chave);
        }
        // 7
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* t = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
        // For an NF-e the company and key repeat what was set before ExecutaWS; for a CT-e this is
        // the first time this method fills them in.
        t->CodigoEmpresa = empresa;
        t->nChaveAcesso = chave;
        t->nEspecie = especie;
        // A UF already present on the CT-e screen is kept; the company's own is used just to fill
        // a gap.
        if (especie == QLatin1String("CTE") && t->UfEmpresa.isEmpty())
            t->UfEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF"))->AsString();
        // Blocks until the user closes the screen, so the documents of a run are handled one at a
        // time. The modal result is not looked at.
        t->ShowModal();
        return true;
    } catch (const Recusa&) {
        // Nothing is logged here, because each throw of Recusa comes after its line was written.
        // The screen, if one was created, is freed as the method returns.
        return false;
    }
}

} // namespace kaldo
