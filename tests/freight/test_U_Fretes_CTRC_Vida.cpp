// The freight bill life cycle: the title data dialog, the arguments of the
// note generation, release for emission and for alteration, back to pending
// and cancellation.
#include "tests/freight/FreteTela.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "core/U_KALDO.h"
#include "freight/FreteCTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>
#include <map>

using namespace frete_teste;

namespace {

using Titulo = TF_Fretes_CTRC_Titulo;

// ------------------------------------------------------------ the arguments

TEST(ArgumentosGeraNota, EachSideIsPassedOrZeroedByTheClassification) {
    // Both sides are filled before the loop, so the cases differ only by classification. The due
    // dates carry a time part to show that it is dropped: 46400.75 must arrive as 46400 and
    // 46410.5 as 46410.
    TDadosTitulo d;
    d.objeto_custo = QString();   // empty: a typed null
    d.empenho_pagar = QStringLiteral("89001");
    d.observacao = QStringLiteral("pagar");
    d.vencimento_pagar = 46400.75;
    d.objeto_custo_receber = QStringLiteral("8902");
    d.especie_cobranca_receber = QStringLiteral("8901");
    d.vencimento_receber = 46410.5;
    d.observacao_receber = QStringLiteral("receber");
    d.empenho_receber = QStringLiteral("89003");
    // The server's date stands in for a due date that is not passed. Its fraction goes as well, so
    // 46390.4 is expected as 46390.
    const double servidor = 46390.4;
    struct Caso {
        // G, C and T are the inputs; pagar and receber say which side must carry the typed data.
        // The due date to pay has its own column because it does not simply follow pagar.
        bool G, C, T;
        bool pagar, receber;
        double vencimentoPagar;
    };
    // In these rows T shuts the payable side off, even with G and C set. Without T, G or C opens
    // it. The receivable side needs T, or G and C together. C alone passes the payable codes but
    // still takes the server's date, 46390, as its due date.
    for (const Caso& k : {Caso{true, false, false, true, false, 46400}, Caso{false, true, false, true, false, 46390},
                          Caso{true, true, false, true, true, 46400}, Caso{false, false, true, false, true, 46390},
                          Caso{true, true, true, false, true, 46390}}) {
        SCOPED_TRACE(QStringLiteral("G %1 C %2 T %3").arg(k.G).arg(k.C).arg(k.T).toStdString());
        TClassificacaoFrete c;
        c.G = k.G;
        c.C = k.C;
        c.T = k.T;
        // Looking a name up with [] inserts an empty entry when it is absent, and that would read
        // as 0. The size is therefore asserted before the first look-up, and it also proves ten
        // distinct names, since a repeated one would collapse into one entry.
        std::map<QString, TArgumentoGeraNota> a;
        for (const TArgumentoGeraNota& x : ArgumentosGeraNota(77, c, d, servidor)) a[x.nome] = x;
        ASSERT_EQ(a.size(), 10u);
        EXPECT_EQ(a["id_frete_ctrc"].valor.toDouble(), 77);
        if (k.pagar) {
            // An empty cost object on a side that is passed becomes null, not 0. The type must
            // still be set, as the value alone no longer tells it.
            EXPECT_TRUE(VarIsNull(a["objeto_custo_pagar"].valor));
            EXPECT_EQ(a["objeto_custo_pagar"].tipo, ftFloat) << "a typed null";
            EXPECT_EQ(a["empenho_pagar"].valor.toDouble(), 89001);
            EXPECT_EQ(a["observacao"].valor.toString(), QStringLiteral("pagar"));
        } else {
            // A side that is not passed gets the number 0 and an empty note, not nulls, so the two
            // situations stay distinguishable.
            EXPECT_EQ(a["objeto_custo_pagar"].valor.toDouble(), 0);
            EXPECT_EQ(a["empenho_pagar"].valor.toDouble(), 0);
            EXPECT_TRUE(a["observacao"].valor.toString().isEmpty());
        }
        // Checked outside the branches because the case with C alone has the payable side open and
        // yet expects the server's date.
        EXPECT_EQ(a["vencimento_pagar"].valor.toDouble(), k.vencimentoPagar);
        EXPECT_EQ(a["vencimento_pagar"].tipo, ftDate);
        if (k.receber) {
            EXPECT_EQ(a["objeto_custo_receber"].valor.toDouble(), 8902);
            EXPECT_EQ(a["vencimento_receber"].valor.toDouble(), 46410);
            // Passed on, the charge kind and the commitment are text; zeroed, the charge kind
            // turns into a float. The argument's type thus depends on the classification, not just
            // on its name.
            EXPECT_EQ(a["especie_cobranca_receber"].valor.toString(), QStringLiteral("8901"));
            EXPECT_EQ(a["empenho_receber"].valor.toString(), QStringLiteral("89003"));
            EXPECT_EQ(a["observacao_receber"].valor.toString(), QStringLiteral("receber"));
        } else {
            EXPECT_EQ(a["objeto_custo_receber"].valor.toDouble(), 0);
            EXPECT_EQ(a["vencimento_receber"].valor.toDouble(), 46390) << "the server's date";
            EXPECT_EQ(a["especie_cobranca_receber"].tipo, ftFloat) << "the number 0";
            EXPECT_EQ(a["especie_cobranca_receber"].valor.toDouble(), 0);
            EXPECT_EQ(a["empenho_receber"].valor.toDouble(), 0);
        }
    }
}

// Codes are typed as text and converted here. An empty cost object is allowed and becomes null,
// while the commitment must hold a number whenever the payable side is passed.
TEST(ArgumentosGeraNota, TypedCodesAreReadWithTheDecimalCommaAndACommitmentIsRequired) {
    TDadosTitulo d;
    d.objeto_custo = QStringLiteral("12,5");
    d.empenho_pagar = QStringLiteral("89001");
    TClassificacaoFrete c;
    c.G = true;
    for (const TArgumentoGeraNota& x : ArgumentosGeraNota(1, c, d, 46390))
        if (x.nome == QLatin1String("objeto_custo_pagar")) {
            EXPECT_EQ(x.valor.toDouble(), 12.5);
        }
    // Empty and non-numeric text end in the same EConvertError, so a caller has to supply a
    // commitment before it asks for the arguments with G set.
    d.empenho_pagar = QString();
    EXPECT_THROW(ArgumentosGeraNota(1, c, d, 46390), EConvertError);
    d.empenho_pagar = QStringLiteral("x1");
    EXPECT_THROW(ArgumentosGeraNota(1, c, d, 46390), EConvertError);
}

// ------------------------------------------------------------ the screens

class Vida : public RegistroTela {
protected:
    // Rows shared by the screen tests. Nature 8901 calls for a payable title and 8902 does not,
    // while 8904 also brings fixed commitments and cost objects. The updates change nothing if
    // their natures are absent, so those rows must exist by then.
    void Linhas() override {
        RunAll(kDadosTitulo);
        RunAll(QStringLiteral(
            "UPDATE kaldo_pec.natureza_carga SET inclui_titulo_pagar = 1 WHERE id_natureza_carga = 8901;"
            "UPDATE kaldo_pec.natureza_carga SET inclui_titulo_pagar = 0 WHERE id_natureza_carga = 8902;"
            "INSERT INTO kaldo_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar, "
            " codigo_empenho_pagar, codigo_empenho_receber, objeto_custo_pagar, objeto_custo_receber) VALUES "
            " (8904, 'SEBO FIXO', 'A', 1, 89003, 89001, 8901, 8902)"));
        // The arguments are the bill, its company, its number and its situation. The number comes
        // back as the title's number: bill 3 has 20, and the release test looks for numero_titulo
        // '20'.
        Conta(1, 891, 10, "P");                                           // outside payer (T)
        Conta(2, 891, 11, "P", QStringLiteral("id_entidade_remetente = 89005"));   // group company (C)
        Conta(3, 892, 20, "P");                                           // neither
        Conta(4, 892, 21, "P");
        Conta(5, 892, 22, "P");
        Conta(6, 896, 30, "P");
        // One note per bill, because a bill without notes is refused at release. Both %1 marks
        // take the same id, so note 3 belongs to bill 3.
        for (int id = 1; id <= 6; ++id)
            Run(QStringLiteral("INSERT INTO kaldo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, "
                               "nota_fiscal_propria, numero_documento) VALUES (%1, %1, '55', 1, 4501)")
                    .arg(id));
    }
    void SetUp() override {
        RegistroTela::SetUp();
        Mostra();
    }
    // Tests call this with the screen already up, some before and some after moving to the bill,
    // and do not filter again for it. They rely on the setting being read when the step runs.
    void G(int valor) { Run(QStringLiteral("UPDATE kaldo.config_kaldo SET gerar_titulo_frete_ctrc = %1").arg(valor)); }
    void Plano(int valor) { Run(QStringLiteral("UPDATE kaldo.config_kaldo SET plano_contas_unificado = %1").arg(valor)); }
    // The company is switched only when it differs, so Seleciona can walk through several bills of
    // one company without switching again. A failed ASSERT leaves just this helper, not the test
    // that called it.
    void Vai(double empresa, double id) {
        if (form->EmpresaEscolhida() != empresa) Empresa(empresa);
        ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id));
    }
    // Marks add up, since nothing is cleared here; a test that wants a fresh selection clears it
    // first. The last key given stays the current row, so {5, 3, 4} ends on bill 4.
    void Seleciona(double empresa, std::initializer_list<double> chaves) {
        for (double c : chaves) {
            Vai(empresa, c);
            form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
    }
    // The title data step on the current row with the dialog scripted.
    vcl::test::ActionResult Passo(const std::function<void(Titulo&)>& script) {
        // A script that does not close the dialog leaves mrNone, and Cancel is then clicked so the
        // modal loop can end. That click comes after the script, so the script itself must
        // announce the cancellation message beforehand.
        ui.ExpectModal<Titulo>([&](Titulo& t) {
            script(t);
            if (t.ModalResult() == mrNone) {
                EXPECT_TRUE(ui.robot.Click(t.B_Cancela).Ok());
            }
        });
        // Calls the step directly, without the release button, so nothing needs to be selected and
        // no title is generated.
        return ui.robot.Run(form->DBGrid1, [&] { form->DadosTitulo(); });
    }
    QVariant Valor(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q->IsEmpty() ? QVariant() : q->Fields()[0]->Value();
    }
    QVariant DoFrete(double id, const char* coluna) {
        return Valor(QStringLiteral("SELECT %1 FROM kaldo_pec.frete_ctrc WHERE id_frete_ctrc = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(id));
    }
    // Counts the whole table, not one bill's rows, so an expected total covers everything the test
    // has generated so far.
    int Conta0(const char* tabela) {
        return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(tabela))).toInt();
    }
    void Ok(Titulo& t) { EXPECT_TRUE(ui.robot.Click(t.B_OK).Ok()); }
};

