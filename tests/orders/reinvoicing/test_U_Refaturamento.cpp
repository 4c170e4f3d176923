// The re-invoicing routines of a return bulletin over a test holder of the
// bulletin screen's rows: the shared load list, the plates, the link, undo
// and the status refresh.
#include "orders/reinvoicing/U_Refaturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "tests/support/DbFixture.h"

#include <functional>

using namespace vcl;
using namespace kaldo;

namespace {

// Decodes the literal as UTF-8, so accented text such as "NÃO" compares equal to the text under
// test; names in plain ASCII go through QStringLiteral or fromLatin1 instead.
QString Q(const char* t) { return QString::fromUtf8(t); }

// What the bulletin screen would hold: rows in memory.
class BoletimTeste : public TContextoRefaturamento {
public:
    // The field definitions come before CreateDataSet in each table, because the columns are built
    // from them. A routine that starts to read another column of the bulletin, order or load list
    // needs that column here too.
    BoletimTeste() {
        boletim.FieldDefs().Add(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), ftFloat);
        boletim.FieldDefs().Add(QStringLiteral("PENDENTE_REFATURAMENTO"), ftFloat);
        boletim.FieldDefs().Add(QStringLiteral("DESC_RAFATURAMENTO"), ftString, 10);
        boletim.CreateDataSet();
        pedido.FieldDefs().Add(QStringLiteral("CODIGO_EMPRESA"), ftFloat);
        pedido.FieldDefs().Add(QStringLiteral("DATA_EMISSAO"), ftDateTime);
        pedido.FieldDefs().Add(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), ftFloat);
        pedido.CreateDataSet();
        for (const char* c : {"placa_veiculo", "uf_placa", "placa_carreta", "placa_carreta2", "numero_lacre"})
            romaneio.FieldDefs().Add(QString::fromLatin1(c), ftString, 10);
        for (const char* c : {"codigo_veiculo", "sequencial_transportadora"})
            romaneio.FieldDefs().Add(QString::fromLatin1(c), ftFloat);
        romaneio.CreateDataSet();
    }
    // The accessors are const but hand out data sets that the routines write to, hence the
    // const_cast. That is defined behaviour only as long as the holder object itself is not
    // declared const. The tables stay members of the holder, so the pointers live no longer than
    // it does.
    TDataSet* Boletim() const override { return const_cast<TMemTable*>(&boletim); }
    TDataSet* PedidoRefaturado() const override { return const_cast<TMemTable*>(&pedido); }
    TDataSet* RomaneioDevolucao() const override { return const_cast<TMemTable*>(&romaneio); }
    bool MantemPendente() const override { return manter; }
    TMemTable boletim, pedido, romaneio;
    // Returned afresh at each MantemPendente call, so a test can switch it between two calls on
    // the same holder.
    bool manter = false;
};

