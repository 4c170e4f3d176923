// The item editor's ICMS relief and DIFAL on the first item of demo note
// 136301 (company 1364): the relief by method, party, benefit and taxation
// type, its fields and rate exit; the purchase DIFAL refreshed by its rates;
// the split between the states of the tab "DIFAL"; and the automatic rules'
// deferral, DIFAL and failure texts. Pictures of the locked rule fields and
// of the DIFAL tab on the demo of empresa_1364_difal_desoneracao_item_entrada.sql.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_MsgRegraNaoLocalizada.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cmath>
#include <optional>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Editor = TF_Nota_Entrada_Detalhe_Item_Novo;

// Fixture shared by the tests below. InsertRows adds company 1364's data to the base fixture's
// rows, NoItem opens the list, the note and the item editor and hands both forms to a test's
// script, and TearDown undoes the settings the scripts change. The scripts work on an item that is
// never saved, so what they must put back by hand is mainly what they write with Run.
class DifalItem : public ListaNotas {
protected:
    // The base rows go in first because the updates and the INSERT ... SELECT here read the note,
    // supplier and company rows that must already exist.
    void InsertRows() override {
        ListaNotas::InsertRows();
        // The session user gets access to 1364 before it is made the current company. TearDown
        // takes the two steps back in the same order, removing the permission and then returning
        // to 1360.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
        // The table is emptied so that the single benefit left is the one for situation 020, the
        // code the relief cases put in V_CodigoSituacaoTributaria.
        Run(Q("DELETE FROM kaldo_fis.empresa_beneficio_icms"));
        Run(Q("INSERT INTO kaldo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) "
              "VALUES (1364, '020', 'SP810001')"));
        // The supplier's own DIFAL form, the last of the look-up's sources.
        Run(Q("UPDATE kaldo_mat.fornecedor SET forma_calculo_difal = 'U' WHERE codigo_fornecedor = 136001"));
        // One adjustment row remains, keyed by the category of note 136301 and the state of its
        // company. Its code SP40090001 is the one the relief cases expect wherever the computation
        // fills in the code itself.
        Run(Q("DELETE FROM kaldo_mat.categoria_ajustes_efd"));
        Run(Q("INSERT INTO kaldo_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, sequencial_categoria_entrada, uf, finalidade, "
              "codigo_ajuste) SELECT 1, n.sequencial_categoria_entrada, e.uf, 'ID', 'SP40090001' FROM kaldo_mat.nota_entrada n, "
              "kaldo_fis.empresa e WHERE n.sequencial_nota_entrada = 136301 AND e.codigo_empresa = n.codigo_empresa"));
    }
    // The tests change configuration, company and supplier rows with plain updates, so those are
    // set back here whichever test ran. A new test that alters another shared column needs its own
    // line here, or has to clean up at its end as the rules test does.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = NULL, inicio_imposto_entrada_auto = NULL"));
        Run(Q("UPDATE kaldo_fis.empresa SET exige_beneficio_fiscal_icms = NULL WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 0 WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo_mat.fornecedor SET liminar_excluir_icms_base_pis = 0, forma_calculo_difal = NULL "
              "WHERE codigo_fornecedor = 136001"));
        // The base teardown comes last, after the statements above have reset the rows.
        ListaNotas::TearDown();
    }
    // The editor on the first item of note 136301, in edit; the script runs on it and the item is left unsaved.
    void NoItem(std::function<void(Detalhe&, Editor&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136301));
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            d.Estoque = 1;
            ui.ExpectModal<Editor>([&](Editor& e) {
                // Off the material code first (its exit runs once here), onto a field without an exit.
                { const auto r = ui.robot.Focus(e.cbNaoConsideraDesconto); ASSERT_TRUE(r.Ok()) << r.Describe().toStdString(); }
                script(d, e);
                // The script has normally changed the item, so leaving the editor asks whether to
                // save. Answering mrNo drops the changes and keeps the tests independent of each
                // other.
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
                ui.robot.Click(e.B_Sair);
            });
            // The record is chosen before the click, since the editor opens on the current item.
            d.Q_Item_Entrada->SetRecNo(1);
            EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
            // Whether the note itself counts as changed depends on what the script did, so the
            // question is expected just when the table has pending updates or an altered record.
            if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // F reads the item's own row and N the note's header row. Values set through them live in the
    // open data sets, so a script can change the note's situation or SUFRAMA without touching the
    // database.
    static TField* F(Editor& e, const char* c) { return e.MainTable->FieldByName(Q(c)); }
    static TField* N(Editor& e, const char* c) { return e.Cabecalho->FieldByName(Q(c)); }
    // An empty optional clears the field to null, which several computations treat differently
    // from a stored zero, for example the share in the split test.
    static void Poe(TField* f, std::optional<double> v) {
        if (v) f->SetAsFloat(*v);
        else f->Clear();
    }
    // Rounds to two decimals, halves away from zero: 33.333 gives 33.33. It also removes the
    // floating-point tail of a grossed-up value before an exact comparison.
    static double Cents(double v) { return std::round(v * 100) / 100; }
};

