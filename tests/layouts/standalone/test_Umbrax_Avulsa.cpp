// The stand-alone invoice forms behind the print gate: the host screen's
// dialog and rural property, the Umbrax form's product and service areas with
// their continuation pages, income tax and ISS block, the Desquallin and Siblo
// forms that hand company 3 to it, and the Mirastelon form; golden page models
// and a 200-note run.
#include "tests/layouts/standalone/GateFixture.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaSiblo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Desquallin.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Mirastelon.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Umbrax.h"


TEST_F(GateAvulsa, TheHostScreensDialogAsksAndOnlyItsAnswerCounts) {
    struct Caso {
        bool comTela;
        bool aceita;
    };
    for (const Caso c : {Caso{false, true}, Caso{false, false}, Caso{true, true}, Caso{true, false}}) {
        if (c.comTela) tela = std::make_unique<TTelaHospedeiro>(std::nullopt);
        ui.ExpectPrinterSetup(c.aceita).AnswerText(QStringLiteral("Matricial do balcão"));
        EXPECT_EQ(avulsa::ConfirmaImpressao(), c.aceita) << c.comTela;
        // The host's dialog keeps what was chosen in it; the library's own is gone with the call.
        if (c.comTela) {
            EXPECT_EQ(tela->dialogo->PrinterName(), c.aceita ? QStringLiteral("Matricial do balcão") : QString());
        }
        tela.reset();
    }
    // Nothing chosen reaches the print component of a run.
    tela = std::make_unique<TTelaHospedeiro>(std::nullopt);
    rd.SetPortaComunicacao(QStringLiteral("LPT1"));
    Nota(10601, 601, 3);
    Seleciona({10601});
    ui.ExpectPrinterSetup(true).AnswerText(QStringLiteral("Matricial do balcão"));
    EsperaPreview();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Umbrax));
    EXPECT_EQ(rd.PortaComunicacao(), QStringLiteral("LPT1"));
    EXPECT_EQ(rd.Copias(), 1);
}

TEST_F(GateAvulsa, TheChosenPropertyIsReadAndOneMatchingNoPropertyCountsAsNone) {
    EXPECT_EQ(avulsa::PropriedadeRuralHospedeiro(), std::nullopt);
    EXPECT_EQ(avulsa::PropriedadeRuralEscolhida(), std::nullopt);
    tela = std::make_unique<TTelaHospedeiro>(1061);
    EXPECT_EQ(avulsa::PropriedadeRuralHospedeiro(), 1061);
    EXPECT_EQ(avulsa::PropriedadeRuralEscolhida(), 1061);
    tela = std::make_unique<TTelaHospedeiro>(99061);
    EXPECT_EQ(avulsa::PropriedadeRuralHospedeiro(), 99061);
    EXPECT_EQ(avulsa::PropriedadeRuralEscolhida(), std::nullopt);
    tela = std::make_unique<TTelaHospedeiro>(std::nullopt);
    EXPECT_EQ(avulsa::PropriedadeRuralEscolhida(), std::nullopt);
}

TEST_F(GateAvulsa, ARefusedGateOpensNoJobLeavesTheComponentAndWritesNothing) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 2);
    Nota(10602, 602, 7);
    Itens(10602, "P", 2);
    for (Procedimento p : {&Impressao_Nota_Avulsa_Umbrax, &Impressao_Nota_Avulsa_Mirastelon}) {
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Seleciona({p == &Impressao_Nota_Avulsa_Umbrax ? 10601 : 10602});
        rd.SetTamanhoQteLinhas(66);
        rd.SetTamanhoQteColunas(80);
        rd.OpcoesPreview.Preview = false;
        EsperaGate(false);
        EXPECT_FALSE(Imprime(p));
        EXPECT_FALSE(rd.Aberto());
        EXPECT_TRUE(rd.Trabalho().Vazio());
        EXPECT_EQ(rd.TamanhoQteLinhas(), 66);
        EXPECT_EQ(rd.TamanhoQteColunas(), 80);
        EXPECT_FALSE(rd.OpcoesPreview.Preview);
    }
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Situacao(10601), QStringLiteral("G"));
    EXPECT_EQ(Situacao(10602), QStringLiteral("G"));
}

// ------------------------------------------------------------- Umbrax

