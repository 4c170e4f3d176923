// The boleto layouts on pre-printed bank forms: one job over the caller's
// dataset, the running number from the first boleto number, each title
// numbered, marked and committed after its page, the right-aligned values,
// the shifted columns, Bradesco's additional fee, the cooperative's remark
// line, and each member's page as a golden rendering.
#include "layouts/outgoing/U_Boleto_Quenida.h"
#include "layouts/outgoing/U_Boletos_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

#include <memory>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using TMembro = void (*)(TQuery**, TRDprint**);

// Prints the boleto layouts on a TRDprint the fixture owns and checks the recorded job, the title
// rows and the golden files. Dataset does not open the query: it sets the SQL and the first-number
// parameter of q. Imprime then queues the dialog's answer and hands q and rd to the layout. Job,
// Ultimo and Numeros read afterwards what was placed on the pages and what was stored in the
// titles. One component and one query serve every print of a test, so a later print starts from
// the settings and rows the earlier one left.
class Boletos : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // Clears the remarks of the whole title range, so the invoice numbers in the remark line
        // come just from the rows a test inserts itself.
        Run(QStringLiteral("delete from kaldo_fin.titulo_receber_observacao where sequencial_titulo_receber"
                           " between 32000 and 32999"));
        // This title sorts last by numero_titulo and so takes the third number. Its value needs
        // the thousands point, which tests the right alignment: 1.234,56 has to start two columns
        // left of 500,25 to end in the same column.
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " id_especie_cobranca, data_vencimento) values"
                           " (32003, '900-3', 1234.56, 32002, timestamp '2026-05-28')"));
        Run(QStringLiteral("update kaldo_fin.titulo_receber set id_especie_cobranca = 32002, situacao = 'G'"
                           " where sequencial_titulo_receber in (32001, 32002, 32003)"));
        // A new component for each test, because page size and pitch set by one print stay on it
        // for the next.
        rd = std::make_unique<TRDprint>();
        // The document dialog's component as designed.
        rd->SetTamanhoQteLinhas(24);
        rd->SetTamanhoQteColunas(82);
        rd->SetFonteTamanhoPadrao(S12cpp);
        q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
    }
    void TearDown() override {
        // The query and the component go before the base class tears down, in the reverse order of
        // SetUp, so neither outlives what the base fixture prepared.
        q.reset();
        rd.reset();
        LeiauteNota::TearDown();
    }
    // The dialog's columns over the titles, cheapest first; `semColuna` leaves one out.
    void Dataset(double primeiro, const QString& titulos = QStringLiteral("32001, 32002, 32003"),
                 const QString& semColuna = QString()) {
        // Literals fix whatever does not come from the title row. The derived discount follows the
        // value: a title of 80 gives round(80 * 0.01, 2), printed as 0,80.
        QStringList colunas{
            "cast(:numero_primeiro_boleto as numeric) numero_primeiro_boleto", "t.sequencial_titulo_receber",
            "timestamp '2026-03-05' data_emissao", "t.numero_titulo", "t.data_vencimento", "t.valor",
            "0.02 mora", "1.5 mora_diaria", "'Açougue Trinta e Dois Ltda, 32.101.001/0001-11' nome_cgc_cliente",
            "'32.001.001/0001-01' cnpj", "'32001/32001' codigo_cliente_representante",
            "round(t.valor * 0.01, 2) valor_desconto", "timestamp '2026-03-25' data_desconto",
            "100.0 valor_minimo_boleto", "3.5 taxa_adicional", "' ' observacao_especie", "32001 codigo_cliente",
            "32001 codigo_representante", "'Açougue Trinta e Dois Ltda' razao_social",
            "'32.101.001/0001-11' cnpj_cliente", "'MT' uf", "'Rua das Carnes, 32' endereco", "'Centro' bairro",
            "'78000-000' cep", "'Cuiabá' cidade"};
        // The leading space makes the match a whole alias: "cnpj_cliente" removes that one column
        // and leaves nome_cgc_cliente alone. Columns taken from t without an alias contain no
        // space, so they cannot be left out this way.
        if (!semColuna.isEmpty())
            colunas.removeIf([&](const QString& c) { return c.endsWith(u' ' + semColuna); });
        // The query may still be open from an earlier print in the same test, so it is closed
        // before its text changes. The order by numero_titulo decides which title takes which
        // number.
        q->Close();
        q->SQL().SetText(QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
                         QStringLiteral(" from kaldo_fin.titulo_receber t where t.sequencial_titulo_receber in (%1)"
                                        " order by t.numero_titulo").arg(titulos));
        q->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(primeiro);
    }
    void Imprime(TMembro membro, bool aceita = true) {
        // The answer is queued before the call because the dialog opens inside the layout. The
        // layouts take pointers to pointers, so d and r are local copies while the unique_ptrs
        // keep ownership. A queued dialog that never came leaves ui.Done false and fails with the
        // transcript.
        EsperaSetup(false, aceita);
        TQuery* d = q.get();
        TRDprint* r = rd.get();
        membro(&d, &r);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    QStringList Numeros() {
        // Reads the three titles whatever Dataset selected, ordered like the pages. PostgreSQL's
        // concat treats null as empty, so a title without a bank number reads " G".
        return Coluna(QStringLiteral("select concat(numero_titulo_banco, ' ', situacao) from kaldo_fin.titulo_receber"
                                     " where sequencial_titulo_receber in (32001, 32002, 32003) order by numero_titulo"));
    }
    const TRDTrabalho& Job() { return rd->Trabalho(); }

    std::unique_ptr<TRDprint> rd;
    std::unique_ptr<TQuery> q;
};

} // namespace