// Each case sets the flag and the bill's nature, opens the dialog and cancels it. With T (bill 1)
// the first panel stays hidden even for nature 8901, and turning G on changes nothing.
TEST_F(Vida, TheDialogsLayoutFollowsTheClassificationAndTheNaturesPayableTitle) {
    struct Caso {
        int g;
        double empresa, id, natureza;
        bool panel1, panel2;
        int altura;
        const char* grupo;
    };
    // For bill 3 with G, nature 8901 shows both panels at height 399, and 8902 drops the first one
    // and shrinks the dialog to 242. Bill 2 without G never shows the second panel, and its group
    // box speaks of an incoming note instead of a title.
    for (const Caso& k : {Caso{1, 892, 3, 8901, true, true, 399, "Título a Pagar"},
                          Caso{1, 892, 3, 8902, false, true, 242, "Título a Pagar"},
                          Caso{0, 891, 2, 8901, true, false, 242, "Nota de Entrada"},
                          Caso{0, 891, 2, 8902, false, false, 242, "Nota de Entrada"},
                          Caso{0, 891, 1, 8901, false, true, 239, "Título a Pagar"},
                          Caso{1, 891, 1, 8901, false, true, 239, "Título a Pagar"}}) {
        SCOPED_TRACE(QStringLiteral("G %1 bill %2 nature %3").arg(k.g).arg(k.id).arg(k.natureza).toStdString());
        G(k.g);
        Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET id_natureza_carga = %1 WHERE id_frete_ctrc = %2")
                .arg(k.natureza)
                .arg(k.id));
        // The nature was changed by SQL behind the screen, so the list is filtered again before
        // the bill is located; otherwise the step could work on the old row.
        form->FiltrarTipo();
        Vai(k.empresa, k.id);
        EXPECT_TRUE(Passo([&](Titulo& t) {
                        ui.ExpectMessage(mtInformation, QStringLiteral("Processo Cancelado!\rO frete não será impresso."));
                        EXPECT_EQ(t.Panel1->Visible(), k.panel1);
                        EXPECT_EQ(t.Panel2->Visible(), k.panel2);
                        EXPECT_EQ(t.Height(), k.altura);
                        EXPECT_EQ(t.GroupBox1->Caption(), QString::fromUtf8(k.grupo));
                    }).Aborted());
    }
}

