// The stand-alone invoice forms with goods and services areas over several
// forms: Plemarok (its after-print block follows the preview chosen in the
// set-up), the wide Torvanic form behind the gate, and Wexolquant with the
// note's discounts and observation blocks; golden page models and a run of
// 200 notes.
#include "tests/layouts/standalone/GateFixture.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Plemarok.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Torvanic.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Wexolquant.h"

namespace {

// Extends the gate fixture with what goods and services areas need: discounts, observations by
// ICMS group, and a set-up dialog answered in three ways. The tests place goods and services so
// that an area overflows or just fits, then check the carry lines, the masked totals and the
// note's status. Several tests call InsertRows between cases, which takes the note back to status
// G and empties the selection.
class AreasAvulsa : public GateAvulsa {
protected:
    void InsertRows() override {
        // The base rows come first, because the last statement below updates customer 1061, which
        // the base inserts.
        GateAvulsa::InsertRows();
        // Items with keys under 100 are removed because one test uses 9 and 10, outside the usual
        // key pattern. The group's items go before the group they refer to. The state and the tax
        // situation are inserted only if absent, so an existing row is left as it is.
        for (const char* l : {
                 "delete from kaldo_mat.item_nota_servico where sequencial_item_nota_servico < 100",
                 "delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida between 10600 and 10699",
                 "delete from kaldo_mat.observacao_imposto where sequencial_observacao_imposto between 1061 and 1069",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_grupo_icms = 1061",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms = 1061",
                 "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (1061)",
                 "insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('ZY', 1061) on conflict (uf) do nothing",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) values ('000', 'Tributada')"
                 " on conflict do nothing",
                 "update kaldo_fin.cliente set nome_fantazia = 'Umbrax Carnes' where codigo_cliente = 1061",
             })
            Run(QString::fromUtf8(l));
    }
    // The set-up confirmed with the preview as it stands or switched off, or refused.
    enum TSetup { ComPreview, SemPreview, Recusado };
    // Queues the answer before the form runs, with s copied into the lambda for the later call.
    // Refusing presses Cancel and leaves the preview box alone.
    void Setup(TSetup s) {
        ui.ExpectModal<TRDprintSetup>([this, s](TRDprintSetup& f) {
            // The box is touched in this one case; ComPreview relies on the form having the
            // preview switched on by itself.
            if (s == SemPreview) f.CK_Preview->SetChecked(false);
            ui.robot.Click(s == Recusado ? f.B_Cancelar : f.B_OK);
        });
    }
    // An ICMS-group observation of the note's category for products 1061-1063 to customer 1061.
    void ObservacaoIcms(int chave, const QString& texto, const QString& reducao = QStringLiteral("null")) {
        // The group is the one given to products 1061 to 1063. The destination 1061 is both a
        // customer's code and the region inserted for state ZY, in which customer 1063 sits, so
        // tests reach these rows with either customer. The reduction is SQL text, "null" when
        // there is none.
        Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                           " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao, reducao)"
                           " values (%1, 1061, 1061, 1061, '000', '%2', %3)").arg(chave).arg(texto, reducao));
    }
    // Stores the percentage and the amount independently; neither is computed from the other here,
    // so a test can choose a pair that shows which one is printed.
    void Desconto(int seq, int chave, const char* tipo, double percentual, double valor) {
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                           " tipo, percentual, valor) values (%1, %2, '%3', %4, %5)")
                .arg(chave).arg(seq).arg(QString::fromLatin1(tipo)).arg(percentual).arg(valor));
    }
    // Finds a text by column and exact wording and returns the line of its first occurrence, or 0
    // when it is not on the page. Em works the other way round and gives the last text at a known
    // place.
    int Linha(const QString& texto, int coluna, int pagina = 1) const {
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Coluna == coluna && i.Texto == texto) return i.Linha;
        return 0;
    }
};

// The entity document of customer 1061, 10610610001061, in its punctuated form of 2, 3, 3, 4 and 2
// digits.
const QString kDocumento = QStringLiteral("10.610.610/0010-61");

} // namespace

// ------------------------------------------------------------- Plemarok