TEST_F(Boletos, BancoDoBrasilNumbersThreeTitlesFromTheFirstOnThreePagesAndCommitsEach) {
    Dataset(1000);
    Imprime(&Imprime_Boletos_Nota_Saida_Banco_do_Brasil, false);   // a refused dialog changes nothing
    ASSERT_EQ(Job().Paginas.size(), 3u);
    EXPECT_EQ(enviados.size(), 1u);
    // The number prints with a thousands point: 1000, 1001 and 1002 appear as 1.000, 1.001 and
    // 1.002 on pages 1 to 3.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Ultimo(Job(), p, 8, 2), QStringLiteral("1.00%1").arg(p - 1));
    EXPECT_EQ(Numeros(), (QStringList{"1000 I", "1001 I", "1002 I"}));
    EXPECT_FALSE(db->InTransaction());
    // 1.234,56 ends in column 80.
    EXPECT_EQ(Ultimo(Job(), 3, 6, 73), QStringLiteral("1.234,56"));
    EXPECT_EQ(Ultimo(Job(), 1, 6, 75), QStringLiteral("500,25"));
    EXPECT_EQ(Ultimo(Job(), 1, 17, 70), QStringLiteral("32001/32001"));
    EXPECT_EQ(Ultimo(Job(), 1, 9, 2), QStringLiteral("Permanencia por dia: R$ 1,50"));
    const TRDPagina& pg = Job().Paginas.at(0);
    EXPECT_EQ(pg.Linhas, 24);
    EXPECT_EQ(pg.Colunas, 82);
    ComparaGolden(QStringLiteral("boleto_banco_do_brasil.txt"), Job().Renderizacao());
    Fotografa(*rd, QStringLiteral("boleto_banco_do_brasil"));

    // The same titles again take new numbers from the typed first number.
    Dataset(2000, QStringLiteral("32001"));
    Imprime(&Imprime_Boletos_Nota_Saida_Banco_do_Brasil);
    EXPECT_EQ(Numeros().first(), QStringLiteral("2000 I"));
    // The second print replaces the recorded job instead of adding to it: the component that held
    // three pages now holds one.
    EXPECT_EQ(Job().Paginas.size(), 1u);
}

TEST_F(Boletos, BradescoPrintsTheAdditionalFeeOnlyBelowTheMinimum) {
    // The dataset's minimum is 100, so 80 lies below it and the next title sits exactly on it. The
    // second page stays without the fee line, which shows that a value equal to the minimum is not
    // charged.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 80 where sequencial_titulo_receber = 32001"));
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 100 where sequencial_titulo_receber = 32002"));
    Dataset(7, QStringLiteral("32001, 32002"));
    Imprime(&Imprime_Boletos_Nota_Saida_Bradesco);
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Ultimo(Job(), 1, 13, 1), QStringLiteral("Taxa Adicional: 3,50"));
    EXPECT_EQ(Ultimo(Job(), 2, 13, 1), QStringLiteral("<nada>"));
    EXPECT_EQ(Ultimo(Job(), 1, 6, 73), QStringLiteral("80,00"));   // ends at 77
    EXPECT_EQ(Ultimo(Job(), 1, 10, 1), QStringLiteral("7"));
    EXPECT_EQ(Ultimo(Job(), 2, 10, 1), QStringLiteral("8"));
    EXPECT_EQ(Ultimo(Job(), 1, 8, 1), QStringLiteral("R$ 0,80"));
    EXPECT_EQ(Ultimo(Job(), 1, 17, 5), QStringLiteral("78000-000 - Cuiabá - MT"));
    EXPECT_EQ(Ultimo(Job(), 1, 17, 67), QStringLiteral("32001/32001"));
    ComparaGolden(QStringLiteral("boleto_bradesco.txt"), Job().Renderizacao());
    Fotografa(*rd, QStringLiteral("boleto_bradesco"));
}