TEST_F(GateAvulsa, UmbraxElevenProductsContinueWithTheCfopAtTwentyEightAndTheServersTime) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 11);
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Umbrax));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(rd.TamanhoQteLinhas(), 100);
    EXPECT_EQ(rd.TamanhoQteColunas(), 165);
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Em(29 + i, 16), QStringLiteral("Item %1").arg(i));
    // The sum of the ten totals, 100 to 1000.
    EXPECT_EQ(Em(40, 28), kTransportar + QStringLiteral("5.500,00"));
    EXPECT_EQ(Em(69, 71), QStringLiteral("000601"));
    EXPECT_EQ(Em(47, 2), QString(10, u'*'));
    EXPECT_EQ(Em(42, 70), QString());   // no services
    EXPECT_FALSE(Em(12, 58).isEmpty());
    EXPECT_EQ(Em(19, 114), QString());
    EXPECT_EQ(Em(12, 58, 2), QString());
    EXPECT_EQ(Em(12, 28, 2), Em(12, 58));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(Em(19, 114, 2)).hasMatch())
        << Em(19, 114, 2).toStdString();
    EXPECT_EQ(Em(26, 8, 2), kTransporte + QStringLiteral("5.500,00"));
    EXPECT_EQ(Em(27, 16, 2), QStringLiteral("Item 11"));
    EXPECT_EQ(Em(66, 141, 2), QStringLiteral("4.321,50"));
    EXPECT_EQ(Em(66, 141), QString());   // the totals on the last page only
    EXPECT_EQ(Situacao(10601), QStringLiteral("I"));
}

TEST_F(GateAvulsa, UmbraxSevenServicesTakeFiveLinesAPageWithTheirOwnCarriedAmount) {
    Nota(10601, 601, 3);
    Itens(10601, "S", 7, QStringLiteral("'Servico ' || g"));
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 2);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Em(51 + i, 20), QStringLiteral("Servico %1").arg(i));
        EXPECT_EQ(Em(51 + i, 125), avulsa::CompletaEsquerda(leiaute::Moeda(100 * i), 10));
    }
    EXPECT_EQ(Em(57, 28), kTransportar + QStringLiteral("1.500,00"));
    EXPECT_EQ(Em(52, 2, 2), kTransporte + QStringLiteral("1.500,00"));
    EXPECT_EQ(Em(53, 20, 2), QStringLiteral("Servico 6"));
    EXPECT_EQ(Em(54, 20, 2), QStringLiteral("Servico 7"));
    EXPECT_EQ(Em(26, 8, 2), QString());   // no products, no carry line for them
    // The ISS block on the last page: the highest rate, the note's ISS rows, the services' total.
    EXPECT_EQ(Em(56, 144, 2), QStringLiteral("       7,0"));
    EXPECT_EQ(Em(62, 144, 2), QStringLiteral("  2.800,00"));
    EXPECT_EQ(Em(56, 144), QString());
}

TEST_F(GateAvulsa, UmbraxProductsOfValueZeroKeepTheirAreaFullOnTheNextPage) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 12);
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = 10601"));
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    // No carry lines, and the full area stays full: each later page takes one row.
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(39, 16), QStringLiteral("Item 10"));
    EXPECT_EQ(Em(40, 28), QString());
    EXPECT_EQ(Em(26, 8, 2), QString());
    EXPECT_EQ(Em(26, 16, 2), QStringLiteral("Item 11"));
    EXPECT_EQ(Em(27, 16, 2), QString());
    EXPECT_EQ(Em(26, 16, 3), QStringLiteral("Item 12"));
}

TEST_F(GateAvulsa, UmbraxAServiceLeftPendingOnTheFifthLineCarriesOutOnTheNextLine) {
    Nota(10601, 601, 3);
    Itens(10601, "S", 4, QStringLiteral("'Servico ' || g"));
    Itens(10601, "S", 1, QStringLiteral("repeat('w', 80) || repeat('x', 10)"), 5);
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 2);
    // The piece on the fifth line stays whole; the carry-out goes below it.
    EXPECT_EQ(Em(56, 20), QString(80, u'w'));
    EXPECT_EQ(Em(56, 28), QString());
    EXPECT_EQ(Em(57, 28), kTransportar + QStringLiteral("1.500,00"));
    EXPECT_EQ(Em(52, 2, 2), kTransporte + QStringLiteral("1.500,00"));
    EXPECT_EQ(Em(53, 20, 2), QString(10, u'x'));
}

