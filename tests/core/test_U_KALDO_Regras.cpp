// Shared business checks against the real database: boleto release, the
// weighing check, incoming-item values and the ST/DIEF operation code.
#include "core/U_KALDO_Regras.h"

#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <memory>

using namespace kaldo;

namespace {

// "Data_Base" on this binary's database; each test runs in a transaction that
// is rolled back, and every dialog must be expected.
class Regras : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // DbTest::SetUp comes first because it provides db. What a test inserts or deletes after
        // this point is undone by the Rollback in TearDown.
        db->StartTransaction();
        ui_ = std::make_unique<vcl::test::ScriptedUi>();
        // A problem reported by the scripted dialogs becomes a non-fatal test failure, so the test
        // runs on and can report further ones.
        ui_->OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
    }
    void TearDown() override {
        // Catches the opposite case, a message that was expected but never shown. It has to run
        // before ui_ is reset, as the list of pending messages goes with it.
        EXPECT_TRUE(ui_->Pending().isEmpty()) << ui_->Pending().join("\n").toStdString();
        ui_.reset();
        db->Rollback();
        DbTest::TearDown();
    }
    void Run(std::initializer_list<const char*> statements) {
        // The guard covers the statements of this call and ends on return, so the routine under
        // test runs without it.
        kaldo::test::ComoConstrutor construtor(*db);
        for (const char* s : statements) db->Execute(QString::fromUtf8(s));
    }
    // Must be called before the code that shows the warning, and once per warning. Text, title and
    // flags are all part of the expectation.
    void ExpectAviso(const QString& texto) {
        ui_->ExpectMessageBox(texto, ".:: Advertência ::.").WithFlags(vcl::MB_OK | vcl::MB_ICONWARNING);
    }

    std::unique_ptr<vcl::test::ScriptedUi> ui_;
};

const QString kTransmissao = "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !";

// conta is the account number, a hyphen and the check digit; especie is the collection type padded
// with zeros to five places, so type 2 appears as 00002. The two spaces after it belong to the
// message, and the comparison needs them.
QString NaoHomologada(const QString& conta, const QString& especie) {
    return "ATENÇÃO: Não está homologada a impressão de boleto para a conta " + conta + ", espécie de cobrança " +
           especie + "  e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!";
}

} // namespace

// ------------------------------------------------------------ boleto release

TEST_F(Regras, BoletoLiberadoTituloMatrix) {
    // The data separates the ways to find an account: bank 1 leads to account 100, title 4 names
    // account 200 itself, and title 5 also has correspondent account 300. Account 300 has no
    // digit, so its warning shows the account as 888 with a bare hyphen.
    Run({"insert into kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito) values (100, '1234', '5'), (200, '777', '0'), (300, '888', NULL)",
         "insert into kaldo_fin.banco (codigo_banco, sequencial_conta_corrente) values (1, 100)",
         "insert into kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
         "values (1, 100, 1), (1, 200, 0)",
         "insert into kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao) values (1, 'A', 1), (2, 'G', 1), (3, NULL, 2), (4, 'A', 2)",
         "insert into kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) values (11, 1), (12, 2), (13, 3), (14, 4)",
         // title, collection type, bank, title's account, correspondent account, note
         "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_banco, "
         "sequencial_conta_corrente, seq_conta_correspondente, sequencial_nota_saida) values "
         "(1, 1, 1, NULL, NULL, 11), (2, 1, 1, NULL, NULL, 12), (3, 1, 1, NULL, NULL, 13), "
         "(4, 1, 1, 200, NULL, 12), (5, 1, 1, 100, 300, 11), (6, 2, 1, NULL, NULL, 11)",
         "insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) values (1, 11), (2, 12), (3, 13), (5, 11), (6, 11)"});

    // The account comes from the correspondent first, then the title, then the bank. It needs a
    // homologation row for the collection type, and the mere presence of the row counts, even with
    // homologado 0. After that the related invoice decides: title 2, with situation G and emission
    // 1, is refused, while title 3, with no situation but emission 2, passes. An unknown title
    // gives false without a message.
    const struct {
        const char* caso;
        double titulo;
        bool liberado;
        QString aviso;
    } casos[] = {
        {"authorised invoice prints", 1, true, ""},
        {"normal emission not authorised", 2, false, kTransmissao},
        {"contingency emission prints", 3, true, ""},
        {"homologado 0 counts, no related invoice", 4, true, ""},
        {"correspondent account first, not homologated", 5, false, NaoHomologada("888-", "00001")},
        {"collection type not homologated", 6, false, NaoHomologada("1234-5", "00002")},
        {"no title", 99, false, ""},
    };
    for (const auto& c : casos) {
        if (!c.aviso.isEmpty()) ExpectAviso(c.aviso);
        EXPECT_EQ(BoletoLiberadoTitulo(c.titulo), c.liberado) << c.caso;
        // Checked inside the loop so that a warning that never came is reported under its own case
        // and not at the end of the test.
        EXPECT_TRUE(ui_->Pending().isEmpty()) << c.caso;
    }
    // Title 4 has no related invoice; relate it to the unauthorised one.
    Run({"insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) values (4, 12)"});
    // Title 4 carried note 12 in its own column from the start and was still released. The row
    // just added to the relationship table is what brings the invoice check into play.
    ExpectAviso(kTransmissao);
    EXPECT_FALSE(BoletoLiberadoTitulo(4));
}

