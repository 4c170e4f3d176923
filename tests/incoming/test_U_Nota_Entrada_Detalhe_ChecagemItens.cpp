// The checks an item of an incoming note passes before it is posted, on the
// first item of the demo note 136301 (company 1364): the chain's refusals with
// and without the automatic import, the derivations of BeforePostItemEntrada,
// the item tax routines, the warehouse and cost-distribution checks and the
// import-declaration check.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Editor = TF_Nota_Entrada_Detalhe_Item_Novo;

// Fixture shared by the tests below: it works as company 1364 and gives each script the open note,
// its item dataset and the global item editor. Scripts change the row in edit and call the checks
// directly, so what they type into the item is dropped when the note closes; only what they write
// by SQL needs undoing by hand.
class ChecagemItens : public ListaNotas {
protected:
    // The base rows go in first, then the session user is granted company 1364, and only then is
    // that company selected for the session. TearDown undoes this before handing over to the base
    // class.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // The delete filters on the company alone, so it removes the grant for 1364 whatever user
    // holds it. The session goes back to company 1360 before the base class clears its own rows.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Opens note 136301 and runs the script on its first item, in edit.
    void NoPrimeiroItem(std::function<void(Detalhe&, TDataSet&, Editor&)> script) {
        Mostra();
        // A failed ASSERT here returns from this helper only, not from the calling test. The
        // script is then skipped, but the test goes on and still reaches its closing DELETE
        // statements.
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136301));
        // The handler must be registered before the click on B_Altera, because the detail form is
        // modal and the whole script runs while that click is still in progress.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            d.Q_Item_Entrada->First();
            script(d, *d.Q_Item_Entrada, *F_Nota_Entrada_Detalhe_Item_Novo);
            // A script may leave the item in edit or may already have cancelled it, so the state
            // is tested first. Cancelling here keeps the item's changes from being posted when the
            // form closes. Changes to the header are handled next, by answering No to the question
            // about saving.
            if (Editando(d.Q_Item_Entrada)) d.Q_Item_Entrada->Cancel();
            // The close asks only when the header differs from what was read.
            if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        // Catches a message that was announced but did not appear, and prints the failures the UI
        // driver collected.
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    static bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }
    // The chain on the row: "ok", "abort" or the text raised.
    static QString Cadeia(Detalhe& d) {
        // Calls the event handler itself instead of Post, so even a row that passes is not
        // written. EAbort has to be caught before Exception, from which it descends: in the other
        // order a silent abort would come back as a message text and the "abort" comparisons would
        // fail.
        try {
            d.Q_Item_EntradaBeforePost(d.Q_Item_Entrada);
            return Q("ok");
        } catch (const EAbort&) {
            return Q("abort");
        } catch (const Exception& e) {
            return e.Message();
        }
    }
    // Reads the header through the list form's query. The cases use it to change what the item
    // checks depend on, such as the country, the discount or the note's situation.
    TField* Cabecalho(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
};

// One case of the chain test: a change that makes an otherwise valid row trip one check, or still
// pass, and the outcome to expect. The last argument of prepara is a plain function pointer that
// looks up a field by name on the current row.
struct Recusa {
    const char* nome;
    std::function<void(Detalhe&, TDataSet&, Editor&, TField* (*)(const char*))> prepara;
    TMsgDlgType tipo;      // the dialog shown without the import flag
    // A text starting with "box:" is expected as a message box titled "Atenção" answered with OK,
    // and tipo then plays no part. Other non-empty texts are expected as a message dialog of that
    // type.
    const char* texto;     // "" passes
    bool marcada;          // (M): under the import flag the fixed text is raised
};

