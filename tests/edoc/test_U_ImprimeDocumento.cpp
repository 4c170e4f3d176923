// The document-model screen: the models the user's groups reach, the
// parameter controls, report models on their pipelines, word-processor
// models merged one document per record, and the two methods without screen.
#include "edoc/dialogs/U_ImprimeDocumento.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/print/Report.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/ReportPreview.h"
#include "platform/print/ReportTemplate.h"
#include "platform/sys/Clock.h"
#include "platform/sys/OfficeDocs.h"
#include "platform/sys/Zip.h"
#include "tests/edoc/CancelamentoFixture.h"
#include "tests/support/DbFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <iostream>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");

// Builds a small OpenDocument package with the mimetype entry first, as the format asks. The body
// goes into the XML as it stands, so a merge tag must be passed escaped: &lt;&lt;NOME&gt;&gt; is
// what the document reads as <<NOME>>.
QByteArray Odt(const QString& corpo) {
    return WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                     {"content.xml", ("<office:document-content><office:body><office:text><text:p>" + corpo +
                                      "</text:p></office:text></office:body></office:document-content>")
                                         .toUtf8()}});
}

// Gives the raw XML of content.xml. A file that cannot be opened, or a package without that entry,
// gives an empty array, so the contains() checks fail plainly instead of crashing.
QByteArray Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const TZipEntry& e : ReadZip(f.readAll()))
        if (e.Name == "content.xml") return e.Data;
    return {};
}

// Sets up two document groups: folder 10 belongs to the group of the session's user, folder 20 to
// a group that holds only another user. Models land in folder 10 unless a test says otherwise, so
// they are reachable by default.
class ModeloTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo.modelo_documento_parametro, kaldo.modelo_documento_query, kaldo.modelo_documento, "
             "kaldo.grupo_documento_pasta, kaldo.grupo_documento_usuario, kaldo.grupo_documento CASCADE");
        Exec("INSERT INTO kaldo.grupo_documento VALUES (1, 'Contratos'), (2, 'Diretoria')");
        Exec("INSERT INTO kaldo.grupo_documento_pasta VALUES (10, 1, 'Vendas'), (20, 2, 'Sigilo')");
        // Membership is stored under the database user's name in upper case, so the tests work
        // under whatever account runs them.
        Exec("INSERT INTO kaldo.grupo_documento_usuario VALUES (1, upper(session_user)), (2, 'OUTRO')");
        form = nullptr;
        tela = CreateForm<TF_ImprimeDocumento>(nullptr);
        F_ImprimeDocumento = tela;
        tela->Show();
    }
    // The screen is deleted while the base fixture is still up. The print runner is reset because
    // the one installed by Spooler() captures this fixture and would otherwise outlive it.
    void TearDown() override {
        delete tela;
        SetPrintCommandRunner({});
        EdocTest::TearDown();
    }
    // Stores the row first and then its content through a bound blob parameter, so arbitrary bytes
    // never have to be written into SQL text.
    void Modelo(int id, const QString& tipo, const QString& arquivo, const QByteArray& modelo, int pasta = 10,
                const QString& descricao = QStringLiteral("Contrato de Venda")) {
        Insert(*db, "kaldo.modelo_documento", {{"id_modelo_documento", id}, {"descricao", descricao}, {"tipo", tipo},
                                               {"nome_arquivo", arquivo}, {"id_grupo_documento_pasta", pasta}});
        TParams p;
        p.CreateParam(ftBlob, "M", ptInput).SetAsBlob(modelo);
        p.CreateParam(ftInteger, "ID", ptInput).SetAsInteger(id);
        db->Execute("UPDATE kaldo.modelo_documento SET modelo = :M WHERE id_modelo_documento = :ID", &p);
    }
    // With pesquisa at 1 the query serves a parameter's search and returns CODIGO and NOME. At 0
    // it supplies the data for the merge or the report.
    void Consulta(int id, int modelo, const QString& nome, const QString& sql, int pesquisa = 0) {
        Insert(*db, "kaldo.modelo_documento_query", {{"id_modelo_documento_query", id}, {"id_modelo_documento", modelo},
                                                     {"nome", nome}, {"comando_sql", sql}, {"pesquisa", pesquisa}});
    }
    // A parameter with a search needs pesquisa at 1 and, in consulta, the id of its search query.
    // With interno at 1 no control is made for it on the screen.
    void Parametro(int modelo, const QString& nome, const QString& tipo, int ordem, const Variant& padrao = {},
                   int pesquisa = 0, int interno = 0, const Variant& consulta = {}) {
        Insert(*db, "kaldo.modelo_documento_parametro",
               {{"id_modelo_documento", modelo}, {"nome", nome}, {"label", "Rótulo " + nome}, {"tipo", tipo},
                {"valor_default", padrao}, {"tamanho", 120}, {"ordem", ordem}, {"pesquisa_descricao", pesquisa},
                {"parametro_interno", interno}, {"id_modelo_documento_query", consulta}});
    }
    // Types the code and presses Enter. The result returned is that of the key press alone;
    // whether a model was found shows in lblDocumento.
    vcl::test::ActionResult Escolhe(int modelo) {
        ui.robot.TypeOver(tela->edtDocumento, QString::number(modelo));
        return ui.robot.PressKey(tela->edtDocumento, VK_RETURN);
    }
    // A fake office converter: copies its input as OUTDIR/BASE.FORMAT.
    void Conversor() {
        // The script walks the arguments until one is left, which it takes as the input file. With
        // --convert-to pdf and an input of termo.odt it writes termo.pdf into the output folder,
        // with the content unchanged.
        const QString fake = dir.filePath("soffice");
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfmt=\"\"; out=\"\"; while [ $# -gt 1 ]; do case \"$1\" in --convert-to) fmt=$2;; "
                "--outdir) out=$2;; esac; shift; done\nb=$(basename \"$1\"); cp \"$1\" \"$out/${b%.*}.$fmt\"\n");
        f.close();
        // The script must be closed and made executable before the setting points the application
        // to it.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteSetting("Software\\Kaldo\\Office", "Conversor", fake);
    }
    // lp and lpstat: every job done at once; the files printed are kept.
    QStringList impressos;
    // The file name is added before the reply is built, so the first job is Epson-1. Any other
    // command succeeds with empty output.
    void Spooler() {
        SetPrintCommandRunner([this](const QString& prog, const QStringList& args, const QByteArray&, QByteArray& out,
                                     QByteArray&) {
            if (prog == "lp") {
                impressos << QFileInfo(args.last()).fileName();
                out = QStringLiteral("request id is Epson-%1 (1 file(s))\n").arg(impressos.size()).toUtf8();
            }
            return 0;
        });
    }
    TF_ImprimeDocumento* tela = nullptr;
};

} // namespace