// Gives each test the same bulletins, orders and items in the database and one current row in each
// table of ctx. Fixed keys lie between 8300 and 8399 under company 83, the range Limpa clears; a
// new test has to stay inside it or its rows remain behind.
class Refaturamento : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Clears before inserting as well as after the test, since rows left by an interrupted run
        // would clash with the fixed keys below.
        Limpa();
        // The four bulletins cover the flag pairs the status refresh tells apart: 1 with pending,
        // 1 without, 0 with pending, and 2 as a flag that is neither.
        Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, refaturamento, "
              "pendente_refaturamento) VALUES (8301, 1, 1), (8302, 1, 0), (8303, 0, 1), (8304, 2, 0)"));
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES "
              "(8301, 83, 'A'), (8302, 83, 'A'), (8303, 83, 'A')"));
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, expedido, "
              "quantidade_expedido, quantidade_peso) VALUES (8301, 8301, 5, 1, 5, 12), (8302, 8302, 3, 1, 3, 9)"));
        ctx.pedido.Append();
        ctx.pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(83);
        ctx.pedido.FieldByName(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(EncodeDate(2026, 12, 3));
        ctx.pedido.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->SetAsFloat(830);
        ctx.pedido.Post();
        // placa_carreta2 and sequencial_transportadora are left unset, so the tests also see how
        // nulls reach the new load list. One plate has seven characters and the other already has
        // its blank.
        ctx.romaneio.Append();
        ctx.romaneio.FieldByName(QStringLiteral("placa_veiculo"))->SetAsString(QStringLiteral("ABC1234"));
        ctx.romaneio.FieldByName(QStringLiteral("placa_carreta"))->SetAsString(QStringLiteral("DEF 5678"));
        ctx.romaneio.FieldByName(QStringLiteral("uf_placa"))->SetAsString(QStringLiteral("SC"));
        ctx.romaneio.FieldByName(QStringLiteral("codigo_veiculo"))->SetAsFloat(83);
        ctx.romaneio.FieldByName(QStringLiteral("numero_lacre"))->SetAsString(QStringLiteral("L-83"));
        ctx.romaneio.Post();
        // Post leaves the bulletin table browsing; a test that expects the routines to write into
        // this row has to call Edit first.
        ctx.boletim.Append();
        ctx.boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(8301);
        ctx.boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))->SetAsFloat(1);
        ctx.boletim.Post();
    }
    void TearDown() override {
        Limpa();
        DbTest::TearDown();
    }
    void Limpa() {
        // Generated load lists take their key from a sequence and fall outside the 83xx range, so
        // they are found by company 83 instead.
        Run(Q("DELETE FROM kaldo_ven.romaneio WHERE codigo_empresa = 83 OR sequencial_romaneio BETWEEN 8300 AND 8399"));
        Run(Q("DELETE FROM kaldo_ven.boletim_pedido_refaturado WHERE id_boletim_ocorrencia_dev BETWEEN 8300 AND 8399"));
        Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev BETWEEN 8300 AND 8399"));
        Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 8300 AND 8399"));
        // Items, like the notes above, go before the orders whose numbers they carry.
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 8300 AND 8399"));
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 8300 AND 8399"));
    }
    // Reads through a second session, which sees committed rows only. A matching value therefore
    // also shows that the routine committed its work. Results are text, so numbers are compared as
    // "1" or "0".
    std::string Valor(const char* sql) { return OtherSessionValue(sql); }
    BoletimTeste ctx;
};

// In the padded case nine characters are stored but seven remain without the outer blanks. The
// expected text is cut from the stored value: the first three characters " AB", a blank, then the
// next four "C123", so the final "4" drops out.
TEST(PlacaRomaneio, SevenCharactersGainTheBlankOthersStayNullStaysNull) {
    struct Caso {
        Variant placa;
        Variant esperado;
    } casos[] = {
        {QStringLiteral("ABC1234"), QStringLiteral("ABC 1234")},
        {QStringLiteral(" ABC1234 "), QStringLiteral(" AB C123")},   // the value as stored, as the rule reads
        {QStringLiteral("ABC 1234"), QStringLiteral("ABC 1234")},
        {QStringLiteral("AB1234"), QStringLiteral("AB1234")},
        {Null(), Null()},
    };
    for (const Caso& c : casos) {
        const Variant v = FormataPlacaRomaneio(c.placa);
        // Null is compared on its own because toString turns a null into an empty string, which
        // would make the two look alike.
        EXPECT_EQ(VarIsNull(v), VarIsNull(c.esperado)) << c.placa.toString().toStdString();
        if (!VarIsNull(c.esperado)) {
            EXPECT_EQ(v.toString(), c.esperado.toString()) << c.placa.toString().toStdString();
        }
    }
}

