// The Desquallin, Siblo and Lobrain 100-line forms: the sequence number and
// the guarded write-back, four instalments, the 20-line body, SUFRAMA, the
// ICMS summary and the fiscal list prices, the classification pairs, the
// driver line, preview and typed numbers, and sixteen workstations at once.
#include "layouts/outgoing/U_Desquallin.h"
#include "layouts/outgoing/U_Lobrain.h"
#include "layouts/outgoing/U_Siblo.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Dialogs.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

enum class TForma { Desquallin, Siblo, Lobrain };

// The name labels failures in tests that loop over the forms. The return after the switch serves a
// value outside the enumeration, which C++ allows.
const char* Nome(TForma f) {
    switch (f) {
    case TForma::Desquallin: return "Desquallin";
    case TForma::Siblo: return "Siblo";
    case TForma::Lobrain: return "Lobrain";
    }
    return "";
}

// Where each form puts what the tests look at.
struct TLinhas {
    // primeiroItem is a line; codigo and aliquota are columns on the item lines.
    int primeiroItem, codigo, aliquota;
    // Three lines of the instalment block. Its columns 59, 85, 113 and 139 are the same on the
    // three forms, so the tests write them out.
    int titulo, vencimento, valor;
    // The lines of the list price block: its title, its column heading and the first price, one
    // below the other.
    int pautaTitulo, pautaCabecalho, pautaPrimeira;
    int classificacoes;   // 0: none
    int suframa;          // line; column 12
};

TLinhas Linhas(TForma f) {
    switch (f) {
    case TForma::Desquallin: return {35, 11, 157, 26, 28, 29, 78, 79, 80, 85, 79};
    case TForma::Siblo: return {32, 11, 157, 23, 24, 26, 75, 76, 77, 82, 76};
    case TForma::Lobrain: return {34, 10, 156, 25, 27, 28, 78, 79, 80, 0, 76};
    }
    return {};
}

// The forms place right-aligned text with its leading blanks included, so an expected value needs
// the same padding: product 101 in a width of 7 is four blanks and the number.
QString Direita(const QString& t, int n) { return AlinhaDireita(t, n); }

class CemLinhas : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // The fixture's note without its seal and delivery-place rows: the products alone.
        Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = null where sequencial_romaneio = 32001"));
        Run(QStringLiteral("update kaldo_ven.pedido set sequencial_local_entrega = null where sequencial_pedido = 32011"));
        // The driver starts without an entity. The tests that expect a document number in the
        // driver line attach entity 32901 themselves.
        Run(QStringLiteral("update kaldo_rh.funcionario set id_entidade = null where codigo_funcionario = 32001"));
    }
    void Imprime(TForma f) {
        // Prints the notes last given to Prepara. One set-up answer must already be queued for
        // each of them, because each invoice opens its own dialog.
        switch (f) {
        case TForma::Desquallin: Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada); return;
        case TForma::Siblo: ImpressaoNotaSaidaSiblo(&F_Nota_Faturada); return;
        case TForma::Lobrain: Impressao_Nota_Saida_Lobrain(&F_Nota_Faturada); return;
        }
    }
    // The invoice prepared, set up without preview and printed.
    void Uma(TForma f) {
        Prepara({kNotaGerada});
        EsperaSetup();
        Imprime(f);
    }
    // `quantos` product rows of 1 kg at 10,00 on the note, products 201... of
    // classification A, or (`classificacoes`) each of its own.
    void Produtos(int nota, int quantos, bool classificacoes = false) {
        // Separate id ranges for the two notes: up to 30 rows each give 32501 to 32530 and 32701
        // to 32730, so both can hold products at once.
        const int base = nota == kNotaGerada ? 32500 : 32700;
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = %1)").arg(nota));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = %1").arg(nota));
        // Row g takes the letter g places after A and its number as an eight-digit code: the first
        // is B with 00000001. Repeated calls in a test find the rows present and skip them.
        Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao,"
                           " codigo_ncm) select 32100 + g, chr(65 + g), lpad(g::text, 8, '0')"
                           " from generate_series(1, 30) g on conflict do nothing"));
        // Products keep what their first insertion gave them. A second call in the same test with
        // another value of `classificacoes` changes the note's items but not the products'
        // classifications.
        Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                           " id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)"
                           " select 32100 + g, (200 + g)::text, 'Produto ' || g, %1, 32001, 'KG'"
                           " from generate_series(1, 30) g on conflict do nothing")
                .arg(classificacoes ? QStringLiteral("32100 + g") : QStringLiteral("32001")));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select %1 + g, %2, 32100 + g, 1, 10, 1 from generate_series(1, %3) g")
                .arg(base).arg(nota).arg(quantos));
        // One lot for each item, under the item's own id and with the same weight of 1.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                           " id_item_saida_produto, peso, lote)"
                           " select %1 + g, %1 + g, 1, 'L' from generate_series(1, %2) g").arg(base).arg(quantos));
    }
    // The tax remark of the note's ICMS group: `tamanho` characters, none for 0.
    void ObservacaoFiscal(int tamanho) {
        // The length is all that matters, because the tests count how many body lines the remark
        // takes. For 0 the column becomes null and no remark line is expected.
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = %1 where sequencial_item_grupo_icms = 32001")
                .arg(tamanho ? QStringLiteral("repeat('x', %1)").arg(tamanho) : QStringLiteral("null")));
    }
    // The fiscal list prices every product 201... at 12,00, above its 10,00.
    void Pauta() {
        // A product is listed when its fiscal price lies above the invoiced one. With 12 against
        // 10 the products 201 to 230 qualify, so the number of items on the note decides how many
        // are listed.
        Run(QStringLiteral("update kaldo.config_kaldo set tabela_pauta = 32001"));
        Run(QStringLiteral("delete from kaldo_ven.item_tabela_preco where sequencial_tabela_preco = 32001"));
        Run(QStringLiteral("insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco,"
                           " sequencial_produto, preco) select 32100 + g, 32001, 32100 + g, 12"
                           " from generate_series(1, 30) g"));
    }
    // The fixture's product 101 listed at 12,00 above its 10,00; 102 at 20,00 is not.
    void PautaDoFixture() {
        Run(QStringLiteral("update kaldo.config_kaldo set tabela_pauta = 32001"));
        Run(QStringLiteral("delete from kaldo_ven.item_tabela_preco where sequencial_tabela_preco = 32001"));
        Run(QStringLiteral("insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco,"
                           " sequencial_produto, preco) values (32001, 32001, 32001, 12), (32002, 32001, 32002, 12)"));
    }
    void Suframa(const QString& validade) {
        // `validade` goes into the statement as an SQL expression, not as a value, so a caller can
        // pass a fixed timestamp or a subquery on the note's issue date. The order category must
        // ask for the check as well, which the second statement sets.
        Run(QStringLiteral("update kaldo_fin.cliente set suframa = '200123456', data_validade_suframa = %1"
                           " where codigo_cliente = 32001").arg(validade));
        Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 32001"));
    }
    // Note 32011 back to generated, as before its print.
    void Novamente() {
        // Only the situation goes back; the number stays. The next print still takes a fresh one
        // from the sequence, so a note printed as 906 becomes 907.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    }
    // "column:text" of everything placed on a line of the first page, by column.
    QStringList NaLinha(int linha) {
        // The map sorts by column whatever order the form placed its texts in, so a test can
        // compare a line as one list. Two texts placed at the same column would leave the later
        // one.
        std::map<int, QString> porColuna;
        for (const TRDItem& i : Job().Paginas.at(0).Itens)
            if (i.Linha == linha) porColuna[i.Coluna] = i.Texto;
        QStringList r;
        for (const auto& [c, t] : porColuna) r << QStringLiteral("%1:%2").arg(c).arg(t);
        return r;
    }
    bool Sobreposto() {
        // The component records anomalies while it prints. Only overlapping texts count here;
        // other kinds are passed over.
        for (const TRDAnomalia& a : Job().Anomalias)
            if (a.Tipo == TRDAnomalia::Sobreposicao) return true;
        return false;
    }
    // Each invoice is a job of its own on these forms, so after a run of several this is the last
    // one.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
};

} // namespace