TEST_F(ModeloTest, AModelOutsideTheUsersGroupsIsNotFound) {
    Modelo(4, "D", "contrato.odt", Odt("x"));
    Modelo(5, "D", "sigilo.odt", Odt("x"), 20);
    EXPECT_TRUE(Escolhe(4).Ok());
    EXPECT_EQ(tela->lblDocumento->Caption(), "Contrato de Venda");
    // Expected dialogs are registered before the action that opens them, because the dialog comes
    // up while the action is still running.
    ui.ExpectMessage(mtWarning, "Atenção! Documento não localizado. Por favor verifique.");
    Escolhe(5);
    // A refused code also drops the previous choice: the label no longer shows model 4.
    EXPECT_EQ(tela->lblDocumento->Caption(), "<Nenhum>");
    // The search offers only the models the user reaches.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(p.Query->Fields()[0]->AsInteger(), 4);
        // The handler has to close the dialog itself, as the click that opened it returns only
        // after that.
        ui.robot.Click(p.B_Cancela);
    });
    EXPECT_TRUE(ui.robot.Click(tela->btnDocumento).Ok());
}

TEST_F(ModeloTest, ParameterControlsFollowKindsDefaultsSearchesAndTheScreenHeight) {
    Modelo(4, "D", "contrato.odt", Odt("x"));
    Consulta(1, 4, "PESQ_CLIENTE", "SELECT 7 CODIGO, 'Mercado Sete' NOME", 1);
    Parametro(4, "CLIENTE", "Caracter", 1, "7", 1, 0, 1);
    Parametro(4, "VALOR", "Numérico", 2, "10,5");
    Parametro(4, "DATA_BASE", "Data", 3, "01/01/2020");
    Parametro(4, "ROMANEIOS", "Lista de Valores", 4, {}, 1, 0, 1);
    Parametro(4, "SEGREDO", "Caracter", 5, "x", 0, 1);
    // Fixes today's date. DATA_BASE has 01/01/2020 stored as its default, but the table below
    // expects 17/12/2026: a date parameter starts at the current day. The clock is released
    // straight after the choice so the fixed date does not reach other tests.
    SetClockSource([] { return EncodeDate(2026, 12, 17); });
    ASSERT_TRUE(Escolhe(4).Ok());
    SetClockSource({});
    FotoTela(*tela, "F_ImprimeDocumento.png");
    // busca tells whether a search button must exist and descricao whether a description label
    // must. ROMANEIOS has the first without the second: a list of values gets a search but no
    // description.
    struct Caso {
        const char* nome;
        const char* classe;
        const char* texto;
        bool busca;
        bool descricao;
    } casos[] = {
        {"CLIENTE", "TEdit", "7", true, true},
        {"VALOR", "TEdit", "10,5", false, false},
        {"DATA_BASE", "TDateEdit", "17/12/2026", false, false},
        {"ROMANEIOS", "TMemo", "", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Controls are found by name: the input has the parameter's own name, and the label,
        // search button and description add the prefixes lbl, psq and lblPsq. Renaming any of them
        // breaks this lookup.
        auto* w = dynamic_cast<TWinControl*>(tela->FindComponent(c.nome));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QString::fromLatin1(w->ClassName()), c.classe);
        EXPECT_EQ(w->Text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(w->Left(), 104);
        EXPECT_EQ(tela->FindComponent(QStringLiteral("psq") + c.nome) != nullptr, c.busca);
        // A flat button shows only its glyph: the search one.
        if (auto* psq = dynamic_cast<TSpeedButton*>(tela->FindComponent(QStringLiteral("psq") + c.nome))) {
            EXPECT_EQ(psq->Glyph()->IconName(), "system-search");
        }
        EXPECT_EQ(tela->FindComponent(QStringLiteral("lblPsq") + c.nome) != nullptr, c.descricao);
        auto* l = dynamic_cast<TLabel*>(tela->FindComponent(QStringLiteral("lbl") + c.nome));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Caption(), QStringLiteral("Rótulo ") + c.nome);
    }
    // SEGREDO is internal, so it gets no control and takes no room in the heights checked below.
    EXPECT_EQ(tela->FindComponent("SEGREDO"), nullptr);
    EXPECT_EQ(tela->btnDocumento->Glyph()->IconName(), "system-search");
    EXPECT_EQ(tela->ImageList1->Count(), 1);
    // Four visible parameters take 25 each, and 28 comes on top: 25 + 100 + 28 = 153 for the group
    // and 145 + 100 + 28 = 273 for the form. The sixty plain edits further down add no such extra.
    EXPECT_EQ(tela->gbParametros->Height(), 25 + 4 * 25 + 28);
    EXPECT_EQ(tela->Height(), 145 + 4 * 25 + 28);
    // The typed code's description comes from the search SQL.
    EXPECT_EQ(dynamic_cast<TLabel*>(tela->FindComponent("lblPsqCLIENTE"))->Caption(), "");
    // The default value 7 alone does not fill in the description. Focus has to enter the control
    // and leave it again for the search to run.
    ui.robot.Focus(dynamic_cast<TWinControl*>(tela->FindComponent("CLIENTE")));
    ui.robot.Focus(dynamic_cast<TWinControl*>(tela->FindComponent("VALOR")));
    EXPECT_EQ(dynamic_cast<TLabel*>(tela->FindComponent("lblPsqCLIENTE"))->Caption(), "Mercado Sete");

    // Many parameters: the form stops growing at the screen's height less 70.
    Modelo(6, "D", "longo.odt", Odt("x"));
    for (int i = 1; i <= 60; ++i) Parametro(6, QStringLiteral("P%1").arg(i), "Caracter", i);
    ASSERT_TRUE(Escolhe(6).Ok());
    EXPECT_LE(tela->Height(), Screen->Height() - 70);
    // Only the form is capped. The group keeps its full height, 25 + 60 * 25 = 1525.
    EXPECT_EQ(tela->gbParametros->Height(), 25 + 60 * 25);
}

