// The Plemarok return form: its gate, the order item's description and unit,
// the reverse nature, the discount and SUFRAMA lines, 11-row sheets with the
// carried total, the foreign customer, the referenced notes and fiscal
// remarks, the stub line, the carrier's document and the printed mark.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Plemarok.h"
#include "library/TabelaExportacoes.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// This fixture adds orders, order items and natures of operation to the base rows, and hides the
// base Devolucao and Imprime with its own. A test that answers the dialogs differently calls
// DevolucaoTest::Imprime by its full name.
class Plemarok : public kaldo::test::DevolucaoTest {
protected:
    void InsertRows() override {
        // The base rows come first because the last update gives nature 5102 to every rule then in
        // the table. Order items are deleted before orders, and rules before their groups, so that
        // no child row is left pointing at a deleted parent.
        DevolucaoTest::InsertRows();
        for (const char* l : {
                 "delete from kaldo_ven.item_pedido where sequencial_pedido between 11000 and 29999",
                 "delete from kaldo_ven.pedido where sequencial_pedido between 11000 and 29999",
                 "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao in (5102, 5101)",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms in (1113, 1114)",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms in (1113, 1114)",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, codigo_natureza_reversa) values"
                 " (5102, 'VENDA', 1202), (5101, 'VENDA DE PRODUCAO', 1201.5)",
                 "update kaldo_ven.item_grupo_icms set codigo_natureza_operacao = 5102",
             })
            Run(QString::fromUtf8(l));
    }
    // The return with an order behind each note (the note's key) and an
    // order item for each returned product.
    void Devolucao(const kaldo::test::TDevolucaoTeste& d) {
        // The base call must come first, as the update below links orders to notes that have to
        // exist. Order and note share the key id × 10 + k, so the first note of return 1301 and
        // its order are both 13011.
        DevolucaoTest::Devolucao(d);
        for (int k = 1; k <= d.notas; ++k) {
            const int nota = d.id * 10 + k;
            Run(QStringLiteral("insert into kaldo_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) values (%1, 1111)")
                    .arg(nota));
            Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = %1 where sequencial_nota_saida = %1").arg(nota));
        }
        // All the order items hang on the first note's order, under the key id × 100 + g: item 2
        // of return 1301 is 130102, for product 11102. Without notes there is no such order, so
        // nothing is inserted.
        if (d.notas > 0)
            Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                               " select %1 * 100 + g, %1 * 10 + 1, 11100 + g from generate_series(1, %2) g")
                    .arg(d.id).arg(d.itens));
    }
    void Imprime(int id) { ImprimeVarias(id, {id}); }
    // corrente is the return the screen stands on, and ids are the ones selected for printing. The
    // answers to the gate and to the set-up must be registered before the form runs, and Done() is
    // checked after it.
    void ImprimeVarias(int corrente, std::initializer_list<int> ids) {
        Seleciona(ids);
        Tela(corrente);
        ui.ExpectPrinterSetup(true);
        EsperaSetup();
        EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Plemarok));
        EXPECT_TRUE(ui.Done());
    }
    // Both ends are included, so Faixa(25, 35) gives the eleven lines of a full first sheet. An
    // end below the start gives an empty list.
    static std::vector<int> Faixa(int de, int ate) {
        std::vector<int> v;
        for (int l = de; l <= ate; ++l) v.push_back(l);
        return v;
    }
    // The same leader follows A TRANSPORTAR and DE TRANSPORTE. Each has 13 characters, so either
    // text is 56 long.
    static QString Pontos() { return QString(43, u'.'); }
};

} // namespace

