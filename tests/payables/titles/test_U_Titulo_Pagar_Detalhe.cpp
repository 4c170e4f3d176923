// The payable title detail as its openers show it: the save and close rules,
// the header's exits, the net value and the enabling rules.
#include "tests/payables/TituloPagarFixture.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <QDate>
#include <QWidget>
#include <functional>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::Titulo;

namespace {

// Exercises the payable title's detail from opening to closing: save and close checks, the
// header's exits and look-ups, the net value, and which editors are enabled for which title. The
// detail edits the browse's dataset, so tests prepare rows by SQL, open them and change fields
// directly, then call an exit by hand or click through the robot. Most showings go through Altera,
// whose script runs inside the modal form and must close it. Scripts usually cancel the edit
// before leaving, because pending changes make the form ask whether to save. Settings changed in
// shared tables or on the shared form are put back before a test ends.
TDateTime Dia(int a, int m, int d) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(a, m, d))); }

class DetalheTest : public kaldo::test::TituloPagarTest {
protected:
    void SetUp() override {
        TituloPagarTest::SetUp();
        Abre();
    }
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
    // The browse's dataset, which is also the one the detail edits. A value written through it is
    // at once what the detail's rules and messages work on.
    TDataSet* T() { return form->Q_TituloPagar; }
    TField* C(const char* nome) { return T()->FieldByName(Q(nome)); }
    // A stored title opened for change from the browse (shown modally by `script`).
    void Altera(int chave, std::function<void(TF_Titulo_Pagar_Detalhe&)> script) {
        // Reads the row afresh, so SQL changes made just before the call are seen. The script is
        // registered before the click because the browse's command blocks until the detail closes.
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        Abre(chave);
        ASSERT_FALSE(T()->IsEmpty());
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>(std::move(script));
        form->B_AlteraClick(nullptr);
    }
    void Preenche() {
        C("NUMERO_TITULO")->SetAsString(Q("PG7521"));
        C("CODIGO_FORNECEDOR")->SetAsFloat(7520);
        // Setting the code in the field does not trigger the editor's exit, which looks up the
        // supplier's name; the save refuses a title without that name.
        d()->DBEdit2->OnExit(nullptr);
        C("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(Date() + 10);
        C("DATA_VENCIMENTO")->SetAsDateTime(Date() + 10);
        C("VALOR")->SetAsFloat(120.5);
    }
};

// ===================================================================== openers and save

TEST_F(DetalheTest, ANewTitleNeedsItsNumberAndSpeciesAndIsStoredByGrava) {
    // The two refusals and the good save happen in one showing. That works because a refusal
    // leaves the record in insert with its other values untouched.
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(T()->State(), dsInsert);
        EXPECT_TRUE(e.AtivaOuDesativa);
        EXPECT_TRUE(e.b_parcela->Enabled());
        EXPECT_TRUE(e.B_Novo->Enabled());
        EXPECT_EQ(C("CODIGO_EMPRESA")->AsFloat(), 7520);
        EXPECT_EQ(e.ClientWidth(), 1008);
        EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
        Preenche();
        // One field at a time is emptied and then put back, so each message has a single possible
        // cause. The species is remembered first, as its value comes from the new record and not
        // from Preenche.
        C("NUMERO_TITULO")->Clear();
        ui.ExpectMessage(mtError, Q("Numero do Titulo Precisa Ser Preenchido !"));
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
        C("NUMERO_TITULO")->SetAsString(Q("PG7521"));
        const QString especie = C("CODIGO_ESPECIE")->AsString();
        C("CODIGO_ESPECIE")->Clear();
        ui.ExpectMessage(mtError, Q("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
        EXPECT_EQ(T()->State(), dsInsert);
        C("CODIGO_ESPECIE")->SetAsString(especie);
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
        EXPECT_FALSE(e.nao_gravou);
    });
    form->B_NovoClick(nullptr);
    EXPECT_EQ(Um(Q("SELECT numero_titulo || ':' || codigo_empresa || ':' || valor FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520")),
              "PG7521:7520:120.5");
}

// The return wizard's title is saved without a transaction of its own: the
// opener's rollback takes it away.
TEST_F(DetalheTest, AReturnsTitleIsSavedInsideTheOpenersTransaction) {
    form->utiliza_devolucao = true;
    form->v_EmpresaDevolucao = 7521;
    form->v_ClienteDevolucao = 7520;
    form->v_ValorDevolucao = 87.25;
    d()->MainTable = form->Q_TituloPagar;
    d()->b_parcela->SetEnabled(false);
    // Stands for the opener, which already has a transaction running when it appends the title and
    // shows the detail.
    db->StartTransaction();
    T()->Append();
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(C("CODIGO_EMPRESA")->AsFloat(), 7521);
        EXPECT_EQ(C("CODIGO_FORNECEDOR")->AsFloat(), 7520);
        EXPECT_DOUBLE_EQ(C("VALOR")->AsFloat(), 87.25);
        EXPECT_EQ(C("RAZAO_SOCIAL_FORNECEDOR")->AsString(), Q("Fornecedor Ativo"));
        EXPECT_FALSE(e.B_Novo->Enabled());
        C("NUMERO_TITULO")->SetAsString(Q("DEV-1"));
        C("DATA_VENCIMENTO")->SetAsDateTime(Date() + 10);
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
    });
    d()->ShowModal();
    EXPECT_FALSE(d()->nao_gravou);
    // The save must neither commit nor end the opener's transaction. The row is visible inside it,
    // count 1, and gone after the rollback, count 0; a commit by the detail would leave it at 1.
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE numero_titulo = 'DEV-1'")), "1");
    db->Rollback();
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE numero_titulo = 'DEV-1'")), "0");
}

// While the incoming detail exists its flag decides the due dates of the
// title it adds; the origin group is left alone.
TEST_F(DetalheTest, TheIncomingDetailsFlagDecidesTheNewTitlesDueDates) {
    struct Caso {
        const char* flag;
        const char* insere;
        bool limpa;
    };
    // Only the flag "Adiciona" together with an empty InsereDataVencimentoTitulo clears the two
    // due dates. With "S", or under another flag, the dates set before the show stay as they are.
    for (const Caso& c : {Caso{"Adiciona", "", true}, Caso{"Adiciona", "S", false}, Caso{"AdicionaImpostoRetido", "", false},
                          Caso{"Modifica", "", false}}) {
        SCOPED_TRACE(std::string(c.flag) + "/" + c.insere);
        TNotaEntradaHospede nota;
        nota.MainTable = [] { return static_cast<TDataSet*>(nullptr); };
        nota.flag = [&] { return Q(c.flag); };
        nota.InsereDataVencimentoTitulo = [&] { return Q(c.insere); };
        // Registers a pointer to a local variable whose lambdas refer to the current case. It has
        // to be taken back before the loop body ends, or the detail would be left with a dangling
        // pointer.
        RegistraNotaEntradaHospede(&nota);
        T()->Append();
        C("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(Date() + 5);
        C("DATA_VENCIMENTO")->SetAsDateTime(Date() + 5);
        // Switched off before the show so that the check inside can tell whether the detail
        // touched the group; an untouched group stays off.
        d()->RG_Origem->SetEnabled(false);
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(C("DATA_VENCIMENTO_ORIGINAL")->IsNull(), c.limpa);
            EXPECT_EQ(C("DATA_VENCIMENTO")->IsNull(), c.limpa);
            EXPECT_FALSE(e.RG_Origem->Enabled());
            // The appended record is thrown away while the form is open, so the exit has nothing
            // to ask about and the next case can append again.
            T()->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        d()->ShowModal();
        RegistraNotaEntradaHospede(nullptr);
    }
}

// ===================================================================== close

TEST_F(DetalheTest, TheCloseAsksOnceAndNoMarksTheTitleUnsaved) {
    Grava(Titulo{752100});
    Altera(752100, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.nao_gravou);
        C("VALOR")->SetAsFloat(150);
        // Cancel means staying: the click is aborted, the form remains visible and the record is
        // still in edit with its new value. The question therefore comes again on the next attempt
        // to leave.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrCancel);
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Aborted());
        EXPECT_TRUE(e.Visible());
        EXPECT_EQ(T()->State(), dsEdit);
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    // Answering No closes the form but records that nothing was saved. The database still has the
    // 100 the title was stored with, not the 150 typed in.
    EXPECT_TRUE(d()->nao_gravou);
    EXPECT_EQ(Um(Q("SELECT valor FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752100")), "100");
}

