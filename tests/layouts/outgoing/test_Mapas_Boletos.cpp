// The boleto layouts read back from the bytes their job sends to the printer
// onto their page maps (maps/boleto_<bank>.tsv): one title of the caller's
// dataset with every column its own value, each mapped field at its line and
// column in its pitch, and no text where the map has none.
#include "layouts/outgoing/U_Boleto_Quenida.h"
#include "layouts/outgoing/U_Boletos_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <memory>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using TMembro = void (*)(TQuery**, TRDprint**);

// Owns the two objects that a bank form borrows, the query with the title and the print component,
// and hands them over by address. The printed bytes are picked up from `enviados`, one entry for
// each job.
class MapaBoleto : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // Clears earlier remarks on these titles, so that the eight inserted below are the only
        // ones printed and their keys are free.
        Run(QStringLiteral("delete from kaldo_fin.titulo_receber_observacao where sequencial_titulo_receber"
                           " between 32000 and 32999"));
        // The number, amount and due date appear again, as printed, in the test's `valores`; a
        // change here needs one there.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo = 'BL-32001', valor = 1234.56,"
                           " data_vencimento = timestamp '2026-04-17', situacao = 'G' where sequencial_titulo_receber = 32001"));
        // Remarks longer than the first remark line.
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber_observacao (id_titulo_receber_observacao,"
                           " sequencial_titulo_receber, observacao2) select 32000 + n, 32001, (12340 + n)::text"
                           " from generate_series(1, 8) n"));
        Config(QStringLiteral("codigo_cooperativa"), QStringLiteral("7"));
        q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        // Only the number, due date and amount come from the table, the rest being constants that
        // differ from each other. The discount is worked out: 1234.56 * 0.01 = 12.3456, rounded to
        // 12.35. The text is only set here, and the query is not opened.
        q->SQL().SetText(QStringLiteral(
            "select 4521 numero_primeiro_boleto, t.sequencial_titulo_receber, timestamp '2026-03-05' data_emissao,"
            " t.numero_titulo, t.data_vencimento, t.valor, 0.02 mora, 1.75 mora_diaria,"
            " 'Açougue Trinta e Dois Ltda, 32.101.001/0001-11' nome_cgc_cliente, '32.001.001/0001-01' cnpj,"
            " '32001/32007' codigo_cliente_representante, round(t.valor * 0.01, 2) valor_desconto,"
            " timestamp '2026-03-25' data_desconto, 2000.0 valor_minimo_boleto, 3.5 taxa_adicional,"
            " 'Cobrança registrada em carteira' observacao_especie, 32001 codigo_cliente, 32007 codigo_representante,"
            " 'Açougue Trinta e Dois Ltda' razao_social, '32.101.001/0001-11' cnpj_cliente, 'MT' uf,"
            " 'Rua das Carnes, 32' endereco, 'Centro Norte' bairro, '78000-320' cep, 'Cuiabá' cidade"
            " from kaldo_fin.titulo_receber t where t.sequencial_titulo_receber = 32001"));
    }
    // The document dialog's component as designed, fresh: a member's page
    // settings stay on the component for the next one (Credinosp's 8 lines per inch).
    void Componente() {
        // Replaces the previous component, so pointers taken from `rd` earlier are no longer
        // valid. Lines per inch are not set and stay as a new component has them.
        rd = std::make_unique<TRDprint>();
        rd->SetTamanhoQteLinhas(24);
        rd->SetTamanhoQteColunas(82);
        rd->SetFonteTamanhoPadrao(S12cpp);
    }
    // The query and the component are released while the base fixture is still up.
    void TearDown() override {
        q.reset();
        rd.reset();
        LeiauteNota::TearDown();
    }

    // Null until Componente runs, so a test calls that before it hands the pointer to a form.
    std::unique_ptr<TRDprint> rd;
    std::unique_ptr<TQuery> q;
};

} // namespace