// Each case runs twice, first as a user would meet it and then under the automatic import, and the
// note is reopened every time. Without the import a refusal shows its text and aborts. Under it
// the marked checks raise one fixed text with no dialog, while the unmarked ones still show their
// own.
TEST_F(ChecagemItens, EachCheckOfTheChainRefusesWithItsTextAndTheMarkedOnesRaiseUnderTheImport) {
    // Gives note 136301 an occurrence report for the cases that switch solicita_boletim_ocorrencia
    // on. The reason has quebra_peso 0, which is what the refusal of zero boxes on a report item
    // names in its text. The reason is inserted before the report that uses it, and the report
    // before its item.
    Run(Q("INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso) VALUES (136601, 'Avaria', 0)"));
    Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, codigo_motivo_devolucao_venda, "
          "operacao) VALUES (136601, 136301, 136601, 'P')"));
    Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto, quantidade) "
          "VALUES (136601, 136602, 10)"));
    // The row is static so that the lambda below can use it without a capture. Only a lambda
    // without captures converts, through the unary plus, to the function pointer prepara takes. It
    // stays null until a script assigns it, so campo must not be called earlier.
    static TDataSet* linha = nullptr;
    auto campo = +[](const char* c) { return linha->FieldByName(QString::fromLatin1(c)); };
    const QString estoque = Q("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
                              "conversão(Cadastro do Material) da unidade de medida informada!");
    // Every change starts from the demo item as stored, which the first case shows to be valid. A
    // new case should therefore alter just enough to reach its own check, since an earlier refusal
    // in the chain would show a different text.
    const std::vector<Recusa> casos = {
        {"a valid item", [](Detalhe&, TDataSet&, Editor&, auto) {}, mtError, "", false},
        {"stock quantity 0 on a stock-moving category",
         [](Detalhe& d, TDataSet&, Editor&, auto f) {
             // The quantity is refused with the category's stock flag on. The loop clears that
             // flag before every case, so it has to be set here.
             d.Estoque = 1;
             f("QUANTIDADE_UND")->SetAsFloat(0);
         },
         mtError, "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
                  "conversão(Cadastro do Material) da unidade de medida informada!", true},
        {"a foreign note skips the CST checks",
         [this](Detalhe&, TDataSet&, Editor&, auto f) {
             // The same 150 % deferral would be refused on a domestic note, as the case for 100.01
             // shows. With country 598 both it and the unknown IPI code 77 go through.
             Cabecalho("CODIGO_PAIS")->SetAsInteger(598);
             f("ICMS_DIFERIDO")->SetAsFloat(150);
             f("SITUACAO_TRIBUTARIA_IPI")->SetAsInteger(77);
         },
         mtError, "", false},
        {"deferral of 100 passes", [](Detalhe&, TDataSet&, Editor&, auto f) { f("ICMS_DIFERIDO")->SetAsFloat(100); }, mtError, "", false},
        {"deferral above 100", [](Detalhe&, TDataSet&, Editor&, auto f) { f("ICMS_DIFERIDO")->SetAsFloat(100.01); }, mtError,
         "box:Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", true},
        {"negative deferral", [](Detalhe&, TDataSet&, Editor&, auto f) { f("ICMS_DIFERIDO")->SetAsFloat(-0.01); }, mtError,
         "box:Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", true},
        {"clearance state EX", [](Detalhe&, TDataSet&, Editor&, auto f) { f("UF_DESEMBARACO")->SetAsString(Q("EX")); }, mtWarning,
         "UF do desembaraço deve ser diferente de EX!", true},
        {"a negative unit cost",
         [this](Detalhe&, TDataSet&, Editor&, auto) { Cabecalho("DESCONTOS")->SetAsFloat(5000); }, mtWarning,
         "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o "
         "Total de Produtos/Serviços!", true},
        {"a material outside the report",
         [](Detalhe& d, TDataSet&, Editor&, auto f) {
             // Material 136303 is not on the report inserted above. The warehouse changes with it
             // because the pair 136602 and 136303 is itself refused as switched off, as the
             // warehouse test further down shows.
             d.solicita_boletim_ocorrencia = 1;
             f("CODIGO_MATERIAL")->SetAsInteger(136303);
             f("CODIGO_ALMOXARIFADO")->SetAsInteger(136601);
         },
         mtError, "O Material deverá pertencer ao Boletim de Ocorrência selecionado! ", true},
        {"book remarks incomplete", [](Detalhe&, TDataSet&, Editor&, auto f) { f("IMPRIME_OBS_LIVROS")->SetAsInteger(1); }, mtError,
         "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota do fornecedor!",
         false},
        {"boxes required",
         [](Detalhe& d, TDataSet&, Editor&, auto f) {
             // Zero boxes are refused only once the parameter asks for them. The next case adds
             // the report flag to the same zero and gets another text, so the two flags together
             // choose the message.
             d.utilizaQuantidadeCaixa = 1;
             f("QUANTIDADE_CAIXA")->SetAsFloat(0);
         },
         mtError, "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!", false},
        {"boxes required of a report item",
         [](Detalhe& d, TDataSet&, Editor&, auto f) {
             d.utilizaQuantidadeCaixa = 1;
             d.solicita_boletim_ocorrencia = 1;
             f("QUANTIDADE_CAIXA")->SetAsFloat(0);
         },
         mtError, "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução informado neste Item do "
                  "B.O. não estiver configurado como Quebra de Peso! ", false},
        {"a warehouse of another company",
         [](Detalhe&, TDataSet&, Editor&, auto f) { f("CODIGO_ALMOXARIFADO")->SetAsInteger(136603); }, mtError,
         "ATENÇÃO: O almoxarifado 136603 não pertence a empresa 1364, ou não pertence ao material 136302! Por favor, verifique! ", false},
        {"intermediary missing",
         [](Detalhe&, TDataSet&, Editor& e, auto) { e.rgTipoIntermediador->SetItemIndex(1); }, mtWarning,
         "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!", false},
        {"shipment note required", [](Detalhe& d, TDataSet&, Editor&, auto) { d.vRealizaApontamentoRetornoNotaRemessa = 1; }, mtError,
         "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, "
         "portanto, torna-se obrigatório o preenchimento da Nota Remessa!", false},
        {"an unknown ICMS CST",
         [this](Detalhe&, TDataSet&, Editor&, auto f) {
             // Uses the foreign country again: the checks it skips do not include this one, so an
             // ICMS code missing from the table is refused there too.
             Cabecalho("CODIGO_PAIS")->SetAsInteger(598);
             f("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("999"));
         },
         mtError, "Código Situação Tributária ICMS inválido!", true},
        {"a reduction CST without reduction",
         [](Detalhe&, TDataSet&, Editor&, auto f) { f("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("020")); }, mtError,
         "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.", true},
        {"double DIFAL without internal rate",
         [this](Detalhe&, TDataSet&, Editor&, auto f) {
             // The calculation form belongs to the header and the 5 % rate to the item. The check
             // needs both, and refuses because no internal rate is given with them.
             Cabecalho("FORMA_CALCULO_DIFAL")->SetAsString(Q("D"));
             f("DIFERENCIAL_ALIQUOTA")->SetAsFloat(5);
         },
         mtError, "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota.",
         true},
    };
    // The run without the import comes first, so a wrong text in a marked case shows up there; the
    // import run can only tell that the fixed text was raised.
    for (bool importacao : {false, true}) {
        for (const Recusa& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (importacao ? " (import)" : ""));
            NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor& e) {
                // Has to precede prepara, which reaches the row's fields through campo. Each
                // opening supplies its own dataset, so the pointer is renewed for every case.
                linha = &i;
                // Clears whatever the opened note loaded into these flags, so that a case meets
                // only the optional checks it switches on itself. The intermediary type goes back
                // to its first choice because the editor is a global object that an earlier case
                // may have changed.
                d.Estoque = d.solicita_boletim_ocorrencia = d.utilizaQuantidadeCaixa = d.vRealizaApontamentoRetornoNotaRemessa = 0;
                e.rgTipoIntermediador->SetItemIndex(0);
                i.Edit();
                c.prepara(d, i, e, campo);
                const QString texto = QString::fromUtf8(c.texto);
                // The guard is created after the row has been prepared, so the import flag covers
                // the call to the chain but not the edits before it. Held by the pointer, it lasts
                // until the script returns and is gone before the helper cancels the row and
                // closes the form.
                std::unique_ptr<TImportacaoAutomaticaGuard> guarda;
                if (importacao) guarda = std::make_unique<TImportacaoAutomaticaGuard>();
                if (texto.isEmpty()) {
                    EXPECT_EQ(Cadeia(d), Q("ok"));
                } else if (importacao && c.marcada) {
                    // No dialog is announced here: the check raises an ordinary exception, and
                    // Cadeia hands back its message instead of "abort".
                    EXPECT_EQ(Cadeia(d), Q("Multi CTe importado com inconsistências."));
                } else {
                    // mid(4) drops the four characters of "box:", leaving the text as shown. The
                    // expectation is set before the call because the dialog opens and is answered
                    // inside it.
                    if (texto.startsWith(Q("box:"))) ui.ExpectMessageBox(texto.mid(4), Q("Atenção"), IDOK);
                    else ui.ExpectMessage(c.tipo, texto);
                    EXPECT_EQ(Cadeia(d), Q("abort"));
                }
                // Whether it passes or refuses, the handler must leave the row in edit, so that a
                // user can correct the item and try again.
                EXPECT_EQ(i.State(), dsEdit);
            });
        }
    }
    Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 136601"));
    Run(Q("DELETE FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 136601"));
    Run(Q("DELETE FROM kaldo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 136601"));
}