TEST_F(Boletos, CredinospAndRealPrintTheRemarkLineOnlyForACooperative) {
    // Two remark rows on one title: both invoice numbers have to appear on one line, joined by a
    // slash, with nothing on the line below.
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber_observacao (id_titulo_receber_observacao,"
                       " sequencial_titulo_receber, observacao2) values (32001, 32001, '12345'), (32002, 32001, '12346')"));
    // linha is where the remark prints and linhas the page height. The 32-line form runs before
    // the 24-line one, so the second case starts with a component the first has changed.
    struct Caso {
        TMembro membro;
        const char* nome;
        int linha;
        int linhas;
    } casos[] = {
        {&Imprime_Boletos_Nota_Saida_Credinosp, "boleto_credinosp", 15, 32},
        {&Imprime_Boletos_Nota_Saida_Real, "boleto_real", 12, 24},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same title prints first with cooperative code 0 and then with 7, so the setting
        // alone accounts for the remark line. The golden page is compared after the second print
        // and therefore contains the remark.
        Config(QStringLiteral("codigo_cooperativa"), QStringLiteral("0"));
        Dataset(1, QStringLiteral("32001"));
        Imprime(c.membro);
        EXPECT_EQ(Ultimo(Job(), 1, c.linha, 1), QStringLiteral("<nada>"));
        Config(QStringLiteral("codigo_cooperativa"), QStringLiteral("7"));
        Dataset(1, QStringLiteral("32001"));
        Imprime(c.membro);
        EXPECT_EQ(Ultimo(Job(), 1, c.linha, 1), QStringLiteral("Nota Fiscal: 12345/12346"));
        EXPECT_EQ(Ultimo(Job(), 1, c.linha + 1, 1), QStringLiteral("<nada>"));
        EXPECT_EQ(Job().Paginas.at(0).Linhas, c.linhas);
        // Real after Credinosp on the same component: back at 6 lines per inch.
        EXPECT_EQ(Job().Paginas.at(0).LPP, c.linhas == 32 ? Oito : Seis);
        ComparaGolden(QString::fromLatin1(c.nome) + QStringLiteral(".txt"), Job().Renderizacao());
        Fotografa(*rd, QString::fromLatin1(c.nome));
    }
}

TEST_F(Boletos, QuenidaKeepsTheCallersPageAndPrintsTheDailyLateAmount) {
    // Sizes other than the 24 by 82 of SetUp, so the page shows that the layout took what the
    // caller had set.
    rd->SetTamanhoQteLinhas(20);
    rd->SetTamanhoQteColunas(80);
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 1000 where sequencial_titulo_receber = 32001"));
    Dataset(50, QStringLiteral("32001"));
    Imprime(&Impressao_Boleto_Quenida);
    const TRDPagina& pg = Job().Paginas.at(0);
    EXPECT_EQ(pg.Linhas, 20);
    EXPECT_EQ(pg.Colunas, 80);
    // 1000 times the dataset's mora of 0.02 gives 20,00. The mora_diaria of 1.5, which the first
    // test finds in its daily amount, would have read 1,50.
    EXPECT_EQ(Ultimo(Job(), 1, 9, 36), QStringLiteral("R$ 20,00"));
    EXPECT_EQ(Ultimo(Job(), 1, 7, 64), QStringLiteral("1.000,00"));   // ends at 71
    EXPECT_EQ(Numeros().first(), QStringLiteral("50 I"));
    ComparaGolden(QStringLiteral("boleto_quenida.txt"), Job().Renderizacao());
    Fotografa(*rd, QStringLiteral("boleto_quenida"));
}

TEST_F(Boletos, AnEmptyDatasetStillShowsTheDialogAndAMissingColumnStopsBeforeAnyTitleChanges) {
    // No title has the id -1, so the query returns no row. The dialog is still expected, but no
    // page is recorded and nothing is sent.
    Dataset(1, QStringLiteral("-1"));
    Imprime(&Imprime_Boletos_Nota_Saida_Real);
    EXPECT_TRUE(Job().Vazio());
    EXPECT_TRUE(enviados.empty());

    Dataset(1, QStringLiteral("32001, 32002"), QStringLiteral("cnpj_cliente"));
    // Called directly and not through Imprime: no dialog answer is queued, as the exception is
    // expected before the layout asks for one. The titles must still read G without a number.
    TQuery* d = q.get();
    TRDprint* r = rd.get();
    EXPECT_THROW(Imprime_Boletos_Nota_Saida_Real(&d, &r), EDatabaseError);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Numeros(), (QStringList{" G", " G", " G"}));
}
