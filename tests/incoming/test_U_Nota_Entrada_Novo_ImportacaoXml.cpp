// The incoming list's "Importação XML" and "Multi CTe" tabs over company
// 1360's received documents and platform CT-e (database/demo/
// empresa_1360_importacao_xml.sql, reloaded for every test): the list and its
// XML columns, selection, colours, the ignore mark, the import run up to the
// version-3 mapping screen, and the Multi CT-e import's refusals and
// positioning.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

using kaldo::test::ListaNotas;
using kaldo::test::Q;
using kaldo::test::Exec;

namespace {

// The demo's key of a received document by its id: 20 digits of state,
// month and issuer, the model, series 001, the number, form 1 and the code.
QString Chave(int id, bool cte = false) {
    // With the demo's six-digit ids the key comes to the 44 digits of an access key: 20 + 2 + 6 +
    // 6 + 3 + 6 + 1. Id 136101 fills both the number and the code, and the last digit is a fixed
    // 0, not a calculated one. An id of another length would give a key of the wrong size.
    const QString n = QString::number(id);
    return QStringLiteral("35261212345678000195") + (cte ? QStringLiteral("57") : QStringLiteral("55")) +
           QStringLiteral("001000") + n + QStringLiteral("100") + n + QStringLiteral("0");
}

// Runs before the demo rows are loaded and again after the test, so it must cover whatever a test
// adds. The range 136100 to 136299 takes in the demo ids and those the tests give Recebido and
// Evento; note 136190, supplier 136199 and account 13601 are named one by one. A test that uses
// other ids has to extend this list. The last UPDATE has no WHERE, so it resets the activation
// date for the whole database.
const char* const kLimpa = R"(
DELETE FROM kaldo_fis.mde_resposta_manifesto WHERE chave_acesso LIKE '35261212345678000195%';
DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada IN (136195, 136196);
DELETE FROM kaldo_fis.mde_xmlnfe WHERE id_mde_xmlnfe BETWEEN 136100 AND 136299;
DELETE FROM kaldo_nfe.historico_manifesto WHERE id_historico_manifesto BETWEEN 136100 AND 136299;
DELETE FROM kaldo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno BETWEEN 136100 AND 136299;
DELETE FROM kaldo_ven.item_multicte WHERE id_item_multicte BETWEEN 136100 AND 136299;
DELETE FROM kaldo_ven.multicte_complementar WHERE id_multicte_complementar BETWEEN 136100 AND 136299;
DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 1360;
DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil = 13601;
DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136190;
DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 136199;
UPDATE kaldo_ven.parametros SET multicte_categoria = NULL, multicte_comp_categoria = NULL, multicte_conta_contabil = NULL,
       multicte_objeto_custo = NULL WHERE codigo_empresa = 1360;
UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = NULL;
)";

// Fixture for the XML tab. Its helpers read and tick rows through the query behind the grid, and
// most of them move that query's cursor, which is also the focused row the screen acts on. After
// Ids, Linha, Campo or Marca a test must Locate again before it calls anything that works on the
// focused document.
class AbaXml : public ListaNotas {
protected:
    // The base rows go in first, then leftovers of an interrupted run are deleted, and then the
    // script is loaded. Without the delete in between, rows left with the same ids could collide
    // with the script's inserts.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Exec(kLimpa);
        QFile f(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_1360_importacao_xml.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Exec(f.readAll().toStdString());
    }
    // Removes this fixture's rows before the base class tears down its own, the reverse of the
    // order in which they were inserted.
    void TearDown() override {
        Exec(kLimpa);
        ListaNotas::TearDown();
    }
    // The tab is chosen before searching because the same search button serves the XML tab and the
    // Multi CT-e tab.
    void AbreXml() {
        Mostra();
        form->pgPrincipal->SetActivePage(form->tsImportacaoXML);
        form->btnLocalizaClick(form);
    }
    TQuery* X() { return form->Q_ImportaXML; }
    // Gives the ids in the order of the query and leaves the cursor at the end. In a range-for
    // over Ids() the list is built once, so a body that moves the cursor with Campo does not
    // disturb the loop.
    QList<int> Ids() {
        QList<int> r;
        for (X()->First(); !X()->Eof(); X()->Next()) r << X()->FieldByName(Q("id_mdeconsultaretorno"))->AsInteger();
        return r;
    }
    // The position in the query is used as the row index in the grid, which holds while the grid
    // shows the query's own order. An id that is not listed gives -1. The cursor moves, as in Ids.
    int Linha(int id) { return Ids().indexOf(id); }
    // Leaves the cursor on the row found, so a following X()->FieldByName reads the same document;
    // the tests use this for values they want as a number or to check for null. An id that is not
    // found fails the expectation, but the read still goes on from the row that happens to be
    // current.
    QString Campo(int id, const char* campo) {
        EXPECT_TRUE(X()->Locate(Q("id_mdeconsultaretorno"), id)) << id;
        return X()->FieldByName(QString::fromLatin1(campo))->AsString();
    }
    // Writes the tick through the dataset and not by a click in the grid, so a test can set up a
    // selection directly. A value of 0 unticks. The last id given stays the current row.
    void Marca(std::initializer_list<int> ids, int valor = 1) {
        for (int id : ids) {
            ASSERT_TRUE(X()->Locate(Q("id_mdeconsultaretorno"), id)) << id;
            X()->Edit();
            X()->FieldByName(Q("check"))->SetAsInteger(valor);
            X()->Post();
        }
    }
    QStringList Log() { return form->redtResultado->Lines()->ToStringList(); }
    // A received NF-e of the company emitted `dias` days ago.
    void Recebido(int id, const char* situacao, const char* download, const char* ciencia = "S", int dias = 0) {
        // The id serves as primary key, document number and source of the access key. The column
        // order puts marker 5 before marker 4: ciencia goes to cienciaoperacao_confirmada and
        // download to xml_download. Recebido(136231, "1", "N") therefore gives an authorised
        // document of today, confirmed and without XML.
        Run(Q("INSERT INTO kaldo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, "
              "serie, nnf, situacao_nfe, valor_total, cnpj_emitente, cienciaoperacao_confirmada, xml_download) VALUES "
              "(%1, '%2', 1360, LOCALTIMESTAMP(0) - interval '%6 days', 'NFE', '1', %1, '%3', 10, '12345678000195', '%5', '%4')")
                .arg(id)
                .arg(Chave(id))
                .arg(Q(situacao))
                .arg(Q(download))
                .arg(Q(ciencia))
                .arg(dias));
    }
    // Ties an event to a received document by access key, not by id. No date is given here; where
    // a document gets more than one event, the callers give the later one the higher id.
    void Evento(int historico, int id, const char* evento) {
        Run(Q("INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_empresa, evento) "
              "VALUES (%1, '%2', 1360, '%3')")
                .arg(historico)
                .arg(Chave(id))
                .arg(Q(evento)));
    }
    QString Valor(const QString& sql) { return ListaNotas::Valor(sql); }
};

} // namespace