// A species that needs its distribution: the texts at two decimals must
// match; a mismatch after Yes leaves the title saved and the form open.
TEST_F(DetalheTest, AMismatchedDistributionKeepsTheFormOpenWithTheTitleSaved) {
    // Makes the distribution compulsory for a species that other tests use as well, which is why
    // the last statement of the test sets it back to null.
    Run(Q("UPDATE kaldo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = 75201"));
    Grava(Titulo{752110});
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor) VALUES (752110, 100), (752110, 20)"));
    Altera(752110, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The lines add up to 100 + 20 = 120,00 against a title of 120,01. The save happens before
        // the comparison, so the new value is already in the database when the message appears and
        // the form stays open.
        C("VALOR")->SetAsFloat(120.01);
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrYes);
        ui.ExpectMessage(mtError, Q("O total do rateio custo ( 120,00 ) não confere com o \rvalor do título ( 120,01 ) !"));
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Aborted());
        EXPECT_EQ(Um(Q("SELECT valor FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752110")), "120,01");
        EXPECT_TRUE(e.Visible());
        // At two decimals 120.004 reads 120,00 and matches the lines, so the form closes. The
        // value is stored unrounded, as the query after the showing proves.
        C("VALOR")->SetAsFloat(120.004);
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    EXPECT_EQ(Um(Q("SELECT valor FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752110")), "120,004");
    Run(Q("UPDATE kaldo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = NULL WHERE sequencial_especie_titulo = 75201"));
}

// The billing location's minimum term is refused at the close, not for a
// conversion's destination nor for a view-only showing.
TEST_F(DetalheTest, TheMinimumTermIsCheckedOnlyWhenTheTitleMayBeEdited) {
    Run(Q("UPDATE kaldo_fin.parametros SET dias_minimo_vencimento = 20 WHERE codigo_empresa = 7520"));
    Titulo curto{752120};
    curto.vencimento = 5;   // 8 days after its emission
    Grava(curto);
    // The national currency's dropped exchange closing makes the question come first.
    Altera(752120, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The question is raised first and answered No, yet the term is checked all the same and
        // keeps the form open. On the second attempt nothing is pending any more, so only the term
        // message appears.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.ExpectMessage(mtInformation, Q("O prazo de vencimento deve ser maior que 20 dias!"));
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Aborted());
        EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
        ui.ExpectMessage(mtInformation, Q("O prazo de vencimento deve ser maior que 20 dias!"));
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Aborted());
        // With this flag off the title counts as view-only, and the same short term no longer
        // stops the form from closing.
        e.AtivaOuDesativa = false;
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    // Makes the title the destination of a conversion. The showing after it registers no message,
    // so the exit has to succeed although the term is still below 20 days.
    Run(Q("INSERT INTO kaldo_fin.item_conversao_pagar (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_destino)"
          " VALUES (7520, 1, 752120)"));
    // The first showing stored the title with its dropped closing: nothing changed since.
    Altera(752120, [&](TF_Titulo_Pagar_Detalhe& e) { EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok()); });
}

// ===================================================================== header

TEST_F(DetalheTest, TheNumberTurnsSymbolsIntoFullStopsAndAccentedVowelsPlain) {
    struct Caso {
        const char* de;
        const char* para;
    } casos[] = {
        {"NF$10", "NF.10"}, {"Nº5", "N.5"}, {"A´B", "A.B"}, {"São", "Sao"}, {"AÇÃO", "AÇAO"}, {"ç@^`~ª", "ç....."},
        {"ÀÉÎÕÜ-àéîõü", "AEIOU-aeiou"}, {"123/1", "123/1"},
    };
    // NormalizaNumero is static and works on the text alone, so no title has to be open. One
    // symbol gives one full stop: the five after the cedilla in one case become five. The cedilla
    // itself, slashes and dashes pass unchanged, and the case of a vowel is kept.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.de);
        EXPECT_EQ(TF_Titulo_Pagar_Detalhe::NormalizaNumero(Q(c.de)), Q(c.para));
    }
}

TEST_F(DetalheTest, TheHeadersExitsRefuseWhatTheTitleMayNotTake) {
    T()->Append();
    // A species without right is cleared with its description.
    C("CODIGO_ESPECIE")->SetAsString(Q("XYZ"));
    // A stale description is planted so the test can show that the refused exit clears it along
    // with the code.
    C("DESCRICAO_ESPECIE_TITULO")->SetAsString(Q("antiga"));
    ui.ExpectMessage(mtInformation, Q("Espécie de título não permitida para o usuário! Por favor, verifique!"));
    EXPECT_THROW(d()->DBEdit15Exit(nullptr), EAbort);
    EXPECT_TRUE(C("CODIGO_ESPECIE")->IsNull());
    EXPECT_TRUE(C("DESCRICAO_ESPECIE_TITULO")->IsNull());
    C("CODIGO_ESPECIE")->SetAsString(Q("TIT"));
    d()->DBEdit15Exit(nullptr);
    EXPECT_EQ(C("DESCRICAO_ESPECIE_TITULO")->AsString(), Q("Título"));
    // An inactive supplier only loses its name; a blocked one is refused.
    C("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(Q("x"));
    // The name is planted just before for the same reason: this exit raises no message and only
    // empties the name. The two suppliers after it, 7525 and 7522, do raise a message and abort.
    C("CODIGO_FORNECEDOR")->SetAsFloat(7521);
    d()->DBEdit2Exit(nullptr);
    EXPECT_TRUE(C("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
    C("CODIGO_FORNECEDOR")->SetAsFloat(7525);
    ui.ExpectMessageBox(Q("Não é possível realizar esta operação com um fornecedor bloqueado"), Q("Fornecedor bloqueado"));
    EXPECT_THROW(d()->DBEdit2Exit(nullptr), EAbort);
    C("CODIGO_FORNECEDOR")->SetAsFloat(7522);
    ui.ExpectMessage(mtError, Q("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(d()->DBEdit2Exit(nullptr), EAbort);
    // The payee must be favoured by one of the supplier's accounts.
    C("CODIGO_FORNECEDOR")->SetAsFloat(7523);
    d()->DBEdit2Exit(nullptr);
    // Supplier 7523 has no account that favours 7520, so the payee is refused and its name left
    // empty. For 7524 it has one, and from that account come the bank, the agency and the account
    // number shown.
    C("CODIGO_FAVORECIDO")->SetAsFloat(7520);
    ui.ExpectMessage(mtWarning, Q("Favorecido inválido, ou não ativo no Sistema!"));
    EXPECT_THROW(d()->edtFavorecidoExit(nullptr), EAbort);
    EXPECT_TRUE(C("RAZAO_FAVORECIDO")->IsNull());
    C("CODIGO_FAVORECIDO")->SetAsFloat(7524);
    d()->edtFavorecidoExit(nullptr);
    EXPECT_EQ(C("RAZAO_FAVORECIDO")->AsString(), Q("Favorecido"));
    EXPECT_EQ(C("BANCO_FAV")->AsString(), Q("752-Banco Teste"));
    EXPECT_EQ(C("CODIGO_AGENCIA_FAV")->AsString(), Q("0012-3"));
    EXPECT_EQ(C("CONTA_CORRENTE_FAV")->AsString(), Q("45678-9"));
    EXPECT_EQ(d()->lblCNPJ->Caption(), Q("CNPJ"));
    // The label and the edit mask follow the kind of payee. The zero between the semicolons makes
    // the mask keep its punctuation out of the stored text.
    EXPECT_EQ(C("CGC_FAVORECIDO")->EditMask(), Q("99.999.999/9999-99;0;_"));
    // A company outside the permitted ones.
    C("CODIGO_EMPRESA")->SetAsFloat(7522);
    EXPECT_THROW(d()->DBEdit20Exit(nullptr), Exception);
    T()->Cancel();
}

// A look-up writes the chosen code and runs the field's exit; the payee's
// lists only whom the supplier's accounts favour; F3 opens it.
TEST_F(DetalheTest, LookUpsWriteTheChoiceAndRunTheFieldsExit) {
    T()->Append();
    ui.ExpectMessage(mtError, Q("Informe o Fornecedor!"));
    C("CODIGO_FORNECEDOR")->Clear();
    // The payees depend on the supplier, so without one the look-up stops before its window opens;
    // no modal form is registered for this call.
    EXPECT_THROW(d()->btnFavorecidoClick(nullptr), EAbort);
    C("CODIGO_FORNECEDOR")->SetAsFloat(7523);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        QStringList codigos;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields()[0]->AsString();
        EXPECT_EQ(codigos, QStringList{Q("7524")});
        ui.robot.Click(p.B_OK);
    });
    // The key handler takes the key by reference, hence the variable. The script for the look-up
    // is already registered, as pressing F3 opens it within this call.
    Word f3 = VK_F3;
    d()->edtFavorecido->OnKeyDown(d()->edtFavorecido, f3, TShiftState());
    EXPECT_EQ(C("CODIGO_FAVORECIDO")->AsFloat(), 7524);
    EXPECT_EQ(C("RAZAO_FAVORECIDO")->AsString(), Q("Favorecido"));
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        QStringList codigos;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields()[1]->AsString();
        // Sorted by the test, so the comparison depends on which species the user may choose and
        // not on the order of the query.
        codigos.sort();
        EXPECT_EQ(codigos, (QStringList{Q("DUP"), Q("NFS"), Q("REC"), Q("TIT")}));
        // The look-up returns the row the cursor is on, so the wanted species has to be located
        // before OK is clicked. It is an ASSERT because a failed search would silently choose
        // another row.
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("NFS")));
        ui.robot.Click(p.B_OK);
    });
    d()->B_EspecieClick(nullptr);
    // The description is filled by the exit that the look-up runs after writing the code; the test
    // itself never calls that exit here.
    EXPECT_EQ(C("CODIGO_ESPECIE")->AsString(), Q("NFS"));
    EXPECT_EQ(C("DESCRICAO_ESPECIE_TITULO")->AsString(), Q("Nota de Serviço"));
    T()->Cancel();
}