TEST_F(AreasAvulsa, PlemarokElevenGoodsCarryOutAtThirtyFiveAndTheSetupsPreviewDecidesTheWrites) {
    struct Caso {
        TSetup setup;
        bool escreve;
    };
    // A refused set-up behaves like a confirmed one with preview: the preview still opens and
    // nothing is written. The note is marked in the one case that prints directly.
    for (const Caso c : {Caso{ComPreview, false}, Caso{SemPreview, true}, Caso{Recusado, false}}) {
        // The case before may have marked the note or left a selection behind, so the rows are
        // made anew. The captured bytes are cleared as well, since the check below asks whether
        // this case wrote any.
        InsertRows();
        enviados.clear();
        Nota(10601, 601, 3, 2);
        Itens(10601, "P", 11);
        Seleciona({10601});
        Setup(c.setup);
        // The preview is queued for the refused set-up too, because the form goes on to show it.
        if (!c.escreve) EsperaPreview();
        // False means that the form returned normally, so refusing the set-up does not end in the
        // silent abort.
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Plemarok));
        ASSERT_EQ(Paginas(), 2) << c.setup;
        EXPECT_EQ(rd.TamanhoQteLinhas(), 72);
        EXPECT_EQ(rd.TamanhoQteColunas(), 83);
        EXPECT_TRUE(rd.UsaGerenciadorImpr());
        EXPECT_EQ(rd.OpcoesPreview.Preview, !c.escreve);
        // Delphi's ordinals: the print button inactive while previewing.
        EXPECT_EQ(rd.OpcoesPreview.BotaoImprimir, c.escreve ? Ativo : Inativo);
        EXPECT_EQ(Situacao(10601), c.escreve ? QStringLiteral("I") : QStringLiteral("G")) << c.setup;
        EXPECT_EQ(enviados.empty(), !c.escreve);
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(Em(24 + i, 8), QStringLiteral("Item %1").arg(i));
        // The items are worth 100 to 1000, and 100 * (1 + ... + 10) = 5500.
        EXPECT_EQ(Em(35, 28), kTransportar + QStringLiteral("5.500,00"));
        // Totals are masked on a form that is continued; the real figures are expected on the last
        // one.
        EXPECT_EQ(Em(47, 2), QString(10, u'*'));
        EXPECT_EQ(Em(42, 70), QString());   // no services, no masks there
        EXPECT_EQ(Em(69, 71), QStringLiteral("000601"));
        // The first form has no time at this place, while the continuation has one. It is matched
        // by pattern because the clock decides its value.
        EXPECT_EQ(Em(18, 74), QString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(Em(18, 74, 2)).hasMatch());
        EXPECT_EQ(Em(25, 8, 2), kTransporte + QStringLiteral("5.500,00"));
        EXPECT_EQ(Em(26, 8, 2), QStringLiteral("Item 11"));
        EXPECT_EQ(Em(14, 53, 2), kDocumento);
        EXPECT_EQ(Em(47, 70), QString());
        // The goods total is the sum of the items, 5500 + 1100 = 6600. The two figures after it
        // are the note's stored value, once with and once without the thousands point.
        EXPECT_EQ(Em(47, 70, 2), QStringLiteral("  6.600,00"));
        EXPECT_EQ(Em(49, 70, 2), QStringLiteral("  4.567,89"));
        EXPECT_EQ(Em(69, 57, 2), QStringLiteral("   4567,89"));
    }
}

TEST_F(AreasAvulsa, PlemarokGoodsAndServicesShareTheFormAndTwelveGoodsPushTheServiceOn) {
    struct Caso {
        int bens, servicos, paginas;
        int linhaServico;   // the first service's line and page
        int paginaServico;
    };
    // Ten goods and three services fit on one form. With twelve goods the service waits for the
    // second form, although the service area of the first is still free.
    for (const Caso c : {Caso{10, 3, 1, 39, 1}, Caso{12, 1, 2, 39, 2}}) {
        InsertRows();
        Nota(10601, 601, 3);
        Itens(10601, "P", c.bens);
        // Services start at 50 so that their keys stay clear of the goods' keys.
        Itens(10601, "S", c.servicos, QStringLiteral("'Servico ' || g"), 50);
        Seleciona({10601});
        Setup(ComPreview);
        EsperaPreview();
        Imprime(&Impressao_Nota_Avulsa_Plemarok);
        ASSERT_EQ(Paginas(), c.paginas) << c.bens;
        EXPECT_EQ(Linha(QStringLiteral("Servico 50"), 8, c.paginaServico), c.linhaServico) << c.bens;
        if (c.paginas == 2) {
            EXPECT_EQ(Em(35, 28), kTransportar + QStringLiteral("5.500,00"));
            // The service area of the continued form is empty, yet its totals are masked, unlike
            // on a note that has no services at all.
            for (int l : {42, 44}) EXPECT_EQ(Em(l, 70), QStringLiteral("******"));
            EXPECT_EQ(Em(27, 8, 2), QStringLiteral("Item 12"));
            // Service 50 is worth 100 * 50 = 5000.
            EXPECT_EQ(Em(44, 70, 2), QStringLiteral("  5.000,00"));
        } else {
            EXPECT_EQ(Em(34, 8), QStringLiteral("Item 10"));
            EXPECT_EQ(Em(41, 8), QStringLiteral("Servico 52"));
        }
    }
}