TEST_F(GateAvulsa, UmbraxProductAndServiceDescriptionsBreakAtFortyFiveAndEighty) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 1, QStringLiteral("repeat('A', 45) || 'B'"));
    Itens(10601, "P", 1, QStringLiteral("repeat('C', 135) || repeat('D', 45) || 'EEE'"), 2);
    Itens(10601, "S", 1, QStringLiteral("repeat('s', 80) || 'T'"), 3);
    Itens(10601, "S", 1, QStringLiteral("repeat('u', 80) || repeat('v', 70)"), 4);
    Itens(10601, "S", 1, QStringLiteral("'Fim'"), 5);
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(30, 16), QString(45, u'A'));
    EXPECT_EQ(Em(31, 16), QStringLiteral("B"));
    EXPECT_EQ(Em(32, 16), QString(45, u'C'));
    EXPECT_EQ(Em(35, 16), QString(45, u'D'));
    EXPECT_EQ(Em(36, 16), QString());   // past 180 nothing
    // 81 characters: 80 in one pass, the last one in a second pass without amounts.
    EXPECT_EQ(Em(52, 20), QString(80, u's'));
    EXPECT_EQ(Em(52, 125), QStringLiteral("    300,00"));
    EXPECT_EQ(Em(53, 20), QStringLiteral("T"));
    EXPECT_EQ(Em(53, 125), QString());
    // 150 characters: two lines in one pass.
    EXPECT_EQ(Em(54, 20), QString(80, u'u'));
    EXPECT_EQ(Em(55, 20), QString(70, u'v'));
    EXPECT_EQ(Em(56, 20), QStringLiteral("Fim"));
}

TEST_F(GateAvulsa, UmbraxIncomeTaxPrintsOnceAServiceWithTheRunningTotal) {
    Nota(10601, 601, 3);
    // 1000 at 1,5 %; the first one needs two passes.
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " tipo, descricao, quantidade, valor_unitario, valor_total, irrf, iss) values"
                       " (1060101, 10601, 'S', repeat('x', 250), 1, 1000, 1000, 1.5, 2),"
                       " (1060102, 10601, 'S', 'Sem imposto', 1, 10, 10, 0, 2),"
                       " (1060103, 10601, 'S', 'Consultoria', 1, 1000, 1000, 1.5, 2)"));
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    QStringList ir;
    for (int p = 1; p <= Paginas(); ++p) ir << Com(QStringLiteral("Imposto de Renda"), p);
    EXPECT_EQ(ir, (QStringList{QStringLiteral("54,8 Imposto de Renda Retido na Fonte 2% : 15,00"),
                               QStringLiteral("54,8 Imposto de Renda Retido na Fonte 2% : 30,00")}))
        << ir.join(QLatin1Char('\n')).toStdString();
    // The long one's second pass is on the next page, without a second tax line.
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(52, 20), QString(80, u'x'));
    EXPECT_EQ(Em(53, 20), QString(80, u'x'));
    EXPECT_EQ(Em(55, 20), QString(80, u'x'));
    EXPECT_EQ(Em(56, 20), QString(10, u'x'));
    EXPECT_EQ(Em(57, 20), QStringLiteral("Sem imposto"));
    EXPECT_EQ(Em(53, 20, 2), QStringLiteral("Consultoria"));
}

TEST_F(GateAvulsa, UmbraxIssBlockFourTitlesAndANoteWithoutServices) {
    Nota(10601, 601, 3, 5);
    Itens(10601, "S", 2);
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, imposto_debitado) values (1060101, 10601, 11, 20), (1060102, 10601, 11, 12.5),"
                       " (1060103, 10601, 11, null), (1060104, 10601, 1, 99)"));
    Nota(10602, 602, 3);
    Itens(10602, "P", 1);
    Seleciona({10601, 10602});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(56, 144), QStringLiteral("       2,0"));
    EXPECT_EQ(Em(59, 144), QStringLiteral("     32,50"));
    EXPECT_EQ(Em(62, 144), QStringLiteral("    300,00"));
    for (int linha : {56, 59, 62}) EXPECT_EQ(Em(linha, 144, 2), QString()) << linha;
    const int colunas[] = {59, 85, 113, 139};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(Em(26, colunas[t]), AlinhaDireita(QStringLiteral("000601-%1").arg(t + 1), 20));
        EXPECT_EQ(Em(29, colunas[t]), AlinhaDireita(leiaute::Moeda(1000 * (t + 1) + 0.5), 20));
    }
    EXPECT_TRUE(Com(QStringLiteral("000601-5")).isEmpty());
}

TEST_F(GateAvulsa, UmbraxALastProductHeldBehindThirteenServicePassesStillPrints) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 1, QStringLiteral("'Produto unico'"));
    Itens(10601, "S", 13, QStringLiteral("'Servico ' || g"), 2);
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(30, 16), QStringLiteral("Produto unico"));
    EXPECT_EQ(Em(52, 20), QStringLiteral("Servico 2"));
    EXPECT_EQ(Em(57, 20, 2), QStringLiteral("Servico 11"));
    EXPECT_EQ(Em(55, 20, 3), QStringLiteral("Servico 14"));
}