TEST_F(CemLinhas, DesquallinTakesTheNextNumberPrintsItsFormAndIsWrittenBack) {
    ObservacoesETransportadora();
    PautaDoFixture();
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    // The page has 100 lines of 165 columns at eight lines per inch and 20 characters per inch.
    // Positions in these tests count in that grid.
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 100);
    EXPECT_EQ(p.Colunas, 165);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(p.Padrao, S20cpp);
    EXPECT_EQ(Em(Job(), 4, 106), QStringLiteral("000906"));
    EXPECT_EQ(Em(Job(), 6, 108), QStringLiteral("XX"));
    EXPECT_EQ(Em(Job(), 14, 58), QStringLiteral("5.101"));
    EXPECT_EQ(Em(Job(), 18, 110), QStringLiteral("32.101.001/0001-11"));
    // The instalments carry the number they were just given.
    EXPECT_EQ(NaLinha(26), (QStringList{"59:" + Direita("906-1", 20), "85:" + Direita("906-2", 20)}));
    EXPECT_EQ(Em(Job(), 28, 59), Direita("02/04/2026", 20));
    EXPECT_EQ(Em(Job(), 29, 85), Direita("500,25", 20));
    EXPECT_EQ(Em(Job(), 35, 11), QStringLiteral("    101"));
    EXPECT_EQ(Em(Job(), 35, 157), QStringLiteral("12,0"));
    EXPECT_EQ(Em(Job(), 78, 97), QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(Job(), 85, 97), QStringLiteral("A-02012010"));
    EXPECT_FALSE(Sobreposto());
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
    // The golden file covers the whole page, while the checks above name the single field that
    // moved when it no longer matches.
    ComparaGolden(QStringLiteral("desquallin.txt"), Job().Renderizacao());
    Fotografa(*n->RDprint, QStringLiteral("desquallin"));
}