TEST_F(AreasAvulsa, PlemarokDescriptionPiecesAndTheItemsCfopAsText) {
    Nota(10601, 601, 3);
    // The 60 characters break into 27, 32 and 1: the first piece of a goods description is shorter
    // than those after it. A letter for each piece shows a break that is off by one.
    Itens(10601, "P", 1, QStringLiteral("repeat('a', 27) || repeat('b', 32) || 'c'"));
    Itens(10601, "S", 2, QStringLiteral("case g when 10 then repeat('s', 28) else repeat('t', 29) end"), 10);
    // The key 1060101 is item 1 of note 10601. A code with a fraction shows that it is printed as
    // text, with a point and no rounding, filled up to seven places.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_natureza_operacao = 5101.5"
                       " where sequencial_item_nota_servico = 1060101"));
    Seleciona({10601});
    Setup(ComPreview);
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Plemarok);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(25, 8), QString(27, u'a'));
    EXPECT_EQ(Em(26, 8), QString(32, u'b'));
    EXPECT_EQ(Em(27, 8), QStringLiteral("c"));
    EXPECT_EQ(Em(25, 31), QStringLiteral(" 5101.5"));
    // 28 characters: 27, then the 28th alone in a pass of its own; 29: 27 and 2 in one pass.
    EXPECT_EQ(Em(39, 8), QString(27, u's'));
    EXPECT_EQ(Em(40, 8), QStringLiteral("s"));
    EXPECT_EQ(Em(41, 8), QString(27, u't'));
    EXPECT_EQ(Em(42, 8), QStringLiteral("tt"));
}

TEST_F(AreasAvulsa, PlemarokIncomeTaxPrintsOnceAServiceWithTheRunningSum) {
    Nota(10601, 601, 3);
    // The first one takes three passes (70 characters).
    Itens(10601, "S", 2, QStringLiteral("case g when 1 then repeat('x', 70) else 'Frete interno' end"), 1,
          QStringLiteral("1.5"));
    // With both services worth 1000, each carries 1.5% or 15,00 of tax. The second line therefore
    // reads 30,00, the sum so far and not the service's own tax.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set valor_total = 1000 where sequencial_nota_saida = 10601"));
    Seleciona({10601});
    Setup(ComPreview);
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Plemarok);
    EXPECT_EQ(Com(QStringLiteral("Imposto de Renda")),
              (QStringList{QStringLiteral("41,8 Imposto de Renda Retido na Fonte 15,00"),
                           QStringLiteral("44,8 Imposto de Renda Retido na Fonte 30,00")}));
    // These are the last 16 of the 70 characters, after two pieces of 27.
    EXPECT_EQ(Em(42, 8), QString(16, u'x'));
    EXPECT_EQ(Em(43, 8), QStringLiteral("Frete interno"));
}

TEST_F(AreasAvulsa, PlemarokObservationAreaOfAPublicBodyAndOfAReducedBase) {
    Run(QStringLiteral("update kaldo.config_kaldo set recupera_ipi = 1"));
    struct Caso {
        int orgaoPublico;
        const char* aliquota;
        QStringList linhas;   // lines 59 to 61 at column 2, and the base at 29
    };
    // 16 + 60 = 76 characters, so the remark breaks after 70 and leaves six for the next line.
    const QString adicionais = QStringLiteral("Entrega na doca ") + QString(60, u'd');
    // The rate in the installation's notation: a decimal comma, no trailing zeros.
    for (const Caso& c : {Caso{1, "12", {QStringLiteral("Valor do ICMS descontado R$ 108,00"), adicionais.left(70),
                                         adicionais.mid(70)}},
                          Caso{0, "12", {QStringLiteral("Base Calc.Reduzida12%.R$"), QStringLiteral("Icms reduzido"), QString()}},
                          Caso{0, "7.50", {QStringLiteral("Base Calc.Reduzida7,5%.R$"), QStringLiteral("Icms reduzido"), QString()}}}) {
        InsertRows();
        // InsertRows creates the configuration row anew, so the flag has to be set again in each
        // case.
        Run(QStringLiteral("update kaldo.config_kaldo set recupera_ipi = 1"));
        Run(QStringLiteral("update kaldo_ven.categoria_pedido set venda_orgao_publico = %1"
                           " where sequencial_categoria_pedido = 1061").arg(c.orgaoPublico));
        ObservacaoIcms(10611, QStringLiteral("Icms reduzido"), QStringLiteral("20"));
        // Customer 1063 sits in state ZY, whose region is the destination of the observation
        // above.
        Nota(10601, 601, 3, 0, "1061", 1063);
        Itens(10601, "P", 1);
        // ICMS 12% on 1000 less 20% base and 10% discount: 84,00; IPI 1.5% on 900: 13,50; ISS 1.5% on 700: 10,50.
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set valor_total = 1000, reducao_base_icms = 20, iss = 1.5"
                           " where sequencial_nota_saida = 10601"));
        Desconto(10601, 1060101, "PR", 10, 100);
        // Two rows with the same rate and base 600 are inserted, and the form is expected to show
        // 600,00 and not 1.200,00. The rate is pasted as text, so 7.50 reaches the database with
        // its trailing zero and has to come out as 7,5.
        Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                           " aliquota, imposto_debitado) values (1060101, 10601, 1, 1, 5101, 600, %1, 72),"
                           " (1060102, 10601, 1, 1, 5101, 600, %1, 72)").arg(QString::fromLatin1(c.aliquota)));
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_adicionais = '%1' where sequencial_nota_saida = 10601")
                .arg(adicionais));
        Seleciona({10601});
        Setup(ComPreview);
        EsperaPreview();
        Imprime(&Impressao_Nota_Avulsa_Plemarok);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Em(59 + k, 2), c.linhas[k]) << c.orgaoPublico << " " << k;
        // The base belongs to the line of the reduced base; for a public body the place stays
        // empty.
        EXPECT_EQ(Em(59, 29), c.orgaoPublico ? QString() : QStringLiteral("    600,00"));
    }
}