TEST_F(Plemarok, ElevenRowsASheetWithTheCarriedTotalTheContinuedFootAndTheStub) {
    struct Caso {
        int itens, folhas;
        std::vector<int> linhas1, linhasUltima;   // product rows at column 2
        const char* aTransportar;                 // column 66 of line 36, sheet 1
        const char* deTransporte;                 // column 65 of line 25, sheet 2
    } casos[] = {
        {11, 1, Faixa(25, 35), Faixa(25, 35), "", ""},
        // Rows 1 to 11: 255,00 × 66.
        {12, 2, Faixa(25, 35), {26}, "16.830,00", " 16.830,00"},
        {22, 2, Faixa(25, 35), Faixa(26, 36), "16.830,00", " 16.830,00"},
    };
    int id = 1100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " rows");
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .itens = c.itens});
        Imprime(id);
        ASSERT_EQ(Paginas(), c.folhas);
        EXPECT_EQ(LinhasDaPagina(), 72);
        EXPECT_EQ(LinhasEntre(2, 20, 40, 1), c.linhas1);
        EXPECT_EQ(LinhasEntre(2, 20, 40, c.folhas), c.linhasUltima);
        const QString numero = QStringLiteral("00%1").arg(800 + id);
        for (int p = 1; p <= c.folhas; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(Em(6, 61, p), QStringLiteral("XX"));
            EXPECT_EQ(Em(6, 70, p), numero);
            EXPECT_EQ(Em(14, 2, p), QStringLiteral("1111 - Açougue Boi Bravo"));
            EXPECT_EQ(Em(69, 24, p), QStringLiteral("1111 - Açougue Boi Bravo"));
            EXPECT_EQ(Em(69, 57, p), QStringLiteral("   1385,06"));
            EXPECT_EQ(Em(69, 71, p), numero);
        }
        // The last sheet's totals and sheet line.
        EXPECT_EQ(Em(47, 70, c.folhas), QStringLiteral("  1.234,56"));
        EXPECT_EQ(Em(49, 3, c.folhas), QStringLiteral("    150,50"));
        EXPECT_EQ(Em(52, 2, c.folhas), QStringLiteral("Transportes Rápido"));
        EXPECT_EQ(Em(65, 13, c.folhas), c.folhas > 1 ? QStringLiteral("Folha 02 / 02") : QString());
        EXPECT_EQ(Em(36, 8, 1), c.folhas > 1 ? QStringLiteral("A TRANSPORTAR") + Pontos() : QString());
        // The carried-out amount starts at column 66 and the carried-in one at column 65 with a
        // leading blank, so their digits begin in the same column.
        EXPECT_EQ(Em(36, 66, 1), QString::fromLatin1(c.aTransportar));
        if (c.folhas == 1) {
            EXPECT_EQ(Em(37, 8), QString());
            continue;
        }
        // The sheet that continues: authorisation, voided boxes, its sheet line.
        const QString dez(10, u'*'), vinte(20, u'*');
        // The pairs on one line catch a value in a voided box: 47/67 has asterisks, while 47/70,
        // where the last sheet puts its total, must be empty. 59/2 must be empty too, as the
        // referenced notes do not start on a sheet that continues.
        struct Campo {
            int linha, coluna;
            QString texto;
        } continuada[] = {
            {37, 8, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")},
            {47, 2, dez}, {47, 70, QString()}, {47, 67, dez}, {49, 36, dez}, {52, 2, vinte}, {52, 53, dez},
            {52, 63, QStringLiteral("**")}, {54, 44, vinte}, {54, 67, dez}, {56, 2, QStringLiteral("**")},
            {56, 71, dez}, {56, 70, QString()}, {59, 2, QString()},
            {65, 13, QStringLiteral("Folha 01 / 02 - Continua...")},
        };
        for (const Campo& f : continuada) EXPECT_EQ(Em(f.linha, f.coluna, 1), f.texto) << f.linha << "/" << f.coluna;
        EXPECT_EQ(Em(25, 8, 2), QStringLiteral("DE TRANSPORTE") + Pontos());
        EXPECT_EQ(Em(25, 65, 2), QString::fromLatin1(c.deTransporte));
        EXPECT_EQ(Em(26, 2, 2), QStringLiteral("11112"));
        EXPECT_EQ(Em(47, 2, 2), QString());
    }
}