TEST_F(Vida, TheDialogProposesTheCompanysDataAndOKWritesItBack) {
    Vai(892, 3);
    G(1);
    // The due dates are not looked up from the company: they are the form's own values, and the
    // dialog must show them unchanged.
    form->vencimento_pagar = 46500;
    form->vencimento_receber = 46510;
    EXPECT_TRUE(Passo([&](Titulo& t) {
                    EXPECT_EQ(t.Label11->Caption(), QStringLiteral("Empenho"));
                    EXPECT_EQ(t.Edit2->Text(), QStringLiteral("8902"));
                    EXPECT_EQ(t.Label4->Caption(), QStringLiteral("FRETE SEBO"));
                    EXPECT_EQ(t.Edit3->Text(), QStringLiteral("8901"));
                    EXPECT_EQ(t.Label6->Caption(), QStringLiteral("BOLETO BANCARIO"));
                    EXPECT_EQ(t.Edit5->Text(), QStringLiteral("89001"));
                    EXPECT_EQ(t.Label13->Caption(), QStringLiteral("RECEITA DE FRETES"));
                    // The sender's region code is a number, never "DE": the proposal of the other region.
                    EXPECT_EQ(t.Edit4->Text(), QStringLiteral("89001"));
                    EXPECT_EQ(t.Vencimento_Pagar->Date(), 46500);
                    EXPECT_EQ(t.Vencimento_Receber->Date(), 46510);
                    // Only the payable cost object and its note are changed. The other values must
                    // come back through OK exactly as they were proposed.
                    t.Edit1->SetText(QStringLiteral("8904"));
                    t.Memo1->SetText(QStringLiteral("frete de sebo"));
                    Ok(t);
                }).Ok());
    // These members carry the answers out of the dialog as text. The conversion to numbers happens
    // later, when the arguments are built.
    EXPECT_EQ(form->objeto_custo, QStringLiteral("8904"));
    EXPECT_EQ(form->observacao, QStringLiteral("frete de sebo"));
    EXPECT_EQ(form->especie_cobranca_receber, QStringLiteral("8901"));
    EXPECT_EQ(form->empenho_pagar, QStringLiteral("89001"));
    EXPECT_EQ(form->empenho_receber, QStringLiteral("89001"));
    EXPECT_EQ(form->vencimento_receber, 46510);
}