// Both codes in the search contain quotes: O'Brien, and x' OR '1'='1 once the doubled quotes are
// read. FILTRO keeps its default "ok", which must turn up behind each name found.
TEST_F(ModeloTest, TypedValuesReachTheSearchAsBindsNeverAsSql) {
    Modelo(4, "D", "contrato.odt", Odt("x"));
    // The search names another parameter: its value is bound.
    Consulta(1, 4, "PESQ", "SELECT v.c CODIGO, v.n || ' ' || :FILTRO NOME FROM (VALUES ('O''Brien', 'Irlandês'), "
                           "('x'' OR ''1''=''1', 'Injeção')) v(c, n)",
             1);
    Parametro(4, "FILTRO", "Caracter", 1, "ok");
    Parametro(4, "NOME", "Caracter", 2, {}, 1, 0, 1);
    ASSERT_TRUE(Escolhe(4).Ok());
    auto* nome = dynamic_cast<TWinControl*>(tela->FindComponent("NOME"));
    auto* desc = dynamic_cast<TLabel*>(tela->FindComponent("lblPsqNOME"));
    auto* filtro = dynamic_cast<TWinControl*>(tela->FindComponent("FILTRO"));
    ui.robot.TypeOver(nome, "O'Brien");
    ui.robot.Focus(filtro);
    EXPECT_EQ(desc->Caption(), "Irlandês ok");
    // Pasted between quotes in a statement, this text would turn into a condition. Bound as a
    // value it equals neither code, so the description is emptied, which also shows that "Irlandês
    // ok" does not linger from the previous search.
    ui.robot.TypeOver(nome, "' OR '1'='1");
    ui.robot.Focus(filtro);
    EXPECT_EQ(desc->Caption(), "");
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // The dialog lists both rows although the text in the control matches neither, so that
        // text does not narrow the list.
        EXPECT_EQ(p.Query->RecordCount(), 2);
        EXPECT_EQ(p.Query->Fields()[1]->AsString(), "Irlandês ok");
        ui.robot.Click(p.B_OK);
    });
    EXPECT_TRUE(ui.robot.Click(dynamic_cast<TControl*>(tela->FindComponent("psqNOME"))).Ok());
    // Accepting the dialog puts the CODIGO of the current row, here the first, into the control in
    // place of what was typed.
    EXPECT_EQ(nome->Text(), "O'Brien");
}

