// The item editor "Detalhes Item Entrada" on the demo notes of company 1364:
// the release, relief and DIFAL routines of the item taxes, the screen as it
// is configured on show, and the save, leave and close with their checks.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_MsgRegraNaoLocalizada.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Editor = TF_Nota_Entrada_Detalhe_Item_Novo;
// Background expected on a value edit once its release box is ticked; a locked edit gets clBtnFace
// instead. Several tests compare against this exact value, so a different highlight colour has to
// be changed here as well as in the routines.
constexpr TColor kLiberado = static_cast<TColor>(0xAEFFFF);

// Builds on the invoice list tests and adds two nested steps: NaNota opens a note's detail screen
// and NoEditor opens the item editor from it. Both screens are modal, so the test body travels
// inward as lambdas that run while the window is open. Most scripts end with SaiSemGravar, which
// closes the editor unsaved; whatever SQL or a click commits on the way must be deleted by the
// test itself.
class EditorItem : public ListaNotas {
protected:
    // The base rows go in first. The session user is then given a permission row for company 1364
    // and the session is switched to that company, so the screens opened later work on its notes.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // Undoes InsertRows in reverse: the permission row goes, the session returns to company 1360,
    // and the base class cleans up last. GoogleTest calls TearDown after a failed ASSERT or a skip
    // too, so the session does not stay on 1364 for the next test.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Opens the note and runs the script on its detail screen.
    void NaNota(int nota, std::function<void(Detalhe&)> script) {
        // The list must be on screen and positioned before the change button is clicked, because
        // the button opens the current note. A failed ASSERT here returns from NaNota only: the
        // script is not run, but the calling test goes on with its own checks and cleanup.
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        // Registered before the click at the end of NaNota, since that click does not return until
        // the modal detail screen has closed. The lambda runs inside that call, which is why its
        // captures by reference stay valid.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            // The demo's category moves no stock; the items here are stock items.
            d.Estoque = 1;
            // After the script the screen is brought to a state it can leave. An item row still in
            // edit or insert is cancelled, and the header's save question is expected only if the
            // header holds changes. Tests may therefore alter header fields such as the supplier's
            // state, SITUACAO or DESCONTOS in memory and count on the No to drop them.
            script(d);
            if (Editando(d.Q_Item_Entrada)) d.Q_Item_Entrada->Cancel();
            if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            // The last act inside the modal window. Without this click the detail screen would
            // stay open and the click on B_Altera below would not come back.
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        // Checked once the windows are closed: messages, questions and modal screens that were
        // expected must all have come up. The failure texts collected by the robot are printed
        // with it, because errors inside nested lambdas are otherwise hard to place.
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The editor on the item `linha` (1-based) of the open note, or on a new item (0).
    void NoEditor(Detalhe& d, int linha, std::function<void(Editor&)> script) {
        // The editor's script is queued before either button is clicked, for the same reason as in
        // NaNota. Everything in the script runs during that click, so code after a NoEditor call
        // already sees the editor closed.
        ui.ExpectModal<Editor>(std::move(script));
        if (linha == 0) {
            // A new item copies the last item's CFOP 2102, one of a supplier from another state.
            TField* parte = d.MainTable->FieldByName(Q("UF_CLIENTE_FORNECEDOR"));
            // Picks a state that is certain to differ from the company's: SC when the company is
            // in PR, PR otherwise. The copied CFOP 2102 would be refused for a supplier of the
            // company's own state.
            parte->SetAsString(d.MainTable->FieldByName(Q("UF_EMPRESA"))->AsString() == Q("PR") ? Q("SC") : Q("PR"));
            EXPECT_TRUE(ui.robot.Click(d.b_add_item).Ok());
        } else {
            // SetRecNo counts from 1, so `linha` is passed on unchanged. Tests that look for a
            // certain item first use Locate and then hand over RecNo, because this line moves the
            // cursor again.
            d.Q_Item_Entrada->SetRecNo(linha);
            EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
        }
    }
    static bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }
    static TField* F(Editor& e, const char* c) { return e.MainTable->FieldByName(Q(c)); }
    QString Valor(const QString& sql) { return ListaNotas::Valor(sql); }
    // Leaves the editor answering No to the save question.
    void SaiSemGravar(Editor& e) {
        // The question has to be expected before the click that raises it. Call this last in a
        // script, and only on an open note: a finished one closes without asking, so the expected
        // question would never appear.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    }
};

// Calls the release routines directly on the edits of the global editor object, without showing
// the editor. The item row is put in edit first because the ISS cases write base and rate through
// the dataset fields the edits are bound to.
TEST_F(EditorItem, TheReleaseAndReliefRoutinesSwitchTheValueEditsAndComputeToTheCent) {
    NaNota(136301, [&](Detalhe& d) {
        d.Q_Item_Entrada->First();
        d.Q_Item_Entrada->Edit();
        Editor& e = *F_Nota_Entrada_Detalhe_Item_Novo;
        TCheckBox caixa(nullptr);
        // Without a box nothing changes; unticked it locks and greys, ticked it frees.
        e.edtVALOR_ICMS_NFE->SetReadOnly(false);
        // Starts from a free, white edit, so that the call with a null box would be noticed if it
        // locked or repainted anything.
        e.edtVALOR_ICMS_NFE->SetColor(clWindow);
        EXPECT_TRUE(HabilitaValorLiberado(e.edtVALOR_ICMS_NFE, nullptr));
        EXPECT_FALSE(e.edtVALOR_ICMS_NFE->ReadOnly());
        EXPECT_EQ(e.edtVALOR_ICMS_NFE->Color(), clWindow);
        // A newly made check box is unticked, so this call has to lock. The same box is ticked a
        // few lines below, showing that the routine reads the box at each call and can undo its
        // own lock.
        EXPECT_TRUE(HabilitaValorLiberado(e.edtVALOR_ICMS_NFE, &caixa));
        EXPECT_TRUE(e.edtVALOR_ICMS_NFE->ReadOnly());
        EXPECT_EQ(e.edtVALOR_ICMS_NFE->Color(), clBtnFace);
        EXPECT_EQ(e.edtVALOR_ICMS_NFE->Font()->Color(), clGray);
        caixa.SetChecked(true);
        HabilitaValorLiberado(e.edtVALOR_ICMS_NFE, &caixa);
        EXPECT_FALSE(e.edtVALOR_ICMS_NFE->ReadOnly());
        EXPECT_EQ(e.edtVALOR_ICMS_NFE->Color(), kLiberado);
        EXPECT_EQ(e.edtVALOR_ICMS_NFE->Font()->Color(), clBlack);
        // ISS: base or rate 0 disables and unticks the box.
        struct Caso {
            // `livre` is the expected outcome: the value may be released only if both base and
            // rate are non-zero. Base 0 with rate 5 and base 1000 with rate 0 lock it; 1000 with 5
            // leaves the box as it was.
            double base, aliquota;
            bool livre;
        } casos[] = {{0, 5, false}, {1000, 0, false}, {1000, 5, true}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.base);
            d.Q_Item_Entrada->FieldByName(Q("BASE_CALCULO_ISS"))->SetAsFloat(c.base);
            d.Q_Item_Entrada->FieldByName(Q("ALIQUOTA_ISS"))->SetAsFloat(c.aliquota);
            // Each round begins with the box enabled and ticked. Otherwise the state left by the
            // previous refused case would let the next one pass without the routine doing
            // anything.
            caixa.SetEnabled(true);
            caixa.SetChecked(true);
            EXPECT_TRUE(HabilitaValorLiberadoISS(e.edtBASE_CALCULO_ISS, e.edtALIQUOTA_ISS, e.edtVALOR_ISS, &caixa));
            EXPECT_EQ(caixa.Enabled(), c.livre);
            EXPECT_EQ(caixa.Checked(), c.livre);
            EXPECT_EQ(e.edtVALOR_ISS->ReadOnly(), !c.livre);
            EXPECT_EQ(e.edtVALOR_ISS->Color(), c.livre ? kLiberado : clBtnFace);
        }
        // Both results start at -1, so an output the routine does not write fails the test.
        // Arguments are base, rate and relief percentage: 1000 at 12 % is 120.00 in full, 20 % of
        // that, 24.00, is relieved, and 96.00 remains as ICMS.
        double icms = -1, desonerado = -1;
        CalculaValorIcmsDesoneracao(icms, desonerado, 1000, 12, 20);
        EXPECT_DOUBLE_EQ(icms, 96.00);
        EXPECT_DOUBLE_EQ(desonerado, 24.00);
        // Exact halves go to the even cent: 0.125 of ICMS, 0.025 relieved.
        CalculaValorIcmsDesoneracao(icms, desonerado, 1.25, 10, 0);
        // 1.25 at 10 % is 0.125, which a double holds exactly, so this is a true tie and not a
        // rounding accident. Rounding halves upward would give 0.13.
        EXPECT_DOUBLE_EQ(icms, 0.12);
    });
}

// Walks the DIFAL form's order of precedence from its fallbacks to its rules. The first half runs
// with the automatic rules switched off, the second half stores eight rules of decreasing
// precision and deletes the winner each time to uncover the next one.
TEST_F(EditorItem, TheDifalFormFollowsTheMostSpecificRuleThenTheClassificationThenTheSupplier) {
    // This classification carries form B and the exception flag. It is reached through the
    // material stored next, not through dados.idClassificacaoFiscal, which is 7 and serves only to
    // match the rules further down.
    Run(Q("INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, forma_calculo_difal, "
          "possui_excecao_regra_difal) VALUES (136691, '99999999', 'B', 1)"));
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal) "
          "VALUES (136691, 'Material com exceção DIFAL', 'UN', 136691)"));
    Run(Q("UPDATE kaldo_mat.fornecedor SET forma_calculo_difal = 'C' WHERE codigo_fornecedor = 136001"));
    // One entry from PR to SP described by every criterion a rule can name. The values 5, 6 and 7
    // for establishment nature, tax regime and classification are the ones the rules below repeat,
    // so each rule matches this entry.
    TDadosFormaDifal dados;
    dados.cstIcms = Q("000");
    dados.ufOrigem = Q("PR");
    dados.ufDestino = Q("SP");
    dados.codigoFornecedor = 136001;
    dados.codigoMaterial = 136691;
    dados.categoria = 136001;
    dados.naturezaEstabelecimento = 5;
    dados.enquadramento = 6;
    dados.idClassificacaoFiscal = 7;
    dados.cfop = 2102;
    dados.dataEntrada = Now();
    auto forma = [&] {
        // Begins with a character that no case expects, so a routine that leaves the output
        // untouched is caught. The lambda reads `dados` by reference, and changes made between two
        // calls take effect.
        QString f = Q("?");
        FormaCalculoDifal(dados, f);
        return f;
    };
    // Rules off: the classification's exception, then the supplier, then "U".
    Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = NULL"));
    // The supplier has form C at this moment, yet B comes out: a classification flagged as an
    // exception goes before the supplier.
    EXPECT_EQ(forma(), Q("B"));
    // Only the flag is cleared; the classification still stores form B. That C comes out now
    // proves the flag decides and not the mere presence of a form.
    Run(Q("UPDATE kaldo_fis.classificacao_fiscal SET possui_excecao_regra_difal = 0 WHERE id_classificacao_fiscal = 136691"));
    EXPECT_EQ(forma(), Q("C"));
    // With supplier 0 there is no row to take a form from, and the routine ends on its default U.
    dados.codigoFornecedor = 0;
    EXPECT_EQ(forma(), Q("U"));
    // Rules on: one rule for each way of matching, the narrowest first.
    Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = LOCALTIMESTAMP(0) - interval '1 day', "
          "ativa_nota_entrada_unificada = 1"));
    // A 0 becomes NULL on insertion and means that the rule does not restrict that criterion.
    // Among rules with two criteria the pair nature and regime (B) goes before nature and
    // classification (C), then regime and classification (D); with one criterion the order is
    // nature (E), classification (F), regime (G). H restricts none of the three.
    struct Regra {
        int chave, natureza, enquadramento, classificacao;
        const char* forma;
    } regras[] = {{136699, 0, 0, 0, "H"}, {136698, 0, 6, 0, "G"}, {136697, 0, 0, 7, "F"}, {136696, 5, 0, 0, "E"},
                  {136695, 0, 6, 7, "D"}, {136694, 5, 0, 7, "C"}, {136693, 5, 6, 0, "B"}, {136692, 5, 6, 7, "A"}};
    // The rules are stored from the broadest to the narrowest, so picking the first stored row
    // would give H instead of A. Their start is today's midnight, which lies before the entry date
    // taken from Now(), so all of them are in force.
    for (const Regra& r : regras)
        Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
              "uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, "
              "codigo_natureza_operacao, codigo_situacao_tributaria, data_inicial, difal_forma_calculo) VALUES "
              "(%1, 136001, 'PR', 'SP', NULLIF(%2, 0), NULLIF(%3, 0), NULLIF(%4, 0), 2102, '000', "
              "date_trunc('day', LOCALTIMESTAMP(0)), '%5')")
                .arg(r.chave)
                .arg(r.natureza)
                .arg(r.enquadramento)
                .arg(r.classificacao)
                .arg(Q(r.forma)));
    // A rule of another state or another CFOP never applies.
    Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
          "uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, codigo_natureza_operacao, "
          "difal_forma_calculo) VALUES (136680, 136001, 'PR', 'SP', 5, 6, 7, 1102, 'X'), (136681, 136001, 'SC', 'SP', 5, 6, 7, 0, 'X')"));
    // Each pass checks the current winner and deletes it, so the next narrower rule has to take
    // over. The two X rules agree on nature, regime and classification but differ in CFOP or
    // origin state; they stay stored all the way and must not surface, even when only H is left.
    for (const char* esperado : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
        SCOPED_TRACE(esperado);
        EXPECT_EQ(forma(), Q(esperado));
        Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_icms WHERE difal_forma_calculo = '%1'").arg(Q(esperado)));
    }
    // Equal orders: the lowest key; a rule of another day is out.
    Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
          "uf_destino, data_inicial, difal_forma_calculo) VALUES (136671, 136001, 'PR', 'SP', NULL, 'Q'), "
          "(136670, 136001, 'PR', 'SP', NULL, 'P'), (136669, 136001, 'PR', 'SP', LOCALTIMESTAMP(0) + interval '1 day', 'Z')"));
    // Both open rules match equally, so the key decides: 136670 (P) before 136671 (Q), although Q
    // was stored first. 136669 has a lower key still but starts tomorrow and drops out.
    EXPECT_EQ(forma(), Q("P"));
    // The range also covers the two X rules, 136680 and 136681, which the loop above did not
    // delete.
    Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms BETWEEN 136669 AND 136699"));
    Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = NULL"));
    Run(Q("UPDATE kaldo_mat.fornecedor SET forma_calculo_difal = NULL WHERE codigo_fornecedor = 136001"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material = 136691"));
    Run(Q("DELETE FROM kaldo_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 136691"));
}

TEST_F(EditorItem, TheDifalOfTheSingleAndDoubleBaseAndOfAReleasedBase) {
    // The difference of the two rates is taken without sign: 12 against 18 and 18 against 12 both
    // give 6.
    EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(12, 18), 6);
    EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(18, 12), 6);
    // `libera` and `informada` are the release mark and the typed base. The single base charges
    // the 6 % difference on the whole amount, 1000 giving 60.00. With the release on, the typed
    // 900 replaces the computed base and yields 54.00.
    struct Caso {
        const char* forma;
        double libera, informada, base, valor;
    } casos[] = {
        {"U", 0, 0, 1000.00, 60.00},
        // (1000 - 120) / 0.82 = 1073.17; 1073.17 * 18 % - 120 = 73.17
        {"D", 0, 0, 1073.17, 73.17},
        {"U", 1, 900, 900.00, 54.00},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        // Value and base are outputs and start at -1, so an unwritten one is noticed. The inputs
        // that follow are the amount 1000, the difference 6, the origin rate 12 and the internal
        // rate 18.
        double valor = -1, base = -1;
        CalculaDifal(Q(c.forma), valor, base, 1000, 6, 12, 18, c.libera, c.informada);
        EXPECT_DOUBLE_EQ(base, c.base);
        EXPECT_DOUBLE_EQ(valor, c.valor);
    }
    // A double base with an internal rate of 100 % divides by nothing.
    EXPECT_DOUBLE_EQ(CalculaBaseDifal(Q("D"), 1000, 6, 12, 100, 0, 0), 0);
}

