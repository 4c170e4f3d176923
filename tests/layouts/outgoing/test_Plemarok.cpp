// The Plemarok and Torvanic forms: a previewed job per invoice (Plemarok on
// its billing type's port), the stored number, typed item rows on pages of 11
// (20) with the dotted carry lines, the continuation footers, the instalments,
// the public-body or reduced-base tax line, the remarks, the classification
// list, the stub on every page and the own block unless already printed.
#include "layouts/outgoing/U_Plemarok.h"
#include "layouts/outgoing/U_Torvanic.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for two forms that print through a preview, one dialog pair per invoice. A test arranges
// the rows, calls Prepara with the note keys, then Plem or Torv, and reads the page models copied
// into trabalhos. Those copies are needed because RDprint holds one job at a time.
class Plemarok : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // Bytes and queue name are recorded together, so entry n of filas belongs to entry n of
        // enviados. A run that ends in the preview leaves both as they were.
        SetPrinterByteSink([this](const TPrinterTarget& t, const QByteArray& b, const QString&, int) {
            enviados.push_back(b);
            filas << t.Name;
        });
        Run(QStringLiteral("delete from kaldo_ven.tipo_faturamento"));
        Run(QStringLiteral("insert into kaldo_ven.tipo_faturamento values (3, 'P3'), (4, 'P4'), (5, 'P5')"));
        // Each port name from the billing types is mapped to a queue of its own. A port without
        // such a setting cannot be printed on, which the LPT9 case further down relies on.
        for (const char* p : {"P3", "P4", "P5"})
            WriteSetting(kRDprintDestinos, QString::fromLatin1(p), QStringLiteral("fila:fila_") + QString::fromLatin1(p));
        // With number control on, the update writes this series to the invoice. Seven differs from
        // the "1" used when control is off, so the assertions can tell the two paths apart.
        Run(QStringLiteral("update kaldo_ven.parametros set serie = '7', controla_numeracao_nota = 1"
                           " where codigo_empresa = 32001"));
        // The products alone: no seal, no delivery place, no group remark.
        Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = null where sequencial_romaneio = 32001"));
        // Both orders get loading position 1. The seal test depends on this for 32016 and moves
        // only 32011 to position 2.
        Run(QStringLiteral("update kaldo_ven.pedido set sequencial_local_entrega = null, ordem_carregamento = 1"
                           " where sequencial_pedido in (32011, 32016)"));
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = null where sequencial_item_grupo_icms = 32001"));
    }
    // `quantos` product rows of 5 kg at 10,00 (total 50,00 each) on note 32011.
    void Itens(int quantos) {
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = 32011)"));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, 32011, 32001, 1, 10, 5 from generate_series(1, %1) g").arg(quantos));
        // Every item gets one lot of 5 kg under the same id. The amount then follows the weight, 5
        // x 10,00 = 50,00 a row, so 11 rows carry 550,00 and 20 carry 1.000,00.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                           " id_item_saida_produto, peso, lote)"
                           " select 32500 + g, 32500 + g, 5, 'L' from generate_series(1, %1) g").arg(quantos));
    }
    // Each invoice's set-up answered, then its preview closed; the page models kept.
    void Previas(int quantas = 1) {
        for (int i = 0; i < quantas; ++i) {
            // The dialogs are modal, so the print call does not return until they are answered.
            // Their handlers must therefore be queued beforehand, in the order they open: set-up,
            // then preview.
            ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) { ui.robot.Click(f.B_OK); });
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) {
                // The job is copied while the preview is still open, because the next invoice
                // reuses the same RDprint. The page models of an earlier invoice could not be read
                // after the run without this.
                trabalhos.push_back(F_Nota_Faturada->RDprint->Trabalho());
                ui.robot.Click(p.B_Fechar);
            });
        }
    }
    void Plem(int notas = 1) {
        // `notas` has to equal the number of invoices the run will print, since each one needs its
        // own pair of answers.
        Previas(notas);
        Impressao_Nota_Saida_Plemarok(&F_Nota_Faturada);
    }
    void Torv(int notas = 1) {
        Previas(notas);
        Impressao_Nota_Saida_Torvanic(&F_Nota_Faturada);
    }
    // Gives the latest invoice's job, so at least one preview must have run. The reference does
    // not outlive the next Plem or Torv: a growing vector may move its elements.
    const TRDTrabalho& Job() { return trabalhos.back(); }
    void Estrangeiro() {
        // Two changes make the customer foreign here, person type E and no state. Nothing in this
        // class undoes them, so a test comparing both kinds has to run the domestic one first.
        Run(QStringLiteral("update kaldo_fin.cliente set uf = null, tipo_pessoa = 'E' where codigo_cliente = 32001"));
    }
    void Classificacoes(int quantas) {
        Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao,"
                           " codigo_ncm) select 32100 + g, chr(65 + g), lpad(g::text, 8, '0') from generate_series(1, %1) g")
                .arg(quantas));
        // One product per classification, because the form collects its classification list from
        // the products sold. The rows are built in the order they refer to each other:
        // classification, product, item.
        Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                           " id_classificacao_fiscal, codigo_unidade_medida, sequencial_grupo_icms)"
                           " select 32100 + g, (200 + g)::text, 'Produto ' || g, 32100 + g, 'UN', 32001"
                           " from generate_series(1, %1) g").arg(quantas));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in (32001, 32002)"));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
        // Each item is 1 x 10,00, so ten of them total 100,00. That differs from the invoice's tax
        // base of 1000, the condition under which the group remark is printed above the
        // classifications.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                           " sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32100 + g, 32011, 32100 + g, 1, 10, 1 from generate_series(1, %1) g").arg(quantas));
    }
    // Five titles of note 32011, due on the 2nd to the 6th of May.
    void CincoTitulos() {
        // Three titles are added to the fixture's two: g = 1 to 3 gives 900-3 to 900-5, worth 100,
        // 200 and 300, due on 2, 3 and 4 May 2026. The existing ones fall due on 2 and 30 April,
        // so the new ones sort after them.
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " id_especie_cobranca, data_vencimento, data_vencimento_original)"
                           " select 32020 + g, '900-' || (g + 2), 100 * g, 32001, timestamp '2026-05-01' + g * interval '1 day',"
                           " timestamp '2026-05-01' + g * interval '1 day' from generate_series(1, 3) g"));
        // The links use the same 32021 to 32023 keys as the titles, so a test can take a title off
        // the invoice by deleting its link alone.
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento)"
                           " select 32020 + g, 32011, 32011, 0 from generate_series(1, 3) g"));
    }
    // Printer names as the byte sink received them, in step with enviados.
    QStringList filas;
    // One copied job per closed preview, in printing order; a test that runs twice finds the later
    // run at the end.
    std::vector<TRDTrabalho> trabalhos;
};

} // namespace