TEST_F(Plemarok, ACarriedTotalOfZeroWaitsForTheRowAfterTheFirstWithAValue) {
    Devolucao({.id = 1201, .itens = 13});
    // Item keys are id × 100 plus the item's place, so the limit 120111 covers items 1 to 11 and
    // leaves 12 and 13 with their price.
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente_item set valor_unitario = 0 where id_devolucao_cliente_item <= 120111"));
    Imprime(1201);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(36, 66), QStringLiteral("     0,00"));
    EXPECT_EQ(Em(25, 2, 2), QStringLiteral("11112"));
    EXPECT_EQ(Em(26, 8, 2), QStringLiteral("DE TRANSPORTE") + Pontos());
    EXPECT_EQ(Em(26, 65, 2), QStringLiteral("  3.060,00"));
    EXPECT_EQ(Em(27, 2, 2), QStringLiteral("11113"));
    // The sheet count reckons 11 a sheet: 13 rows make two.
    EXPECT_EQ(Em(65, 13, 2), QStringLiteral("Folha 02 / 02"));
}

TEST_F(Plemarok, ProductRowsTakeTheOrderItemsDescriptionAndUnitAndTheReverseNature) {
    Run(QStringLiteral("delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal = 1301"));
    Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) values (1301, 'A123')"));
    Run(QStringLiteral("update kaldo_ven.produto set id_classificacao_fiscal = 1301 where sequencial_produto = 11101"));
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set codigo_natureza_operacao = 5101 where sequencial_item_grupo_icms = 1112"));
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112 where sequencial_produto = 11103"));
    Devolucao({.id = 1301, .itens = 3});
    // Item 2 is billed by the box under its own description; item 3 under a
    // second order item of another product billed as product 11103.
    Run(QStringLiteral("update kaldo_ven.item_pedido set unidade_medida_faturamento = 'CX',"
                       " descricao_faturamento = 'Caixa de picanha porcionada 12 x 500 g' where sequencial_item_pedido = 130102"));
    // The order item and the outgoing item change to CX together, so both agree on the unit of
    // this row.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set codigo_unidade_medida = 'CX' where id_item_saida_produto = 130102"));
    Run(QStringLiteral("update kaldo_ven.item_pedido set sequencial_produto = 11130, sequencial_produto_faturamento = 11103"
                       " where sequencial_item_pedido = 130103"));
    // A second order item of the first product, alike: the item still prints once.
    Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                       " values (130199, 13011, 11101)"));
    Imprime(1301);
    ASSERT_EQ(Paginas(), 1);
    struct Linha {
        int linha, coluna;
        const char* texto;
    } esperadas[] = {
        // 'KG': 20 characters, " - ", the quantity "00#.###"; the weight in the quantity column.
        {25, 2, "11101"},
        {25, 8, "Picanha bovina resfr - 001"},
        {25, 31, " 1202"},
        {25, 36, "A123"},
        {25, 40, "000"},
        {25, 44, "KG"},
        // Right-aligned in the twelve places from column 45 without its blanks, which would wipe out the unit.
        {25, 50, "10,000"},
        {25, 55, "    25,50"},
        {25, 65, "    255,00"},
        {25, 76, "12"},
        // The order item's unit and description, 27 characters; the quantity; quantity × price.
        {26, 8, "Caixa de picanha porcionada"},
        {26, 44, "CX"},
        {26, 50, "2,000"},
        {26, 65, "     51,00"},
        {26, 36, ""},
        // A reverse nature with a first decimal.
        {27, 2, "11103"},
        {27, 31, " 1201.5"},
        {27, 40, "090"},
        {27, 76, "0"},
        {28, 2, ""},
        // The header's nature: first character, a point, the rest, at 20 cpi.
        {11, 28, "1.202"},
        {11, 2, "DEVOLUCAO DE VENDA"},
        {14, 53, "11.122.233/0001-44"},
        {18, 53, "13.111.111-1"},
        {56, 56, ""},
        {56, 70, "   1500,00"},
    };
    for (const Linha& l : esperadas)
        EXPECT_EQ(Em(l.linha, l.coluna), QString::fromUtf8(l.texto)) << l.linha << "/" << l.coluna;
}