TEST_F(Vida, ANaturesFixedValuesAreTakenAndLocked) {
    // Nature 8904 fixes the payable commitment at 89003, while the company's proposal for this
    // same bill is 89001. The value found in the field therefore shows which source wins.
    Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET id_natureza_carga = 8904 WHERE id_frete_ctrc = 3"));
    form->FiltrarTipo();
    Vai(892, 3);
    G(1);
    EXPECT_TRUE(Passo([&](Titulo& t) {
                    // Each field is paired with its search button, since a locked value must not
                    // be replaceable through the search either.
                    for (auto [e, b, v] : {std::tuple{t.Edit5, t.SpeedButton4, "89003"},
                                           {t.Edit1, t.SpeedButton17, "8901"}, {t.Edit4, t.SpeedButton3, "89001"},
                                           {t.Edit2, t.SpeedButton1, "8902"}}) {
                        EXPECT_EQ(e->Text(), QString::fromLatin1(v));
                        EXPECT_FALSE(e->Enabled());
                        EXPECT_FALSE(b->Enabled());
                        EXPECT_EQ(e->Color(), clMenu);
                    }
                    // The nature holds no charge kind, due date or note, so those inputs stay
                    // open. OK must still accept the dialog with the four others disabled.
                    EXPECT_TRUE(t.Edit3->Enabled());
                    EXPECT_EQ(t.Edit3->Color(), clWindow);
                    EXPECT_TRUE(t.Vencimento_Receber->Enabled());
                    EXPECT_TRUE(t.Memo2->Enabled());
                    Ok(t);
                }).Ok());
}