TEST_F(GateAvulsa, UmbraxASecondNoteStartsItsAmountsAtZero) {
    for (int k = 0; k < 2; ++k) {
        Nota(10601 + k, 601 + k, 3);
        Itens(10601 + k, "P", 11);
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, descricao, quantidade, valor_unitario, valor_total, irrf) values"
                           " (%1, %2, 'S', 'Frete interno', 1, 100, 100, 10)").arg((10601 + k) * 100 + 50).arg(10601 + k));
    }
    Seleciona({10601, 10602});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 4);
    for (int p : {1, 3}) EXPECT_EQ(Em(40, 28, p), kTransportar + QStringLiteral("5.500,00")) << p;
    for (int p : {2, 4}) {
        EXPECT_EQ(Em(26, 8, p), kTransporte + QStringLiteral("5.500,00")) << p;
        EXPECT_EQ(Com(QStringLiteral("Imposto de Renda"), p),
                  QStringList{QStringLiteral("53,8 Imposto de Renda Retido na Fonte 10% : 10,00")}) << p;
    }
}

TEST_F(GateAvulsa, UmbraxTwentyObservationLinesPrintAndTwentyOneRefuseTheNote) {
    Run(QStringLiteral("insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('ZY', 1061) on conflict (uf) do nothing"));
    Run(QStringLiteral("delete from kaldo_ven.grupo_icms where sequencial_grupo_icms = 1061"));
    Run(QStringLiteral("insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (1061)"));
    Run(QStringLiteral("delete from kaldo_ven.item_grupo_icms where sequencial_grupo_icms = 1061"));
    // Six remarks of three lines each.
    Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                       " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao)"
                       " select 10610 + g, 1061, 1061, 1061, '000', 'Obs ' || g || repeat('.', 290)"
                       " from generate_series(1, 6) g"));
    for (int linhas : {20, 21}) {
        InsertRows();
        if (linhas == 21)
            Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                               " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao)"
                               " values (10619, 1061, 1061, 1061, '000', 'Obs 7')"));
        Nota(10601, 601, 3);
        Itens(10601, "P", 1);
        Nota(10602, 602, 3, 0, "1061", 1063);
        Itens(10602, "P", 1);
        // Two lines of the body remark.
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = repeat('b', 200) where sequencial_nota_saida = 10602"));
        Seleciona({10601, 10602});
        EsperaGate();
        EsperaPreview();
        if (linhas == 21) ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Umbrax), linhas == 21) << linhas;
        EXPECT_EQ(Paginas(), linhas == 21 ? 1 : 2) << linhas;
        EXPECT_EQ(Situacao(10601), QStringLiteral("I"));
        EXPECT_EQ(Situacao(10602), linhas == 21 ? QStringLiteral("G") : QStringLiteral("I"));
        if (linhas == 20) {
            EXPECT_EQ(Em(32, 16, 2), QString(133, u'b'));
            EXPECT_EQ(Em(33, 16, 2), QString(67, u'b'));
            EXPECT_EQ(Em(51, 16, 2), QString(29, u'.'));
        }
    }
    Run(QStringLiteral("delete from kaldo_ven.item_grupo_icms where sequencial_grupo_icms = 1061"));
}

TEST_F(GateAvulsa, UmbraxGoldenPageModelOfAContinuedNoteWithServicesBesideTheFillers) {
    Nota(10601, 601, 3, 3);
    Itens(10601, "P", 11, QStringLiteral("'Corte bovino ' || g"));
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " tipo, descricao, quantidade, valor_unitario, valor_total, irrf, iss) select"
                       " 1060120 + g, 10601, 'S', 'Desossa e embalagem ' || g, 1, 150, 150,"
                       " case when g in (2, 6) then 1.5 else 0 end, 5 from generate_series(1, 7) g"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                       " imposto_debitado, observacoes) values"
                       " (1060101, 10601, 1, 1, 5101, 4321.5, 12, 518.58, 'Venda de produção'),"
                       " (1060102, 10601, 1, 1, 6101, 100, 7, 7, null),"
                       " (1060103, 10601, 11, 1, null, 1050, 5, 52.5, null)"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Câmara fria 2', observacoes_adicionais ="
                       " 'Pedido 61/2026 - entrega na doca 3' where sequencial_nota_saida = 10601"));
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Umbrax);
    ASSERT_EQ(Paginas(), 2);
    // Services 1 to 5 share lines 52 to 56 with the fillers: a filler that would
    // cover a service text is left out, the others print.
    EXPECT_EQ(Em(52, 2), QString());
    EXPECT_EQ(Em(52, 67), QString(10, u'*'));
    EXPECT_EQ(Em(54, 44), QString());
    EXPECT_EQ(Em(56, 15), QString());
    EXPECT_EQ(Em(56, 2), QStringLiteral("**"));
    EXPECT_EQ(Em(42, 70), QStringLiteral("******"));
    EXPECT_EQ(Em(78, 92, 2), QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(79, 93, 2), QStringLiteral("   5101"));
    EXPECT_EQ(Em(80, 93, 2), QStringLiteral("   6101"));
    EXPECT_EQ(Em(59, 144, 2), QStringLiteral("     52,50"));
    ComparaGolden(QStringLiteral("avulsa-umbrax"));
}