TEST_F(Refaturamento, ABulletinWithoutOpenOrderGetsANewReleasedExpeditedLoadList) {
    geraRomaneioRefaturamento(ctx, 8301, 8301);
    // The new key comes from the sequence and cannot be known beforehand, so it is read back from
    // the order.
    const std::string romaneio = Valor("SELECT sequencial_romaneio FROM kaldo_ven.pedido WHERE sequencial_pedido = 8301");
    ASSERT_NE(romaneio, "<none>");
    // concat_ws skips nulls, which would shift the later values; coalesce keeps the place of the
    // second trailer plate and the carrier visible as "-" and "-1". The creation time is compared
    // by day only.
    const std::string linha = Valor(
        ("SELECT concat_ws('|', codigo_empresa, to_char(data_saida, 'DD/MM/YYYY'), sequencial_regiao_venda, "
         "usuario_visto = upper(session_user), liberado, expedido, placa_veiculo, uf_placa, placa_carreta, "
         "coalesce(placa_carreta2, '-'), codigo_veiculo, numero_lacre, coalesce(sequencial_transportadora, -1), "
         "date_trunc('day', data) = current_date) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = " +
         romaneio)
            .c_str());
    // The departure date 03/12/2026 is the order's DATA_EMISSAO and 830 its region. ABC1234 has
    // gained its blank, while DEF 5678 had one and is unchanged.
    EXPECT_EQ(linha, "83|03/12/2026|830|t|1|1|ABC 1234|SC|DEF 5678|-|83|L-83|-1|t");
    EXPECT_EQ(Valor("SELECT concat_ws('|', fechado, ordem_carregamento) FROM kaldo_ven.pedido WHERE sequencial_pedido = 8301"),
              "1|0");
    // This link is what lets a later order of the same bulletin find the load list.
    EXPECT_EQ(Valor("SELECT concat_ws('|', id_boletim_ocorrencia_dev, sequencial_romaneio) FROM "
                    "kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8301"),
              "8301|" + romaneio);
}

// The link names load list 8391, but no such row exists in romaneio. Sharing therefore shows as a
// count of 0 at the end of a pass, and a newly created list as a count of 1.
TEST_F(Refaturamento, AnOpenOrderSharesItsLoadListAClosedOneDoesNot) {
    Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, "
          "sequencial_romaneio, sequencial_pedido) VALUES (8301, 8301, 8391, 8302)"));
    struct Caso {
        const char* nome;
        const char* fecha;   // what makes order 8302 no longer open
        bool compartilha;
    } casos[] = {
        {"open", nullptr, true},
        {"invoiced", "UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8302", false},
        {"cancelled note", "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES "
                           "(8302, 8302, 'C')", false},
    };
    for (const Caso& c : casos) {
        // Each pass leaves order 8301 with a load list and a link, and the case may have changed
        // order 8302. Both are reset here, while the link of order 8302 inserted above survives
        // for all passes.
        Run(Q("UPDATE kaldo_ven.pedido SET situacao = 'A', sequencial_romaneio = NULL WHERE sequencial_pedido IN (8301, 8302)"));
        Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 8300 AND 8399"));
        Run(Q("DELETE FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8301"));
        if (c.fecha) Run(Q(c.fecha));
        // Has to run before the generation, which links order 8301 itself and so would give the
        // search another open order to find. A result of 0 means there is no load list to share.
        EXPECT_EQ(buscaRomaneioRefaturamento(nullptr, 8301), c.compartilha ? 8391 : 0) << c.nome;
        geraRomaneioRefaturamento(ctx, 8301, 8301);
        const std::string r = Valor("SELECT sequencial_romaneio FROM kaldo_ven.pedido WHERE sequencial_pedido = 8301");
        if (c.compartilha) {
            EXPECT_EQ(r, "8391") << c.nome;
        } else {
            EXPECT_NE(r, "8391") << c.nome;
        }
        EXPECT_EQ(Valor(("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = " + r).c_str()),
                  c.compartilha ? "0" : "1")
            << c.nome;
    }
}

TEST_F(Refaturamento, TheLowestLinkGivesTheLoadList) {
    // Link 8399 is inserted before link 8302 and both orders are open, so insertion order would
    // give 8399; only the lowest link key gives 8392.
    Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, "
          "sequencial_romaneio, sequencial_pedido) VALUES (8399, 8301, 8399, 8303), (8302, 8301, 8392, 8302)"));
    EXPECT_EQ(buscaRomaneioRefaturamento(nullptr, 8301), 8392);
}