TEST_F(AreasAvulsa, PlemarokALastGoodHeldBehindThirteenServicePassesTerminates) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 1, QStringLiteral("'Bem unico'"));
    // The good has key 1 and the services keys 2 to 14. The services need three forms while the
    // goods area has a single line to print, so the form has to go on for the services alone. A
    // run that made no progress here would hang instead of failing an assertion.
    Itens(10601, "S", 13, QStringLiteral("'Servico ' || g"), 2);
    Seleciona({10601});
    Setup(ComPreview);
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Plemarok);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(25, 8), QStringLiteral("Bem unico"));
    EXPECT_EQ(Em(39, 8), QStringLiteral("Servico 2"));
    EXPECT_EQ(Em(39, 2, 3), kTransporte + QStringLiteral("6.500,00"));
    EXPECT_EQ(Em(42, 8, 3), QStringLiteral("Servico 14"));
}

TEST_F(AreasAvulsa, PlemarokCarrierDocumentsAndOneWithoutDigitsEndsTheRunAfterTheNotesBefore) {
    struct Caso {
        const char* transportadora;
        QString impresso;
    };
    // The 13 digits of carrier 1061 are filled with a zero on the left to 14 before they are
    // punctuated. A lone point is printed as it stands, and a note without a carrier leaves the
    // place empty.
    for (const Caso& c : {Caso{"1061", QStringLiteral("01.061.061/0001-06")}, Caso{"1063", QStringLiteral(".")},
                          Caso{"null", QString()}}) {
        InsertRows();
        Nota(10601, 601, 3, 0, c.transportadora);
        Itens(10601, "P", 1);
        Seleciona({10601});
        Setup(ComPreview);
        EsperaPreview();
        Imprime(&Impressao_Nota_Avulsa_Plemarok);
        EXPECT_EQ(Em(52, 65), c.impresso) << c.transportadora;
    }
    InsertRows();
    Nota(10601, 601, 3);
    Itens(10601, "P", 1);
    // Carrier 1064 has the word ISENTO as its document, which the form fails to convert. The note
    // before it has an ordinary carrier and is finished by then.
    Nota(10602, 602, 3, 0, "1064");
    Itens(10602, "P", 1);
    Seleciona({10601, 10602});
    Setup(SemPreview);
    // Imprime catches the silent abort alone, so the conversion error comes through. What was done
    // for the first note stays: it is marked and its bytes were sent, while the second keeps
    // status G.
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Plemarok), EConvertError);
    EXPECT_EQ(Situacao(10601), QStringLiteral("I"));
    EXPECT_EQ(Situacao(10602), QStringLiteral("G"));
    EXPECT_EQ(enviados.size(), 1u);
}

// ------------------------------------------------------------- Torvanic

TEST_F(AreasAvulsa, ARefusedGateOfTheWideFormsOpensNoJobAndWritesNothing) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 2);
    Seleciona({10601});
    // The values set on the printer component differ from what a run leaves on it, 96 or 88 lines
    // for instance, so a form that set up its job before asking the gate would be noticed. Refusal
    // is an ordinary return and not the silent abort.
    for (Procedimento p : {&Impressao_Nota_Avulsa_Torvanic, &Impressao_Nota_Avulsa_Wexolquant}) {
        rd.SetTamanhoQteLinhas(66);
        rd.OpcoesPreview.Preview = false;
        rd.SetTag(7);
        EsperaGate(false);
        EXPECT_FALSE(Imprime(p));
        EXPECT_FALSE(rd.Aberto());
        EXPECT_TRUE(rd.Trabalho().Vazio());
        EXPECT_EQ(rd.TamanhoQteLinhas(), 66);
        EXPECT_FALSE(rd.OpcoesPreview.Preview);
        EXPECT_EQ(rd.Tag(), 7);
    }
    // Checked once after both forms, since neither may mark the note.
    EXPECT_EQ(Situacao(10601), QStringLiteral("G"));
}