// Separates what depends on the company's country from what depends on the note's. Tabs, credit
// boxes and layout follow the company alone; GroupBox1 also looks at the note and disappears only
// for a Brazilian company with a foreign supplier.
TEST_F(EditorItem, TheCountryOfTheCompanyAndOfTheSupplierChooseTheTaxTabs) {
    // In this data 55 is Brazil. `brasil` is the expectation for everything tied to the company,
    // `tributacao` the one for GroupBox1, so the third case has the first true and the second
    // false.
    struct Caso {
        const char* nome;
        int paisEmpresa, paisNota;
        bool brasil, tributacao;
    } casos[] = {{"company of 5860", 5860, 55, false, true}, {"Brazilian company", 55, 55, true, true},
                 {"foreign supplier", 55, 598, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = %1").arg(c.paisEmpresa));
        // The list screen keeps its configuration query open, so the changed country is seen only
        // after the query is closed and opened again. It has to happen before the note is opened.
        form->Q_ConfigKaldo->Close();
        form->Q_ConfigKaldo->Open();
        NaNota(136301, [&](Detalhe& d) {
            // Written into the header in memory, before the editor is opened, because the editor
            // arranges itself when it is shown. The No given on leaving the note keeps the value
            // out of the database.
            d.MainTable->FieldByName(Q("CODIGO_PAIS"))->SetAsInteger(c.paisNota);
            NoEditor(d, 1, [&](Editor& e) {
                EXPECT_EQ(e.Caption(), Q("Detalhes Item Entrada"));
                for (TTabSheet* t : {e.TabSheet10, e.TSICMSST, e.TabSheet12, e.TabSheet13, e.TabSheet14})
                    EXPECT_EQ(t->TabVisible(), c.brasil) << t->Caption().toStdString();
                EXPECT_EQ(e.TabIVA->TabVisible(), !c.brasil);
                // The DIFAL tab follows the CFOP (1102 here).
                EXPECT_FALSE(e.tbDifal->TabVisible());
                EXPECT_TRUE(e.tbPrevidencia->TabVisible());
                for (TDBCheckBox* b : {e.cbIcms, e.cbIpi, e.cbPis, e.cbCofins, e.CBICMSST, e.cbxDifAliquota})
                    EXPECT_EQ(b->Visible(), c.brasil);
                // Both layouts are checked in pixels: without the Brazilian credit boxes the group
                // shrinks from 89 to 45 and DBEdit10 moves up from 64 to 13 to close the gap.
                EXPECT_EQ(e.GroupBox2->Height(), c.brasil ? 89 : 45);
                EXPECT_EQ(e.DBEdit10->Top(), c.brasil ? 64 : 13);
                EXPECT_EQ(e.PageControl4->ActivePage(), c.brasil ? e.TabSheet10 : e.TabIVA);
                EXPECT_EQ(e.GroupBox1->Visible(), c.tributacao);
                SaiSemGravar(e);
            });
        });
    }
    // Puts the country back for the tests that follow; the last case already ran with 55, but a
    // changed list of cases would not.
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 55"));
}

// Opens the editor three times on one item: as a value-only line, on a finished note and on an
// open note again. The third opening matters because the locks of the first two must be lifted and
// not carried over.
TEST_F(EditorItem, AValueOnlyItemIsZeroedAndLockedAndAClosedNoteLocksOnlyUntilTheNextOpenOne) {
    NaNota(136301, [&](Detalhe& d) {
        // A category without stock, orders or occurrence report: a value-only line.
        d.Estoque = 0;
        // NaNota sets Estoque to 1 for every script, so this case has to clear it before the
        // editor opens. The quantity and price edits are then locked, and the fields behind them
        // are set to 0 even if the stored item had values.
        NoEditor(d, 1, [&](Editor& e) {
            // (The discount edits then follow the note's discount, a later step.)
            for (TDBEdit* c : {e.DBEdit19, e.DBEdit13, e.DBEdit3}) {
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
                EXPECT_EQ(c->Color(), clMenu);
            }
            for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                                  "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
                EXPECT_EQ(F(e, c)->AsFloat(), 0) << c;
            SaiSemGravar(e);
        });
        d.Estoque = 1;
        // A finished note: nothing to type, "&Sair" asks nothing and drops what was typed.
        d.MainTable->FieldByName(Q("SITUACAO"))->SetAsString(Q("F"));
        // SITUACAO is F in memory only; the editor judges the header's current value, not the
        // stored one.
        NoEditor(d, 1, [&](Editor& e) {
            EXPECT_FALSE(e.B_Grava->Enabled());
            EXPECT_FALSE(e.B_Novo->Enabled());
            EXPECT_TRUE(e.DBEdit13->ReadOnly());
            EXPECT_TRUE(e.DBEdit3->ReadOnly());
            EXPECT_FALSE(e.lblPrevProcessoPrincipal->Enabled());
            // The field is written directly, going round the locked edits, so that there really is
            // a pending change when the editor closes. On a finished note it must vanish without a
            // question, and the query after the editor confirms that the stored freight is still
            // 0.
            F(e, "VALOR_FRETE")->SetAsFloat(9);
            ui.robot.Click(e.B_Sair);   // no question
        });
        EXPECT_EQ(Valor(Q("SELECT COALESCE(valor_frete, 0) FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136301")),
                  Q("0"));
        // Back to A before the next opening. Otherwise the editor would lock again and the
        // question that SaiSemGravar expects would not come.
        d.MainTable->FieldByName(Q("SITUACAO"))->SetAsString(Q("A"));
        NoEditor(d, 1, [&](Editor& e) {
            EXPECT_TRUE(e.B_Grava->Enabled());
            EXPECT_TRUE(e.B_Novo->Enabled());
            EXPECT_FALSE(e.DBEdit13->ReadOnly());
            EXPECT_TRUE(e.DBEdit13->Enabled());
            EXPECT_FALSE(e.DBEdit3->ReadOnly());
            // On an open note the withholding's "Detalhes" follow its box, unticked here.
            EXPECT_FALSE(e.chkPossuiContribuicao->Checked());
            EXPECT_FALSE(e.lblPrevProcessoPrincipal->Enabled());
            SaiSemGravar(e);
        });
    });
}

// With the auxiliary setting on and no qualifying order item, the stock quantity becomes a normal
// input edit; with it off, it is computed and shown read-only in bold. Running 1 before 0 checks
// that the second opening undoes what the first set up.
TEST_F(EditorItem, WithoutOrderItemsOnTheOccurrenceReportTheAuxiliaryStockQuantityIsTyped) {
    NaNota(136301, [&](Detalhe& d) {
        for (int auxiliar : {1, 0}) {
            SCOPED_TRACE(auxiliar);
            // Set on the detail screen before the editor opens, since the editor decides between
            // typed and computed when it is shown.
            d.vInformarQtdeAuxMovEstoque = auxiliar;
            NoEditor(d, 1, [&](Editor& e) {
                const bool digitada = auxiliar == 1;
                EXPECT_EQ(e.vCalculaQtdeEstoque, !digitada);
                EXPECT_EQ(e.DBTxtQdtEstoque->ReadOnly(), !digitada);
                EXPECT_EQ(e.DBTxtQdtEstoque->TabStop(), digitada);
                EXPECT_EQ(e.DBTxtQdtEstoque->Color(), digitada ? clWindow : clBtnFace);
                EXPECT_EQ(e.DBTxtQdtEstoque->Font()->Style().Contains(fsBold), !digitada);
                // The typed look needs a frame, so the edit sits 4 pixels above the unit label
                // beside it; the computed look is flush with the label.
                EXPECT_EQ(e.DBTxtQdtEstoque->Top(), e.DBTxtDescUnidadeEntrada->Top() - (digitada ? 4 : 0));
                if (digitada) {
                    // In the typed mode the box count has no part to play: its edit is hidden and
                    // the field is emptied, not set to 0.
                    EXPECT_FALSE(e.DBEdit19->Visible());
                    EXPECT_TRUE(F(e, "QUANTIDADE_CAIXA")->IsNull());
                }
                SaiSemGravar(e);
            });
        }
    });
}

// The auxiliary setting stays on throughout, which by itself makes the quantity typed. Only the
// order item's shipping mode changes between the two openings, and mode L alone brings the
// computation back.
TEST_F(EditorItem, OnlyOrderItemsShippedLooseOnTheOccurrenceReportKeepTheAuxiliaryStockQuantityComputed) {
    NaNota(136301, [&](Detalhe& d) {
        // Stored after the invoice screen read its reports: only the editor's show reads them.
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, modo_embarque) VALUES (136691, 'C')"));
        Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada) VALUES (136691, 136301)"));
        Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_item_pedido) VALUES (136691, 136691)"));
        d.vInformarQtdeAuxMovEstoque = 1;
        for (const char* modo : {"C", "L"}) {
            SCOPED_TRACE(modo);
            // Changed in the database while the note stays open. The second editor must therefore
            // read the order items anew when it is shown; a result remembered from the first
            // opening would fail for L.
            Run(Q("UPDATE kaldo_ven.item_pedido SET modo_embarque = '%1' WHERE sequencial_item_pedido = 136691").arg(Q(modo)));
            NoEditor(d, 1, [&](Editor& e) {
                EXPECT_EQ(e.vCalculaQtdeEstoque, QLatin1String(modo) == QLatin1String("L"));
                SaiSemGravar(e);
            });
        }
        d.vInformarQtdeAuxMovEstoque = 0;
    });
    // Report item first, then the report, then the order item, so no row is deleted while another
    // still points to it.
    Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 136691"));
    Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 136691"));
    Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 136691"));
}

TEST_F(EditorItem, ANoteDiscountLocksTheItemDiscountsAndThePurchaseGridLocksTheMaterial) {
    NaNota(136301, [&](Detalhe& d) {
        // `habilitado` is the state of the note's own discount edit and `livres` the expected
        // state of the item's two discount edits. They are locked only if the note edit is enabled
        // and holds an amount. A disabled note edit marks a discount summed up from the items, so
        // 10 there leaves the item edits free.
        struct Caso {
            bool habilitado;
            double desconto;
            bool livres;
        } casos[] = {{true, 10, false}, {true, 0, true}, {false, 10, true}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.desconto);
            d.DBEdit8->SetEnabled(c.habilitado);
            d.MainTable->FieldByName(Q("DESCONTOS"))->SetAsFloat(c.desconto);
            NoEditor(d, 1, [&](Editor& e) {
                EXPECT_EQ(e.DBEdit12->Enabled(), c.livres);
                EXPECT_EQ(e.DBEdit17->Enabled(), c.livres);
                SaiSemGravar(e);
            });
        }
        d.DBEdit8->SetEnabled(true);
        d.MainTable->FieldByName(Q("DESCONTOS"))->SetAsFloat(0);
        for (int grade : {1, 0}) {
            SCOPED_TRACE(grade);
            // The setting is stored while the note is already open and the next editor follows it
            // at once. The loop ends on 0, so the setting is left switched off.
            Run(Q("UPDATE kaldo.config_kaldo SET compra_grade = %1").arg(grade));
            NoEditor(d, 1, [&](Editor& e) {
                EXPECT_EQ(e.DBEdit1->Enabled(), grade != 1);
                EXPECT_EQ(e.DBEdit1->Color(), grade == 1 ? clMenu : clWindow);
                EXPECT_FALSE(e.b_fornecedor->Enabled());
                SaiSemGravar(e);
            });
        }
    });
}

// Provokes two refusals of the same save button, one by the contribution box and one by the item
// checks. After each the editor must still be open, and after the second the row must be back in
// edit with no transaction left hanging.
TEST_F(EditorItem, ASaveRefusedByTheContributionBoxOrByTheItemChecksKeepsTheEditorOpenAndNothingStored) {
    const QString cfop = Q("SELECT codigo_natureza_operacao FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = "
                           "(SELECT min(sequencial_item_entrada) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301)");
    // Read before the note is opened, to be compared twice: inside the editor right after the
    // refused save and again when all windows are closed.
    const QString antes = Valor(cfop);
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            F(e, "PREV_POSSUI_CONTRIBUICAO")->SetAsInteger(1);
            F(e, "CODIGO_TIPO_IMPOSTO")->SetAsInteger(1);
            // Service type 0 counts as not given, so the pair is incomplete although the tax type
            // is 1. The contribution box asks for both.
            F(e, "CODIGO_TIPO_SERVICO")->SetAsInteger(0);
            EXPECT_TRUE(e.chkPossuiContribuicao->Checked());
            ui.ExpectMessage(mtWarning, Q("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota "
                                          "de Entrada!"));
            EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
            EXPECT_TRUE(e.Showing());
            // Clears the first reason for refusal. With the box still set, the save would stop
            // there again and the CFOP would not be reached.
            F(e, "PREV_POSSUI_CONTRIBUICAO")->SetAsInteger(0);
            // The item checks refuse an unknown CFOP: rolled back, the row back in edit.
            F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(9999);
            ui.ExpectMessage(mtError, Q("É necessário informar um CFOP válido! Por favor verifique!"));
            EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
            EXPECT_TRUE(e.Showing());
            // A refused save has already posted the row or begun its transaction by the time the
            // checks speak. Edit state, no open transaction and an unchanged stored CFOP together
            // show that all of it was taken back and the user can go on typing.
            EXPECT_EQ(e.MainTable->State(), dsEdit);
            EXPECT_FALSE(db->InTransaction());
            EXPECT_EQ(Valor(cfop), antes);
            SaiSemGravar(e);
        });
    });
    EXPECT_EQ(Valor(cfop), antes);
}

// Covers two ways a new item can end: cancelled, when its material must be cleared before the
// cancel, and stored early because a lower tab was opened. The second leaves a committed item
// behind even though the closing question is answered No.
TEST_F(EditorItem, NoToTheSaveQuestionOnANewItemClearsItsMaterialAndALowerTabStoresIt) {
    const QString itens = Q("SELECT count(*) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301");
    const QString antes = Valor(itens);
    NaNota(136301, [&](Detalhe& d) {
        bool semMaterial = false;
        // The clearing can only be seen from inside the cancel, while the inserted row still
        // exists. The handler is therefore wrapped: it notes whether the material is null and
        // passes the call on to the original.
        TDataSetNotifyEvent anterior = d.Q_Item_Entrada->BeforeCancel;
        d.Q_Item_Entrada->BeforeCancel = [&](TDataSet* ds) {
            semMaterial = ds->FieldByName(Q("CODIGO_MATERIAL"))->IsNull();
            if (anterior) anterior(ds);
        };
        NoEditor(d, 0, [&](Editor& e) {
            EXPECT_EQ(e.MainTable->State(), dsInsert);
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136302);
            SaiSemGravar(e);
        });
        // The wrapper captures local variables by reference and must be taken off before the
        // script returns. The next NoEditor then works with the original handler again.
        d.Q_Item_Entrada->BeforeCancel = anterior;
        EXPECT_TRUE(semMaterial);
        EXPECT_EQ(Valor(itens), antes);
        // A lower tab opened on a new item stores it at once.
        NoEditor(d, 0, [&](Editor& e) {
            // A complete, consistent item, because opening a lower tab stores it and so runs the
            // item checks: 5 units at 2 give goods and total of 10, and 12 % ICMS on that is 1.2.
            // CFOP and the rest come from the copied last item.
            for (auto [c, v] : std::initializer_list<std::pair<const char*, double>>{
                     {"CODIGO_MATERIAL", 136302}, {"CODIGO_ALMOXARIFADO", 136602}, {"QUANTIDADE_CONVERSAO", 5},
                     {"QUANTIDADE_UND", 5}, {"VALOR_UNITARIO_ITEM", 2}, {"VALOR_MERCADORIA", 10}, {"VALOR_TOTAL", 10},
                     {"ICMS", 12}, {"VALOR_ICMS_NFE", 1.2}, {"CODIGO_BASE_CREDITO", 1}, {"CODIGO_TIPO_CREDITO", 1}})
                F(e, c)->SetAsFloat(v);
            F(e, "CODIGO_UNIDADE_MEDIDA")->SetAsString(Q("UN"));
            F(e, "SITUACAO_TRIBUTARIA_IPI")->SetAsString(Q("49"));
            F(e, "SITUACAO_TRIBUTARIA_PIS")->SetAsString(Q("70"));
            e.TS_Importacao->SetTabVisible(true);
            e.TabSheet2->SetTabVisible(true);
            // Two lower tabs are made visible and the other one is made active first, so that
            // choosing TS_Importacao is a real change of tab and its handlers run.
            e.PageControl1->SetActivePage(e.TabSheet2);
            EXPECT_TRUE(ui.robot.SelectTab(e.TS_Importacao).Ok()) << ui.Failures().join(u'\n').toStdString();
            // The insert has become an edit: the item was posted and reopened for typing. The
            // count taken from the database is one higher while the editor is still open.
            EXPECT_EQ(e.MainTable->State(), dsEdit);
            EXPECT_EQ(e.Q_LoteValidade->Tag(), 1);
            EXPECT_EQ(Valor(itens).toInt(), antes.toInt() + 1);
            SaiSemGravar(e);
        });
    });
    // The stored item survives the No, so it is removed by hand. Its tax rows go first, and the
    // item is recognised by material and the quantity 5 given above.
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301 AND codigo_material = 136302 "
          "AND quantidade_conversao = 5"));
}

// The item has 10 stock units while its only filled batch is one box of 12. Closing compares the
// two in stock units, so it is refused until the item's quantity is 12, and only then is the batch
// list tidied up.
TEST_F(EditorItem, ABatchTotalInStockUnitsMustMatchTheStockQuantityBeforeTheEditorCloses) {
    Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida) "
          "VALUES (136691, 136605, 'Bandeja de Isopor - Caixa', 'CX')"));
    // This factor turns the batch's quantity of 1 in CX into 12 stock units. A comparison of the
    // raw numbers would see 1 against 10 instead.
    Run(Q("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (136605, 'CX', 12)"));
    Run(Q("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
          "quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario_item, valor_unitario, "
          "valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, "
          "situacao_tributaria_pis, situacao_tributaria_cofins, icms) VALUES (136691, 136301, 136605, 136601, 10, 10, 10, 'UN', 1, 1, "
          "10, 10, 1102, '000', 50, 50, 50, 12)"));
    // One box of 12, an empty row (removed when the editor closes) and one with no quantity yet (kept).
    Run(Q("INSERT INTO kaldo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, codigo_material, sequencial_produto, "
          "quantidade) VALUES (136691, 136691, 136605, 136691, 1), (136692, 136691, 136605, 136605, 0), (136693, 136691, 136605, 136605, NULL)"));
    NaNota(136301, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("SEQUENCIAL_ITEM_ENTRADA"), 136691));
        // NoEditor works with record numbers, so the row found by its key is handed over through
        // RecNo.
        NoEditor(d, d.Q_Item_Entrada->RecNo(), [&](Editor& e) {
            EXPECT_TRUE(e.TabLoteValidade->TabVisible());
            // The batch total is already converted: 1 box × 12. The rows with 0 and with NULL add
            // nothing to it.
            EXPECT_EQ(e.Q_TotalLote->FieldByName(Q("QUANTIDADE"))->AsFloat(), 12);
            ui.ExpectMessage(mtError, Q("Quantidade da Nota divergente da Quantidade do Lote!"));
            EXPECT_TRUE(ui.robot.Click(e.B_Sair).Aborted());
            EXPECT_TRUE(e.Showing());
            EXPECT_EQ(e.MainTable->State(), dsEdit);
            // Brings the item into line with the batches, 12 = 12, so the closing can go on. The
            // save question is answered No, so this quantity is not stored.
            F(e, "QUANTIDADE_UND")->SetAsFloat(12);
            SaiSemGravar(e);
        });
    });
    // Tells 0 from NULL: the batch with quantity 0 was deleted on closing, the one still without a
    // quantity was kept for later. Both the tidying and its commit happen although the item itself
    // was not saved.
    EXPECT_EQ(Valor(Q("SELECT string_agg(id_lote_validade::text, ',' ORDER BY id_lote_validade) FROM kaldo_mat.lote_validade "
                      "WHERE sequencial_item_entrada = 136691")),
              Q("136691,136693"));
    Run(Q("DELETE FROM kaldo_mat.lote_validade WHERE sequencial_item_entrada = 136691"));
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136691"));
    Run(Q("DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_material = 136605"));
    Run(Q("DELETE FROM kaldo_ven.produto WHERE sequencial_produto = 136691"));
}

// Opening the batch tab on an item without batches creates the first one. The test wants it stored
// independently of the item, so it opens a transaction of its own around the tab change and rolls
// it back afterwards.
TEST_F(EditorItem, TheBatchTabGeneratesTheFirstBatchesAndCommitsThemEvenWhenTheItemIsThenCancelled) {
    Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida, quantidade_caixa) "
          "VALUES (136691, 136605, 'Bandeja - Caixa', 'CX', 12), (136692, 136605, 'Bandeja - Unidade', 'UN', 1)"));
    Run(Q("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
          "quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario_item, valor_unitario, "
          "valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, "
          "situacao_tributaria_pis, situacao_tributaria_cofins, icms) VALUES (136691, 136301, 136605, 136601, 10, 10, 10, 'UN', 1, 1, "
          "10, 10, 1102, '000', 50, 50, 50, 12)"));
    const QString lotes = Q("SELECT string_agg(sequencial_produto::text || ':' || quantidade::text, ',') FROM kaldo_mat.lote_validade "
                            "WHERE sequencial_item_entrada = 136691");
    NaNota(136301, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("SEQUENCIAL_ITEM_ENTRADA"), 136691));
        NoEditor(d, d.Q_Item_Entrada->RecNo(), [&](Editor& e) {
            // If the tab only wrote inside the open transaction, the Rollback below would remove
            // the new batch. Finding it afterwards proves that the tab committed.
            db->StartTransaction();
            e.TS_Importacao->SetTabVisible(true);
            // Another tab is made active first; selecting a tab that is already in front would not
            // fire the change that generates the batches.
            e.PageControl1->SetActivePage(e.TS_Importacao);
            EXPECT_TRUE(ui.robot.SelectTab(e.TabLoteValidade).Ok());
            EXPECT_TRUE(e.DBGrid2->Enabled());
            EXPECT_TRUE(e.b_AdicionaLote->Enabled());
            EXPECT_EQ(e.Q_LoteValidade->RecordCount(), 1);
            db->Rollback();
            // Of the material's two products the one in the stock unit UN gets the batch, with
            // quantity 0 for the user to fill in. The CX product gets none.
            EXPECT_EQ(Valor(lotes), Q("136692:0"));
            // The empty batch is dropped when the editor closes on a matching total.
            F(e, "QUANTIDADE_UND")->SetAsFloat(0);
            SaiSemGravar(e);
        });
    });
    EXPECT_EQ(Valor(lotes), QString());
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136691"));
    Run(Q("DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (136691, 136692)"));
}