TEST_F(DifalItem, TheReliefFollowsTheMethodThePartyTheBenefitAndTheTaxationType) {
    // The stale relief each case starts from: value, reason and code.
    struct Caso {
        const char* nome;
        const char* metodo;
        // Goes to the company's exige_beneficio_fiscal_icms. With 0 the E and P cases lose value,
        // reason and code, while the O case keeps its stale ones.
        int exige;
        const char* suframa;
        // 0 means the registration ends on the entry day itself, which still counts as valid; -1
        // means it ended the day before.
        int validadeDias;   // the registration's validity from the entry date
        int orgao;
        // The first three are put straight into the editor's V_ members, where the computation
        // finds them, and the ruling goes to the item's field. No situation look-up is involved,
        // so a case can combine them freely.
        int tipo, diferimento, tipoReducao, resolucao;
        // For the M cases the relief is a plain percentage: 1000 at 7 % gives 70. The E and H
        // cases with a ruling gross the amount up first: 880 / (1 - 0.12) = 1000, and 12 % of that
        // is 120. A reduction of 50 % halves it to 60. At 100 % the divisor would be zero, which
        // is why that case expects cleared fields.
        double aliquota, reducao, mercadoria, base;
        // A value above zero also makes the loop store reason 9, so that the keeping and the
        // clearing cases start from a complete stale relief.
        double valorAntes;
        const char* codigoAntes;
        double valor;
        // In the M cases 7 goes with a filled SUFRAMA, 8 with a public body without one and 9 with
        // the benefit. The expired registration of a public body still gives 7. An empty optional
        // requires the field to be null, not zero.
        std::optional<int> motivo;
        // The M cases expect codigoAntes back unchanged, as "OLD1" shows; the code is filled in by
        // the E and H cases with a ruling.
        const char* codigo;
    } casos[] = {
        {"M, SUFRAMA valid on the entry day", "METODO_M", 1, "200100140", 0, 0, 1, 0, 0, 0, 7, 0, 1000, 1000, 0, "OLD1", 70, 7, "OLD1"},
        {"M, public body without SUFRAMA", "METODO_M", 1, "", 0, 1, 1, 0, 0, 0, 7, 0, 1000, 1000, 0, "", 70, 8, ""},
        {"M, SUFRAMA expired but public body", "METODO_M", 1, "200100140", -1, 1, 1, 0, 0, 0, 7, 0, 1000, 1000, 0, "", 70, 7, ""},
        {"M, type 2, benefit, no ruling", "METODO_M", 1, "", 0, 0, 2, 0, 0, 0, 12, 0, 500, 500, 0, "", 60, 9, ""},
        {"E, type 2, ruling: grossed up with the code", "METODO_E", 1, "", 0, 0, 2, 0, 0, 1, 12, 0, 880, 880, 0, "", 120, 9,
         "SP40090001"},
        {"E, type 1, reduction type 1", "METODO_E", 1, "", 0, 0, 1, 0, 1, 1, 12, 50, 880, 880, 0, "", 60, 9, "SP40090001"},
        {"E, type 1, deferral", "METODO_E", 1, "", 0, 0, 1, 1, 0, 1, 12, 0, 880, 880, 0, "", 120, 9, "SP40090001"},
        {"E without a ruling keeps a stale value", "METODO_E", 1, "", 0, 0, 2, 0, 0, 0, 12, 0, 880, 880, 33.33, "OLD2", 33.33, 9,
         "OLD2"},
        {"O with SUFRAMA changes nothing", "METODO_O", 0, "200100140", 10, 0, 2, 0, 0, 1, 12, 0, 880, 880, 33.33, "OLD2", 33.33, 9,
         "OLD2"},
        {"E, no fiscal-benefit demand clears", "METODO_E", 0, "", 0, 0, 2, 0, 0, 1, 12, 0, 880, 880, 50, "OLD3", 0, std::nullopt, ""},
        {"P, no fiscal-benefit demand clears", "METODO_P", 0, "", 0, 0, 2, 0, 0, 1, 12, 0, 880, 880, 50, "OLD3", 0, std::nullopt, ""},
        {"H, another type, ruling", "METODO_H", 1, "", 0, 0, 3, 0, 0, 1, 12, 0, 880, 880, 0, "", 120, 9, "SP40090001"},
        {"a stored 100 % never grosses up: it clears", "METODO_E", 1, "", 0, 0, 2, 0, 0, 1, 100, 0, 880, 880, 50, "OLD3", 0,
         std::nullopt, ""},
    };
    NoItem([&](Detalhe&, Editor& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Method and demand change in the database while the editor stays open. The cases pass
            // because the computation takes the current settings at the call, not those from when
            // the form was opened.
            Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = '%1'").arg(Q(c.metodo)));
            Run(Q("UPDATE kaldo_fis.empresa SET exige_beneficio_fiscal_icms = %1 WHERE codigo_empresa = 1364").arg(c.exige));
            N(e, "SUFRAMA")->SetAsString(Q(c.suframa));
            // Counted from the note's entry date and not from today, so the outcome does not
            // depend on the day the test runs.
            N(e, "DATA_VALIDADE_SUFRAMA")->SetAsDateTime(N(e, "DATA_ENTRADA")->AsDateTime() + c.validadeDias);
            N(e, "ORGAO_PUBLICO")->SetAsInteger(c.orgao);
            e.V_CodigoTipoTributacao = c.tipo;
            e.V_Diferimento = c.diferimento;
            e.V_CodigoTipoReducao = c.tipoReducao;
            // Must match the situation of the benefit row from InsertRows; without that match the
            // cases resting on the benefit would have nothing to find.
            e.V_CodigoSituacaoTributaria = Q("020");
            F(e, "POSSUI_RESOLUCAO_ICMS_SEFAZ")->SetAsInteger(c.resolucao);
            F(e, "ALIQUOTA_DESONERACAO")->SetAsFloat(c.aliquota);
            F(e, "REDUCAO_ICMS")->SetAsFloat(c.reducao);
            F(e, "VALOR_MERCADORIA")->SetAsFloat(c.mercadoria);
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(c.base);
            F(e, "VALOR_DESONERACAO")->SetAsFloat(c.valorAntes);
            // Starting from null in the other cases proves that an expected reason was written by
            // the computation and is no leftover of the case before.
            Poe(F(e, "MOTIVO_DESONERACAO_ICMS"), c.valorAntes > 0 ? std::optional<double>(9) : std::nullopt);
            F(e, "COD_AJUSTE_ICMS_DESONERADO")->SetAsString(Q(c.codigoAntes));
            e.CalculaDesoneracaoICMS();
            // Rounded first because 880 / 0.88 * 0.12 need not come out as exactly 120 in binary
            // floating point.
            EXPECT_DOUBLE_EQ(Cents(F(e, "VALOR_DESONERACAO")->AsFloat()), c.valor);
            if (c.motivo) {
                EXPECT_EQ(F(e, "MOTIVO_DESONERACAO_ICMS")->AsInteger(), *c.motivo);
            } else {
                EXPECT_TRUE(F(e, "MOTIVO_DESONERACAO_ICMS")->IsNull());
            }
            EXPECT_EQ(F(e, "COD_AJUSTE_ICMS_DESONERADO")->AsString(), Q(c.codigo));
        }
    });
}