TEST_F(AreasAvulsa, TorvanicContinuationFootOnNinetyAndThePreviewsPrintButtonActive) {
    Nota(10601, 601, 3, 3);
    Itens(10601, "P", 11);
    Itens(10601, "S", 1, QStringLiteral("'Servico ' || g"), 50);
    Seleciona({10601});
    // The three answers stand in the order in which the windows open: printer dialog, set-up,
    // preview.
    EsperaGate();
    Setup(ComPreview);
    EsperaPreview();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Torvanic));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(rd.TamanhoQteLinhas(), 96);
    EXPECT_EQ(rd.TamanhoQteColunas(), 175);
    // The Plemarok form switches this button off while previewing; this one leaves it on.
    EXPECT_EQ(rd.OpcoesPreview.BotaoImprimir, Ativo);
    EXPECT_EQ(Situacao(10601), QStringLiteral("G"));   // sent from the preview: not marked
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Em(30 + i, 11), QStringLiteral("Item %1").arg(i));
    EXPECT_EQ(Em(31, 69), QStringLiteral("      10,000"));
    EXPECT_EQ(Em(41, 28), kTransportar + QStringLiteral("5.500,00"));
    // The foot is expected on the continued form as well as on the last one, unlike the totals,
    // which are masked on the first.
    for (const auto& [coluna, texto] : {std::pair{80, QStringLiteral("Umbrax Carnes")}, std::pair{132, QStringLiteral("UMB1X06")},
                                        std::pair{151, QStringLiteral("000601")}})
        for (int p : {1, 2}) EXPECT_EQ(Em(90, coluna, p), texto) << p << " " << coluna;
    EXPECT_EQ(Em(60, 3), QString(10, u'*'));
    EXPECT_EQ(Em(63, 145), QString(10, u'*'));
    EXPECT_EQ(Em(63, 145, 2), QStringLiteral("  4.567,89"));
    EXPECT_EQ(Em(31, 8, 2), kTransporte + QStringLiteral("5.500,00"));
    EXPECT_EQ(Em(32, 11, 2), QStringLiteral("Item 11"));
    EXPECT_EQ(Em(45, 8, 2), QStringLiteral("Servico 50"));
    // Title 1 is worth 1000 * 1 + 0.5. The due dates of titles 2 and 3 are 3 and 4 June, so the
    // third title has moved to the next row of boxes.
    EXPECT_EQ(Em(25, 52), QStringLiteral("  1.000,50"));
    EXPECT_EQ(Em(25, 149), QStringLiteral("03/06/2026"));
    EXPECT_EQ(Em(26, 90), QStringLiteral("04/06/2026"));
}

TEST_F(AreasAvulsa, TorvanicObservationRowsLeaveLinesInTheGoodsAreaAndPrintAgainAfterTheBody) {
    ObservacaoIcms(10611, QStringLiteral("Icms diferido"));
    // 16 + 140 = 156 characters, which an observation line of 145 splits into 145 and 11.
    ObservacaoIcms(10612, QStringLiteral("Isento conforme ") + QString(140, u'r'));
    Nota(10601, 601, 3, 0, "1061", 1063);
    Itens(10601, "P", 2);
    // The lengths pass the line widths on purpose: 151 is one more than a body line of 150, and
    // 130 fills two remark lines of 60 with some left over.
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = repeat('c', 151),"
                       " observacoes_adicionais = repeat('a', 130) where sequencial_nota_saida = 10601"));
    Seleciona({10601});
    EsperaGate();
    // Printing directly marks the note, whereas the run with the preview leaves it at G.
    Setup(SemPreview);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Torvanic));
    EXPECT_EQ(Situacao(10601), QStringLiteral("I"));
    EXPECT_EQ(Em(32, 11), QStringLiteral("Item 2"));
    // Lines 33 and 34 belong to the observation rows and stay blank.
    for (int l : {33, 34}) EXPECT_TRUE(Com(QString()).filter(QRegularExpression(QStringLiteral("^%1,").arg(l))).isEmpty()) << l;
    // The order is the body's remark first, then the observation rows in key order.
    EXPECT_EQ(Em(35, 1), QString(150, u'c'));
    EXPECT_EQ(Em(36, 1), QStringLiteral("c"));
    EXPECT_EQ(Em(37, 1), QStringLiteral("Icms diferido"));
    EXPECT_EQ(Em(38, 1), (QStringLiteral("Isento conforme ") + QString(140, u'r')).left(145));
    EXPECT_EQ(Em(39, 1), QString(11, u'r'));
    EXPECT_EQ(Em(82, 26), QString(60, u'a'));
    EXPECT_EQ(Em(83, 26), QString(60, u'a'));
}

// ------------------------------------------------------------- Wexolquant