// On closing, assets of the item are given the cost objects of its locations, as many to each
// location as its quantity says. Assets are taken by id_bem and locations by id_localizacao_bem;
// the test data is stored in a different order on purpose, so neither insertion order nor asset
// code gives the right result.
TEST_F(EditorItem, TheClosingHandsTheAssetsOutToTheCostObjectsOfTheirLocationsInOrder) {
    const QString item = Valor(Q("SELECT min(sequencial_item_entrada) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A' "
          "WHERE sequencial_categoria_entrada = 136001"));
    // The location grid lists only rows of a known cost object.
    Run(Q("INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (11, 'Objeto 11'), (22, 'Objeto 22') "
          "ON CONFLICT DO NOTHING"));
    // codigo_bem runs 1, 2, 3 over the ids 136693, 136691, 136692. Handing out by code would put
    // object 11 on asset 136693 in the first case instead of on 136691.
    Run(Q("INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, sequencial_item_entrada) VALUES (136693, 1, 'Bem 3', %1), "
          "(136691, 2, 'Bem 1', %1), (136692, 3, 'Bem 2', %1)")
            .arg(item));
    struct Caso {
        // `primeira` is the quantity for object 11 and `segunda` the one for object 22. Places 1 +
        // 2 fit the three assets exactly: 11, 22, 22. Places 2 + 2 are one too many: 11, 11, 22,
        // and the last place stays unused.
        int primeira, segunda;
        const char* objetos;   // of the assets 136691..136693
    } casos[] = {{1, 2, "11,22,22"}, {2, 2, "11,11,22"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.objetos);
        // Objects from the previous case are cleared, otherwise a closing that handed out nothing
        // could still pass. The locations are replaced as well, again with the higher key stored
        // first.
        Run(Q("UPDATE kaldo_fis.bem SET codigo_objeto_custo = NULL WHERE id_bem BETWEEN 136691 AND 136693"));
        Run(Q("DELETE FROM kaldo_fis.localizacao_bem WHERE id_localizacao_bem BETWEEN 136691 AND 136692"));
        Run(Q("INSERT INTO kaldo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) "
              "VALUES (136692, %1, 22, %3), (136691, %1, 11, %2)")
                .arg(item)
                .arg(c.primeira)
                .arg(c.segunda));
        NaNota(136301, [&](Detalhe& d) {
            NoEditor(d, 1, [&](Editor& e) {
                EXPECT_TRUE(e.TabSheet1->TabVisible());
                EXPECT_TRUE(e.TabSheet9->TabVisible());
                // One click on the exit button raises two questions. This one, about the sum of
                // the locations differing from the quantity bought, comes first and is answered
                // Yes; the save question queued by SaiSemGravar follows.
                ui.ExpectConfirm(Q("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                   "quantidade Compra do Item da Nota! Deseja continuar?"),
                                 mrYes);
                SaiSemGravar(e);
            });
        });
        // Read after the note was left without saving, so the hand-out must have been stored by
        // the closing itself.
        EXPECT_EQ(Valor(Q("SELECT string_agg(codigo_objeto_custo::text, ',' ORDER BY id_bem) FROM kaldo_fis.bem "
                          "WHERE id_bem BETWEEN 136691 AND 136693")),
                  Q(c.objetos));
    }
    Run(Q("DELETE FROM kaldo_fis.localizacao_bem WHERE id_localizacao_bem BETWEEN 136691 AND 136692"));
    Run(Q("DELETE FROM kaldo_fis.bem WHERE id_bem BETWEEN 136691 AND 136693"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET controle_patrimonial = 0, operacao_controle_patrimonial = NULL "
          "WHERE sequencial_categoria_entrada = 136001"));
}

// Checks the height for both layouts and how the window is held inside the screen, by AjustaForm
// when it is laid out and by WMMove when it is moved.
TEST_F(EditorItem, TheWindowIsTallWithALowerTabAndKeepsToTheScreen) {
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            // The editor takes the screen size from this function when one is set, so the expected
            // positions do not depend on the machine's monitor.
            e.TamanhoTela = [] { return QSize(1280, 800); };
            for (TTabSheet* t : {e.TabSheet2, e.TabLoteValidade, e.TabSheet1, e.TS_Importacao}) t->SetTabVisible(false);
            e.AjustaForm();
            EXPECT_EQ(e.Height(), 515);
            e.TS_Importacao->SetTabVisible(true);
            // At top 10 the tall window ends at 752 and still fits, so only the height is judged
            // here and no repositioning mixes in.
            e.SetTop(10);
            e.AjustaForm();
            EXPECT_EQ(e.Height(), 742);
            // At the bottom the two callers differ: AjustaForm leaves 30 pixels free, 800 - 742 -
            // 30 = 28, while a move may go down to the edge, 800 - 742 = 58. Negative positions
            // become 0, and a window past the right edge is pulled back to 1280 minus its width.
            struct Caso {
                int left, top;
                bool mover;   // WMMove, else AjustaForm
                int leftFica, topFica;
            } casos[] = {
                {-10, -5, false, 0, 0},
                {1000, 10, false, 1280 - e.Width(), 10},
                {10, 500, false, 10, 800 - 742 - 30},
                {10, 500, true, 10, 800 - 742},
                {-3, -3, true, 0, 0},
                {400, 20, true, 1280 - e.Width(), 20},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.left * 1000 + c.top);
                e.SetLeft(c.left);
                e.SetTop(c.top);
                if (c.mover) e.WMMove();
                else e.AjustaForm();
                EXPECT_EQ(e.Left(), c.leftFica);
                EXPECT_EQ(e.Top(), c.topFica);
            }
            // The hook is taken off before the editor closes, so the fixed screen size does not
            // stay on the editor object.
            e.TamanhoTela = nullptr;
            SaiSemGravar(e);
        });
    });
}

// Drives verifica_situacao, whose arguments are the ICMS, IPI and PIS/COFINS situations, the
// question flag and an array saying which bases and values may be recomputed. Each block opens the
// note afresh, so no block depends on the fields left by another; database settings are put back
// after each block.
TEST_F(EditorItem, TheTaxSituationsSwitchTheTabsAndRecomputeOnlyWhatTheFlagsAllow) {
    // CST 090 is needed with type 3 and deferral. If the demo already has it the insert does
    // nothing, and the delete at the end of the test removes it in either case.
    Run(Q("INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento) "
          "VALUES ('090', 'Outras', 3, 1) ON CONFLICT DO NOTHING"));
    using A = Editor::TAtualiza;
    // The array is indexed by the TAtualiza values and starts all false, so only the named steps
    // are allowed. Passing an empty {} instead means that only the switching of edits and tabs may
    // run.
    auto flags = [](std::initializer_list<A> quais) {
        std::array<bool, Editor::kAtualizaCount> a{};
        for (A q : quais) a[q] = true;
        return a;
    };
    const auto todas = flags({A::atualiza_base, A::atualiza_valor_imposto, A::atualiza_base_ipi, A::atualiza_valor_ipi,
                              A::atualiza_base_pis_cofins, A::atualiza_base_iss, A::atualiza_valor_pis, A::atualiza_valor_cofins,
                              A::atualiza_valor_iss, A::atualiza_valor_desoneracao});
    // Runs `caso` on the first item of note 136301 in the editor.
    auto noItem = [&](std::function<void(Detalhe&, Editor&)> caso) {
        NaNota(136301, [&](Detalhe& d) {
            NoEditor(d, 1, [&](Editor& e) {
                caso(d, e);
                SaiSemGravar(e);
            });
        });
    };
    // A picture of the tax fields as text. Comparing strings also tells an emptied field from one
    // holding 0, which a comparison of numbers would miss.
    auto fotografia = [](Editor& e) {
        QStringList r;
        for (const char* c : {"ICMS", "REDUCAO_ICMS", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_IPI", "VALOR_IPI_NFE",
                              "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PERCENTUAL_PIS",
                              "BASE_CALCULO_ISS", "VALOR_ISS", "codigo_tipo_tributacao", "CREDITA_ICMS", "CREDITA_IPI"})
            r << F(e, c)->AsString();
        return r;
    };
    {
        SCOPED_TRACE("a closed note changes nothing");
        noItem([&](Detalhe& d, Editor& e) {
            const QStringList antes = fotografia(e);
            // The note is closed only after the editor is open and opened again before the script
            // ends. Without the second change the editor would leave without the question that
            // SaiSemGravar expects.
            d.MainTable->FieldByName(Q("SITUACAO"))->SetAsString(Q("F"));
            e.sit_trib_New = Q("040");
            e.verifica_situacao(Q("040"), Q("49"), Q("70"), true, todas);
            EXPECT_EQ(fotografia(e), antes);
            d.MainTable->FieldByName(Q("SITUACAO"))->SetAsString(Q("A"));
        });
    }
    {
        SCOPED_TRACE("taxed to untaxed ICMS");
        noItem([&](Detalhe&, Editor& e) {
            EXPECT_EQ(F(e, "codigo_tipo_tributacao")->AsInteger(), 1);
            // A value that no longer fits the new situation. With only atualiza_valor_imposto
            // allowed, it must be recomputed at rate 0 and so become 0.
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(120);
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("040"));
            e.verifica_situacao(Q("040"), Q("50"), Q("50"), false, flags({A::atualiza_valor_imposto}));
            EXPECT_EQ(F(e, "ICMS")->AsFloat(), 0);
            EXPECT_EQ(F(e, "REDUCAO_ICMS")->AsFloat(), 0);
            EXPECT_FALSE(e.DBEdit16->Enabled());
            // Computed with the stored type 1 at rate 0, then the new type is kept.
            EXPECT_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), 0);
            EXPECT_EQ(F(e, "codigo_tipo_tributacao")->AsInteger(), 2);
        });
    }
    {
        SCOPED_TRACE("special category, CST 090, rate 12 and half deferred");
        // The category flag changes how CST 090 is treated, and it has to be stored before the
        // note is opened. It is put back right after the block because later blocks use the same
        // category.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET nota_transferencia_icms = 1 WHERE sequencial_categoria_entrada = 136001"));
        noItem([&](Detalhe&, Editor& e) {
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("090"));
            F(e, "codigo_tipo_tributacao")->SetAsInteger(3);
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1000);
            F(e, "ICMS_DIFERIDO")->SetAsFloat(50);
            // The rate is given through the editor's variable and not through the field; the
            // expectation of 12 in ICMS shows that the call writes it there. The value is then
            // 1000 × 12 % = 120, of which 50 % is deferred, leaving 60.00.
            e.aliq_New = 12;
            e.verifica_situacao(Q("090"), Q("50"), Q("50"), false, flags({A::atualiza_valor_imposto}));
            EXPECT_EQ(F(e, "ICMS")->AsFloat(), 12);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), 60.00);
            EXPECT_TRUE(e.edtIcmsDiferido->Enabled());
            // Leaving the rate of a transfer category's CST 090 opens the base and its release again.
            e.DBEdit43->SetEnabled(false);
            e.chkLiberadaBaseICMS->SetEnabled(false);
            // Old and current rate are equal, so nothing needs recomputing. The base edit and its
            // box were just disabled by hand, and the exit must enable them even without a change
            // of rate.
            e.aliq_Old = 12;
            e.DBEdit4Exit(e.DBEdit4);
            EXPECT_TRUE(e.DBEdit43->Enabled());
            EXPECT_TRUE(e.chkLiberadaBaseICMS->Enabled());
        });
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET nota_transferencia_icms = 0 WHERE sequencial_categoria_entrada = 136001"));
    }
    {
        SCOPED_TRACE("the DIFAL base and its release box follow an out-of-state nature, colours included");
        const TColor inativa = static_cast<TColor>(0x8000000B);   // the inactive-border colour
        noItem([&](Detalhe&, Editor& e) {
            // 2102 is an entry from another state and 1102 one from the company's own. Both go
            // through the same open editor, so the second round also shows that the DIFAL controls
            // are switched off again.
            for (const auto& [natureza, liga] : {std::pair{2102, true}, std::pair{1102, false}}) {
                SCOPED_TRACE(natureza);
                F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(natureza);
                // Starts from a colour that neither outcome uses; a box that was merely left alone
                // would be found out.
                e.CKLIBERABASEDIF->SetColor(clYellow);
                e.verifica_situacao(Q("000"), Q("50"), Q("50"), false, {});
                // The edit and the box have different types, and an initializer list needs one
                // common type, hence the casts to TWinControl.
                for (TWinControl* c : {static_cast<TWinControl*>(e.DBEditBASEDIFERENCIAL), static_cast<TWinControl*>(e.CKLIBERABASEDIF)}) {
                    EXPECT_EQ(c->Enabled(), liga) << c->Name().toStdString();
                    EXPECT_EQ(c->Color(), liga ? clWindow : inativa) << c->Name().toStdString();
                }
            }
        });
    }
    {
        SCOPED_TRACE("CIAP credit on the note");
        noItem([&](Detalhe& d, Editor& e) {
            d.MainTable->FieldByName(Q("CREDITO_CIAP"))->SetAsInteger(1);
            d.MainTable->FieldByName(Q("DESPESAS_ACESSORIAS"))->SetAsFloat(100);
            F(e, "VALOR_FRETE")->SetAsFloat(10);
            // With CIAP credit on the note the ICMS fields must stay as they are even though all
            // flags are set, so their text is kept for comparison. The other bases are recomputed:
            // the item's freight of 10 goes in and the note's 100 of expenses stays out.
            const QString icms = F(e, "VALOR_ICMS_NFE")->AsString(), base = F(e, "BASE_CALCULO_ICMS")->AsString();
            e.verifica_situacao(Q("000"), Q("50"), Q("50"), false, todas);
            EXPECT_EQ(F(e, "VALOR_ICMS_NFE")->AsString(), icms);
            EXPECT_EQ(F(e, "BASE_CALCULO_ICMS")->AsString(), base);
            // Goods plus freight, without the note's expense share.
            EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_PIS")->AsFloat(), F(e, "VALOR_MERCADORIA")->AsFloat() + 10);
            EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_IPI")->AsFloat(), F(e, "VALOR_MERCADORIA")->AsFloat() + 10);
            d.MainTable->FieldByName(Q("CREDITO_CIAP"))->SetAsInteger(0);
            d.MainTable->FieldByName(Q("DESPESAS_ACESSORIAS"))->SetAsFloat(0);
        });
    }
    {
        SCOPED_TRACE("COFINS base, PIS/COFINS type 2, pergunta");
        noItem([&](Detalhe&, Editor& e) {
            // Without an ICMS on the NF-e the COFINS base is made equal to the PIS base, so 900
            // turns into 1000 and the value is 76.00. With 120 there, the 900 is respected and the
            // value is 68.40. PIS is 16.50 both times.
            for (double destacado : {0.0, 120.0}) {
                F(e, "BASE_CALCULO_PIS")->SetAsFloat(1000);
                F(e, "BASE_CALCULO_COFINS")->SetAsFloat(900);
                F(e, "ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
                F(e, "ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(7.6);
                F(e, "VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(destacado);
                e.verifica_situacao(Q("000"), Q("50"), Q("50"), false, flags({A::atualiza_valor_pis, A::atualiza_valor_cofins}));
                const double cofins = destacado == 0 ? 1000 : 900;
                EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_COFINS")->AsFloat(), cofins) << destacado;
                EXPECT_NEAR(F(e, "VALOR_PIS_NFE")->AsFloat(), 16.5, 1e-9);
                EXPECT_NEAR(F(e, "VALOR_COFINS_NFE")->AsFloat(), cofins * 7.6 / 100, 1e-9);
            }
            F(e, "VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(0);
            // Situation 70 empties the PIS and COFINS rates and values although no flag allows a
            // recomputation. The flags restrain computing, not the clearing that an untaxed
            // situation brings.
            e.verifica_situacao(Q("000"), Q("50"), Q("70"), false, {});
            for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
                EXPECT_EQ(F(e, c)->AsFloat(), 0) << c;
            // The question flag changes nothing.
            e.verifica_situacao(Q("000"), Q("50"), Q("50"), false, todas);
            const QStringList semPergunta = fotografia(e);
            e.verifica_situacao(Q("000"), Q("50"), Q("50"), true, todas);
            EXPECT_EQ(fotografia(e), semPergunta);
        });
    }
    {
        SCOPED_TRACE("a changed IPI CST resets the five stock credits");
        Run(Q("UPDATE kaldo_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 1 WHERE codigo_situacao_pis_cofins = '50'"));
        noItem([&](Detalhe&, Editor& e) {
            // Every box starts in the state opposite to or independent of the result: ICMS off,
            // the others on. After the reset ICMS is on, IPI and ICMS ST are off, and PIS and
            // COFINS are on with CST 50 marked as entering the average cost.
            for (TDBCheckBox* c : {e.cbIcms, e.cbIpi, e.cbPis, e.cbCofins, e.CBICMSST}) c->SetChecked(c != e.cbIcms);
            // The reset is triggered by old and new IPI situation being different, 50 against 49.
            e.sitTribIPIOld = Q("50");
            e.sitTribIPINew = Q("49");
            e.verifica_situacao(Q("000"), Q("49"), Q("50"), false, {});
            EXPECT_TRUE(e.cbIcms->Checked());
            EXPECT_FALSE(e.CBICMSST->Checked());
            EXPECT_FALSE(e.cbIpi->Checked());
            EXPECT_TRUE(e.cbPis->Checked());
            EXPECT_TRUE(e.cbCofins->Checked());
            EXPECT_EQ(F(e, "CREDITA_ICMS")->AsInteger(), 1);
            EXPECT_EQ(F(e, "CREDITA_IPI")->AsInteger(), 0);
            EXPECT_EQ(F(e, "CREDITA_PIS")->AsInteger(), 1);
            // The call ends by making the old situation equal to the new one. That is why the
            // second call, with the same arguments, sees no change and leaves the box ticked by
            // hand.
            EXPECT_EQ(e.sitTribIPIOld, Q("49"));
            // Unchanged situations leave the boxes alone.
            e.cbIpi->SetChecked(true);
            e.verifica_situacao(Q("000"), Q("49"), Q("50"), false, {});
            EXPECT_TRUE(e.cbIpi->Checked());
        });
        Run(Q("UPDATE kaldo_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 0 WHERE codigo_situacao_pis_cofins = '50'"));
    }
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '090'"));
}

// Uses real clicks, since the recomputation belongs to the user's click. Each section plants a
// value the computation cannot give, then unticks the box and looks for the computed one.
TEST_F(EditorItem, AReleasedTaxValueIsTypedAndUncheckingItByAClickRecomputesIt) {
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            // Without an ICMS CST the box will not stay checked.
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->Clear();
            // The click itself succeeds, yet the box is unticked again by the time it ends,
            // because there is no situation to compute a value from. The value edit stays
            // read-only.
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoICMS).Ok());
            EXPECT_FALSE(e.chkLiberadoICMS->Checked());
            EXPECT_TRUE(e.DBEdit44->ReadOnly());
            // A taxed CST: checked, the value is typed; a click off recomputes it from base and rate.
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("000"));
            F(e, "ICMS")->SetAsFloat(12);
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1000);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoICMS).Ok());
            EXPECT_TRUE(e.chkLiberadoICMS->Checked());
            EXPECT_EQ(F(e, "LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 1);
            EXPECT_FALSE(e.DBEdit44->ReadOnly());
            EXPECT_EQ(e.DBEdit44->Color(), kLiberado);
            // One cent away from 1000 × 12 % = 120.00. After the box is unticked, 120.00 shows
            // that the value was recomputed and not just locked.
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(119.99);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoICMS).Ok());
            EXPECT_EQ(F(e, "LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 0);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), 120.00);
            EXPECT_TRUE(e.DBEdit44->ReadOnly());
            // The base box: checking frees the base; a click off unchecks the value box and recomputes the base.
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoICMS).Ok());
            // The value box is ticked once more beforehand so that its withdrawal by the base box
            // can be seen: a freed base means a value typed on the old base no longer counts.
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadaBaseICMS).Ok());
            EXPECT_FALSE(e.chkLiberadoICMS->Checked());
            EXPECT_FALSE(e.DBEdit43->ReadOnly());
            // A base of 500 lasts only while it is released. Unticking the box returns it to the
            // goods value, clears the manual mark and brings the ICMS value to 12 % of that base
            // in the same click.
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(500);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadaBaseICMS).Ok());
            EXPECT_EQ(F(e, "TRIBUTACAO_ALTERADA_MANUAL")->AsInteger(), 0);
            EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_ICMS")->AsFloat(), F(e, "VALOR_MERCADORIA")->AsFloat());
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), F(e, "VALOR_MERCADORIA")->AsFloat() * 12 / 100);
            // COFINS off while PIS stays on: only the COFINS value is recomputed, both flags follow their boxes.
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet13).Ok());
            F(e, "BASE_CALCULO_PIS")->SetAsFloat(1000);
            F(e, "BASE_CALCULO_COFINS")->SetAsFloat(1000);
            F(e, "ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
            F(e, "ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(7.6);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoPIS).Ok());
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoCOFINS).Ok());
            // Planted values 1 and 2 while both boxes are ticked. Only COFINS is then unticked: it
            // becomes 1000 × 7.6 % = 76, while the typed PIS of 1 and its flag must survive.
            F(e, "VALOR_PIS_NFE")->SetAsFloat(1);
            F(e, "VALOR_COFINS_NFE")->SetAsFloat(2);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoCOFINS).Ok());
            EXPECT_EQ(F(e, "LIBERADO_VALOR_PIS_NFE1")->AsInteger(), 1);
            EXPECT_EQ(F(e, "LIBERADO_VALOR_COFINS_NFE1")->AsInteger(), 0);
            EXPECT_EQ(F(e, "VALOR_PIS_NFE")->AsFloat(), 1);
            EXPECT_NEAR(F(e, "VALOR_COFINS_NFE")->AsFloat(), 76, 1e-9);
            // ISS at rate 0: the box unchecks itself.
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet14).Ok());
            F(e, "BASE_CALCULO_ISS")->SetAsFloat(1000);
            // Base 1000 with rate 0 has no value worth releasing, the same rule that
            // HabilitaValorLiberadoISS applies, so the click does not hold.
            F(e, "ALIQUOTA_ISS")->SetAsFloat(0);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoISS).Ok());
            EXPECT_FALSE(e.chkLiberadoISS->Checked());
            EXPECT_TRUE(e.edtVALOR_ISS->ReadOnly());
            SaiSemGravar(e);
        });
    });
}

