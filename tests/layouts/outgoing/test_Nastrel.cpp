// The Nastrel layout: its page map as a golden rendering, the amount in words
// and the instalments after it, the body-line limit and the spacing before the
// freight sentence, the fiscal list prices, SUFRAMA, and the hand-over of the
// whole run to the Zaferu and Quelmo layouts by the grid's current note.
#include "layouts/outgoing/U_Nastrel.h"

#include "core/Extenso.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "tests/layouts/outgoing/NastrelFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class Nastrel : public LeiauteNastrel {
protected:
    const TRDTrabalho& Imprime(std::initializer_list<int> notas = {kNotaGerada}) {
        TF_Nota_Faturada* f = Prepara(notas);
        for (size_t i = 0; i < notas.size(); ++i) EsperaSetup();
        Impressao_Nota_Saida_Nastrel(&F_Nota_Faturada);
        return f->RDprint->Trabalho();
    }
};

} // namespace

TEST_F(Nastrel, TheNotePrintsItsMapInModeZeroAndIsWrittenBack) {
    const TRDTrabalho& job = Imprime();
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    ComparaGolden(QStringLiteral("nastrel.txt"), SemHora(job.Renderizacao(), QStringLiteral("L021 C140 20cpp"), true));
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("nastrel"));
    const TRDPagina& p = job.Paginas.at(0);
    EXPECT_EQ(p.Linhas, 86);
    EXPECT_EQ(p.Colunas, 160);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(p.Padrao, S20cpp);
    EXPECT_EQ(F_Nota_Faturada->extenso, QStringLiteral("MIL REAIS E CINQUENTA CENTAVOS"));
}

// The amount in words takes one to three lines from 25, the instalments start
// on its last line, five at most.
TEST_F(Nastrel, AmountInWordsAndInstalments) {
    struct Caso {
        double total;
        int titulos;
        int pecas;          // lines of words
        int primeira;       // line of the first instalment
    } casos[] = {
        {1000.50, 2, 1, 25},
        {777777777777.77, 2, 3, 27},   // 161 to 240 characters
        {1000.50, 6, 1, 25},           // the sixth is skipped
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Titulos(c.titulos);
        Run(QStringLiteral("update kaldo_mat.nota_saida set valor_total = %1 where sequencial_nota_saida = 32011").arg(c.total, 0, 'f', 2));
        enviados.clear();
        const TRDTrabalho& job = Imprime();
        Volta();
        TExtenso e;
        e.SetValue(c.total);
        const int tamanho = static_cast<int>(e.Text().size());
        EXPECT_GT(tamanho, (c.pecas - 1) * 80);
        EXPECT_LE(tamanho, c.pecas * 80);
        for (int l = 25; l <= 27; ++l) EXPECT_EQ(Em(job, l, 14) != QStringLiteral("<nada>"), l < 25 + c.pecas) << l;
        EXPECT_EQ(Em(job, 24, 101), QStringLiteral("<nada>"));
        EXPECT_TRUE(Em(job, c.primeira, 101).endsWith(QStringLiteral("-1"))) << Em(job, c.primeira, 101).toStdString();
        const int impressas = std::min(c.titulos, 5);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Em(job, c.primeira + i, 101) != QStringLiteral("<nada>"), i < impressas) << i;
        EXPECT_EQ(Em(job, c.primeira, 145), QStringLiteral("    500,25"));
    }
}