TEST_F(ModeloTest, ListLinesGoToClausulaInUnderTheirOrderAsText) {
    Modelo(4, "D", "contrato.odt", Odt("&lt;&lt;ROMANEIOS&gt;&gt;"));
    // The order, 7, doubles as the key of the list in clausula_in, and the data query below reads
    // it back with chave = 7. Change one and the other must follow.
    Parametro(4, "ROMANEIOS", "Lista de Valores", 7);
    Consulta(2, 4, "DADOS",
             "SELECT string_agg(caracter, ',' ORDER BY caracter) ROMANEIOS FROM kaldo.clausula_in WHERE chave = 7");
    ASSERT_TRUE(Escolhe(4).Ok());
    auto* m = dynamic_cast<TMemo*>(tela->FindComponent("ROMANEIOS"));
    // Two lines become two rows in the text column caracter, which the query joins again as
    // "1001,1002" for the tag.
    m->SetText("1001\r\n1002");
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    EXPECT_EQ(ContaLista(7), 2);
    // This is an ASSERT because the next lines read the first element, which must exist.
    ASSERT_EQ(tela->DocOpenOffice.size(), 1u);
    EXPECT_TRUE(Conteudo(tela->DocOpenOffice[0]).contains("<text:p>1001,1002</text:p>"))
        << Conteudo(tela->DocOpenOffice[0]).toStdString();
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, "open");
}