// Calls the item's arithmetic directly: goods value from quantity, price and discount, unit value
// back from goods, and the item total. Passing nullptr as sender is accepted by all three.
TEST_F(EditorItem, TheGoodsValueUnitValueAndTotalFollowQuantityPriceAndDiscount) {
    // Both amounts are exact halves in binary, so they show the rule: the tie goes to the even
    // cent, 0.12 downward and 0.38 upward. Rounding halves up would give 0.13 for the first.
    EXPECT_DOUBLE_EQ(Editor::RedondaValores(2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(Editor::RedondaValores(2, 0.375), 0.38);
    Run(Q("INSERT INTO kaldo_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel) "
          "VALUES (1364, 7, 70)"));
    // Group 7 and family 70 match the fuel parameters stored just above for company 1364. The
    // first item of the note uses this material and must be recognised as fuel; the second item
    // must not.
    Run(Q("UPDATE kaldo_mat.material SET codigo_grupo = 7, codigo_familia = 70 WHERE codigo_material = 136302"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            // 3 × 10.50 = 31.50 without discount, and 10 % off makes 28.35. The discount amount
            // and the discount percentage are set to 0 in turn, so only one of them acts at a
            // time.
            F(e, "QUANTIDADE_CONVERSAO")->SetAsFloat(3);
            F(e, "VALOR_UNITARIO_ITEM")->SetAsFloat(10.5);
            F(e, "VALOR_DESCONTO_ITEM")->SetAsFloat(0);
            F(e, "PERCENTUAL_DESCONTO_ITEM")->SetAsFloat(0);
            e.Valor_Total_Item(nullptr);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_MERCADORIA")->AsFloat(), 31.50);
            F(e, "PERCENTUAL_DESCONTO_ITEM")->SetAsFloat(10);
            e.Valor_Total_Item(nullptr);
            EXPECT_NEAR(F(e, "VALOR_MERCADORIA")->AsFloat(), 28.35, 1e-9);
            F(e, "PERCENTUAL_DESCONTO_ITEM")->SetAsFloat(0);
            // 32 is more than the 31.50 of goods. After the warning the discount amount is reset
            // to 0 and the goods value is computed again without it, so no negative value is left
            // behind.
            F(e, "VALOR_DESCONTO_ITEM")->SetAsFloat(32);
            ui.ExpectMessage(mtWarning, Q("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."));
            e.Valor_Total_Item(nullptr);
            EXPECT_EQ(F(e, "VALOR_DESCONTO_ITEM")->AsFloat(), 0);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_MERCADORIA")->AsFloat(), 31.50);
            // The unit value from the goods value, only while it is empty; no quantity leaves it alone.
            F(e, "VALOR_MERCADORIA")->SetAsFloat(900);
            F(e, "PERCENTUAL_DESCONTO_ITEM")->SetAsFloat(10);
            F(e, "QUANTIDADE_CONVERSAO")->SetAsFloat(10);
            // 0 counts as an empty unit value, so it may be derived. The discount is taken out
            // first: 900 is 90 % of 1000, and 1000 / 10 units gives 100.
            F(e, "VALOR_UNITARIO_ITEM")->SetAsFloat(0);
            e.Valor_Unitario_Item(nullptr);
            EXPECT_NEAR(F(e, "VALOR_UNITARIO_ITEM")->AsFloat(), 100, 1e-9);
            F(e, "VALOR_UNITARIO_ITEM")->SetAsFloat(0);
            // With quantity 0 there is nothing to divide by, and the unit value must stay 0.
            F(e, "QUANTIDADE_CONVERSAO")->SetAsFloat(0);
            e.Valor_Unitario_Item(nullptr);
            EXPECT_EQ(F(e, "VALOR_UNITARIO_ITEM")->AsFloat(), 0);
            // The item total and its history.
            F(e, "VALOR_IPI")->SetAsFloat(45);
            F(e, "VALOR_ICMS_ST")->SetAsFloat(5);
            // A recognisable previous total. Valor_Total moves it into old_total_item and puts the
            // new sum there: 900 goods + 45 IPI + 5 ICMS ST = 950.
            e.new_total_item = 7;
            e.Valor_Total(nullptr);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_TOTAL")->AsFloat(), 950);
            EXPECT_EQ(e.old_total_item, 7);
            EXPECT_EQ(e.new_total_item, 950);
            EXPECT_TRUE(e.MaterialFamiliaCombustivel());
            F(e, "VALOR_ICMS_ST")->SetAsFloat(0);
            SaiSemGravar(e);
        });
        NoEditor(d, 2, [&](Editor& e) {
            EXPECT_FALSE(e.MaterialFamiliaCombustivel());
            SaiSemGravar(e);
        });
    });
    Run(Q("UPDATE kaldo_mat.material SET codigo_grupo = NULL, codigo_familia = NULL WHERE codigo_material = 136302"));
    Run(Q("DELETE FROM kaldo_fro.parametro_empresa WHERE codigo_empresa = 1364"));
}

// Follows the CFOP edit through acceptance, refusal by state and refusal by credit setup, then the
// CFOP search, and last the ICMS situation edit. The two demo CFOPs get their natures changed for
// this and are put back from the copies taken first.
TEST_F(EditorItem, TheCfopMustFitTheNotesStatesAndBringsItsCreditsAndACstChangeResetsTheIcmsRelease) {
    const QString natureza = Q("SELECT COALESCE(tipo_natureza, '') FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = %1");
    // NULL is read as an empty string here, and the loop at the end turns an empty string into
    // NULL again, so the original column content is restored in both cases.
    const QString antes1102 = Valor(natureza.arg(1102)), antes2102 = Valor(natureza.arg(2102));
    Run(Q("UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = 'FE' WHERE codigo_natureza_operacao = 2102"));
    Run(Q("UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = 'DE' WHERE codigo_natureza_operacao = 1102"));
    // A third entry CFOP linked to credit base 1 but given no credit type. It is the one that
    // later runs into the message about incomplete credit setup.
    Run(Q("INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, operacao, tipo_natureza) "
          "VALUES (2199, 'OUTRA ENTRADA', 'OUTRA ENTRADA', 'E', 'FE')"));
    Run(Q("INSERT INTO kaldo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 2199)"));
    Run(Q("INSERT INTO kaldo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Outra base')"));
    Run(Q("INSERT INTO kaldo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (2, 1102)"));
    NaNota(136301, [&](Detalhe& d) {
        TField* uf = d.MainTable->FieldByName(Q("UF_CLIENTE_FORNECEDOR"));
        const QString propria = d.MainTable->FieldByName(Q("UF_EMPRESA"))->AsString();
        uf->SetAsString(propria);
        NoEditor(d, 1, [&](Editor& e) {
            // Writes the CFOP and runs the exit handler with the edit as the focused control, as
            // when the user types a code and tabs on. The result tells whether the handler ended
            // normally or aborted.
            auto sai = [&](int cfop) {
                F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(cfop);
                return ui.robot.Run(e.DBEdit18, [&] { e.DBEdit18Exit(e.DBEdit18); });
            };
            // An unchanged CFOP keeps the item's credits; a changed one takes the CFOP's smallest.
            uf->SetAsString(propria);
            F(e, "CODIGO_BASE_CREDITO")->SetAsInteger(2);
            // Old and typed CFOP are both 1102, so base 2 chosen for the item must stay. Were this
            // taken as a change, the credits would be fetched again.
            e.Cfop_Old = 1102;
            EXPECT_TRUE(sai(1102).Ok());
            EXPECT_EQ(F(e, "CODIGO_BASE_CREDITO")->AsInteger(), 2);
            EXPECT_FALSE(e.tbDifal->TabVisible());
            // An outside-state CFOP for a supplier of the company's state.
            ui.ExpectMessage(mtError, Q("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"));
            EXPECT_TRUE(sai(2102).Aborted());
            // After the refusal the focus is on the CFOP edit again, so the user cannot go on with
            // a code that does not fit the states.
            EXPECT_EQ(e.ActiveControl(), e.DBEdit18);
            // With the supplier in another state the same 2102 is accepted, which shows that the
            // refusal depended on the states and not on the code. Its credit base and type, 1 and
            // 1, replace the 2 set by hand, and the DIFAL tab appears.
            uf->SetAsString(propria == Q("PR") ? Q("SC") : Q("PR"));
            EXPECT_TRUE(sai(2102).Ok());
            EXPECT_EQ(F(e, "CODIGO_BASE_CREDITO")->AsInteger(), 1);
            EXPECT_EQ(F(e, "CODIGO_TIPO_CREDITO")->AsInteger(), 1);
            // The CFOP's name lands in the item's description, which the label beside the edit shows.
            EXPECT_EQ(F(e, "DESCRICAO_NATUREZA_OPERACAO")->AsString(),
                      Valor(Q("SELECT MIN(nome) FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 2102")));
            EXPECT_FALSE(F(e, "DESCRICAO_NATUREZA_OPERACAO")->AsString().isEmpty());
            EXPECT_EQ(e.DBText5->DataField(), Q("DESCRICAO_NATUREZA_OPERACAO"));
            EXPECT_TRUE(e.tbDifal->TabVisible());
            // The search lists the entry CFOPs of the note's states only.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // 1102 has an in-state nature and must be absent while supplier and company are in
                // different states. The current CFOP is set to 1102 before the click, so the 2102
                // seen afterwards can only come from the choice.
                EXPECT_FALSE(p.Query->Locate(Q("Código"), 1102));
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 2102));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(1102);
            EXPECT_TRUE(ui.robot.Click(e.b_cfop).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "CODIGO_NATUREZA_OPERACAO")->AsInteger(), 2102);
            // A base without a type: the four credit fields go.
            ui.ExpectMessage(mtError, Q("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de "
                                        "Operação, para o CFOP 2199! Por favor, verifique!"));
            // Aborted after the message, and all four credit fields are emptied, so base and type
            // of the previous CFOP do not remain beside the refused one.
            EXPECT_TRUE(sai(2199).Aborted());
            for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                EXPECT_TRUE(F(e, c)->IsNull()) << c;
            // The ICMS CST takes digits only; a change clears the NF-e's ICMS and the release.
            for (Char tecla : {Char(u'a'), Char(u'-'), Char(u'5'), Char(8)}) {
                // The handler receives the key by reference and swallows it by setting it to 0. A
                // copy is passed so that the original can be compared: letters and the minus sign
                // are swallowed, digits and the backspace (8) pass.
                Char k = tecla;
                e.DBEdit20KeyPress(e.DBEdit20, k);
                EXPECT_EQ(k, (tecla == Char(u'5') || tecla == Char(8)) ? tecla : Char(0));
            }
            // Back to an in-state CFOP (the CFOP edit keeps the focus and checks it again when left).
            uf->SetAsString(propria);
            F(e, "CODIGO_NATUREZA_OPERACAO")->SetAsInteger(1102);
            F(e, "VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(15);
            e.chkLiberadoICMS->SetChecked(true);
            // The exit compares with this old situation. 000 to 040 is a change, so the release is
            // withdrawn, the NF-e's ICMS of 15 becomes 0 and the untaxed type 2 locks the rate
            // edit.
            e.sit_trib_Old = Q("000");
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("040"));
            EXPECT_TRUE(ui.robot.Run(e.DBEdit20, [&] { e.DBEdit20Exit(e.DBEdit20); }).Ok());
            EXPECT_FALSE(e.chkLiberadoICMS->Checked());
            EXPECT_EQ(F(e, "VALOR_ICMS_DESTACADO_NFE")->AsFloat(), 0);
            EXPECT_EQ(F(e, "DESCRICAO_SITUACAO_TRIBUTARIA")->AsString(), Q("Isenta"));
            EXPECT_EQ(e.V_CodigoTipoTributacao, 2);
            EXPECT_FALSE(e.DBEdit4->Enabled());
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_fis.base_credito_cfop WHERE codigo_natureza_operacao = 2199 OR codigo_base_credito = 2"));
    Run(Q("DELETE FROM kaldo_fis.base_credito_pis_cofins WHERE codigo_credito = 2"));
    Run(Q("DELETE FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 2199"));
    for (auto [cfop, antes] : {std::pair<int, QString>{1102, antes1102}, {2102, antes2102}})
        Run(Q("UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = NULLIF('%1', '') WHERE codigo_natureza_operacao = %2")
                .arg(antes)
                .arg(cfop));
}

// Shows the dialog twice, first with one group and then with all three, and measures the height of
// the second against the first. A carrier is put on the note to make sure that the supplier lines
// are not filled from it.
TEST_F(EditorItem, TheMissingRuleDialogShowsOnlyTheGroupsOfTheMissingRulesAndFitsThem) {
    // A code without a text gives an empty string, for 5 as for 0, and no error.
    EXPECT_EQ(TextoNaturezaEstabelecimento(3), Q("Operador Logístico"));
    EXPECT_EQ(TextoNaturezaEstabelecimento(5), QString());
    EXPECT_EQ(TextoEnquadramento(2), Q("Simples Nacional"));
    EXPECT_EQ(TextoEnquadramento(0), QString());
    // A note that goes by a carrier: the supplier lines still name the supplier.
    const QString transportadora = Valor(Q("SELECT coalesce(sequencial_transportadora::text, 'NULL') FROM kaldo_mat.nota_entrada "
                                           "WHERE sequencial_nota_entrada = 136301"));
    Run(Q("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social) VALUES (136391, 'Transportes Serra Azul')"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET sequencial_transportadora = 136391 WHERE sequencial_nota_entrada = 136301"));
    // Runs the restoring SQL in its destructor. The ASSERT further down leaves the test function
    // early, and the carrier must come off the note then as well.
    struct Restaura {
        std::function<void()> f;
        ~Restaura() { f(); }
    } restaura{[&] {
        Run(Q("UPDATE kaldo_mat.nota_entrada SET sequencial_transportadora = %1 WHERE sequencial_nota_entrada = 136301").arg(transportadora));
        Run(Q("DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora = 136391"));
    }};
    const QString categoria = Valor(Q("SELECT concat(n.sequencial_categoria_entrada, ' - ', c.descricao) FROM kaldo_mat.nota_entrada n "
                                      "JOIN kaldo_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada "
                                      "WHERE n.sequencial_nota_entrada = 136301"));
    const QString fornecedor = Valor(Q("SELECT concat(n.codigo_fornecedor, ' - ', f.razao_social) FROM kaldo_mat.nota_entrada n "
                                       "JOIN kaldo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
                                       "WHERE n.sequencial_nota_entrada = 136301"));
    // concat treats NULL as empty, so a supplier without a name would end in the separator. The
    // captions below would then be compared with an incomplete text, hence the check beforehand.
    ASSERT_FALSE(fornecedor.endsWith(Q(" - ")));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            // Height of the dialog with the IPI group alone, kept from the first round. In the
            // second round the height must grow by exactly the heights of the ICMS and PIS/COFINS
            // groups, with no gap for hidden ones.
            int alturaIpi = 0;
            for (auto [icms, ipi, pis] : {std::tuple{false, true, false}, std::tuple{true, true, true}}) {
                // A new dialog for each round, with item and note handed over before ChamaTela
                // shows it. It is freed and the global pointer set to null at the end of the
                // round, so nothing keeps pointing to the freed form.
                F_MsgRegraNaoLocalizada = new TF_MsgRegraNaoLocalizada(nullptr);
                F_MsgRegraNaoLocalizada->Item = e.MainTable;
                F_MsgRegraNaoLocalizada->Nota = d.MainTable;
                ui.ExpectModal<TF_MsgRegraNaoLocalizada>([&](TF_MsgRegraNaoLocalizada& m) {
                    EXPECT_EQ(m.Caption(), Q("ATENÇÃO"));
                    EXPECT_EQ(m.grpICMS->Visible(), icms);
                    EXPECT_EQ(m.grpIPI->Visible(), ipi);
                    EXPECT_EQ(m.grpPISCOFINS->Visible(), pis);
                    EXPECT_TRUE(m.lblMaterial->Caption().contains(Q("Caixa de Papelão 60x40")));
                    // The caption carries the code, the separator and at most 40 characters of the
                    // description. The offset of 3 is the length of the separator " - ".
                    EXPECT_EQ(m.lblCategoria->Caption(), Q("Categoria: ") + categoria.left(categoria.indexOf(Q(" - ")) + 3 + 40));
                    EXPECT_EQ(m.lblFornecedorIPI->Caption(), Q("Fornecedor: ") + fornecedor);
                    EXPECT_EQ(m.lblFornecedorPISCOFINS->Caption(), Q("Fornecedor: ") + fornecedor);
                    EXPECT_EQ(m.lblUFDestino->Caption(), Q("UF Destino: ") + d.MainTable->FieldByName(Q("UF_EMPRESA"))->AsString());
                    if (!icms) alturaIpi = m.ClientHeight();
                    else EXPECT_EQ(m.ClientHeight(), alturaIpi + m.grpICMS->Height() + m.grpPISCOFINS->Height());
                    ui.robot.Click(m.btnOK);
                });
                F_MsgRegraNaoLocalizada->ChamaTela(icms, ipi, pis);
                F_MsgRegraNaoLocalizada->Free();
                F_MsgRegraNaoLocalizada = nullptr;
            }
            SaiSemGravar(e);
        });
    });
}