// The enrolment look-up lists the enrolments of the title's company by
// student and year; the chosen one becomes the title's document.
TEST_F(DetalheTest, TheEnrolmentLookUpListsTheCompanysStudentsAndWritesTheEnrolment) {
    // Used before the inserts and after the checks, because the enrolments and persons have fixed
    // keys. Enrolments go first, as they refer to the persons.
    auto limpa = [this] {
        Run(Q("DELETE FROM kaldo_acad.matricula WHERE id_matricula BETWEEN 7520 AND 7523"));
        Run(Q("DELETE FROM kaldo_acad.pessoa WHERE id_pessoa IN (7520, 7521)"));
    };
    limpa();
    Run(Q("INSERT INTO kaldo_acad.curso (id_curso, codigo_empresa) VALUES (7520, 7520), (7521, 7521)"));
    Run(Q("INSERT INTO kaldo_acad.serie (id_serie, id_curso) VALUES (7520, 7520), (7521, 7521)"));
    Run(Q("INSERT INTO kaldo_acad.pessoa (id_pessoa, nome) VALUES (7520, 'Bruno'), (7521, 'Ana')"));
    // Enrolment 7523 belongs to a course of company 7521, while the title's company is 7520, so it
    // must not be listed. The other three cover two students and, for one of them, two years.
    Run(Q("INSERT INTO kaldo_acad.matricula (id_matricula, id_serie, id_pessoa_contratante, id_pessoa, ano, situacao) VALUES"
          " (7520, 7520, 1, 7520, 2026, 'Ativa'), (7521, 7520, 1, 7521, 2026, 'Ativa'), (7522, 7520, 1, 7521, 2025, 'Encerrada'),"
          " (7523, 7521, 1, 7520, 2026, 'Ativa')"));
    T()->Append();
    ASSERT_EQ(C("CODIGO_EMPRESA")->AsFloat(), 7520);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        QStringList linhas;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            linhas << p.Query->FieldByName(Q("Matricula"))->AsString() + u':' + p.Query->FieldByName(Q("Aluno"))->AsString() + u':' +
                          p.Query->FieldByName(Q("Ano"))->AsString() + u':' + p.Query->FieldByName(Q("Código"))->AsString() + u':' +
                          p.Query->FieldByName(Q("Situação"))->AsString();
        // Sorted by student and then by year: both rows of Ana, 2025 before 2026, come ahead of
        // Bruno although her person key is the higher one.
        EXPECT_EQ(linhas, (QStringList{Q("7522:Ana:2025:7521:Encerrada"), Q("7521:Ana:2026:7521:Ativa"), Q("7520:Bruno:2026:7520:Ativa")}));
        ASSERT_TRUE(p.Query->Locate(Q("Matricula"), Variant(7521)));
        ui.robot.Click(p.B_OK);
    });
    d()->b_MatriculaClick(nullptr);
    EXPECT_EQ(C("DOCUMENTO")->AsString(), Q("7521"));
    T()->Cancel();
    limpa();
}

// "Cotação Dia" only for a currency other than the national and the first
// foreign one; an empty currency warns without stopping.
TEST_F(DetalheTest, TheDaysRateShowsOnlyForAThirdCurrency) {
    T()->Append();
    // Index 1 is the national currency, 2 the first foreign one and 3 a third. The exchange panels
    // appear for 2 and 3, the day's rate only for 3. Going through all three in one record also
    // shows that the panels follow each change.
    for (int indice : {1, 2, 3}) {
        SCOPED_TRACE(indice);
        C("CODIGO_INDICE")->SetAsFloat(indice);
        d()->DBEdit4Exit(nullptr);
        EXPECT_EQ(d()->Label45->Visible(), indice == 3);
        EXPECT_EQ(d()->pnlFechamentoCambio->Visible(), indice != 1);
        // The payment summary's foreign panels follow the currency left.
        EXPECT_EQ(d()->pnlEstrangeira->Visible(), indice != 1);
        if (indice != 1) {
            EXPECT_TRUE(d()->lbMoedaEstrangeira->Caption().startsWith(indice == 2 ? Q("US$") : Q("EUR")));
        }
    }
    // Still the state left by the loop's last pass, index 3, whose rate for the day closes the
    // text.
    EXPECT_TRUE(C("COTACAO_DIA")->AsString().endsWith(Q(" - 6,100")));
    // The quotation's two values show with two decimals.
    d()->Q_Cotacao->Close();
    // The query is reopened so that the check covers a format applied again on each opening, not
    // one set a single time. The cast is needed because only numeric fields have a display format.
    d()->Q_Cotacao->Open();
    for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE"}) {
        auto* f = dynamic_cast<TNumericField*>(d()->Q_Cotacao->FieldByName(Q(c)));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->DisplayFormat(), Q(",0.00")) << c;
    }
    // Unlike the species, supplier and payee exits, this one warns and returns normally, so it is
    // called without expecting an exception.
    C("CODIGO_INDICE")->Clear();
    ui.ExpectMessage(mtWarning, Q("Moeda Inválida"));
    d()->DBEdit4Exit(nullptr);
    T()->Cancel();
}

// ===================================================================== values