TEST_F(Refaturamento, TheLinkTwiceLeavesOneRowAndIsCommitted) {
    db->StartTransaction();
    relacionaPedidoRefaturado(nullptr, 8391, 8301, 8301);
    relacionaPedidoRefaturado(nullptr, 8391, 8301, 8301);
    EXPECT_TRUE(db->InTransaction());
    // The count is read from the other session while db is still in its transaction, so the link
    // must be committed without waiting for the caller. The second identical call must add
    // nothing.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8301 AND "
                    "sequencial_romaneio = 8391 AND id_boletim_ocorrencia_dev = 8301"),
              "1");
    // Ends the transaction opened above; the link is already committed and is removed by Limpa.
    db->Rollback();
}

TEST_F(Refaturamento, UndoRemovesTheOrderAndClearsPendingUnlessKept) {
    for (bool manter : {false, true}) {
        SCOPED_TRACE(manter ? "kept pending" : "cleared");
        // The first pass clears the pending flag and deletes the link, so both are put back before
        // each undo.
        Run(Q("UPDATE kaldo_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 1 WHERE id_boletim_ocorrencia_dev = 8301"));
        Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, "
              "sequencial_romaneio, sequencial_pedido) VALUES (8301, 8301, 8391, 8301)"));
        ctx.manter = manter;
        // Without Edit the refresh would leave the row in memory alone, and the checks on its two
        // fields would fail.
        ctx.boletim.Edit();
        desfazPedidoRefaturamento(ctx, 8301);
        EXPECT_EQ(Valor("SELECT pendente_refaturamento FROM kaldo_ven.boletim_ocorrencia_dev WHERE "
                        "id_boletim_ocorrencia_dev = 8301"),
                  manter ? "1" : "0");
        EXPECT_EQ(ctx.boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))->AsFloat(), manter ? 1 : 0);
        EXPECT_EQ(ctx.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))->AsString(), manter ? Q("NÃO") : Q("SIM"));
        // Drops the values written in memory, so the next pass starts again from the posted row
        // with pending 1.
        ctx.boletim.Cancel();
        EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = 8301"), "0");
        EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 8301"), "0");
        EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8301"), "0");
        // Another order's items stay shipped.
        EXPECT_EQ(Valor("SELECT concat_ws('|', expedido, quantidade_peso) FROM kaldo_ven.item_pedido WHERE "
                        "sequencial_pedido = 8302"),
                  "1|9");
        // Puts the order back for the second pass. Its item is not restored, so the item count is
        // already 0 there.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (8301, 83)"));
    }
}

TEST_F(Refaturamento, TheRefreshWritesOnlyIntoARowInEdit) {
    struct Caso {
        double boletim;
        bool edita;
        double pendente;
        const char* descricao;
    } casos[] = {
        {8301, true, 1, "NÃO"}, {8302, true, 0, "SIM"}, {8303, true, 1, "NÃO"},
        {8304, true, 0, ""},     // any other flag: no description
        {8302, false, 7, "x"},   // browsing: unchanged
        {8399, true, 7, "x"},    // no such bulletin: unchanged
    };
    for (const Caso& c : casos) {
        // The row is posted with 7 and "x", values the refresh produces for none of these
        // bulletins, so an untouched row can be told from a rewritten one. After Post the table is
        // browsing, and the Edit that follows depends on the case. For flags 0 and 1, pending 1
        // reads "NÃO" and pending 0 reads "SIM".
        ctx.boletim.Edit();
        ctx.boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(c.boletim);
        ctx.boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))->SetAsFloat(7);
        ctx.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))->SetAsString(QStringLiteral("x"));
        ctx.boletim.Post();
        if (c.edita) ctx.boletim.Edit();
        situacaoRefaturamentoBoletim(ctx);
        EXPECT_EQ(ctx.boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))->AsFloat(), c.pendente) << c.boletim;
        EXPECT_EQ(ctx.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))->AsString(), Q(c.descricao)) << c.boletim;
        if (c.edita) ctx.boletim.Cancel();
    }
}