// Two hundred notes of 11 products and 7 services in one run: the time and the round trips.
TEST_F(GateAvulsa, TwoHundredNotesThroughUmbrax) {
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos,"
                       " valor_total, tipo_frete, frete, sequencial_transportadora) select 1060000 + k, 5000 + k, 3, 'M',"
                       " 'G', 1061, 1061, timestamp '2026-05-04', timestamp '2026-05-04', 6600, 7650, 'F', 0, 1061"
                       " from generate_series(0, 199) k"));
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                       " valor_total, icms, ipi, codigo_situacao_tributaria, irrf, iss)"
                       " select (1060000 + k) * 100 + g, 1060000 + k, case when g <= 11 then 'P' else 'S' end,"
                       " case when g <= 11 then '1061' end, 'Item ' || g, 'KG', g, g, 10, 100 * g, 12, 0, '000',"
                       " case when g = 12 then 1.5 else 0 end, 5"
                       " from generate_series(0, 199) k, generate_series(1, 18) g"));
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1060000 + k from generate_series(0, 199) k"));
    EsperaGate();
    EsperaPreview();
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Umbrax));
    const qint64 ms = t.elapsed();
    const long long viagens = DatabaseRoundTrips() - antes;
    EXPECT_EQ(Paginas(), 400);
    EXPECT_EQ(Valor(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 3")),
              QStringLiteral("5199"));
    RecordProperty("milliseconds", static_cast<int>(ms));
    RecordProperty("round_trips", static_cast<int>(viagens));
    std::printf("200 stand-alone notes of 11 products and 7 services on the Umbrax form: %lld ms, %lld round trips"
                " (%.1f a note)\n",
                static_cast<long long>(ms), viagens, viagens / 200.0);
}

// ------------------------------------------------------------- Desquallin and Siblo

TEST_F(GateAvulsa, DesquallinAndSibloHandCompanyThreeToUmbraxAndSetNothingThemselves) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 1);
    Nota(10602, 602, 2);
    Itens(10602, "P", 1);
    Seleciona({10601, 10602});
    for (Procedimento p : {&Impressao_Nota_Avulsa_Desquallin, &ImpressaoNotaAvulsaSiblo}) {
        // Refused at Umbrax's gate: the sister set nothing on the component.
        rd.SetTamanhoQteLinhas(66);
        EsperaGate(false);
        EXPECT_TRUE(Imprime(p));
        EXPECT_EQ(rd.TamanhoQteLinhas(), 66);
        EXPECT_TRUE(rd.Trabalho().Vazio());
        EXPECT_EQ(Situacao(10601), QStringLiteral("G"));
    }
    EsperaGate();
    EsperaPreview();
    EXPECT_TRUE(Imprime(&ImpressaoNotaAvulsaSiblo));
    // Both notes on the Umbrax form.
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(5, 100), QStringLiteral("000601"));
    EXPECT_EQ(Em(5, 100, 2), QStringLiteral("000602"));
    EXPECT_EQ(Situacao(10602), QStringLiteral("I"));
}

TEST_F(GateAvulsa, DesquallinTwentyRowsPrintTwentyOneRefuseAndFortySixCharactersTakeTwo) {
    struct Caso {
        int curtos;
        bool longo;   // one more item of 46 characters
        bool recusa;
    };
    for (const Caso c : {Caso{20, false, false}, Caso{21, false, true}, Caso{18, true, false}, Caso{19, true, true}}) {
        InsertRows();
        Nota(10602, 602, 4);
        Itens(10602, "P", c.curtos);
        if (c.longo) Itens(10602, "P", 1, QStringLiteral("repeat('L', 45) || 'M'"), c.curtos + 1);
        Seleciona({10602});
        EsperaSetup();
        if (c.recusa) ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Desquallin), c.recusa) << c.curtos;
        EXPECT_EQ(Situacao(10602), c.recusa ? QStringLiteral("G") : QStringLiteral("I")) << c.curtos;
        if (!c.recusa) {
            EXPECT_EQ(enviados.size(), 1u);
            EXPECT_EQ(rd.TamanhoQteLinhas(), 100);
            EXPECT_EQ(Em(35, 20), QStringLiteral("Item 1"));
            if (c.longo) {
                EXPECT_EQ(Em(35 + c.curtos, 20), QString(45, u'L'));
                EXPECT_EQ(Em(36 + c.curtos, 20), QStringLiteral("M"));
            }
        }
        enviados.clear();
    }
}