TEST_F(Vida, UnderTheUnifiedChartTheAccountRulesTheCostObject) {
    // The plan is switched before the dialog opens because it decides the label and what leaving
    // the account field does. The steps below run in one dialog, so each account must also undo
    // the state left by the one before it.
    Plano(1);
    Vai(891, 2);
    G(1);
    EXPECT_TRUE(Passo([&](Titulo& t) {
                    EXPECT_EQ(t.Label11->Caption(), QStringLiteral("Conta Contábil"));
                    // 89001: one cost object, filled and locked.
                    EXPECT_EQ(t.Edit1->Text(), QStringLiteral("8901"));
                    EXPECT_EQ(t.Label2->Caption(), QStringLiteral("FRETE CARNE"));
                    EXPECT_FALSE(t.SpeedButton17->Enabled());
                    EXPECT_TRUE(t.Edit1->ReadOnly());
                    // 89004: two cost objects, the search offers only those.
                    t.Edit5->SetText(QStringLiteral("89004"));
                    // The exit handler is run by hand after the text is set, as the look-up and
                    // the locking are its work. One account thus moves the cost object from locked
                    // to open.
                    EXPECT_TRUE(ui.robot.Run(t.Edit5, [&] { t.Edit5Exit(t.Edit5); }).Ok());
                    EXPECT_TRUE(t.SpeedButton17->Enabled());
                    EXPECT_FALSE(t.Edit1->ReadOnly());
                    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                        // The search is narrowed by the account now in the field. Cost object 8904
                        // is absent from it, although the dialog accepts that code under the
                        // commitment plan in an earlier test.
                        EXPECT_EQ(p.Query->RecordCount(), 2) << "8901 and 8902, not 8904";
                        EXPECT_FALSE(p.Query->Locate(QStringLiteral("Código"), 8904));
                        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 8902));
                        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
                    });
                    EXPECT_TRUE(ui.robot.Click(t.SpeedButton17).Ok());
                    EXPECT_EQ(t.Edit1->Text(), QStringLiteral("8902"));
                    EXPECT_EQ(t.Label2->Caption(), QStringLiteral("FRETE SEBO"));
                    // 89003: no cost centre, emptied and locked.
                    t.Edit5->SetText(QStringLiteral("89003"));
                    EXPECT_TRUE(ui.robot.Run(t.Edit5, [&] { t.Edit5Exit(t.Edit5); }).Ok());
                    // The cost object picked for the previous account must not survive the change,
                    // or the title would carry one that the new account does not allow.
                    EXPECT_TRUE(t.Edit1->Text().isEmpty());
                    EXPECT_TRUE(t.Label2->Caption().isEmpty());
                    EXPECT_FALSE(t.SpeedButton17->Enabled());
                    EXPECT_TRUE(t.Edit1->ReadOnly());
                    // 89005 has no account of the company: both checks fail.
                    t.Edit5->SetText(QStringLiteral("89005"));
                    ui.ExpectMessage(mtWarning, QStringLiteral("Conta Contábil Desativada!!"));
                    ui.ExpectMessage(mtWarning, QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
                    EXPECT_TRUE(ui.robot.Run(t.Edit5, [&] { t.Edit5Exit(t.Edit5); }).Ok());
                    EXPECT_EQ(t.Edit5->Text(), QStringLiteral("89005")) << "the value stays";
                    // A valid account is put back before OK. Its exit has no warning announced, so
                    // it also shows that the earlier failures left nothing behind.
                    t.Edit5->SetText(QStringLiteral("89001"));
                    EXPECT_TRUE(ui.robot.Run(t.Edit5, [&] { t.Edit5Exit(t.Edit5); }).Ok());
                    Ok(t);
                }).Ok());
}

TEST_F(Vida, AnInactiveCommitmentAndADueDateOfTodayAreFlaggedWithoutBlocking) {
    Vai(892, 3);
    G(1);
    EXPECT_TRUE(Passo([&](Titulo& t) {
                    // Commitment 89002 fails two separate checks, and both warnings appear on one
                    // exit. The text is not emptied here; the focus merely returns so that it can
                    // be corrected.
                    t.Edit5->SetText(QStringLiteral("89002"));
                    ui.ExpectMessage(mtWarning, QStringLiteral("Empenho Desativado!!"));
                    ui.ExpectMessage(mtWarning, QStringLiteral("Empenho não ativado para Financeiro!!"));
                    EXPECT_TRUE(ui.robot.Run(t.Edit5, [&] { t.Edit5Exit(t.Edit5); }).Ok());
                    EXPECT_EQ(t.ActiveControl(), t.Edit5) << "the focus back";
                    t.Edit5->SetText(QStringLiteral("89001"));
                    // Today is taken from the server's clock with the time cut off. A due date
                    // equal to it is flagged, and the next day passes, as the receivable date
                    // shows with no message announced.
                    t.Vencimento_Pagar->SetDate(std::floor(DataHoraServidor()));
                    ui.ExpectMessage(mtInformation, QStringLiteral("Data Inválida para o Vencimento"));
                    EXPECT_TRUE(ui.robot.Run(t.Vencimento_Pagar, [&] { t.Vencimento_PagarExit(t.Vencimento_Pagar); }).Ok());
                    EXPECT_EQ(t.ActiveControl(), t.Vencimento_Pagar);
                    t.Vencimento_Pagar->SetDate(std::floor(DataHoraServidor()) + 1);
                    t.Vencimento_Receber->SetDate(std::floor(DataHoraServidor()) + 1);
                    EXPECT_TRUE(
                        ui.robot.Run(t.Vencimento_Receber, [&] { t.Vencimento_ReceberExit(t.Vencimento_Receber); }).Ok());
                    Ok(t);
                }).Ok());
    EXPECT_EQ(form->empenho_pagar, QStringLiteral("89001"));
}