TEST_F(DifalItem, TheReliefFieldsFollowTheRegimeAndARateOf100IsRefusedAtTheExit) {
    NoItem([&](Detalhe& d, Editor& e) {
        // Without special regime, occurrence report or reason: disabled in the menu colour and zeroed.
        d.solicita_boletim_ocorrencia = 0;
        F(e, "MOTIVO_DESONERACAO_ICMS")->Clear();
        F(e, "ALIQUOTA_DESONERACAO")->SetAsFloat(7);
        F(e, "VALOR_DESONERACAO")->SetAsFloat(70);
        // The last argument is the special regime. With it at 0, the report flag at 0 and no
        // reason, nothing is left that allows a relief, so a rate and value already typed must not
        // survive either.
        e.HabilitaCamposDesoneracao(e.Edt_AliquotaDesoneracao, e.Edt_ValorDesoneracao, e.chkLiberadaValorDesoneracao, 0);
        EXPECT_FALSE(e.Edt_AliquotaDesoneracao->Enabled());
        EXPECT_EQ(e.Edt_AliquotaDesoneracao->Color(), clMenu);
        EXPECT_FALSE(e.chkLiberadaValorDesoneracao->Enabled());
        EXPECT_DOUBLE_EQ(F(e, "ALIQUOTA_DESONERACAO")->AsFloat(), 0);
        EXPECT_DOUBLE_EQ(F(e, "VALOR_DESONERACAO")->AsFloat(), 0);
        EXPECT_EQ(F(e, "LIBERA_VALOR_DESONERACAO1")->AsInteger(), 0);
        // The special regime enables the rate; with the report flag a stored reason does too.
        e.HabilitaCamposDesoneracao(e.Edt_AliquotaDesoneracao, e.Edt_ValorDesoneracao, e.chkLiberadaValorDesoneracao, 1);
        EXPECT_TRUE(e.Edt_AliquotaDesoneracao->Enabled());
        EXPECT_EQ(e.Edt_AliquotaDesoneracao->Color(), clWindow);
        EXPECT_TRUE(e.chkLiberadaValorDesoneracao->Enabled());
        // Both halves are needed here: the flag is on and a reason is stored, while the regime
        // argument is 0 again.
        d.solicita_boletim_ocorrencia = 1;
        F(e, "MOTIVO_DESONERACAO_ICMS")->SetAsInteger(9);
        e.HabilitaCamposDesoneracao(e.Edt_AliquotaDesoneracao, e.Edt_ValorDesoneracao, e.chkLiberadaValorDesoneracao, 0);
        EXPECT_TRUE(e.Edt_AliquotaDesoneracao->Enabled());
        // Flag and reason go back so that the exit below starts without a reason, and the 8 it
        // expects can come from the exit alone.
        d.solicita_boletim_ocorrencia = 0;
        F(e, "MOTIVO_DESONERACAO_ICMS")->Clear();

        // The rate's exit: a public body's relief is computed on a change; 100 % is refused.
        Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = 'METODO_M'"));
        // With SUFRAMA empty the public body alone justifies the relief, hence reason 8 and not 7.
        N(e, "SUFRAMA")->Clear();
        N(e, "ORGAO_PUBLICO")->SetAsInteger(1);
        F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1000);
        // The handler runs inside the robot, which turns an abort into a result that can be tested
        // with Aborted() instead of an exception passing through the script.
        auto sai = [&] { return ui.robot.Run(e.cbNaoConsideraDesconto, [&] { e.Edt_AliquotaDesoneracaoExit(e.Edt_AliquotaDesoneracao); }); };
        // Enter is called before the rate changes, as when a user steps into the field, so that
        // the exit after it has a change to act on.
        e.Edt_AliquotaDesoneracaoEnter(e.Edt_AliquotaDesoneracao);
        F(e, "ALIQUOTA_DESONERACAO")->SetAsFloat(7);
        EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
        // The expected amount uses the base as it stands after the exit, so the check holds even
        // if the exit recalculates the base. With 1000 it is 70.
        EXPECT_DOUBLE_EQ(Cents(F(e, "VALOR_DESONERACAO")->AsFloat()), Cents(0.07 * F(e, "BASE_CALCULO_ICMS")->AsFloat()));
        EXPECT_EQ(F(e, "MOTIVO_DESONERACAO_ICMS")->AsInteger(), 8);
        e.Edt_AliquotaDesoneracaoEnter(e.Edt_AliquotaDesoneracao);
        F(e, "ALIQUOTA_DESONERACAO")->SetAsFloat(100);
        // The warning is registered before the exit that raises it. The refused exit aborts, and
        // the reason from the 7 % relief stays.
        ui.ExpectMessage(mtWarning, Q("A alíquota de desoneração deve ser menor que 100%. Por favor verifique!"));
        EXPECT_TRUE(sai().Aborted());
        EXPECT_EQ(F(e, "MOTIVO_DESONERACAO_ICMS")->AsInteger(), 8);
    });
}