// The second argument turns the warning on; the result does not depend on it. The last two numbers
// are the collection type and the account key, while the text is used for the message.
TEST_F(Regras, BoletoHomologadoWarnsOnlyWhenAsked) {
    Run({"insert into kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
         "values (3, 100, 0)"});
    EXPECT_TRUE(BoletoHomologado("1234-5", true, 3, 100));
    // No dialog is expected here, so a warning shown despite the false would fail the test.
    EXPECT_FALSE(BoletoHomologado("1234-5", false, 3, 200));
    // Type 12 is padded to 00012, which shows that the padding fills up to five places and does
    // not just put four zeros in front.
    ExpectAviso(NaoHomologada("1234-5", "00012"));
    EXPECT_FALSE(BoletoHomologado("1234-5", true, 12, 200));
}

// Titles are grouped by collection type and account, and each group is judged by one title. The
// result is true only if all groups pass, but a failure does not end the loop, so the user sees
// one warning per failing group.
TEST_F(Regras, BoletosNotaLiberadosChecksEveryGroup) {
    Run({"insert into kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito) values (100, '1234', '5'), (300, '888', '1')",
         "insert into kaldo_fin.banco (codigo_banco, sequencial_conta_corrente) values (1, 100)",
         "insert into kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
         "values (1, 100, 1), (2, 300, 1)",
         "insert into kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao) values (10, 'A', 1), (20, 'P', 1)",
         "insert into kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) values (10, 10), (20, 20), (30, NULL)",
         // Note 10: titles 11 and 12 share (1, 100) through the bank and the title; 13 is (1, 300); 14 is (2, 100).
         "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_banco, "
         "sequencial_conta_corrente, seq_conta_correspondente, sequencial_nota_saida) values "
         "(12, 1, 1, 100, NULL, 10), (11, 1, 1, NULL, NULL, 10), (13, 1, 1, NULL, 300, 10), (14, 2, 1, NULL, NULL, 10), "
         "(21, 1, 1, NULL, NULL, 20), (22, 2, 1, 300, NULL, 20), (31, 1, 1, NULL, NULL, 30)",
         "insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) values (11, 10), (12, 10), (13, 10), (14, 10), "
         "(21, 20), (22, 20), (31, 30)"});

    // Both failing groups warn, in group order; the first group passed.
    ExpectAviso(NaoHomologada("888-1", "00001"));
    // Homologated pairs are (1, 100) and (2, 300). Of the three groups of note 10, (1, 100)
    // passes, while (1, 300) and (2, 100) have no row and warn in that order.
    ExpectAviso(NaoHomologada("1234-5", "00002"));
    EXPECT_FALSE(BoletosNotaLiberados(10));
    EXPECT_TRUE(ui_->Pending().isEmpty());

    // Every group homologated, but the invoice is not transmitted: one warning per group.
    ExpectAviso(kTransmissao);
    // Title 21 falls in (1, 100) and title 22 in (2, 300), both homologated, but invoice 20 has
    // situation P with emission 1. The same text is therefore expected twice, once for each group.
    ExpectAviso(kTransmissao);
    EXPECT_FALSE(BoletosNotaLiberados(20));
    EXPECT_TRUE(ui_->Pending().isEmpty());

    // Note 30 has no invoice at all, so there is nothing to wait for and a homologated account is
    // enough.
    EXPECT_TRUE(BoletosNotaLiberados(30));
    EXPECT_TRUE(BoletosNotaLiberados(40));   // no titles at all

    // Only the lowest title of a group is checked: title 12 alone would fail.
    Run({"update kaldo_fin.titulo_receber set sequencial_nota_saida = 20 where sequencial_titulo_receber = 12",
         "delete from kaldo_fin.titulo_receber where sequencial_titulo_receber in (13, 14)"});
    // With titles 13 and 14 gone, (1, 100) is the one group left, and its lowest title is 11,
    // which passes. Title 12 in the same group is not looked at.
    EXPECT_TRUE(BoletosNotaLiberados(10));
}