TEST_F(Plemarok, TheInvoicePrintsOnItsPortInPreviewWithItsStoredNumberAndRunsTheOwnBlock) {
    ObservacoesETransportadora();
    Run(QStringLiteral("update kaldo_ven.transportadora set tipo_pessoa = 'J', cgc = '32005001000105',"
                       " inscricao_estadual = '0' where sequencial_transportadora = 32001"));
    Prepara({kNotaGerada});
    Plem();
    ASSERT_EQ(trabalhos.size(), 1u);
    EXPECT_TRUE(enviados.empty());   // a preview sends nothing
    // P3 is the port of billing type 3, so the port came from the invoice's billing type and not
    // from the component's default LPT1, which the Torvanic test sees.
    EXPECT_EQ(F_Nota_Faturada->RDprint->PortaComunicacao(), QStringLiteral("P3"));
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Job().Paginas.at(0).Colunas, 83);
    EXPECT_EQ(Em(Job(), 6, 70), QStringLiteral("000900"));
    EXPECT_EQ(Em(Job(), 69, 71), QStringLiteral("000900"));
    EXPECT_EQ(Em(Job(), 69, 57), QStringLiteral("   1000,50"));
    EXPECT_EQ(Em(Job(), 14, 53), QStringLiteral("32.101.001/0001-11"));
    // Two products on lines 25 and 26; the "KG" rule: short description with the quantity, the weight as quantity.
    EXPECT_EQ(Em(Job(), 25, 8), QStringLiteral("Dianteiro bovino res - 002"));
    // Right-aligned to 12 characters of 12 cpi from column 45 of the 10 cpi page: it ends in column 54.
    EXPECT_EQ(Em(Job(), 25, 50), QStringLiteral("50,000"));
    // The amount is the weight times the price, 50,000 x 10,00 = 500,00; the quantity shows only
    // in the description's "- 002".
    EXPECT_EQ(Em(Job(), 25, 65), QStringLiteral("    500,00"));
    EXPECT_EQ(Em(Job(), 25, 76), QStringLiteral("12"));
    EXPECT_EQ(Em(Job(), 21, 8), QStringLiteral("02/04/2026"));
    EXPECT_EQ(Em(Job(), 21, 34), QStringLiteral("30/04/2026"));
    EXPECT_EQ(Em(Job(), 21, 45), QStringLiteral("    500,25"));
    EXPECT_EQ(Em(Job(), 52, 2), QStringLiteral("Transportes Trinta e Dois"));
    EXPECT_EQ(Em(Job(), 52, 65), QStringLiteral("32.005.001/0001-05"));
    EXPECT_EQ(Em(Job(), 54, 66), QStringLiteral("<nada>"));   // "0"
    EXPECT_EQ(Em(Job(), 58, 35), QStringLiteral("Seq.001"));
    EXPECT_EQ(Em(Job(), 60, 2), QStringLiteral("A-02012010"));   // no remark: the classifications from line 60
    EXPECT_EQ(Em(Job(), 65, 13), QStringLiteral("<nada>"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 900"));
    EXPECT_EQ(Um(QStringLiteral("select serie from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("7"));
    // An open transaction here would mean that the status update had not been finished, and the
    // values just read could still be rolled back.
    EXPECT_FALSE(db->InTransaction());
    ComparaGolden(QStringLiteral("plemarok.txt"), SemHora(Job().Renderizacao(), QStringLiteral("L018 C074 10cpp"), true));
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("plemarok"));
}

TEST_F(Plemarok, ElevenTwelveAndTwentyTwoRowsOnPagesOfEleven) {
    struct Caso {
        int itens;
        size_t paginas;
    };
    // Eleven rows fit on one sheet and the twelfth opens a second. With 22 the second sheet is
    // filled as well, and that alone brings on a third.
    for (const Caso& c : {Caso{11, 1}, Caso{12, 2}, Caso{22, 3}}) {
        SCOPED_TRACE(c.itens);
        Itens(c.itens);
        // The case before left the invoice at I, and a printed invoice is not updated again. Going
        // back to G makes each case a first printing.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
        Prepara({kNotaGerada});
        Plem();
        ASSERT_EQ(Job().Paginas.size(), c.paginas);
        EXPECT_EQ(Em(Job(), 1, 35, 2), QStringLiteral("  101"));   // row 11
        if (c.paginas == 1) {
            EXPECT_EQ(Em(Job(), 1, 36, 8), QStringLiteral("<nada>"));
            EXPECT_EQ(Em(Job(), 1, 65, 13), QStringLiteral("<nada>"));
            continue;
        }
        const QString folhas = c.paginas == 2 ? QStringLiteral("02") : QStringLiteral("03");
        EXPECT_EQ(Em(Job(), 1, 36, 8), QStringLiteral("A TRANSPORTAR") + QString(43, u'.'));
        // Eleven rows at 50,00 make 550,00. The same amount opens page 2, there in a field one
        // character wider.
        EXPECT_EQ(Em(Job(), 1, 36, 66), QStringLiteral("   550,00"));
        EXPECT_EQ(Em(Job(), 1, 37, 8), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(Job(), 1, 47, 2), QStringLiteral("**********"));
        // The first sheet already names the total, so the number of pages has to be worked out
        // from the rows before any page is printed.
        EXPECT_EQ(Em(Job(), 1, 65, 13), QStringLiteral("Folha 01 / ") + folhas + QStringLiteral(" - Continua..."));
        EXPECT_EQ(Em(Job(), 1, 69, 71), QStringLiteral("000900"));
        EXPECT_EQ(Em(Job(), 1, 18, 74).size(), 8);   // the time on the first page only
        EXPECT_EQ(Em(Job(), 2, 18, 74), QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), 2, 6, 70), QStringLiteral("000900"));
        EXPECT_EQ(Em(Job(), 2, 25, 8), QStringLiteral("DE TRANSPORTE") + QString(43, u'.'));
        EXPECT_EQ(Em(Job(), 2, 25, 65), QStringLiteral("    550,00"));
        EXPECT_EQ(Em(Job(), 2, 26, 2), QStringLiteral("  101"));   // row 12
        const int ultima = static_cast<int>(c.paginas);
        EXPECT_EQ(Em(Job(), ultima, 65, 13), QStringLiteral("Folha ") + folhas + QStringLiteral(" / ") + folhas);
        EXPECT_EQ(Em(Job(), ultima, 37, 8), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(Job(), ultima, 69, 71), QStringLiteral("000900"));
        EXPECT_EQ(Em(Job(), ultima, 47, 70), QStringLiteral("  1.000,50"));
        if (c.paginas == 3) {
            // The break after the 22nd row: a last sheet of closing blocks only.
            EXPECT_EQ(Em(Job(), 2, 65, 13), QStringLiteral("Folha 02 / 03 - Continua..."));
            EXPECT_EQ(Em(Job(), 3, 25, 8), QStringLiteral("<nada>"));
            EXPECT_EQ(Em(Job(), 3, 26, 2), QStringLiteral("<nada>"));
        }
    }
}

TEST_F(Plemarok, AForeignCustomerOnEveryPageWithTheGrossWeight) {
    // Domestic comes first because Estrangeiro changes the customer's row for the rest of the
    // test. Twelve rows give two pages, which shows that the customer block is repeated and not
    // just printed once.
    for (bool estrangeiro : {false, true}) {
        SCOPED_TRACE(estrangeiro);
        Itens(12);
        if (estrangeiro) Estrangeiro();
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
        Prepara({kNotaGerada});
        Plem();
        ASSERT_EQ(Job().Paginas.size(), 2u);
        for (int p : {1, 2}) {
            EXPECT_EQ(Em(Job(), p, 14, 53),
                      estrangeiro ? QStringLiteral("00.000.000/0000-00") : QStringLiteral("32.101.001/0001-11"));
            EXPECT_EQ(Em(Job(), p, 18, 53), estrangeiro ? QStringLiteral("ISENTO") : QStringLiteral("13.000.320-1"));
        }
        // The 80,00 appears for the foreign customer alone, while 75,00 prints for both. Neither
        // is the sum of the rows, 12 x 5 = 60 kg.
        EXPECT_EQ(Em(Job(), 2, 56, 56), estrangeiro ? QStringLiteral("     80,00") : QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), 2, 56, 70), QStringLiteral("     75,00"));
    }
}