TEST_F(GateAvulsa, DesquallinGoldenPageModel) {
    Nota(10602, 602, 4, 5, "1061", 1062);
    Itens(10602, "P", 3, QStringLiteral("'Costela bovina congelada em caixas de vinte quilos, lote ' || g"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Mantida a -18 °C', observacoes_adicionais ="
                       " repeat('Entrega agendada. ', 5) where sequencial_nota_saida = 10602"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                       " imposto_debitado, observacoes) values"
                       " (1060201, 10602, 1, 1, 5101, 600, 12, 72, 'Venda'), (1060202, 10602, 1, 1, 5102, 400, 7, 28, null)"));
    Seleciona({10602});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Desquallin));
    EXPECT_EQ(Em(4, 106), QStringLiteral("000602"));
    EXPECT_EQ(Em(6, 108), QStringLiteral("XX"));
    EXPECT_EQ(Em(18, 110), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(23, 104), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(26, 139), AlinhaDireita(QStringLiteral("000602-4"), 20));
    EXPECT_TRUE(Com(QStringLiteral("000602-5")).isEmpty());
    EXPECT_EQ(Em(78, 97), QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_EQ(Com(QStringLiteral("Nat. Op.")).size(), 1);
    EXPECT_EQ(Em(79, 98), QStringLiteral("   5101"));
    EXPECT_EQ(Em(80, 98), QStringLiteral("   5102"));
    // The base and the tax after their padding: the CFOP's last digit and the remark stay whole.
    EXPECT_EQ(Em(79, 110), QStringLiteral("600,00"));
    EXPECT_EQ(Em(79, 142), QStringLiteral("72,00"));
    EXPECT_EQ(Em(64, 23), QStringLiteral("42,50"));
    EXPECT_EQ(Em(73, 120), QStringLiteral("610,250"));
    ComparaGolden(QStringLiteral("avulsa-desquallin"));
}

TEST_F(GateAvulsa, SibloGoldenPageModelOnItsOwnLines) {
    Nota(10602, 602, 4, 2);
    Itens(10602, "P", 2);
    Seleciona({10602});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&ImpressaoNotaAvulsaSiblo));
    const TRDItem* numero = nullptr;
    for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens)
        if (i.Linha == 1 && i.Coluna == 127) numero = &i;
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->Texto, QStringLiteral("000602"));
    EXPECT_TRUE(numero->Expandido);
    EXPECT_TRUE(Com(QStringLiteral("XX")).isEmpty());
    EXPECT_EQ(Em(15, 12), QStringLiteral("1061 - Açougue Umbrax"));
    EXPECT_EQ(Em(18, 149), QStringLiteral("05/05/2026"));
    EXPECT_EQ(Em(23, 59), AlinhaDireita(QStringLiteral("000602-1"), 20));
    EXPECT_EQ(Em(32, 20), QStringLiteral("Item 1"));
    EXPECT_EQ(Em(58, 141), QStringLiteral("4.321,50"));
    EXPECT_EQ(Em(65, 102), QStringLiteral("2"));
    EXPECT_EQ(Em(70, 120), QStringLiteral("610,250"));
    EXPECT_EQ(Em(82, 91), QStringLiteral("U1-0201.20.01"));
    ComparaGolden(QStringLiteral("avulsa-siblo"));
}

// ------------------------------------------------------------- Mirastelon