TEST_F(ModeloTest, AReportModelIsPreviewedOnItsPipelines) {
    TReportTemplate t;
    TTemplateBand b;
    b.Kind = TTemplateBandKind::Detail;
    // The band finds its data by name: query CLIENTES is offered as the pipeline RBpp_CLIENTES, on
    // a dataset called RBqry_CLIENTES.
    b.Pipeline = "RBpp_CLIENTES";
    TTemplateComponent c;
    c.Kind = TTemplateKind::DataField;
    c.Name = "nome";
    c.Field = "NOME";
    b.Components.push_back(c);
    t.Bands.push_back(b);
    Modelo(8, "R", "", TemplateToJson(t));
    // One row is fixed and the other comes from the parameter. Finding "Bia" on the page shows
    // that the default of QUEM was bound to :QUEM.
    Consulta(3, 8, "CLIENTES", "SELECT n NOME FROM (VALUES ('Ana'), (:QUEM)) v(n) ORDER BY 1");
    Parametro(8, "QUEM", "Caracter", 1, "Bia");
    ASSERT_TRUE(Escolhe(8).Ok());
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        const TDisplayPage& page = p.Viewer->Report()->Document().Page(1);
        EXPECT_TRUE(page.HasText("Ana"));
        EXPECT_TRUE(page.HasText("Bia"));
        ui.robot.Click(p.B_Sair);
    });
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    EXPECT_TRUE(tela->NomesConsultas().isEmpty()) << "the run-time datasets are freed";
    EXPECT_EQ(tela->FindComponent("RBqry_CLIENTES"), nullptr);

    // A report model in another designer's format is refused.
    Exec("UPDATE kaldo.modelo_documento SET modelo = convert_to('object ppReport1: TppReport', 'UTF8') "
         "WHERE id_modelo_documento = 8");
    ui.ExpectMessageBox("Layout em formato não suportado nesta versão.", QString());
    // This refusal ends the click as failed, unlike the missing converter or missing model below,
    // where the message is shown and the click still counts as done.
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Failed());
}