TEST_F(CemLinhas, SibloAndLobrainPrintTheirForms) {
    ObservacoesETransportadora();
    PautaDoFixture();
    Uma(TForma::Siblo);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Em(Job(), 1, 127), QStringLiteral("000906"));
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("XX")).isEmpty());
    EXPECT_FALSE(Sobreposto());
    ComparaGolden(QStringLiteral("siblo.txt"), Job().Renderizacao());
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("siblo"));

    // Lobrain: its driver, an entity of its own with a CPF.
    Run(QStringLiteral("insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)"
                       " values (32901, 1, 'Jose da Silva', 'F', '12345678901')"));
    Run(QStringLiteral("update kaldo_rh.funcionario set id_entidade = 32901 where codigo_funcionario = 32001"));
    // The same invoice again as new: the next number.
    Novamente();
    // Two forms print in this test, so the bytes of the first are dropped. The later check for one
    // sent job and the comparison of enviados[0] then concern Lobrain alone.
    enviados.clear();
    Uma(TForma::Lobrain);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 907"));
    EXPECT_EQ(Titulos(), (QStringList{"907-1", "907-2"}));
    EXPECT_EQ(Sequencia(), QStringLiteral("907"));
    EXPECT_EQ(Em(Job(), 7, 106), QStringLiteral("000907"));
    EXPECT_EQ(NaLinha(67).first(), QStringLiteral("12:Jose da Silva"));
    // The entity holds eleven bare digits, and the form prints them with the CPF punctuation.
    EXPECT_EQ(Em(Job(), 67, 133), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(Em(Job(), 76, 10).left(13), QStringLiteral("Pedido No. - "));
    EXPECT_FALSE(Sobreposto());
    ComparaGolden(QStringLiteral("lobrain.txt"), Job().Renderizacao());
    ASSERT_EQ(enviados.size(), 1u);
    // The rendering shows what was placed on the page; this compares the byte stream that went to
    // the printer.
    ComparaGoldenBytes(QStringLiteral("lobrain.escp"), enviados[0]);
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("lobrain"));
}

TEST_F(CemLinhas, FourInstalmentsPrintTheRestDoNot) {
    struct Caso {
        TForma forma;
        int titulos;
    };
    for (const Caso& c : {Caso{TForma::Desquallin, 5}, Caso{TForma::Siblo, 5}, Caso{TForma::Lobrain, 6}}) {
        SCOPED_TRACE(Nome(c.forma));
        // The links go before the titles they point to. Ids 32003 to 32009 cover what an earlier
        // pass added, so each form starts with the fixture's two titles.
        Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber between 32003 and 32009"));
        Run(QStringLiteral("delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 32003 and 32009"));
        // Title g is worth 100 * g and falls due 28 days after the one before, starting on 28 May
        // 2026. The fourth is therefore 400,00 on 25/06/2026, the last one that prints.
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " id_especie_cobranca, data_vencimento, data_vencimento_original)"
                           " select 32000 + g, '900-' || g, 100 * g, 32001, d, d from generate_series(3, %1) g,"
                           " lateral (select timestamp '2026-05-28' + (g - 3) * interval '28 days' d) v").arg(c.titulos));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento)"
                           " select 32000 + g, 32011, 32011, 0 from generate_series(3, %1) g").arg(c.titulos));
        Uma(c.forma);
        const TLinhas l = Linhas(c.forma);
        // Read back because each pass takes the next number; a fixed 906 would hold for the first
        // form only.
        const QString numero = Um(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = 32011"));
        EXPECT_EQ(NaLinha(l.titulo), (QStringList{"59:" + Direita(numero + "-1", 20), "85:" + Direita(numero + "-2", 20),
                                                  "113:" + Direita(numero + "-3", 20), "139:" + Direita(numero + "-4", 20)}));
        EXPECT_EQ(NaLinha(l.vencimento).size(), 4) << NaLinha(l.vencimento).join(u' ').toStdString();
        EXPECT_EQ(Em(Job(), l.vencimento, 139), Direita("25/06/2026", 20));
        EXPECT_EQ(Em(Job(), l.valor, 139), Direita("400,00", 20));
        // Every title carries the number, the unprinted ones too.
        EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_fin.titulo_receber where sequencial_titulo_receber"
                                    " between 32001 and 32009 and numero_titulo like '%1-%'").arg(numero)),
                  QString::number(c.titulos));
        Novamente();
    }
}