// The rates are typed values as long as the situation stays the same, and company values once it
// changes. Both searches go through the real search window, and the old situation is set by hand
// before each to decide which of the two it is.
TEST_F(EditorItem, ThePisCofinsSearchWritesBothSituationsAndTheCompanysRatesOnlyOnAChange) {
    // Gives the company two distinct pairs of rates. With incidence 2 the cumulative pair 0.65 and
    // 3 has to be chosen; 1.65 and 7.6 would reveal the wrong one.
    Run(Q("UPDATE kaldo_fis.empresa SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65, "
          "aliq_cofins_cumulativo = 3, incidencia_trib_pis_cofins = 2 WHERE codigo_empresa = 1364"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            auto escolhe = [&](const char* cst) {
                ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                    ASSERT_TRUE(p.Query->Locate(Q("Código"), Q(cst)));
                    EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
                });
                EXPECT_TRUE(ui.robot.Click(e.b_sit_pis_cofins).Ok()) << ui.Failures().join(u'\n').toStdString();
            };
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet13).Ok());
            // Rates that belong to neither of the company's pairs. Still finding 2 for PIS after
            // the first search proves that it was not overwritten.
            F(e, "ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(2);
            F(e, "ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(9);
            // The same CST keeps the typed rates; the search writes both situations.
            e.sit_trib_pis_cofins_old = F(e, "SITUACAO_TRIBUTARIA_PIS")->AsString();
            escolhe("50");
            EXPECT_EQ(F(e, "SITUACAO_TRIBUTARIA_COFINS")->AsString(), Q("50"));
            EXPECT_EQ(F(e, "ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 2);
            // Another CST takes the company's (cumulative) rates.
            Run(Q("INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, "
                  "operacao) VALUES ('51', 'Crédito vinculado', 1, 'E')"));
            // The search will return 51, so this makes it a change. Both situations, both rates
            // and the shared description must then follow, and the PIS credit box is disabled.
            e.sit_trib_pis_cofins_old = Q("50");
            escolhe("51");
            EXPECT_EQ(F(e, "SITUACAO_TRIBUTARIA_PIS")->AsString(), Q("51"));
            EXPECT_EQ(F(e, "SITUACAO_TRIBUTARIA_COFINS")->AsString(), Q("51"));
            EXPECT_DOUBLE_EQ(F(e, "ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 0.65);
            EXPECT_DOUBLE_EQ(F(e, "ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), 3);
            EXPECT_EQ(F(e, "DESCRICAO_SITUACAO_PIS_COFINS")->AsString(), Q("Crédito vinculado"));
            EXPECT_FALSE(e.cbPis->Enabled());
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = '51'"));
    Run(Q("UPDATE kaldo_fis.empresa SET aliq_pis_nao_cumulativo = NULL, aliq_cofins_nao_cumulativo = NULL, aliq_pis_cumulativo = NULL, "
          "aliq_cofins_cumulativo = NULL, incidencia_trib_pis_cofins = NULL WHERE codigo_empresa = 1364"));
}

TEST_F(EditorItem, TheFirstVersionImportValuesTheCostOnTheGrossGoodsAndRefreshesTheDepreciationBase) {
    struct Corte {
        // Cutting goes toward zero, so -1.239 becomes -1.23 and not -1.24. 0.29 is the delicate
        // one: times 100 it is slightly below 29 in binary, and a plain cut would give 0.28.
        double x, fica;
    } cortes[] = {{1.239, 1.23}, {-1.239, -1.23}, {2.5, 2.5}, {0.29, 0.29}, {7, 7}};
    for (const Corte& c : cortes) EXPECT_DOUBLE_EQ(TruncaDuasCasas(c.x), c.fica) << c.x;
    NaNota(136301, [&](Detalhe& d) {
        // The note's discount and expenses would be shared out into the unit cost. With both at 0
        // the cost depends only on the item's own fields set below.
        for (const char* c : {"DESCONTOS", "DESPESAS_ACESSORIAS"}) d.MainTable->FieldByName(Q(c))->SetAsFloat(0);
        NoEditor(d, 1, [&](Editor& e) {
            for (auto [c, v] : std::initializer_list<std::pair<const char*, double>>{
                     {"VALOR_MERCADORIA", 90}, {"VALOR_DESCONTO_ITEM", 10}, {"QUANTIDADE_UND", 10}, {"VALOR_IPI", 0}, {"VALOR_FRETE", 0},
                     {"CREDITA_ICMS", 0}, {"CREDITA_IPI", 0}, {"CREDITA_PIS", 0}, {"CREDITA_COFINS", 0}, {"CREDITA_ICMS_ST", 0},
                     {"VALOR_DIFERENCIAL_ALIQUOTA", 0}, {"VALOR_BASE_DEPRECIACAO_BEM", 0}, {"VALOR_BASE_CIAP_BEM", 2}})
                F(e, c)->SetAsFloat(v);
            e.Valor_Unitario(nullptr);
            // The editor's own computation uses the net goods value, 90 / 10 = 9. The import
            // routine called next adds the discount back, (90 + 10) / 10 = 10, so the two results
            // tell the routines apart.
            EXPECT_DOUBLE_EQ(F(e, "VALOR_UNITARIO")->AsFloat(), 9);
            e.controle_patrimonial = 1;
            AtualizaCustoUnitarioItem(&e);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_UNITARIO")->AsFloat(), 10);
            // Unit cost 10 less the CIAP base 2 gives 8. Asset control was switched on for the
            // item before the call, and the depreciation base started at 0.
            EXPECT_DOUBLE_EQ(F(e, "VALOR_BASE_DEPRECIACAO_BEM")->AsFloat(), 8);
            // A base already set stays while nothing it depends on changed.
            F(e, "VALOR_BASE_DEPRECIACAO_BEM")->SetAsFloat(5);
            // Makes each old value equal to its new one, so the routine finds nothing changed. The
            // 5 put in by hand then stays, where a recomputation would bring 8 back.
            e.valor_unitario_Old = e.valor_unitario_new;
            e.quantidade_Old = e.quantidade_new;
            e.valorBaseCiapOld = e.valorBaseCiapNew;
            e.Custo_medio_unit_old = e.Custo_medio_unit_new;
            AtualizaBaseDepreciacaoItem(&e);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_BASE_DEPRECIACAO_BEM")->AsFloat(), 5);
            e.controle_patrimonial = 0;
            SaiSemGravar(e);
        });
    });
}

// For a company of country 5860 the ICMS columns carry the IVA. The test leaves heading, base and
// tax edits in turn and checks what each recomputes: heading and base change the tax, while a
// typed tax only marks the row as altered by hand.
TEST_F(EditorItem, TheIvaHeadingRateBaseAndTaxOfACompanyOf5860RecomputeOnTheIcmsColumns) {
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
    form->Q_ConfigKaldo->Close();
    form->Q_ConfigKaldo->Open();
    NaNota(136301, [&](Detalhe& d) {
        for (const char* c : {"DESCONTOS", "DESPESAS_ACESSORIAS"}) d.MainTable->FieldByName(Q(c))->SetAsFloat(0);
        NoEditor(d, 1, [&](Editor& e) {
            EXPECT_EQ(e.PageControl4->ActivePage(), e.TabIVA);
            // Takes the exit handler as a pointer to member, so one helper serves the three edits.
            // The edit is both the focused control and the sender.
            auto sai = [&](TDBEdit* edit, void (Editor::*exit)(TObject*)) {
                return ui.robot.Run(edit, [&] { (e.*exit)(edit); });
            };
            F(e, "VALOR_FRETE")->SetAsFloat(0);
            F(e, "VALOR_DESCONTO_ITEM")->SetAsFloat(0);
            const double bruto = F(e, "VALOR_MERCADORIA")->AsFloat();
            // A new heading: its description, then base and tax, the tax inside the price.
            // (A changed ICMS value recomputes the taxes at once: set before the heading's change.)
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(1);
            e.sit_trib_Old = Q("000");
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("020"));
            EXPECT_TRUE(sai(e.DBEditRubro, &Editor::DBEditRubroExit).Ok());
            EXPECT_EQ(F(e, "DESCRICAO_SITUACAO_TRIBUTARIA")->AsString(), Q("Com redução de base de cálculo"));
            // The tax is contained in the price: base and tax together make up the goods value,
            // within half a cent. The tax of 1 planted before must also have grown.
            EXPECT_NEAR(F(e, "BASE_CALCULO_ICMS")->AsFloat() + F(e, "VALOR_ICMS_NFE")->AsFloat(), bruto, 0.005);
            EXPECT_GT(F(e, "VALOR_ICMS_NFE")->AsFloat(), 1);
            // The same heading with "Inciso" focusable still recomputes.
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(1);
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(0);
            EXPECT_TRUE(e.DBEditInciso->CanFocus());
            EXPECT_TRUE(sai(e.DBEditRubro, &Editor::DBEditRubroExit).Ok());
            EXPECT_GT(F(e, "VALOR_ICMS_NFE")->AsFloat(), 1);
            // A base typed by hand: the tax from it, and the manual mark.
            F(e, "TRIBUTACAO_ALTERADA_MANUAL")->SetAsInteger(0);
            // The old base is the current one, so 1000 counts as typed by hand. The tax is taken
            // out of that amount, matching 1000 × 12 / 112 = 107.14, and the manual mark goes to
            // 1.
            e.base_Old = F(e, "BASE_CALCULO_ICMS")->AsFloat();
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1000);
            EXPECT_TRUE(sai(e.DBEditBaseIVA, &Editor::DBEditBaseIVAExit).Ok());
            EXPECT_EQ(F(e, "TRIBUTACAO_ALTERADA_MANUAL")->AsInteger(), 1);
            EXPECT_NEAR(F(e, "VALOR_ICMS_NFE")->AsFloat(), 107.14, 0.005);
            // A tax typed only marks the row.
            F(e, "TRIBUTACAO_ALTERADA_MANUAL")->SetAsInteger(0);
            // 100 differs from the old value, so the row is marked, but the typed tax stays and
            // the base is not touched by it.
            e.valor_icms_old = F(e, "VALOR_ICMS_NFE")->AsFloat();
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(100);
            EXPECT_TRUE(sai(e.DBEditImpostoIVA, &Editor::DBEditImpostoIVAExit).Ok());
            EXPECT_EQ(F(e, "TRIBUTACAO_ALTERADA_MANUAL")->AsInteger(), 1);
            EXPECT_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), 100);
            // An emptied base reads as 0 and recomputes.
            e.base_Old = 100;
            F(e, "BASE_CALCULO_ICMS")->Clear();
            EXPECT_TRUE(sai(e.DBEditBaseIVA, &Editor::DBEditBaseIVAExit).Ok());
            EXPECT_NE(F(e, "VALOR_ICMS_NFE")->AsFloat(), 100);
            // An emptied heading clears its description and stops.
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->Clear();
            EXPECT_TRUE(sai(e.DBEditRubro, &Editor::DBEditRubroExit).Aborted());
            EXPECT_TRUE(F(e, "DESCRICAO_SITUACAO_TRIBUTARIA")->IsNull());
            // The heading is filled in again before the editor closes, as an empty one would abort
            // the heading's exit once more.
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("000"));
            SaiSemGravar(e);
        });
    });
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 55"));
}

TEST_F(EditorItem, ScreenshotsOfAnItemAnItemOfACompanyOf5860AndAnAssetItem) {
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    // Skipped unless the directory is given, so an ordinary run writes no pictures. The skip
    // returns before any setting is changed.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada)";
    QDir().mkpath(dir);
    // Sets country and asset control in the database, reopens the configuration query so the
    // screens see them, and photographs the editor with the wanted page in front. The asset
    // variant leaves the lower tab active and has one more question to answer on closing.
    auto foto = [&](const char* arquivo, int pais, bool patrimonio, bool pisCofins = false) {
        Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = %1").arg(pais));
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET controle_patrimonial = %1, operacao_controle_patrimonial = 'A' "
              "WHERE sequencial_categoria_entrada = 136001")
                .arg(patrimonio ? 1 : 0));
        form->Q_ConfigKaldo->Close();
        form->Q_ConfigKaldo->Open();
        NaNota(136301, [&](Detalhe& d) {
            NoEditor(d, 1, [&](Editor& e) {
                if (patrimonio) e.PageControl1->SetActivePage(e.TabSheet1);
                if (pisCofins) e.PageControl4->SetActivePage(e.TabSheet13);
                EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + u'/' + Q(arquivo)));
                // With asset control on, closing asks about the location quantities, because no
                // locations were entered. It must be queued before the save question.
                if (patrimonio)
                    ui.ExpectConfirm(Q("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                       "quantidade Compra do Item da Nota! Deseja continuar?"),
                                     mrYes);
                SaiSemGravar(e);
            });
        });
    };
    foto("item_entrada.png", 55, false);
    foto("item_entrada_5860.png", 5860, false);
    foto("item_entrada_iva.png", 5860, false);
    foto("item_entrada_patrimonio.png", 55, true);
    foto("item_entrada_pis_cofins.png", 55, false, true);
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 55"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET controle_patrimonial = 0, operacao_controle_patrimonial = NULL "
          "WHERE sequencial_categoria_entrada = 136001"));
}

} // namespace

// The same material code is entered twice on a new item. The order item's shipping mode C does not
// suffice for the export description; it is used only once a container row names the order item,
// and until then the invoicing description is taken.
TEST_F(EditorItem, AMaterialOfTheOccurrenceReportTakesTheExportDescriptionOnlyThroughAContainerElseTheInvoicingOne) {
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado) VALUES "
          "(136692, 'Material do boletim', 'UN', 'D', 136601)"));
    Run(Q("INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (136692, 136601, 1)"));
    Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida, descricao_exportacao, "
          "descricao_faturamento) VALUES (136692, 136692, 'Produto do boletim', 'UN', 'Exportacao do boletim', 'Faturamento do boletim')"));
    Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, modo_embarque) VALUES (136692, 'C')"));
    Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, operacao) "
          "VALUES (136692, 136301, 'I')"));
    Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto, sequencial_item_pedido) "
          "VALUES (136692, 136692, 136692)"));
    NaNota(136301, [&](Detalhe& d) {
        // The detail screen reads its occurrence reports while opening, so the report had to be
        // stored before NaNota. An empty query here would make both checks below meaningless.
        ASSERT_TRUE(d.Q_BO->Active() && !d.Q_BO->IsEmpty());
        NoEditor(d, 0, [&](Editor& e) {
            auto sai = [&] { return ui.robot.Run(e.DBEdit1, [&] { e.DBEdit1Exit(e.DBEdit1); }); };
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136692);
            EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "NOME_MATERIAL")->AsString(), Q("Faturamento do boletim"));
            // The report's order item in a container: the export description.
            Run(Q("INSERT INTO kaldo_ven.container_produto (sequencial_item_pedido) VALUES (136692)"));
            // The code is written again and the edit left again, since the description is chosen
            // by that exit. The container row was stored in between, with the editor open, so the
            // exit must query the database.
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136692);
            EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "NOME_MATERIAL")->AsString(), Q("Exportacao do boletim"));
            SaiSemGravar(e);
        });
    });
    // Deleted from the rows that refer to others up to the material itself, in the reverse order
    // of the inserts.
    Run(Q("DELETE FROM kaldo_ven.container_produto WHERE sequencial_item_pedido = 136692"));
    Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 136692"));
    Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 136692"));
    Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 136692"));
    Run(Q("DELETE FROM kaldo_ven.produto WHERE sequencial_produto = 136692"));
    Run(Q("DELETE FROM kaldo_mat.estoque WHERE codigo_material = 136692"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material = 136692"));
}

// A new item takes the material's own warehouse if it belongs to the note's company, else the
// lowest active stock row of that company, else one without a company. Each material below stops
// at a different point of this chain.
TEST_F(EditorItem, TheMaterialCodeIsCheckedAndANewItemFindsItsWarehouseByTheFallbackChain) {
    Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES "
          "(136693, NULL, 'Sem empresa'), (136694, 1360, 'Outra empresa')"));
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado) VALUES "
          "(136692, 'Material bloqueado', 'UN', 'B', 136601), (136693, 'Caixa composta', 'UN', 'D', 136694), "
          "(136694, 'Sem almoxarifado', 'UN', 'D', NULL), (136695, 'So sem empresa', 'UN', 'D', NULL)"));
    // For 136693 the row of 136601 is inactive and that of 136694 belongs to company 1360, so
    // 136602 is the one left. 136695 has stock only in a warehouse without company, and 136694 has
    // no stock row at all.
    Run(Q("INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES "
          "(136692, 136601, 1), (136693, 136601, 0), (136693, 136602, 1), (136693, 136694, 1), (136695, 136693, 1)"));
    Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida) VALUES "
          "(136693, 136693, 'Caixa composta', 'UN'), (136694, 136694, 'Parte', 'UN')"));
    Run(Q("INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (136693, 136694, 2)"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 0, [&](Editor& e) {
            auto sai = [&] { return ui.robot.Run(e.DBEdit1, [&] { e.DBEdit1Exit(e.DBEdit1); }); };
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136699);
            ui.ExpectMessage(mtError, Q("Código Informado não é um material cadastrado!"));
            EXPECT_TRUE(sai().Aborted());
            // Blocked: informed, then taken with its own warehouse.
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136692);
            ui.ExpectMessage(mtInformation, Q("Código informado pertence a um material Bloqueado, verifique!"));
            EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "NOME_MATERIAL")->AsString(), Q("Material bloqueado"));
            EXPECT_EQ(F(e, "CODIGO_ALMOXARIFADO")->AsInteger(), 136601);
            // The display format exists on numeric fields only, hence the cast. Before a composed
            // product is chosen the box count shows whole numbers; after it, two decimals.
            auto* caixa = dynamic_cast<TNumericField*>(F(e, "QUANTIDADE_CAIXA"));
            ASSERT_NE(caixa, nullptr);
            EXPECT_EQ(caixa->DisplayFormat(), Q(",0"));
            EXPECT_EQ(F(e, "NOME_ALMOXARIFADO")->AsString(), Valor(Q("SELECT descricao FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = 136601")));
            // `recusa` is the message that refuses the material, null when it is accepted.
            // `almoxarifado` is the code left in the field either way, 0 meaning empty: in the
            // second case the warehouse is refused but remains written.
            struct Caso {
                int material, almoxarifado;
                const char* recusa;
            } casos[] = {
                // its warehouse is another company's: the lowest active stock row of this one
                {136693, 136602, nullptr},
                // a warehouse without company is found, then refused by the warehouse check of the company
                {136695, 136693, "ATENÇÃO: O almoxarifado 136693 não pertence a empresa 1364, ou não pertence ao material 136695! Por favor, "
                                 "verifique! "},
                {136694, 0, "Este material não possui almoxarifado !"},   // nothing
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.material);
                // The warehouse is emptied each time so that the chain really runs, instead of
                // keeping what the previous material left.
                F(e, "CODIGO_ALMOXARIFADO")->Clear();
                F(e, "CODIGO_MATERIAL")->SetAsInteger(c.material);
                if (c.recusa) {
                    ui.ExpectMessage(mtError, Q(c.recusa));
                    EXPECT_TRUE(sai().Aborted());
                } else {
                    EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
                }
                if (c.almoxarifado == 0)
                    EXPECT_TRUE(F(e, "CODIGO_ALMOXARIFADO")->IsNull());
                else
                    EXPECT_EQ(F(e, "CODIGO_ALMOXARIFADO")->AsInteger(), c.almoxarifado);
            }
            // The composed product counts its boxes with two decimals.
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136693);
            EXPECT_TRUE(sai().Ok());
            EXPECT_EQ(caixa->DisplayFormat(), Q(",0.00"));
            EXPECT_EQ(F(e, "POSSUI_COMPOSICAO")->AsInteger(), 1);
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_ven.composicao WHERE sequencial_produto = 136693"));
    Run(Q("DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (136693, 136694)"));
    Run(Q("DELETE FROM kaldo_mat.estoque WHERE codigo_material BETWEEN 136692 AND 136695"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 136692 AND 136695"));
    Run(Q("DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado IN (136693, 136694)"));
}

// Of the material's three stock rows one is inactive and one belongs to company 1360's warehouse.
// The search must be left with a single row, and the chosen code is written to the item.
TEST_F(EditorItem, TheWarehouseSearchOffersTheCompanysActiveStockOfTheMaterialAndAChoiceIsChecked) {
    Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (136694, 1360, 'Outra empresa')"));
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado) VALUES "
          "(136693, 'Em dois depositos', 'UN', 'D', 136602)"));
    Run(Q("INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES "
          "(136693, 136601, 0), (136693, 136602, 1), (136693, 136694, 1)"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 0, [&](Editor& e) {
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136693);
            F(e, "CODIGO_ALMOXARIFADO")->Clear();
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                // Only the note's company and an active stock row; the list keeps the order the database gives.
                EXPECT_FALSE(p.Query->SQL().Text().contains(Q("ORDER BY"), Qt::CaseInsensitive));
                EXPECT_EQ(p.Query->RecordCount(), 1);
                EXPECT_TRUE(p.Query->Locate(Q("Código"), 136602));
                EXPECT_NE(p.Query->FindField(Q("Nome")), nullptr);
                EXPECT_EQ(p.ResultField, 2);
                EXPECT_FALSE(p.WordSearch);
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(e.b_almoxarifado).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "CODIGO_ALMOXARIFADO")->AsInteger(), 136602);
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_mat.estoque WHERE codigo_material = 136693"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material = 136693"));
    Run(Q("DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = 136694"));
}