// ------------------------------------------------------------------ weighing

TEST_F(Regras, ValidaPesagemRules) {
    // Company 2 differs from company 1 in the first flag and company 3 in the second; weighings 9
    // and 13 rest on these differences. Company 9, used by weighing 14, has no row on purpose. The
    // dates are relative to current_date so that the limits hold on whatever day the test runs.
    Run({"insert into kaldo_ven.parametros values (1, 0, 0), (2, 1, 0), (3, 0, 1)",
         "insert into kaldo_pec.categoria_pesagem values (1, 1), (2, 0), (3, NULL)",
         // weighing, category, company, tare, cancelled, gross weight, created
         "insert into kaldo_pec.pesagem values "
         "(1, 1, 1, 500, 0, 9000, current_date - 3), "
         "(2, 1, 1, 500, 0, 9000, current_date - 4), "
         "(3, 1, 1, 500, 0, 9000, current_date - 3 - interval '1 second'), "
         "(4, 1, 1, 500, NULL, 9000, current_date), "
         "(5, 1, 1, 500, 1, 9000, current_date), "
         "(6, 1, 1, NULL, 0, 9000, current_date), "
         "(7, 2, 1, 500, 0, 9000, current_date), "
         "(8, 3, 1, 500, 0, 9000, current_date), "
         "(9, 2, 2, 500, 0, 9000, current_date), "
         "(10, 2, 1, 0, 1, 9000, current_date), "
         "(11, 1, 1, 500, 0, 9000, current_date), "
         "(12, 1, 1, 0, 1, 9000, current_date), "
         "(13, 1, 3, 500, 0, 9000, current_date), "
         "(14, 1, 9, 500, 0, 9000, current_date), "
         "(15, 1, 1, 500, 0, 9000, localtimestamp(0)), "
         "(16, 1, 1, 500, 0, 9000, current_date + 1)",
         // load lists: 100 is the master of 101, both on weighing 11; 200 is unrelated and uses 12 and 13
         "insert into kaldo_ven.romaneio values (100, 11, NULL), (101, 11, 100), (200, 12, NULL), (201, 13, NULL)"});

    // The messages are pieces that the routine joins when several reasons apply. All but the
    // category text end in a line break, so the order and the breaks are part of what is compared.
    const QString cancelada = "Esta Pesagem está cancelada!\r\n";
    const QString semTara = "Esta Pesagem não possui a tara informada!\r\n";
    const QString categoria =
        "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!";
    const QString tresDias =
        "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\r\n";
    // The accepted period starts at midnight three days ago: that instant passes and one second
    // earlier is refused. It also has an upper end, since tomorrow gets the same message. A
    // company without parameters is refused with that text too, even for a weighing made today. A
    // tare of 0 counts as missing, just like null.
    const struct {
        const char* caso;
        double romaneio, pesagem;
        QString esperado;
    } casos[] = {
        {"not registered", 300, 99, "A Pesagem informada não está cadastrada!\r\n"},
        {"start of the day three days ago", 300, 1, ""},
        {"a day older", 300, 2, tresDias},
        {"a second before the three days", 300, 3, tresDias},
        {"created today at midnight, cancelled null", 300, 4, ""},
        {"cancelled", 300, 5, cancelada},
        {"no tare", 300, 6, semTara},
        {"category not for invoicing", 300, 7, categoria},
        {"category flag null counts as 0", 300, 8, categoria},
        {"company without truck weighing", 300, 9, ""},
        {"every reason, in order", 300, 10, cancelada + semTara + categoria},
        {"used by this load list's child", 100, 11, ""},
        {"used by this load list's master", 101, 11, ""},
        {"used by this load list only", 200, 12, cancelada + semTara},
        {"used by an unrelated load list: stops there", 300, 12,
         cancelada + "A Pesagem informada já está relacionada ao Romaneio: 200. Verifique!\r\n"},
        {"unrelated load list, company allows several", 300, 13, ""},
        {"company without parameters", 300, 14, tresDias},
        {"created earlier today, with a time of day", 300, 15, ""},
        {"created tomorrow", 300, 16, tresDias},
    };
    for (const auto& c : casos) {
        // The text starts filled so that the cases expecting an empty result prove that the
        // routine clears what it was given instead of adding to it.
        QString mensagens = "anterior";
        ValidaPesagem(mensagens, c.romaneio, c.pesagem);
        // Compared as standard strings, which lets the test framework print both texts when they
        // differ.
        EXPECT_EQ(mensagens.toStdString(), c.esperado.toStdString()) << c.caso;
    }

    // A third load list on the weighing, outside that family: refused, naming the lowest other one.
    Run({"insert into kaldo_ven.romaneio values (102, 11, NULL)"});
    QString mensagens;
    ValidaPesagem(mensagens, 300, 11);
    // Load list 300 is outside the family of 100 and 101, so the use by others now counts. Of 100,
    // 101 and 102 the lowest is named.
    EXPECT_EQ(mensagens, "A Pesagem informada já está relacionada ao Romaneio: 100. Verifique!\r\n");
    // Load list 102 is itself on this weighing, but its own row is not what refuses it: the
    // message names 100. The string still holds the previous text here, so finding it once also
    // shows that it was replaced.
    ValidaPesagem(mensagens, 102, 11);
    EXPECT_EQ(mensagens, "A Pesagem informada já está relacionada ao Romaneio: 100. Verifique!\r\n");
}