TEST_F(Plemarok, DiscountLinesAndTheSuframaLineFollowTheItemsAndAddToTheCarriedTotal) {
    struct Caso {
        const char* validade;            // of the customer's SUFRAMA code; null: no code
        int validaSuframa;
        const char* suframa;             // the row after the discounts
        const char* aliquota;            // column 76 of a product row
    } casos[] = {
        {nullptr, 1, "", "12"},
        {"2026-02-02", 1, "Cod. Suframa: 200100300", ""},   // the note of 02/02/2026
        {"2026-02-01", 1, "", ""},                           // expired the day before
        {"2026-12-31", 0, "", ""},                           // the category does not ask for it
    };
    int id = 1400;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.validade ? c.validade : "no code") << " " << c.validaSuframa);
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // The quotes belong to the arguments and not to the statement, so a customer without a
        // code gets a real SQL null in both columns instead of the text 'null'.
        Run(QStringLiteral("update kaldo_fin.cliente set suframa = %1, data_validade_suframa = %2 where codigo_cliente = 1111")
                .arg(c.validade ? QStringLiteral("'200100300'") : QStringLiteral("null"),
                     c.validade ? QStringLiteral("timestamp '%1'").arg(QString::fromLatin1(c.validade)) : QStringLiteral("null")));
        Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = %1 where sequencial_categoria_pedido = 1111")
                .arg(c.validaSuframa));
        Devolucao({.id = id, .itens = 10});
        Desconto(id, id * 10 + 3, "SF", 7, 12.5);
        Desconto(id, id * 10 + 1, "PR", 5, 10);
        Desconto(id, id * 10 + 2, "ES", 3, 99);
        Imprime(id);
        ASSERT_EQ(Paginas(), 2);
        // Ten items, the PR line (lower key), the SF line, then the SUFRAMA line or nothing.
        EXPECT_EQ(Em(35, 8), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
        EXPECT_EQ(Em(35, 65), QStringLiteral("     10,00"));
        EXPECT_EQ(Em(35, 76), QString());
        // Items 1 to 10 at 255,00 × 55 and the PR line.
        EXPECT_EQ(Em(36, 66), QStringLiteral("14.035,00"));
        EXPECT_EQ(Em(26, 8, 2), QStringLiteral("DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"));
        EXPECT_EQ(Em(26, 65, 2), QStringLiteral("     12,50"));
        EXPECT_EQ(Em(27, 8, 2), QString::fromLatin1(c.suframa));
        EXPECT_EQ(Em(27, 65, 2), QString());
        EXPECT_EQ(Em(28, 8, 2), QString());
        EXPECT_EQ(Em(25, 76), QString::fromLatin1(c.aliquota));
        EXPECT_EQ(Em(34, 76), QString::fromLatin1(c.aliquota));
    }
}

// Customer 1113 is the foreign one: zeros in the CNPJ mask, ISENTO as registration, and the gross
// weight 1510,50 beside the 1500,00. Customer 1112 follows in the same run with an 11-digit
// document in its own mask and no gross weight, which shows that nothing carries over from the
// page before.
TEST_F(Plemarok, AForeignCustomerPrintsTheZeroDocumentIsentoAndTheGrossWeight) {
    Devolucao({.id = 1501, .cliente = 1113, .itens = 1});
    Devolucao({.id = 1502, .cliente = 1112, .itens = 1});
    ImprimeVarias(1501, {1501, 1502});
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(14, 53, 1), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(18, 53, 1), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(56, 56, 1), QStringLiteral("   1510,50"));
    EXPECT_EQ(Em(56, 70, 1), QStringLiteral("   1500,00"));
    EXPECT_EQ(Em(14, 53, 2), QStringLiteral("111.222.333-44"));
    EXPECT_EQ(Em(18, 53, 2), QStringLiteral("999"));
    EXPECT_EQ(Em(56, 56, 2), QString());
}