// The sequence's next key is worked out without drawing it: with last_value 40 it is 41 once
// is_called is true, but 40 itself while is_called is false. A row under that key makes the insert
// of the new load list fail.
TEST_F(Refaturamento, FailuresCarryTheirTextAndTheDatabaseMessage) {
    // A load list key the sequence hands out that is taken already.
    Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) SELECT CASE WHEN is_called THEN "
          "last_value + 1 ELSE last_value END, 83 FROM kaldo_ven.sq_romaneio"));
    try {
        geraRomaneioRefaturamento(ctx, 8301, 8301);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(Q("Problemas ao Gerar o Romaneio! \r"))) << e.Message().toStdString();
        // The text must be longer than its fixed start, which shows that the database message
        // follows it.
        EXPECT_GT(e.Message().size(), Q("Problemas ao Gerar o Romaneio! \r").size());
    }
    // The order update refused by the server.
    Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, "
          "sequencial_romaneio, sequencial_pedido) VALUES (8302, 8301, 8392, 8302)"));
    // The function lives in the session's temporary schema, but the trigger sits on the real order
    // table. Its WHEN clause limits the refusal to order 8301.
    Run(Q("CREATE OR REPLACE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS "
          "$$ BEGIN RAISE EXCEPTION 'pedido travado'; END $$"));
    Run(Q("CREATE TRIGGER recusa_8301 BEFORE UPDATE ON kaldo_ven.pedido FOR EACH ROW WHEN (new.sequencial_pedido = 8301) "
          "EXECUTE FUNCTION pg_temp.recusa()"));
    // Drops the trigger however the test is left, including by an unexpected exception. If it
    // stayed, later updates of order 8301 in this session would be refused as well.
    struct Remove {
        std::function<void()> f;
        ~Remove() { f(); }
    } remove{[this] { Run(Q("DROP TRIGGER IF EXISTS recusa_8301 ON kaldo_ven.pedido")); }};
    try {
        // Order 8302 is open and linked to 8392, so this call shares that load list instead of
        // creating one and gets as far as the order update.
        geraRomaneioRefaturamento(ctx, 8301, 8301);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(Q("Problemas ao Relacionar o Pedido com o Romaneio! \r")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(Q("pedido travado"))) << e.Message().toStdString();
    }
}

TEST_F(Refaturamento, TheDatabaseHolderReadsTheBulletinItsOrderAndTheReturnedLoadList) {
    // The bulletin points to order 8303, which carries the returned load list 8393. Its vehicle,
    // state and carrier are the values expected in the new list.
    Run(Q("UPDATE kaldo_ven.boletim_ocorrencia_dev SET sequencial_pedido = 8303 WHERE id_boletim_ocorrencia_dev = 8301"));
    Run(Q("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 8393, data_emissao = '2026-12-05' WHERE sequencial_pedido "
          "IN (8301, 8303)"));
    Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, "
          "sequencial_transportadora) VALUES (8393, 83, 'XYZ9876', 'PR', 8301)"));
    // Built after the rows above are in place, because the holder takes its data from the
    // database.
    TBoletimRefaturamentoBanco holder(8301, 8301);
    geraRomaneioRefaturamento(holder, 8301, 8301);
    const std::string r = Valor("SELECT sequencial_romaneio FROM kaldo_ven.pedido WHERE sequencial_pedido = 8301");
    // Order 8301 started out with 8393, so this shows that it was moved to a list of its own.
    ASSERT_NE(r, "8393");
    EXPECT_EQ(Valor(("SELECT concat_ws('|', codigo_empresa, to_char(data_saida, 'DD/MM/YYYY'), placa_veiculo, uf_placa, "
                     "sequencial_transportadora, coalesce(sequencial_regiao_venda, -1)) FROM kaldo_ven.romaneio WHERE "
                     "sequencial_romaneio = " + r).c_str()),
              "83|05/12/2026|XYZ 9876|PR|8301|-1");
    desfazPedidoRefaturamento(holder, 8301);
    // The test makes no Edit call on this holder and still expects the cleared status in its
    // bulletin row.
    EXPECT_EQ(holder.Boletim()->FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))->AsString(), Q("SIM"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = 8301"), "0");
    // Bulletin 8399 does not exist, and the constructor itself raises the error, before any
    // routine could work on an empty holder.
    EXPECT_THROW(TBoletimRefaturamentoBanco(8399, 8301), Exception);
}

} // namespace