// ------------------------------------------------------- incoming-item values

namespace {

// The three amounts start at -1, which no case here yields as a result. An amount that the routine
// was not asked for can so be told from one calculated as 0.
struct Resultado {
    double aliquota, reducao;
    // A Variant, because a base that was never set (null) and a base of 0 are different answers in
    // the cases below.
    vcl::Variant base;
    double imposto = -1, despesas = -1, desconto = -1;
};

// An item of note 1 (no other items stored) with the given values.
ValoresItemEntrada Item(Resultado& r) {
    ValoresItemEntrada v;
    v.SequencialItem = 1;
    v.SequencialNota = 1;
    v.CalculaImposto = 1;
    // The returned value holds pointers into r, so r must outlive it and stay in place. The
    // callers keep both as locals of the same scope.
    v.ValorImposto = &r.imposto;
    v.RateioDespesas = &r.despesas;
    v.RateioDesconto = &r.desconto;
    return v;
}

} // namespace

TEST_F(Regras, CalculaValoresItemEntradaCases) {
    // With no configuration row, the rule for country 5860, tested further on, stays out of these
    // cases.
    Run({"delete from kaldo.config_kaldo"});
    struct Caso {
        const char* caso;
        std::function<void(ValoresItemEntrada&)> ajusta;
        double aliquota, reducao;
        // The first three values are what goes in, and the next three are the same fields after
        // the call, since the routine changes rate, reduction and base in place.
        vcl::Variant base;
        double aliquotaFinal, reducaoFinal;
        vcl::Variant baseFinal;
        // An expected imposto of -1 means that the routine must leave the field untouched, which
        // is the case when CalculaImposto is 0.
        double imposto, despesas, desconto;
    };
    // Goods 190 + item discount 10 = 200 of a note of 400 with discount 20,
    // expenses 8, freight 6 and IPI 5: shares 10 and 4, gross 205.
    auto padrao = [](ValoresItemEntrada& v) {
        // The item is 200 of 400, half of the note, so it bears half of the discount, 10, and half
        // of the expenses, 4. The base before reduction is 200 + 4 + 6 + 5 - 10 = 205. Freight and
        // IPI are added whole, not shared out.
        v.ValorItem = 190;
        v.DescontoItem = 10.0;
        v.TotalNota = 400;
        v.DescontosNota = 20;
        v.DespesasNota = 8;
        v.ValorFrete = 6;
        v.ValorIPIBase = 5;
        v.TipoTributacao = 1;
        v.AtualizaBase = 1;
    };
    const vcl::Variant nulo;
    // First case: 205 less 33.33 percent is 136.6735, rounded to 136.67, and 18 percent of that is
    // 24.60. When the discount is not considered, 215 takes the place of 205 and gives 143.34 and
    // 25.80, though the share of 10 is still reported. A deferred situation keeps its base of 80
    // even with AtualizaBase on and ignores the reduction: 12 percent gives 9.60. Untaxed with no
    // value still gives 6 + 5 = 11.
    const Caso casos[] = {
        {"taxed with reduction", padrao, 18, 33.33, nulo, 18, 33.33, 136.67, 24.60, 4, 10},
        {"discount not considered", [&](auto& v) { padrao(v); v.NaoConsideraDesconto = 1; },
         18, 33.33, nulo, 18, 33.33, 143.34, 25.80, 4, 10},
        {"half deferred, not rounded", [&](auto& v) { padrao(v); v.PercentualDiferido = 50; },
         18, 33.33, nulo, 18, 33.33, 136.67, 12.30, 4, 10},
        {"base kept without AtualizaBase", [&](auto& v) { padrao(v); v.AtualizaBase = 0; },
         18, 0, 50.0, 18, 0, 50.0, 9, 4, 10},
        {"empty base recomputed", [&](auto& v) { padrao(v); v.AtualizaBase = 0; },
         18, 0, nulo, 18, 0, 205.0, 36.90, 4, 10},
        {"zero base recomputed", [&](auto& v) { padrao(v); v.AtualizaBase = 0; },
         18, 0, 0.0, 18, 0, 205.0, 36.90, 4, 10},
        {"missing item discount counts as 0", [&](auto& v) { padrao(v); v.DescontoItem = nulo; v.ValorItem = 200; },
         18, 0, nulo, 18, 0, 205.0, 36.90, 4, 10},
        {"no value: the base is not computed", [&](auto& v) { padrao(v); v.ValorItem = 0; v.DescontoItem = 0.0; },
         18, 0, nulo, 18, 0, nulo, 0, 0, 0},
        {"tax value not asked", [&](auto& v) { padrao(v); v.CalculaImposto = 0; },
         18, 0, nulo, 18, 0, 205.0, -1, 4, 10},
        {"deferred situation keeps the base", [&](auto& v) { padrao(v); v.TipoTributacao = 2; v.SituacaoDiferida = 1; },
         12, 10, 80.0, 12, 10, 80.0, 9.60, 4, 10},
        {"deferred situation, fully deferred",
         [&](auto& v) { padrao(v); v.TipoTributacao = 2; v.SituacaoDiferida = 1; v.PercentualDiferido = 100; },
         12, 10, 80.0, 12, 10, 80.0, 0, 4, 10},
        {"other situation flag counts as taxed", [&](auto& v) { padrao(v); v.TipoTributacao = 2; v.SituacaoDiferida = 2; },
         10, 0, 80.0, 10, 0, 205.0, 20.50, 4, 10},
        {"untaxed: no rate, no reduction, base without reduction", [&](auto& v) { padrao(v); v.TipoTributacao = 3; },
         18, 33.33, 80.0, 0, 0, 205.0, 0, 4, 10},
        {"untaxed keeps a base without AtualizaBase", [&](auto& v) { padrao(v); v.TipoTributacao = 3; v.AtualizaBase = 0; },
         18, 33.33, 80.0, 0, 0, 80.0, 0, 4, 10},
        {"untaxed computes the base whatever the value",
         [&](auto& v) { padrao(v); v.TipoTributacao = 3; v.ValorItem = 0; v.DescontoItem = nulo; },
         18, 0, nulo, 0, 0, 11.0, 0, 0, 0},
        {"untaxed, tax value not asked", [&](auto& v) { padrao(v); v.TipoTributacao = 3; v.CalculaImposto = 0; },
         18, 0, nulo, 0, 0, 205.0, -1, 4, 10},
        {"shares round half to even",
         [](auto& v) { v.ValorItem = 1; v.TotalNota = 1; v.DescontosNota = 0.125; v.DespesasNota = 0.375; v.TipoTributacao = 3; },
         0, 0, 1.0, 0, 0, 1.0, 0, 0.38, 0.12},
    };
    for (const Caso& c : casos) {
        // Rate, reduction and base are built afresh for each case because the call overwrites
        // them.
        Resultado r{c.aliquota, c.reducao, c.base};
        ValoresItemEntrada v = Item(r);
        c.ajusta(v);
        CalculaValoresItemEntrada(r.aliquota, r.reducao, r.base, v);
        EXPECT_DOUBLE_EQ(r.aliquota, c.aliquotaFinal) << c.caso;
        EXPECT_DOUBLE_EQ(r.reducao, c.reducaoFinal) << c.caso;
        // Nullness is compared first. The numbers are compared only where a base is expected, as a
        // null has no meaningful number to check.
        EXPECT_EQ(vcl::VarIsNull(r.base), vcl::VarIsNull(c.baseFinal)) << c.caso;
        if (!vcl::VarIsNull(c.baseFinal)) {
            EXPECT_DOUBLE_EQ(r.base.toDouble(), c.baseFinal.toDouble()) << c.caso;
        }
        EXPECT_DOUBLE_EQ(r.imposto, c.imposto) << c.caso;
        EXPECT_DOUBLE_EQ(r.despesas, c.despesas) << c.caso;
        // The last case tells the rounding rule: 0.125 becomes 0.12 and 0.375 becomes 0.38, so a
        // tie goes to the even digit. Both inputs are exact in binary, which makes them true ties.
        EXPECT_DOUBLE_EQ(r.desconto, c.desconto) << c.caso;
    }
}

