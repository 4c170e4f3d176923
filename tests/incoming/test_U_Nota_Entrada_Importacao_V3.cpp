// The version-3 XML import from end to end, as a user runs it with the
// incoming-invoice list open: the demo's CT-e and NF-e of company 1590 mapped,
// saved, narrowed in the list, closed by the detail screen, told and opened.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

using kaldo::test::CarregaDemo;
using kaldo::test::ListaNotas;
using kaldo::test::Q;

// QStrings compared as UTF-8 so that a failure shows the text.
#define EXPECT_QSTR(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

// Imports demo CT-e and NF-e documents through the mapping screen and reads the saved notes back
// from the database. The fixture adds the demo of company 1590 to the rows of ListaNotas; Tela
// turns an XML file into a shown mapping screen, and NFeDaLista goes on to choose date, category
// and order with the list open. A test queues the dialogs it expects, clicks B_Grava and checks
// ui.Done() before it queries, because the messages and the detail screen run inside that click.
// What follows a save depends on the list: with it open the note also reaches the detail, without
// it the save is only told. TearDown removes the notes a test created.
class ImportacaoV3 : public ListaNotas {
protected:
    // The statements accept rows that are already there (ON CONFLICT DO NOTHING, WHERE NOT
    // EXISTS), so a setup that finds its rows in place neither fails nor doubles them. A row found
    // this way keeps its old values.
    void InsertRows() override {
        ListaNotas::InsertRows();
        for (const char* f : {"empresa_1590_importacao_xml_v3.sql", "empresa_1590_importacao_xml_v3_linhas.sql",
                              "empresa_1590_importacao_xml_v3_gravacao.sql"})
            CarregaDemo(f);
        // Open advances and contract instalments of the supplier, which the screen asks about.
        Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, "
              "origem, valor, data_emissao, data_vencimento, data_vencimento_original, data_baixa, id_contrato, "
              "situacao_aprovacao) VALUES "
              "(159001, 1590, 136001, 'AD-01', 'A', 300, '2024-01-02', '2024-01-10', '2024-01-10', '2024-01-03', NULL, 'A'), "
              "(159002, 1590, 136001, 'AD-02', 'A', 150, '2024-01-02', '2024-01-12', '2024-01-12', '2024-01-04', NULL, 'A'), "
              "(159003, 1590, 136001, 'AD-03', 'A', 200, '2024-01-05', '2024-01-15', '2024-01-15', NULL, NULL, 'N'), "
              "(159101, 1590, 136001, 'CT-1/2', 'T', 1025, '2024-01-05', '2024-02-10', '2024-02-10', NULL, 159101, 'A'), "
              "(159102, 1590, 136001, 'CT-2/2', 'T', 1025, '2024-01-05', '2024-03-10', '2024-03-10', NULL, 159101, 'A') "
              "ON CONFLICT DO NOTHING"));
        // The permission is stored under the database user in capitals, so both the guard and the
        // insert use upper(session_user). The guard is a subquery, so one row is enough however
        // often the setup runs.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) SELECT upper(session_user), 1590 "
              "WHERE NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados WHERE usuario = upper(session_user) "
              "AND codigo_empresa = 1590)"));
        // Pairs company 1590 with collection company 1360 for this user. The instalment checks
        // rely on it: each title they read ends in 1360, although the note belongs to 1590.
        Run(Q("INSERT INTO kaldo_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) "
              "SELECT 1590, upper(session_user), 1360 ON CONFLICT DO NOTHING"));
    }
    // Takes back what the imports wrote, in three stages: the rows hanging on the new notes, the
    // demo rows an import changes, and last the rows of the base fixture.
    void TearDown() override {
        // Each note of company 1590 except 159001 and 159201 counts as created by a test. The text
        // is a subquery put in place of %1, so it is evaluated again by each delete and not once
        // for all of them.
        const QString notas = Q("(SELECT sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1590 "
                                "AND sequencial_nota_entrada NOT IN (159001, 159201))");
        // The order matters. The title costs find their titles through titulo_pagar, so they go
        // before the titles, and nota_entrada goes last because the subquery reads it: once the
        // notes are gone, the other deletes would match nothing and leave their rows behind.
        for (const QString& sql :
             {Q("DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar "
                "FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada IN %1)"),
              Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada IN %1"),
              Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN %1"),
              Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN %1"),
              Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada IN %1"),
              Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada IN %1"),
              Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada IN %1"),
              Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada IN %1")})
            Run(sql.arg(notas));
        // What an NF-e import settles and memorises, as the demo had it.
        for (const char* sql :
             {"UPDATE kaldo_mat.item_compra SET quantidade_recebida = 0 WHERE id_item_compra = 159201",
              "UPDATE kaldo_mat.ordem_compra SET data_baixa = NULL WHERE numero_ordem_compra = 159201",
              "DELETE FROM kaldo_mat.ordem_compra_entregue WHERE numero_ordem_compra = 159201",
              "DELETE FROM kaldo_mat.depara_natureza_operacao WHERE codigo_natureza_operacao_de = 5102 "
              "AND sequencial_categoria_entrada = 159003"})
            Run(Q(sql));
        // The base cleanup comes after the deletes above, mirroring InsertRows, where the base
        // rows go in first.
        ListaNotas::TearDown();
    }
    // The demo's NF-e in the mapping screen, its date, category and order chosen, with the list open.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* NFeDaLista(const char* cfop = "6102") {
        // The list is shown before the mapping screen exists, since an import with the list open
        // is the case this helper prepares.
        Mostra();
        // Queued ahead of the screen because the question comes up while the steps below run.
        // Answering No keeps the supplier's advances out of the note, so the titles checked later
        // are the note's own instalments.
        ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                           "para adicionar na Nota Entrada?"),
                         mrNo);
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = Tela("nfe_400_xml_v3.xml", "NFE", cfop);
        tela->edt_Data->SetDate(EncodeDate(2024, 1, 22));
        tela->edt_CategoriaEntrada->SetText(Q("159003"));
        // Setting the text moves no focus, so the exit handler is called by hand to make the
        // screen take up the category.
        tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
        TRxMemoryData* ordens = tela->RxMemoryOrdemCompra;
        // The order row goes straight into the in-memory table, as if picked in the order search.
        // Post must come before preencheMemoOrdemCompra, so that the row is complete when the memo
        // is filled.
        ordens->Append();
        ordens->FieldByName(Q("ANO_ORDEM_COMPRA"))->SetAsFloat(2024);
        ordens->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->SetAsString(Q("159201"));
        ordens->Post();
        tela->preencheMemoOrdemCompra();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a pointer. A failure is recorded here and the test goes on.
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        return tela;
    }
    // The mapping screen on a demo document, as the XML source dialog hands it over.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* Tela(const char* arquivo, const char* especie, const char* cfop = "6102") {
        // KALDO_SOURCE_DIR is joined to the path at compile time, so the demo file is found
        // whatever directory the test is started from.
        QFile f(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/arquivos/") + QString::fromLatin1(arquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        auto* t = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Application);
        // Company, state, species and supplier are filled in before ExecutaWS is called, since the
        // screen gets them from its caller here and not from the user.
        t->CodigoEmpresa = 1590;
        t->UfEmpresa = Q("MT");
        t->nEspecie = Q(especie);
        t->codigo_fornecedor = 136001;
        // The CFOP is swapped in the XML text before the document is processed. With the default
        // 6102 the replacement puts back the same value and changes nothing; with "5102" each
        // <CFOP>6102</CFOP> becomes <CFOP>5102</CFOP>, turning the sale into an in-state one.
        t->XMLDocument1->XML() << QString::fromUtf8(f.readAll()).replace(Q("<CFOP>6102</CFOP>"),
                                                                          Q("<CFOP>%1</CFOP>").arg(QString::fromLatin1(cfop)));
        t->ExecutaWS(Q(especie));
        t->Show();
        return t;
    }
};

} // namespace

