// The Kelvor return form: rows continued over forms with the carried total,
// the footer of a form that continues, the closing blocks of the last form.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

class DevolucoesKelvor : public kaldo::test::DevolucaoTest {
protected:
    void ObservacaoCorpo(int nota, const char* expressao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = %1 where sequencial_nota_saida = %2")
                .arg(QString::fromUtf8(expressao)).arg(nota));
    }
    // Prints one selected return, current on the screen, behind the accepted dialog.
    void ImprimeUma(int id) {
        Seleciona({id});
        Tela(id);
        ui.ExpectPrinterSetup(true);
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
        EXPECT_TRUE(ui.Done());
    }
    static std::vector<int> Faixa(int de, int ate) {
        std::vector<int> v;
        for (int l = de; l <= ate; ++l) v.push_back(l);
        return v;
    }
};

} // namespace

TEST_F(DevolucoesKelvor, RowsContinueOnFurtherFormsWithTheCarriedTotalAndTheFormMark) {
    struct Caso {
        int itens;
        int paginas;
        std::vector<int> linhas1, linhas2;   // product rows at column 2 on forms 1 and 2
        const char* aTransportar;            // line 34 of form 1
        const char* deTransporte;            // line 21 of form 2
        const char* folha1;
    } casos[] = {
        {13, 1, Faixa(20, 32), {}, "", "", ""},
        {14, 2, Faixa(20, 33), {}, "A TRANSPORTAR....    26.775,00", "", "Folha 01 / 02 - Continua..."},
        {20, 2, Faixa(20, 33), Faixa(22, 27), "A TRANSPORTAR....    26.775,00", "DE TRANSPORTE .....  26.775,00",
         "Folha 01 / 02 - Continua..."},
    };
    int id = 1600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " rows");
        ++id;
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .itens = c.itens});
        ImprimeUma(id);
        ASSERT_EQ(Paginas(), c.paginas);
        EXPECT_EQ(LinhasDaPagina(), 66);
        EXPECT_EQ(LinhasEntre(2, 18, 35, 1), c.linhas1);
        EXPECT_EQ(Em(34, 28, 1), QString::fromLatin1(c.aTransportar));
        EXPECT_EQ(Em(56, 2, 1), QString::fromLatin1(c.folha1));
        // The number on every form; the closing blocks on the last only.
        EXPECT_EQ(Em(4, 144, c.paginas), QStringLiteral("00%1").arg(800 + id));
        EXPECT_EQ(Em(62, 144, c.paginas), QStringLiteral("00%1").arg(800 + id));
        EXPECT_EQ(Em(48, 50, c.paginas), QStringLiteral("KELVOR"));
        EXPECT_EQ(Em(39, 138, c.paginas), QStringLiteral("1.234,56"));
        EXPECT_EQ(Em(39, 80, c.paginas), QStringLiteral("0,00"));
        EXPECT_EQ(Em(41, 12, c.paginas), QStringLiteral("150,50"));
        EXPECT_EQ(Em(48, 96, c.paginas), QStringLiteral("1.510,500"));
        EXPECT_EQ(Em(48, 118, c.paginas), QStringLiteral("1.500,000"));
        if (c.paginas == 1) continue;
        // The form that continues: authorisation, asterisks, its stub.
        EXPECT_EQ(Em(36, 12, 1), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(39, 138, 1), QStringLiteral("******"));
        EXPECT_EQ(Em(44, 2, 1), QStringLiteral("****************"));
        EXPECT_EQ(Em(48, 142, 1), QStringLiteral("*******"));
        EXPECT_EQ(Em(48, 50, 1), QString());
        EXPECT_EQ(Em(62, 144, 1), QStringLiteral("00%1").arg(800 + id));
        EXPECT_EQ(Em(12, 2, 2), QStringLiteral("1111 - Açougue Boi Bravo"));
        EXPECT_EQ(LinhasEntre(2, 18, 35, 2), c.linhas2);
        EXPECT_EQ(Em(21, 10, 2), QString::fromLatin1(c.deTransporte));
        EXPECT_EQ(Em(56, 2, 2), QStringLiteral("Folha 02 / 02"));
    }
}

TEST_F(DevolucoesKelvor, RemarkRowsDiscountsAndFourOfFiveNotes) {
    Devolucao({.id = 1701, .itens = 1, .notas = 5});
    ObservacaoCorpo(17011, "'Linha um' || chr(13) || chr(10) || 'Linha dois' || chr(13) || chr(10) || 'Linha três'");
    ObservacaoCorpo(17012, "repeat('ABCDEFGHIJ', 40)");
    Desconto(1701, 17011, "PR", 5, 12.75);
    Desconto(1701, 17012, "CO", 1.5, 0);
    ImprimeUma(1701);
    ASSERT_EQ(Paginas(), 1);
    const QString dez = QStringLiteral("ABCDEFGHIJ");
    struct Linha {
        int linha, coluna;
        QString texto;
    } esperadas[] = {
        {20, 2, QStringLiteral("  11101")},
        {21, 12, QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%")},
        {21, 120, QStringLiteral("     12,75")},
        {22, 12, QStringLiteral("DESCONTO CONCEDIDO.......:  1.50%")},
        {22, 120, QString()},
        // One row of three lines; the rows after it move down.
        {23, 2, QStringLiteral("Linha um")},
        {24, 2, QStringLiteral("Linha dois")},
        {25, 2, QStringLiteral("Linha tres")},
        // 400 characters: three rows of 130, the rest left out.
        {26, 2, dez.repeated(13)},
        {27, 2, dez.repeated(13)},
        {28, 2, dez.repeated(13)},
        {29, 2, QString()},
        {53, 23, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:")},
        {54, 23, QStringLiteral("NOTA FISCAL Nro. 24011 EMITIDA EM: 02/02/2026")},
        {57, 23, QStringLiteral("NOTA FISCAL Nro. 24014 EMITIDA EM: 05/02/2026")},
        {58, 23, QString()},
        {56, 2, QString()},
    };
    for (const Linha& l : esperadas) EXPECT_EQ(Em(l.linha, l.coluna), l.texto) << l.linha << "/" << l.coluna;
}

TEST_F(DevolucoesKelvor, TheMarkFollowsTheIncomingInvoiceAndARefusedDialogPrintsAndWritesNothing) {
    Devolucao({.id = 1801, .situacao = "I"});
    Devolucao({.id = 1802});
    Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 1802"));
    Seleciona({1801, 1802});
    Tela(1801);
    ui.ExpectPrinterSetup(false);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
    EXPECT_EQ(Paginas(), 0);
    EXPECT_EQ(Marca(1801), QStringLiteral("I "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_TRUE(enviados.empty());
    // A return already printed is marked again; a cancelled invoice is not.
    ui.ExpectPrinterSetup(true);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Marca(1801), QStringLiteral("I 2601"));
    EXPECT_EQ(Marca(1802), QStringLiteral("G "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("2601"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(DevolucoesKelvor, KelvorGoldenOfATwoFormReturnWithItsPrinterBytes) {
    Devolucao({.id = 1901, .cliente = 1112, .itens = 20, .notas = 2});
    ObservacaoCorpo(19011, "'Devolução parcial por avaria.'");
    Desconto(1901, 19011, "PR", 5, 12.75);
    ImprimeUma(1901);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(12, 104), QStringLiteral("111.222.333-44"));
    ComparaGolden(QStringLiteral("devolucao_kelvor"));
    ASSERT_EQ(enviados.size(), 1u);
    ComparaArquivo(QStringLiteral("devolucao_kelvor.escp"), enviados[0]);
}