TEST_F(ModeloTest, ThreeRecordsGiveThreeDocumentsAndNoDataQueryTheModelUnchanged) {
    // The stored name carries folders written with backslashes, and the body uses the tag twice,
    // so both the cleaning of the name and the replacement of every occurrence are covered.
    Modelo(4, "D", "..\\..\\outra\\contrato.odt", Odt("Eu, &lt;&lt;NOME&gt;&gt;, e &lt;&lt;NOME&gt;&gt;."));
    Consulta(2, 4, "DADOS", "SELECT n NOME FROM (VALUES ('Ana'), ('Bia'), ('Caio')) v(n) ORDER BY 1");
    ASSERT_TRUE(Escolhe(4).Ok());
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    ASSERT_EQ(tela->DocOpenOffice.size(), 3u);
    // The stored name keeps only its base name, in the private temporary folder.
    const QString pasta = tela->DiretorioTemp;
    // All documents but the last get a number counted from 0 behind the base name. The last keeps
    // the plain name, so three records give contrato0, contrato1 and contrato.
    EXPECT_EQ(tela->DocOpenOffice[0], pasta + "/contrato0.odt");
    EXPECT_EQ(tela->DocOpenOffice[1], pasta + "/contrato1.odt");
    EXPECT_EQ(tela->DocOpenOffice[2], pasta + "/contrato.odt");
    EXPECT_TRUE(Conteudo(tela->DocOpenOffice[0]).contains("Eu, Ana, e Ana."));
    EXPECT_TRUE(Conteudo(tela->DocOpenOffice[2]).contains("Eu, Caio, e Caio."));
    // Each merged document is opened separately, so the number of shell calls grows with the
    // number of records.
    EXPECT_EQ(ui.shellCalls.size(), 3u);

    Modelo(9, "D", "fixo.odt", Odt("sem dados &lt;&lt;NOME&gt;&gt;"));
    ASSERT_TRUE(Escolhe(9).Ok());
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    // The list holds one entry, not four: each run starts it afresh.
    ASSERT_EQ(tela->DocOpenOffice.size(), 1u);
    QFile f(tela->DocOpenOffice[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares whole packages byte by byte, so the file must be the stored model itself and not a
    // repacked copy. It relies on Odt() giving the same bytes for the same body.
    EXPECT_EQ(f.readAll(), Odt("sem dados &lt;&lt;NOME&gt;&gt;"));
}

TEST_F(ModeloTest, WithoutAConverterPrintingIsRefusedButViewingWorks) {
    // Points the setting at a path where no file was created, so the test does not depend on an
    // office suite being installed on the machine.
    WriteSetting("Software\\Kaldo\\Office", "Conversor", dir.filePath("nao-instalado"));
    Modelo(4, "D", "contrato.odt", Odt("x"));
    ASSERT_TRUE(Escolhe(4).Ok());
    ui.ExpectMessageBox(
        "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office "
        "ou OpenOffice",
        kAdvertencia);
    // Printing goes through the converter even for an .odt model, so it stops here; viewing the
    // same model below does not need it.
    EXPECT_TRUE(ui.robot.Click(tela->B_Imprime).Ok());
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    // A .doc model needs the converter even to be viewed.
    Modelo(5, "D", "antigo.doc", "\xD0\xCF\x11\xE0");
    ASSERT_TRUE(Escolhe(5).Ok());
    ui.ExpectMessageBox(
        "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office "
        "ou OpenOffice",
        kAdvertencia);
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    ui.ExpectMessageBox("Informe um modelo antes !!!", kAdvertencia);
    // A blank code leaves no model chosen, and the button answers with the message instead of
    // using model 5 from before.
    ui.robot.TypeOver(tela->edtDocumento, " ");
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
}

TEST_F(ModeloTest, BothMethodsWithoutScreenSetTheParametersAndPrintOrView) {
    Conversor();
    Spooler();
    Modelo(4, "D", "termo.odt", Odt("Romaneios &lt;&lt;R&gt;&gt;"));
    Parametro(4, "SEQUENCIAL_ROMANEIO", "Caracter", 1);
    // The query swaps the CR LF pair for a plus sign, so "1001+1002" in the document shows that a
    // line break inside a text parameter reaches the query whole.
    Consulta(2, 4, "DADOS", "SELECT replace(CAST(:SEQUENCIAL_ROMANEIO AS varchar), chr(13) || chr(10), '+') R");
    TParams params;
    params.CreateParam(ftString, "SEQUENCIAL_ROMANEIO", ptInput).SetAsString("1001\r\n1002");
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    // The model is chosen by its id and the parameter filled from params by name; nothing is typed
    // on the screen beforehand.
    tela->VisualizaDocumentoSemTela(params, tela->B_Visualiza, 4);
    ASSERT_EQ(tela->DocOpenOffice.size(), 1u);
    EXPECT_TRUE(Conteudo(tela->DocOpenOffice[0]).contains("Romaneios 1001+1002")) << Conteudo(tela->DocOpenOffice[0]).constData();
    EXPECT_TRUE(tela->NomesConsultas().isEmpty());

    ui.ExpectPrinterSetup(true);
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    // The button passed is B_Visualiza in this call too: the method, not the button, decides that
    // the document is printed.
    tela->ImprimeDocumentoSemTela(params, tela->B_Visualiza, 4);
    // The spooler receives the PDF made by the converter from termo.odt, as one job for the one
    // document.
    EXPECT_EQ(impressos, QStringList{"termo.pdf"});

    // A failed job is told before the end.
    SetPrintCommandRunner([](const QString& prog, const QStringList&, const QByteArray&, QByteArray&, QByteArray& err) {
        if (prog == "lp") err = "lp: printer not found";
        return prog == "lp" ? 1 : 0;
    });
    ui.ExpectPrinterSetup(true);
    // The text is matched by a predicate because only its start and lp's own message are fixed. It
    // names termo.odt, the merged document, although a PDF is what goes to the printer.
    ui.ExpectMessageBox("", kAdvertencia).TextMatching([](const QString& t) {
        return t.startsWith("Falha na impressão:\rtermo.odt: ") && t.contains("printer not found");
    });
    // The closing message still comes after a failed job, so it alone does not show that anything
    // was printed.
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    tela->ImprimeDocumentoSemTela(params, tela->B_Visualiza, 4);
}

// Measures and reports but sets no time limit, so a slow machine does not fail it. The only check
// is the count of documents: cem0 to cem98 plus cem, 100 in all.
TEST_F(ModeloTest, BenchmarkMergingOneHundredRecords) {
    Modelo(4, "D", "cem.odt", Odt("Cliente &lt;&lt;NOME&gt;&gt; código &lt;&lt;CODIGO&gt;&gt;"));
    Consulta(2, 4, "DADOS", "SELECT g CODIGO, 'Cliente ' || g NOME FROM generate_series(1, 100) g");
    ASSERT_TRUE(Escolhe(4).Ok());
    QElapsedTimer t;
    // The time covers the whole click, including the opening of the documents and the closing
    // message, and not the merge alone.
    t.start();
    ui.ExpectMessageBox("Processo Concluído!", kAviso);
    EXPECT_TRUE(ui.robot.Click(tela->B_Visualiza).Ok());
    std::cout << "[ BENCH    ] merging 100 records into an .odt model: " << t.elapsed() << " ms" << std::endl;
    EXPECT_EQ(tela->DocOpenOffice.size(), 100u);
}