TEST_F(CemLinhas, TheBodyHoldsTwentyLinesAndTheTwentyFirstRefusesTheInvoice) {
    struct Caso {
        TForma forma;
        int produtos;
        int observacao;      // tax remark length
        bool corpoDuasLinhas; // a body remark with a CR LF
        int linhas;           // body lines; above 20 refused
    };
    // The count is products plus remark lines. 19 rows and a body remark of two lines make 21 and
    // are refused. A tax remark breaks every 133 characters: 250 take two lines and give 18 + 2 =
    // 20, which still fits, while 300 take three and give 21.
    const Caso casos[] = {
        {TForma::Desquallin, 20, 0, false, 20},
        {TForma::Desquallin, 19, 0, true, 21},
        {TForma::Desquallin, 2, 150, false, 4},
        {TForma::Lobrain, 18, 300, false, 21},
        {TForma::Lobrain, 18, 250, false, 20},
        {TForma::Siblo, 15, 0, false, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2+%3").arg(QString::fromLatin1(Nome(c.forma))).arg(c.produtos).arg(c.observacao).toStdString());
        Produtos(kNotaGerada, c.produtos);
        ObservacaoFiscal(c.observacao);
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = %1 where sequencial_nota_saida = 32011")
                .arg(c.corpoDuasLinhas ? QStringLiteral("'Primeira' || chr(13) || chr(10) || 'segunda'") : QStringLiteral("null")));
        // Taken before each print, because accepted cases move the sequence and renumber the
        // titles. A refused case must leave exactly these values.
        const QString sequencia = Sequencia(), nota = Nota(kNotaGerada);
        const QStringList titulos = Titulos();
        enviados.clear();
        Prepara({kNotaGerada});
        EsperaSetup();
        const TLinhas l = Linhas(c.forma);
        if (c.linhas > 20) {
            ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
            // The refusal shows its message and then aborts. By then the number, the titles and
            // the sequence must be back as they were, with no transaction and no print job left
            // open.
            EXPECT_THROW(Imprime(c.forma), EAbort);
            EXPECT_TRUE(enviados.empty());
            EXPECT_EQ(Nota(kNotaGerada), nota);
            EXPECT_EQ(Sequencia(), sequencia);
            EXPECT_EQ(Titulos(), titulos);
            EXPECT_FALSE(db->InTransaction());
            EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
            // A refused invoice is still in situation G, so the pass ends without Novamente.
            continue;
        }
        Imprime(c.forma);
        ASSERT_EQ(enviados.size(), 1u);
        const int ultimoProduto = l.primeiroItem + c.produtos - 1;
        EXPECT_EQ(Em(Job(), ultimoProduto, l.codigo), Direita(QString::number(200 + c.produtos), 7));
        EXPECT_EQ(Em(Job(), ultimoProduto + 1, l.codigo), QStringLiteral("<nada>"));
        // The remark on the line after the rows, in pieces of 133.
        const QString xs = QString(c.observacao, u'x');
        // Rebuilds the expected pieces: 150 characters give one line of 133 and one of 17. With no
        // remark the loop does not run.
        for (int i = 0; i * 133 < c.observacao; ++i)
            EXPECT_EQ(Em(Job(), ultimoProduto + 1 + i, 20), xs.mid(i * 133, 133));
        // The division rounds up to the number of pieces: (150 + 132) / 133 is 2 and (0 + 132) /
        // 133 is 0, so this is the first line below the remark.
        EXPECT_EQ(Em(Job(), ultimoProduto + 1 + (c.observacao + 132) / 133, 20), QStringLiteral("<nada>"));
        Novamente();
    }
}

TEST_F(CemLinhas, TwoInvoicesOfTwelveAndOfFifteenRowsCountTheirBodiesApart) {
    // Either count fits one body, but two of them exceed 20: 12 + 12 is 24 and 15 + 15 is 30. A
    // line count carried over from the first invoice would refuse the second.
    for (const auto& [forma, linhas] : {std::pair{TForma::Desquallin, 12}, std::pair{TForma::Lobrain, 15}}) {
        SCOPED_TRACE(Nome(forma));
        Produtos(kNotaGerada, linhas);
        Produtos(kNotaGerada2, linhas);
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida in (32011, 32016)"));
        enviados.clear();
        Prepara({kNotaGerada, kNotaGerada2});
        // Two answers, because each invoice opens a set-up of its own.
        EsperaSetup();
        EsperaSetup();
        Imprime(forma);
        EXPECT_EQ(enviados.size(), 2u);
        EXPECT_EQ(Um(QStringLiteral("select string_agg(situacao, '') from kaldo_mat.nota_saida"
                                    " where sequencial_nota_saida in (32011, 32016)")),
                  QStringLiteral("II"));
        EXPECT_EQ(Em(Job(), Linhas(forma).primeiroItem + linhas - 1, Linhas(forma).codigo),
                  Direita(QString::number(200 + linhas), 7));
    }
}

TEST_F(CemLinhas, SuframaWithinItsValidityDropsTheRatesAndTheSummary) {
    struct Caso {
        TForma forma;
        QString validade;
        bool valida;
    };
    // A subquery on the note's own issue date, so the limits are tested against the date the form
    // compares. An expiry on that day still counts as valid; one day earlier does not.
    const QString emissao = QStringLiteral("(select data_emissao from kaldo_mat.nota_saida where sequencial_nota_saida = 32011)");
    const Caso casos[] = {
        {TForma::Desquallin, QStringLiteral("timestamp '2026-12-31'"), true},
        {TForma::Desquallin, emissao + QStringLiteral(" - interval '1 day'"), false},
        {TForma::Siblo, QStringLiteral("timestamp '2026-12-31'"), true},
        {TForma::Lobrain, emissao, true},
        {TForma::Lobrain, emissao + QStringLiteral(" - interval '1 day'"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(Nome(c.forma)), c.validade).toStdString());
        Pauta();
        // Two products at 10 against a list price of 12, so the price block would print. Its
        // absence in the valid cases is then due to the registration.
        Produtos(kNotaGerada, 2);
        Suframa(c.validade);
        Uma(c.forma);
        const TLinhas l = Linhas(c.forma);
        EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("CADASTRO SUFRAMA")),
                  c.valida ? QStringList{QStringLiteral("%1:CADASTRO SUFRAMA Nº 200123456").arg(l.suframa)} : QStringList{});
        EXPECT_EQ(Em(Job(), l.primeiroItem, l.aliquota), c.valida ? QStringLiteral("<nada>") : QStringLiteral("12,0"));
        // Lobrain prints no ICMS summary in any of its cases, so its heading is expected missing
        // there whatever the validity.
        EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("Nat. Op.")).isEmpty(), c.valida || c.forma == TForma::Lobrain);
        EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("Pauta Fiscal:")).isEmpty(), c.valida);
        // Lobrain's order line stays under the registration.
        if (c.forma == TForma::Lobrain) {
            EXPECT_EQ(Em(Job(), 1, 76, 10).left(13), QStringLiteral("Pedido No. - "));
        }
        Novamente();
    }
}

