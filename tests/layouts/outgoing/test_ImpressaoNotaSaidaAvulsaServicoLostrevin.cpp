// The service-invoice layout on a stand-in of the host's stand-alone invoice
// screen: the golden rendering, the page break after 24 lines, long
// descriptions and remarks, and the document situation it sets.
#include "layouts/outgoing/U_ImpressaoNotaSaidaAvulsaServicoLostrevin.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace vcl;
using namespace kaldo;

namespace {

// What the host's screen holds, with its three datasets.
class TelaNotaAvulsa : public TComponent {
public:
    // Builds the three queries without opening them. The layout gets nothing but the component, so
    // the names given here are what tells the datasets apart.
    TelaNotaAvulsa() {
        auto q = [this](const char* nome, const char* texto) {
            // The component owns the queries and frees them with itself, so the class needs no
            // destructor.
            auto* c = new TQuery(this);
            c->SetName(QString::fromLatin1(nome));
            c->SetDatabaseName(QStringLiteral("Data_Base"));
            c->SQL().SetText(QString::fromUtf8(texto));
            return c;
        };
        // The invoices are chosen by the rows of kaldo.clausula_in under key 3, not by a
        // parameter, and only those of origin 'M' count. A customer with state 'EX' gets no CNPJ.
        Q_NotaSaida = q("Q_NotaSaida", R"(SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,
       KALDO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       KALDO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       N.DATA_EMISSAO, concat(E.ID_ENTIDADE, ' - ', E.NOME) NOME_CLIENTE, E.TIPO_ENTIDADE TIPO_PESSOA,
       C.ENDERECO ENDERECO_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.UF UF_CLIENTE,
       CASE WHEN C.UF = 'EX' THEN NULL ELSE KALDO.SO_NUMERO(C.CGC) END CNPJ_CLIENTE,
       C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, N.OBSERVACOES_CORPO, N.VALOR_TOTAL
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 3)
   AND N.ORIGEM = 'M'
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)");
        // The quantity is the weight for items measured in KG and the count for others. Item 2 of
        // the test rows has a count of 2 and a weight of 20, so it shows 20.
        Q_Itens = q("Q_Itens", R"(SELECT to_char(I.SEQUENCIAL_PRODUTO, 'FM000000') CODIGO_PRODUTO,
       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.PESO ELSE I.QUANTIDADE END QUANTIDADE,
       I.DESCRICAO, I.VALOR_UNITARIO, I.VALOR_TOTAL
  FROM KALDO_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO)");
        // Can return more than one row for an invoice, as it does for 37001. The order by id makes
        // it certain which comes first.
        Q_Tributacao = q("Q_Tributacao", R"(SELECT DISTINCT T.ID_TRIBUTACAO_SAIDA, T.BASE_CALCULO, T.ALIQUOTA,
       T.IMPOSTO_DEBITADO
  FROM KALDO_FIS.TRIBUTACAO_SAIDA T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND T.CODIGO_TIPO_IMPOSTO = 11 AND T.CODIGO_TIPO_TRIBUTACAO = 1
 ORDER BY T.ID_TRIBUTACAO_SAIDA)");
    }
    TQuery *Q_NotaSaida, *Q_Itens, *Q_Tributacao;
};

// Fixture that gives the database, the dialog robot and a printer whose bytes end up in a vector.
// The screen itself is built inside each test.
class Lostrevin : public kaldo::test::ScreenTest<TForm> {
protected:
    // The base class wants a screen, but this layout needs only a component with datasets.
    TForm* CreateScreen() override { return nullptr; }
    void InsertRows() override {
        // Invoice 37001 is the full case: 25 items, a remark with a line break and two tax rows.
        // Item 1 has a description of 9 times 21 characters and item 3 a quantity of 0. Invoice
        // 37002 is the bare one, with no items, remark or tax. The deletes come first so that the
        // fixed ids can be inserted again.
        for (const char* l : {
                 "delete from kaldo.clausula_in",
                 "delete from kaldo_fis.empresa where codigo_empresa = 37001",
                 "delete from kaldo_ven.entidade where id_entidade = 37001",
                 "insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade) values"
                 " (37001, 1, 'Armazém São João', 'J')",
                 "delete from kaldo_fin.cliente where codigo_cliente = 37001",
                 "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, endereco, cidade, uf, cgc, inscricao_estadual)"
                 " values (37001, 37001, 'Rua Sete, 70', 'Cuiabá', 'MT', '37.001.002/0001-37', '13.370.001-2')",
                 "delete from kaldo_nfe.nota_fiscal where id_nota_fiscal between 37000 and 37999",
                 "insert into kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao) values (37001, 'D'), (37002, 'D')",
                 "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 37000 and 37999",
                 "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, origem, situacao,"
                 " data_emissao, valor_total, observacoes_corpo, id_nota_fiscal) values"
                 " (37001, 7001, 37001, 'M', 'G', timestamp '2026-03-05', 1250.00,"
                 "  'Serviço de desossa' || chr(13) || chr(10) || 'Conforme contrato 37', 37001),"
                 " (37002, 7002, 37001, 'M', 'G', timestamp '2026-03-06', 80.00, null, 37002)",
                 "delete from kaldo_mat.item_nota_servico where sequencial_item_nota_servico between 37000 and 37999",
                 "insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                 " sequencial_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total)"
                 " select 37000 + g, 37001, 700 + g, case when g = 1 then repeat('Desossa de dianteiro ', 9)"
                 " else concat('Serviço de câmara fria ', g) end, case when g = 2 then 'KG' else 'UN' end,"
                 " case when g = 3 then 0 else g end, 10 * g, 50, 50 * g from generate_series(1, 25) g",
                 "delete from kaldo_fis.tributacao_saida where id_tributacao_saida between 37000 and 37999",
                 "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                 " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado) values"
                 " (37001, 37001, 11, 1, 1250, 5, 62.5), (37002, 37001, 11, 1, 1, 1, 1)",
                 "insert into kaldo.clausula_in (chave, numero) values (3, 37001), (3, 37002)",
             })
            Run(QString::fromUtf8(l));
    }
    // The settings file is moved to the temporary folder before anything is written, so that the
    // printer entry does not land in another file.
    void SetUp() override {
        ScreenTest<TForm>::SetUp();
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        // The sink keeps a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    // The sink and the settings file name are global and would otherwise carry over into the next
    // test.
    void TearDown() override {
        SetPrinterByteSink({});
        SetSettingsFileName({});
        ScreenTest<TForm>::TearDown();
    }
    // Deletes itself with its content when the fixture ends, settings file included.
    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
};

} // namespace