TEST_F(DifalItem, AChangedOriginRateGivesTheDifferenceTicksDifAndRecomputesTheValueButNotOnAClosedNote) {
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 1 WHERE codigo_empresa = 1364"));
    NoItem([&](Detalhe& d, Editor& e) {
        auto sai = [&] {
            return ui.robot.Run(e.cbNaoConsideraDesconto, [&] { e.Edt_AliquotaEstadoOrigemExit(e.Edt_AliquotaEstadoOrigem); });
        };
        // A CFOP starting with 2 is a purchase from another state, the case in which a rate
        // difference is due.
        F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(2102);
        F(e, "ID_CLASSIFICACAO_FISCAL")->SetAsInteger(1);
        F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("000"));
        // 0 leaves the DIFAL base under the program's control; the released case comes further
        // down.
        F(e, "LIBERA_BASE_DIF_ALIQUOTA")->SetAsInteger(0);
        F(e, "ALIQUOTA_ICMS_INTERNO")->SetAsFloat(18);
        // The starting difference is 18 - 12 = 6. Going to 7 makes it 11, so a result of 6 would
        // show that the exit had not reacted.
        F(e, "ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(12);
        F(e, "CREDITA_DIFERENCIAL_ALIQUOTA")->SetAsInteger(0);
        F(e, "VALOR_DIFERENCIAL_ALIQUOTA")->SetAsFloat(0);
        ASSERT_GT(F(e, "VALOR_MERCADORIA")->AsFloat(), 0);
        // (The item's own CFOP is not of another state: the edits are opened here.)
        for (TDBEdit* c : {e.Edt_AliquotaEstadoOrigem, e.DBEditBASEDIFERENCIAL}) c->SetEnabled(true);
        e.Edt_AliquotaEstadoOrigemEnter(e.Edt_AliquotaEstadoOrigem);
        F(e, "ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(7);
        EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(F(e, "DIFERENCIAL_ALIQUOTA")->AsFloat(), 11);
        EXPECT_TRUE(e.cbxDifAliquota->Checked());
        EXPECT_EQ(F(e, "CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 1);
        // The single base: the ICMS base and 11 % of it.
        const double base = F(e, "BASE_CALCULO_ICMS")->AsFloat();
        EXPECT_DOUBLE_EQ(F(e, "BASE_DIFERENCIAL_ALIQUOTA")->AsFloat(), Cents(base));
        EXPECT_DOUBLE_EQ(F(e, "VALOR_DIFERENCIAL_ALIQUOTA")->AsFloat(), Cents(base * 11 / 100));
        // The "U" is the supplier's form from InsertRows, found by the look-up and stored on the
        // item.
        EXPECT_EQ(F(e, "FORMA_CALCULO_DIFAL")->AsString(), Q("U"));
        // Without the company's mark the box goes off again.
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 0 WHERE codigo_empresa = 1364"));
        e.MarcaCreditoDifal();
        EXPECT_FALSE(e.cbxDifAliquota->Checked());
        EXPECT_EQ(F(e, "CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 0);
        // A closed note: the same change does nothing.
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 1 WHERE codigo_empresa = 1364"));
        // The mark is on again just above, so the box staying off is owed to the closed situation
        // and not to the company's setting.
        N(e, "SITUACAO")->SetAsString(Q("F"));
        e.Edt_AliquotaEstadoOrigemEnter(e.Edt_AliquotaEstadoOrigem);
        F(e, "ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(12);
        EXPECT_TRUE(sai().Ok());
        // A recalculation would have given 18 - 12 = 6. The old 11, the unticked box and the old
        // value show that the exit left the item alone.
        EXPECT_DOUBLE_EQ(F(e, "DIFERENCIAL_ALIQUOTA")->AsFloat(), 11);
        EXPECT_FALSE(e.cbxDifAliquota->Checked());
        EXPECT_DOUBLE_EQ(F(e, "VALOR_DIFERENCIAL_ALIQUOTA")->AsFloat(), Cents(base * 11 / 100));
        // Reopened because the remaining steps expect recalculation, which the closed note
        // suppresses.
        N(e, "SITUACAO")->SetAsString(Q("A"));
        // A released base is typed and kept; unreleased again it is read-only and recomputed from the ICMS base.
        F(e, "LIBERA_BASE_DIF_ALIQUOTA")->SetAsInteger(1);
        e.CKLIBERABASEDIFClick(e.CKLIBERABASEDIF);
        EXPECT_FALSE(e.DBEditBASEDIFERENCIAL->ReadOnly());
        EXPECT_EQ(e.DBEditBASEDIFERENCIAL->Color(), static_cast<TColor>(0xAEFFFF));
        F(e, "BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(500);
        e.DBEditBASEDIFERENCIALExit(e.DBEditBASEDIFERENCIAL);
        // 500 at 6 % gives 30, so the rate of 12 typed while the note was closed counts by now.
        // With the old difference of 11 the value would be 55.
        EXPECT_DOUBLE_EQ(F(e, "VALOR_DIFERENCIAL_ALIQUOTA")->AsFloat(), 30);
        F(e, "LIBERA_BASE_DIF_ALIQUOTA")->SetAsInteger(0);
        e.CKLIBERABASEDIFClick(e.CKLIBERABASEDIF);
        EXPECT_TRUE(e.DBEditBASEDIFERENCIAL->ReadOnly());
        // Locking the field is the click's work; the typed 500 must be gone after the
        // recalculation, which goes back to the ICMS base.
        e.CalculaDifalItem();
        EXPECT_DOUBLE_EQ(F(e, "BASE_DIFERENCIAL_ALIQUOTA")->AsFloat(), Cents(base));
        // The stored form counts while the occurrence report is asked for; the first-version refresh looks it up.
        d.solicita_boletim_ocorrencia = 1;
        F(e, "FORMA_CALCULO_DIFAL")->SetAsString(Q("B"));
        // "B" differs from the supplier's "U", so whichever letter is left tells whether the
        // stored form was kept or looked up.
        e.CalculaDifalItem();
        EXPECT_EQ(F(e, "FORMA_CALCULO_DIFAL")->AsString(), Q("B"));
        CalculaDifalItemAnterior(&e);
        EXPECT_EQ(F(e, "FORMA_CALCULO_DIFAL")->AsString(), Q("U"));
    });
}

TEST_F(DifalItem, TheSplitBetweenTheStatesByFormWithItsRoundingsAndItsRefusals) {
    // Results: destination base, destination value, origin value, poverty value; share after.
    struct Caso {
        const char* nome;
        const char* forma;
        double mercadoria, dest, inter, reducao;
        // Empty means the field starts as null. The computation then fills in its default, 100 for
        // the share and a non-null poverty rate, and does so even in the last case, where nothing
        // else is computed.
        std::optional<double> partilha, pobreza;
        // Null means that no warning is expected. A refusal sets the four results to zero, whereas
        // missing goods leave them as they were.
        const char* mensagem;
        // Plain "U": 1000 * (18 - 12) % = 60. With a 10 % reduction: 900 * 18 % = 162, less 1000 *
        // 12 % = 120, leaves 42. "B" with poverty 2: (1000 - 120) / (1 - 0.20) = 1100; 1100 * 20 %
        // = 220, less 120 and less the poverty value, gives 80. The poverty value is 20, that is 2
        // % of the goods value of 1000 and not of the base of 1100.
        double base, destino, inicio, valorPobreza, partilhaDepois;
    } casos[] = {
        {"U, no reduction", "U", 1000, 18, 12, 0, std::nullopt, std::nullopt, nullptr, 1000, 60, 0, 0, 100},
        {"U, reduction 10 % (the field keeps the unreduced base)", "U", 1000, 18, 12, 10, 100, 0, nullptr, 1000, 42, 0, 0, 100},
        {"U, half shared", "U", 1000, 18, 12, 0, 50, 0, nullptr, 1000, 30, 30, 0, 50},
        {"B, poverty 2", "B", 1000, 18, 12, 0, 100, 2, nullptr, 1100, 80, 0, 20, 100},
        {"B, no reduction nor poverty takes the database's base", "B", 1000, 18, 12, 0, 100, 0, nullptr, 1000, 60, 0, 0, 100},
        {"no destination rate", "U", 1000, 0, 12, 0, 100, 0, "A Alíquota UF Término não foi informada.\rPor Favor Verifique!", 0, 0,
         0, 0, 100},
        {"a destination rate of 100 %", "B", 1000, 100, 12, 0, 100, 2, "A Alíquota UF Término deve ser menor que 100%.\rPor Favor Verifique!",
         0, 0, 0, 0, 100},
        {"no goods value keeps the results", "U", 0, 18, 12, 0, std::nullopt, 0, nullptr, 7, 7, 7, 7, 100},
    };
    NoItem([&](Detalhe& d, Editor& e) {
        // The stored form is used as it is.
        d.solicita_boletim_ocorrencia = 1;
        // The purchase from another state is set before configuraAbaDifal prepares the tab, and
        // the tab is then made active so that the robot can click its button.
        F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(2102);
        e.configuraAbaDifal();
        e.PageControl4->SetActivePage(e.tbDifal);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            F(e, "FORMA_CALCULO_DIFAL")->SetAsString(Q(c.forma));
            F(e, "VALOR_MERCADORIA")->SetAsFloat(c.mercadoria);
            // Fixed at 1000 even where the goods value is 0, so that the case without goods
            // depends on the goods value alone.
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1000);
            F(e, "DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(c.dest);
            F(e, "DIFAL_ALIQUOTA_INTERESTADUAL")->SetAsFloat(c.inter);
            F(e, "DIFAL_ALIQUOTA_REDUCAO_DESTINO")->SetAsFloat(c.reducao);
            Poe(F(e, "DIFAL_PERCENTUAL_PARTILHA"), c.partilha);
            Poe(F(e, "DIFAL_PERCENTUAL_POBREZA"), c.pobreza);
            // 7 is no computed result in the table, so a field that was recomputed, set to zero or
            // left alone can be told apart afterwards.
            for (const char* r : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_COMBATE_POBREZA"})
                F(e, r)->SetAsFloat(7);
            if (c.mensagem) ui.ExpectMessage(mtWarning, Q(c.mensagem));
            // The click ends normally in the refused cases too: the refusal is a warning with a
            // move of the focus, not an abort.
            EXPECT_TRUE(ui.robot.Click(e.btnCalculoDifal).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_DOUBLE_EQ(F(e, "DIFAL_BASE_ICMS_DESTINO")->AsFloat(), c.base);
            EXPECT_DOUBLE_EQ(F(e, "DIFAL_VALOR_ICMS_DESTINO")->AsFloat(), c.destino);
            EXPECT_DOUBLE_EQ(F(e, "DIFAL_VALOR_ICMS_INICIO")->AsFloat(), c.inicio);
            EXPECT_DOUBLE_EQ(F(e, "DIFAL_VALOR_COMBATE_POBREZA")->AsFloat(), c.valorPobreza);
            EXPECT_DOUBLE_EQ(F(e, "DIFAL_PERCENTUAL_PARTILHA")->AsFloat(), c.partilhaDepois);
            EXPECT_FALSE(F(e, "DIFAL_PERCENTUAL_POBREZA")->IsNull());
            EXPECT_EQ(F(e, "FORMA_CALCULO_DIFAL")->AsString(), Q(c.forma));
            if (c.mensagem) {
                // After a refusal the focus waits on the destination rate, the field the user has
                // to correct.
                EXPECT_EQ(e.ActiveControl(), e.edtDifaAliquotaIcmsDestino);
            }
        }
        // Without the occurrence report the form is looked up (here the supplier's "U") and written back.
        d.solicita_boletim_ocorrencia = 0;
        // The other inputs come from the last case, which used the form "U" and no goods. "B" is
        // stored on purpose, so that the "U" found afterwards can only come from the look-up.
        F(e, "FORMA_CALCULO_DIFAL")->SetAsString(Q("B"));
        F(e, "VALOR_MERCADORIA")->SetAsFloat(1000);
        F(e, "DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(18);
        F(e, "DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(2);
        EXPECT_TRUE(ui.robot.Click(e.btnCalculoDifal).Ok());
        EXPECT_EQ(F(e, "FORMA_CALCULO_DIFAL")->AsString(), Q("U"));
        // 2 % of 1000, the same amount as under "B", since the poverty value rests on the goods
        // value in both forms.
        EXPECT_DOUBLE_EQ(F(e, "DIFAL_VALOR_COMBATE_POBREZA")->AsFloat(), 20);
    });
}

TEST_F(DifalItem, CalcularRefreshesThePisCofinsBasesOnlyForASupplierWithTheCourtOrder) {
    NoItem([&](Detalhe& d, Editor& e) {
        d.solicita_boletim_ocorrencia = 1;
        F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(2102);
        e.configuraAbaDifal();
        e.PageControl4->SetActivePage(e.tbDifal);
        F(e, "FORMA_CALCULO_DIFAL")->SetAsString(Q("U"));
        F(e, "DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(18);
        F(e, "DIFAL_ALIQUOTA_INTERESTADUAL")->SetAsFloat(12);
        F(e, "VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(10);
        // An arbitrary marker: as long as it is still there, the PIS base has not been refreshed.
        F(e, "BASE_CALCULO_PIS")->SetAsFloat(1.23);
        EXPECT_TRUE(ui.robot.Click(e.btnCalculoDifal).Ok());
        EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_PIS")->AsFloat(), 1.23);
        // Switched on while the editor is open; the next click must already act on it. It is set
        // back to 0 in TearDown.
        Run(Q("UPDATE kaldo_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 136001"));
        EXPECT_TRUE(ui.robot.Click(e.btnCalculoDifal).Ok());
        // The check is that the marker was replaced. The exact base is not fixed here.
        EXPECT_NE(F(e, "BASE_CALCULO_PIS")->AsFloat(), 1.23);
        // The poverty value's exit does the same refresh without recomputing the tab.
        F(e, "BASE_CALCULO_PIS")->SetAsFloat(1.23);
        // A second marker, this time on a result of the tab: it survives if the exit refreshes the
        // PIS/COFINS bases without running the split again.
        F(e, "DIFAL_VALOR_ICMS_DESTINO")->SetAsFloat(7);
        e.edtDifaValorCombatePobrezaExit(e.edtDifaValorCombatePobreza);
        EXPECT_NE(F(e, "BASE_CALCULO_PIS")->AsFloat(), 1.23);
        EXPECT_DOUBLE_EQ(F(e, "DIFAL_VALOR_ICMS_DESTINO")->AsFloat(), 7);
    });
}

TEST_F(DifalItem, TheRulesDeferralAndDifalGoThroughTheirExitsAndALookUpFailureShowsItsText) {
    // Read from the note itself, so that the rules inserted below carry the category the search
    // will use.
    const QString categoria = Valor(Q("SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 1 WHERE codigo_empresa = 1364"));
    NoItem([&](Detalhe& d, Editor& e) {
        // Set inside the script, after NoItem has already passed through the material code's exit,
        // so the rules are first applied by the explicit exits below.
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = date_trunc('day', LOCALTIMESTAMP(0))"));
        // The rules are stored by origin and destination state; both are taken from the open note
        // so that they match it.
        const QString origem = d.MainTable->FieldByName(Q("UF_CLIENTE_FORNECEDOR"))->AsString();
        const QString destino = d.MainTable->FieldByName(Q("UF_EMPRESA"))->AsString();
        // Replaces the three rules, ICMS, IPI and PIS/COFINS, under the fixed id 136991. Deleting
        // first lets it be called again for each failure. Just the tax situations vary; the rates
        // stay at ICMS 12, deferral 40, difference 6, origin 12 and internal 18.
        auto regras = [&](const char* cstIcms, const char* cstIpi, const char* cstPis) {
            Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 136991"));
            Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 136991"));
            Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 136991"));
            Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
                  "uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, aliquota_diferimento, "
                  "aliquota_diferencial, aliquota_origem, aliquota_icms_interno, credita_icms, credita_diferencial_aliquota, "
                  "difal_forma_calculo) VALUES (136991, %1, '%2', '%3', 0, '%4', 12, 0, 40, 6, 12, 18, 1, 0, 'U')")
                    .arg(categoria, origem, destino, Q(cstIcms)));
            Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
                  "codigo_situacao_tributaria, aliquota) VALUES (136991, %1, '%2', 0)")
                    .arg(categoria, Q(cstIpi)));
            Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
                  "codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES (136991, %1, '%2', 1.65, 7.6)")
                    .arg(categoria, Q(cstPis)));
        };
        // Leaving the material code is what starts the search for the rules, so this exit stands
        // for the user entering a product.
        auto sai = [&] { return ui.robot.Run(e.DBEdit1, [&] { e.DBEdit1Exit(e.DBEdit1); }); };
        // A CST that defers: its deferral stays on the item.
        Run(Q("INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
              "codigo_tipo_reducao, substituicao_tributaria, diferimento) SELECT '051', 'Diferimento', 1, 0, 0, 1 "
              "WHERE NOT EXISTS (SELECT 1 FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '051')"));
        regras("051", "50", "50");
        EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
        // The deferral's exit recomputed the ICMS with 40 % deferred; the DIFAL's exit its value and the box.
        EXPECT_DOUBLE_EQ(F(e, "ICMS_DIFERIDO")->AsFloat(), 40);
        const double base = F(e, "BASE_CALCULO_ICMS")->AsFloat();
        // With a base of 1000: 120 of ICMS, of which 60 % remains, 72. The tolerance of half a
        // cent allows for rounding before or after the deferral is taken off.
        EXPECT_NEAR(F(e, "VALOR_ICMS_NFE")->AsFloat(), Cents(base * 12 / 100) * 0.6, 0.005);
        EXPECT_DOUBLE_EQ(F(e, "DIFERENCIAL_ALIQUOTA")->AsFloat(), 6);
        EXPECT_DOUBLE_EQ(F(e, "VALOR_DIFERENCIAL_ALIQUOTA")->AsFloat(), Cents(base * 6 / 100));
        // The ICMS rule stores credita_diferencial_aliquota as 0, yet the box is ticked: the
        // company's automatic mark, switched on at the start, decides.
        EXPECT_TRUE(e.cbxDifAliquota->Checked());
        // (The deferral edit is opened again by the situation's recalculation of a deferring CST.)
        for (TControl* c : std::initializer_list<TControl*>{e.DBEdit45, e.DBEdit37, e.Edt_AliquotaEstadoOrigem})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // A step that fails shows the group's text with the failure's, empties the fields and aborts.
        struct Falha {
            // In each row one of the three situations is an unregistered code and the other two
            // are accepted, so the failure falls in exactly one group.
            const char* icms;
            const char* ipi;
            const char* pis;
            const char* validacao;
            int vezes;   // the field's release boxes check the CST too, then its exit
            const char* texto;
        } falhas[] = {
            {"999", "50", "50", "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", 2,
             "Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: "},
            {"000", "98", "50", "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!", 2,
             "Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: "},
            {"000", "50", "97", "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!", 3,
             "Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: "},
        };
        for (const Falha& f : falhas) {
            SCOPED_TRACE(f.texto);
            regras(f.icms, f.ipi, f.pis);
            // The validation's own messages come first, as often as the situation is checked, and
            // the group's text follows once.
            for (int v = 0; v < f.vezes; ++v) ui.ExpectMessage(mtError, Q(f.validacao));
            // The second half is taken from a default EAbort, so the test follows the text of that
            // class instead of repeating it.
            ui.ExpectMessage(mtError, Q(f.texto) + u'\r' + EAbort().Message());
            EXPECT_TRUE(sai().Aborted()) << ui.Failures().join(u'\n').toStdString();
            // Also empty when the failure lies in IPI or PIS/COFINS: the ICMS values already
            // brought in by the earlier step do not stay on the item.
            EXPECT_TRUE(F(e, "ICMS")->IsNull());
            EXPECT_TRUE(F(e, "CODIGO_SITUACAO_TRIBUTARIA")->IsNull());
            // A failed search does not unlock the fields for typing.
            EXPECT_FALSE(e.DBEdit4->Enabled());
        }
    });
    // These rows exist for this test alone and TearDown does not know them, so they are removed
    // here, after the editor has closed.
    Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 136991"));
    Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 136991"));
    Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 136991"));
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '051'"));
}

// Pictures on the demo: the rules applied to the steel sheet of note 136903
// (locked fields, the viewer button) and that item's tab "DIFAL" after "Calcular".
TEST_F(DifalItem, ScreenshotsOfTheRuleFieldsAndTheDifalTab) {
    // The variable names the output folder. Without it the test is skipped before any demo data is
    // loaded.
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada-regras item-entrada-difal)";
    QDir().mkpath(dir);
    // Both scripts are loaded before the list opens, so that note 136903 is there to be located.
    CarregaDemo("empresa_1364_editor_item_entrada.sql");
    CarregaDemo("empresa_1364_difal_desoneracao_item_entrada.sql");
    Mostra();
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136903));
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        d.Estoque = 1;
        // NoItem is not used because it is tied to note 136301. The order is the same: register
        // the editor's script, select the item, click, then answer the question on the way out.
        ui.ExpectModal<Editor>([&](Editor& e) {
            // Applies the rules before the first picture; the visible viewer button and the locked
            // DBEdit4 confirm that they took effect, so the picture shows the intended state.
            EXPECT_TRUE(ui.robot.Run(e.DBEdit1, [&] { e.DBEdit1Exit(e.DBEdit1); }).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_TRUE(e.btnVisualizaRegrasImpostos->Visible());
            EXPECT_FALSE(e.DBEdit4->Enabled());
            EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + Q("/item_entrada_regras.png")));
            e.PageControl4->SetActivePage(e.tbDifal);
            EXPECT_TRUE(ui.robot.Click(e.btnCalculoDifal).Ok());
            // Checked before the second picture, so that a tab with a wrong result does not go
            // unnoticed.
            EXPECT_DOUBLE_EQ(F(e, "DIFAL_VALOR_ICMS_DESTINO")->AsFloat(), 60);
            EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + Q("/item_entrada_difal.png")));
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(e.B_Sair);
        });
        d.Q_Item_Entrada->SetRecNo(1);
        EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
        if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}

} // namespace