// Works with a supplier code that contains quotes and looks like a condition. It must be compared
// as plain text: the similar but unstored code finds nothing, and the stored one finds its own
// material.
TEST_F(EditorItem, TheSupplierCodeIsFoundLiterallyAndTheSearchListsMaterialsWithoutOneInRedWhenBlocked) {
    const QString fornecedor = Valor(Q("SELECT codigo_fornecedor FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado) VALUES "
          "(136692, 'Material bloqueado', 'UN', 'B', 136601), (136693, 'Do fornecedor', 'UN', 'D', 136602), "
          "(136694, 'Bloqueado sem código', 'UN', 'B', 136601)"));
    // The doubled quotes are SQL's way of writing one quote, so the stored code is the text typed
    // further down. The other code belongs to supplier %1 + 1 and serves to show that foreign
    // codes are left out of the search.
    Run(Q("INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES "
          "(136693, %1, 'AB''1 OR ''1''=''1'), (136692, %1 + 1, 'OUTRO')")
            .arg(fornecedor));
    Run(Q("INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (136693, 136602, 1)"));
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_material_fornecedor = 1"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 0, [&](Editor& e) {
            // A code that only matches as SQL text is not found.
            e.Edit1->SetText(Q("X' OR '1'='1"));
            ui.ExpectMessage(mtError, Q("Código Material Fornecedor não Cadastrado !"));
            // The message is shown but the exit does not abort, so the steps after it go on and
            // the typed text is kept in the item.
            EXPECT_TRUE(ui.robot.Run(e.Edit1, [&] { e.Edit1Exit(e.Edit1); }).Ok());
            // The unit steps still run and keep the typed code.
            EXPECT_EQ(F(e, "CODIGO_MATERIAL_FORNECEDOR")->AsString(), Q("X' OR '1'='1"));
            e.Edit1->SetText(Q("AB'1 OR '1'='1"));
            EXPECT_TRUE(ui.robot.Run(e.Edit1, [&] { e.Edit1Exit(e.Edit1); }).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "CODIGO_MATERIAL")->AsInteger(), 136693);
            EXPECT_EQ(F(e, "NOME_MATERIAL")->AsString(), Q("Do fornecedor"));
            // Taken without the warehouse name look-up: the material's own.
            EXPECT_EQ(F(e, "CODIGO_ALMOXARIFADO")->AsInteger(), 136602);
            // The search: the supplier's codes, materials without one, blocked rows red.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_NE(p.Query->FindField(Q("Código Fornecedor")), nullptr);
                EXPECT_TRUE(p.Query->Locate(Q("Código"), 136693));
                EXPECT_FALSE(p.Query->Locate(Q("Código"), 136692));   // only another supplier's code
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 136694));
                // The grid counts rows from 0 and the dataset from 1. The row number is kept
                // because the next Locate moves to another record before the colours are read.
                const int bloqueado = p.Query->RecNo() - 1;
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 136693));
                EXPECT_EQ(p.DBGrid1->CellStyle(bloqueado, 0).FontColor, clRed);
                EXPECT_NE(p.DBGrid1->CellStyle(p.Query->RecNo() - 1, 0).FontColor, clRed);
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 136693));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(e.b_fornecedor).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_EQ(F(e, "CODIGO_MATERIAL")->AsInteger(), 136693);
            // The red colouring was attached to the search window, which other searches use too.
            // It must be gone after the search, or their rows would be painted by this editor's
            // rule.
            EXPECT_FALSE(F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell);
            SaiSemGravar(e);
        });
    });
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_material_fornecedor = 0"));
    Run(Q("DELETE FROM kaldo_mat.estoque WHERE codigo_material = 136693"));
    Run(Q("DELETE FROM kaldo_mat.material_fornecedor WHERE codigo_material IN (136692, 136693)"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material IN (136692, 136693, 136694)"));
}

// Follows quantity, freight and unit value through enter, change and leave. All three withdraw
// releases only when the value really changed, and just the unit value also withdraws the relief
// value's release.
TEST_F(EditorItem, ThePurchaseQuantityConvertsByTheUnitsFactorAndOnlyAChangeFreesTheManualTaxValues) {
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            const QString material = F(e, "CODIGO_MATERIAL")->AsString();
            Run(Q("INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX693', 'Caixa 12') "
                  "ON CONFLICT DO NOTHING"));
            Run(Q("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (%1, 'CX693', 12)")
                    .arg(material));
            // The focus comes first because entering the edit records the old quantity. If the
            // field were written before that, old and new would be equal and the exit would see no
            // change.
            auto quantidade = [&](double q) {
                EXPECT_TRUE(ui.robot.Focus(e.DBEdit13).Ok());
                F(e, "QUANTIDADE_CONVERSAO")->SetAsFloat(q);
                return ui.robot.Run(e.DBEdit13, [&] { e.DBEdit13Exit(e.DBEdit13); });
            };
            F(e, "CODIGO_UNIDADE_MEDIDA")->SetAsString(Q("CX693"));
            e.chkLiberadoIPI->SetChecked(true);
            // The same quantity again keeps the release; a new one frees it.
            EXPECT_TRUE(quantidade(F(e, "QUANTIDADE_CONVERSAO")->AsFloat()).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_TRUE(e.chkLiberadoIPI->Checked());
            EXPECT_TRUE(quantidade(10).Ok()) << ui.Failures().join(u'\n').toStdString();
            // 10 boxes × factor 12 = 120 stock units. The IPI release, still ticked after the
            // unchanged quantity, is withdrawn this time.
            EXPECT_DOUBLE_EQ(F(e, "QUANTIDADE_UND")->AsFloat(), 120);
            EXPECT_FALSE(e.chkLiberadoIPI->Checked());
            // Typed by the user: no factor.
            e.vCalculaQtdeEstoque = false;
            F(e, "QUANTIDADE_UND")->SetAsFloat(7);
            // 11 boxes would convert to 132. The 7 stays because the stock quantity is marked as
            // typed by the user.
            EXPECT_TRUE(quantidade(11).Ok());
            EXPECT_DOUBLE_EQ(F(e, "QUANTIDADE_UND")->AsFloat(), 7);
            e.vCalculaQtdeEstoque = true;
            // Only the unit value frees the relief value too.
            e.chkLiberadaValorDesoneracao->SetChecked(true);
            EXPECT_TRUE(ui.robot.Focus(e.DBEdit46).Ok());
            // The field is raised by 3 relative to its current content, so it is a change whatever
            // the demo item holds. The unit value below is raised by 1 for the same reason.
            F(e, "VALOR_FRETE")->SetAsFloat(F(e, "VALOR_FRETE")->AsFloat() + 3);
            EXPECT_TRUE(ui.robot.Run(e.DBEdit46, [&] { e.DBEdit46Exit(e.DBEdit46); }).Ok());
            EXPECT_TRUE(e.chkLiberadaValorDesoneracao->Checked());
            EXPECT_TRUE(ui.robot.Focus(e.DBEdit3).Ok());
            F(e, "VALOR_UNITARIO_ITEM")->SetAsFloat(F(e, "VALOR_UNITARIO_ITEM")->AsFloat() + 1);
            EXPECT_TRUE(ui.robot.Run(e.DBEdit3, [&] { e.DBEdit3Exit(e.DBEdit3); }).Ok());
            EXPECT_FALSE(e.chkLiberadaValorDesoneracao->Checked());
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_unidade_medida = 'CX693'"));
    Run(Q("DELETE FROM kaldo_mat.unidade_medida WHERE codigo_unidade_medida = 'CX693'"));
}

// The unit is stored for the first item's material before the note opens. Finding it in the
// combo's query right after the editor shows means that the query was opened for this item and not
// left on an earlier one.
TEST_F(EditorItem, OnShowTheUnitListAndTheDistributionTotalsAreThoseOfTheItemShown) {
    const QString material = Valor(Q("SELECT codigo_material FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301 "
                                     "ORDER BY sequencial_item_entrada LIMIT 1"));
    Run(Q("INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX694', 'Caixa 6') ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (%1, 'CX694', 6)").arg(material));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            ASSERT_EQ(F(e, "CODIGO_MATERIAL")->AsString(), material);
            // The unit combo lists the units of this item's material as soon as it shows.
            EXPECT_TRUE(e.Q_Unidade->Active() && e.Q_Unidade->Locate(Q("CODIGO_UNIDADE_MEDIDA"), Q("CX694")));
            // The distribution totals are the editor's own, of this item.
            EXPECT_TRUE(e.Q_Total_Custo->Active());
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_unidade_medida = 'CX694'"));
    Run(Q("DELETE FROM kaldo_mat.unidade_medida WHERE codigo_unidade_medida = 'CX694'"));
}

// A material may prescribe direct application, leave it to the user or, being a product, forbid
// it. An approved order item delivered on the same note takes precedence over the prescription.
TEST_F(EditorItem, DirectApplicationIsRefusedForAProductForcedByTheMaterialUnlessAnApprovedOrderWasDelivered) {
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, aplicacao_direta, "
          "codigo_almoxarifado) VALUES (136692, 'Produto', 'UN', 'P', 0, 136601), (136693, 'Material de consumo', 'UN', 'M', 1, 136601), "
          "(136694, 'Material livre', 'UN', 'M', NULL, 136601)"));
    Run(Q("INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (136692, 136601, 1), (136693, 136601, 1), "
          "(136694, 136601, 1)"));
    Run(Q("INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa) VALUES (2026, 136691, 1364)"));
    Run(Q("INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, aprovado) "
          "VALUES (136691, 2026, 136691, 136693, 0)"));
    // Ties the purchase order to the note as delivered. Its item starts unapproved, and each case
    // below switches the approval.
    Run(Q("INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
          "VALUES (136301, 2026, 136691)"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 0, [&](Editor& e) {
            auto verifica = [&] { return ui.robot.Run(e.DBEdit1, [&] { e.verificaAplicacaoDireta(); }); };
            // `antes` and `habilitadaAntes` are the field and box before the check, the other pair
            // afterwards. They start opposite to the outcome where a change is expected. In the
            // third case value 0 and an enabled box must stay, though the same material forced 1
            // and a locked box in the first.
            struct Caso {
                int material, aprovado, antes;
                bool habilitadaAntes;
                int depois;
                bool habilitadaDepois;
            } casos[] = {
                {136693, 0, 0, true, 1, false},   // the material's own direct application, the box locked
                {136694, 0, 1, false, 1, true},   // a material without it: the user decides
                {136693, 1, 0, true, 0, true},    // an approved order item delivered on the note: left as it is
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(testing::Message() << c.material << " " << c.aprovado);
                Run(Q("UPDATE kaldo_mat.item_compra SET aprovado = %1 WHERE id_item_compra = 136691").arg(c.aprovado));
                F(e, "CODIGO_MATERIAL")->SetAsInteger(c.material);
                F(e, "APLICACAO_DIRETA")->SetAsInteger(c.antes);
                e.cbTipoAplicacao->SetEnabled(c.habilitadaAntes);
                const auto r = verifica();
                EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
                EXPECT_EQ(F(e, "APLICACAO_DIRETA")->AsInteger(), c.depois);
                EXPECT_EQ(e.cbTipoAplicacao->Enabled(), c.habilitadaDepois);
            }
            // The last case left the order item approved, which this relies on. The same material
            // on note 136302 has no delivered order and gives false.
            EXPECT_TRUE(e.existeOrdemCompraEntregue(136693, 136301));
            EXPECT_FALSE(e.existeOrdemCompraEntregue(136693, 136302));
            // A product cannot be consumed at once: ticking the box is refused.
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136692);
            F(e, "APLICACAO_DIRETA")->SetAsInteger(0);
            e.cbTipoAplicacao->SetEnabled(true);
            ui.ExpectMessage(mtError, Q("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
                                        "Direta somente é permitido para Material e Serviço. Por favor verifique."));
            // The refusal undoes the tick: both the box and the field behind it are back at 0, so
            // the item does not keep a forbidden value.
            EXPECT_TRUE(ui.robot.Click(e.cbTipoAplicacao).Aborted());
            EXPECT_FALSE(e.cbTipoAplicacao->Checked());
            EXPECT_EQ(F(e, "APLICACAO_DIRETA")->AsInteger(), 0);
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_mat.ordem_compra_entregue WHERE numero_ordem_compra = 136691"));
    Run(Q("DELETE FROM kaldo_mat.item_compra WHERE id_item_compra = 136691"));
    Run(Q("DELETE FROM kaldo_mat.ordem_compra WHERE numero_ordem_compra = 136691"));
    Run(Q("DELETE FROM kaldo_mat.estoque WHERE codigo_material BETWEEN 136692 AND 136694"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 136692 AND 136694"));
}

// Two subjects in one item: the direct application box guards the cost distributions, and the
// warehouse is compared with the physical reception. The deletion made by the click is committed
// at once, which is checked after the item was left unsaved.
TEST_F(EditorItem, UntickingDirectApplicationDeletesTheDistributionsAtOnceAndTheWarehouseMustBeTheReceptions) {
    const QString chave = Q("(SELECT sequencial_item_entrada FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301 "
                            "ORDER BY sequencial_item_entrada LIMIT 1)");
    const QString material = Valor(Q("SELECT codigo_material FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = ") + chave);
    // The item in a warehouse of its own, whatever the tests before left.
    Run(Q("UPDATE kaldo_mat.item_entrada SET codigo_almoxarifado = COALESCE(codigo_almoxarifado, 136601) WHERE sequencial_item_entrada = ") +
        chave);
    const QString almoxarifado = Valor(Q("SELECT codigo_almoxarifado FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = ") + chave);
    const QString distribuicoes = Q("SELECT count(*) FROM kaldo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 136691");
    // A line of a commitment: the distribution tab lists its lines with their commitments.
    Run(Q("INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES (136691, 'Despesas de teste') ON CONFLICT DO NOTHING"));
    // The distribution line has no item key; it belongs to the item through note, material and
    // warehouse. That is why it is moved under the values the editor holds once the editor is
    // open.
    Run(Q("INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, valor, codigo_empenho) VALUES (136691, 136301, %1, %2, 10, 136691)")
            .arg(material, almoxarifado));
    const QString categoria = Valor(Q("SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    const QString exige = Valor(Q("SELECT COALESCE(objeto_custo_item_nota_entrada, 0) FROM kaldo_mat.categoria_nota_entrada "
                                  "WHERE sequencial_categoria_entrada = ") + categoria);
    // The category's demand for cost objects is switched off for this test, and the old value is
    // kept to be restored at the end.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 0 WHERE sequencial_categoria_entrada = ") + categoria);
    NaNota(136301, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("SEQUENCIAL_ITEM_ENTRADA"), Valor(chave).toInt()));
        NoEditor(d, d.Q_Item_Entrada->RecNo(), [&](Editor& e) {
            // The line under the item as the editor shows it (its warehouse may come from the material).
            Run(Q("UPDATE kaldo_mat.objeto_custo_item_entrada SET codigo_material = %1, codigo_almoxarifado = %2 "
                  "WHERE id_objeto_custo_item_entrada = 136691")
                    .arg(F(e, "CODIGO_MATERIAL")->AsString(), F(e, "CODIGO_ALMOXARIFADO")->AsString()));
            // The line was changed behind the open query, so the query is closed and opened to see
            // it. The assertion after it makes sure there is a distribution to protect.
            e.Q_Objeto_Custo_Empenho->Close();
            e.Q_Objeto_Custo_Empenho->Open();
            ASSERT_FALSE(e.Q_Objeto_Custo_Empenho->IsEmpty());
            e.cbTipoAplicacao->SetEnabled(true);
            ui.ExpectMessage(mtError,
                             Q("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"));
            // An ordinary click is refused: the box stays ticked and the stored line is still
            // there.
            EXPECT_TRUE(ui.robot.Click(e.cbTipoAplicacao).Aborted());
            EXPECT_TRUE(e.cbTipoAplicacao->Checked());
            EXPECT_EQ(Valor(distribuicoes), Q("1"));
            // While "Novo" is at work the click goes through: unticked, the distributions go.
            e.Novo = true;
            // With Novo set the click is not refused, and unticking removes the distributions,
            // hides their tab and disables the memo. Novo is cleared right afterwards so that
            // later steps behave as usual.
            EXPECT_TRUE(ui.robot.Click(e.cbTipoAplicacao).Ok()) << ui.Failures().join(u'\n').toStdString();
            e.Novo = false;
            EXPECT_FALSE(e.cbTipoAplicacao->Checked());
            EXPECT_FALSE(e.TabSheet2->TabVisible());
            EXPECT_FALSE(e.DBMemo1->Enabled());
            EXPECT_TRUE(e.Q_Objeto_Custo_Empenho->IsEmpty());

            // A warehouse 0 leaves the name empty without a word.
            F(e, "CODIGO_ALMOXARIFADO")->SetAsInteger(0);
            e.DBEdit11->SetEnabled(true);
            e.DBEdit11->SetReadOnly(false);
            const auto zero = ui.robot.Run(e.DBEdit11, [&] { e.DBEdit11Exit(e.DBEdit11); });
            EXPECT_TRUE(zero.Ok()) << zero.Describe().toStdString();
            EXPECT_EQ(F(e, "NOME_ALMOXARIFADO")->AsString(), QString());
            F(e, "CODIGO_ALMOXARIFADO")->SetAsString(almoxarifado);
            // Without a physical reception any warehouse passes; with one, the item must take its warehouse.
            EXPECT_TRUE(e.ValidaNotaAlmoxarifado());
            // The reception is linked to the note by company, number and series, so these are
            // copied from the note itself. Its item carries the warehouse the note's item must
            // use.
            Run(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie) "
                  "SELECT 136691, codigo_empresa, nota_entrada, serie FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
            Run(Q("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_almoxarifado) "
                  "VALUES (136691, 136691, %1)")
                    .arg(almoxarifado));
            EXPECT_TRUE(e.ValidaNotaAlmoxarifado());
            // Any of the two demo warehouses that is not the reception's. Its name is written by
            // hand because the message quotes the item's own name field.
            const int outro = almoxarifado == Q("136601") ? 136602 : 136601;
            F(e, "CODIGO_ALMOXARIFADO")->SetAsInteger(outro);
            F(e, "NOME_ALMOXARIFADO")->SetAsString(Q("Depósito B"));
            const QString nome = Valor(Q("SELECT descricao FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = ") + almoxarifado);
            // All six values are given to one arg call, which replaces the markers in a single
            // pass. A name that happened to contain a percent sign and digit would not be expanded
            // again.
            const QString texto = Q("O Almoxarifado: %6 - Depósito B está Divergente do Almoxarifado %1 - %2 Informado nos Itens da Nota: "
                                    "%3 Série: %4 Emitida Dia: %5 Por Favor, Verifique o Almoxarifado!")
                                      .arg(almoxarifado, nome, d.MainTable->FieldByName(Q("NOTA_ENTRADA"))->AsString(),
                                           d.MainTable->FieldByName(Q("SERIE"))->AsString(),
                                           d.MainTable->FieldByName(Q("DATA_EMISSAO"))->AsString(), QString::number(outro));
            ui.ExpectMessage(mtError, texto);
            EXPECT_TRUE(ui.robot.Run(e.DBEdit11, [&] { e.ValidaNotaAlmoxarifado(); }).Aborted());
            SaiSemGravar(e);
        });
    });
    // Committed by the click, though the item was left without saving.
    EXPECT_EQ(Valor(distribuicoes), Q("0"));
    Run(Q("DELETE FROM kaldo_ven.item_recepcao_produto WHERE id_item_recepcao_produto = 136691"));
    Run(Q("DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136691"));
    Run(Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 136691"));
    Run(Q("DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 136691"));
    // COALESCE had turned a NULL into 0 when the value was kept, and NULLIF turns it back.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = NULLIF(%1, 0) WHERE sequencial_categoria_entrada = %2")
            .arg(exige, categoria));
}

// Every field is entered, changed and left through its own handlers, because entering records the
// old value and leaving compares it. A release must go only when the field that feeds it really
// changed.
TEST_F(EditorItem, TheIcmsAndIpiFieldsWithdrawOnlyTheReleasesTheyFeedAndTheNfesIcmsFollowsATaxedCst) {
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            // Enter, type, leave: the field's own handlers around the typed value.
            auto digita = [&](TDBEdit* ed, void (Editor::*entra)(TObject*), void (Editor::*sai)(TObject*), const char* campo,
                              const Variant& v) {
                (e.*entra)(ed);
                // A null Variant means that the user emptied the edit. It is passed on as Clear,
                // since an empty field and a field with 0 are different inputs to the exit.
                if (VarIsNull(v))
                    F(e, campo)->Clear();
                else
                    F(e, campo)->SetValue(v);
                return ui.robot.Run(e.DBEdit1, [&] { (e.*sai)(ed); });
            };
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("000"));
            F(e, "ICMS")->SetAsFloat(12);
            F(e, "REDUCAO_ICMS")->SetAsFloat(0);
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1000);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoICMS).Ok());
            ASSERT_TRUE(e.chkLiberadoICMS->Checked());
            // One cent off the computed 120.00, so it shows whether leaving an unchanged rate
            // recomputes the value.
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(119.99);
            // The same rate again keeps the release and the typed value.
            EXPECT_TRUE(digita(e.DBEdit4, &Editor::DBEdit4Enter, &Editor::DBEdit4Exit, "ICMS", 12).Ok());
            EXPECT_TRUE(e.chkLiberadoICMS->Checked());
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), 119.99);
            // Another rate withdraws it and recomputes the value on the kept base.
            EXPECT_TRUE(digita(e.DBEdit4, &Editor::DBEdit4Enter, &Editor::DBEdit4Exit, "ICMS", 7).Ok());
            EXPECT_FALSE(e.chkLiberadoICMS->Checked());
            // 1000 × 7 % = 70.00: the base set above was kept and only the value computed again.
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_NFE")->AsFloat(), 70.00);
            // A taxed CST (type 1): the NF-e's ICMS follows the computed value.
            EXPECT_EQ(e.V_CodigoTipoTributacao, 1);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_DESTACADO_NFE")->AsFloat(), 70.00);
            // The type is changed to show the condition: under type 2 a new ICMS value of 50 no
            // longer carries over and the NF-e's ICMS stays at 70. Type 1 is restored for the
            // steps below.
            e.V_CodigoTipoTributacao = 2;
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(50);
            EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_DESTACADO_NFE")->AsFloat(), 70.00);
            e.V_CodigoTipoTributacao = 1;

            // A base change withdraws the PIS and COFINS releases and recomputes both from the goods.
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet13).Ok());
            F(e, "ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
            F(e, "ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(7.6);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoPIS).Ok());
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoCOFINS).Ok());
            ASSERT_TRUE(e.chkLiberadoPIS->Checked() && e.chkLiberadoCOFINS->Checked());
            // 1 and 2 could not come from the rates, so the values found after the base change are
            // recomputed ones. The base is changed on the ICMS page, which shows that its exit
            // reaches over to PIS and COFINS.
            F(e, "VALOR_PIS_NFE")->SetAsFloat(1);
            F(e, "VALOR_COFINS_NFE")->SetAsFloat(2);
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet10).Ok());
            EXPECT_TRUE(digita(e.DBEdit43, &Editor::DBEdit43Enter, &Editor::DBEdit43Exit, "BASE_CALCULO_ICMS", 900).Ok());
            EXPECT_FALSE(e.chkLiberadoPIS->Checked());
            EXPECT_FALSE(e.chkLiberadoCOFINS->Checked());
            EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_ICMS")->AsFloat(), 900);
            // The new PIS base is not predicted, only required to be positive; the value is then
            // checked against whatever base the exit wrote.
            const double pis = F(e, "BASE_CALCULO_PIS")->AsFloat();
            EXPECT_GT(pis, 0);
            EXPECT_NEAR(F(e, "VALOR_PIS_NFE")->AsFloat(), pis * 1.65 / 100, 1e-9);
            EXPECT_NEAR(F(e, "VALOR_COFINS_NFE")->AsFloat(), F(e, "BASE_CALCULO_COFINS")->AsFloat() * 7.6 / 100, 1e-9);

            // An emptied IPI base counts as 0 and withdraws the IPI release.
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet12).Ok());
            F(e, "BASE_CALCULO_IPI")->SetAsFloat(500);
            e.chkLiberadoIPI->SetChecked(true);
            EXPECT_TRUE(digita(e.DBEdit47, &Editor::DBEdit47Enter, &Editor::DBEdit47Exit, "BASE_CALCULO_IPI", Variant()).Ok());
            EXPECT_EQ(e.base_ipi_New, 0);
            EXPECT_FALSE(e.chkLiberadoIPI->Checked());

            // Retained ST of format 2 goes into the ST value; another format leaves it.
            for (auto [formato, esperado] : std::initializer_list<std::pair<int, double>>{{3, 12.5}, {2, 35.10}}) {
                SCOPED_TRACE(formato);
                // The ST value is reset each round. Format 3 must leave 12.50 and format 2 must
                // replace it with the retained 35.10.
                F(e, "VALOR_ICMS_ST")->SetAsFloat(12.5);
                F(e, "FORMATO_ICMS_ST_RETIDO")->SetAsInteger(formato);
                F(e, "VALOR_ICMS_ST_RETIDO")->SetAsFloat(35.10);
                EXPECT_TRUE(ui.robot.Run(e.DBEdit1, [&] { e.DbEdtValorSAproveitamentoICMSSTExit(e.edtVALOR_ICMS_ST_RETIDO); }).Ok());
                EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_ST")->AsFloat(), esperado);
            }

            // The NF-e's ICMS is typed only for an untaxed CST of an open note.
            struct Caso {
                // Only type 0 on a note in situation A frees the edit. Types 1 and -1 lock it on
                // an open note, and F and C lock it even for a type that is not taxed.
                const char* situacao;
                int tipo;
                bool livre;
            } casos[] = {{"A", 0, true}, {"A", 1, false}, {"A", -1, false}, {"F", 0, false}, {"C", 2, false}};
            TField* situacao = e.Cabecalho->FieldByName(Q("SITUACAO"));
            const QString antes = situacao->AsString();
            // SITUACAO can be written only with the header in edit, and it may still be browsing
            // here. The original situation is put back afterwards, because the closing question
            // depends on it.
            if (e.Cabecalho->State() == dsBrowse) e.Cabecalho->Edit();
            for (const Caso& c : casos) {
                SCOPED_TRACE(testing::Message() << c.situacao << c.tipo);
                situacao->SetAsString(Q(c.situacao));
                e.configuraIcmsDestacadoNfe(c.tipo);
                EXPECT_EQ(e.Edt_ValorIcmsDestacadoNfe->Enabled(), c.livre);
                EXPECT_EQ(e.Edt_ValorIcmsDestacadoNfe->ReadOnly(), !c.livre);
                EXPECT_EQ(e.Edt_ValorIcmsDestacadoNfe->Color(), c.livre ? clWindow : clMenu);
            }
            situacao->SetAsString(antes);

            // Unticking the book remarks clears them and the flag.
            F(e, "IMPRIME_OBS_LIVROS")->SetAsInteger(1);
            for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                                  "IMPRIME_OBS_ALIQUOTA_REDUCAO"})
                F(e, c)->SetAsFloat(5);
            F(e, "IMPRIME_OBS_CST_ICMS_NOTA")->SetAsString(Q("020"));
            e.dbCheckImprimeObsLivros->SetEnabled(true);
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet10).Ok());
            ASSERT_TRUE(e.dbCheckImprimeObsLivros->Checked());
            // One click has to clear the four remark numbers, the flag and the remark CST. The CST
            // becomes null rather than an empty code, and its edit and search button are disabled.
            EXPECT_TRUE(ui.robot.Click(e.dbCheckImprimeObsLivros).Ok()) << ui.Failures().join(u'\n').toStdString();
            for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                                  "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
                EXPECT_EQ(F(e, c)->AsFloat(), 0) << c;
            EXPECT_TRUE(F(e, "IMPRIME_OBS_CST_ICMS_NOTA")->IsNull());
            EXPECT_FALSE(e.DBEditCSTOBS->Enabled());
            EXPECT_FALSE(e.b_cst_obsicms->Enabled());
            SaiSemGravar(e);
        });
    });
}