TEST_F(AreasAvulsa, WexolquantKeysSortAsTextTheDiscountsOnceAndTheNoteMarkedFromThePreview) {
    Nota(10601, 601, 3, 7);
    // As text "10" sorts before "9", so the item with key 10 is expected on the first line. The
    // leading spaces of the description show that it is trimmed before it is filled up to 38
    // places.
    for (int chave : {9, 10})
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total,"
                           " icms, codigo_situacao_tributaria) values (%1, 10601, 'P', '1061', '  Chave %1', 'KG', 1, 10,"
                           " 10, 12, '000')").arg(chave));
    // Two rows of the same kind and rate are expected as one line with 5,00%, neither printed
    // twice nor added up to 10%.
    Desconto(10601, 1060101, "PR", 5, 1);
    Desconto(10601, 1060102, "PR", 5, 1);
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_condicao_pagamento = 1061 where sequencial_nota_saida = 10601"));
    // InsertRows does not clear the payment terms, so the row is deleted here before it is
    // inserted.
    Run(QStringLiteral("delete from kaldo_ven.condicao_pagamento where sequencial_condicao_pagamento = 1061"));
    Run(QStringLiteral("insert into kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) values (1061, '30/60/90')"));
    Seleciona({10601});
    // A value other than 0 shows that the form resets the tag by itself.
    rd.SetTag(7);
    EsperaGate();
    // No set-up is queued: this form goes from the gate straight to the preview.
    EsperaPreview();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Wexolquant));
    EXPECT_EQ(rd.Tag(), 0);
    EXPECT_EQ(rd.TamanhoQteLinhas(), 88);
    EXPECT_EQ(rd.TamanhoQteColunas(), 166);
    EXPECT_EQ(Em(26, 8), QStringLiteral("Chave 10").leftJustified(38));
    EXPECT_EQ(Em(27, 8), QStringLiteral("Chave 9").leftJustified(38));
    EXPECT_EQ(Com(QStringLiteral("DESCONTO")), QStringList{QStringLiteral("28,8 DESCONTO PROMOCIONAL")});
    EXPECT_EQ(Em(28, 74), QStringLiteral("     5,00%"));
    EXPECT_EQ(Em(21, 1), QStringLiteral("Condicao.:30/60/90"));
    // Six of the seven titles.
    EXPECT_EQ(Em(22, 74), QStringLiteral("07/06/2026"));
    // The value's padding only moves it, so the due date keeps its last characters.
    EXPECT_EQ(Em(22, 87), QStringLiteral("6.000,50"));
    EXPECT_EQ(Com(QStringLiteral("08/06/2026")), QStringList());
    EXPECT_EQ(Em(84, 87), QStringLiteral("000601"));
    // Marked, its number kept, the company's last number untouched.
    EXPECT_EQ(Situacao(10601), QStringLiteral("I"));
    EXPECT_EQ(Valor(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 3")),
              QStringLiteral("900"));
}

TEST_F(AreasAvulsa, WexolquantADiscountBesideServicesPrintsInTheirAreaBelowTheServiceLine) {
    Nota(10601, 601, 3);
    Itens(10601, "P", 1);
    Itens(10601, "S", 1, QStringLiteral("'Servico ' || g"), 50);
    // The amount 3.75 is not 2.5% of the item's 100, so the printed 3,75 has to come from the
    // stored row.
    Desconto(10601, 1060101, "ES", 2.5, 3.75);
    Seleciona({10601});
    EsperaGate();
    EsperaPreview();
    Imprime(&Impressao_Nota_Avulsa_Wexolquant);
    EXPECT_EQ(Em(26, 8), QStringLiteral("Item 1").leftJustified(38));
    EXPECT_EQ(Em(27, 8), QString());   // the discount's line in the goods area stays blank
    EXPECT_EQ(Com(QStringLiteral("DESCONTO")),
              QStringList{QStringLiteral("44,8 ") + QStringLiteral("(#) DESCONTO ESPECIAL").leftJustified(38)});
    EXPECT_EQ(Em(44, 65), QStringLiteral("     2,50%"));
    EXPECT_EQ(Em(44, 80), QStringLiteral("3,75"));
    EXPECT_EQ(Em(42, 5), QStringLiteral("Servico 50").leftJustified(38));
}