TEST_F(Plemarok, FiveInstalmentsThreeToALine) {
    CincoTitulos();
    Prepara({kNotaGerada});
    Plem();
    EXPECT_EQ(Em(Job(), 21, 8), QStringLiteral("02/04/2026"));
    EXPECT_EQ(Em(Job(), 21, 34), QStringLiteral("30/04/2026"));
    EXPECT_EQ(Em(Job(), 21, 60), QStringLiteral("02/05/2026"));
    EXPECT_EQ(Em(Job(), 22, 8), QStringLiteral("03/05/2026"));
    EXPECT_EQ(Em(Job(), 22, 34), QStringLiteral("04/05/2026"));
    EXPECT_EQ(Em(Job(), 21, 71), QStringLiteral("    100,00"));
    EXPECT_EQ(Em(Job(), 22, 19), QStringLiteral("    200,00"));
    EXPECT_EQ(Em(Job(), 22, 45), QStringLiteral("    300,00"));
    EXPECT_EQ(Em(Job(), 22, 60), QStringLiteral("<nada>"));
}

TEST_F(Plemarok, TheUnitDecidesTheDescriptionAndTheQuantityColumn) {
    // Changing one of the two products gives both rules on a single sheet: the first is still sold
    // in KG, the second now in CX.
    Run(QStringLiteral("update kaldo_ven.produto set codigo_unidade_medida = 'CX' where sequencial_produto = 32002"));
    Prepara({kNotaGerada});
    Plem();
    EXPECT_EQ(Em(Job(), 25, 8), QStringLiteral("Dianteiro bovino res - 002"));
    EXPECT_EQ(Em(Job(), 25, 44), QStringLiteral("KG"));
    EXPECT_EQ(Em(Job(), 25, 50), QStringLiteral("50,000"));   // the weight, ending in column 54
    // For a unit other than KG the description is printed whole, without a count at its end, and
    // the quantity column shows the pieces (1,000) instead of the weight.
    EXPECT_EQ(Em(Job(), 26, 8), QStringLiteral("Traseiro bovino resfriado"));
    EXPECT_EQ(Em(Job(), 26, 44), QStringLiteral("CX"));
    EXPECT_EQ(Em(Job(), 26, 50), QStringLiteral(" 1,000"));   // the quantity, ending there too
}