TEST_F(Vida, AnUnknownCommitmentWarnsTwice) {
    // The look-up empties the field; with the commitment plan the emptied
    // code finds no row and both checks fail. Under the unified chart an
    // empty account code cannot be checked, so the field just stays empty.
    struct Caso {
        int plano;
        double empresa, id;   // a bill whose proposals pass the plan's checks
        bool avisa;
    };
    for (const Caso& k : {Caso{0, 892, 3, true}, Caso{1, 891, 2, false}}) {
        SCOPED_TRACE(QStringLiteral("plano %1").arg(k.plano).toStdString());
        Plano(k.plano);
        G(1);
        Vai(k.empresa, k.id);
        EXPECT_TRUE(Passo([&](Titulo& t) {
                        // The payable and the receivable commitment have separate exit handlers,
                        // so both fields go through the same unknown code, and each must clear its
                        // own description label.
                        for (TEdit* campo : {t.Edit5, t.Edit4}) {
                            SCOPED_TRACE(campo->Name().toStdString());
                            campo->SetText(QStringLiteral("99999"));
                            if (k.avisa) {
                                ui.ExpectMessage(mtWarning, QStringLiteral("Empenho Desativado!!"));
                                ui.ExpectMessage(mtWarning, QStringLiteral("Empenho não ativado para Financeiro!!"));
                            }
                            EXPECT_TRUE(ui.robot.Run(campo, [&] {
                                            if (campo == t.Edit5) t.Edit5Exit(campo);
                                            else t.Edit4Exit(campo);
                                        }).Ok());
                            EXPECT_TRUE(campo->Text().isEmpty());
                            EXPECT_TRUE((campo == t.Edit5 ? t.Label13 : t.Label10)->Caption().isEmpty());
                            if (k.avisa) {
                                EXPECT_EQ(t.ActiveControl(), campo) << "the focus back";
                            }
                        }
                        // Announced last, because Passo clicks Cancel only after this script has
                        // returned.
                        ui.ExpectMessage(mtInformation, QStringLiteral("Processo Cancelado!\rO frete não será impresso."));
                    }).Aborted());
    }
}

TEST_F(Vida, MissingReceivableDataAbandonsTheStep) {
    Vai(892, 3);
    G(1);
    EXPECT_TRUE(Passo([&](Titulo& t) {
                    // Bill 3 gets no receivable title at release, yet its dialog shows the
                    // receivable panel and insists on a charge kind. An empty Edit3 aborts the
                    // whole step although the payable data is complete.
                    ui.ExpectMessage(mtError,
                                     QStringLiteral("Dados para o Titulo a Receber não informados!\rO frete não será impresso."));
                    t.Edit3->SetText(QString());
                    Ok(t);
                }).Aborted());
}

// ------------------------------------------------------------ release

TEST_F(Vida, ReleasingThreeBillsGeneratesAndMarksEachOne) {
    G(1);
    // The bills are marked out of order and share one dialog: a single modal is announced for
    // three bills, so its answers apply to all of them.
    Seleciona(892, {5, 3, 4});
    ui.ExpectModal<Titulo>([&](Titulo& t) { Ok(t); });
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Ok());
    for (double id : {3, 4, 5}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DoFrete(id, "liberado").toDouble(), 1);
        EXPECT_EQ(DoFrete(id, "situacao_cte").toString(), QStringLiteral("D"));
        EXPECT_FALSE(DoFrete(id, "sequencial_titulo_pagar").isNull()) << "G: a payable title";
        EXPECT_TRUE(DoFrete(id, "sequencial_titulo_receber").isNull()) << "neither C nor T: no receivable";
    }
    EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar"), 3);
    // Number 20 is bill 3's. The title carries the commitment proposed in the dialog, which was
    // accepted without changes.
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_empenho FROM kaldo_fin.titulo_pagar WHERE numero_titulo = '20'")).toDouble(),
              89001);
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_fornecedor FROM kaldo_fin.titulo_pagar WHERE numero_titulo = '20'"))
                  .toDouble(),
              8901);
}