TEST_F(CemLinhas, ListPricesFillColumnsOfSixAndTwelveAtMost) {
    struct Caso {
        TForma forma;
        int produtos;
    };
    // Three products leave the first column short, seven open the second with one row, and
    // fourteen go past the twelve that fit.
    for (const Caso& c : {Caso{TForma::Desquallin, 7}, Caso{TForma::Desquallin, 14}, Caso{TForma::Siblo, 7},
                          Caso{TForma::Lobrain, 3}, Caso{TForma::Lobrain, 7}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(Nome(c.forma))).arg(c.produtos).toStdString());
        Pauta();
        Produtos(kNotaGerada, c.produtos);
        Uma(c.forma);
        const TLinhas l = Linhas(c.forma);
        EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("Pauta Fiscal:")),
                  QStringList{QStringLiteral("%1:Pauta Fiscal:").arg(l.pautaTitulo)});
        EXPECT_EQ(Em(Job(), l.pautaCabecalho, 12), QStringLiteral("Produto   Valor Pauta"));
        EXPECT_EQ(Em(Job(), l.pautaPrimeira, 12), Direita("201", 7));
        EXPECT_EQ(Em(Job(), l.pautaPrimeira, 21), Direita("12,00", 12));
        // The first column ends at six: with seven products it holds 201 to 206, and 207 starts
        // the second column beside 201.
        const int primeiraColuna = std::min(c.produtos, 6);
        EXPECT_EQ(Em(Job(), l.pautaPrimeira + primeiraColuna - 1, 12), Direita(QString::number(200 + primeiraColuna), 7));
        EXPECT_EQ(Em(Job(), l.pautaPrimeira + primeiraColuna, 12), QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), l.pautaCabecalho, 36),
                  c.produtos > 6 ? QStringLiteral("Produto   Valor Pauta") : QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), l.pautaPrimeira, 36), c.produtos > 6 ? Direita("207", 7) : QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), l.pautaPrimeira, 45), c.produtos > 6 ? Direita("12,00", 12) : QStringLiteral("<nada>"));
        // The thirteenth and later are counted, not listed: no third column.
        EXPECT_EQ(Em(Job(), l.pautaPrimeira + 5, 36), c.produtos >= 12 ? Direita("212", 7) : QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), l.pautaPrimeira, 60), QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), l.pautaCabecalho, 60), QStringLiteral("<nada>"));
        Novamente();
    }
}

TEST_F(CemLinhas, NineClassificationsPrintEightOnTwoLines) {
    for (TForma forma : {TForma::Desquallin, TForma::Siblo}) {
        SCOPED_TRACE(Nome(forma));
        Produtos(kNotaGerada, 9, true);
        Uma(forma);
        const int l = Linhas(forma).classificacoes;
        // The filter keeps the classification texts and drops whatever else the form places on the
        // same line. Four fit on a line, 16 columns apart, and the ninth, J, is left out.
        EXPECT_EQ(NaLinha(l).filter(QStringLiteral("-0000")),
                  (QStringList{"97:B-00000001", "113:C-00000002", "129:D-00000003", "145:E-00000004"}));
        EXPECT_EQ(NaLinha(l + 1).filter(QStringLiteral("-0000")),
                  (QStringList{"97:F-00000005", "113:G-00000006", "129:H-00000007", "145:I-00000008"}));
        EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("J-00000009")).isEmpty());
        Novamente();
    }
}

TEST_F(CemLinhas, APreviewShowsTheNumberAndKeepsNothing) {
    Prepara({kNotaGerada, kNotaImpressa});
    // 32011 shown as 906, its titles too; then all goes back.
    QStringList mostrado;
    // The handlers run later, inside the print call, in the order they are queued. The box is
    // clicked only while unchecked, since a second click would turn the preview off again.
    ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) {
        if (!f.CK_Preview->Checked()) ui.robot.Click(f.CK_Preview);
        ui.robot.Click(f.B_OK);
    });
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
        EXPECT_FALSE(p.B_Imprimir->Enabled());
        // The job has to be read while the preview is open: the next invoice replaces it, and the
        // number shown is taken back once the preview closes.
        mostrado << Em(Job(), 4, 106) << Em(Job(), 26, 59).trimmed();
        ui.robot.Click(p.B_Fechar);
    });
    EsperaSetup(false);   // 32012 printed again with its own 901; nothing of it is written
    Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada);
    EXPECT_EQ(mostrado, (QStringList{"000906", "906-1"}));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_EQ(Titulos(), (QStringList{"900-1", "900-2"}));
    EXPECT_FALSE(db->InTransaction());
    // One job went out, that of the reprint. The previewed invoice sent nothing.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Em(Job(), 4, 106), QStringLiteral("000901"));

    // Typed form numbers: a preview shows 920 and does not count on; the printed one takes it.
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    n->controla_formulario = 1;
    n->numero_nota_inicial = 920;
    EsperaSetup(true);
    Impressao_Nota_Saida_Lobrain(&F_Nota_Faturada);
    EXPECT_EQ(n->numero_nota_inicial, 920);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    // The typed settings on n are not repeated and still hold. The preview did not use up 920, so
    // the two notes take 920 and 921 and the field ends at 922.
    Prepara({kNotaGerada, kNotaGerada2});
    EsperaSetup();
    EsperaSetup();
    ImpressaoNotaSaidaSiblo(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 920"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 921"));
    EXPECT_EQ(Titulos(), (QStringList{"920-1", "920-2"}));
    EXPECT_EQ(n->numero_nota_inicial, 922);
}