TEST_F(Plemarok, ThreeOfTheReferencedNotesThenTheFiscalRemarksOnlyWhenTheTotalsDiffer) {
    // The rule of the first row's product holds a remark of 75 characters; the other rule's
    // remark comes through its note too.
    const QString setenta = QString(70, u'A'), cinco = QStringLiteral("BBBBB");
    // The carriage return sits just after character 70. If it were kept, the second slice would
    // begin with it and not with the five B's.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = '%1' || chr(13) || '%2' where sequencial_item_grupo_icms = 1111")
            .arg(setenta, cinco));
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112 where sequencial_produto = 11102"));
    struct Caso {
        int notas;
        double base;                     // BASE_ICMS of the invoice; TOTAL_PRODUTOS is 1.234,56
        std::vector<int> linhasNotas;    // lines at column 2 from 59 to 63 before the remarks
        int primeiraObservacao;          // 0: none
    } casos[] = {
        {4, 1000, {59, 60, 61, 62}, 64},
        {1, 1000, {59, 60}, 62},
        {0, 1000, {}, 60},
        {4, 1234.56, {59, 60, 61, 62}, 0},
    };
    int id = 1600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.notas << " notes, base " << c.base);
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // The case without notes has no items either, so no row leads to a rule and nothing prints
        // although the totals differ. Its 60 only limits which lines are gathered below.
        Devolucao({.id = id, .itens = c.notas > 0 ? 2 : 0, .notas = c.notas == 0 ? 0 : c.notas});
        Run(QStringLiteral("update kaldo_mat.tributacao_entrada set base_calculo = %1 where sequencial_tributacao_entrada = %2")
                .arg(c.base, 0, 'f', 2).arg(id * 10 + 1));
        Imprime(id);
        ASSERT_EQ(Paginas(), 1);
        std::vector<int> linhas;
        // Where remarks are expected, the list stops before the first of them and so holds just
        // the title and notes. With 0 the whole range counts, and a stray remark would make the
        // comparison fail.
        for (int l : LinhasEntre(2, 59, 72))
            if (c.primeiraObservacao == 0 || l < c.primeiraObservacao) linhas.push_back(l);
        EXPECT_EQ(linhas, c.linhasNotas);
        if (c.notas > 0) {
            EXPECT_EQ(Em(59, 2), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
            // A note's number is 7000 plus its key, so note 1 of return 1601 is 7000 + 16011 =
            // 23011.
            EXPECT_EQ(Em(60, 2), QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 02/02/2026").arg(7000 + id * 10 + 1));
        }
        if (c.notas == 4) {
            EXPECT_EQ(Em(62, 2), QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 04/02/2026").arg(7000 + id * 10 + 3));
        }
        if (c.primeiraObservacao == 0) {
            EXPECT_EQ(LinhasEntre(2, 63, 72), std::vector<int>{});
            continue;
        }
        if (c.notas == 0) {
            // No row: no note whose remarks could print.
            EXPECT_EQ(LinhasEntre(2, 59, 72), std::vector<int>{});
            continue;
        }
        // By their text: the 75 characters (carriage return removed) on two lines, then the other rule's.
        const int l = c.primeiraObservacao;
        EXPECT_EQ(Em(l, 2), setenta);
        EXPECT_EQ(Em(l + 1, 2), cinco);
        EXPECT_EQ(Em(l + 2, 2), QStringLiteral("Remessa A Remessa B"));
        EXPECT_EQ(Em(l + 3, 2), QString());
        EXPECT_EQ(Em(69, 71), QStringLiteral("00%1").arg(800 + id));
    }
}

TEST_F(Plemarok, FiscalRemarksPastTheLastLineStayInThePageModelButNotInThePrinterBytes) {
    // Four rules of 210 characters each: twelve lines from line 64, the last three past line 72.
    Run(QStringLiteral("insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (1113), (1114)"));
    Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                       " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, codigo_natureza_operacao)"
                       " values (1113, 1113, 1111, 3, '000', 12, 5102), (1114, 1114, 1111, 3, '000', 12, 5102)"));
    const char letras[] = {'K', 'L', 'M', 'N'};
    for (int k = 0; k < 4; ++k) {
        // Each slice has a letter of its own, so a printed line tells which remark it belongs to
        // and which third it is: remark 3 is c, q, M. The first letters a to d also make the order
        // by text the same as the order by rule.
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = repeat('%1', 70) || repeat('%2', 70) || repeat('%3', 70)"
                           " where sequencial_item_grupo_icms = %4")
                .arg(QChar(u'a' + k)).arg(QChar(u'o' + k)).arg(QChar::fromLatin1(letras[k])).arg(1111 + k));
        // Each of the four returned products gets a different rule, because a remark reaches the
        // page through the rule of a returned product.
        Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = %1 where sequencial_produto = %2")
                .arg(1111 + k).arg(11101 + k));
    }
    Devolucao({.id = 1651, .itens = 4, .notas = 3});
    Imprime(1651);
    ASSERT_EQ(Paginas(), 1);
    // Each remark's three slices in turn; the fourth remark from line 73.
    EXPECT_EQ(Em(64, 2), QString(70, u'a'));
    EXPECT_EQ(Em(66, 2), QString(70, u'K'));
    EXPECT_EQ(Em(72, 2), QString(70, u'M'));
    EXPECT_EQ(Em(73, 2), QString(70, u'd'));
    EXPECT_EQ(Em(75, 2), QString(70, u'N'));
    EXPECT_EQ(Em(76, 2), QString());
    EXPECT_TRUE(rd.Trabalho().Renderizacao().contains(QStringLiteral("além das linhas")));
    // The page model alone cannot show what reached the printer, so the bytes are searched for
    // whole slices: M is the last one that fits, d the first one that does not.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(enviados[0].contains(QByteArray(70, 'M')));
    EXPECT_FALSE(enviados[0].contains(QByteArray(70, 'd')));
    EXPECT_FALSE(enviados[0].contains(QByteArray(70, 'N')));
}