// ====================================================================== list

TEST_F(AbaXml, ListsTheDocumentsWithoutNoteNewestFirstWithTheCteColumnsFromTheirXml) {
    // Everything up to the extra supplier is read from this one search.
    AbreXml();
    EXPECT_EQ(Ids(), (QList<int>{136110, 136109, 136108, 136107, 136106, 136105, 136104, 136103, 136102, 136101}));
    // A CT-e's issuer, name and value come from its XML; a malformed one leaves them empty.
    EXPECT_EQ(Campo(136103, "cnpj"), Q("12345678000195"));
    EXPECT_EQ(Campo(136103, "nomeemitente"), Q("Fornecedora de Embalagens Ltda"));
    // Reads the row on which the Campo call above left the cursor, 136103. The value is compared
    // as a number to keep its text format out of the test.
    EXPECT_EQ(X()->FieldByName(Q("valortotal"))->AsFloat(), 1003.0);
    EXPECT_EQ(Campo(136103, "MultiCte"), Q("Sim"));
    EXPECT_EQ(Campo(136106, "cnpj"), QString());
    EXPECT_TRUE(X()->FieldByName(Q("valortotal"))->IsNull());
    // The latest event decides the manifest columns.
    EXPECT_EQ(Campo(136101, "MDe"), Q("Sim/Confirmado"));
    EXPECT_EQ(Campo(136101, "MdeDescricao"), Q("Confirmação da Operação"));
    EXPECT_EQ(Campo(136101, "situacao"), Q("AUTORIZADA"));
    // Once each though other suppliers share the CNPJ: the first by code.
    Run(Q("INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (136199, 'Outra', '12345678000195')"));
    // The supplier was inserted after the first search, so the list has to be read again. A plain
    // join on the CNPJ would now repeat the documents of that issuer; ten rows show that it does
    // not.
    form->btnLocalizaClick(form);
    EXPECT_EQ(Ids().size(), 10);
    EXPECT_EQ(Campo(136101, "codigo_cliente_fornecedor"),
              Valor(Q("SELECT min(codigo_fornecedor) FROM kaldo_mat.fornecedor WHERE cgc = '12345678000195'")));
    EXPECT_EQ(Campo(136109, "evento"), Q("4"));
    EXPECT_EQ(Campo(136109, "MDe"), Q("Sim"));
    EXPECT_EQ(Campo(136107, "MDe"), Q("Não"));
    EXPECT_EQ(Campo(136107, "XML"), Q("Não"));
    EXPECT_EQ(Campo(136108, "situacao"), Q("CANCELADA"));
    EXPECT_EQ(Campo(136110, "nomeemitente"), Q("Emitente Sem Cadastro Ltda"));
    // The manifested rows carry the history button.
    EXPECT_NE(form->view_ImportacaoXmlMdeDescricaoGetProperties(Linha(136109)), nullptr);
    // A null result means the column's default properties, so a row whose manifest column says
    // "Não" gets no button.
    EXPECT_EQ(form->view_ImportacaoXmlMdeDescricaoGetProperties(Linha(136107)), nullptr);
    EXPECT_EQ(form->view_ImportacaoXmlMdeDescricaoGetCellHint(), Q("Clique aqui para visualizar os Detalhes da Manifestação"));
    // A key typed in the search finds its document whatever the period; a note of the key hides it.
    form->cxDataInicial->SetDate(form->cxDataInicial->Date() - 30);
    // The start date has just been moved, so this reads the new value: the period becomes a single
    // day, thirty days before the original start. The document found next can then come from its
    // key alone.
    form->cxDataFinal->SetDate(form->cxDataInicial->Date());
    // The temporary byte array lives until the end of this statement, so the pointer taken from it
    // stays valid during the call.
    Pesquisa(1, "=", Chave(136104, true).toLatin1().constData());
    EXPECT_EQ(Ids(), QList<int>{136104});
}