// Follows one CT-e through the whole chain: mapping, save, message, list narrowed to the note,
// close and detail. The last checks read the database, so they show what was stored and not what
// the screens displayed.
TEST_F(ImportacaoV3, TheDemosCTeIsSavedNarrowedInTheListClosedToldAndOpenedInTheDetail) {
    Mostra();
    // The supplier's advances are for its goods, not for its freight.
    ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                       "para adicionar na Nota Entrada?"),
                     mrNo);
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = Tela("cte_300_xml_v3.xml", "CTE");
    tela->edt_Data->SetDate(EncodeDate(2024, 1, 22));
    tela->edt_CategoriaEntrada->SetText(Q("159002"));
    tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
    // Stops here if the question about the advances did not come up, as its leftover expectation
    // would blur the result of the save.
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    ASSERT_EQ(tela->RxMemoryData->RecordCount(), 1);
    ui.ExpectMessageBox(Q("Documento 45 - Dados Importados com sucesso."), Q("Informação"));
    // Filled by reference inside the handler below. The handler runs during the click on B_Grava,
    // so the variable is still in scope then and has its value when it is compared with the stored
    // key.
    double aberta = 0;
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        aberta = d.MainTable->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
        // A button that offers to reopen shows that the note was closed before the detail
        // appeared. The refused note further down offers "&Fechar Nota" instead.
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Reabrir Nota"));
        // The picture is taken only when the variable is set. The window is put in its normal
        // state before it is sized, because a maximised window would not keep the 1180 by 720
        // client area.
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/xml_v3_importado.png")));
        }
        // Left as opened, nothing typed.
        if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    // The save, its message and the detail screen all happen within this call, so the expectations
    // had to be queued before it and the results can be read straight after it.
    ui.robot.Click(tela->B_Grava);
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString() << ui.Pending().join(u'\n').toStdString();
    const QString nota = Valor(Q("SELECT sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1590 "
                                 "AND nota_entrada = '45'"));
    // The key is appended to the queries below as plain text. An empty one would leave them ending
    // in "=" and fail as SQL errors instead of saying that the note is missing.
    ASSERT_FALSE(nota.isEmpty());
    // The key is held as a double and printed with format 'f' and no decimals. The default format
    // keeps six digits and would show 1234567 as 1.23457e+06.
    EXPECT_EQ(QString::number(aberta, 'f', 0), nota);
    // The list holds the new note only, whatever its boxes said.
    EXPECT_EQ(Chaves(), QList<int>({nota.toInt()}));
    // A freight service from São Paulo to Cuiabá, closed, with its XML.
    EXPECT_QSTR(Valor(Q("SELECT concat_ws('|', especie, serie, valor_total, total_produtos, valor_servico, situacao, "
                      "co.nome, cd.nome, arquivo_xml LIKE '<?xml%') FROM kaldo_mat.nota_entrada n "
                      "LEFT JOIN kaldo_fin.cidade co ON co.id_cidade = n.origem_frete "
                      "LEFT JOIN kaldo_fin.cidade cd ON cd.id_cidade = n.destino_frete WHERE sequencial_nota_entrada = ") + nota),
              Q("CTe|1|1000|0|1000|F|São Paulo|Cuiabá|t"));
    // The carrier's plan: three instalments by due date, the first approved (the others wait, N), collected at the user's company.
    EXPECT_QSTR(Valor(Q("SELECT string_agg(concat_ws('|', numero_titulo, valor, to_char(data_vencimento, 'DD/MM/YYYY'), "
                      "situacao_aprovacao, codigo_empresa_local), ' ; ' ORDER BY numero_titulo) FROM "
                      "kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = ") + nota),
              Q("45-1|333.3|19/02/2024|A|1360 ; 45-2|333.3|20/03/2024|N|1360 ; 45-3|333.4|19/04/2024|N|1360"));
    EXPECT_FALSE(tela->Visible());
}