// 2 items, the seal, 3 delivery-place lines and the remark make 7 lines; the
// discounts add one each, the freight sentence one more, a body remark of
// three lines three.
TEST_F(Nastrel, BodyLineLimitAndTheSpacingBeforeTheFreight) {
    struct Caso {
        int descontos;
        double frete;
        bool corpo;         // the body remark of three lines
        bool recusada;
        int linhaFrete;     // 0: no freight sentence
        bool linhaVazia;    // an empty line before it
    } casos[] = {
        {11, 50, false, false, 52, true},    // 18 lines before the freight: one empty line
        {12, 50, false, false, 52, false},   // 19: the freight follows at once; 20 in all
        {13, 0, false, false, 0, false},     // 20 without freight
        {13, 50, false, true, 0, false},     // 21 with it
        {14, 0, false, true, 0, false},      // 21
        {10, 0, true, false, 0, false},      // 20 with the remark's continued lines
        {11, 0, true, true, 0, false},       // 21
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.descontos << (c.corpo ? " with the body remark" : ""));
        Descontos(c.descontos);
        Run(QStringLiteral("update kaldo_mat.nota_saida set frete = %1, observacoes_corpo = %2 where sequencial_nota_saida = 32011")
                .arg(c.frete)
                .arg(c.corpo ? QStringLiteral("concat('Entrega na doca 3', chr(13), chr(10), 'Conferir o lacre', chr(13),"
                                              " chr(10), 'Descarga paletizada')")
                             : QStringLiteral("null")));
        enviados.clear();
        TF_Nota_Faturada* f = Prepara({kNotaGerada});
        EsperaSetup();
        if (c.recusada) {
            ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_THROW(Impressao_Nota_Saida_Nastrel(&F_Nota_Faturada), EAbort);
            EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
            EXPECT_TRUE(enviados.empty());
            EXPECT_FALSE(f->RDprint->Aberto());
            continue;
        }
        Impressao_Nota_Saida_Nastrel(&F_Nota_Faturada);
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
        Volta();
        const TRDTrabalho& job = f->RDprint->Trabalho();
        if (c.linhaFrete) {
            EXPECT_TRUE(Em(job, c.linhaFrete, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF.")));
            EXPECT_TRUE(Em(job, c.linhaFrete, 11).endsWith(QStringLiteral("FRETE R$ 50,00")));
            EXPECT_EQ(Em(job, c.linhaFrete - 1, 11) == QStringLiteral("<nada>"), c.linhaVazia);
        }
    }
}

TEST_F(Nastrel, ThirteenProductsAboveTheirListPriceListTwelveInThreeBlocks) {
    Itens(13);
    const TRDTrabalho& job = Imprime();
    EXPECT_EQ(Em(job, 72, 2), QStringLiteral("Pauta Fiscal:"));
    for (int coluna : {2, 26, 50}) {
        EXPECT_EQ(Em(job, 73, coluna), QStringLiteral("Produto   Valor Pauta"));
        for (int linha = 74; linha <= 77; ++linha) {
            EXPECT_EQ(Em(job, linha, coluna), QStringLiteral("    101")) << linha;
            EXPECT_EQ(Em(job, linha, coluna + 9), QStringLiteral("       15,50")) << linha;
        }
    }
    EXPECT_EQ(Em(job, 73, 74), QStringLiteral("<nada>"));
}

TEST_F(Nastrel, ValidSuframaForeignCustomerAndExpiredSuframa) {
    Run(QStringLiteral("update kaldo_fin.cliente set tipo_pessoa = 'E', suframa = '200123456',"
                       " data_validade_suframa = timestamp '2026-12-31' where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 32001"));
    const TRDTrabalho& job = Imprime();
    EXPECT_EQ(Em(job, 16, 96), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(job, 21, 96), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(job, 73, 2), QStringLiteral("CADASTRO SUFRAMA Nº 200123456"));
    EXPECT_EQ(Em(job, 33, 149), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(job, 72, 81), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(job, 72, 2), QStringLiteral("<nada>"));
    // Expired: the rates, the summary and the list prices are back.
    Run(QStringLiteral("update kaldo_fin.cliente set data_validade_suframa = timestamp '2026-03-04' where codigo_cliente = 32001"));
    Volta();
    const TRDTrabalho& vencida = Imprime();
    EXPECT_EQ(Em(vencida, 33, 149), QStringLiteral("12,0"));
    EXPECT_EQ(Em(vencida, 72, 81), QStringLiteral("   5101"));
    EXPECT_EQ(Em(vencida, 72, 2), QStringLiteral("Pauta Fiscal:"));
    EXPECT_EQ(Em(vencida, 73, 2).left(7), QStringLiteral("Produto"));
}

// The grid's current note decides: company 4 or 5 hands the whole selection
// (a note of another company included) to the sister, then the silent abort.
TEST_F(Nastrel, TheGridsCurrentNoteOfCompanyFourOrFiveSendsTheWholeRunToTheSister) {
    struct Caso {
        int empresa;
        int linhas;
        int linhaMarca, colunaMarca;
    } casos[] = {{4, 96, 3, 87}, {5, 96, 2, 85}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        TF_Nota_Faturada* f = Prepara({kNotaGerada, kNotaGerada2});
        VaiPara(kNotaGerada2);
        Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = %1 where sequencial_nota_saida = 32016").arg(c.empresa));
        f->controla_formulario = 1;
        f->numero_nota_inicial = 930;
        enviados.clear();
        EsperaSetup();
        EsperaSetup();
        EXPECT_THROW(Impressao_Nota_Saida_Nastrel(&F_Nota_Faturada), EAbort);
        EXPECT_EQ(enviados.size(), 2u);
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 930"));
        EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 931"));
        const TRDTrabalho& job = f->RDprint->Trabalho();
        EXPECT_EQ(job.Paginas.at(0).Linhas, c.linhas);
        EXPECT_EQ(Em(job, c.linhaMarca, c.colunaMarca), QStringLiteral("XX"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = 32001, situacao = 'G'"
                           " where sequencial_nota_saida in (32011, 32016)"));
    }
}

// Each of the three exports through the screen's print button and the configured name.
TEST_F(Nastrel, TheExportsAreReachedThroughTheConfiguredName) {
    struct Caso {
        const char* nome;
        int linhas;
        int linhaMarca, colunaMarca;
    } casos[] = {
        {"ex_impressao_nota_saida_nastrel", 86, 6, 98},
        {"ex_impressao_nota_saida_nastrel_quelmo", 96, 2, 85},
        {"ex_ImpressaoNotaSaidaTonskelfarn", 66, 4, 96},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Config(QStringLiteral("imprime_nota_saida"), QStringLiteral("'%1'").arg(QString::fromLatin1(c.nome)));
        Volta();
        TF_Nota_Faturada* f = Abre(kRomaneioFrig, kFrig);
        f->Exportacoes = nullptr;
        VaiPara(kNotaGerada, true);
        enviados.clear();
        EsperaSetup();
        ASSERT_TRUE(ui.robot.Click(f->b_imprime_nota).Ok());
        ASSERT_EQ(enviados.size(), 1u);
        const TRDTrabalho& job = f->RDprint->Trabalho();
        EXPECT_EQ(job.Paginas.at(0).Linhas, c.linhas);
        EXPECT_EQ(Em(job, c.linhaMarca, c.colunaMarca), QStringLiteral("XX"));
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    }
}

// Without the company's freight print the footer shows the note's freight only when
// the customer's city has a price row of the item's freight type; a row without a
// type is one of type 1.
TEST_F(Nastrel, TheFootersFreightFollowsThePriceRowAndARowWithoutATypeIsMeat) {
    Run(QStringLiteral("update kaldo_ven.parametros set imprime_frete_nota = 0 where codigo_empresa = 32001"));
    Run(QStringLiteral("update kaldo_ven.produto set tipo_frete = null where sequencial_produto in"
                       " (select sequencial_produto from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011)"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set frete = 100 where sequencial_nota_saida = 32011"));
    // The freight type is the last body row's: no seal or delivery-place lines after the products.
    Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = null where sequencial_romaneio = 32001"));
    Run(QStringLiteral("update kaldo_ven.pedido set sequencial_local_entrega = null where sequencial_pedido = 32011"));
    Run(QStringLiteral("delete from kaldo_pec.preco_frete where id_preco_frete between 32000 and 32999"));
    const struct {
        const char* preco;   // the price row's type; nullptr: no row
        const char* frete;
    } casos[] = {{nullptr, "0,00"}, {"2", "0,00"}, {"", "100,00"}, {"1", "100,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preco ? c.preco : "no row");
        Run(QStringLiteral("delete from kaldo_pec.preco_frete where id_preco_frete = 32001"));
        if (c.preco)
            Run(QStringLiteral("insert into kaldo_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete, valor)"
                               " values (32001, 32001, 32001, nullif('%1', ''), 5)").arg(QString::fromLatin1(c.preco)));
        enviados.clear();
        TF_Nota_Faturada* f = Prepara({kNotaGerada});
        EsperaSetup();
        Impressao_Nota_Saida_Nastrel(&F_Nota_Faturada);
        Volta();
        EXPECT_EQ(Em(f->RDprint->Trabalho(), 59, 19), QString::fromLatin1(c.frete));
    }
}