TEST_F(AbaXml, IgnoringAndUnignoringTheFocusedDocumentAsksFirstAndTheBoxShowsTheIgnoredOnes) {
    AbreXml();
    // AbreXml does not choose a row, and the ignore button acts on the focused one. The expected
    // question must also be registered before the click, because the dialog is answered while the
    // handler runs.
    ASSERT_TRUE(X()->Locate(Q("id_mdeconsultaretorno"), 136107));
    ui.ExpectConfirm(Q("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"), mrNo);
    form->btnIgnorarImportacaoClick(form);
    EXPECT_EQ(Ids().size(), 10);
    // Counting the rows with Ids() moved the cursor to the end, so the document has to be focused
    // again before the second attempt.
    ASSERT_TRUE(X()->Locate(Q("id_mdeconsultaretorno"), 136107));
    ui.ExpectConfirm(Q("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"), mrYes);
    form->btnIgnorarImportacaoClick(form);
    // No search is made by the test here: answering yes must itself refresh the list and take the
    // row out.
    EXPECT_EQ(Linha(136107), -1);
    EXPECT_EQ(Ids().size(), 9);
    form->cbExibiDocumentosImportacaoXmllgnorada->SetChecked(true);
    form->cbExibiDocumentosImportacaoXmllgnoradaClick(form);
    // The box replaces the list with the ignored documents and does not add them to the others,
    // hence one row and not ten. The two buttons swap with it.
    EXPECT_EQ(Ids(), QList<int>{136107});
    EXPECT_FALSE(form->btnIgnorarImportacao->Visible());
    EXPECT_TRUE(form->btnDesfazerIgnorarImportacao->Visible());
    ui.ExpectConfirm(Q("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"), mrYes);
    form->btnDesfazerIgnorarImportacaoClick(form);
    // The box is still ticked, so a document that is no longer ignored leaves this list, which
    // becomes empty.
    EXPECT_TRUE(Ids().isEmpty());
    EXPECT_EQ(Valor(Q("SELECT ignorar_importacao FROM kaldo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 136107")), Q("0"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== colours

TEST_F(AbaXml, RowsTakeTheLegendColourOfTheirManifestXmlAndConfirmation) {
    // Manifested (awareness) and confirmed without XML, and manifested but not confirmed.
    Recebido(136230, "1", "N");
    // In this test event 2 stands for awareness. Document 136231 below gets CO and then 1, and is
    // expected in the colour of a confirmation.
    Evento(136230, 136230, "2");
    Recebido(136231, "1", "N");
    Evento(136231, 136231, "CO");
    Evento(136232, 136231, "1");
    // Has its XML but no confirmed awareness. The expected colour is red and not the blue of a
    // downloaded XML, so the missing confirmation takes precedence.
    Recebido(136232, "1", "S", "N");
    Evento(136233, 136232, "2");
    AbreXml();
    TcxGridColumn* chave = form->view_ImportacaoXml->GetColumnByFieldName(Q("chave"));
    // One document for each outcome of the row colouring. Rows that meet several conditions fix
    // the precedence: 136109 is authorised yet black because of its event, and 136108 is the one
    // struck through.
    struct Caso {
        int id;
        TColor cor;
        bool riscada;
    } casos[] = {
        {136107, clRed, false},     // nothing manifested, no XML, not confirmed
        {136230, clFuchsia, false}, // awareness
        {136231, clGreen, false},   // confirmation
        {136109, clBlack, false},   // operation not done: black, though authorised
        {136101, clBlue, false},    // XML downloaded
        {136232, clRed, false},     // manifested, not confirmed
        {136108, clBlack, true},    // cancelled
    };
    const QList<int> ids = Ids();
    // The focused row is drawn white on navy whatever its state, so the focus is parked on 136110,
    // which is not among the cases. The list of ids is taken before this line because Ids() would
    // move the focus away again.
    ASSERT_TRUE(X()->Locate(Q("id_mdeconsultaretorno"), 136110));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Looks the row up in the saved list. Linha would walk the query and change the focused
        // row, and with it the style under test.
        const TGridCellStyle s = form->view_ImportacaoXml->CellStyle(ids.indexOf(c.id), chave);
        EXPECT_EQ(s.FontColor, c.cor);
        EXPECT_EQ(s.FontStyle.Contains(fsStrikeOut), c.riscada);
    }
    EXPECT_EQ(form->lblPendente->Font()->Color(), clRed);
    EXPECT_EQ(form->lblXmlBaixado->Caption(), Q("XML Baixado"));
    const TGridCellStyle focada = form->view_ImportacaoXml->CellStyle(ids.indexOf(136110), chave);
    EXPECT_EQ(focada.FontColor, clWhite);
    EXPECT_EQ(focada.BrushColor, clNavy);
}

// ====================================================================== selection

TEST_F(AbaXml, ACteTickedAfterAnNfeIsClearedAndTheBulkButtonsMixBoth) {
    AbreXml();
    TcxGridColumn* check = form->view_ImportacaoXmlCheck;
    form->view_ImportacaoXml->UserClickCell(Linha(136101), check);
    EXPECT_EQ(Campo(136101, "check"), Q("1"));
    // Two more clicks take the tick from 1 to 0 and back to 1, so the NF-e is still selected when
    // the CT-e is clicked.
    form->view_ImportacaoXml->UserClickCell(Linha(136101), check);
    form->view_ImportacaoXml->UserClickCell(Linha(136101), check);
    form->view_ImportacaoXml->UserClickCell(Linha(136103), check);
    EXPECT_EQ(Campo(136103, "check"), Q("0"));
    EXPECT_EQ(Campo(136101, "check"), Q("1"));
    // Exactly one line: the clicks on the NF-e itself logged nothing, and the refused click on the
    // CT-e logged once.
    EXPECT_EQ(Log(), QStringList{Q("Não é permitido selecionar NF-e e CTe simultaneamente!")});
    EXPECT_EQ(form->redtResultado->LineAttributes(0).Color(), clRed);
    // A second NF-e is welcome.
    form->view_ImportacaoXml->UserClickCell(Linha(136102), check);
    EXPECT_EQ(Campo(136102, "check"), Q("1"));

    ASSERT_TRUE(X()->Locate(Q("id_mdeconsultaretorno"), 136105));
    form->b_SelecionarTodosClick(form);
    // Ticking all rows has to go through the whole query, so this checks that the handler returns
    // to the document that was focused before.
    EXPECT_EQ(X()->FieldByName(Q("id_mdeconsultaretorno"))->AsInteger(), 136105);
    for (int id : Ids()) EXPECT_EQ(Campo(id, "check"), Q("1")) << id;
    // After "select all", the two CT-e are unticked and the rest inverted, so just these two must
    // end up ticked. The bulk buttons do not apply the rule against mixing NF-e and CT-e.
    Marca({136103, 136104}, 0);
    form->b_InverterSelecaoClick(form);
    for (int id : Ids()) EXPECT_EQ(Campo(id, "check"), id == 136103 || id == 136104 ? Q("1") : Q("0")) << id;
    form->b_DesmarcarTodosClick(form);
    for (int id : Ids()) EXPECT_EQ(Campo(id, "check"), Q("0")) << id;
}

TEST_F(AbaXml, ElevenAuthorisedAreRefusedBeforeAnyAndElevenWithTwoCancelledRunNine) {
    // Yesterday's documents: eleven authorised (the oldest an NF-e 3.10
    // that stops the run, so the log stays) and two cancelled.
    Recebido(136200, "1", "S", "S", 1);
    // Stores the XML of 136101 under the key of 136200 with every 4.00 turned into 3.10, which
    // makes it a complete document refused for its version alone.
    Run(Q("INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml) "
          "SELECT 136200, '%1', 1360, replace(arquivo_xml, '4.00', '3.10') FROM kaldo_fis.mde_xmlnfe WHERE id_mde_xmlnfe = 136101")
            .arg(Chave(136200)));
    // Ten documents without XML. With 136200 they make the eleven authorised ones, one above the
    // limit of ten.
    for (int id = 136201; id <= 136210; ++id) Recebido(id, "1", "N", "S", 1);
    Recebido(136211, "3", "S", "S", 1);
    Recebido(136212, "C", "S", "S", 1);
    Mostra();
    form->pgPrincipal->SetActivePage(form->tsImportacaoXML);
    // Start and end both become yesterday, so the demo's own documents stay out and the list holds
    // just the thirteen rows inserted above.
    form->cxDataInicial->SetDate(form->cxDataInicial->Date() - 1);
    form->cxDataFinal->SetDate(form->cxDataInicial->Date());
    form->btnLocalizaClick(form);
    ASSERT_EQ(Ids().size(), 13);
    form->b_SelecionarTodosClick(form);
    form->b_importa_notaClick(form);
    EXPECT_EQ(Log(), QStringList{Q("Não é permitido selecionar mais que 10 notas simultaneamente!")});
    // Eleven rows remain ticked, but two of them are cancelled. Nine count towards the limit, so
    // the same number of ticks as the limit refused before now runs.
    Marca({136209, 136210}, 0);
    form->b_importa_notaClick(form);
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 8 * 2 + 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], Q("XML não encontrado! Chave de acesso: ") + Chave(136208));
    EXPECT_EQ(log[1], Q("Não foi gerado Entrada para a Chave de acesso: ") + Chave(136208));
    EXPECT_EQ(log[15], Q("Não foi gerado Entrada para a Chave de acesso: ") + Chave(136201));
    EXPECT_EQ(log[16], Q("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") +
                           Chave(136200));
    for (int i = 0; i < log.size(); ++i) EXPECT_EQ(form->redtResultado->LineAttributes(i).Color(), clRed) << i;
}