TEST_F(DetalheTest, TheNetValueFollowsTheWorkstationsDay) {
    Grava(Titulo{752130});
    Abre(752130);
    T()->Edit();
    struct Caso {
        const char* nome;
        TDateTime hoje;
        std::function<void()> prepara;
        double liquido;
    };
    // A due date on a weekend is the heart of the late cases: Monday still counts as paid on time,
    // and Tuesday is the first late day.
    const TDateTime sabado = Dia(2025, 1, 4);
    // Resets the fields that enter the net value, so no case inherits an amount from the one
    // before. The settlement date is not among them; the loop clears it.
    auto base = [&](double valor) {
        for (const char* c : {"MULTA", "MORA_DIARIA", "VALOR_JUROS", "DESCONTO", "DESCONTO_DIARIO", "ABATIMENTO", "TAXA_BOLETO"})
            C(c)->SetAsFloat(0);
        C("DATA_DESCONTO")->Clear();
        C("DESC_TIPO_DESCONTO")->SetAsString(Q("$"));
        C("VALOR")->SetAsFloat(valor);
        C("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(sabado);
    };
    auto atraso = [&] {
        base(100);
        C("MULTA")->SetAsFloat(10);
        C("MORA_DIARIA")->SetAsFloat(1);
    };
    // Tuesday is three days after the original Saturday, so the late title costs 100 + 10 fine + 3
    // x 1 per day = 113. The grace for the weekend does not shift the start of the count once it
    // has passed.
    const Caso casos[] = {
        {"due Saturday, paid Monday", Dia(2025, 1, 6), atraso, 100},
        {"paid Tuesday", Dia(2025, 1, 7), atraso, 113},
        {"paid Friday before", Dia(2025, 1, 3), atraso, 100},
        {"10 % until its limit date",
         Dia(2025, 1, 2),
         [&] {
             // The limit date itself still earns the discount: 1000 less 10 % is 900. One day
             // later, in the next case, the full 1000 is due.
             base(1000);
             C("DESCONTO")->SetAsFloat(10);
             C("DESC_TIPO_DESCONTO")->SetAsString(Q("%"));
             C("DATA_DESCONTO")->SetAsDateTime(Dia(2025, 1, 2));
         },
         900},
        {"10 % after its limit date",
         Dia(2025, 1, 3),
         [&] {
             base(1000);
             C("DESCONTO")->SetAsFloat(10);
             C("DESC_TIPO_DESCONTO")->SetAsString(Q("%"));
             C("DATA_DESCONTO")->SetAsDateTime(Dia(2025, 1, 2));
         },
         1000},
        {"fixed and daily discount without rebate",
         Dia(2024, 12, 30),
         [&] {
             // From 30 December to 4 January are 5 days in advance, each worth 1, so 1000 - 20 - 5
             // = 975. The fixed 20 applies because the day lies before its limit date.
             base(1000);
             C("DESCONTO")->SetAsFloat(20);
             C("DATA_DESCONTO")->SetAsDateTime(Dia(2025, 1, 1));
             C("DESCONTO_DIARIO")->SetAsFloat(1);
         },
         1000 - 20 - 5},
        {"with a rebate only the fixed discount",
         Dia(2024, 12, 30),
         [&] {
             // The same dates and discounts as before, with a rebate of 50 added. The rebate
             // switches the daily discount off: 1000 - 50 - 20 = 930, without the further 5.
             base(1000);
             C("ABATIMENTO")->SetAsFloat(50);
             C("DESCONTO")->SetAsFloat(20);
             C("DATA_DESCONTO")->SetAsDateTime(Dia(2025, 1, 1));
             C("DESCONTO_DIARIO")->SetAsFloat(1);
         },
         1000 - 50 - 20},
        {"boleto fee and interest amount",
         Dia(2024, 12, 30),
         [&] {
             // The fee and the interest amount are added even though the title is not late: 500 +
             // 3.5 + 7 = 510.5.
             base(500);
             C("TAXA_BOLETO")->SetAsFloat(3.5);
             C("VALOR_JUROS")->SetAsFloat(7);
         },
         510.5},
        {"settled",
         Dia(2025, 1, 7),
         [&] {
             // The same late title that gave 113, now with a settlement date: nothing is left to
             // pay, so the net value is 0 whatever the fine and the interest say.
             atraso();
             C("DATA_BAIXA")->SetAsDateTime(Dia(2025, 1, 7));
         },
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        C("DATA_BAIXA")->Clear();
        c.prepara();
        const TDateTime hoje = c.hoje;
        // Replaces the workstation's clock with a fixed day, so results do not depend on when the
        // test runs. The day is captured by value because the function stays on the form after the
        // loop variable is gone.
        d()->HojeEstacao = [hoje] { return hoje; };
        EXPECT_NEAR(d()->ValorLiquidoCalculado(), c.liquido, 1e-9);
    }
    T()->Cancel();
}

TEST_F(DetalheTest, PercentagesGiveTheirAmountsAndInterestKindsExcludeEachOther) {
    Grava(Titulo{752140});
    Abre(752140);
    T()->Edit();
    C("VALOR")->SetAsFloat(500);
    // 2 % of 500 is a fine of 10. When the value changes to 600, leaving the value editor
    // recomputes it from the stored percentage, giving 12.
    C("JUROS_MULTA")->SetAsFloat(2);
    d()->dbMultaPercExit(nullptr);
    EXPECT_DOUBLE_EQ(C("MULTA")->AsFloat(), 10);
    C("VALOR")->SetAsFloat(600);
    d()->DBEdit7Exit(nullptr);
    EXPECT_DOUBLE_EQ(C("MULTA")->AsFloat(), 12);
    C("VALOR_JUROS")->SetAsFloat(4);
    // 1 % of 600 gives 6 of interest per day. A title takes either daily interest or a fixed
    // amount, so leaving this editor sets the fixed amount of 4 back to zero.
    C("JUROS_MORA")->SetAsFloat(1);
    d()->dbMoraPercExit(nullptr);
    EXPECT_DOUBLE_EQ(C("MORA_DIARIA")->AsFloat(), 6);
    EXPECT_DOUBLE_EQ(C("VALOR_JUROS")->AsFloat(), 0);
    // The other direction: entering a fixed amount clears the daily interest and its percentage
    // and keeps the 4. The kind whose editor was left last wins.
    C("VALOR_JUROS")->SetAsFloat(4);
    d()->DBEdit12Exit(nullptr);
    EXPECT_DOUBLE_EQ(C("MORA_DIARIA")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(C("JUROS_MORA")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(C("VALOR_JUROS")->AsFloat(), 4);
    T()->Cancel();
}

// Leaving the due date only checks it and the discount's limit date.
TEST_F(DetalheTest, LeavingTheDueDateDoesNotRecomputeTheNetValue) {
    Grava(Titulo{752150});
    Abre(752150);
    T()->Edit();
    C("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(Dia(2025, 1, 10));
    C("DATA_VENCIMENTO")->SetAsDateTime(Dia(2025, 1, 10));
    C("MULTA")->SetAsFloat(10);
    // Ten days after the due date, with a fine of 10 set, any recomputation would change the net
    // value. The amounts of 1 written next serve as markers that would not survive one.
    d()->HojeEstacao = [] { return Dia(2025, 1, 20); };
    C("VALOR_LIQUIDO")->SetAsFloat(1);
    C("VALOR_ATUALIZADO")->SetAsFloat(1);
    d()->DBDateEdit3Exit(nullptr);
    EXPECT_DOUBLE_EQ(C("VALOR_LIQUIDO")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(C("VALOR_ATUALIZADO")->AsFloat(), 1);
    // A limit date past the due date is cleared, still without recomputing.
    C("DATA_DESCONTO")->SetAsDateTime(Dia(2025, 1, 15));
    ui.ExpectMessage(mtInformation, Q("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"));
    d()->DBDateEdit3Exit(nullptr);
    EXPECT_TRUE(C("DATA_DESCONTO")->IsNull());
    EXPECT_DOUBLE_EQ(C("VALOR_LIQUIDO")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(C("VALOR_ATUALIZADO")->AsFloat(), 1);
    T()->Cancel();
}

// The "Documento" editors end with the daily discount, the bank, the bank's
// title number and the expenses; the read-only amounts come after them.
TEST_F(DetalheTest, TheDocumentTabsOrderEndsWithBankThenExpenses) {
    std::vector<TWinControl*> lista;
    // Fills the list with the tab's controls in tab order. Only the names known to the test are
    // kept, so other controls on the page do not disturb the comparison.
    d()->TabSheet1->GetTabOrderList(lista);
    const QStringList editores{Q("DBDateEdit1"), Q("DBDateEdit2"), Q("DBDateEdit3"), Q("DBEdit4"), Q("DBEdit7"), Q("dbMultaPerc"),
                               Q("DBEdit8"), Q("dbMoraPerc"), Q("DBEdit9"), Q("DBEdit12"), Q("dbEdtTaxaBoleto"), Q("AdrockDBCalcEdit4"),
                               Q("DBComboBox1"), Q("DBDateEdit4"), Q("DBEdit16"), Q("DBEdit10"), Q("DBEdit11"), Q("DBEdit14"),
                               Q("DBEdit_Abatimento"), Q("DBEdit_ValorAtualizado"), Q("DBEdit_ValorLiquido")};
    QStringList ordem;
    for (TWinControl* c : lista)
        if (editores.contains(c->Name())) ordem << c->Name();
    // All the expected editors must have been found before positions are compared; a missing name
    // would shift the last seven.
    ASSERT_EQ(ordem.size(), editores.size());
    EXPECT_EQ(ordem.mid(ordem.size() - 7), editores.mid(editores.size() - 7));
    // Among the earlier editors only this pair is checked: the fine's percentage comes directly
    // after the title's value, from which its amount is computed.
    EXPECT_EQ(ordem.indexOf(Q("DBEdit7")), ordem.indexOf(Q("dbMultaPerc")) - 1);
}

// ===================================================================== enabling

TEST_F(DetalheTest, TheEnablingRulesFollowTheTitle) {
    struct Caso {
        const char* nome;
        Titulo titulo;
        const char* preparo;   // SQL run before the show, or null
        bool valor, numero, moeda, empresa, memoPagamento, abaNota;
    };
    auto titulo = [](int chave, const char* origem, const char* situacao) {
        Titulo t{chave};
        t.origem = origem;
        t.situacao = situacao;
        return t;
    };
    // The case order matters: the replication setting is switched on for one case and off by the
    // next one's SQL. The closing pending title must find all editors enabled again, proving that
    // locks from earlier showings do not stick to the shared form. Approval locks the value except
    // on a forecast, a payment locks the currency, and payroll leaves only the payment memo open.
    const Caso casos[] = {
        {"pending other expense", titulo(752150, "D", "N"), nullptr, true, true, true, true, true, false},
        {"visaed other expense", titulo(752151, "D", "V"), nullptr, false, true, true, true, true, true},
        {"visaed forecast", titulo(752152, "P", "V"), nullptr, true, true, true, true, true, false},
        {"payroll", titulo(752153, "L", "N"), nullptr, false, false, false, false, true, false},
        {"with a payment", titulo(752154, "D", "N"),
         "INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor)"
         " VALUES (752154, 752154, CURRENT_DATE, 10)",
         true, true, false, true, true, false},
        {"replicated installation", titulo(752155, "D", "N"), "UPDATE kaldo.config_kaldo SET utiliza_replicacao_dados = '1'", true,
         true, true, false, true, false},
        {"incoming invoice", titulo(752156, "M", "N"), "UPDATE kaldo.config_kaldo SET utiliza_replicacao_dados = '0'", true, true,
         true, false, true, true},
        {"pending again", titulo(752157, "D", "N"), nullptr, true, true, true, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The title is stored before the case's SQL runs, as the payment inserted there refers to
        // it.
        Grava(c.titulo);
        if (c.preparo) Run(Q(c.preparo));
        Altera(c.titulo.chave, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(e.DBEdit7->Enabled(), c.valor);
            EXPECT_EQ(e.DBEdit1->Enabled(), c.numero);
            EXPECT_EQ(e.DBEdit4->Enabled(), c.moeda);
            EXPECT_EQ(e.DBEdit20->Enabled(), c.empresa);
            EXPECT_EQ(!e.edmObservacaoPagEletronico->ReadOnly(), c.memoPagamento);
            // The invoice tab: only for the origins that carry invoices, or once approved.
            EXPECT_EQ(e.TabSheet6->TabVisible(), c.abaNota);
            // The colour goes with the enabled state, so a locked editor also looks locked.
            EXPECT_EQ(e.DBEdit7->Color(), c.valor ? clWindow : clBtnFace);
            // Payroll: the contract, the document and the enrolment look-up too, though hidden.
            if (QLatin1String(c.titulo.origem) == QLatin1String("L")) {
                for (TControl* x : std::initializer_list<TControl*>{e.DBEdit18, e.B_Contrato, e.dbdtDocumento, e.b_Matricula})
                    EXPECT_FALSE(x->Enabled()) << x->Name().toStdString();
            }
            // Opening alone can leave a change pending, such as the dropped exchange closing.
            // Cancelling it lets the form close without the question.
            T()->Cancel();
            ui.robot.Click(e.B_Sair);
        });
    }
    Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE id_pagamento_titulo = 752154"));
}

// Billing by method C: a title integrated from DataFlex keeps its location and
// supplier open; otherwise the location of a stored title stays open only while
// its due date is more than a day away, for a pending title or one the
// incoming invoice made.
TEST_F(DetalheTest, BillingMethodCOpensTheLocationByDueDateAndIntegration) {
    struct Caso {
        const char* nome;
        int chave;
        const char* situacao;
        int vencimento;
        const char* recno;     // numero_recno_dataflex
        const char* metodo;    // calculo_faturamento
        bool daNota;           // the browse's `titulo`
        bool local, fornecedor;
    };
    // An integrated title opens both the location and the supplier, even approved and due today.
    // Without integration an approved title is closed at 0 and 1 days and has its location open at
    // 2. A pending title, or one from the invoice, keeps the location open at 0 days. Under the
    // other method the location stays open and integration does not open the supplier.
    const Caso casos[] = {
        {"visaed, integrated", 752170, "V", 0, "5", "METODO_C", false, true, true},
        {"visaed, due today", 752171, "V", 0, "NULL", "METODO_C", false, false, false},
        {"visaed, due tomorrow", 752172, "V", 1, "NULL", "METODO_C", false, false, false},
        {"visaed, due in two days", 752173, "V", 2, "NULL", "METODO_C", false, true, false},
        {"pending, due today", 752174, "N", 0, "NULL", "METODO_C", false, true, true},
        {"visaed, due today, from the invoice", 752175, "V", 0, "NULL", "METODO_C", true, true, false},
        {"visaed, integrated, other method", 752176, "V", 0, "5", "METODO_A", false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Titulo t{c.chave};
        t.situacao = c.situacao;
        t.vencimento = c.vencimento;
        Grava(t);
        // The number goes into the statement without quotes, so the text NULL becomes a real SQL
        // null and not a word.
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET numero_recno_dataflex = %1 WHERE sequencial_titulo_pagar = %2")
                .arg(QString::fromLatin1(c.recno))
                .arg(c.chave));
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET calculo_faturamento = '%1'").arg(QString::fromLatin1(c.metodo)));
        // Read by the detail while it opens, so it is set before Altera and reset after it to keep
        // the next showing free of it.
        form->titulo = c.daNota;
        Altera(c.chave, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(e.DBEdit13->Enabled(), c.local);
            EXPECT_EQ(e.B_Local->Enabled(), c.local);
            EXPECT_EQ(e.DBEdit2->Enabled(), c.fornecedor);
            EXPECT_EQ(e.b_Fornecedor->Enabled(), c.fornecedor);
            EXPECT_EQ(e.DBEdit2->Color(), c.fornecedor ? clWindow : clBtnFace);
            T()->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        form->titulo = false;
    }
    Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = NULL"));
}

// A closed invoice's title keeps only the distribution change; a view-only
// showing turns the money fields off.
TEST_F(DetalheTest, AClosedInvoicesTitleAndAViewKeepTheirLocks) {
    Grava(Titulo{752160});
    // The flag lives on the shared detail and has to be set before the show, where the locks are
    // decided; it is taken back after the form closes.
    d()->v_nota_entrada_fechado = true;
    Altera(752160, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The lock works through ReadOnly for the editors and through Enabled for the buttons.
        // Adding lines and making instalments are off, while changing a distribution line stays
        // possible.
        EXPECT_TRUE(e.DBEdit1->ReadOnly());
        EXPECT_TRUE(e.DBEdit7->ReadOnly());
        EXPECT_TRUE(e.b_modifica->Enabled());
        EXPECT_FALSE(e.b_adiciona->Enabled());
        EXPECT_FALSE(e.b_parcela->Enabled());
        // The payment rows: only a change, never a removal.
        EXPECT_TRUE(e.SpeedButton2->Enabled());
        EXPECT_FALSE(e.SpeedButton3->Enabled());
        EXPECT_FALSE(e.b_add_ocorrencia->Enabled());
        T()->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    d()->v_nota_entrada_fechado = false;
    // A title a tax generated keeps its memos, its payment rows' removal and its occurrences.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_tributacao_entrada = 752160 WHERE sequencial_titulo_pagar = 752160"));
    Altera(752160, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The money fields are locked here as well, but less is closed than for a closed invoice:
        // payment rows may be removed and occurrences added or deleted.
        EXPECT_TRUE(e.DBEdit7->ReadOnly());
        EXPECT_FALSE(e.b_adiciona->Enabled());
        EXPECT_TRUE(e.SpeedButton2->Enabled());
        EXPECT_TRUE(e.SpeedButton3->Enabled());
        EXPECT_TRUE(e.TabSheet5->Enabled());
        EXPECT_TRUE(e.b_add_ocorrencia->Enabled());
        EXPECT_TRUE(e.b_del_ocorrencia->Enabled());
        EXPECT_FALSE(e.edmObservacao->ReadOnly());
        T()->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_tributacao_entrada = NULL WHERE sequencial_titulo_pagar = 752160"));
    // An approval by another user, together with the status set next, makes the showing after it
    // view-only.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)"
          " VALUES (752160, 'A', 'OUTRO', LOCALTIMESTAMP(0))"));
    // The showings for change stored the dropped closing; a closing left stored is dropped again.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'A', valor_fechamento_cambio = NULL"
          " WHERE sequencial_titulo_pagar = 752160"));
    Altera(752160, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.AtivaOuDesativa);
        // On a view the editor is locked by Enabled and not by ReadOnly, so a test of only one of
        // the two properties would miss the lock.
        EXPECT_FALSE(e.DBEdit1->ReadOnly());
        // The company does not allow changing a seen title: the number and the enrolment look-up too are off.
        EXPECT_FALSE(e.DBEdit1->Enabled());
        EXPECT_FALSE(e.b_Matricula->Enabled());
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_FALSE(e.DBEdit4->Enabled());
        EXPECT_FALSE(e.dbMultaPerc->Enabled());
        // The national currency drops the exchange closing even on a view.
        EXPECT_EQ(T()->State(), dsEdit);
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    });
    // Closing gives the value editor back to its unlocked state, so the next title does not
    // inherit the view's locks. The rebate editor is read-only by nature and stays so.
    EXPECT_TRUE(d()->DBEdit7->Enabled());
    EXPECT_FALSE(d()->DBEdit7->ReadOnly());
    EXPECT_TRUE(d()->DBEdit_Abatimento->ReadOnly());
}

// ===================================================================== payments

// The history's five kinds in date order; the settled total counts the
// approved rows; a title with payments keeps its currency. Each payment
// shows its own remark, the reversal rows none; a settlement is reconciled
// when its bank movement was.
TEST_F(DetalheTest, ThePaymentHistoryListsEveryKindAndTheUnmodalisedPaymentsNetReversals) {
    Grava(Titulo{752200, 7520, 10, 500});
    // One movement is reconciled and the other is not, which decides the asterisk at the end of
    // the expected rows.
    Run(Q("INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, data, data_conciliacao) VALUES"
          " (752200, CURRENT_DATE - 9, CURRENT_DATE - 3), (752201, CURRENT_DATE - 8, NULL)"));
    // The first payment is 100 plus 2 of interest, so its net amount is 102. The second carries a
    // modality: it counts in the settled total but not in ValorBaixadoSemModalidade, which works
    // on amounts without interest: 100 + 20 + 40 + 30 - 30 = 160.
    Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor, juros, desconto,"
          " id_titulo_pagar_modalidade, sequencial_movimento_bancario, observacao) VALUES"
          " (752200, 752200, CURRENT_DATE - 9, 100, 2, 0, NULL, 752200, 'pago no caixa'),"
          " (752201, 752200, CURRENT_DATE - 8, 50, 0, 0, 7, 752201, NULL)"));
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (752001, 501)"));
    Run(Q("INSERT INTO kaldo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (752001, 752001)"));
    Run(Q("INSERT INTO kaldo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor, juros, desconto,"
          " observacao) VALUES (752200, 752200, CURRENT_DATE - 7, 20, 0, 0, 'abatido na devolução')"));
    Run(Q("INSERT INTO kaldo_mat.nota_devolucao_abatimento (id_nota_devolucao_abatimento, id_nota_devolucao,"
          " id_pagamento_fatura) VALUES (752001, 752001, 752200)"));
    // Of the two workflow payments only the pending 40 is listed; the approved 99 must not appear
    // in the history.
    Run(Q("INSERT INTO kaldo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, valor, situacao,"
          " data_criacao, observacao) VALUES (752200, 752200, CURRENT_DATE - 6, 40, 'P', CURRENT_DATE - 6, 'aguarda a diretoria'),"
          " (752201, 752200, CURRENT_DATE - 6, 99, 'A', CURRENT_DATE - 6, NULL)"));
    Run(Q("INSERT INTO kaldo_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, sequencial_movimento_estornado,"
          " sequencial_movimento_estorno) VALUES (752001, CURRENT_DATE - 4, 'OUTRO', 752200, 752201)"));
    // One stored reversal gives two rows of 30: the reversed payment, marked 0 and reconciled
    // through movement 752200, and the reversal itself, marked 1 and tied to 752201, which is not
    // reconciled.
    Run(Q("INSERT INTO kaldo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar,"
          " data, valor, data_criacao) VALUES (752001, 752001, 752200, CURRENT_DATE - 5, 30, CURRENT_DATE - 5)"));
    Altera(752200, [&](TF_Titulo_Pagar_Detalhe& e) {
        TQuery* b = e.Q_Baixa;
        QStringList linhas;
        for (b->First(); !b->Eof(); b->Next())
            linhas << QStringLiteral("%1 %2 %3 %4|%5|%6")
                          .arg(b->FieldByName(Q("ESTORNO"))->AsString(), b->FieldByName(Q("SITUACAO"))->AsString(),
                               b->FieldByName(Q("VALOR_LIQUIDO"))->AsString(), b->FieldByName(Q("DOCUMENTO"))->AsString(),
                               b->FieldByName(Q("OBSERVACAO"))->AsString(), b->FieldByName(Q("CONCILIADO"))->AsString());
        // estorno situacao liquido documento|observacao|conciliado
        EXPECT_EQ(linhas, (QStringList{Q("0 Aprovado 102 () |pago no caixa|*"), Q("0 Aprovado 50 () ||"), Q("0 Aprovado 20 (DEV-NF: 501)|abatido na devolução|"),
                                       Q("0 Aguardando Aprovação 40 (DUP) PG752200|aguarda a diretoria|"), Q("0 Aprovado 30 () ||*"),
                                       Q("1 Aprovado 30 () ||")}));
        // Back to the first row, since the loop left the cursor at the end. The settled total
        // there is 102 + 50 + 20 = 172; the reversed 30 and its reversal cancel out, and the
        // pending 40 is not counted.
        b->First();
        // Settled: the approved rows, the reversal taking back its reversed row.
        EXPECT_DOUBLE_EQ(b->FieldByName(Q("VALOR_LIQUIDADO"))->AsFloat(), 102 + 50 + 20 + 30 - 30);
        EXPECT_TRUE(e.b_imprimir->Enabled());
        EXPECT_FALSE(e.DBEdit4->Enabled());
        // Every row but the modality's, the pending one included, reversals subtracted.
        EXPECT_DOUBLE_EQ(e.ValorBaixadoSemModalidade(), 100 + 20 + 40 + 30 - 30);
        EXPECT_EQ(b->RecordCount(), 5);
        T()->Cancel();
        ui.robot.Click(e.B_Sair);
    });
}

// ===================================================================== origin

TEST_F(DetalheTest, TheOriginOptionsMoveWithTheAcademicModule) {
    auto legendas = [this] {
        QStringList r;
        for (int i = 0; i < d()->RG_Origem->Items()->Count(); ++i) r << d()->RG_Origem->Items()->Strings(i);
        return r;
    };
    EXPECT_EQ(legendas(), (QStringList{Q("Notas de Entradas"), Q("Contratos"), Q("Adiantamento"), Q("Outras Despesas"), Q("Previsões"),
                                      Q("Conversão"), Q("Folha Pagamento")}));
    // Changed by SQL before the show, because the detail builds its options when it opens. The
    // academic option goes in at position 5 and pushes the two after it to 6 and 7, so their locks
    // have to move with them.
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_academico = 1"));
    Grava(Titulo{752210});
    Altera(752210, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.RG_Origem->Items()->Count(), 8);
        EXPECT_EQ(e.RG_Origem->Items()->Strings(5), Q("Acadêmico"));
        EXPECT_EQ(e.RG_Origem->Items()->Strings(6), Q("Conversão"));
        EXPECT_FALSE(e.RG_Origem->Buttons(2)->Enabled());   // "Adiantamento"
        EXPECT_FALSE(e.RG_Origem->Buttons(6)->Enabled());   // "Conversão"
        EXPECT_FALSE(e.RG_Origem->Buttons(7)->Enabled());   // "Folha Pagamento"
        T()->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_academico = 0"));
}

// Leaving the invoice origin unlinks the invoices at once on Yes; No puts
// the option back.
TEST_F(DetalheTest, LeavingTheInvoiceOriginUnlinksItsInvoicesOnlyOnYes) {
    // Rows from a broken run are removed first, due dates before the invoice, because the inserts
    // below use the same fixed keys.
    Run(Q("DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota = 752220"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 752220"));
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, valor_total)"
          " VALUES (752220, 4410, 7520, 300)"));
    Titulo nota{752220};
    nota.origem = "M";
    Grava(nota);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 752220 WHERE sequencial_titulo_pagar = 752220"));
    Run(Q("INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago)"
          " VALUES (752220, 752220, 100, 0)"));
    Altera(752220, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_EQ(e.Q_NotaEntrada->RecordCount(), 1);
        EXPECT_EQ(e.Q_NotaEntrada->FieldByName(Q("NOTA_ENTRADA"))->AsString(), Q("4410"));
        // Run by hand, as assigning the index in code does not bring the focus into the group. It
        // comes while the option is still 0, the one that a No has to restore.
        e.RG_OrigemEnter(nullptr);
        ui.ExpectMessage(mtWarning, Q("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?")).Answer(mrNo);
        // Assigning the index raises the question. After No the group is back at 0, the tab is
        // still there and the link in the database is unchanged.
        e.RG_Origem->SetItemIndex(3);
        EXPECT_EQ(e.RG_Origem->ItemIndex(), 0);
        EXPECT_TRUE(e.TabSheet6->TabVisible());
        EXPECT_EQ(Um(Q("SELECT sequencial_nota_entrada FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752220")), "752220");
        ui.ExpectMessage(mtWarning, Q("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?")).Answer(mrYes);
        e.RG_Origem->SetItemIndex(3);
        EXPECT_EQ(C("ORIGEM")->AsString(), Q("D"));
        EXPECT_TRUE(e.Q_NotaEntrada->IsEmpty());
        // Other expenses carry no invoice tab.
        EXPECT_FALSE(e.TabSheet6->TabVisible());
        // Before any save of the title.
        EXPECT_EQ(T()->State(), dsEdit);
        // The unlinking went straight to the database while the title itself is still unsaved.
        // Cancelling the edit afterwards therefore does not bring the invoice back.
        EXPECT_EQ(Um(Q("SELECT sequencial_nota_entrada FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752220")), "<none>");
        EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 752220")), "0");
        T()->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 752220"));
}

TEST_F(DetalheTest, AContractOfAnotherSupplierIsRefusedAndAForecastMayBecomeAnOtherExpense) {
    Run(Q("INSERT INTO kaldo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (7520, 'Fornecimento', 'FO')"));
    // One contract belongs to the title's supplier, 7520, and the other to 7523; the exit must
    // accept the first and refuse the second.
    Run(Q("INSERT INTO kaldo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) VALUES"
          " (7520, 7520, 7520, 'Do fornecedor'), (7521, 7520, 7523, 'De outro')"));
    // Contracts without a supplier of their own: the kind's supplier shows; without one either, none is listed.
    Run(Q("DELETE FROM kaldo_fin.contrato WHERE id_contrato IN (7522, 7523)"));
    Run(Q("INSERT INTO kaldo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit)"
          " VALUES (7521, 'Com fornecedor', 'CG', 7524)"));
    Run(Q("INSERT INTO kaldo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) VALUES"
          " (7522, 7521, NULL, 'Do tipo'), (7523, 7520, NULL, 'Sem fornecedor')"));
    Titulo contrato{752230};
    contrato.origem = "T";
    Grava(contrato);
    // Stored as it opens, a contract title needs its contract.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET id_contrato = 7520 WHERE sequencial_titulo_pagar = 752230"));
    Altera(752230, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.DBEdit18->Visible());
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            QStringList linhas;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                linhas << p.Query->FieldByName(Q("Contrato"))->AsString() + u':' + p.Query->FieldByName(Q("Fornecedor"))->AsString();
            // Contract 7521 is missing because another supplier owns it, and 7523 because neither
            // it nor its kind names one. Contract 7522 has no supplier of its own and is listed
            // with that of its kind.
            EXPECT_EQ(linhas, (QStringList{Q("7520:Fornecedor Ativo"), Q("7522:Favorecido")}));
            ui.robot.Click(p.B_Cancela);
        });
        e.B_ContratoClick(nullptr);
        C("ID_CONTRATO")->SetAsFloat(7521);
        ui.ExpectMessage(mtWarning, Q("Este contrato não pertence a este fornecedor !"));
        // The refusal depends on the contract's supplier, not on the code being unknown: 7521
        // exists. The same exit called with 7520 right after passes without a message.
        EXPECT_THROW(e.DBEdit18Exit(nullptr), EAbort);
        C("ID_CONTRATO")->SetAsFloat(7520);
        e.DBEdit18Exit(nullptr);
        T()->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    // The change of origin must work for a pending and for an approved forecast. Both passes use
    // the same key, so the title and its approval are deleted at the start of each.
    for (const char* situacao : {"N", "V"}) {
        SCOPED_TRACE(situacao);
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752231"));
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = 752231"));
        Titulo previsao{752231};
        previsao.origem = "P";
        previsao.situacao = situacao;
        Grava(previsao);
        if (*situacao == 'V')
            Run(Q("INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)"
                  " VALUES (752231, 'V', 'OUTRO', LOCALTIMESTAMP(0))"));
        // Lets the company change a title that has already been seen; without it the approved pass
        // would open with its editors locked.
        Run(Q("UPDATE kaldo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 7520"));
        Altera(752231, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_TRUE(e.RG_Origem->Buttons(3)->Enabled());
            EXPECT_FALSE(e.RG_Origem->Buttons(0)->Enabled());
            e.RG_Origem->SetItemIndex(3);
            EXPECT_EQ(C("ORIGEM")->AsString(), Q("D"));
            // The editors are checked after the origin has become "D", because an approved other
            // expense normally opens with its value locked. Turning a forecast into one during the
            // showing must not apply that lock.
            for (TWinControl* c : std::initializer_list<TWinControl*>{e.DBEdit7, e.DBEdit1, e.DBEdit15, e.DBDateEdit2, e.DBDateEdit3})
                EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
            T()->Cancel();
            ui.robot.Click(e.B_Sair);
        });
    }
    Run(Q("DELETE FROM kaldo_fin.contrato WHERE id_contrato IN (7522, 7523)"));
}