TEST_F(GateAvulsa, MirastelonSeventeenRowsFillOneFormAndEighteenContinue) {
    for (int linhas : {17, 18}) {
        InsertRows();
        Nota(10603, 603, 7);
        Itens(10603, "P", linhas);
        Seleciona({10603});
        EsperaGate();
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Mirastelon));
        ASSERT_EQ(Paginas(), linhas == 17 ? 1 : 2) << linhas;
        EXPECT_EQ(Em(19, 14), QStringLiteral("Item 1"));
        EXPECT_EQ(Em(35, 14), QStringLiteral("Item 17"));
        EXPECT_EQ(Em(63, 144), QStringLiteral("000603"));
        if (linhas == 17) {
            EXPECT_EQ(Em(36, 28), QString());
            EXPECT_NE(Em(42, 12), QStringLiteral("******"));
        } else {
            EXPECT_EQ(Em(36, 28), QStringLiteral("A TRANSPORTAR....    15.300,00"));
            EXPECT_EQ(Em(42, 12), QStringLiteral("******"));
            EXPECT_EQ(Em(63, 40), QStringLiteral("1061 - Açougue Umbrax"));
            EXPECT_EQ(Em(19, 10, 2), QStringLiteral("DE TRANSPORTE .....  15.300,00"));
            EXPECT_EQ(Em(20, 14, 2), QStringLiteral("Item 18"));
            EXPECT_EQ(Em(3, 144, 2), QStringLiteral("000603"));
        }
        EXPECT_EQ(Situacao(10603), QStringLiteral("I"));
        enviados.clear();
    }

    // A row with neither product code nor remark takes one of the 17 lines:
    // before 17 goods it gives two forms.
    InsertRows();
    Nota(10603, 603, 7);
    Itens(10603, "P", 17);
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_total) values"
                       " (1060300, 10603, 'P', null, null, 'UN', 0, 0)"));
    Seleciona({10603});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Mirastelon));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(19, 14), QString());
    EXPECT_EQ(Em(20, 14), QStringLiteral("Item 1"));
    EXPECT_EQ(Em(35, 14), QStringLiteral("Item 16"));
    EXPECT_EQ(Em(36, 28), QStringLiteral("A TRANSPORTAR....    13.600,00"));
    EXPECT_EQ(Em(19, 10, 2), QStringLiteral("DE TRANSPORTE .....  13.600,00"));
    EXPECT_EQ(Em(20, 14, 2), QStringLiteral("Item 17"));
    enviados.clear();

    // A carried total of 0 waits for the row after the first with a value;
    // from then on a form holds 16 rows.
    InsertRows();
    Nota(10603, 603, 7);
    Itens(10603, "P", 35);
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set valor_total = 0"
                       " where sequencial_item_nota_servico between 1060301 and 1060317"));
    Seleciona({10603});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Mirastelon));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(35, 14), QStringLiteral("Item 17"));
    EXPECT_EQ(Em(36, 28), QStringLiteral("A TRANSPORTAR....    0,00"));
    EXPECT_EQ(Em(19, 10, 2), QString());
    EXPECT_EQ(Em(19, 14, 2), QStringLiteral("Item 18"));
    EXPECT_EQ(Em(20, 10, 2), QStringLiteral("DE TRANSPORTE .....  1.800,00"));
    EXPECT_EQ(Em(21, 14, 2), QStringLiteral("Item 19"));
    EXPECT_EQ(Em(35, 14, 2), QStringLiteral("Item 33"));
    EXPECT_EQ(Em(36, 28, 2), QStringLiteral("A TRANSPORTAR....    40.800,00"));
    EXPECT_EQ(Em(19, 10, 3), QStringLiteral("DE TRANSPORTE .....  40.800,00"));
    EXPECT_EQ(Em(20, 14, 3), QStringLiteral("Item 34"));
    EXPECT_EQ(Em(21, 14, 3), QStringLiteral("Item 35"));
    enviados.clear();
}

// Seventeen rows whose last description takes a second line: the form still
// changes, with its masks and foot, though the rows counted asked for one form.
TEST_F(GateAvulsa, MirastelonALineBeyondTheCountedRowsStillChangesTheForm) {
    Nota(10603, 603, 7);
    Itens(10603, "P", 16);
    Itens(10603, "P", 1, QStringLiteral("repeat('F', 40) || 'G'"), 17);
    Seleciona({10603});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Mirastelon));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(35, 14), QString(40, u'F'));
    EXPECT_EQ(Em(36, 28), QStringLiteral("A TRANSPORTAR....    15.300,00"));
    EXPECT_EQ(Em(51, 142), QStringLiteral("*******"));
    EXPECT_EQ(Em(63, 105), QStringLiteral("Valor Total: 4.567,89"));
    EXPECT_EQ(Em(19, 10, 2), QStringLiteral("DE TRANSPORTE .....  15.300,00"));
    EXPECT_EQ(Em(20, 14, 2), QStringLiteral("G"));
    EXPECT_EQ(Em(51, 142, 2), QStringLiteral("600,125"));
}

