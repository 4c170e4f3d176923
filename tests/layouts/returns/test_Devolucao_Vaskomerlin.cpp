// The Vaskomerlin return form: numbered from the sequence before it is laid
// out (controla_formulario 0), rows continued over forms with the carried
// total, the referenced notes as a remark row, the first return's rural
// property, and the number stamped on the lots' stock movements.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Fendrowalkery.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Vaskomerlin.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vaskomerlin.h"
#include "platform/db/DBTables.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "tests/layouts/returns/DevolucaoFixture.h"
#include "tests/support/ComandosRegistrados.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace vcl;
using namespace kaldo;

namespace {

// The return place of the empty packaging: 104 characters.
const QString kDevolucao = QStringLiteral(
    "Rua do Armazem, 100 - Distrito Industrial - Tangara da Serra - MT - agendamento pelo fone (65) 3300-1000");

// Printing runs through Imprime, which the tests below expect to be false after a printed form and
// true after a refusal. Page positions are given as line, column and, from 1, the page.
class DevolucaoVaskomerlin : public kaldo::test::DevolucaoTest {
protected:
    // InsertRows runs again inside several tests to reset the data between cases, so it deletes
    // its own rows before inserting them. It also leaves controla_formulario at 0, which means a
    // case that needs another value must set it afterwards.
    void InsertRows() override {
        // The base rows come first because the statements below update customer 1111 and products
        // 11101 to 11130, which must already exist.
        DevolucaoTest::InsertRows();
        // The order follows the references: lots go before their stock movements, materials before
        // their group and family, and the inserts run the other way round. The key range 110000 to
        // 299999 covers the returns used here, since a lot's key is the return's id times 100 plus
        // 1 or 2: 110101 for return 1101 and 214802 for return 2148.
        for (const char* l : {
                 "update kaldo.config_kaldo set controla_formulario = 0",
                 "update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Ltda' where codigo_cliente = 1111",
                 "delete from kaldo_ven.devolucao_cliente_item_lote where id_devolucao_cliente_item between 110000 and 299999",
                 "delete from kaldo_ven.conta_corrente_produto where sequencial_conta_corrente between 110000 and 299999",
                 "delete from kaldo_agr.propriedade_rural where id_propriedade_rural between 1101 and 1109",
                 "delete from kaldo_mat.material where codigo_material between 11101 and 11103",
                 "delete from kaldo_mat.grupo where codigo_familia = 111",
                 "delete from kaldo_mat.familia where codigo_familia = 111",
                 "delete from kaldo_ven.linha where sequencial_linha = 111",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms = 1113",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms = 1113",
                 "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (1113)",
                 "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                 " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota) values (1113, 1113, 1111, 3, '040', null)",
                 "insert into kaldo_mat.familia (codigo_familia, descricao) values (111, 'Carnes')",
                 "insert into kaldo_mat.grupo (codigo_familia, codigo_grupo, descricao) values (111, 1, 'Bovinos')",
                 "insert into kaldo_ven.linha (sequencial_linha, descricao) values (111, 'Resfriados da linha nobre')",
                 // Three materials: rate 12, the ICMS remark (rate 0), no rate.
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,"
                 " utiliza_lote_validade) values (11101, 'Bovino', 'KG', 111, 1, 'S'), (11102, 'Miudos', 'KG', 111, 1, 'N'),"
                 " (11103, 'Couro', 'KG', 111, 1, 'N')",
                 "update kaldo_ven.produto set codigo_material = 11101, sequencial_linha = 111, quantidade_caixa = 10"
                 " where sequencial_produto between 11101 and 11130",
                 // The materials' base products: their own unit, a box of one.
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_material,"
                 " codigo_unidade_medida, quantidade_caixa, sequencial_grupo_icms) values"
                 " (11197, '11197', 'Base bovino', 11101, 'KG', 1, 1111), (11198, '11198', 'Base miudos', 11102, 'KG', 1, 1112),"
                 " (11199, '11199', 'Base couro', 11103, 'KG', 1, 1113)",
                 "insert into kaldo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep,"
                 " inscricao_estadual) values (1101, 'Fazenda Boa Vista', 'Rod. MT 010 km 40', 'Sorriso', 'MT', '78890-000',"
                 " '13.555.555-5'), (1102, 'Sitio Outro', 'Estrada 2', 'Sinop', 'MT', '78550-000', '13.666')",
             })
            Run(QString::fromUtf8(l));
    }
    void SetUp() override {
        DevolucaoTest::SetUp();
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinDevolucaoEmbalagem"), kDevolucao);
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinRegistroMinisterio"), QStringLiteral("MAPA MT-00123-4/2026"));
    }
    // The answer to the printer setup must be announced before printing starts, because the form
    // asks for it while it runs. The result is that of Imprime, so false means the form was
    // printed.
    bool Vaskomerlin(bool aceita = true) {
        EsperaSetup(aceita);
        return Imprime(&Impressao_Nota_Devolucao_Vaskomerlin);
    }
    // The value goes into the statement without quotes, so the text "null" becomes an SQL null and
    // not a string.
    void Controla(const char* valor) {
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(valor)));
    }
    // Two lots of the return's first item, each with its stock movement.
    void Lotes(int id) {
        // The movements are inserted before the lots that refer to them, with an empty documento
        // so that a later stamp shows. Return 1101 gets movements 110101 and 110102. Devolucao
        // must have created the return first, because the lots hang on its first item.
        Run(QStringLiteral("insert into kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, documento)"
                           " values (%1 * 100 + 1, 11101, null), (%1 * 100 + 2, 11101, null)").arg(id));
        // The second lot is inserted before the first on purpose: a form that prints "L-0105,
        // L-0207" has sorted them and not just kept the order of insertion.
        Run(QStringLiteral("insert into kaldo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote,"
                           " id_devolucao_cliente_item, lote, quantidade, sequencial_conta_corrente) values"
                           " (%1 * 100 + 2, %1 * 100 + 1, 'L-0207', 1, %1 * 100 + 2), (%1 * 100 + 1, %1 * 100 + 1, 'L-0105', 1, %1 * 100 + 1)")
                .arg(id));
    }
    // string_agg skips nulls, so an unstamped movement is turned into "-" to stay visible. Two
    // untouched lots read "-,-" and two stamped with 501 read "501,501".
    QString Documentos(int id) {
        return Valor(QStringLiteral("select string_agg(coalesce(documento::text, '-'), ',' order by sequencial_conta_corrente)"
                                    " from kaldo_ven.conta_corrente_produto where sequencial_conta_corrente between %1 * 100 and %1 * 100 + 99")
                         .arg(id));
    }
    // Gives each text of the page that contains the part as "line,column text", so one comparison
    // checks the place, the wording and that there is no second match. The page index is not
    // checked, so callers assert the page count first.
    QStringList Com(const QString& parte, int pagina) const {
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
};

} // namespace