// ===================================================================== reload and cheque warning

TEST_F(DetalheTest, ReloadingATitleTakesTheStoredValuesAndWritesNothing) {
    Grava(Titulo{752170});
    Abre(752170);
    T()->Edit();
    C("VALOR")->SetAsFloat(999);
    // Plays a second session: the stored row changes while this one holds an unsaved 999 in edit.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET observacao = 'outra sessão', valor = 321 WHERE sequencial_titulo_pagar = 752170"));
    // Counted before and after the reload to show that it leaves no helper rows behind in this
    // table.
    const std::string clausulas = Um(Q("SELECT count(*) FROM kaldo.clausula_in"));
    d()->RecarregaTitulo();
    EXPECT_EQ(T()->State(), dsEdit);
    EXPECT_DOUBLE_EQ(C("VALOR")->AsFloat(), 321);
    EXPECT_EQ(C("OBSERVACAO")->AsString(), Q("outra sessão"));
    // The reloaded values become the new starting point and do not count as a change, so leaving
    // the form would not ask. The 999 typed before is gone without having been written.
    EXPECT_FALSE(T()->Modified());
    EXPECT_FALSE(RegistroAlterado(T()));
    T()->Cancel();
    EXPECT_FALSE(T()->UpdatesPending());
    // After the cancel the field still holds 321. Falling back to the value loaded at first would
    // mean that the reload had only overwritten the edit.
    EXPECT_DOUBLE_EQ(C("VALOR")->AsFloat(), 321);
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo.clausula_in")), clausulas);
    EXPECT_EQ(Um(Q("SELECT valor FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752170")), "321");
    EXPECT_FALSE(d()->DBEdit7->Enabled());
    // The invoice tab and its label follow the reloaded origin.
    for (const char* origem : {"D", "M"}) {
        SCOPED_TRACE(origem);
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET origem = '%1' WHERE sequencial_titulo_pagar = 752170")
                .arg(QString::fromLatin1(origem)));
        // Set to the opposite of what the origin requires, so the check fails if the reload leaves
        // the tab and the label alone.
        d()->TabSheet6->SetTabVisible(QLatin1String(origem) == QLatin1String("D"));
        d()->Label32->SetVisible(QLatin1String(origem) == QLatin1String("D"));
        T()->Edit();
        d()->RecarregaTitulo();
        EXPECT_EQ(d()->TabSheet6->TabVisible(), QLatin1String(origem) == QLatin1String("M"));
        EXPECT_EQ(d()->Label32->Visible(), QLatin1String(origem) == QLatin1String("M"));
        T()->Cancel();
    }
}