// Fourteen digits are set in the CNPJ mask, while a lone point or ISENTO prints as stored. The
// last two cases both leave the document empty but differ in the name: a carrier with an empty
// document keeps its own, and an invoice without a carrier prints O PROPRIO.
TEST_F(Plemarok, TheCarriersDocument) {
    struct Caso {
        const char* cgc;                 // null: an invoice without carrier
        const char* nome;
        const char* impresso;
    } casos[] = {
        {"11100000000199", "Transportes Rápido", "11.100.000/0001-99"},
        {".", "Transportes Rápido", "."},
        {"ISENTO", "Transportes Rápido", "ISENTO"},
        {"", "Transportes Rápido", ""},
        {nullptr, "O PROPRIO", ""},
    };
    int id = 1700;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cgc ? c.cgc : "no carrier");
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Run(QStringLiteral("update kaldo_ven.transportadora set cgc = '%1' where sequencial_transportadora = 1111")
                .arg(QString::fromLatin1(c.cgc ? c.cgc : "")));
        Devolucao({.id = id, .itens = 1, .transportadora = c.cgc != nullptr});
        Imprime(id);
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(52, 2), QString::fromUtf8(c.nome));
        EXPECT_EQ(Em(52, 65), QString::fromLatin1(c.impresso));
    }
}