// The demo's NF-e imported with no list open (from the XML source dialog): saved with its order settled and
// its instalments, told, and neither closed nor opened.
TEST_F(ImportacaoV3, WithoutTheListTheDemosNFeIsSavedWithItsOrderSettledAndOnlyTold) {
    // The list is freed before the mapping screen is created, which makes this the import without
    // a list. The pointer is cleared so that nothing later reaches the freed form.
    form->Free();
    form = nullptr;
    ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                       "para adicionar na Nota Entrada?"),
                     mrNo);
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = Tela("nfe_400_xml_v3.xml", "NFE");
    tela->edt_Data->SetDate(EncodeDate(2024, 1, 22));
    tela->edt_CategoriaEntrada->SetText(Q("159003"));
    tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
    // The order chosen in the order search.
    TRxMemoryData* ordens = tela->RxMemoryOrdemCompra;
    ordens->Append();
    ordens->FieldByName(Q("ANO_ORDEM_COMPRA"))->SetAsFloat(2024);
    ordens->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->SetAsString(Q("159201"));
    ordens->Post();
    // Called after the Post, once the chosen order is in the table. It refreshes the memo that
    // shows the chosen orders.
    tela->preencheMemoOrdemCompra();
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The message is the only dialog queued. The note is not closed and no detail opens, so there
    // is no modal to expect.
    ui.ExpectMessageBox(Q("Documento 123 - Dados Importados com sucesso."), Q("Informação"));
    ui.robot.Click(tela->B_Grava);
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString() << ui.Pending().join(u'\n').toStdString();
    EXPECT_FALSE(tela->Visible());
    const QString nota = Valor(Q("SELECT sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1590 "
                                 "AND nota_entrada = '123'"));
    ASSERT_FALSE(nota.isEmpty());
    // Not closed, and no XML kept: that is the list's hand-over.
    EXPECT_QSTR(Valor(Q("SELECT concat_ws('|', situacao, arquivo_xml IS NULL) FROM kaldo_mat.nota_entrada "
                        "WHERE sequencial_nota_entrada = ") + nota),
                Q("A|t"));
    // The ten boxes of twelve screws are the order's 120: received and the order settled.
    EXPECT_QSTR(Valor(Q("SELECT concat_ws('|', i.quantidade_recebida, o.data_baixa IS NOT NULL, e.sequencial_nota_entrada) "
                        "FROM kaldo_mat.item_compra i JOIN kaldo_mat.ordem_compra o USING (ano_ordem_compra, "
                        "numero_ordem_compra) LEFT JOIN kaldo_mat.ordem_compra_entregue e USING (ano_ordem_compra, "
                        "numero_ordem_compra) WHERE i.id_item_compra = 159201")),
                Q("120|t|") + nota);
    // The three instalments add up to the note: 341.66 + 341.67 + 341.67 = 1025. Their due dates
    // lie thirty days apart, from 14/02 to 15/03 to 14/04, as February 2024 has 29 days.
    EXPECT_QSTR(Valor(Q("SELECT string_agg(concat_ws('|', numero_titulo, valor, to_char(data_vencimento, 'DD/MM/YYYY'), "
                        "codigo_empresa_local), ' ; ' ORDER BY numero_titulo) FROM kaldo_fin.titulo_pagar WHERE "
                        "sequencial_nota_entrada = ") + nota),
                Q("123-1|341.66|14/02/2024|1360 ; 123-2|341.67|15/03/2024|1360 ; 123-3|341.67|14/04/2024|1360"));
}