TEST_F(DevolucaoVaskomerlin, TwelveProductsAndTheReferencedNotesRowFitOnePage) {
    Devolucao({.id = 1101, .itens = 12, .notas = 2});
    // The note with the lower key gets the higher number. The expected "123/456" therefore shows
    // that the row sorts by note number and not by key.
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = case sequencial_nota_saida when 11011 then 456 else 123 end"
                       " where sequencial_nota_saida in (11011, 11012)"));
    Seleciona({1101});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(LinhasEntre(2, 22, 36), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35}));
    // The product's description and its line's name share one cell, separated by a slash.
    // "Resfriados da linha nobre" does not fit and is cut after "Resfriados da".
    EXPECT_EQ(Em(22, 8), QStringLiteral("Picanha bovina resfriada /Resfriados da"));
    EXPECT_EQ(Em(35, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 123/456"));
    EXPECT_TRUE(Com(QStringLiteral("TRANSPORT"), 1).isEmpty());
    EXPECT_EQ(Em(2, 75), QStringLiteral("XX"));
    EXPECT_EQ(Em(10, 2), QStringLiteral("Açougue Boi Bravo Ltda"));   // the customer's, not the entity's name
    EXPECT_EQ(Em(10, 64), QStringLiteral("11.122.233/0001-44"));
    EXPECT_EQ(Em(12, 2), QStringLiteral("Rua das Flores 10"));
    EXPECT_EQ(Em(40, 78), QStringLiteral("MAPA MT-00123-4/2026"));
    // The fixture's sequence stands at 500, so the first number given is 501, padded to six
    // digits.
    EXPECT_EQ(Em(61, 5), QStringLiteral("000501"));
    EXPECT_EQ(Em(51, 72), QStringLiteral("1.510,500"));
}

TEST_F(DevolucaoVaskomerlin, APreCountOfSixteenCarriesFifteenLinesOverToASecondForm) {
    Devolucao({.id = 1101, .itens = 15});
    Seleciona({1101});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    // Product k is worth 25.5 times k, and 1 to 15 add up to 120, so the carried total is 25.5 *
    // 120 = 3060.
    const double ate15 = 25.5 * 15 * 16 / 2;
    EXPECT_EQ(LinhasEntre(2, 22, 36), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1),
              QStringList{QStringLiteral("37,28 A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), ate15)});
    // On a form that is continued, the totals cells are filled with asterisks, and the real
    // amounts stand on the last form.
    EXPECT_EQ(Em(42, 82), QStringLiteral("******"));
    EXPECT_EQ(Em(49, 75), QStringLiteral("*********"));
    EXPECT_EQ(Em(63, 5), QStringLiteral("501"));
    EXPECT_EQ(Em(61, 5), QString());
    EXPECT_EQ(Em(53, 2), QString());
    // The header again, the carried total, the notes row, the closing blocks.
    EXPECT_EQ(Em(10, 64, 2), QStringLiteral("11.122.233/0001-44"));
    // The carried total takes the first item line of the second form. The mask here allows one
    // more digit than the one for the outgoing total, but 3.060,00 reads the same in both.
    EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 2),
              QStringList{QStringLiteral("22,1 DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), ate15)});
    EXPECT_EQ(Em(24, 2, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 18011"));
    EXPECT_EQ(Em(42, 82, 2), QStringLiteral("1.234,56"));
    EXPECT_EQ(Em(61, 5, 2), QStringLiteral("000501"));
    // The declaration is multi-line text, so its first line is enough to show that the block moved
    // to the last form. The same cell is empty on page 1.
    EXPECT_EQ(Em(53, 2, 2), avulsa::DeclaracaoEmbalagemEmPedacos().split(QStringLiteral("\r\n")).front());
}

TEST_F(DevolucaoVaskomerlin, RemarksLotsRatesAndTheIcmsRemarkRows) {
    // Product 1: remark of 40 with its lots; 2: the ICMS remark's material; 3: no rate.
    Devolucao({.id = 1101, .itens = 3});
    // Lotes needs the return's first item, so it comes after Devolucao.
    Lotes(1101);
    Run(QStringLiteral("update kaldo_ven.produto set observacao = rpad('Validade ', 40, 'x') where sequencial_produto = 11101"));
    // Changing the material alone changes the printed rate and situation code, because these come
    // from the material's base product and not from the product's own ICMS group. Material 11102
    // leads to group 1112 with the remark, 11103 to group 1113 whose rate is null.
    Run(QStringLiteral("update kaldo_ven.produto set codigo_material = 11102 where sequencial_produto = 11102"));
    Run(QStringLiteral("update kaldo_ven.produto set codigo_material = 11103 where sequencial_produto = 11103"));
    Seleciona({1101});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 1);
    const QString obs = QStringLiteral("%1     Lotes: L-0105, L-0207").arg(QStringLiteral("Validade ").leftJustified(40, u'x'));
    EXPECT_EQ(Em(23, 8), obs.left(55));
    EXPECT_EQ(Em(24, 8), obs.mid(55));
    EXPECT_EQ(Em(22, 94), QStringLiteral("12%"));
    EXPECT_EQ(Em(25, 94), QStringLiteral("0%"));
    EXPECT_EQ(Em(26, 94), QStringLiteral("%"));
    EXPECT_EQ(Em(26, 48), QStringLiteral("040"));
    // The ICMS remark, its line breaks joined, then the notes row.
    EXPECT_EQ(Em(28, 2), QStringLiteral("Remessa A Remessa B"));
    EXPECT_EQ(Em(29, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 18011"));
    // Both lots of the first item receive the number given to the return.
    EXPECT_EQ(Documentos(1101), QStringLiteral("501,501"));
}

// Each product prints on two lines but is counted as three. Seven of them count 21 and exceed the
// fifteen item lines, although the 14 lines actually printed end on 35. The break therefore comes
// from the count made beforehand and not from the line reached.
TEST_F(DevolucaoVaskomerlin, AFortyCharacterRemarkCountsThreeSoSevenSuchProductsBreakAfterTheNotesRow) {
    Devolucao({.id = 1101, .itens = 7});
    Run(QStringLiteral("update kaldo_ven.produto set observacao = rpad('r', 40, 'r') where sequencial_produto between 11101 and 11107"));
    Seleciona({1101});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(23, 8), QString(40, u'r'));
    EXPECT_EQ(Em(35, 8), QString(40, u'r'));
    EXPECT_EQ(Em(37, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 18011"));
    // The carry line below the notes row, not over it.
    EXPECT_EQ(Em(38, 28), QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), 25.5 * 28));
    // The second form exists only for the closing blocks and the padded number.
    EXPECT_EQ(Em(61, 5, 2), QStringLiteral("000501"));
}

// A new number is taken from the sequence when controla_formulario is 0, the return is still "G"
// with type "N" and its invoice is not cancelled. In the other cases the entry number 1901 is
// printed, the return's own number stays empty and the sequence does not move.
TEST_F(DevolucaoVaskomerlin, TheNumberByConfigurationStateTypeAndInvoice) {
    struct Caso {
        const char* controla;
        const char* situacao;            // of the return
        const char* tipo;
        const char* nota;                // SITUACAO of its invoice
        // Value of the sequence before printing. From 999998 the next number is 999999, but from
        // 999999 it is 1000001: the number 1000000 is passed over.
        long long sequencia;
        QString impresso, marca, sequenciaDepois, documentos;
    };
    // Entry number 800 + id = 1901.
    for (const Caso& c : {Caso{"0", "G", "N", "G", 999999, "1000001", "I 1000001", "1000001", "1000001,1000001"},
                          Caso{"0", "G", "N", "G", 999998, "999999", "I 999999", "999999", "999999,999999"},
                          Caso{"0", "G", "T", "G", 500, "001901", "I ", "500", "1901,1901"},
                          Caso{"1", "G", "N", "G", 500, "001901", "I ", "500", "1901,1901"},
                          Caso{"null", "G", "N", "G", 500, "001901", "I ", "500", "1901,1901"},
                          Caso{"0", "I", "N", "G", 500, "001901", "I ", "500", "-,-"},
                          Caso{"0", "G", "N", "C", 500, "001901", "I ", "500", "1901,1901"}}) {
        SCOPED_TRACE(std::string(c.controla) + c.situacao + c.tipo + c.nota + std::to_string(c.sequencia));
        // The rows are reset before the case's own values go in. The other way round,
        // controla_formulario would fall back to 0 and the return would keep the state of the case
        // before.
        InsertRows();
        Controla(c.controla);
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 1").arg(c.sequencia));
        Devolucao({.id = 1101, .situacao = c.situacao});
        Lotes(1101);
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set tipo_nota = '%1' where id_devolucao_cliente = 1101")
                .arg(QString::fromLatin1(c.tipo)));
        // The entry invoice has the same key as its return, 1101.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%1' where sequencial_nota_entrada = 1101")
                .arg(QString::fromLatin1(c.nota)));
        Seleciona({1101});
        EXPECT_FALSE(Vaskomerlin());
        EXPECT_EQ(Em(61, 5), c.impresso);
        EXPECT_EQ(Marca(1101), QLatin1String(c.situacao) == QLatin1String("I") ? QStringLiteral("I ") : c.marca);
        EXPECT_EQ(Sequencia(1), c.sequenciaDepois);
        EXPECT_EQ(Documentos(1101), c.documentos);
        // The numbering must have been committed or rolled back by now, because an open
        // transaction would keep its locks and block other workstations.
        EXPECT_FALSE(db->InTransaction());
    }
}

// Reading the next number is the same statement for both layouts except for the comment tag. The
// test compares the command as the database layer recorded it, with $1 in place of the company.
TEST_F(DevolucaoVaskomerlin, TheReadOfTheNextNumberCarriesTheLayoutsTagOrNone) {
    struct Caso {
        const char* forma;
        int id;
        const char* comando;             // the read as recorded
    } casos[] = {
        {"Vaskomerlin", 1111,
         "Select /*PRG #6470*/ Max(sequencia_nota) + 1 proxima_nota from kaldo_mat.nota_saida_sequencia"
         " where codigo_empresa = $1"},
        {"Fendrowalkery", 1112,
         "Select Max(sequencia_nota) + 1 proxima_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = $1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        // Resetting the rows puts the sequence back to 500, so both layouts are expected to give
        // 501 whatever their order.
        InsertRows();
        Devolucao({.id = c.id});
        Seleciona({c.id});
        const bool vaskomerlin = c.id == 1111;
        // The printing runs inside the callback, so the commands collected are the ones issued by
        // this layout that contain proxima_nota.
        const QStringList lidas = kaldo::test::ComandosRegistrados(QStringLiteral("proxima_nota"), [&] {
            if (vaskomerlin) {
                EXPECT_FALSE(Vaskomerlin());
            } else {
                ui.ExpectPrinterSetup(true);
                EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery));
            }
        });
        EXPECT_EQ(Marca(c.id), QStringLiteral("I 501"));
        // contains on a string list looks for a whole equal entry and not for a part of one, so a
        // missing or additional tag makes the check fail. Only upper and lower case are ignored.
        EXPECT_TRUE(lidas.contains(QString::fromLatin1(c.comando), Qt::CaseInsensitive)) << lidas.join(u'\n').toStdString();
        // The report object is shared by both cases, so the first job is dropped before the next
        // layout prints.
        rd.Descarta();
    }
}

// Three ways to end without a number: the printer setup is declined, the company has no sequence,
// or the entry invoice is cancelled and has no number to fall back on. Each must leave the return,
// the sequence and the lots as they were.
TEST_F(DevolucaoVaskomerlin, RefusalsWriteNothingForTheRefusedReturn) {
    struct Caso {
        bool setup;
        int empresa;
        const char* nota;
        const char* mensagem;
    } casos[] = {
        {false, 1, "G", nullptr},
        {true, 4, "G", "Não há sequência de notas fiscais cadastrada para a empresa 4"},
        {true, 1, "C", "A devolução 1101 tem a nota de entrada cancelada e não possui número."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "setup");
        InsertRows();
        // Deleted after InsertRows, so that company 4 has no sequence even if the base rows
        // contain one.
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
        Devolucao({.id = 1101, .empresa = c.empresa});
        Lotes(1101);
        // The entry number is 0 in all three cases. It matters for the cancelled invoice, which
        // takes no new number and would otherwise be printed with its entry number.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%1', nota_entrada = 0 where sequencial_nota_entrada = 1101")
                .arg(QString::fromLatin1(c.nota)));
        Seleciona({1101});
        EsperaSetup(c.setup);
        if (c.mensagem) ui.ExpectMessage(mtError, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(Imprime(&Impressao_Nota_Devolucao_Vaskomerlin));
        // Done shows that the announced dialogs really appeared, so a refusal for some other
        // reason does not pass unnoticed.
        EXPECT_TRUE(ui.Done());
        // Its pages dropped, nothing sent.
        EXPECT_TRUE(Paginas() == 0 || rd.Trabalho().Paginas.front().Itens.empty());
        EXPECT_TRUE(enviados.empty());
        // "G " is a return still waiting to be printed, with no number after the blank.
        EXPECT_EQ(Marca(1101), QStringLiteral("G "));
        EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
        EXPECT_EQ(Documentos(1101), QStringLiteral("-,-"));
        EXPECT_FALSE(db->InTransaction());
    }
}

// Each return refers to a note with a property of its own, yet both pages must show property 1101.
// It is looked up for the first return in printing order and kept for the rest of the call.
TEST_F(DevolucaoVaskomerlin, TheFirstReturnsPropertyStandsOnEveryPageOfTheCall) {
    Devolucao({.id = 1101});
    Devolucao({.id = 1102});
    Run(QStringLiteral("update kaldo_mat.nota_saida set id_propriedade_rural = 1101 where sequencial_nota_saida = 11011"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set id_propriedade_rural = 1102 where sequencial_nota_saida = 11021"));
    // Selected in reverse, to show that the printing order comes from the entry numbers and not
    // from the selection.
    Seleciona({1102, 1101});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        // The property takes the place of the customer's address, which stands in this cell when
        // no property is given.
        EXPECT_EQ(Em(12, 2, p), QStringLiteral("Fazenda Boa Vista-Rod. MT 010 km 40"));
        EXPECT_EQ(Em(12, 48, p), QStringLiteral(" "));
        EXPECT_EQ(Em(12, 73, p), QStringLiteral("78890-000"));
        EXPECT_EQ(Em(14, 2, p), QStringLiteral("Sorriso"));
        EXPECT_EQ(Em(14, 64, p), QStringLiteral("13.555.555-5"));
    }
    // By entry number: 1901 before 1902, numbered in that order.
    EXPECT_EQ(Em(61, 5, 1), QStringLiteral("000501"));
    EXPECT_EQ(Marca(1101), QStringLiteral("I 501"));
    EXPECT_EQ(Marca(1102), QStringLiteral("I 502"));
}

TEST_F(DevolucaoVaskomerlin, GoldenPageModelOfATwoFormReturnWithLots) {
    Devolucao({.id = 1101, .itens = 15, .notas = 2});
    Lotes(1101);
    Run(QStringLiteral("update kaldo_ven.produto set observacao = 'Manter refrigerado' where sequencial_produto = 11101"));
    // The volumes become 11011 - 11007 = 4 and 11012 - 11007 = 5. They differ, so the sum 9 cannot
    // be mistaken for one note's value or for a doubled one.
    Run(QStringLiteral("update kaldo_mat.nota_saida set quantidade_volumes = sequencial_nota_saida - 11007"
                       " where sequencial_nota_saida in (11011, 11012)"));
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = 'Devolução por temperatura acima do limite na"
                       " descarga, conferida pelo motorista' where id_devolucao_cliente = 1101"));
    Seleciona({1101});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(51, 10, 2), QStringLiteral("9"));   // the notes' volumes summed
    ComparaGolden(QStringLiteral("devolucao-vaskomerlin"));
}

// ------------------------------------------------------------- concurrency

namespace {

// One workstation of the test below, in its own process: its three
// stand-alone invoices on the Vaskomerlin form, then its three returns.
class DevolucaoVaskomerlinEstacao : public DevolucaoVaskomerlin {
protected:
    // Without the variable the test is skipped before the base SetUp runs, so an ordinary run of
    // the suite neither touches the database here nor waits at the lock.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("KALDO_VASKOMERLIN_ESTACAO")) GTEST_SKIP() << "run by DevolucaoVaskomerlin.Sixteen...";
        DevolucaoVaskomerlin::SetUp();
    }
    // TearDown also runs after a skip in SetUp. The connection was never opened then, and the base
    // TearDown must not work on it.
    void TearDown() override {
        if (db) DevolucaoVaskomerlin::TearDown();
    }
    // The inherited statements would delete the lots and movements from 110000 to 299999, among
    // them those of returns 2101 to 2148 that the sixteen processes are working on.
    void InsertRows() override {}   // the parent's rows
};

} // namespace