TEST_F(Vida, AnOutsidePayersBillGetsOnlyItsReceivableTitle) {
    // Bill 1 is classified T, so just the receivable arguments carry data, and neither a payable
    // title nor an incoming note may be linked to it.
    Seleciona(891, {1});
    ui.ExpectModal<Titulo>([&](Titulo& t) {
        t.Memo2->SetText(QStringLiteral("cobrar no vencimento"));
        Ok(t);
    });
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Ok());
    EXPECT_TRUE(DoFrete(1, "sequencial_titulo_pagar").isNull());
    EXPECT_TRUE(DoFrete(1, "sequencial_nota_entrada").isNull());
    // These queries have no condition and read the first row, which is enough because this test
    // releases a single bill.
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_especie_cobranca FROM kaldo_fin.titulo_receber")).toDouble(), 8901);
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_cliente FROM kaldo_fin.titulo_receber")).toDouble(), 8901);
    // The note was typed in small letters and is stored in capitals.
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao FROM kaldo_fin.titulo_receber")).toString(),
              QStringLiteral("COBRAR NO VENCIMENTO"));
}

TEST_F(Vida, ABillCallingForNoTitleIsReleasedWithoutThePackage) {
    // G is not set here, so the test depends on the flag being off in the base rows. Bill 3 is
    // neither C nor T, which leaves nothing to generate.
    Seleciona(892, {3});
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Ok()) << "no dialog";
    EXPECT_EQ(DoFrete(3, "liberado").toDouble(), 1);
    // Counts cannot be negative, so a sum of 0 means that all three tables are empty.
    EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar") + Conta0("kaldo_fin.titulo_receber") + Conta0("kaldo_mat.nota_entrada"), 0);
    // The button serves both directions and its caption follows the current bill, so the row is
    // located again before the caption is read.
    ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), 3));
    EXPECT_EQ(form->b_liberar_emissao->Caption(), QStringLiteral("Libera&r p/ Alteração"));
}

// The current row is not a selection: with nothing selected the release is
// refused before any dialog, whether the bill calls for a title or not.
TEST_F(Vida, ReleaseWithNothingSelectedIsRefused) {
    for (int g : {1, 0}) {
        SCOPED_TRACE(g);
        G(g);
        Vai(892, 3);
        // Vai moves the cursor without marking the row. The caption is asserted too, because on a
        // released bill the same button would take the path to alteration.
        ASSERT_EQ(form->DBGrid1->SelectedRows()->Count(), 0);
        ASSERT_EQ(form->b_liberar_emissao->Caption(), QStringLiteral("Libera&r p/ Emissão"));
        ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
        EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Aborted());
        EXPECT_EQ(DoFrete(3, "liberado").toDouble(), 0);
        EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar") + Conta0("kaldo_fin.titulo_receber") + Conta0("kaldo_mat.nota_entrada"), 0);
    }
}

TEST_F(Vida, ABillWithoutNotesIsNotReleased) {
    Run(QStringLiteral("DELETE FROM kaldo_pec.frete_ctrc_nota WHERE id_frete_ctrc = 3"));
    // G is on, so the bill would call for the dialog, but none is announced: the missing notes
    // have to stop the release before it opens.
    G(1);
    Seleciona(892, {3});
    ui.ExpectMessage(mtError, QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas "
                                             "transportadas cadastradas!"));
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Aborted());
    EXPECT_EQ(DoFrete(3, "liberado").toDouble(), 0);
}

TEST_F(Vida, AFailureOnTheSecondBillKeepsTheFirstOnesWork) {
    G(1);
    // A number too long for the title's number column makes the package fail.
    Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET numero_ctrc = 1e31 WHERE id_frete_ctrc = 4"));
    form->FiltrarTipo();
    // The order matters: bill 3 succeeds, bill 4 fails and bill 5 is never reached.
    Seleciona(892, {3, 4, 5});
    ui.ExpectModal<Titulo>([&](Titulo& t) { Ok(t); });
    // The text comes from the database, so just a fragment of it is matched.
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) {
        return t.contains(QStringLiteral("value too long"));
    });
    // An error raised by the package ends as Failed, whereas a refusal with a message ends as
    // Aborted. Bill 3 keeps both its mark and its title, so the work is saved bill by bill and not
    // for the selection as a whole.
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Failed());
    EXPECT_EQ(DoFrete(3, "liberado").toDouble(), 1);
    EXPECT_FALSE(DoFrete(3, "sequencial_titulo_pagar").isNull());
    EXPECT_EQ(DoFrete(4, "liberado").toDouble(), 0);
    EXPECT_EQ(DoFrete(5, "liberado").toDouble(), 0);
    EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar"), 1);
}