TEST_F(CemLinhas, ARefusedSetupStillPrintsAndATypedReprintWritesNothing) {
    // The set-up's answer is not used: refused, the invoice prints and is written back.
    Prepara({kNotaGerada});
    // The first argument asks for no preview, the second refuses the dialog.
    EsperaSetup(false, false);
    Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));

    // Typed numbers and an invoice already printed: it shows the typed number, keeps its own and its
    // titles, and the typed number does not count on.
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    n->controla_formulario = 1;
    n->numero_nota_inicial = 930;
    enviados.clear();
    EsperaSetup();
    ImpressaoNotaSaidaSiblo(&F_Nota_Faturada);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Em(Job(), 1, 127), QStringLiteral("000930"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(n->numero_nota_inicial, 930);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(CemLinhas, LobrainTextRowsForeignCustomerAndTheDriverLine) {
    // A "." row prints no text; a discount of 12,50 prints its amount at 145.
    Run(QStringLiteral("update kaldo_ven.parametros set observacao_local_entrega = '.' where codigo_empresa = 32001"));
    Run(QStringLiteral("update kaldo_ven.pedido set sequencial_local_entrega = 32001 where sequencial_pedido = 32011"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, percentual, valor) values (32001, 32011, 'DC', 1, 12.5)"));
    // With no state and person type E the page shows a zero CNPJ and ISENTO in place of the
    // customer's own documents.
    Run(QStringLiteral("update kaldo_fin.cliente set uf = null, tipo_pessoa = 'E' where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_ven.romaneio set codigo_motorista = null where sequencial_romaneio = 32001"));
    Uma(TForma::Lobrain);
    EXPECT_EQ(Em(Job(), 36, 20), QStringLiteral("DESCONTO CONCEDIDO.......:  1,00%"));
    EXPECT_EQ(Em(Job(), 36, 145), QStringLiteral("     12,50"));
    EXPECT_EQ(NaLinha(37), QStringList{});
    EXPECT_EQ(Em(Job(), 17, 110), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(Job(), 22, 104), QStringLiteral("ISENTO"));
    // No driver: the line keeps the freight type and the plate only; no UF: no list prices.
    EXPECT_EQ(Em(Job(), 67, 12), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 67, 133), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 67, 99), QStringLiteral("1"));
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("Pauta Fiscal:")).isEmpty());

    // A driver whose entity is a company: his CNPJ.
    Novamente();
    Run(QStringLiteral("update kaldo_ven.romaneio set codigo_motorista = 32001 where sequencial_romaneio = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)"
                       " values (32901, 1, 'Transportes Silva', 'J', '12.345.678/0001-90')"));
    Run(QStringLiteral("update kaldo_rh.funcionario set id_entidade = 32901 where codigo_funcionario = 32001"));
    Uma(TForma::Lobrain);
    // The name still comes from the employee, although the attached entity carries another. Only
    // the document at column 133 is taken from the entity, and one already punctuated prints as
    // stored.
    EXPECT_EQ(Em(Job(), 67, 12), QStringLiteral("Jose da Silva"));
    EXPECT_EQ(Em(Job(), 67, 133), QStringLiteral("12.345.678/0001-90"));
}

// ------------------------------------------------------ two workstations