// Marca gives the mark and, after a blank, the number stamped: I 2602 is return 1802, numbered 800
// + 1802. The incoming invoice decides, not the return's own mark: 1801 and 1803 print but keep G,
// while 1802, already I, gets its number.
TEST_F(Plemarok, TheMarkFollowsTheIncomingInvoiceAndARefusedGateDoesNothing) {
    Devolucao({.id = 1801, .situacao = "G"});
    Devolucao({.id = 1802, .situacao = "I"});
    Devolucao({.id = 1803, .situacao = "G"});
    Devolucao({.id = 1804, .situacao = "G"});
    Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = 'I' where sequencial_nota_entrada = 1801"));
    Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 1803"));
    Seleciona({1801, 1802, 1803, 1804});
    Tela(1801);
    // No set-up is expected here, because a refused gate must end the run before it: nothing is
    // opened or sent, and the marks stay as they were.
    ui.ExpectPrinterSetup(false);
    EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Plemarok));
    EXPECT_TRUE(ui.Done());
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Paginas(), 0);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Marca(1802), QStringLiteral("I "));
    EXPECT_EQ(Marca(1804), QStringLiteral("G "));
    // Accepted: an 'I' or 'C' invoice is left as it is; a return printed before is marked again.
    ui.ExpectPrinterSetup(true);
    EsperaSetup();
    EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Plemarok));
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(Paginas(), 4);
    EXPECT_EQ(Marca(1801), QStringLiteral("G "));
    EXPECT_EQ(Marca(1802), QStringLiteral("I 2602"));
    EXPECT_EQ(Marca(1803), QStringLiteral("G "));
    EXPECT_EQ(Marca(1804), QStringLiteral("I 2604"));
    // The sequence ends at the number of the last return marked, 800 + 1804, and the four pages
    // leave as a single job.
    EXPECT_EQ(Sequencia(1), QStringLiteral("2604"));
    EXPECT_EQ(enviados.size(), 1u);
}

// The gate and the set-up are answered separately, and just the gate can stop the run. Here it is
// accepted and the set-up refused, yet the return prints and is stamped 2651, which is 800 + 1851.
TEST_F(Plemarok, ARefusedSetUpStillPrintsAndMarks) {
    Devolucao({.id = 1851, .itens = 1});
    Seleciona({1851});
    Tela(1851);
    ui.ExpectPrinterSetup(true);
    EsperaSetup(false);
    EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Plemarok));
    EXPECT_TRUE(ui.Done());
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(25, 2), QStringLiteral("11101"));
    EXPECT_EQ(Marca(1851), QStringLiteral("I 2651"));
}

// Thirteen items and the SF line make 14 rows: eleven on sheet 1 and three under the carried total
// on sheet 2. The base of 900 differs from 1.234,56, so the fiscal remark of product 11104's rule
// prints too. The bytes have their own golden file because printer codes can change while the text
// in the page model stays the same.
TEST_F(Plemarok, GoldenOfATwoSheetReturnWithItsPrinterBytes) {
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112 where sequencial_produto = 11104"));
    Devolucao({.id = 1901, .itens = 13, .notas = 2});
    Run(QStringLiteral("update kaldo_ven.item_pedido set unidade_medida_faturamento = 'UN',"
                       " descricao_faturamento = 'Kit churrasco completo' where sequencial_item_pedido = 190102"));
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set codigo_unidade_medida = 'UN' where id_item_saida_produto = 190102"));
    Desconto(1901, 19011, "SF", 7, 42.75);
    Run(QStringLiteral("update kaldo_mat.tributacao_entrada set base_calculo = 900 where sequencial_tributacao_entrada = 19011"));
    Imprime(1901);
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("devolucao_plemarok"));
    ASSERT_EQ(enviados.size(), 1u);
    ComparaArquivo(QStringLiteral("devolucao_plemarok.escp"), enviados[0]);
}

// The owner passed is the screen that Tela opened on this return, and gate and set-up are answered
// as for a direct call. The result of the dispatch is not looked at, so the XX and the stamp 2801,
// which is 800 + 2001, show that the form printed and marked.
TEST_F(Plemarok, TheDispatchByConfiguredNameReachesTheFormWithOwnerAndPrinter) {
    Devolucao({.id = 2001, .itens = 1});
    Seleciona({2001});
    Tela(2001);
    ui.ExpectPrinterSetup(true);
    EsperaSetup();
    ExecutaImpressaoConfigurada(QStringLiteral("ex_impressao_nota_devolucao_plemarok"), tela.get(), &rd);
    EXPECT_TRUE(ui.Done());
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(6, 61), QStringLiteral("XX"));
    EXPECT_EQ(Marca(2001), QStringLiteral("I 2801"));
}