// Covers the PIS/COFINS side: rates and bases by their exits, the exclusion of ICMS by court
// order, the rate used for the stock credit and the check of the credit base against the CFOP.
TEST_F(EditorItem, PisCofinsRatesBasesCourtOrderAndTheStockCreditRate) {
    const QString fornecedor = Valor(Q("SELECT codigo_fornecedor FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (136692, '11111111')"));
    Run(Q("INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal) "
          "VALUES (136692, 'Com crédito presumido', 'UN', 136692)"));
    // One rate without company and one of company 1360, both for CFOP 2102 and tax type 3. The
    // item is of company 1364, so 1.65 applies and the 9 must be ignored.
    Run(Q("INSERT INTO kaldo_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto, "
          "codigo_empresa, aliquota) VALUES (136691, 2102, 3, NULL, 1.65), (136692, 2102, 3, 1360, 9)"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            auto digita = [&](TDBEdit* ed, void (Editor::*entra)(TObject*), void (Editor::*sai)(TObject*), const char* campo, double v) {
                (e.*entra)(ed);
                F(e, campo)->SetAsFloat(v);
                return ui.robot.Run(e.DBEdit1, [&] { (e.*sai)(ed); });
            };
            EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet13).Ok());
            // A taxed PIS/COFINS situation of the demo: 50.
            F(e, "SITUACAO_TRIBUTARIA_PIS")->SetAsString(Q("50"));
            F(e, "SITUACAO_TRIBUTARIA_COFINS")->SetAsString(Q("50"));
            F(e, "VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(0);
            F(e, "ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoPIS).Ok());
            ASSERT_TRUE(e.chkLiberadoPIS->Checked());
            F(e, "VALOR_PIS_NFE")->SetAsFloat(1);
            EXPECT_TRUE(digita(e.DBEdit53, &Editor::DBEdit53Enter, &Editor::DBEdit53Exit, "ALIQUOTA_PERCENTUAL_PIS", 0.65).Ok());
            EXPECT_FALSE(e.chkLiberadoPIS->Checked());
            // The new rate 0.65 withdrew the release, so the planted 1 gives way to the value on
            // the current base.
            EXPECT_NEAR(F(e, "VALOR_PIS_NFE")->AsFloat(), F(e, "BASE_CALCULO_PIS")->AsFloat() * 0.65 / 100, 1e-9);
            // Without the NF-e's ICMS a typed COFINS base goes back to the PIS base.
            EXPECT_TRUE(digita(e.Edt_BaseCalculoCofins, &Editor::Edt_BaseCalculoCofinsEnter, &Editor::Edt_BaseCalculoCofinsExit,
                               "BASE_CALCULO_COFINS", 900)
                            .Ok());
            // VALOR_ICMS_DESTACADO_NFE was set to 0 above. In that situation the two bases may not
            // differ, so the typed 900 does not last.
            EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_COFINS")->AsFloat(), F(e, "BASE_CALCULO_PIS")->AsFloat());

            // The supplier's court order: the NF-e's ICMS leaves the bases the company's flags say.
            if (TField* excecao = e.MainTable->FindField(Q("POSSUI_EXCECAO_BASE_PIS_COFINS"))) excecao->SetAsInteger(0);
            F(e, "DIFAL_VALOR_COMBATE_POBREZA")->SetAsFloat(0);
            struct Caso {
                // With the order in force, a company flag decides for each tax whether the ICMS
                // leaves its base of 1000: 1000 - 120 = 880 for PIS, 1000 kept for COFINS. An ICMS
                // of 1200 would go below zero and stops at 0. Without the order the earlier bases
                // 11 and 22 are left alone.
                int liminar, pis, cofins;
                double icms, basePis, baseCofins;
            } casos[] = {{1, 1, 0, 120, 880, 1000}, {1, 1, 1, 1200, 0, 0}, {0, 1, 1, 120, 11, 22}};
            for (const Caso& c : casos) {
                SCOPED_TRACE(testing::Message() << c.liminar << c.pis << c.cofins << " " << c.icms);
                Run(Q("UPDATE kaldo_mat.fornecedor SET liminar_excluir_icms_base_pis = %1 WHERE codigo_fornecedor = %2")
                        .arg(c.liminar)
                        .arg(fornecedor));
                Run(Q("UPDATE kaldo_fis.empresa SET deduz_icms_pis = %1, deduz_icms_cofins = %2 WHERE codigo_empresa = 1364")
                        .arg(c.pis)
                        .arg(c.cofins));
                EXPECT_EQ(e.possuiLiminarExcluirIcmsBasePis(), c.liminar);
                // Recognisable bases: finding 11 and 22 afterwards means that the routine wrote
                // nothing.
                F(e, "BASE_CALCULO_PIS")->SetAsFloat(11);
                F(e, "BASE_CALCULO_COFINS")->SetAsFloat(22);
                F(e, "VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(c.icms);
                e.calculaBasePisCofinsExcecao(900, 150, 100, 50);
                EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_PIS")->AsFloat(), c.basePis);
                EXPECT_DOUBLE_EQ(F(e, "BASE_CALCULO_COFINS")->AsFloat(), c.baseCofins);
            }
            Run(Q("UPDATE kaldo_mat.fornecedor SET liminar_excluir_icms_base_pis = NULL WHERE codigo_fornecedor = %1").arg(fornecedor));
            Run(Q("UPDATE kaldo_fis.empresa SET deduz_icms_pis = NULL, deduz_icms_cofins = NULL WHERE codigo_empresa = 1364"));

            // The stock-credit rate: the company's (or any company's) observation rate, times the presumed credit.
            TQuery item;
            item.SetDatabaseName(Q("Data_Base"));
            // The routine reads material, CFOP and company from the dataset it is given, so a
            // one-row query with these three columns is enough.
            item.SQL().SetText(Q("SELECT 136692 CODIGO_MATERIAL, 2102 CODIGO_NATUREZA_OPERACAO, 1364 CODIGO_EMPRESA"));
            item.Open();
            // The rate comes back as a fraction, 1.65 / 100 = 0.0165. Tax type 4 has no
            // observation row and gives 0.
            EXPECT_NEAR(e.BuscaAliquotaPisCofins(&item, 3), 0.0165, 1e-12);
            EXPECT_EQ(e.BuscaAliquotaPisCofins(&item, 4), 0);
            Run(Q("UPDATE kaldo_fis.classificacao_fiscal SET credito_presumido_pis_cofins = 50 WHERE id_classificacao_fiscal = 136692"));
            // A presumed credit of 50 % halves the rate: 0.0165 × 0.5 = 0.00825.
            EXPECT_NEAR(e.BuscaAliquotaPisCofins(&item, 3), 0.00825, 1e-12);

            // A credit base not linked to the CFOP is refused with its text and no description.
            const QString cfop = F(e, "CODIGO_NATUREZA_OPERACAO")->AsString();
            F(e, "CODIGO_BASE_CREDITO")->SetAsInteger(136699);
            ui.ExpectMessage(mtError, Q("Base de Crédito não permitido para o CFOP ") + cfop + Q("! "));
            EXPECT_TRUE(ui.robot.Run(e.DBEdit1, [&] { e.DBEdit49Exit(e.DBEdit49); }).Aborted());
            // The refused base leaves no description behind, so the screen does not show the text
            // of another base beside the rejected code.
            EXPECT_EQ(F(e, "DESCRICAO_BASE_CREDITO")->AsString(), QString());
            SaiSemGravar(e);
        });
    });
    Run(Q("DELETE FROM kaldo_mat.observacao_imposto WHERE sequencial_observacao_imposto IN (136691, 136692)"));
    Run(Q("DELETE FROM kaldo_mat.material WHERE codigo_material = 136692"));
    Run(Q("DELETE FROM kaldo_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 136692"));
}

// The book remarks: their captions as the item check names them, and an
// item stored with a remark CST opens with that CST's description.
TEST_F(EditorItem, TheBookRemarksShowTheirCaptionsAndTheStoredCstsDescriptionOnOpening) {
    // Read from the table and required to be non-empty, otherwise the comparison with the label
    // could succeed on two empty texts.
    const QString descricao = Valor(Q("SELECT descricao FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '020'"));
    ASSERT_FALSE(descricao.isEmpty());
    Run(Q("UPDATE kaldo_mat.item_entrada SET imprime_obs_livros = 1, imprime_obs_cst_icms_nota = '020'"
          " WHERE sequencial_nota_entrada = 136301"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            EXPECT_EQ(e.lblDescCstObsIcms->Caption(), descricao);
            EXPECT_EQ(e.dbCheckImprimeObsLivros->Caption(), Q("Imprime na OBS. dos Livros"));
            // Searches the page for the label whose FocusControl is the given edit, so the caption
            // is judged by the link between the two and not by the label's name. A missing link
            // gives a text that no case expects.
            auto rotulo = [&](TWinControl* edit) {
                for (int i = 0; i < e.TabSheet10->ControlCount(); ++i)
                    if (auto* l = dynamic_cast<TLabel*>(e.TabSheet10->Controls(i)); l && l->FocusControl() == edit) return l->Caption();
                return Q("<none>");
            };
            const std::pair<TWinControl*, const char*> casos[] = {{e.DBEditCSTOBS, "CST Nota"},
                                                                  {e.DBEditObsAliq, "Alíquota"},
                                                                  {e.DBEditObsAliqRed, "Alíquota Redução"},
                                                                  {e.DBEditObsBase, "Base Cálculo"},
                                                                  {e.DBEditObsValor, "Valor"}};
            for (const auto& [edit, titulo] : casos) EXPECT_EQ(rotulo(edit), Q(titulo));
            SaiSemGravar(e);
        });
    });
    // The remark was stored on every item of the note, so it is taken off all of them again.
    Run(Q("UPDATE kaldo_mat.item_entrada SET imprime_obs_livros = 0, imprime_obs_cst_icms_nota = NULL"
          " WHERE sequencial_nota_entrada = 136301"));
}

