// The Vaskomerlin stand-alone form: the hand-over of companies 3 and 7, the
// number taken before composing (controla_formulario 0), the items continued
// over forms with the carried total, the packaging declaration.
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vaskomerlin.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/DBTables.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Formats.h"
#include "tests/layouts/standalone/AvulsaFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// The return place of the empty packaging: 104 characters.
const QString kDevolucao = QStringLiteral(
    "Rua do Armazem, 100 - Distrito Industrial - Tangara da Serra - MT - agendamento pelo fone (65) 3300-1000");

class AvulsaVaskomerlin : public kaldo::test::AvulsaTest {
protected:
    void InsertRows() override {
        AvulsaTest::InsertRows();
        for (const char* l : {
                 "update kaldo.config_kaldo set controla_formulario = 0",
                 "delete from kaldo_fis.empresa where codigo_empresa in (3, 7)",
                 "insert into kaldo_fis.empresa (codigo_empresa, razao_social) values (3, 'Vandrisk'), (7, 'Pomeltar')",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa in (3, 7)",
                 "insert into kaldo_mat.nota_saida_sequencia values (3, 700), (7, 900)",
                 "delete from kaldo_mat.material where codigo_material = 11301",
                 "insert into kaldo_mat.material (codigo_material, nome, utiliza_lote_validade) values (11301, 'Herbicida', 'S')",
             })
            Run(QString::fromUtf8(l));
    }
    void SetUp() override {
        AvulsaTest::SetUp();
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinDevolucaoEmbalagem"), kDevolucao);
    }
    bool Vaskomerlin(bool aceita = true) {
        EsperaSetup(aceita);
        return Imprime(&Impressao_Nota_Avulsa_Vaskomerlin);
    }
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    QString Numero(int seq) {
        return Valor(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // Product 1041 with a remark, lot-controlled or not.
    void Observacao(const QString& texto, bool lote) {
        Run(QStringLiteral("update kaldo_ven.produto set observacao = '%1', codigo_material = %2 where sequencial_produto = 1041")
                .arg(texto, lote ? QStringLiteral("11301") : QStringLiteral("null")));
    }
    QStringList Com(const QString& parte, int pagina) const {
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
};

} // namespace

TEST_F(AvulsaVaskomerlin, TheHighestCompanyChoosesTheForm) {
    struct Caso {
        std::vector<int> empresas;
        bool vandrisk, recusa;
    };
    for (const Caso& c : {Caso{{3}, true, false}, Caso{{1, 3}, true, false}, Caso{{7}, false, true},
                          Caso{{3, 7}, false, true}, Caso{{1}, false, false}}) {
        SCOPED_TRACE(c.empresas.size() * 10 + c.empresas.back());
        InsertRows();
        int seq = 10481;
        for (int e : c.empresas) {
            Nota(seq, 0, e, "M", "G", 2, 1);
            Run(QStringLiteral("update kaldo_mat.item_nota_servico set tipo = 'P' where sequencial_nota_saida = %1").arg(seq));
            Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(seq++));
        }
        if (c.recusa) {
            EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Vaskomerlin), Exception);
            EXPECT_EQ(Situacao(10481), QStringLiteral("G"));
            continue;
        }
        EsperaSetup(true);
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Vaskomerlin), c.vandrisk);
        // Vandrisk prints one line up; this form at the line itself.
        EXPECT_EQ(Em(c.vandrisk ? 21 : 22, 7), QStringLiteral("Picanha 1"));
        EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
    }
}

TEST_F(AvulsaVaskomerlin, ARefusedSetupEndsSilentlyWithNothingWritten) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Seleciona({10481});
    EXPECT_TRUE(Vaskomerlin(false));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Situacao(10481), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
}