// The import remembers the category's IPI situation padded to three digits, "049" for the table's "49": the next
// NF-e of the category maps its lines with it and is saved under that situation.
TEST_F(ImportacaoV3, TheNextNFeOfTheCategoryImportsWithTheIPISituationTheFirstRemembered) {
    // The demo's memory as typed by hand, in the table's two digits, whatever an earlier import left.
    Run(Q("UPDATE kaldo_mat.depara_situacao_tributaria_ipi SET codigo_situacao_ipi_para = '49' "
          "WHERE sequencial_categoria_entrada = 159003"));
    form->Free();
    form = nullptr;
    // Runs one complete import of the same NF-e and returns the key of the note it saved. The
    // parameter is the IPI situation the lines must show once the category is chosen, before
    // anything is saved. The checks are EXPECT because the lambda returns a value.
    auto importa = [&](const char* ipiEsperado) -> QString {
        ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                           "para adicionar na Nota Entrada?"),
                         mrNo);
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = Tela("nfe_400_xml_v3.xml", "NFE");
        tela->edt_Data->SetDate(EncodeDate(2024, 1, 22));
        tela->edt_CategoriaEntrada->SetText(Q("159003"));
        tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        TRxMemoryData* linhas = tela->RxMemoryData;
        EXPECT_EQ(linhas->RecordCount(), 2);
        // Both lines are checked, since the XML may give each its own source situation while the
        // memory leads them to the same target.
        for (linhas->First(); !linhas->Eof(); linhas->Next())
            EXPECT_QSTR(linhas->FieldByName(Q("IpiPara"))->AsString(), Q(ipiEsperado));
        TRxMemoryData* ordens = tela->RxMemoryOrdemCompra;
        ordens->Append();
        ordens->FieldByName(Q("ANO_ORDEM_COMPRA"))->SetAsFloat(2024);
        ordens->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->SetAsString(Q("159201"));
        ordens->Post();
        tela->preencheMemoOrdemCompra();
        ui.ExpectMessageBox(Q("Documento 123 - Dados Importados com sucesso."), Q("Informação"));
        ui.robot.Click(tela->B_Grava);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString() << ui.Pending().join(u'\n').toStdString();
        // Both imports save a document 123, so the number alone finds two notes after the second
        // run. The highest key is the newest one.
        return Valor(Q("SELECT max(sequencial_nota_entrada) FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1590 "
                       "AND nota_entrada = '123'"));
    };
    // Joins the category's memory into one text, ordered by source code so that the comparison
    // does not depend on row order: two entries read as "050>049,053>049".
    const auto memoria = [&] {
        return Valor(Q("SELECT string_agg(codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para, ',' ORDER BY "
                       "codigo_situacao_ipi_de) FROM kaldo_mat.depara_situacao_tributaria_ipi WHERE "
                       "sequencial_categoria_entrada = 159003"));
    };
    // The two runs differ in what they start from. The first maps with the "49" set above and
    // leaves "049" in the memory; the second must map with that "049".
    const QString primeira = importa("49");
    ASSERT_FALSE(primeira.isEmpty());
    EXPECT_QSTR(memoria(), Q("050>049,053>049"));
    const QString segunda = importa("049");
    ASSERT_FALSE(segunda.isEmpty());
    // Had the second import saved nothing, max() would have returned the first note again and the
    // checks below would be reading the wrong one.
    EXPECT_NE(segunda, primeira);
    EXPECT_QSTR(memoria(), Q("050>049,053>049"));
    // DISTINCT folds the items into one value, so "49" alone proves that no item kept another
    // situation. The lines were mapped as "049", yet the items are stored under the table's own
    // code.
    EXPECT_QSTR(Valor(Q("SELECT string_agg(DISTINCT situacao_tributaria_ipi::text, ',') FROM kaldo_mat.item_entrada "
                        "WHERE sequencial_nota_entrada = ") + segunda),
                Q("49"));
}