// The first click has no tick at all, the second has a cancelled document ticked, and both end in
// the same message. Two equal lines in the log show that this refusal adds to it without clearing
// it first.
TEST_F(AbaXml, NothingSelectedOrOnlyCancelledIsRefused) {
    AbreXml();
    form->b_importa_notaClick(form);
    Marca({136108});
    form->b_importa_notaClick(form);
    EXPECT_EQ(Log(), QStringList(2, Q("Nenhuma nota foi selecionada para gerar a entrada!")));
}

// ====================================================================== the run

TEST_F(AbaXml, SkippedRowsGiveTwoRedLinesAndTheRunGoesOnToTheNextRow) {
    // An empty first line stands for the message about the manifest event, which is the same for
    // the five event codes and is filled in inside the loop.
    struct Caso {
        const char* nome;
        const char* evento;    // latest event of the authorised NF-e 136240 with XML; null: none
        const char* download;
        QString primeira;      // the first of its two lines
    } casos[] = {
        {"sem XML", nullptr, "N", Q("XML não encontrado! Chave de acesso: ") + Chave(136240)},
        {"evento 3", "3", "S", {}}, {"evento 4", "4", "S", {}}, {"DO", "DO", "S", {}},
        {"OR", "OR", "S", {}},      {"X", "X", "S", {}},
    };
    int historico = 136240;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the received document is replaced. The events of earlier passes stay in the history
        // under the same key, so each later case also depends on the newest event being the one
        // that counts.
        Run(Q("DELETE FROM kaldo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 136240"));
        Recebido(136240, "1", c.download);
        // The counter rises before each insert, so the event of this pass has the highest id of
        // those stored for the key.
        if (c.evento) Evento(++historico, 136240, c.evento);
        // The form is shown on the first pass; later passes just search again to bring in the row
        // inserted above.
        if (form->Visible()) form->btnLocalizaClick(form);
        else AbreXml();
        // With the NF-e 3.10 after it, whose refusal ends the run and keeps the log.
        Marca({136240, 136102});
        form->b_importa_notaClick(form);
        const QString primeira =
            c.primeira.isEmpty()
                ? Q("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                    "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") + Chave(136240)
                : c.primeira;
        EXPECT_EQ(Log(), (QStringList{primeira, Q("Não foi gerado Entrada para a Chave de acesso: ") + Chave(136240),
                                      Q("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") +
                                          Chave(136102)}));
    }
    // Rows not authorised are passed over silently.
    form->btnLocalizaClick(form);
    Marca({136108, 136102});
    form->b_importa_notaClick(form);
    // The single line is the version refusal of 136102. The cancelled 136108 was ticked as well
    // and left no trace.
    EXPECT_EQ(Log().size(), 1);
}