TEST_F(AvulsaVaskomerlin, TheNumberIsTakenBeforeComposingOnlyWithFormsNotControlled) {
    struct Caso {
        const char* controla;
        const char* situacao;
        long long sequencia;
        QString gravado, sequenciaDepois, rodape, topo, titulos;
    };
    for (const Caso& c : {Caso{"0", "G", 999999, "1000001", "1000001", "000001", "1000001", "1000001-1"},
                          Caso{"0", "G", 999998, "999999", "999999", "999999", "999999", "999999-1"},
                          Caso{"1", "G", 500, "0", "500", "0", "000000", "000000-1"},
                          Caso{"0", "I", 500, "77", "500", "77", "000077", "000000-1"}}) {
        SCOPED_TRACE(std::string(c.controla) + c.situacao + std::to_string(c.sequencia));
        InsertRows();
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(c.controla)));
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 1").arg(c.sequencia));
        Nota(10481, 0, 1, "M", c.situacao, 14, 1);
        if (QLatin1String(c.situacao) == QLatin1String("I")) Campo(10481, QStringLiteral("nota_saida = 77"));
        Seleciona({10481});
        EXPECT_FALSE(Vaskomerlin());
        EXPECT_EQ(Numero(10481), c.gravado);
        EXPECT_EQ(Sequencia(1), c.sequenciaDepois);
        EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
        EXPECT_EQ(Titulos(10481), c.titulos);
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(Em(63, 5), c.rodape);
        EXPECT_EQ(Em(2, 86, 2), c.topo);
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(AvulsaVaskomerlin, ThirteenLinesFitAndTheFourteenthGoesToTheNextFormBelowTheCarriedTotal) {
    struct Caso {
        int itens, paginas;
        double total;                    // of VALOR_TOTAL, 0: every item at 0
    };
    for (const Caso& c : {Caso{13, 1, 1}, Caso{14, 2, 1}, Caso{14, 2, 0}, Caso{26, 3, 1}}) {
        SCOPED_TRACE(c.itens * 10 + int(c.total));
        InsertRows();
        Nota(10481, 0, 1, "M", "G", c.itens, 1);
        if (c.total == 0) Run(QStringLiteral("update kaldo_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = 10481"));
        Seleciona({10481});
        EXPECT_FALSE(Vaskomerlin());
        ASSERT_EQ(Paginas(), c.paginas);
        if (c.paginas == 1) {
            EXPECT_TRUE(Com(QStringLiteral("TRANSPORT"), 1).isEmpty());
            EXPECT_EQ(Em(34, 7), QStringLiteral("Picanha 13"));
            continue;
        }
        const double ate13 = c.total == 0 ? 0 : 255.0 * 13 * 14 / 2;
        EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1),
                  QStringList{QStringLiteral("35,28 A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), ate13)});
        EXPECT_EQ(Em(42, 8), QStringLiteral("******"));
        EXPECT_EQ(Em(51, 85), QStringLiteral("*******"));
        if (c.total == 0) {
            EXPECT_TRUE(Com(QStringLiteral("DE TRANSPORTE"), 2).isEmpty());
            EXPECT_EQ(Em(22, 7, 2), QStringLiteral("Picanha 14"));
            continue;
        }
        EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 2),
                  QStringList{QStringLiteral("22,1 DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), ate13)});
        EXPECT_EQ(Em(23, 7, 2), QStringLiteral("Picanha 14"));
        EXPECT_EQ(Em(10, 2, 2), QStringLiteral("Açougue Boi Bravo"));
        EXPECT_TRUE(Em(14, 63, 2).isEmpty());
        if (c.paginas == 3) {
            EXPECT_EQ(Em(23, 7, 3), QStringLiteral("Picanha 26"));
        }
    }
}

TEST_F(AvulsaVaskomerlin, SevenItemsWithShortRemarksTakeFourteenLinesAndBreak) {
    Nota(10481, 0, 1, "M", "G", 7, 1);
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = '1041' where sequencial_nota_saida = 10481"));
    Observacao(QString(40, u'r'), false);
    Seleciona({10481});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(23, 7), QString(40, u'r'));
    EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1).size(), 1);
    EXPECT_EQ(Em(23, 7, 2), QString(40, u'r'));
    EXPECT_EQ(Em(54, 1, 2), QString());
}