TEST_F(GateAvulsa, MirastelonDescriptionsUnitsAndTheBodyRemarkSplitAtCarriageReturns) {
    Nota(10603, 603, 7);
    Itens(10603, "P", 1, QStringLiteral("repeat('D', 40) || 'E'"));
    Itens(10603, "P", 1, QStringLiteral("'Caixa'"), 2, QStringLiteral("0"), QStringLiteral("'CX'"));
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_total) values"
                       " (1060303, 10603, 'P', '1061', 'Brinde', 'UN', 0, 0),"
                       // Without product: the form's line for it stays empty, and counts.
                       " (1060304, 10603, 'P', null, 'Sem codigo', 'UN', 1, 5)"));
    // 300 characters: rows of 130, 130 and 40; a line break inside the first.
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = repeat('a', 60) || chr(13) || chr(10) ||"
                       " repeat('b', 68) || repeat('c', 130) || repeat('d', 40) where sequencial_nota_saida = 10603"));
    Seleciona({10603});
    EsperaGate();
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Mirastelon);
    EXPECT_EQ(Em(19, 14), QString(40, u'D'));
    EXPECT_EQ(Em(20, 14), QStringLiteral("E"));
    // KG: the quantity at 58 and the weight at 91; another unit at 94, or nothing for 0.
    EXPECT_EQ(Em(19, 58), QStringLiteral("    001"));
    EXPECT_EQ(Em(19, 91), QStringLiteral("      10,000"));
    EXPECT_EQ(Em(19, 94), QString());
    EXPECT_EQ(Em(21, 94), QStringLiteral("    002"));
    EXPECT_EQ(Em(21, 58), QString());
    EXPECT_EQ(Em(21, 91), QString());
    EXPECT_EQ(Em(22, 14), QStringLiteral("Brinde"));
    EXPECT_EQ(Em(22, 94), QString());
    EXPECT_TRUE(Com(QStringLiteral("Sem codigo")).isEmpty());
    EXPECT_EQ(Em(24, 1), QString(60, u'a'));
    EXPECT_EQ(Em(25, 1), QString(68, u'b'));
    EXPECT_EQ(Em(26, 1), QString(130, u'c'));
    EXPECT_EQ(Em(27, 1), QString(40, u'd'));
    EXPECT_EQ(Em(28, 1), QString());
}

TEST_F(GateAvulsa, MirastelonCarrierDocumentsByTheCarriersKindAndOneWithoutDigitsEndsTheRun) {
    struct Caso {
        const char* transportadora;
        QString nome, documento;
    };
    const Caso casos[] = {
        {"1061", QStringLiteral("Transportes Jota"), QStringLiteral("01.061.061/0001-06")},
        {"1062", QStringLiteral("Fulano Freteiro"), QStringLiteral("106.106.106-10")},
        {"1063", QStringLiteral("Frete Próprio"), QStringLiteral(".")},
        {"1065", QStringLiteral("Sem Entidade"), QStringLiteral("123")},
        {"null", QStringLiteral("O PROPRIO"), QString()},
    };
    for (const Caso& c : casos) {
        InsertRows();
        Nota(10603, 603, 7, 0, c.transportadora);
        Seleciona({10603});
        EsperaGate();
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Mirastelon));
        EXPECT_EQ(Em(47, 1), c.nome);
        EXPECT_EQ(Em(47, 128), c.documento) << c.transportadora;
        enviados.clear();
    }
    InsertRows();
    Nota(10603, 603, 7);
    Nota(10604, 604, 7, 0, "1064");
    Seleciona({10603, 10604});
    EsperaGate();
    EsperaSetup();
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Mirastelon), EConvertError);
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Situacao(10603), QStringLiteral("I"));
    EXPECT_EQ(Situacao(10604), QStringLiteral("G"));
}

TEST_F(GateAvulsa, MirastelonGoldenPageModelOfAContinuedNote) {
    Nota(10603, 603, 7, 0, "1062");
    Itens(10603, "P", 16, QStringLiteral("'Picanha maturada ' || g"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Carga lacrada n. 61' || chr(13) || chr(10) ||"
                       " 'Temperatura -18 °C', observacoes_adicionais = repeat('Entrega pela doca norte. ', 4)"
                       " where sequencial_nota_saida = 10603"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                       " imposto_debitado, observacoes) values (1060301, 10603, 1, 1, 5101, 12000, 12, 1440, 'Venda')"));
    Seleciona({10603});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Mirastelon));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(35, 1), QStringLiteral("Carga lacrada n. 61"));
    EXPECT_EQ(Em(36, 28), QStringLiteral("A TRANSPORTAR....    13.600,00"));
    EXPECT_EQ(Em(19, 10, 2), QStringLiteral("DE TRANSPORTE .....  13.600,00"));
    EXPECT_EQ(Em(20, 1, 2), QStringLiteral("Temperatura -18 °C"));
    EXPECT_EQ(Em(54, 2, 2), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(55, 2, 2), QStringLiteral("   5101"));
    EXPECT_EQ(Em(47, 128, 2), QStringLiteral("106.106.106-10"));
    EXPECT_EQ(Em(56, 1, 2), QStringLiteral("Entrega pela doca norte. Entrega pela doca norte. Entrega pela doca norte. Entr"));
    ComparaGolden(QStringLiteral("avulsa-mirastelon"));
}