// Rounded shares need not add up to the note's amount. With AjustaRateio on, the item of the
// highest value takes the difference, counting the shares stored for the other items and its own
// fresh one.
TEST_F(Regras, RemainderCentGoesToTheLargestItem) {
    Run({"delete from kaldo.config_kaldo",
         "insert into kaldo_mat.nota_entrada values (1, 1)",
         // Three items of 100.00 sharing a discount of 10.00 and expenses of 0.20;
         // items 2 and 3 already hold their shares.
         "insert into kaldo_mat.item_entrada values (1, 1, 100, NULL, NULL), (2, 1, 100, 3.33, 0.07), "
         "(3, 1, 100, 3.33, 0.07)"});
    // Only the item number and the adjustment switch vary; value, total, discount and expenses
    // stay the same. So differences between the results come from these two or from the stored
    // rows.
    auto calcula = [](double item, double ajusta, Resultado& r) {
        ValoresItemEntrada v = Item(r);
        v.SequencialItem = item;
        v.ValorItem = 100;
        v.TotalNota = 300;
        v.DescontosNota = 10;
        v.DespesasNota = 0.20;
        v.TipoTributacao = 1;
        v.AtualizaBase = 1;
        v.AjustaRateio = ajusta;
        CalculaValoresItemEntrada(r.aliquota, r.reducao, r.base, v);
    };

    Resultado semAjuste{12, 0, vcl::Variant()};
    calcula(1, 0, semAjuste);
    // A third of 10.00 is 3.33 and a third of 0.20 is 0.07 after rounding. Three such shares make
    // 9.99 and 0.21, one cent too little and one cent too much.
    EXPECT_DOUBLE_EQ(semAjuste.desconto, 3.33);
    EXPECT_DOUBLE_EQ(semAjuste.despesas, 0.07);

    // The first by descending value (equal values: the lowest key) takes 10.00 - 9.99 and 0.20 - 0.21.
    Resultado maior{12, 0, vcl::Variant()};
    calcula(1, 1, maior);
    // The missing cent is added here: 3.33 + 0.01. For the expenses the difference is negative, so
    // that share drops from 0.07 to 0.06.
    EXPECT_DOUBLE_EQ(maior.desconto, 3.34);
    EXPECT_DOUBLE_EQ(maior.despesas, 0.06);
    EXPECT_DOUBLE_EQ(maior.base.toDouble(), 96.72);   // 100 + 0.06 - 3.34
    EXPECT_DOUBLE_EQ(maior.imposto, 11.61);           // 11.6064

    // Another item keeps its own share even though the stored shares leave a remainder.
    Resultado outro{12, 0, vcl::Variant()};
    calcula(2, 1, outro);
    EXPECT_DOUBLE_EQ(outro.desconto, 3.33);
    EXPECT_DOUBLE_EQ(outro.despesas, 0.07);

    // When the stored shares add up to the note's amounts nothing is left to give.
    Run({"update kaldo_mat.item_entrada set desconto_nota = 3.34, despesas_acessorias = 0.06 "
         "where sequencial_item_entrada = 2"});
    Resultado nadaASobrar{12, 0, vcl::Variant()};
    calcula(1, 1, nadaASobrar);
    EXPECT_DOUBLE_EQ(nadaASobrar.desconto, 3.33);   // 10.00 - (3.34 + 3.33 + 3.33) = 0
    EXPECT_DOUBLE_EQ(nadaASobrar.despesas, 0.07);

    // A larger item elsewhere in the note takes the remainder instead.
    Run({"update kaldo_mat.item_entrada set desconto_nota = 3.33, despesas_acessorias = 0.07 "
         "where sequencial_item_entrada = 2",
         "update kaldo_mat.item_entrada set valor_total = 150 where sequencial_item_entrada = 3"});
    Resultado naoMaior{12, 0, vcl::Variant()};
    calcula(1, 1, naoMaior);
    // Item 3 is now stored with 150 and ranks first, so item 1 loses the remainder although its
    // own input is unchanged. The total passed in is still 300, which keeps its share at 3.33.
    EXPECT_DOUBLE_EQ(naoMaior.desconto, 3.33);
    EXPECT_DOUBLE_EQ(naoMaior.despesas, 0.07);
}