TEST_F(AreasAvulsa, WexolquantGroupObservationsOf48InTheDefaultPitchAnd49AndMoreCondensed) {
    struct Caso {
        QString texto;
        QStringList pecas;
        unsigned fonte;
    };
    const QString t49 = QString(45, u'g') + QStringLiteral("hhhh");
    QString t190;
    // The running digits make a shifted piece visible: the third has to start with 1, at offset
    // 91, and the fourth with 7, at offset 137.
    for (int k = 0; k < 19; ++k) t190 += QStringLiteral("0123456789");
    // The 91st and the 137th characters fall between the pieces; past the 179th nothing prints.
    for (const Caso& c : {Caso{QString(48, u'g'), {QString(48, u'g')}, 0u},
                          Caso{t49, {QString(45, u'g'), QStringLiteral("hhhh")}, unsigned(comp12)},
                          Caso{t190, {t190.mid(0, 45), t190.mid(45, 45), t190.mid(91, 45), t190.mid(137, 42)}, unsigned(comp12)}}) {
        const int tamanho = static_cast<int>(c.texto.size());
        InsertRows();
        ObservacaoIcms(10611, c.texto);
        // Fifty characters break into 46 and 4, which the last two checks look for right below the
        // group's observation.
        Run(QStringLiteral("insert into kaldo_mat.observacao_imposto (sequencial_observacao_imposto,"
                           " sequencial_natureza_operacao, codigo_tipo_imposto, observacao) values (1061, 5101, 1, '%1')")
                .arg(QString(50, u'n')));
        // This row ties the note to nature 5101, the one the observation above is stored for.
        Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                           " codigo_tipo_imposto, codigo_natureza_operacao) values (1060101, 10601, 1, 5101)"));
        Nota(10601, 601, 3);
        Itens(10601, "P", 1);
        Seleciona({10601});
        EsperaGate();
        EsperaPreview();
        Imprime(&Impressao_Nota_Avulsa_Wexolquant);
        for (int k = 0; k < c.pecas.size(); ++k) {
            EXPECT_EQ(Em(70 + k, 7), c.pecas[k]) << tamanho;
            // Em returns the text alone, so the items are searched again for the pitch each was
            // placed with. A pitch of 0 is the job's default.
            for (const TRDItem& i : rd.Trabalho().Paginas[0].Itens)
                if (i.Linha == 70 + k && i.Coluna == 7) {
                    EXPECT_EQ(i.Fonte, c.fonte) << tamanho;
                }
        }
        // The nature-of-operation observation on the next lines, in pieces of 46.
        EXPECT_EQ(Em(70 + c.pecas.size(), 7), QString(46, u'n')) << tamanho;
        EXPECT_EQ(Em(71 + c.pecas.size(), 7), QString(4, u'n')) << tamanho;
    }
}

// ------------------------------------------------------------- golden page models and 200 notes

// A note of 11 goods (14 on the form of twelve lines) and 7 services (two with income tax), three titles, an ISS row, a discount and remarks.
TEST_F(AreasAvulsa, GoldenPageModelsOfTheThreeForms) {
    struct Caso {
        const char* nome;
        Procedimento p;
        bool gate, setup;
        int bens, paginas;
    };
    // The third form has twelve goods lines, so it needs 14 goods to run over; eleven would fit on
    // one form. The flags tell which dialogs a form opens, and a queued answer has to match them.
    for (const Caso& c : {Caso{"avulsa-plemarok", &Impressao_Nota_Avulsa_Plemarok, false, true, 11, 3},
                          Caso{"avulsa-torvanic", &Impressao_Nota_Avulsa_Torvanic, true, true, 11, 3},
                          Caso{"avulsa-wexolquant", &Impressao_Nota_Avulsa_Wexolquant, true, false, 14, 2}}) {
        InsertRows();
        ObservacaoIcms(10611, QStringLiteral("ICMS diferido conforme regulamento estadual"));
        Run(QStringLiteral("insert into kaldo_mat.observacao_imposto (sequencial_observacao_imposto,"
                           " sequencial_natureza_operacao, codigo_tipo_imposto, observacao) values"
                           " (1061, 5101, 1, 'Operação com diferimento parcial do imposto, nos termos do regulamento')"));
        Run(QStringLiteral("delete from kaldo_ven.condicao_pagamento where sequencial_condicao_pagamento = 1061"));
        Run(QStringLiteral("insert into kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao)"
                           " values (1061, '30/60/90 DIAS')"));
        // Customer 1063 is used so that the observation for region 1061 takes part in the page.
        Nota(10601, 601, 3, 3, "1061", 1063);
        Itens(10601, "P", c.bens, QStringLiteral("'Corte bovino resfriado ' || g"));
        // Keys run from 1060121 to 1060127, above the goods, which end at 1060114 at most.
        // Services 2 and 6 carry income tax, so a tax line appears in more than one place.
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, descricao, quantidade, valor_unitario, valor_total, irrf, iss) select"
                           " 1060120 + g, 10601, 'S', 'Desossa e embalagem a vácuo ' || g, 1, 150, 150,"
                           " case when g in (2, 6) then 1.5 else 0 end, 5 from generate_series(1, 7) g"));
        // The figures fit the items of the first two forms: eleven goods sum to 6600, and 12% of
        // that is 792; seven services of 150 make 1050, and 5% of that is 52.5.
        Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                           " imposto_debitado) values (1060101, 10601, 1, 1, 5101, 6600, 12, 792),"
                           " (1060103, 10601, 11, 1, null, 1050, 5, 52.5)"));
        Desconto(10601, 1060101, "PR", 2, 132);
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Câmara fria 2 - manter a 0 °C',"
                           " observacoes_adicionais = 'Pedido 61/2026 - entrega na doca 3', sequencial_condicao_pagamento = 1061"
                           " where sequencial_nota_saida = 10601"));
        Seleciona({10601});
        if (c.gate) EsperaGate();
        if (c.setup) Setup(ComPreview);
        EsperaPreview();
        EXPECT_FALSE(Imprime(c.p)) << c.nome;
        EXPECT_EQ(Paginas(), c.paginas) << c.nome;
        // The name chooses the golden file, so renaming a case needs the file renamed too.
        ComparaGolden(QString::fromLatin1(c.nome));
    }
}

