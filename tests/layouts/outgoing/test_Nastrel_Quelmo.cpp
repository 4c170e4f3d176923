// The Quelmo layout: the Zaferu run at its own positions as a golden
// rendering, four instalments at most, the body from line 21, no second block.
#include "layouts/outgoing/U_Nastrel_Quelmo.h"

#include "platform/print/RDprint.h"
#include "tests/layouts/outgoing/NastrelFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class Quelmo : public LeiauteNastrel {};

} // namespace

TEST_F(Quelmo, TheNotePrintsItsMapAndIsWrittenBack) {
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Quelmo(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    ASSERT_EQ(enviados.size(), 1u);
    ComparaGolden(QStringLiteral("nastrel_quelmo.txt"),
                  SemHora(f->RDprint->Trabalho().Renderizacao(), QStringLiteral("L015 C123 20cpp"), true));
    Fotografa(*f->RDprint, QStringLiteral("nastrel_quelmo"));
    const TRDTrabalho& job = f->RDprint->Trabalho();
    EXPECT_EQ(job.Paginas.at(0).Linhas, 96);
    EXPECT_EQ(job.Paginas.at(0).Colunas, 150);
    // The body from line 21; nothing below the receipt stub.
    EXPECT_EQ(Em(job, 21, 6), QStringLiteral("    101"));
    EXPECT_EQ(Em(job, 20, 6), QStringLiteral("<nada>"));
    for (const TRDItem& i : job.Paginas.at(0).Itens) EXPECT_LE(i.Linha, 64) << i.Texto.toStdString();
}

TEST_F(Quelmo, FourInstalmentsAtMostTheFifthIsSkipped) {
    Titulos(5);
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Quelmo(&F_Nota_Faturada);
    const TRDTrabalho& job = f->RDprint->Trabalho();
    EXPECT_EQ(Em(job, 17, 12), QStringLiteral("906-1"));
    EXPECT_EQ(Em(job, 17, 79), QStringLiteral("906-2"));
    EXPECT_EQ(Em(job, 18, 12), QStringLiteral("906-3"));
    EXPECT_EQ(Em(job, 18, 79), QStringLiteral("906-4"));
    EXPECT_EQ(Em(job, 18, 123), QStringLiteral("     10,00"));
    EXPECT_FALSE(job.Renderizacao().contains(QStringLiteral("906-5")));
    EXPECT_EQ(Um(QStringLiteral("select numero_titulo from kaldo_fin.titulo_receber where sequencial_titulo_receber = 38005")),
              QStringLiteral("906-5"));
}

// Twelve listed products: one on line 61, then blocks of four from line 58,
// 27 columns apart; the thirteenth is counted, not listed, and the receipt
// stub on line 64 is never printed over.
TEST_F(Quelmo, TheFiscalListStepsTwentySevenColumnsAndStaysAboveTheReceiptStub) {
    Itens(13);
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Quelmo(&F_Nota_Faturada);
    const TRDTrabalho& job = f->RDprint->Trabalho();
    EXPECT_EQ(Em(job, 59, 5), QStringLiteral("Pauta Fiscal:"));
    EXPECT_EQ(Em(job, 60, 5), QStringLiteral("Produto   Valor Pauta"));
    EXPECT_EQ(Em(job, 61, 14), QStringLiteral("       15,50"));
    int listados = 1;
    for (int coluna : {32, 59, 86}) {
        EXPECT_EQ(Em(job, 57, coluna), QStringLiteral("Produto   Valor Pauta")) << coluna;
        for (int linha = 58; linha <= 61 && listados < 12; ++linha, ++listados) {
            EXPECT_EQ(Em(job, linha, coluna), QStringLiteral("    101")) << linha << " " << coluna;
            EXPECT_EQ(Em(job, linha, coluna + 9), QStringLiteral("       15,50")) << linha << " " << coluna;
        }
    }
    EXPECT_EQ(listados, 12);
    EXPECT_EQ(Em(job, 61, 86), QStringLiteral("<nada>"));   // the thirteenth
    for (const TRDItem& i : job.Paginas.at(0).Itens) {
        if (i.Texto.contains(QStringLiteral("101")) || i.Texto.contains(QStringLiteral("15,50"))) {
            EXPECT_LE(i.Linha, 61) << i.Texto.toStdString();
        }
    }
}