TEST_F(Vida, ACompanyWithoutTheFreightSupplierStopsWithItsMessage) {
    G(1);
    Seleciona(896, {6});
    // Both codes are typed so that the step gets past the dialog: an empty charge kind would abort
    // it there, and an empty commitment could not be converted. The missing supplier is then the
    // one obstacle left.
    ui.ExpectModal<Titulo>([&](Titulo& t) {
        t.Edit3->SetText(QStringLiteral("8901"));
        t.Edit5->SetText(QStringLiteral("89001"));
        Ok(t);
    });
    ui.ExpectMessageBox(QStringLiteral("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba "
                                       "Frete -> Entrada - CTRC"),
                        QStringLiteral("Atenção"))
        .WithFlags(MB_ICONWARNING);
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Aborted());
    EXPECT_EQ(DoFrete(6, "liberado").toDouble(), 0);
}

TEST_F(Vida, AnAuthorisedBillStopsTheAlterationAfterUndoingTheFirst) {
    G(1);
    Seleciona(892, {3, 4});
    ui.ExpectModal<Titulo>([&](Titulo& t) { Ok(t); });
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Ok());
    // Bill 4 is marked as authorised directly in the table. The list is then filtered and the
    // bills marked again, bill 3 first, so that one is undone before the refusal.
    Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET situacao_cte = 'A' WHERE id_frete_ctrc = 4"));
    form->FiltrarTipo();
    Seleciona(892, {3, 4});
    EXPECT_EQ(form->b_liberar_emissao->Caption(), QStringLiteral("Libera&r p/ Alteração"));
    // One question covers the whole selection, while the authorisation is checked bill by bill.
    // Answering yes can therefore end with part of the selection undone.
    ui.ExpectConfirm(QStringLiteral("Deseja Liberar o Frete para alteração ???"), mrYes);
    ui.ExpectMessage(mtError, QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"));
    EXPECT_TRUE(ui.robot.Click(form->b_liberar_emissao).Aborted());
    EXPECT_EQ(DoFrete(3, "liberado").toDouble(), 0);
    EXPECT_EQ(DoFrete(3, "alterado").toDouble(), 1);
    // Undoing clears the bill's link and also removes the title itself: the two titles made by the
    // release fall to one.
    EXPECT_TRUE(DoFrete(3, "sequencial_titulo_pagar").isNull());
    EXPECT_EQ(DoFrete(4, "liberado").toDouble(), 1);
    EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar"), 1) << "the second bill's title stays";
}

TEST_F(Vida, BackToPendingUndoesTheDocumentsAndCancellingAsksFirst) {
    Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc IN (3, 4)"));
    G(1);
    // The bills were put in situation 'I', so the filter is widened before they are located.
    form->cbImpressos->SetChecked(true);
    form->cbCancelados->SetChecked(true);
    form->FiltrarTipo();
    // With nothing selected, cancelling still asks its question first and then refuses, while
    // going back to pending refuses at once without asking.
    ui.ExpectConfirm(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), mrYes);
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->B_CancelaClick(form->B_Cancela); }).Aborted());
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->B_LiberaClick(form->B_Libera); }).Aborted());
    Seleciona(892, {3});
    // Calling the generation directly skips the dialog that would normally fill this member.
    // Without a commitment the payable arguments could not be built.
    form->empenho_pagar = QStringLiteral("89001");
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->GerarNotaFretes(0); }).Ok());
    EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar"), 1);
    // The selection is emptied between steps so that each one works on the intended bill alone;
    // otherwise bill 3 would still be marked when bill 4 is cancelled.
    form->DBGrid1->SelectedRows()->Clear();
    Seleciona(892, {3});
    ui.ExpectConfirm(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), mrYes);
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->B_LiberaClick(form->B_Libera); }).Ok());
    EXPECT_EQ(DoFrete(3, "situacao").toString(), QStringLiteral("P"));
    EXPECT_EQ(DoFrete(3, "alterado").toDouble(), 1);
    // Going back to pending deletes the title generated just before, and the bill is flagged as
    // altered, as it is when released for alteration.
    EXPECT_EQ(Conta0("kaldo_fin.titulo_pagar"), 0);
    form->DBGrid1->SelectedRows()->Clear();
    Seleciona(892, {4});
    ui.ExpectConfirm(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), mrYes);
    EXPECT_TRUE(ui.robot.Run(form->DBGrid1, [&] { form->B_CancelaClick(form->B_Cancela); }).Ok());
    EXPECT_EQ(DoFrete(4, "situacao").toString(), QStringLiteral("C"));
    // Cancelling keeps the bill's row and records who did it and when, besides changing its
    // situation to 'C'.
    EXPECT_FALSE(DoFrete(4, "usuario_cancelamento").toString().isEmpty());
    EXPECT_FALSE(DoFrete(4, "data_cancelamento").isNull());
}

} // namespace