// For this country the tax is contained in the price: the base is the price less the tax, not the
// amount the tax is added to. Whether the note is in the national currency decides the rounding,
// whole units or cents.
TEST_F(Regras, TaxInsideThePriceForCountry5860) {
    // National currency is 1. Note 1 uses it, note 2 uses another, and note 3 has none, which must
    // be treated like a foreign one.
    Run({"delete from kaldo.config_kaldo",
         "insert into kaldo.config_kaldo (codigo_pais_empresa, moeda_nacional) values (5860, 1)",
         "insert into kaldo_mat.nota_entrada values (1, 1), (2, 2), (3, NULL)"});
    // At 10 percent, 110 contains 110 / 11 = 10 of tax, leaving 100. In cents, 100.5 / 11 gives
    // 9.14 and leaves 91.36. In whole units the price is rounded first, 100.5 to 100, and the tax
    // of 9 leaves 91.
    const struct {
        const char* caso;
        double nota, valor, aliquota, base, imposto;
    } casos[] = {
        {"national currency: whole units", 1, 110, 10, 100, 10},
        {"national currency: base to even units first", 1, 100.5, 10, 91, 9},   // 100.5 -> 100; 100 / 11 -> 9
        {"foreign currency: cents", 2, 100.5, 10, 91.36, 9.14},
        {"note without currency: cents", 3, 110, 10, 100, 10},
        {"rate 0: no tax", 1, 110, 0, 110, 0},
    };
    for (const auto& c : casos) {
        Resultado r{c.aliquota, 0, vcl::Variant()};
        ValoresItemEntrada v = Item(r);
        v.SequencialNota = c.nota;
        v.ValorItem = c.valor;
        // The item is the whole note and no discount or expenses are set, so sharing plays no part
        // in these figures.
        v.TotalNota = c.valor;
        v.TipoTributacao = 1;
        v.AtualizaBase = 1;
        CalculaValoresItemEntrada(r.aliquota, r.reducao, r.base, v);
        EXPECT_DOUBLE_EQ(r.base.toDouble(), c.base) << c.caso;
        EXPECT_DOUBLE_EQ(r.imposto, c.imposto) << c.caso;
    }
}