// Calls the derivations alone, without the rest of the chain, several times on one row in edit.
// Each step builds on the fields the previous one left, so their order matters.
TEST_F(ChecagemItens, TheDerivationsTakeTheConvertedQuantityAndSettleTheStFieldsBeforeTheirChecks) {
    // One CX of material 136302 holds 25 stock units. The entry of 4 CX below must therefore give
    // a QUANTIDADE of 4 x 25 = 100.
    Run(Q("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (136302, 'CX', 25)"));
    NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor&) {
        auto f = [&](const char* c) { return i.FieldByName(Q(c)); };
        i.Edit();
        f("UNIDADE_ENTRADA")->SetAsString(Q("CX"));
        f("QUANTIDADE_UND")->SetAsFloat(4);
        d.BeforePostItemEntrada();
        EXPECT_EQ(f("QUANTIDADE")->AsFloat(), 100);
        EXPECT_EQ(f("SITUACAO_TRIBUTARIA_COFINS")->AsInteger(), 50);
        EXPECT_EQ(f("ALIQUOTA_PIS")->AsFloat(), 1.65);
        // With PC the quantity comes from QUANTIDADE_CONVERSAO: QUANTIDADE_UND is still 4 and the
        // result is 7.
        f("UNIDADE_ENTRADA")->SetAsString(Q("PC"));
        f("QUANTIDADE_CONVERSAO")->SetAsFloat(7);
        d.BeforePostItemEntrada();
        EXPECT_EQ(f("QUANTIDADE")->AsFloat(), 7);
        // A CST without substitution and format 2: the ST value goes, the retained values are asked.
        f("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(2);
        f("VALOR_ICMS_ST")->SetAsFloat(50);
        ui.ExpectMessage(mtError, Q("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                                    "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"));
        EXPECT_THROW(d.BeforePostItemEntrada(), EAbort);
        // The 50 typed in is already gone although the call aborted, which shows that the field is
        // cleared before the check that refuses. A refused item thus keeps the derived values in
        // its edit buffer.
        EXPECT_EQ(f("VALOR_ICMS_ST")->AsFloat(), 0);
        // A CST with substitution needs its base.
        f("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Q("060"));
        ui.ExpectMessage(mtError, Q("Informe Base Calculo ICMS ST "));
        EXPECT_THROW(d.BeforePostItemEntrada(), EAbort);
    });
    Run(Q("DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_material = 136302"));
}

TEST_F(ChecagemItens, AChangedCfopTakesItsDiefOperationUnlessTheOperationWasChangedToo) {
    // The two operation columns get different texts so that the test can tell which one was
    // copied. For this row it is operacao_st_dief_sem.
    Run(Q("UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = 'DE', operacao_st_dief_sem = 'SEM', operacao_st_dief = 'COM' "
          "WHERE codigo_natureza_operacao = 2102"));
    NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor&) {
        auto f = [&](const char* c) { return i.FieldByName(Q(c)); };
        i.Edit();
        f("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(2102);
        EXPECT_EQ(Cadeia(d), Q("ok"));
        EXPECT_EQ(f("OPERACAO_ST_DIEF")->AsString(), Q("SEM"));
        // Cancelling and editing again brings back the stored CFOP and operation. The chain then
        // sees a fresh change from the old values instead of the "SEM" it has just derived.
        i.Cancel();
        i.Edit();
        f("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(2102);
        // Both fields now differ from the stored row, so the operation typed by the user wins over
        // the CFOP's own.
        f("OPERACAO_ST_DIEF")->SetAsString(Q("MANUAL"));
        EXPECT_EQ(Cadeia(d), Q("ok"));
        EXPECT_EQ(f("OPERACAO_ST_DIEF")->AsString(), Q("MANUAL"));
    });
    // Back to the demo's row: the taxes tab's tests need 2102 outside the state.
    Run(Q("UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = 'FE', operacao_st_dief_sem = NULL, operacao_st_dief = NULL "
          "WHERE codigo_natureza_operacao = 2102"));
}

// The item keeps its IPI CST as a number: "02" and "03" come back as 2 and 3 and are the table's two-digit codes.
TEST_F(ChecagemItens, AnIpiSituationWithALeadingZeroIsCheckedAsItsTwoDigitCode) {
    // Code '04' is left out on purpose of the cases below: 4 must be looked up as "04" and
    // refused, while 2 and 3 are found as "02" and "03". The 50 is not inserted here and needs no
    // padding.
    Run(Q("INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) "
          "VALUES ('02', 'Entrada isenta', 2, 'E'), ('03', 'Entrada não tributada', 2, 'E'), ('05', 'Entrada tributada', 1, 'E')"));
    NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor& e) {
        struct Caso {
            int cst;
            const char* resultado;  // "ok" or "abort" after the message
        } casos[] = {{2, "ok"}, {3, "ok"}, {50, "ok"}, {4, "abort"}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.cst);
            i.Edit();
            i.FieldByName(Q("SITUACAO_TRIBUTARIA_IPI"))->SetAsInteger(c.cst);
            if (QLatin1String(c.resultado) == QLatin1String("abort"))
                ui.ExpectMessage(mtError, Q("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
            EXPECT_EQ(Cadeia(d), Q(c.resultado));
            // Checked inside the loop so that a message that failed to appear is reported under
            // its own code rather than at the end of the script.
            EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            i.Cancel();
        }
        // The editor's derivations: a taxed "05" keeps the item's IPI rate, a not-taxed "03" clears it.
        e.MainTable = d.Q_Item_Entrada;
        e.executaVerificaSituacao = true;  // as while the editor is shown
        // Both codes start from a rate of 5. '05' was inserted with taxation type 1 and keeps it;
        // '03' has type 2 and must bring it down to 0.
        for (auto [cst, aliquota] : {std::pair{5, 5.0}, std::pair{3, 0.0}}) {
            SCOPED_TRACE(cst);
            i.Edit();
            i.FieldByName(Q("IPI"))->SetAsFloat(5);
            // Passes the IPI code as "5" or "3", without the leading zero, so the lookup inside
            // has to pad it. The ICMS and PIS codes are the row's own, which leaves IPI as the
            // only tax that varies.
            e.verifica_situacao(i.FieldByName(Q("CODIGO_SITUACAO_TRIBUTARIA"))->AsString(), QString::number(cst),
                                i.FieldByName(Q("SITUACAO_TRIBUTARIA_PIS"))->AsString(), false, {});
            EXPECT_EQ(i.FieldByName(Q("IPI"))->AsFloat(), aliquota);
            i.Cancel();
        }
        // The editor is shared through a global pointer, so the flag is put back before the form
        // goes on to close.
        e.executaVerificaSituacao = false;
        EXPECT_EQ(CodigoSituacaoIPI(Q("0")), Q("00"));
        EXPECT_EQ(CodigoSituacaoIPI(Q(" 3 ")), Q("03"));
        EXPECT_EQ(CodigoSituacaoIPI(Q("49")), Q("49"));
        // An empty code must stay empty. Padding it to "00" would turn a field that was not filled
        // in into a real code, the one that "0" gives above.
        EXPECT_EQ(CodigoSituacaoIPI(QString()), QString());
    });
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi IN ('02', '03', '05')"));
}

// The routines take the edits and check boxes as arguments, and the results are read back from the
// dataset fields behind them. Their boolean answer is separate from the message: a warning can be
// shown and the item still accepted.
TEST_F(ChecagemItens, TheItemTaxRoutinesSwitchTheEditsAndRefuseWithTheirTexts) {
    Run(Q("INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao, "
          "permite_pessoa_fisica) VALUES ('51', 'Sem pessoa física', 1, 'E', 0)"));
    NoPrimeiroItem([&](Detalhe&, TDataSet& i, Editor& e) {
        auto f = [&](const char* c) { return i.FieldByName(Q(c)); };
        i.Edit();
        // The box starts checked so that the routine's unchecking can be seen. It has no owner and
        // lives on the stack, so its destructor runs when the script ends.
        TCheckBox caixa(nullptr);
        caixa.SetChecked(true);
        // An exempt ICMS CST in the editor: rate off and zeroed, box off, value read-only.
        EXPECT_TRUE(ValidaSituacaoTributariaICMS(Q("040"), false, e.edtICMS, 0, e.edtVALOR_ICMS_NFE, &caixa, Q("136001"), 0));
        EXPECT_FALSE(e.edtICMS->Enabled());
        EXPECT_EQ(f("ICMS")->AsFloat(), 0);
        EXPECT_EQ(f("VALOR_ICMS_NFE")->AsFloat(), 0);
        EXPECT_FALSE(caixa.Enabled());
        EXPECT_FALSE(caixa.Checked());
        EXPECT_TRUE(e.edtVALOR_ICMS_NFE->ReadOnly());
        // Validating a taxed CST at rate 0 only warns.
        ui.ExpectMessage(mtWarning, Q("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
        // Returns true despite the message, so a caller that looks only at the result goes on.
        // Null is passed for the check box, which the routine must accept.
        EXPECT_TRUE(ValidaSituacaoTributariaICMS(Q("000"), true, e.edtICMS, 0, e.edtVALOR_ICMS_NFE, nullptr, Q("136001"), 0));
        // A zero-rated IPI CST asks nothing.
        Run(Q("UPDATE kaldo_fis.situacao_tributaria_ipi SET tributado_aliquota_zero = 1 WHERE codigo_situacao_ipi = '50'"));
        // A rate of 0 would normally call for a value; with tributado_aliquota_zero set to 1 the
        // code passes without a message. The flag is switched off again right after, since code 50
        // is used by other tests.
        f("IPI")->SetAsFloat(0);
        EXPECT_TRUE(ValidaSituacaoTributariaIPI(Q("50"), true, e.edtIPI, e.edtVALOR_IPI_NFE, nullptr));
        Run(Q("UPDATE kaldo_fis.situacao_tributaria_ipi SET tributado_aliquota_zero = 0 WHERE codigo_situacao_ipi = '50'"));
        // PIS 1.65 with COFINS 0.
        f("ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(0);
        ui.ExpectMessage(mtError, Q("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        // One zero among the two rates is enough to refuse, and unlike the ICMS warning this
        // returns false.
        EXPECT_FALSE(ValidaSituacaoTributariaPisCofins(Q("50"), true, e.edtALIQUOTA_PERCENTUAL_PIS, e.edtVALOR_PIS_NFE,
                                                       e.edtALIQUOTA_PERCENTUAL_COFINS, e.edtVALOR_COFINS_NFE, nullptr, nullptr));
        // A natural-person supplier with a CST that does not allow it.
        Run(Q("UPDATE kaldo_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 136001"));
        ui.ExpectMessageBox(Q("Situação Tributária 51 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite "
                              "Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."),
                            Q("..:: Atenção ::.."), IDOK);
        EXPECT_FALSE(ValidaPisCofinsPessoaFisica(Q("51"), 136001));
        Run(Q("UPDATE kaldo_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 136001"));
        // The same CST and the same supplier pass once the supplier is a legal entity, so the
        // refusal above depends on the person type and not on the code alone.
        EXPECT_TRUE(ValidaPisCofinsPessoaFisica(Q("51"), 136001));
        // A credit type not linked to the CFOP empties its description.
        EXPECT_TRUE(ValidaTipoCreditoPisCofins(e.DBText15, 1102, 1));
        EXPECT_EQ(f("DESCRICAO_TIPO_CREDITO")->AsString(), Q("Alíquota básica"));
        ui.ExpectMessage(mtError, Q("Tipo de Crédito não permitido para o CFOP 1102! "));
        // Type 1 has just filled the description for the same CFOP. The refusal of type 2 must
        // also empty it, or the text of the earlier type would stay beside a rejected one.
        EXPECT_FALSE(ValidaTipoCreditoPisCofins(e.DBText15, 1102, 2));
        EXPECT_EQ(f("DESCRICAO_TIPO_CREDITO")->AsString(), QString());
    });
    Run(Q("UPDATE kaldo_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 136001"));
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = '51'"));
}

TEST_F(ChecagemItens, TheWarehouseTheCostDistributionAndTheImportDeclarationAreCheckedWithTheirTexts) {
    NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor&) {
        auto f = [&](const char* c) { return i.FieldByName(Q(c)); };
        // An accepted warehouse is answered with its name. A refused one shows its message and
        // returns an empty string without raising, so callers have to test the result.
        EXPECT_EQ(d.ValidaAlmoxarifado(136602, 1364, 136302), Q("Almoxarifado de Embalagens"));
        // Only a stock row switched off (0) refuses: one never set (null) is active, as the column's default says.
        const QString ativo = Valor(Q("SELECT ativo FROM kaldo_mat.estoque WHERE codigo_almoxarifado = 136602 AND codigo_material = 136302"));
        // The stored value is kept and put back below. Since NULL and an empty text read alike, an
        // empty one is written back as the literal NULL to keep the UPDATE valid SQL.
        Run(Q("UPDATE kaldo_mat.estoque SET ativo = NULL WHERE codigo_almoxarifado = 136602 AND codigo_material = 136302"));
        EXPECT_EQ(d.ValidaAlmoxarifado(136602, 1364, 136302), Q("Almoxarifado de Embalagens"));
        Run(Q("UPDATE kaldo_mat.estoque SET ativo = %1 WHERE codigo_almoxarifado = 136602 AND codigo_material = 136302")
                .arg(ativo.isEmpty() ? Q("NULL") : ativo));
        ui.ExpectMessage(mtError, Q("ATENÇÃO: O almoxarifado 136603 não pertence a empresa 1364, ou não pertence ao material 136302! "
                                    "Por favor, verifique! "));
        EXPECT_EQ(d.ValidaAlmoxarifado(136603, 1364, 136302), QString());
        ui.ExpectMessage(mtError, Q("Operação não permitida! Almoxarifado 136602 desativado para o Material 136303! Verifique o cadastro "
                                    "de Materiais!"));
        // This warehouse was accepted for material 136302 a few steps earlier. The active flag is
        // therefore held per pair of warehouse and material, not per warehouse.
        EXPECT_EQ(d.ValidaAlmoxarifado(136602, 1364, 136303), QString());

        // The item's distribution, compared as formatted amounts.
        Run(Q("INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
              "codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES (136601, 136301, 136302, 136602, 2000.004, 5)"));
        i.Edit();
        // 2000.004 and the item's 2000 both format as 2.000,00, so the difference of 0.004 is not
        // reported. Comparing the raw numbers would warn here.
        EXPECT_TRUE(d.Verifica_RateioItem());
        Run(Q("UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = 1990 WHERE id_objeto_custo_item_entrada = 136601"));
        ui.ExpectMessage(mtWarning, Q("O total do rateio custo ( 1.990,00 ) não confere com o \rvalor da nota ( 2.000,00 ) !"));
        // A total of 1.990,00 against 2.000,00 warns but still returns true: the amount alone does
        // not stop the item.
        EXPECT_TRUE(d.Verifica_RateioItem());
        Run(Q("UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = 2000 WHERE id_objeto_custo_item_entrada = 136601"));
        // With the amount right again, the header now asks for the service order's quantity to
        // match as well. The distribution has 5 and the item 1000, and this mismatch does return
        // false.
        Cabecalho("EXIGE_OS_MNT_APLICACAO_DIRETA")->SetAsInteger(1);
        ui.ExpectMessage(mtError, Q("A quantidade ( 5 ) da ordem de serviço na distribuição não confere com a \rquantidade do item ( 1000 ) "
                                    "! Por Favor verifique!"));
        EXPECT_FALSE(d.Verifica_RateioItem());
        // The quantities still differ, but in situation "F" the check passes with no message.
        Cabecalho("SITUACAO")->SetAsString(Q("F"));
        EXPECT_TRUE(d.Verifica_RateioItem());
        Run(Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 136601"));

        // The import declaration, complete, then one gap at a time.
        struct Dado {
            const char* campo;
            // A zero counts as informed for TIPO_DI, DESPESAS_ADUANEIRAS and IOF, so this set must
            // pass. BASE_CALCULO_IMPORTACAO is different: the gaps below show that 0 is refused
            // there.
            Variant valor;
        } completo[] = {{"TIPO_DI", 0}, {"NUMERO_DI", Q("2400001")}, {"DATA_REGISTRO_DI", QDateTime(QDate(2026, 12, 1), QTime())},
                        {"ID_ENTIDADE_EXPORTADOR", 136001}, {"UF_DESEMBARACO", Q("SP")}, {"LOCAL_DESEMBARACO", Q("Santos")},
                        {"DATA_DESEMBARACO", QDateTime(QDate(2026, 12, 5), QTime())}, {"BASE_CALCULO_IMPORTACAO", 2000},
                        {"DESPESAS_ADUANEIRAS", 0}, {"IOF", 0}};
        auto preenche = [&] {
            for (const Dado& c : completo) f(c.campo)->SetValue(c.valor);
        };
        preenche();
        EXPECT_NO_THROW(d.validaDadosImportacao());
        struct Falta {
            const char* campo;
            Variant valor;
            const char* texto;
        } faltas[] = {
            {"TIPO_DI", Variant(), "Para nota de importação é necessário informar o Tipo DI!"},
            {"NUMERO_DI", Variant(), "Para nota de importação é necessário informar o Número DI!"},
            {"ID_ENTIDADE_EXPORTADOR", Variant(), "Código do exportador incorreto ou não informado!"},
            {"LOCAL_DESEMBARACO", Variant(), "Para nota de importação é necessário informar o Local Desembaraço!"},
            {"BASE_CALCULO_IMPORTACAO", 0, "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
            {"IOF", Variant(), "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
        };
        for (const Falta& c : faltas) {
            SCOPED_TRACE(c.campo);
            // Refills every field first, so that only the gap of the current case is open and the
            // one left by the previous case cannot answer in its place.
            preenche();
            f(c.campo)->SetValue(c.valor);
            ui.ExpectMessage(mtWarning, Q(c.texto));
            EXPECT_THROW(d.validaDadosImportacao(), EAbort);
        }
        // Everything missing: the DI type is asked first.
        for (const Dado& c : completo) f(c.campo)->Clear();
        ui.ExpectMessage(mtWarning, Q("Para nota de importação é necessário informar o Tipo DI!"));
        EXPECT_THROW(d.validaDadosImportacao(), EAbort);
    });
}

// The instalment check is taken through its refusals in the order it makes them: no rows, too few
// rows, then a wrong sum. Each step repairs the previous fault so that the next one can be
// reached.
TEST_F(ChecagemItens, AControlledAssetStopsAndTheCiapInstalmentsMustMatchTheItem) {
    NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor& e) {
        auto f = [&](const char* c) { return i.FieldByName(Q(c)); };
        e.MainTable = d.Q_Item_Entrada;   // as the editor opened on the item holds it
        i.Edit();
        EXPECT_TRUE(e.GerarBem());   // no asset control: nothing to do
        e.controle_patrimonial = 1;
        EXPECT_TRUE(e.GerarBem());   // an operation neither "A" nor "T": nothing either
        e.vOperacaoControlePatrimonial = Q("A");
        // Asks for two instalments that add up to a credit of 100. Nothing has been inserted yet,
        // so the first call finds no instalments at all.
        f("GERAR_CIAP_BEM")->SetAsInteger(1);
        f("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(2);
        f("VALOR_BASE_CIAP_BEM")->SetAsFloat(100);
        e.validaBaseCiap = true;   // as the editor's show leaves it
        ui.ExpectMessage(mtInformation, Q("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba "
                                          "Patrimônio!"));
        EXPECT_FALSE(e.validaSomaParcelaCIAPBem());
        // One row of 50 against two instalments is wrong in both count and sum. The message is
        // about the count, so that is compared first.
        Run(Q("INSERT INTO kaldo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, "
              "valor) VALUES (136681, 136301, 1, 50)"));
        ui.ExpectMessage(mtInformation, Q("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \rPor favor, "
                                          "verifique na aba CIAP dentro da aba Patrimônio!"));
        EXPECT_FALSE(e.validaSomaParcelaCIAPBem());
        // The count is now right, but 50 + 49.99 = 99.99 against 100.00. A single cent is enough
        // to refuse, and raising the second row to 50 below closes the gap.
        Run(Q("INSERT INTO kaldo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, "
              "valor) VALUES (136682, 136301, 2, 49.99)"));
        ui.ExpectMessage(mtInformation, Q("A Soma das parcelas do CIAP (R$ 99,99) não confere com o valor do Crédito (R$ 100,00). \rPor "
                                          "favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"));
        EXPECT_FALSE(e.validaSomaParcelaCIAPBem());
        Run(Q("UPDATE kaldo_mat.item_entrada_bem_ciap SET valor = 50 WHERE id_item_entrada_bem_ciap = 136682"));
        EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
        // Switches the asset control off again on the shared editor before the note is closed.
        e.controle_patrimonial = 0;
        e.vOperacaoControlePatrimonial.clear();
    });
    Run(Q("DELETE FROM kaldo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 136301"));
}

// Counterpart of the exempt CST tested earlier: there the rate was zeroed and the edits locked,
// while here the fourth argument is 1 and the row keeps its 12 %.
TEST_F(ChecagemItens, AnIcmsTransferCategoryWithCst090KeepsTheRateAndReleasesTheValue) {
    Run(Q("INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
          "VALUES ('090', 'Outras', 3)"));
    NoPrimeiroItem([&](Detalhe&, TDataSet& i, Editor& e) {
        i.Edit();
        TCheckBox caixa(nullptr);
        EXPECT_TRUE(ValidaSituacaoTributariaICMS(Q("090"), false, e.edtICMS, 1, e.edtVALOR_ICMS_NFE, &caixa, Q("136001"), 0));
        EXPECT_TRUE(e.edtICMS->Enabled());
        EXPECT_EQ(i.FieldByName(Q("ICMS"))->AsFloat(), 12);
        EXPECT_TRUE(caixa.Enabled());
        // The first call leaves the box enabled and unchecked. The call is repeated with it
        // checked, because that is the state in which the value is expected to be open for typing.
        caixa.SetChecked(true);
        EXPECT_TRUE(ValidaSituacaoTributariaICMS(Q("090"), false, e.edtICMS, 1, e.edtVALOR_ICMS_NFE, &caixa, Q("136001"), 0));
        EXPECT_FALSE(e.edtVALOR_ICMS_NFE->ReadOnly());
        // TColor stores blue in the high byte, so 0xAEFFFF is full red and green with less blue: a
        // pale yellow marking the edit as open.
        EXPECT_EQ(e.edtVALOR_ICMS_NFE->Color(), static_cast<TColor>(0xAEFFFF));
    });
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '090'"));
}

TEST_F(ChecagemItens, ABatchDivergenceStopsTheUserButNotTheImportAndTheOldMappingScreenKeepsADistributionSilently) {
    NoPrimeiroItem([&](Detalhe& d, TDataSet& i, Editor&) {
        auto f = [&](const char* c) { return i.FieldByName(Q(c)); };
        i.Edit();
        // Switches batch control on for an item whose batches do not add up to its quantity; the
        // test inserts no batch rows of its own.
        f("UTILIZA_LOTE_VALIDADE")->SetAsString(Q("S"));
        ui.ExpectMessage(mtError, Q("Quantidade da Nota divergente da Quantidade do Lote!"));
        EXPECT_EQ(Cadeia(d), Q("abort"));
        {
            // The inner braces limit the import flag to this one call. Unlike the marked checks of
            // the chain test, this one lets the import through instead of raising the fixed text,
            // so the result is "ok".
            TImportacaoAutomaticaGuard importando;
            EXPECT_EQ(Cadeia(d), Q("ok"));
        }
        f("UTILIZA_LOTE_VALIDADE")->SetAsString(Q("N"));
        // A distribution that differs: the first-generation mapping screen on show keeps the item without a word.
        Run(Q("INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
              "codigo_almoxarifado, valor) VALUES (136602, 136301, 136302, 136602, 10)"));
        // Created without an owner, so it has to be freed by hand. It must be showing while the
        // distribution is checked, since that is what changes the outcome.
        TF_Nota_Entrada_DE_PARA_Produtos* antiga = new TF_Nota_Entrada_DE_PARA_Produtos(nullptr);
        antiga->Show();
        // The distribution of 10 against 2.000,00 returns false with no message announced, so a
        // dialog appearing here would count as unexpected.
        EXPECT_FALSE(d.Verifica_RateioItem());
        antiga->Free();
        // Freeing the screen must also clear its global pointer. The same distribution is then
        // checked with the screen gone, and the usual warning returns together with a true result.
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos, nullptr);
        ui.ExpectMessage(mtWarning, Q("O total do rateio custo ( 10,00 ) não confere com o \rvalor da nota ( 2.000,00 ) !"));
        EXPECT_TRUE(d.Verifica_RateioItem());
        Run(Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 136602"));
    });
}

} // namespace