TEST_F(AbaXml, RefusalsOfOneDocumentEndTheRun) {
    AbreXml();
    // For 136105 the version message carries no key, while the NF-e 136102 in the test above gets
    // it with the key at the end.
    struct Caso {
        int id;
        QString linha;
    } casos[] = {
        {136105, Q("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!")},
        {136110, Q("Fornecedor não cadastrado! Chave de Acesso: ") + Chave(136110)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Reloads the list so that the tick of the previous case does not take part in this run.
        form->btnLocalizaClick(form);
        Marca({c.id});
        form->b_importa_notaClick(form);
        EXPECT_EQ(Log(), QStringList{c.linha});
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
    }
    // A malformed CT-e: the reader's error with the key.
    form->btnLocalizaClick(form);
    Marca({136106});
    form->b_importa_notaClick(form);
    ASSERT_EQ(Log().size(), 1);
    // Only the two ends of the message are checked, since the middle is the text of the XML
    // reader.
    EXPECT_TRUE(Log()[0].startsWith(Q("Erro ao importar XML: "))) << Log()[0].toStdString();
    EXPECT_TRUE(Log()[0].endsWith(Q(" - Chave de Acesso: ") + Chave(136106, true)));
    // A note of the key entered meanwhile: its number and entry date.
    form->btnLocalizaClick(form);
    // The note is inserted after the search and before the tick. A search would already hide a
    // document that has a note, so this reaches the check that the import makes for itself on a
    // row still in the list.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_entrada, "
          "chave_acesso_nfe, situacao, origem) VALUES (136190, 1360, 136101, '1', DATE '2026-12-20', '%1', 'A', 'M')")
            .arg(Chave(136101)));
    Marca({136101});
    form->b_importa_notaClick(form);
    // The message spans several lines, so the whole text is compared and not the list of log
    // lines.
    EXPECT_EQ(form->redtResultado->Text().trimmed(),
              Q("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: 136101\n"
                "Data de Entrada: 20/12/2026\nChave de Acesso: ") +
                  Chave(136101));
    // A stored NF-e whose protocol denies its use: refused before any screen reads it.
    Run(Q("UPDATE kaldo_fis.mde_xmlnfe SET arquivo_xml = replace(arquivo_xml, '<cStat>100', '<cStat>110') "
          "WHERE id_mde_xmlnfe = 136102"));
    form->btnLocalizaClick(form);
    Marca({136102});
    form->b_importa_notaClick(form);
    // The same document is refused for its version when its protocol is untouched, as in the test
    // of the skipped rows. Here the protocol error comes instead, so the protocol is examined
    // before the version. The key appears twice: once in the reason and once in the suffix added
    // to import errors.
    EXPECT_EQ(Log(), QStringList{Q("Erro ao importar XML: O XML da chave de acesso ") + Chave(136102) +
                                 Q(" não pode ser importado: o protocolo não é de uso autorizado (situação \"110\"). - "
                                   "Chave de Acesso: ") +
                                 Chave(136102)});
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
}

TEST_F(AbaXml, AnNfe400AndCte300And400ReachTheMappingScreenWithCompanyStateKeyAndSpecies) {
    Run(Q("UPDATE kaldo_fis.empresa SET uf = 'MT' WHERE codigo_empresa = 1360"));
    // The expected supplier is found through the entity's CNPJ, and the lowest code is taken in
    // case several suppliers share it.
    const QString fornecedor = Valor(Q("SELECT min(f.codigo_fornecedor) FROM kaldo_mat.fornecedor f JOIN kaldo_ven.entidade e "
                                       "ON e.id_entidade = f.id_entidade WHERE e.cpf_cnpj = '12345678000195'"));
    AbreXml();
    struct Caso {
        int id;
        const char* especie;
    } casos[] = {{136101, "NFE"}, {136103, "CTE"}, {136104, "CTE"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        form->btnLocalizaClick(form);
        Marca({c.id});
        // Read before the run, because the run reloads the list and the document may no longer be
        // the current row.
        const QString chave = Campo(c.id, "chave");
        // Registered before the click because the modal opens inside b_importa_notaClick and
        // returns only once it is closed. The handler runs within this same pass of the loop, so
        // the locals it captures by reference are still alive.
        ui.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t) {
            EXPECT_EQ(t.CodigoEmpresa, 1360);
            EXPECT_EQ(t.UfEmpresa, Q("MT"));
            EXPECT_EQ(t.nChaveAcesso, chave);
            EXPECT_EQ(t.nEspecie, Q(c.especie));
            EXPECT_EQ(t.CNPJEmitente, Q("12345678000195"));
            // The supplier code is checked for the NF-e alone; for the CT-e the issuer's CNPJ
            // above is what is compared.
            if (QLatin1String(c.especie) == QLatin1String("NFE")) {
                EXPECT_EQ(QString::number(t.codigo_fornecedor), fornecedor);
            }
            t.Close();
        });
        form->b_importa_notaClick(form);
        // Confirms that the screen really opened, without which none of the expectations in the
        // handler would have run.
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
        // The run's closing search cleared the log.
        EXPECT_TRUE(Log().isEmpty());
    }
    // The cleanup script does not touch the company, so the state changed at the start has to be
    // set back here.
    Run(Q("UPDATE kaldo_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 1360"));
}