// A share is the item's part of TotalNota, so a total of 0 cannot be divided by. The error is let
// through to the caller instead of being turned into a share of 0.
TEST_F(Regras, TotalNotaZeroRaisesTheDivisionError) {
    Run({"delete from kaldo.config_kaldo"});
    Resultado r{12, 0, vcl::Variant()};
    ValoresItemEntrada v = Item(r);
    v.ValorItem = 100;
    v.TipoTributacao = 1;
    v.TotalNota = 0;
    v.DescontosNota = 5;
    EXPECT_THROW(CalculaValoresItemEntrada(r.aliquota, r.reducao, r.base, v), EZeroDivide);
    // The discount is taken away before the expenses are set, so the second throw can come only
    // from sharing the expenses.
    v.DescontosNota = 0;
    v.DespesasNota = 5;
    EXPECT_THROW(CalculaValoresItemEntrada(r.aliquota, r.reducao, r.base, v), EZeroDivide);
    // Nothing to share: no division.
    v.DespesasNota = 0;
    // TotalNota is still 0 here. With no discount and no expenses the division is skipped, and the
    // base is the plain value of 100 with 12 percent tax.
    EXPECT_NO_THROW(CalculaValoresItemEntrada(r.aliquota, r.reducao, r.base, v));
    EXPECT_DOUBLE_EQ(r.base.toDouble(), 100);
    EXPECT_DOUBLE_EQ(r.imposto, 12);
}