TEST_F(Lostrevin, TwoServiceInvoicesWithAPageBreakAndTheirDocumentsMarked) {
    TelaNotaAvulsa tela;
    TRDprint rd;
    // Queued before the call, because the modal dialog holds the layout until someone presses OK.
    ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) { ui.robot.Click(f.B_OK); });
    ImpressaoNotaSaidaAvulsaServicoLostrevin(&tela, &rd);
    ASSERT_EQ(enviados.size(), 1u);
    const TRDTrabalho& job = rd.Trabalho();
    // 25 items of the first (the first one on four lines): two pages; the second invoice its own page.
    ASSERT_EQ(job.Paginas.size(), 3u);
    const QString golden = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/golden/lostrevin.txt");
    // With this variable set the golden file is rewritten and nothing is compared, so such a run
    // proves nothing about the text.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        QFile g(golden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(job.Renderizacao().toUtf8());
    } else {
        QFile g(golden);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(g.readAll()).toStdString(), job.Renderizacao().toStdString());
    }
    // The electronic documents are marked, in the caller's session as it was (nothing committed here).
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QStringLiteral("select string_agg(situacao, ',' order by id_nota_fiscal) from kaldo_nfe.nota_fiscal"
                                    " where id_nota_fiscal in (37001, 37002)"));
    q->Open();
    // Both documents started as 'D'. The fixed order keeps the joined text the same from run to
    // run.
    EXPECT_EQ(q->Fields()[0]->AsString(), QStringLiteral("A,A"));
    // The layout opens the caller's dataset and the printer component itself, and must leave both
    // closed.
    EXPECT_FALSE(tela.Q_NotaSaida->Active());
    EXPECT_FALSE(rd.Aberto());
    // The first page as a picture and the job as a PDF (tools/shot lostrevin).
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    // Pictures are made only when a folder is given, so a plain run writes none.
    if (!shots.isEmpty()) {
        const TReportDocument doc = rd.Documento();
        RenderReportPage(doc.Page(1), 100).save(QDir(shots).filePath(QStringLiteral("lostrevin.png")));
        WriteReportPdf(doc, QDir(shots).filePath(QStringLiteral("lostrevin.pdf")));
    }
}

// An empty selection still gets an answer for the set-up dialog and then sends no bytes. For the
// three bad calls no answer is queued, so they have to fail before a dialog opens.
TEST_F(Lostrevin, AnEmptySelectionPrintsNothingAndAMissingDatasetIsAnError) {
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    TelaNotaAvulsa tela;
    TRDprint rd;
    ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) { ui.robot.Click(f.B_OK); });
    ImpressaoNotaSaidaAvulsaServicoLostrevin(&tela, &rd);
    EXPECT_TRUE(enviados.empty());
    TComponent vazio;
    // A component without the datasets is refused with an exception, just like a null screen or a
    // null printer.
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoLostrevin(&vazio, &rd), Exception);
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoLostrevin(nullptr, &rd), Exception);
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoLostrevin(&tela, nullptr), Exception);
}

// The service note read back from its printer bytes onto its page map.
TEST_F(Lostrevin, TheServiceNotePrintsEachFieldWhereItsMapPutsIt) {
    // Leaves one invoice with the items 37001 to 37003. With the long description that makes six
    // lines, which fit on a single page.
    Run(QStringLiteral("delete from kaldo.clausula_in where numero = 37002"));
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_item_nota_servico between 37004 and 37999"));
    // Gives the invoice an operation code with a description, so that those fields of the form
    // have something to print.
    Run(QStringLiteral("delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5933"));
    Run(QStringLiteral("insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
                       " values (5933, 'Prestacao de servico')"));
    Run(QStringLiteral("update kaldo_fis.tributacao_saida set codigo_natureza_operacao = 5933 where sequencial_nota_saida = 37001"));
    // The bytes go to a file, as on an installation printing to one.
    SetPrinterByteSink({});
    // These two settings together give the path: the folder comes from the first, the file name
    // from the second. The entry for LPT1 replaces the queue written in SetUp.
    WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), dir.path());
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("arquivo:nota.prn"));
    TelaNotaAvulsa tela;
    TRDprint rd;
    ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) { ui.robot.Click(f.B_OK); });
    ImpressaoNotaSaidaAvulsaServicoLostrevin(&tela, &rd);
    QFile f(dir.filePath(QStringLiteral("nota.prn")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const kaldo::test::PageMap mapa = kaldo::test::LoadPageMap(QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/maps/lostrevin.tsv"));
    // ReadEscP turns the printer bytes back into a page, and CheckPageMap lists each difference
    // from the map. An empty list means a match, and a failure shows all the differences at once,
    // one to a line.
    const QStringList erros = kaldo::test::CheckPageMap(mapa, kaldo::test::ReadEscP(f.readAll()));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