// A supplier with the court order and a taxed ICMS CST (type 1): every exit
// that recomputes the ICMS value moves the NF-e's ICMS, the PIS/COFINS bases
// without it, and the PIS/COFINS values on those bases.
TEST_F(EditorItem, ACourtOrderRecomputesThePisCofinsValuesWhenTheIcmsValueIsComputed) {
    const QString fornecedor = Valor(Q("SELECT codigo_fornecedor FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    // The order on the supplier and the two deduction flags of the company are stored before the
    // note opens. Both are needed: the order permits the exclusion and the flags name the taxes it
    // applies to.
    Run(Q("UPDATE kaldo_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = %1").arg(fornecedor));
    Run(Q("UPDATE kaldo_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 1 WHERE codigo_empresa = 1364"));
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            auto digita = [&](TDBEdit* ed, void (Editor::*entra)(TObject*), void (Editor::*sai)(TObject*), const char* campo, double v) {
                (e.*entra)(ed);
                F(e, campo)->SetAsFloat(v);
                return ui.robot.Run(e.DBEdit1, [&] { (e.*sai)(ed); });
            };
            ASSERT_EQ(e.possuiLiminarExcluirIcmsBasePis(), 1);
            if (TField* excecao = e.MainTable->FindField(Q("POSSUI_EXCECAO_BASE_PIS_COFINS"))) excecao->SetAsInteger(0);
            F(e, "DIFAL_VALOR_COMBATE_POBREZA")->SetAsFloat(0);
            // Lets the IPI value enter the ICMS computation; the third case depends on it, since
            // changing the IPI must change the ICMS.
            F(e, "DESTACA_IPI_BASE_CALCULO_ICMS")->SetAsInteger(1);
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("020"));   // taxed (type 1), with base reduction
            F(e, "SITUACAO_TRIBUTARIA_PIS")->SetAsString(Q("50"));
            F(e, "SITUACAO_TRIBUTARIA_COFINS")->SetAsString(Q("50"));
            F(e, "ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
            F(e, "ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(7.6);
            F(e, "ICMS")->SetAsFloat(12);
            F(e, "REDUCAO_ICMS")->SetAsFloat(0);
            // A released value would be left as typed by the exits, so none of the three releases
            // may be on at the start.
            ASSERT_FALSE(e.chkLiberadoICMS->Checked() || e.chkLiberadoPIS->Checked() || e.chkLiberadoCOFINS->Checked());
            // Leaving the rate once puts the ICMS, the NF-e's ICMS and the bases in step.
            EXPECT_TRUE(digita(e.DBEdit4, &Editor::DBEdit4Enter, &Editor::DBEdit4Exit, "ICMS", 12).Ok());
            EXPECT_EQ(e.V_CodigoTipoTributacao, 1);
            // Each case names the edit, its enter and exit handlers, the field behind it and a new
            // value that differs from the present one, so that the exit has a change to act on.
            struct Caso {
                const char* nome;
                TDBEdit* edit;
                void (Editor::*entra)(TObject*);
                void (Editor::*sai)(TObject*);
                const char* campo;
                double valor;
            } casos[] = {
                {"rate", e.DBEdit4, &Editor::DBEdit4Enter, &Editor::DBEdit4Exit, "ICMS", 7},
                {"reduction", e.DBEdit16, &Editor::DBEdit16Enter, &Editor::DBEdit16Exit, "REDUCAO_ICMS", 20},
                {"IPI value", e.DBEdit15, &Editor::DBEdit15Enter, &Editor::DBEdit15Exit, "VALOR_IPI", 40},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nome);
                // Kept to prove that the exit really moved the ICMS. Without a change in ICMS the
                // PIS and COFINS checks below would say nothing about the court order.
                const double icmsAntes = F(e, "VALOR_ICMS_NFE")->AsFloat();
                // Stale values, so that only a recomputation puts them right.
                F(e, "VALOR_PIS_NFE")->SetAsFloat(0.01);
                F(e, "VALOR_COFINS_NFE")->SetAsFloat(0.02);
                // The situation may have locked the edit, and the case is about the recomputation,
                // so it is opened for typing.
                c.edit->SetEnabled(true);
                c.edit->SetReadOnly(false);
                EXPECT_TRUE(digita(c.edit, c.entra, c.sai, c.campo, c.valor).Ok());
                const double icms = F(e, "VALOR_ICMS_NFE")->AsFloat();
                EXPECT_NE(icms, icmsAntes);
                EXPECT_DOUBLE_EQ(F(e, "VALOR_ICMS_DESTACADO_NFE")->AsFloat(), icms);
                EXPECT_NEAR(F(e, "VALOR_PIS_NFE")->AsFloat(), F(e, "BASE_CALCULO_PIS")->AsFloat() * 1.65 / 100, 1e-9);
                EXPECT_NEAR(F(e, "VALOR_COFINS_NFE")->AsFloat(), F(e, "BASE_CALCULO_COFINS")->AsFloat() * 7.6 / 100, 1e-9);
            }
            SaiSemGravar(e);
        });
    });
    Run(Q("UPDATE kaldo_mat.fornecedor SET liminar_excluir_icms_base_pis = NULL WHERE codigo_fornecedor = %1").arg(fornecedor));
    Run(Q("UPDATE kaldo_fis.empresa SET deduz_icms_pis = NULL, deduz_icms_cofins = NULL WHERE codigo_empresa = 1364"));
}

// Two locks seen from the item: a discount on an item takes over the note's discount, and an
// occurrence report closes the quantity, unit value and goods value edits. Between them the box
// that ignores the discount is checked for recomputing the ICMS.
TEST_F(EditorItem, AnItemDiscountLocksTheNoteDiscountAndAnOccurrenceReportLocksTheValues) {
    // Discounts of the note's other items. The note's discount is the sum over all items, so the
    // expected amount is this plus what is typed here.
    const QString outros = Valor(Q("SELECT COALESCE(sum(COALESCE(valor_desconto_item, 0)), 0) FROM kaldo_mat.item_entrada "
                                   "WHERE sequencial_nota_entrada = 136301 AND sequencial_item_entrada <> (SELECT min(sequencial_item_entrada) "
                                   "FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301)"));
    NaNota(136301, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(
            Q("SEQUENCIAL_ITEM_ENTRADA"),
            Valor(Q("SELECT min(sequencial_item_entrada) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301")).toInt()));
        NoEditor(d, d.Q_Item_Entrada->RecNo(), [&](Editor& e) {
            // The edit is opened for typing first, then entered, changed and left. Entering before
            // the change lets the exit tell the new amount from the old.
            auto desconto = [&](double v) {
                e.DBEdit17->SetEnabled(true);
                e.DBEdit17->SetReadOnly(false);
                e.DBEdit17Enter(e.DBEdit17);
                F(e, "VALOR_DESCONTO_ITEM")->SetAsFloat(v);
                return ui.robot.Run(e.DBEdit1, [&] { e.DBEdit17Exit(e.DBEdit17); });
            };
            F(e, "VALOR_DESCONTO_ITEM")->SetAsFloat(0);
            e.chkLiberadoIPI->SetChecked(true);
            EXPECT_TRUE(desconto(5).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_FALSE(d.DBEdit8->Enabled());
            EXPECT_DOUBLE_EQ(d.MainTable->FieldByName(Q("DESCONTOS"))->AsFloat(), outros.toDouble() + 5);
            EXPECT_FALSE(e.chkLiberadoIPI->Checked());
            // The note's edit is released only when no item has a discount left. If other items
            // have one, this item's 0 does not bring it back, so the check is left out.
            if (outros.toDouble() == 0) {
                EXPECT_TRUE(desconto(0).Ok());
                EXPECT_TRUE(d.DBEdit8->Enabled());
                EXPECT_DOUBLE_EQ(d.MainTable->FieldByName(Q("DESCONTOS"))->AsFloat(), 0);
            }
            // "Não Considerar Desconto": every tax recomputed, the releases withdrawn.
            F(e, "CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("000"));
            F(e, "ICMS")->SetAsFloat(10);
            EXPECT_TRUE(ui.robot.Click(e.chkLiberadoICMS).Ok());
            // Value and base of 1 are planted under a ticked release. The click must withdraw the
            // release and compute both, the value being 10 % of the new base.
            F(e, "VALOR_ICMS_NFE")->SetAsFloat(1);
            F(e, "BASE_CALCULO_ICMS")->SetAsFloat(1);
            e.cbNaoConsideraDesconto->SetEnabled(true);
            EXPECT_TRUE(ui.robot.Click(e.cbNaoConsideraDesconto).Ok()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_FALSE(e.chkLiberadoICMS->Checked());
            EXPECT_GT(F(e, "BASE_CALCULO_ICMS")->AsFloat(), 1);
            EXPECT_NEAR(F(e, "VALOR_ICMS_NFE")->AsFloat(), F(e, "BASE_CALCULO_ICMS")->AsFloat() * 10 / 100, 0.005);
            // A category asking for a report and a note with one: the three value edits lock on entering.
            double pede = 1;
            // The editor's context holds addresses, here replaced by a local number and a local
            // query to imitate a category that asks for a report and a note that has one.
            e.Contexto.FsolicitarBoletimOcorrencia = &pede;
            TQuery boletim;
            boletim.SetDatabaseName(Q("Data_Base"));
            boletim.SQL().SetText(Q("SELECT 1 ID_BOLETIM_OCORRENCIA_DEV"));
            boletim.Open();
            TQuery* antes = e.Contexto.Q_BO;
            e.Contexto.Q_BO = &boletim;
            ui.ExpectMessage(mtWarning, Q("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota "
                                          "de Entrada "));
            // Entering one edit gives the warning and locks all three, though the message names
            // only one of them. The handler does not abort.
            EXPECT_TRUE(ui.robot.Run(e.DBEdit1, [&] { e.DBEdit3Enter(e.DBEdit3); }).Ok());
            EXPECT_FALSE(e.DBEdit13->Enabled());
            EXPECT_FALSE(e.DBEdit3->Enabled());
            EXPECT_FALSE(e.DBEdit14->Enabled());
            boletim.Close();
            // The same query now returns no row. Entering another of the edits must open all three
            // again, so the lock follows the report and is not permanent.
            boletim.SQL().SetText(Q("SELECT 1 ID_BOLETIM_OCORRENCIA_DEV WHERE false"));
            boletim.Open();
            EXPECT_TRUE(ui.robot.Run(e.DBEdit1, [&] { e.DBEdit14Enter(e.DBEdit14); }).Ok());
            EXPECT_TRUE(e.DBEdit13->Enabled() && e.DBEdit3->Enabled() && e.DBEdit14->Enabled());
            // Both pointers are put back before the editor closes, because the local query and
            // number end with this script while the context lives on.
            e.Contexto.Q_BO = antes;
            e.Contexto.FsolicitarBoletimOcorrencia = &d.FsolicitarBoletimOcorrencia;
            SaiSemGravar(e);
        });
    });
}

TEST_F(EditorItem, ScreenshotsOfANewItemsMaterialAndTheMaterialSearch) {
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada-material)";
    QDir().mkpath(dir);
    // The pictures use the demo company's own rows instead of rows made up here: first the item
    // editor's data, then the materials that build on it.
    CarregaDemo("empresa_1364_editor_item_entrada.sql");
    CarregaDemo("empresa_1364_material_item_entrada.sql");
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 0, [&](Editor& e) {
            // The demo's composed material: its name, unit, warehouse and box format.
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136962);
            EXPECT_TRUE(ui.robot.Run(e.DBEdit1, [&] { e.DBEdit1Exit(e.DBEdit1); }).Ok()) << ui.Failures().join(u'\n').toStdString();
            F(e, "CODIGO_UNIDADE_MEDIDA")->SetAsString(Q("CX12"));
            EXPECT_TRUE(ui.robot.Focus(e.DBEdit13).Ok());
            F(e, "QUANTIDADE_CONVERSAO")->SetAsFloat(10);
            EXPECT_TRUE(ui.robot.Run(e.DBEdit13, [&] { e.DBEdit13Exit(e.DBEdit13); }).Ok());
            // 10 of CX12 give 120 stock units. This is checked so that the picture is known to
            // show a converted quantity.
            EXPECT_DOUBLE_EQ(F(e, "QUANTIDADE_UND")->AsFloat(), 120);
            EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + Q("/item_entrada_material.png")));
            // The search, blocked materials in red.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 136961));
                EXPECT_EQ(p.DBGrid1->CellStyle(p.Query->RecNo() - 1, 0).FontColor, clRed);
                EXPECT_TRUE(p.Widget()->grab().toImage().save(dir + Q("/item_entrada_busca_material.png")));
                // The search is only photographed; cancelling leaves the material entered before
                // in the item.
                EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(e.b_fornecedor).Ok());
            SaiSemGravar(e);
        });
    });
}

// Takes the automatic tax rules from switching on, through filling the fields, to a rule that
// cannot be found. With one of the three rules absent none of the others is applied in part: the
// whole set of tax fields is emptied and locked.
TEST_F(EditorItem, FromTheStartDayTheRulesFillAndLockTheTaxFieldsAndAMissingRuleEmptiesThemAll) {
    const QString categoria = Valor(Q("SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    // The argument is put into the statement as an SQL expression and not as a quoted value, so
    // both a date computed by the server and NULL can be given.
    auto inicio = [&](const char* quando) {
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = %1").arg(Q(quando)));
    };
    NaNota(136301, [&](Detalhe& d) {
        NoEditor(d, 1, [&](Editor& e) {
            const QString origem = e.Cabecalho->FieldByName(Q("UF_CLIENTE_FORNECEDOR"))->AsString();
            const QString destino = e.Cabecalho->FieldByName(Q("UF_EMPRESA"))->AsString();
            // The mode: from the start day on, by whole days; never for a return.
            struct Caso {
                const char* inicio;
                int devolucao;
                bool modo;
            } casos[] = {{"date_trunc('day', LOCALTIMESTAMP(0)) + interval '23 hours'", 0, true},
                         {"date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day'", 0, false},
                         {"date_trunc('day', LOCALTIMESTAMP(0))", 1, false},
                         {"NULL", 0, false}};
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.inicio);
                inicio(c.inicio);
                Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET devolucao = %1 WHERE sequencial_categoria_entrada = %2")
                        .arg(c.devolucao)
                        .arg(categoria));
                // Called again in the open editor for each case, with settings just stored, so it
                // has to read them from the database. The last case leaves the category as no
                // return, which the rest of the test needs.
                e.verificaImpostoEntradaAutomatico();
                EXPECT_EQ(e.vImpostoEntradaAutomatico, c.modo);
                EXPECT_EQ(e.btnVisualizaRegrasImpostos->Visible(), c.modo);
            }
            inicio("date_trunc('day', LOCALTIMESTAMP(0))");
            // The ICMS rule leaves CFOP at 0 and the situation NULL: it matches the item and
            // supplies rate, reduction and credit, but neither code. The other two rules likewise
            // leave their situation empty.
            Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
                  "uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms) "
                  "VALUES (136691, %1, '%2', '%3', 0, NULL, 12, 0, 0)")
                    .arg(categoria, origem, destino));
            Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
                  "codigo_situacao_tributaria, aliquota) VALUES (136691, %1, NULL, 5)")
                    .arg(categoria));
            Run(Q("INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
                  "codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES (136691, %1, NULL, 1.65, 7.6)")
                    .arg(categoria));
            // Set to 1 because the ICMS rule says 0. Finding 0 later shows that the rule's credit
            // was written.
            F(e, "CREDITA_ICMS")->SetAsInteger(1);
            auto sai = [&] { return ui.robot.Run(e.DBEdit1, [&] { e.DBEdit1Exit(e.DBEdit1); }); };
            // Leaving the material edit is what looks up the rules and fills the fields. The same
            // helper is used again once the IPI rule has been deleted.
            EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
            // Supplied values written and locked; CFOP 0 and an empty CST stay editable.
            EXPECT_DOUBLE_EQ(F(e, "ICMS")->AsFloat(), 12);
            EXPECT_DOUBLE_EQ(F(e, "IPI")->AsFloat(), 5);
            EXPECT_DOUBLE_EQ(F(e, "ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 1.65);
            EXPECT_DOUBLE_EQ(F(e, "ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), 7.6);
            EXPECT_EQ(F(e, "CREDITA_ICMS")->AsInteger(), 0);
            for (TControl* c : std::initializer_list<TControl*>{e.DBEdit4, e.DBEdit5, e.DBEdit53, e.DBEdit54}) EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            // The presumed credit shown on the PIS/COFINS tab is locked with the rules' fields.
            TDBEdit* presumido = nullptr;
            // This edit is looked up among the editor's components by name. The check of its data
            // field makes sure the right control was found before its lock is judged.
            for (int c = 0; c < e.ComponentCount(); ++c)
                if (e.Components(c)->Name() == Q("DBEdit55")) presumido = dynamic_cast<TDBEdit*>(e.Components(c));
            ASSERT_NE(presumido, nullptr);
            EXPECT_EQ(presumido->DataField(), Q("CREDITO_PRESUMIDO_PIS_COFINS"));
            EXPECT_FALSE(presumido->Enabled());
            EXPECT_EQ(presumido->Color(), clBtnFace);
            // What a rule does not supply the user has to type, so CFOP and the situations remain
            // enabled, and so does the credit base. Locking by rule goes field by field.
            for (TControl* c : std::initializer_list<TControl*>{e.DBEdit18, e.b_cfop, e.DBEdit20, e.b_STributaria, e.DBEdit16, e.DBEdit38, e.DBEdit49})
                EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
            EXPECT_TRUE(e.btnVisualizaRegrasImpostos->Visible());
            // Without the IPI rule: the dialog names only IPI, and every tax field ends empty and locked.
            Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 136691"));
            ui.ExpectModal<TF_MsgRegraNaoLocalizada>([&](TF_MsgRegraNaoLocalizada& m) {
                EXPECT_FALSE(m.grpICMS->Visible());
                EXPECT_TRUE(m.grpIPI->Visible());
                EXPECT_FALSE(m.grpPISCOFINS->Visible());
                ui.robot.Click(m.btnOK);
            });
            // A description without a source in the rules, written so that its clearing can be
            // seen: code and description of the CFOP must disappear together.
            F(e, "DESCRICAO_NATUREZA_OPERACAO")->SetAsString(Q("Compra para industrialização"));
            EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
            // The ICMS and PIS/COFINS rules still exist and had supplied these values a moment
            // ago. They are emptied all the same, because one absent rule makes the set
            // incomplete.
            EXPECT_TRUE(F(e, "ICMS")->IsNull());
            EXPECT_TRUE(F(e, "DESCRICAO_NATUREZA_OPERACAO")->IsNull());
            EXPECT_TRUE(F(e, "ALIQUOTA_PERCENTUAL_PIS")->IsNull());
            EXPECT_TRUE(F(e, "CODIGO_NATUREZA_OPERACAO")->IsNull());
            for (TControl* c : std::initializer_list<TControl*>{e.DBEdit4, e.DBEdit18, e.DBEdit20, e.DBEdit38, e.DBEdit53})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            SaiSemGravar(e);
        });
    });
    // The IPI rule was deleted inside the test; the other two remain to be removed here. The
    // return flag and the start day are then put back for the tests that follow.
    Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 136691"));
    Run(Q("DELETE FROM kaldo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 136691"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET devolucao = 0 WHERE sequencial_categoria_entrada = %1").arg(categoria));
    inicio("NULL");
}