TEST_F(MapaBoleto, EveryBankFormPrintsEachFieldWhereItsMapPutsIt) {
    // The expected texts are the printed ones, not the stored ones: accents are dropped, 4521
    // becomes 4.521 and money gets a decimal comma. OBSERVACAO joins the eight remarks, 12340 + n
    // for n from 1 to 8, with slashes.
    const QMap<QString, QString> valores = {
        {QStringLiteral("CIDADE"), QStringLiteral("Cuiaba")},
        {QStringLiteral("VENCIMENTO"), QStringLiteral("17/04/2026")},
        {QStringLiteral("EMISSAO"), QStringLiteral("05/03/2026")},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("BL-32001")},
        {QStringLiteral("VALOR"), QStringLiteral("1.234,56")},
        {QStringLiteral("MORA_VALOR"), QStringLiteral("R$ 24,69")},   // 1.234,56 times 0,02
        {QStringLiteral("MORA_DIARIA"), QStringLiteral("R$ 1,75")},
        {QStringLiteral("NOME_CGC"), QStringLiteral("Acougue Trinta e Dois Ltda, 32.101.001/0001-11")},
        {QStringLiteral("ENDERECO"), QStringLiteral("Rua das Carnes, 32")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Centro Norte")},
        {QStringLiteral("CEP"), QStringLiteral("78000-320")},
        {QStringLiteral("UF"), QStringLiteral("MT")},
        {QStringLiteral("BOLETO"), QStringLiteral("4.521")},
        {QStringLiteral("CNPJ"), QStringLiteral("32.001.001/0001-01")},
        {QStringLiteral("CLIENTE_REPRESENTANTE"), QStringLiteral("32001/32007")},
        {QStringLiteral("VALOR_DESCONTO"), QStringLiteral("R$ 12,35")},
        {QStringLiteral("DATA_DESCONTO"), QStringLiteral("25/03/2026")},
        {QStringLiteral("OBSERVACAO_ESPECIE"), QStringLiteral("Cobranca registrada em carteira")},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Acougue Trinta e Dois Ltda")},
        {QStringLiteral("CNPJ_CLIENTE"), QStringLiteral("32.101.001/0001-11")},
        {QStringLiteral("OBSERVACAO"), QStringLiteral("Nota Fiscal: 12341/12342/12343/12344/12345/12346/12347/12348")},
    };
    const struct {
        const char* mapa;
        TMembro membro;
    } formas[] = {{"boleto_quenida", &Impressao_Boleto_Quenida},
                  {"boleto_banco_do_brasil", &Imprime_Boletos_Nota_Saida_Banco_do_Brasil},
                  {"boleto_bradesco", &Imprime_Boletos_Nota_Saida_Bradesco},
                  {"boleto_credinosp", &Imprime_Boletos_Nota_Saida_Credinosp},
                  {"boleto_real", &Imprime_Boletos_Nota_Saida_Real}};
    for (const auto& forma : formas) {
        SCOPED_TRACE(forma.mapa);
        // Emptied for each form, so that the count below covers this form's job alone.
        enviados.clear();
        Componente();
        q->Close();
        // Queued before the call, because the set-up window opens inside it.
        EsperaSetup(false, true);
        // The forms take a pointer to a pointer, which a unique_ptr cannot give directly; the
        // locals lend the objects and ownership stays with the fixture.
        TQuery* d = q.get();
        TRDprint* r = rd.get();
        forma.membro(&d, &r);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // Fatal, because back() on an empty list is undefined. It also ends the loop, leaving the
        // remaining banks unchecked.
        ASSERT_EQ(enviados.size(), 1u);
        const PageMap mapa = LoadPageMap(
            QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
        const EscPJob job = ReadEscP(enviados.back());
        // Bytes that could not be decoded are reported with the reader's own error instead of as a
        // long list of missing fields.
        ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
        const QStringList erros = CheckPageMap(mapa, job, valores);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
}

// One component serves a run after another: a form of 24 lines at 6 lines per
// inch after the Credinosp one (32 lines at 8) still prints at 6.
TEST_F(MapaBoleto, AFormAfterTheCredinospOnePrintsAtSixLinesPerInch) {
    // Called once, outside the loop: the test depends on both forms sharing one component.
    Componente();
    for (TMembro membro : {&Imprime_Boletos_Nota_Saida_Credinosp, &Imprime_Boletos_Nota_Saida_Real}) {
        // The list is emptied on each pass, so what remains after the loop is the second form's
        // job.
        enviados.clear();
        q->Close();
        EsperaSetup(false, true);
        TQuery* d = q.get();
        TRDprint* r = rd.get();
        membro(&d, &r);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    ASSERT_EQ(enviados.size(), 1u);
    const EscPJob job = ReadEscP(enviados.back());
    ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
    // front() below needs at least one page.
    ASSERT_FALSE(job.Pages.empty());
    EXPECT_EQ(job.Pages.front().LinesPerInch, 6);
    // 24 lines at 6 per inch and 32 at 8 both make 4 inches, so the paper size alone would not
    // tell the two forms apart; the line count and the pitch do.
    EXPECT_EQ(job.Pages.front().Length, 24);
}