// The number stays reserved from the number query to the write-back: a second
// connection cannot take the sequence while the titles already carry the
// number, and takes the next one after the commit. The protocol that ended
// the lock with the title block's commit hands both the same number.
TEST_F(CemLinhas, ASecondConnectionWaitsForTheNumberUntilItIsStored) {
    // A libpq connection of its own, apart from the fixture's, so that its locks compete with
    // those of the print.
    PGconn* outra = Connect();
    // Returns the first value, an empty string when a statement succeeds without rows, and "erro"
    // when it fails, so a refused lock can be compared like a value. The text is copied before
    // PQclear frees the result.
    auto valor = [outra](const QString& sql) {
        PGresult* r = PQexec(outra, sql.toUtf8().constData());
        const ExecStatusType s = PQresultStatus(r);
        const QString v = s == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                          : s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK ? QString()
                                                                           : QStringLiteral("erro");
        PQclear(r);
        return v;
    };
    const QString proxima =
        QStringLiteral("select max(sequencia_nota) + 1 from kaldo_mat.nota_saida_sequencia where codigo_empresa = 32001");
    // With nowait PostgreSQL reports an error at once when the lock is held. Without it the
    // statement would wait and no refusal could be seen.
    const QString trava = QStringLiteral("lock table kaldo_mat.nota_saida_sequencia in exclusive mode nowait");

    // The original protocol: the number read under the lock, the titles' commit ends it, then the write-back.
    PGconn* terceira = Connect();
    auto outro = [terceira](const char* sql) {
        PGresult* r = PQexec(terceira, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    valor(QStringLiteral("begin"));
    valor(trava);
    const QString primeira = valor(proxima);
    // The commit releases the table lock, so the plain lock below is granted without waiting.
    // Nothing has been stored in the sequence, and the third connection therefore reads the same
    // next number.
    valor(QStringLiteral("commit"));   // the title block's commit; the sequence row not yet stored
    outro("begin");
    outro("lock table kaldo_mat.nota_saida_sequencia in exclusive mode");
    EXPECT_EQ(outro("select max(sequencia_nota) + 1 from kaldo_mat.nota_saida_sequencia where codigo_empresa = 32001"),
              primeira);   // the second workstation takes the same number
    outro("rollback");
    PQfinish(terceira);

    // Here: while the titles already carry 906 (the renumbering's trigger), the other connection is refused.
    Run(QStringLiteral("create or replace function pg_temp.espia_titulo() returns trigger language plpgsql as $$"
                       " begin perform pg_advisory_lock(9701); perform pg_advisory_lock(9702);"
                       " perform pg_advisory_unlock(9702); return null; end $$"));
    Run(QStringLiteral("create trigger espia_titulo after update on kaldo_fin.titulo_receber"
                       " for each statement execute function pg_temp.espia_titulo()"));
    // Held before the thread and the print start. Otherwise the trigger would get 9702 at once and
    // the print could commit before the other connection tries the sequence.
    valor(QStringLiteral("select pg_advisory_lock(9702)"));
    QString durante, depois;
    // From here to the join the connection belongs to this thread, as a libpq connection must not
    // be used by two threads at once.
    std::thread estacao([&] {
        // Wait until the renumbering holds 9701, then try the sequence.
        for (int i = 0; i < 2000 && valor(QStringLiteral("select count(*) from pg_locks where locktype = 'advisory'"
                                                          " and objid = 9701 and granted")) != QLatin1String("1"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        valor(QStringLiteral("begin"));
        durante = valor(trava) == QLatin1String("erro") ? QStringLiteral("recusada") : QStringLiteral("travou");
        // The refused lock leaves the transaction failed, and PostgreSQL accepts nothing but its
        // end until then. The unlock that follows needs a working connection, because it is what
        // lets the trigger and the print go on.
        valor(QStringLiteral("rollback"));
        valor(QStringLiteral("select pg_advisory_unlock(9702)"));
    });
    Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada);
    estacao.join();
    // Session advisory locks outlive a commit, and the trigger never releases 9701. They are given
    // back here before the trigger is dropped.
    Run(QStringLiteral("select pg_advisory_unlock_all()"));
    Run(QStringLiteral("drop trigger espia_titulo on kaldo_fin.titulo_receber"));
    EXPECT_EQ(durante, QStringLiteral("recusada"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    // The same nowait lock that was refused now succeeds, and the stored 906 makes the next number
    // 907. The rollback takes nothing from the sequence.
    valor(QStringLiteral("begin"));
    valor(trava);
    EXPECT_EQ(valor(proxima), QStringLiteral("907"));
    valor(QStringLiteral("rollback"));
    PQfinish(outra);
}

// ------------------------------------------------------ sixteen workstations

namespace {

// The cleanup and the inserts of the parent test write this number out in their SQL, so both have
// to change together.
constexpr int kRomaneioConcorrencia = 39701;

// One workstation of the run below, in a process of its own on the parent's
// database: the screen on the load list, five invoices under key 0, one run.
class DesquallinEstacao : public LeiauteNota {
protected:
    void SetUp() override {
        // In an ordinary run the variable is not set and the test is skipped before the base
        // fixture does anything. The parent test sets it for its children.
        if (qEnvironmentVariableIsEmpty("KALDO_DESQUALLIN_NOTAS")) GTEST_SKIP() << "run by CemLinhas.SixteenWorkstations...";
        LeiauteNota::SetUp();
    }
    void TearDown() override {
        // Google Test calls TearDown after a skip too. The base SetUp has not run then and db is
        // empty, so there is nothing to undo.
        if (db) LeiauteNota::TearDown();
    }
    void InsertRows() override {}   // the parent's rows
};

} // namespace

TEST_F(DesquallinEstacao, FiveInvoices) {
    TF_Nota_Faturada* n = Abre(kRomaneioConcorrencia, kFrig);
    // Key 0 holds the selection the print reads. It is emptied first, so that the run covers
    // exactly the five ids passed by the parent.
    LimpaClausulaIn(0);
    for (const QString& k : qEnvironmentVariable("KALDO_DESQUALLIN_NOTAS").split(u','))
        InsereClausulaIn(0, k.toDouble());
    for (int i = 0; i < 5; ++i) EsperaSetup();
    // The start line: the parent holds the advisory lock until all are here.
    Run(QStringLiteral("select pg_advisory_lock_shared(97)"));
    Run(QStringLiteral("select pg_advisory_unlock_shared(97)"));
    Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada);
    EXPECT_EQ(enviados.size(), 5u);
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
}

// Sixteen processes on one database, numbering mode 0, five Desquallin
// invoices each, started together: eighty distinct consecutive numbers, the
// sequence at the highest, every invoice's title carrying its number.
TEST_F(CemLinhas, SixteenWorkstationsNumberEightyInvoicesOnce) {
    // Rows that point to others are deleted before their targets. It runs at the start as well as
    // at the end, because the rows are visible to other processes and could be left over from an
    // interrupted run.
    auto limpa = [this] {
        Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber between 39101 and 39180"));
        Run(QStringLiteral("delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 39101 and 39180"));
        Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 39101 and 39180"));
        Run(QStringLiteral("delete from kaldo_ven.pedido where sequencial_pedido between 39101 and 39180"));
        Run(QStringLiteral("delete from kaldo_ven.romaneio where sequencial_romaneio = 39701"));
    };
    limpa();
    Run(QStringLiteral("insert into kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir,"
                       " sequencial_transportadora) values (39701, 32001, 'F', 'N', 32001)"));
    Run(QStringLiteral("insert into kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
                       " codigo_cliente, codigo_representante, id_especie_cobranca, sequencial_condicao_pagamento,"
                       " sequencial_categoria_pedido, ordem_carregamento)"
                       " select k, k, 39701, 32001, 32001, 32001, 32001, 32001, 32001, k - 39100"
                       " from generate_series(39101, 39180) k"));
    // The same k serves as order, note and title id. The notes start with number 0 in situation G
    // and their titles as 0-1, so a title that was not renumbered stays recognisable.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
                       " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,"
                       " sequencial_condicao_pagamento, origem, situacao, valor_total, total_produtos, serie, especie,"
                       " data_emissao, data_saida, tipo_frete)"
                       " select k, 0, k, 39701, 32001, 32001, 32001, 32001, 'R', 'G', 10, 10, '1', 'NF',"
                       " timestamp '2026-03-05', timestamp '2026-03-05', 'C' from generate_series(39101, 39180) k"));
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " id_especie_cobranca, data_vencimento)"
                       " select k, '0-1', 10, 32001, timestamp '2026-04-02' from generate_series(39101, 39180) k"));
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento)"
                       " select k, k, k, 0 from generate_series(39101, 39180) k"));

    PGconn* gate = Connect();
    auto valor = [gate](const char* sql) {
        PGresult* r = PQexec(gate, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // Taken before the first child starts, so none can pass the gate early.
    valor("select pg_advisory_lock(97)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(DatabaseName()));
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < 16; ++i) {
        QStringList notas;
        // Process i gets five neighbouring ids: the first 39101 to 39105, the last 39176 to 39180.
        // No note is given to two processes, so they compete for the numbers alone.
        for (int j = 0; j < 5; ++j) notas << QString::number(39101 + i * 5 + j);
        env.insert(QStringLiteral("KALDO_DESQUALLIN_NOTAS"), notas.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same executable, limited by the filter to the one workstation test.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DesquallinEstacao.FiveInvoices")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    // All sixteen at the start line, then off together.
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    // Waits at least 0.05 seconds per try for up to 2400 tries, two minutes or more. The check
    // below then fails if fewer than sixteen arrived.
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("16"); ++i)
        QProcess::execute(QStringLiteral("sleep"), {QStringLiteral("0.05")});
    EXPECT_EQ(valor(esperando), QStringLiteral("16"));
    QElapsedTimer relogio;
    relogio.start();
    valor("select pg_advisory_unlock(97)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        // The exit code alone is not enough: a skipped test also ends with 0, but then the summary
        // does not report one passed test.
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    std::printf("Desquallin, 16 workstations x 5 invoices: %lld ms from the start line\n",
                static_cast<long long>(relogio.elapsed()));
    PQfinish(gate);

    const QString notas = QStringLiteral(" from kaldo_mat.nota_saida where sequencial_nota_saida between 39101 and 39180");
    EXPECT_EQ(Um(QStringLiteral("select count(*)") + notas + QStringLiteral(" and situacao = 'I'")), QStringLiteral("80"));
    // Eighty different numbers whose lowest is 906 and highest 985 leave no gap, since that range
    // holds exactly 80. The sequence started at 905, and 905 + 80 is 985.
    EXPECT_EQ(Um(QStringLiteral("select count(distinct nota_saida)") + notas), QStringLiteral("80"));
    EXPECT_EQ(Um(QStringLiteral("select concat(min(nota_saida), '-', max(nota_saida))") + notas), QStringLiteral("906-985"));
    EXPECT_EQ(Sequencia(), QStringLiteral("985"));
    // Joins each title to its note and compares the stored text with that note's own number, so
    // two invoices that exchanged numbers in their titles would lower the count.
    EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_fin.titulo_receber t"
                                " join kaldo_fin.relacionamento_titulo_receber r"
                                " on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                " join kaldo_mat.nota_saida n on n.sequencial_nota_saida = r.sequencial_nota_saida"
                                " where t.sequencial_titulo_receber between 39101 and 39180"
                                " and t.numero_titulo = concat(n.nota_saida, '-1')")),
              QStringLiteral("80"));
    limpa();
}