TEST_F(Plemarok, AValidSuframaRegistrationPrintsNoRatesAndItsRows) {
    // Three things are put in place: the order category asks for the check, the customer has a
    // registration number with an expiry date, and the discount row of type SF supplies the
    // percentage and value printed.
    Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 32001"));
    Run(QStringLiteral("update kaldo_fin.cliente set suframa = 'SF-3201', data_validade_suframa = timestamp '2026-12-31'"
                       " where codigo_cliente = 32001"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, percentual, valor) values (32050, 32011, 'SF', 7, 70)"));
    Prepara({kNotaGerada});
    Plem();
    EXPECT_EQ(Em(Job(), 25, 76), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 26, 76), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 27, 2), QStringLiteral("Desconto de 7,00% (Art. 84 do anexo I do RICMS)"));
    EXPECT_EQ(Em(Job(), 27, 65), QStringLiteral("     70,00"));
    EXPECT_EQ(Em(Job(), 28, 2), QStringLiteral("Cod. Suframa: SF-3201"));
}

TEST_F(Plemarok, TheTaxLineOfAPublicBodyOrOfTwoReducedRates) {
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 32001 where sequencial_produto in (32001, 32002)"));
    // A state that already has a region code keeps it; 3 is only a fallback. The tax rule inserted
    // below therefore reads the code back from the table instead of assuming 3.
    Run(QStringLiteral("insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3)"
                       " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)"));
    Run(QStringLiteral("delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 32000 and 32999"));
    Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                       " sequencial_categoria_pedido, destino, aliquota, reducao)"
                       " select 32901, 32001, 32001, e.codigo_regiao_uf, 12, 25 from kaldo_mat.estado e where e.uf = 'MT'"));
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set base_calculo = 500 where sequencial_nota_saida = 32011"));
    // The note's reduced rows alone: the fixture's own ICMS row, with its remark, would add to the 12% base.
    Run(QStringLiteral("delete from kaldo_fis.tributacao_saida where sequencial_nota_saida = 32011"));
    // Rows of one rate are added up: 200 + 100 = 300,00 at 7%, against 375,00 at 12%. The 4% row
    // has a blank remark, so its 999 does not count as a reduced base and must not appear.
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
                       " codigo_tipo_tributacao, base_calculo, aliquota, observacoes) values"
                       " (32010, 32011, 1, 1, 375, 12, 'Reducao'), (32011, 32011, 1, 1, 200, 7, 'Reducao'),"
                       " (32012, 32011, 1, 1, 100, 7, 'Reducao'), (32013, 32011, 1, 1, 999, 4, ' ')"));
    Prepara({kNotaGerada});
    Plem();
    EXPECT_EQ(Em(Job(), 59, 2), QStringLiteral("Base C.Reduz.7%.R$"));
    EXPECT_EQ(Em(Job(), 59, 15), QStringLiteral("    300,00"));
    EXPECT_EQ(Em(Job(), 59, 27), QStringLiteral("Base C.Reduz.12%.R$"));
    EXPECT_EQ(Em(Job(), 59, 40), QStringLiteral("    375,00"));
    // The same invoice sold to a public body: the ICMS of the reduced base, (500 - 125) x 12% twice.
    Run(QStringLiteral("update kaldo_ven.pedido set venda_orgao_publico = 1 where sequencial_pedido = 32011"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    Prepara({kNotaGerada});
    Plem();
    // The reduction is 25% of 500 = 125, which leaves 375 x 12% = 45 per item and 90,00 for the
    // two. This text takes the place of the reduced-base line, so column 27 is empty now.
    EXPECT_EQ(Em(Job(), 59, 2), QStringLiteral("Valor do ICMS descontado R$ 90,00"));
    EXPECT_EQ(Em(Job(), 59, 27), QStringLiteral("<nada>"));
}

TEST_F(Plemarok, TenClassificationsPrintEightAndALongRemarkThreeLines) {
    Classificacoes(10);
    // The remark has 70 + 70 + 10 = 150 characters, just enough to need a third line, and the
    // repeated letters show exactly where each cut falls.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = repeat('a', 70) || repeat('b', 70) || 'cccccccccc'"
                       " where sequencial_item_grupo_icms = 32001"));
    Prepara({kNotaGerada});
    Plem();
    // The base (1000) differs from the products' total (100): the remark in parts of 70.
    EXPECT_EQ(Em(Job(), 60, 2), QString(70, u'a'));
    EXPECT_EQ(Em(Job(), 61, 2), QString(70, u'b'));
    EXPECT_EQ(Em(Job(), 62, 2), QStringLiteral("cccccccccc"));
    EXPECT_EQ(Em(Job(), 63, 2), QStringLiteral("B-00000001"));
    EXPECT_EQ(Em(Job(), 63, 50), QStringLiteral("E-00000004"));
    EXPECT_EQ(Em(Job(), 64, 2), QStringLiteral("F-00000005"));
    EXPECT_EQ(Em(Job(), 64, 50), QStringLiteral("I-00000008"));
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("J-")).isEmpty());
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("K-")).isEmpty());
}