TEST_F(DetalheTest, AChequeRequestWarnsAtEveryShow) {
    Grava(Titulo{752180});
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET pedido_cheque = 1 WHERE sequencial_titulo_pagar = 752180"));
    // Two showings of the same title: the warning must come at each, not only at the first. It is
    // registered before Altera because it appears while the form is opening.
    for (int vez = 0; vez < 2; ++vez) {
        ui.ExpectMessage(mtInformation, Q("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
        Altera(752180, [&](TF_Titulo_Pagar_Detalhe& e) {
            T()->Cancel();
            ui.robot.Click(e.B_Sair);
        });
    }
}

// The origin choices after entering edit: no "Adiantamento", "Conversão" or
// "Folha Pagamento"; a converted title keeps its origin.
TEST_F(DetalheTest, EnteringEditLeavesOnlyTheOriginsAUserMayPick) {
    Grava(Titulo{752700});
    Titulo convertido{752701};
    convertido.origem = "O";
    Grava(convertido);
    // Without the academic module there are seven options. The text of ones and zeros below relies
    // on that count and on their order.
    ASSERT_EQ(d()->RG_Origem->Items()->Count(), 7);
    Abre(752700);
    T()->Edit();
    QString ligados;
    for (int i = 0; i < d()->RG_Origem->Items()->Count(); ++i) ligados += d()->RG_Origem->Buttons(i)->Enabled() ? u'1' : u'0';
    // Contracts, invoices, other expenses and forecasts can be picked; the zeros at 2, 5 and 6 are
    // the advance, the conversion and the payroll.
    EXPECT_EQ(ligados, Q("1101100"));
    EXPECT_TRUE(d()->RG_Origem->Enabled());
    T()->Cancel();
    Abre(752701);
    T()->Edit();
    EXPECT_FALSE(d()->RG_Origem->Enabled());
    T()->Cancel();
}

// The pictures: a new title, a dollar title with its exchange panel and the
// "Favorecido" tab of a title with a payee.
TEST_F(DetalheTest, ScreenshotsOfANewAForeignCurrencyAndAPayeesTitle) {
    Titulo dolar{752190, 7520, 30, 1234.56};
    dolar.indice = 2;
    Grava(dolar);
    Titulo favorecido{752191, 7520, 12, 850};
    favorecido.fornecedor = 7523;
    Grava(favorecido);
    // Both titles get the payee and a fine, so the pictures show filled editors. It runs after
    // both are stored and before either is opened.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET codigo_favorecido = 7524, id_conta_corrente_entidade = 7521, multa = 2.5,"
          " juros_multa = 2, observacao = 'Pagamento via transferência' WHERE sequencial_titulo_pagar IN (752190, 752191)"));
    // Marks the payee as a legal person with a 14-digit number, which is what makes the tab's
    // label read "CNPJ".
    Run(Q("UPDATE kaldo_mat.fornecedor SET cgc = '12345678000195', tipo_pessoa = 'J' WHERE codigo_fornecedor = 7524"));
    // Builds a script for one showing: optional checks or page changes first, then the picture,
    // then the way out. File name and preparation are captured by value, because the script runs
    // after this call has returned.
    auto foto = [&](const char* arquivo, std::function<void(TF_Titulo_Pagar_Detalhe&)> antes = nullptr) {
        return [this, arquivo, antes](TF_Titulo_Pagar_Detalhe& e) {
            if (antes) antes(e);
            const QImage imagem = e.Widget()->grab().toImage();
            EXPECT_FALSE(imagem.isNull());
            kaldo::test::SalvaImagem(imagem, Q(arquivo));
            // A cancel is needed only when a record is being edited or inserted; it discards
            // changes that would otherwise make the exit ask.
            if (T()->State() == dsEdit || T()->State() == dsInsert) T()->Cancel();
            ui.robot.Click(e.B_Sair);
        };
    };
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>(foto("titulo_pagar_novo.png"));
    form->B_NovoClick(nullptr);
    Altera(752190, foto("titulo_pagar_moeda.png", [](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.pnlFechamentoCambio->Visible());
        EXPECT_EQ(e.DBEdit7->Text(), Q("1.234,56"));
        // The captions are reached by component name, and the ASSERT on the cast stops the script
        // before a missing label is used.
        for (auto [nome, texto] : {std::pair{"Label_Multa", "Multa"}, std::pair{"Label_Mora", "Mora Diária"}}) {
            auto* l = dynamic_cast<TLabel*>(e.FindComponent(Q(nome)));
            ASSERT_NE(l, nullptr) << nome;
            EXPECT_EQ(l->Caption(), Q(texto));
        }
    }));
    Altera(752191, foto("titulo_pagar_favorecido.png", [this](TF_Titulo_Pagar_Detalhe& e) {
        e.PageControl1->SetActivePage(e.tbFavorecido);
        // Setting the active page in code does not raise the page control's change event, so its
        // handler is called by hand as a click on the tab would do.
        e.PageControl1Change(nullptr);
        EXPECT_EQ(C("RAZAO_FAVORECIDO")->AsString(), Q("Favorecido"));
        EXPECT_EQ(e.lblCNPJ->Caption(), Q("CNPJ"));
    }));
}

} // namespace