// Two hundred notes of 11 goods and 7 services on each form: the time and the round trips.
TEST_F(AreasAvulsa, TwoHundredNotesOfGoodsAndServices) {
    struct Caso {
        const char* nome;
        Procedimento p;
        bool gate, setup;
        int paginas;   // a note takes two forms, one on Wexolquant's twelve goods lines
    };
    // Eleven goods exceed ten lines by one, so 200 notes need 400 forms on the first two layouts.
    // On twelve lines they fit, which gives 200.
    for (const Caso& c : {Caso{"Plemarok", &Impressao_Nota_Avulsa_Plemarok, false, true, 400},
                          Caso{"Torvanic", &Impressao_Nota_Avulsa_Torvanic, true, true, 400},
                          Caso{"Wexolquant", &Impressao_Nota_Avulsa_Wexolquant, true, false, 200}}) {
        InsertRows();
        // All notes come from one statement with keys 1060000 to 1060199, a range that the
        // clean-up covers with its condition from 1060000 on.
        Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                           " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos,"
                           " valor_total, tipo_frete, frete, sequencial_transportadora) select 1060000 + k, 5000 + k, 3, 'M',"
                           " 'G', 1061, 1061, timestamp '2026-05-04', timestamp '2026-05-04', 6600, 7650, 'F', 0, 1061"
                           " from generate_series(0, 199) k"));
        // Items 1 to 11 are goods and 12 to 18 services. Item 12 alone has income tax, which costs
        // each note one extra line in the service area.
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                           " valor_total, icms, ipi, codigo_situacao_tributaria, irrf, iss)"
                           " select (1060000 + k) * 100 + g, 1060000 + k, case when g <= 11 then 'P' else 'S' end,"
                           " case when g <= 11 then '1061' end, 'Item ' || g, 'KG', g, g, 10, 100 * g, 12, 0, '000',"
                           " case when g = 12 then 1.5 else 0 end, 5"
                           " from generate_series(0, 199) k, generate_series(1, 18) g"));
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1060000 + k from generate_series(0, 199) k"));
        if (c.gate) EsperaGate();
        if (c.setup) Setup(ComPreview);
        EsperaPreview();
        // The counter is read after the rows are in place and the answers queued, so the
        // difference covers the form's run alone.
        const long long antes = DatabaseRoundTrips();
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(Imprime(c.p)) << c.nome;
        const qint64 ms = t.elapsed();
        const long long viagens = DatabaseRoundTrips() - antes;
        EXPECT_EQ(Paginas(), c.paginas) << c.nome;
        // Time and round trips are recorded in the test's report and printed, but no limit is set
        // on them; what can fail here is the number of pages or an unexpected abort.
        RecordProperty(std::string(c.nome) + "_milliseconds", static_cast<int>(ms));
        RecordProperty(std::string(c.nome) + "_round_trips", static_cast<int>(viagens));
        std::printf("200 stand-alone notes of 11 goods and 7 services on the %s form: %lld ms, %lld round trips"
                    " (%.1f a note)\n",
                    c.nome, static_cast<long long>(ms), viagens, viagens / 200.0);
    }
}

// A failing nature-of-operation observation query is ignored: the note goes on and is marked.
TEST_F(AreasAvulsa, WexolquantAnErrorOfTheNatureObservationsIsIgnoredAndTheSessionGoesOn) {
    ObservacaoIcms(10611, QStringLiteral("Icms diferido"));
    Nota(10601, 601, 3);
    Itens(10601, "P", 1);
    Seleciona({10601});
    // Renaming the table makes the query on it fail with a real database error, while the ICMS
    // group's observation lives in another table and can still be read.
    Run(QStringLiteral("alter table kaldo_mat.observacao_imposto rename to observacao_imposto_fora"));
    EsperaGate();
    EsperaPreview();
    // The check is not fatal, so the table gets its name back even if the form throws. Left
    // renamed, it would break the statements of the tests that follow.
    EXPECT_NO_THROW(Imprime(&Impressao_Nota_Avulsa_Wexolquant));
    Run(QStringLiteral("alter table kaldo_mat.observacao_imposto_fora rename to observacao_imposto"));
    EXPECT_EQ(Em(70, 7), QStringLiteral("Icms diferido"));
    EXPECT_EQ(Em(84, 87), QStringLiteral("000601"));
    // Marking the note is a database write, so the status shows that the session could still be
    // used after the failed query.
    EXPECT_EQ(Situacao(10601), QStringLiteral("I"));
}