// ------------------------------------------------------------ ST/DIEF code

TEST_F(Regras, OperacaoStDief) {
    // Each row holds the nature, the type, the code for operations with the tax and the code for
    // those without. The same nature appears under two types, so the type list has to pick the
    // row.
    Run({"insert into kaldo_mat.natureza_operacao values (1.102, 'DE', 'ST-DE', 'SEM-DE'), "
         "(1.102, 'XX', 'ST-XX', 'SEM-XX'), (2.102, 'FE', 'ST-FE', NULL)"});
    // The second argument chooses the column: 0 takes the code without the tax, and an amount
    // above 0, such as 12.5, takes the one with it.
    EXPECT_EQ(OperacaoStDief("'DE','FE'", 0, 1.102).toString(), "SEM-DE");
    EXPECT_EQ(OperacaoStDief("'DE','FE'", 12.5, 1.102).toString(), "ST-DE");
    EXPECT_EQ(OperacaoStDief("'XX'", 1, 1.102).toString(), "ST-XX");
    // A space after the comma in the type list is accepted.
    EXPECT_EQ(OperacaoStDief("'DE', 'FE'", 3, 2.102).toString(), "ST-FE");
    EXPECT_TRUE(vcl::VarIsNull(OperacaoStDief("'DE','FE'", 0, 2.102)));   // the column itself is null
    // An unknown nature gives null and not an error, the same answer as for an empty column, so a
    // caller cannot tell the two apart from the result.
    EXPECT_TRUE(vcl::VarIsNull(OperacaoStDief("'DE','FE'", 0, 5.102)));   // no such nature
    EXPECT_TRUE(vcl::VarIsNull(OperacaoStDief("'FE'", 0, 1.102)));        // not of those types
    // The list has to be made of quoted items parted by commas. An item without quotes, or further
    // text after the closing quote, must raise an EDatabaseError and not come back as null.
    for (const char* lista : {"'DE') OR (1=1", "DE", "'DE';DELETE FROM kaldo_mat.natureza_operacao", "", "'D'E'"})
        EXPECT_THROW(OperacaoStDief(lista, 0, 1.102), vcl::EDatabaseError) << lista;
}