TEST_F(AvulsaVaskomerlin, LongTextsArePiecedAndALotProductWithARemarkGivesTheDeclaration) {
    struct Caso {
        QString obs;
        bool lote;
        int adicionais;
        bool declaracao;
        QString em54;
    };
    const QString a42(42, u'a'), a43 = QString(42, u'a') + u'b';
    for (const Caso& c : {Caso{QString(160, u'x'), true, 42, true, {}}, Caso{{}, true, 42, false, a42},
                          Caso{QString(20, u'x'), false, 43, false, a42}}) {
        SCOPED_TRACE(c.obs.size());
        InsertRows();
        Nota(10481, 0, 1, "M", "G", 1, 6);
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = '1041', descricao = '%1'"
                           " where sequencial_nota_saida = 10481").arg(QString(200, u'd')));
        Campo(10481, QStringLiteral("observacoes_adicionais = '%1', observacoes_corpo = '%2'")
                         .arg(c.adicionais == 42 ? a42 : a43, QString(100, u'c')));
        Observacao(c.obs, c.lote);
        Seleciona({10481});
        EXPECT_FALSE(Vaskomerlin());
        ASSERT_EQ(Paginas(), 1);
        for (int l = 22; l < 27; ++l) EXPECT_EQ(Em(l, 7), QString(36, u'd')) << l;
        if (!c.obs.isEmpty() && c.obs.size() > 55) {
            EXPECT_EQ(Em(27, 7), QString(55, u'x'));
            EXPECT_EQ(Em(28, 7), QString(100, u'x'));
        }
        EXPECT_EQ(Em(36, 7), QString(90, u'c'));
        EXPECT_EQ(Em(37, 7), QString(10, u'c'));
        EXPECT_EQ(Em(18, 50), QStringLiteral("501-4"));
        EXPECT_TRUE(Com(QStringLiteral("-5"), 1).isEmpty());
        // The component puts each piece on the following line at the same column.
        const QStringList pedacos = avulsa::DeclaracaoEmbalagemEmPedacos().split(QStringLiteral("\r\n"));
        for (int p = 0; p < 7; ++p) EXPECT_EQ(Em(54 + p, 2), c.declaracao ? pedacos[p] : QString()) << p;
        EXPECT_EQ(Em(54, 1), c.declaracao ? QString() : c.em54);
        if (c.adicionais == 43) {
            EXPECT_EQ(Em(55, 1), QStringLiteral("b"));
        }
    }
}

TEST_F(AvulsaVaskomerlin, TheDeclarationIsSixPiecesOfSixtyAndOneOfFortyJoinedByLineBreaks) {
    ASSERT_EQ(kDevolucao.size(), 104);
    const QString d = avulsa::DeclaracaoEmbalagemEmPedacos();
    const QStringList pedacos = d.split(QStringLiteral("\r\n"));
    ASSERT_EQ(pedacos.size(), 8);
    EXPECT_EQ(pedacos[6], u' ' + kDevolucao.right(14));  // 374 characters in all
    EXPECT_EQ(pedacos[0].size(), 60);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(pedacos[i].size(), 61) << i;
    EXPECT_TRUE(pedacos[1].startsWith(u' '));
    EXPECT_TRUE(pedacos[7].isEmpty());
    EXPECT_TRUE(d.startsWith(QStringLiteral("Declaramos que o(s) produto(s) está(ao)")));
}

TEST_F(AvulsaVaskomerlin, GoldenPageModelAndPrinterBytesOfATwoFormNoteWithTheDeclaration) {
    Nota(10481, 0, 1, "M", "G", 14, 2);
    Observacao(QStringLiteral("Produto controlado por lote e validade"), true);
    Campo(10481, QStringLiteral("observacoes_corpo = 'Entrega na câmara fria', observacoes_adicionais = 'não impressa'"));
    Seleciona({10481});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("avulsa-vaskomerlin"));
    ASSERT_EQ(enviados.size(), 1u);
    const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/avulsa-vaskomerlin.prn");
    QFile g(arquivo);
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(enviados.front());
    } else {
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(g.readAll(), enviados.front());
    }
    EXPECT_TRUE(enviados.front().contains("DE TRANSPORTE ..... "));
}