// The variable holds two lists of three keys, invoices before the semicolon and returns after it,
// for example "21500,21501,21502;2101,2102,2103".
TEST_F(DevolucaoVaskomerlinEstacao, ThreeInvoicesAndThreeReturns) {
    const QStringList partes = qEnvironmentVariable("KALDO_VASKOMERLIN_ESTACAO").split(u';');
    ASSERT_EQ(partes.size(), 2);
    // The start line: the parent holds the advisory lock until all are here.
    Run(QStringLiteral("select pg_advisory_lock_shared(113)"));
    // The shared lock serves only as a gate: shared locks do not exclude each other, so once the
    // exclusive one is released all the waiting processes pass together. It is given back at once.
    Run(QStringLiteral("select pg_advisory_unlock_shared(113)"));
    for (const QString& k : partes[0].split(u','))
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(k.toInt()));
    EsperaSetup(true);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Vaskomerlin));
    EXPECT_EQ(Paginas(), 3);
    // The selection table is used for both printings, so the invoice keys must be gone before the
    // return keys go in.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    for (const QString& k : partes[1].split(u','))
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(k.toInt()));
    EXPECT_FALSE(Vaskomerlin());
    EXPECT_EQ(Paginas(), 3);
}

// Sixteen processes, each numbering three stand-alone invoices and three
// returns of company 1, started together: ninety-six distinct consecutive
// numbers, the sequence at the highest, each return's lots stamped with its own.
TEST_F(DevolucaoVaskomerlin, SixteenProcessesNumberInvoicesAndReturnsOnceAndInSequence) {
    // Forty-eight invoices, 21500 to 21547, still without a number and in state "G", three for
    // each process.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete)"
                       " select 21500 + k, 0, 1, 'M', 'G', 1111, 1111, timestamp '2026-03-05', timestamp '2026-03-06',"
                       " 10, 10, 'C', 0 from generate_series(0, 47) k"));
    // Forty-eight returns with two lots each give the 96 stock movements checked at the end.
    for (int k = 0; k < 48; ++k) {
        Devolucao({.id = 2101 + k, .itens = 1});
        Lotes(2101 + k);
    }
    // A session-level advisory lock belongs to its connection, so a separate one holds the start
    // line and is not disturbed by what the fixture does on its own.
    PGconn* largada = kaldo::test::Connect();
    // Returns the first cell as text, or a null string when the statement fails or gives no row.
    // The text is copied before PQclear frees the result.
    auto valor = [largada](const char* sql) {
        PGresult* r = PQexec(largada, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // Taken before the first process starts, otherwise an early one would pass the gate and begin
    // numbering alone.
    valor("select pg_advisory_lock(113)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The children must work on this test's database, where the rows were just inserted.
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(kaldo::test::DatabaseName()));
    std::vector<std::unique_ptr<QProcess>> estacoes;
    // The key ranges do not overlap: process 0 has invoices 21500 to 21502 and returns 2101 to
    // 2103, process 15 has 21545 to 21547 and 2146 to 2148. What the processes compete for is the
    // sequence of company 1.
    for (int i = 0; i < 16; ++i) {
        QStringList notas, devolucoes;
        for (int j = 0; j < 3; ++j) {
            notas << QString::number(21500 + i * 3 + j);
            devolucoes << QString::number(2101 + i * 3 + j);
        }
        env.insert(QStringLiteral("KALDO_VASKOMERLIN_ESTACAO"), notas.join(u',') + u';' + devolucoes.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The same executable is started again with a filter that leaves just the workstation
        // test.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DevolucaoVaskomerlinEstacao.ThreeInvoicesAndThreeReturns")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    // Counts the sessions of this database that wait for an advisory lock. Other databases on the
    // server are left out, since their locks would distort the count.
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    // Waits up to 2400 * 50 ms, two minutes of pauses, until all sixteen stand at the gate.
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("16"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(valor(esperando), QStringLiteral("16"));
    // The clock starts just before the gate opens, so the time needed to start the processes is
    // not measured.
    QElapsedTimer relogio;
    relogio.start();
    valor("select pg_advisory_unlock(113)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        // The exit code alone is not enough, because a run whose only test was skipped also ends
        // with 0. The line with one passed test proves that the printing took place.
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    std::printf("Vaskomerlin, 16 processes x (3 stand-alone invoices + 3 returns): %lld ms from the start line\n",
                static_cast<long long>(relogio.elapsed()));
    PQfinish(largada);
    const QString numeros = QStringLiteral(
        " from (select nota_saida numero from kaldo_mat.nota_saida"
        "        where sequencial_nota_saida between 21500 and 21547 and situacao = 'I'"
        "       union all select numero_nota_entrada from kaldo_ven.devolucao_cliente"
        "        where id_devolucao_cliente between 2101 and 2148 and situacao = 'I') n");
    // Ninety-six distinct values between 501 and 596 leave no room for a gap, as 596 - 501 + 1 =
    // 96. A number given twice would lower the distinct count.
    EXPECT_EQ(Valor(QStringLiteral("select concat(count(distinct numero), ' ', min(numero), '-', max(numero))") + numeros),
              QStringLiteral("96 501-596"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("596"));
    // Movements are matched to their return by key range, 210100 to 210199 for return 2101. One
    // that is unstamped or carries another return's number does not count towards the 96.
    EXPECT_EQ(Valor(QStringLiteral(
                  "select count(*) from kaldo_ven.conta_corrente_produto c"
                  "  join kaldo_ven.devolucao_cliente d on c.sequencial_conta_corrente between d.id_devolucao_cliente * 100"
                  "   and d.id_devolucao_cliente * 100 + 99"
                  " where d.id_devolucao_cliente between 2101 and 2148 and c.documento = d.numero_nota_entrada")),
              QStringLiteral("96"));
}

// The page read back from its printer bytes onto the form's page map
// (maps/vaskomerlin.tsv): every mapped field at its line and column with its
// text, and no text where the map has none.
TEST_F(DevolucaoVaskomerlin, EachFieldPrintsWhereThePageMapPutsIt) {
    // With the byte sink removed, the output takes the configured way: the destination LPT1 is
    // directed to nota.prn in the test's folder, which is read back below.
    SetPrinterByteSink({});
    WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), dir.path());
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("arquivo:nota.prn"));
    Devolucao({.id = 1101, .itens = 2, .notas = 2});
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Devolução por avaria ', 200, 'abcdefghij')"
                       " where id_devolucao_cliente = 1101"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set quantidade_volumes = case sequencial_nota_saida when 11011 then 2 else 5 end"
                       " where sequencial_nota_saida in (11011, 11012)"));
    Seleciona({1101});
    EXPECT_FALSE(Vaskomerlin());
    QFile f(dir.filePath(QStringLiteral("nota.prn")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The accents are absent in the text read back from the printer bytes, so the expected text
    // has none either. The 21 characters plus eighteen fillers of ten make 201, hence the cut to
    // 200 below, which matches what rpad stored.
    QString observacao = QStringLiteral("Devolucao por avaria ");
    while (observacao.size() < 200) observacao += QStringLiteral("abcdefghij");
    // Written as one text without line breaks, with the return place following the last colon
    // directly.
    const QString declaracao =
        QStringLiteral("Declaramos que o(s) produto(s) esta(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                       "os riscos de carregamento, transporte, descarga e transbordo conf. Legislacao em vigor."
                       "Siga as instrucoes contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") + kDevolucao;
    const kaldo::test::PageMap mapa =
        kaldo::test::LoadPageMap(QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/returns/maps/vaskomerlin.tsv"));
    // The remark and the declaration run over several lines, so their full texts are handed over
    // here under the names the map uses.
    const QStringList erros = kaldo::test::CheckPageMap(
        mapa, kaldo::test::ReadEscP(f.readAll()),
        {{QStringLiteral("OBSERVACAO"), observacao.left(200)}, {QStringLiteral("DECLARACAO"), declaracao}});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