TEST_F(Plemarok, TheSealRowPrintsOnlyOnTheLoadListsFirstOrder) {
    Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = 'LAC-77' where sequencial_romaneio = 32001"));
    Run(QStringLiteral("update kaldo_ven.pedido set ordem_carregamento = 2 where sequencial_pedido = 32011"));
    // Number 899 comes before 900, so 32016 prints first although it is the second key given to
    // Prepara.
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 899 where sequencial_nota_saida = 32016"));
    Prepara({kNotaGerada, kNotaGerada2});
    Plem(2);
    ASSERT_EQ(trabalhos.size(), 2u);
    // 32016 (order 1, printed first by number) has one product; its seal on line 26.
    EXPECT_EQ(Em(trabalhos[0], 1, 26, 8), QStringLiteral("NUMERO DO LACRE..........:  LAC-77"));
    // 32011 (order 2): the row keeps its line, empty, and the rows after it move on.
    EXPECT_EQ(Em(trabalhos[1], 1, 27, 8), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(trabalhos[1], 1, 58, 35), QStringLiteral("Seq.002"));
}

TEST_F(Plemarok, AReprintIsNotUpdatedAndAnUnmappedPortPrintsNothing) {
    // Series X is a marker: had the reprint run the update, it would have become 7, the series set
    // in SetUp.
    Run(QStringLiteral("update kaldo_mat.nota_saida set serie = 'X' where sequencial_nota_saida = 32012"));
    Prepara({kNotaImpressa});
    Plem();
    ASSERT_EQ(trabalhos.size(), 1u);
    EXPECT_EQ(Em(Job(), 6, 70), QStringLiteral("000901"));
    EXPECT_EQ(Um(QStringLiteral("select concat(situacao, serie) from kaldo_mat.nota_saida where sequencial_nota_saida = 32012")),
              QStringLiteral("IX"));
    EXPECT_FALSE(db->InTransaction());

    // No setting maps LPT9 to a destination. The error has to come before any dialog opens, so no
    // preview is queued for this run.
    Run(QStringLiteral("update kaldo_ven.tipo_faturamento set porta_impressora = 'LPT9' where id_tipo_faturamento = 3"));
    // Emptied so that the check below speaks of the failing run alone and not of the reprint's
    // preview.
    trabalhos.clear();
    Prepara({kNotaGerada});
    EXPECT_THROW(Impressao_Nota_Saida_Plemarok(&F_Nota_Faturada), EInOutError);
    EXPECT_TRUE(trabalhos.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
}

TEST_F(Plemarok, TorvanicPrintsItsWideFormWithoutPortAndRunsTheOwnBlock) {
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = 'Base de calculo reduzida conforme o regulamento'"
                       " where sequencial_item_grupo_icms = 32001"));
    Run(QStringLiteral("update kaldo_ven.parametros set controla_numeracao_nota = 0 where codigo_empresa = 32001"));
    Prepara({kNotaGerada});
    Torv();
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Job().Paginas.at(0).Colunas, 175);
    // Torvanic leaves the component on LPT1, although the invoice's billing type still has P3.
    EXPECT_EQ(F_Nota_Faturada->RDprint->PortaComunicacao(), QStringLiteral("LPT1"));
    EXPECT_EQ(Em(Job(), 4, 155), QStringLiteral("000900"));
    // Unlike Plemarok, this form prints the full description for a KG product and has separate
    // columns for the weight, 50,000, and the pieces, 2,000.
    EXPECT_EQ(Em(Job(), 32, 11), QStringLiteral("Dianteiro bovino resfriado"));
    EXPECT_EQ(Em(Job(), 32, 69), QStringLiteral("      50,000"));
    EXPECT_EQ(Em(Job(), 32, 103), QStringLiteral("       2,000"));
    // The group's remark among the rows, after the products.
    EXPECT_EQ(Em(Job(), 34, 2), QStringLiteral("Base de calculo reduzida conforme o regulamento"));
    EXPECT_EQ(Em(Job(), 25, 52), QStringLiteral("    500,25"));
    EXPECT_EQ(Em(Job(), 25, 149), QStringLiteral("30/04/2026"));
    EXPECT_EQ(Em(Job(), 77, 2), QStringLiteral("A-02012010"));
    EXPECT_EQ(Em(Job(), 90, 80), QStringLiteral("Açougue 32"));
    EXPECT_EQ(Em(Job(), 90, 151), QStringLiteral("000900"));
    // An invoice on one sheet gets no sheet counter; "01 / 02" and the like appear only when there
    // is more than one.
    EXPECT_EQ(Em(Job(), 89, 153), QStringLiteral("<nada>"));
    // Without number control the series is "1".
    EXPECT_EQ(Um(QStringLiteral("select concat(situacao, serie) from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("I1"));
    ComparaGolden(QStringLiteral("torvanic.txt"), SemHora(Job().Renderizacao(), QStringLiteral("L020 C152 20cpp"), true));
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("torvanic"));
}

TEST_F(Plemarok, TorvanicTwentyTwentyOneAndFortyRows) {
    struct Caso {
        int itens;
        size_t paginas;
    };
    // The page rule is the same as Plemarok's with 20 rows in place of 11: the twenty-first opens
    // page 2, and exactly 40 rows end with a third sheet that has no products.
    for (const Caso& c : {Caso{20, 1}, Caso{21, 2}, Caso{40, 3}}) {
        SCOPED_TRACE(c.itens);
        Itens(c.itens);
        Estrangeiro();
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
        Prepara({kNotaGerada});
        Torv();
        ASSERT_EQ(Job().Paginas.size(), c.paginas);
        EXPECT_EQ(Em(Job(), 1, 51, 1), QStringLiteral("  101"));   // row 20
        EXPECT_EQ(Em(Job(), 1, 15, 110), QStringLiteral("00.000.000/0000-0        0"));
        if (c.paginas == 1) {
            EXPECT_EQ(Em(Job(), 1, 52, 8), QStringLiteral("<nada>"));
            EXPECT_EQ(Em(Job(), 1, 89, 153), QStringLiteral("<nada>"));
            continue;
        }
        const QString folhas = c.paginas == 2 ? QStringLiteral("02") : QStringLiteral("03");
        EXPECT_EQ(Em(Job(), 1, 52, 8), QStringLiteral("A TRANSPORTAR") + QString(43, u'.'));
        EXPECT_EQ(Em(Job(), 1, 52, 66), QStringLiteral(" 1.000,00"));
        EXPECT_EQ(Em(Job(), 1, 89, 153), QStringLiteral("01 / ") + folhas);
        EXPECT_EQ(Em(Job(), 1, 60, 3), QStringLiteral("**********"));
        EXPECT_EQ(Em(Job(), 1, 90, 151), QStringLiteral("000900"));
        EXPECT_EQ(Em(Job(), 2, 15, 110), QStringLiteral("00.000.000/0000-00"));
        EXPECT_EQ(Em(Job(), 2, 20, 115), QStringLiteral("ISENTO"));
        EXPECT_EQ(Em(Job(), 2, 32, 8), QStringLiteral("DE TRANSPORTE") + QString(43, u'.'));
        // As on Plemarok, the carry takes the first row line of page 2, here 32, and row 21
        // follows on 33.
        EXPECT_EQ(Em(Job(), 2, 33, 1), QStringLiteral("  101"));   // row 21
        const int ultima = static_cast<int>(c.paginas);
        EXPECT_EQ(Em(Job(), ultima, 89, 153), folhas + QStringLiteral(" / ") + folhas);
        // The weight is 80,00 with 21 rows and with 40, so it does not depend on how many rows the
        // invoice has.
        EXPECT_EQ(Em(Job(), ultima, 72, 90), QStringLiteral("     80,00"));
        EXPECT_EQ(Em(Job(), ultima, 78, 2), QStringLiteral("A-02012010"));
        if (c.paginas == 3) {
            EXPECT_EQ(Em(Job(), 2, 89, 153), QStringLiteral("02 / 03"));
            // After a sheet that ended exactly full there is nothing to carry on to, so page 3 has
            // no "DE TRANSPORTE" line.
            EXPECT_EQ(Em(Job(), 3, 32, 8), QStringLiteral("<nada>"));
        }
    }
}

TEST_F(Plemarok, TorvanicThreeInstalmentsAndTwelveClassificationsPrintEight) {
    CincoTitulos();
    // Removes the links of the second and third added titles, which leaves the fixture's two and
    // 900-3, worth 100,00 and due on 2 May. An odd count shows the half-filled second line.
    Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber in (32022, 32023)"));
    Classificacoes(12);
    Prepara({kNotaGerada});
    Torv();
    EXPECT_EQ(Em(Job(), 25, 90), QStringLiteral("02/04/2026"));
    EXPECT_EQ(Em(Job(), 25, 149), QStringLiteral("30/04/2026"));
    EXPECT_EQ(Em(Job(), 26, 90), QStringLiteral("02/05/2026"));
    EXPECT_EQ(Em(Job(), 26, 52), QStringLiteral("    100,00"));
    EXPECT_EQ(Em(Job(), 26, 149), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 77, 2), QStringLiteral("B-00000001"));
    EXPECT_EQ(Em(Job(), 84, 2), QStringLiteral("I-00000008"));
    EXPECT_EQ(Em(Job(), 85, 2), QStringLiteral("<nada>"));
}