// The demo's NF-e from the list: its sale from another state enters under a CFOP of another state, so its close
// finds nothing in the CFOP to refuse.
TEST_F(ImportacaoV3, TheDemosNFeFromTheListIsClosedWithoutACFOPRefusalAndOpened) {
    // The default CFOP 6102 stays in the XML. The items must then be stored under 2102, the
    // matching entry from another state.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = NFeDaLista();
    double aberta = 0;
    ui.ExpectMessageBox(Q("Documento 123 - Dados Importados com sucesso."), Q("Informação"));
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        aberta = d.MainTable->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
        // The detail works on the list's own query. An edit left open there is cancelled first, so
        // that leaving the screen has no pending change to deal with.
        if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    ui.robot.Click(tela->B_Grava);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString() << ui.Pending().join(u'\n').toStdString();
    const QString nota = Valor(Q("SELECT sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1590 "
                                 "AND nota_entrada = '123'"));
    ASSERT_FALSE(nota.isEmpty());
    EXPECT_EQ(QString::number(aberta, 'f', 0), nota);
    EXPECT_QSTR(Valor(Q("SELECT string_agg(DISTINCT codigo_natureza_operacao::text, ',') FROM kaldo_mat.item_entrada "
                        "WHERE sequencial_nota_entrada = ") + nota),
                Q("2102"));
    EXPECT_QSTR(Valor(Q("SELECT situacao FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = ") + nota), Q("F"));
}

// Sold under an in-state CFOP and mapped to an in-state entry, the same NF-e is refused by its close, and still opens in the detail so
// that the user can mend it.
TEST_F(ImportacaoV3, AnNFeRefusedByItsCloseStillOpensInTheDetail) {
    // The mapping must exist before the screen looks up the category. It sends the in-state sale
    // 5102 to the in-state entry 1102, and TearDown deletes it by that source code and category.
    Run(Q("INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
          "codigo_natureza_operacao_para) VALUES (159003, 5102, 1102)"));
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = NFeDaLista("5102");
    // The refusal changes the final message as well: "Importado com inconsistências!" takes the
    // place of the success text, and the detail is still expected afterwards.
    ui.ExpectMessage(mtError, Q("Não pode utilizar esta CFOP, pois não é Fora do Estado!"));
    ui.ExpectMessageBox(Q("Documento 123 - Importado com inconsistências!"), Q("Atenção"));
    double aberta = 0;
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        aberta = d.MainTable->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Fechar Nota"));
        if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    ui.robot.Click(tela->B_Grava);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString() << ui.Pending().join(u'\n').toStdString();
    const QString nota = Valor(Q("SELECT sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1590 "
                                 "AND nota_entrada = '123'"));
    ASSERT_FALSE(nota.isEmpty());
    EXPECT_EQ(QString::number(aberta, 'f', 0), nota);
    // The note was saved before its close was refused, so it exists and stays open with situation
    // A, where the accepted one ends with F.
    EXPECT_QSTR(Valor(Q("SELECT situacao FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = ") + nota), Q("A"));
}