TEST_F(AbaXml, TheVersionOfAnNfeIsFoundInItsTextAndOfACteInItsAttribute) {
    // The first two NF-e texts fix an order of preference that does not follow position: 4.00 is
    // chosen over an earlier 3.10, yet 2.00 is chosen over a later 4.00. A CT-e is read as XML, by
    // the attribute of its root.
    struct Caso {
        const char* especie;
        const char* texto;
        const char* versao;
    } casos[] = {
        {"NFE", "<NFe versao=\"3.10\"/><x versao=\"4.00\"/>", "4.00"},
        {"NFE", "<NFe versao=\"2.00\"/><x versao=\"4.00\"/>", "2.00"},
        {"NFE", "<NFe versao=\"3.10\"/>", "3.10"},
        {"NFE", "<NFe/>", "antes"},
        {"CTE", "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"/>", "4.00"},
        {"CTE", "<cteProc/>", "antes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // A marker set before the call. Where no version is found the argument must come back
        // untouched, so the caller's previous value survives.
        QString versao = Q("antes");
        form->VersaoXml(Q(c.texto), Q(c.especie), versao);
        EXPECT_EQ(versao, Q(c.versao));
    }
    QString versao;
    // A CT-e text that cannot be parsed raises an exception and does not just leave the version
    // unset; the import turns such an error into a log line with the key.
    EXPECT_THROW(form->VersaoXml(Q("<cteProc"), Q("CTE"), versao), Exception);
}

// ====================================================================== Multi CT-e

namespace {

// Takes over the loading and cleanup of AbaXml but works on the Multi CT-e query. Linha, Campo and
// Marca still read the XML tab's query, so they are of no use for the rows of this tab.
class AbaMultiCte : public AbaXml {
protected:
    void AbreMultiCte() {
        Mostra();
        form->pgPrincipal->SetActivePage(form->tsMultiCte);
        form->btnLocalizaClick(form);
    }
    TQuery* M() { return form->Q_MultiCTE; }
    // Hides the base class's method and does not override it: Linha, defined in the base, keeps
    // calling the other one. An id can occur twice here, as main and complementary rows are
    // numbered in separate tables.
    QList<int> Ids() {
        QList<int> r;
        for (M()->First(); !M()->Eof(); M()->Next()) r << M()->FieldByName(Q("id_item_multicte"))->AsInteger();
        return r;
    }
    // Imports the row of that id and type and gives the error stored in it.
    QString Importa(int id, bool complementar = false) {
        // Searching first makes the import start from what the test has just changed in the
        // database.
        form->btnLocalizaClick(form);
        bool achou = false;
        // A Locate by id is not enough, since main row 136101 and complementary row 136101 share
        // their number. The type decides, and the break leaves the cursor on the row that the
        // import button will use.
        for (M()->First(); !M()->Eof(); M()->Next())
            if (M()->FieldByName(Q("id_item_multicte"))->AsInteger() == id &&
                (M()->FieldByName(Q("TIPO"))->AsString() == Q("MultiCTe Complementar")) == complementar) {
                achou = true;
                break;
            }
        EXPECT_TRUE(achou) << id;
        if (!achou) return {};
        form->btnImportarMultiCTEClick(form);
        // The error is read back from the row's own table and not from the screen, which proves
        // that it was stored.
        return Valor(Q("SELECT cte_log_erros FROM kaldo_ven.%1 WHERE %2 = %3")
                         .arg(complementar ? Q("multicte_complementar") : Q("item_multicte"))
                         .arg(complementar ? Q("id_multicte_complementar") : Q("id_item_multicte"))
                         .arg(id));
    }
    // The values go into the SQL as they are, without quotes, so they must be numbers or NULL. The
    // tests pass 0 for a setting that is not configured.
    void Parametros(const char* categoria, const char* comp, const char* conta, const char* objeto) {
        Run(Q("UPDATE kaldo_ven.parametros SET multicte_categoria = %1, multicte_comp_categoria = %2, multicte_conta_contabil = %3, "
              "multicte_objeto_custo = %4 WHERE codigo_empresa = 1360")
                .arg(Q(categoria), Q(comp), Q(conta), Q(objeto)));
    }
};

// Also the answer when the category is set but the account is missing, as the test of the refusals
// shows.
const char* const kCategoria = "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\n"
                               "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".";

} // namespace

TEST_F(AbaMultiCte, ListsThePlatformsUnfinishedCteWithTheirNotesAndTheComplementaryOnesTheServerReceived) {
    AbreMultiCte();
    // The second 136101 is the complementary row, whose id comes from another table.
    EXPECT_EQ(Ids(), (QList<int>{136104, 136103, 136102, 136101, 136101}));
    ASSERT_TRUE(M()->Locate(Q("id_item_multicte"), 136104));
    EXPECT_EQ(M()->FieldByName(Q("documento_nota_entrada"))->AsString(), Q("128"));
    EXPECT_EQ(M()->FieldByName(Q("situacao_nota_entrada"))->AsString(), Q("F"));
    EXPECT_EQ(M()->FieldByName(Q("DESCRICAO_CTE_SITUACAO"))->AsString(), Q("Autorizada"));
    M()->Last();
    EXPECT_EQ(M()->FieldByName(Q("TIPO"))->AsString(), Q("MultiCTe Complementar"));
    EXPECT_EQ(form->view_MultiCTE->Bands()->Items(1)->Caption(), Q("Nota Entrada"));
    // A complementary CT-e the server has not received is not listed.
    Run(Q("DELETE FROM kaldo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 136104"));
    form->btnLocalizaClick(form);
    // The complementary row carries the key of received document 136104, so deleting that document
    // removes it. The main row 136104 is a different record that merely has the same number, and
    // it stays.
    EXPECT_EQ(Ids(), (QList<int>{136104, 136103, 136102, 136101}));
}

// Walks through the checks in the order the import makes them: automatic taxes on, emission not
// before their activation, category and account, cost object, and then the XML itself. Each step
// settles one condition so that the next refusal appears, so the order of the statements matters.
TEST_F(AbaMultiCte, EachRefusalIsStoredInTheRowsOwnTable) {
    AbreMultiCte();
    // Automatic taxes off.
    EXPECT_EQ(Importa(136101), Q("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"));
    // Emitted the day before the activation; on the day it goes on to the category.
    Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day'"));
    EXPECT_EQ(Importa(136101), Q("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"));
    // The activation is now at 20:00 of the current day. A document emitted earlier that day is
    // accepted, because the day is compared and not the hour.
    Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = date_trunc('day', LOCALTIMESTAMP(0)) + interval '20 hours'"));
    EXPECT_EQ(Importa(136101), Q(kCategoria));
    // A configured account is needed for any category to be read.
    Parametros("9150", "9151", "13601", "0");
    // The parameters now name account 13601, but the account itself does not exist yet, and the
    // category is still reported as missing.
    EXPECT_EQ(Importa(136101), Q(kCategoria));
    Run(Q("INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
          "VALUES (13601, 1360, '13601', 'Fretes', 1)"));
    // The account just inserted requires a cost centre, so the cost object, set to 0 above,
    // becomes the next obstacle.
    EXPECT_EQ(Importa(136101), Q("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\n"
                                 "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> "
                                 "\"Objeto de Custo\"."));
    // The complementary row takes its own category: 0 refuses it though the main one is set.
    Parametros("9150", "0", "13601", "0");
    EXPECT_EQ(Importa(136101, true), Q(kCategoria));
    EXPECT_EQ(Valor(Q("SELECT cte_log_erros FROM kaldo_ven.item_multicte WHERE id_item_multicte = 136101")).left(22),
              Q("Não foi configurado um"));
    Parametros("0", "9151", "13601", "0");
    EXPECT_EQ(Importa(136101), Q(kCategoria));
    // With an account that does not require a cost centre the cost object may stay 0, and the
    // import gets as far as the XML.
    Run(Q("UPDATE kaldo_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 13601"));
    // Past the configuration: a row without XML, and a CT-e 2.00 whose readable refusal is kept.
    EXPECT_EQ(Importa(136101, true),
              Q("Erro ao importar XML do CTe: Chave de Acesso: ") + Chave(136104, true) + Q(" não encontrada!"));
    Parametros("9150", "9151", "0", "0");
    // Both categories are set and the account is 0: the message is again the one about the
    // category.
    EXPECT_EQ(Importa(136102), Q(kCategoria));
    Parametros("9150", "9151", "13601", "0");
    EXPECT_EQ(Importa(136102), Q("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"));
    // The refusal is shown in the screen's log as well as stored in the row.
    EXPECT_EQ(form->redtResultado->Lines()->ToStringList().last(),
              Q("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"));
    // A CT-e 3.00 whose protocol does not authorise it, or that has none, is refused before the mapping screen reads it.
    const QString chave = Chave(136103, true);
    Run(Q("UPDATE kaldo_ven.item_multicte SET cte_xml = replace(cte_xml, '<cStat>100</cStat>', '<cStat>110</cStat>') "
          "WHERE id_item_multicte = 136101"));
    EXPECT_EQ(Importa(136101), Q("Erro ao importar XML: O XML da chave de acesso ") + chave +
                                   Q(" não pode ser importado: o protocolo não é de uso autorizado (situação \"110\"). - "
                                     "Chave de Acesso: ") +
                                   chave);
    // Takes out the whole protocol element, where the case before changed its status from 100 to
    // 110. The two faults have separate messages.
    Run(Q("UPDATE kaldo_ven.item_multicte SET cte_xml = regexp_replace(cte_xml, '<protCTe.*</protCTe>', '') "
          "WHERE id_item_multicte = 136101"));
    EXPECT_EQ(Importa(136101), Q("Erro ao importar XML: O XML da chave de acesso ") + chave +
                                   Q(" não pode ser importado: não contém o protocolo de autorização (protCTe). - "
                                     "Chave de Acesso: ") +
                                   chave);
    // None of the refusals may leave a note behind for this key.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada WHERE chave_acesso_nfe = '%1'").arg(chave)), Q("0"));
    // The panel shown while a note is generated must be hidden again after a failed import too.
    EXPECT_FALSE(form->pnlGerandoNota->Visible());
}

TEST_F(AbaMultiCte, TheColumnsFillTheWidthAndTheErrorDropsItsWholeTextDownFromItsButtonOnEveryRow) {
    AbreMultiCte();
    TcxGridDBBandedTableView* v = form->view_MultiCTE;
    EXPECT_TRUE(v->OptionsView()->ColumnAutoWidth());
    EXPECT_EQ(v->GetColumnByFieldName(Q("CTE_CHAVE_ACESSO"))->MinWidth(), 320);
    TcxGridColumn* erro = v->GetColumnByFieldName(Q("CTE_LOG_ERROS"));
    ASSERT_NE(erro->PropertiesAs<TcxBlobEditProperties>(), nullptr);
    EXPECT_TRUE(erro->Properties()->ReadOnly());
    EXPECT_EQ(erro->Options()->ShowEditButtons(), isebAlways);
    // With the automatic taxes off this import is sure to fail, which gives the row a text to
    // show.
    const QString texto = Importa(136101);
    ASSERT_FALSE(texto.isEmpty());
    int linha = -1;
    // The row is found by its error text because the id does not identify it. No search follows
    // the import, so the grid must already hold the stored error.
    for (int i = 0; i < v->ViewData()->RowCount(); ++i)
        if (VarToStr(v->ViewData()->Rows(i).Values(erro->Index())) == texto) linha = i;
    ASSERT_GE(linha, 0);
    ASSERT_TRUE(vcl::test::ClickButton(ui.robot, v, linha, erro).Ok());
    EXPECT_TRUE(v->MemoDroppedDown());
    EXPECT_EQ(v->MemoDropDownText(), texto);
}

TEST_F(AbaMultiCte, PositioningOpensTheXmlTabByKeyOrTheNotesTabAndAnOpenNote) {
    AbreMultiCte();
    // Search settings as a user might have left them. Positioning by key needs a search of its own
    // and must put these back, which the checks below compare one by one.
    form->ComboCampo->SetItemIndex(4);
    form->ComboOperador->SetItemIndex(6);
    form->Word_Search->SetText(Q("Fornecedora"));
    // Without a note: the received document of the key, whatever the period.
    ASSERT_TRUE(M()->Locate(Q("id_item_multicte"), 136101));
    form->btnPosicinarInconcistenciaClick(form);
    EXPECT_EQ(form->pgPrincipal->ActivePage(), form->tsImportacaoXML);
    // Row 136101 of this tab carries the key of received document 136103, and that is the one
    // document left in the list.
    ASSERT_EQ(form->Q_ImportaXML->RecordCount(), 1);
    EXPECT_EQ(form->Q_ImportaXML->FieldByName(Q("chave"))->AsString(), Chave(136103, true));
    EXPECT_EQ(form->ComboCampo->ItemIndex(), 4);
    EXPECT_EQ(form->ComboOperador->ItemIndex(), 6);
    EXPECT_EQ(form->Word_Search->Text(), Q("Fornecedora"));
    // The word is cleared so that it does not filter the searches that follow; field and operator
    // stay as chosen.
    form->Word_Search->SetText(QString());
    // A closed note: the notes tab shows it, nothing opens.
    form->pgPrincipal->SetActivePage(form->tsMultiCte);
    form->btnLocalizaClick(form);
    ASSERT_TRUE(M()->Locate(Q("id_item_multicte"), 136104));
    // A double click on the row does the same as the positioning button. No modal is registered
    // before it, so a note that opened would be an unexpected one.
    form->view_MultiCTEDblClick(form);
    EXPECT_EQ(form->pgPrincipal->ActivePage(), form->tsNotasEntrada);
    EXPECT_EQ(Chaves(), QList<int>{136016});
    EXPECT_TRUE(ui.Done());
    // An open note is opened for editing.
    form->pgPrincipal->SetActivePage(form->tsMultiCte);
    form->btnLocalizaClick(form);
    ASSERT_TRUE(M()->Locate(Q("id_item_multicte"), 136103));
    bool aberta = false;
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Set inside the handler and checked after the click, so it stays false both when no
        // screen opens and when a different note is opened.
        aberta = form->Q_Nota_Entrada->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger() == 136011;
        // Left unchanged.
        form->Q_Nota_Entrada->Cancel();
        d.Close();
    });
    form->btnPosicinarInconcistenciaClick(form);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(form->ComboCampo->ItemIndex(), 4);
}

// ====================================================================== pictures

namespace {

// The skip macro returns from this helper and not from the test that called it, so the call should
// stay the last statement of a test. When the variable is unset the test is reported as skipped,
// even though its earlier steps ran.
void Foto(TF_Nota_Entrada_Novo* form, const char* arquivo) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromLatin1(arquivo)));
}

} // namespace

TEST_F(AbaXml, ScreenshotOfTheXmlTabWithEveryColourAndALog) {
    AbreXml();
    Marca({136101, 136102});
    // Writes the line straight to the log so that the picture has one; the ticked rows are both
    // NF-e and would not cause it.
    form->ExibeLog(Q("Não é permitido selecionar NF-e e CTe simultaneamente!"), clRed);
    ASSERT_EQ(Ids().size(), 10);
    Foto(form, "notas_entrada_importacao_xml.png");
}

TEST_F(AbaMultiCte, ScreenshotOfTheMultiCteTabWithAStoredError) {
    AbreMultiCte();
    // Stores a refusal in the row, so the picture has an error to show in its column.
    ASSERT_FALSE(Importa(136101).isEmpty());
    form->tsMultiCte->SetTabVisible(true);
    form->pgPrincipal->SetActivePage(form->tsMultiCte);
    Foto(form, "notas_entrada_multicte.png");
}
