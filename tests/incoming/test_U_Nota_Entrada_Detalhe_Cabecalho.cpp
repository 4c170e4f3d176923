// The header of an incoming note on the detail screen, on the demo's company
// 1400: the party by code or CNPJ, the company, the rural property, the
// document model and series, the number edits, the totals and the checks
// before the discount and expenses are shared over the items.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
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

// The two texts differ only in the noun for the party. The screen picks one by the party field in
// use: inactive supplier 140004 brings this one, inactive client 140005 the other.
const QString kInativoFornecedor =
    QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kInativoCliente =
    QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

// Fixture for the note's header. The tests put values straight into the list form's dataset, which
// the detail screen edits too, and then call the screen's Enter, Exit or Change handlers by hand.
// After each call they read the same dataset to see what the handler wrote. Within a test the
// steps build on each other, so moving one changes the starting row of the next.
class CabecalhoNota : public ListaNotas {
protected:
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1390_categorias_nota_entrada.sql");
        CarregaDemo("empresa_1400_cabecalho_nota_entrada.sql");
        // The permission belongs to the database login that runs the tests. Only 1400 is granted
        // here; the company test expects 1401 to be refused and missing from the choice.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1400)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1400)"));
    }
    // Undoes what this class adds before the base cleans up its own part. The two configuration
    // columns go back to NULL because the test of the number edits leaves both at 1, and the
    // session returns to company 1360.
    void TearDown() override {
        Run(Q("UPDATE kaldo.config_kaldo SET visualiza_numero_complemento = NULL, documento_nota_entrada = NULL"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1400"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Looks the field up at every call, so it reads and writes the row the dataset stands on at
    // that moment, during a dialog as well as between two.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // A null gets a text of its own, so a cleared column and one holding an empty string do not
    // compare equal.
    QString Texto(const char* nome) { return Campo(nome)->IsNull() ? Q("<nulo>") : Campo(nome)->AsString(); }
    // A new note of company 1400, left without saving.
    void Nova(std::function<void(Detalhe&)> script) {
        // The expectation is queued before the button is clicked: the click opens a modal dialog
        // and returns only once that is closed, so the script has to be waiting already.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            ASSERT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1400);
            // A failed ASSERT inside the script leaves only the script. The closing steps after it
            // still run, so the dialog does not stay open.
            script(d);
            // Queued before the click on B_Sair because that click raises the question. Answering
            // No drops the new row, so the scripts may leave half-filled notes behind.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Opens an existing note by its key. Unlike Nova it does not close the dialog: each script has
    // to click B_Sair itself, and queue the question about unsaved data first if its changes lead
    // to one.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        // The click on B_Altera acts on the current row, so a missing key must stop here. The
        // ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>(std::move(script));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The party as the row holds it.
    QString Fornecedor() {
        // Gives code, name, state and CNPJ in one string, such as "140002|Importadora Montevidéu
        // S.A.|EX|40000000000202", so one comparison shows a half-filled party. The arg call with
        // several values replaces all markers in one pass, so a percent sign inside a value is not
        // taken for another marker.
        return Q("%1|%2|%3|%4").arg(Texto("CODIGO_FORNECEDOR"), Texto("RAZAO_SOCIAL_FORNECEDOR"), Texto("UF_CLIENTE_FORNECEDOR"),
                                    Texto("CGC_FORNECEDOR"));
    }
};

TEST_F(CabecalhoNota, ASupplierByCodeOrCnpjAndTheChoiceAmongThoseOfOneCnpj) {
    Mostra();
    Nova([&](Detalhe& d) {
        // A CNPJ of two suppliers opens the choice; cancelling keeps the CNPJ only.
        Campo("CGC_FORNECEDOR")->SetAsString(Q("12345678000195"));
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            // 140001 is one of the two. With more than one match the handler cannot settle on a
            // code itself and leaves it to the user.
            EXPECT_EQ(p.Query->RecordCount(), 2);
            EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
        });
        d.DBEdtCNPJPessoaExit(d.DBEdtCNPJPessoa);
        // Code, name and state are still null here, so the second exit starts from the same row as
        // the first and asks again.
        EXPECT_EQ(Fornecedor(), Q("<nulo>|<nulo>|<nulo>|12345678000195"));
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 140001));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        d.DBEdtCNPJPessoaExit(d.DBEdtCNPJPessoa);
        // The chosen row fills code, name and state together; the code goes into
        // CODIGO_CLIENTE_FORNECEDOR as well, which is checked next.
        EXPECT_EQ(Fornecedor(), Q("140001|Fornecedora de Embalagens Ltda - Filial Norte|MG|12345678000195"));
        EXPECT_EQ(Texto("CODIGO_CLIENTE_FORNECEDOR"), Q("140001"));
        // By code; the CNPJ follows.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(140002);
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Fornecedor(), Q("140002|Importadora Montevidéu S.A.|EX|40000000000202"));
        // The code the edit held when entered is not looked up again.
        d.DBEdit1Enter(d.DBEdit1);
        // A marker value: a lookup of 140002 would overwrite it with the registered name, so its
        // survival proves that the exit skipped the lookup.
        Campo("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(Q("digitado"));
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Texto("RAZAO_SOCIAL_FORNECEDOR"), Q("digitado"));
        // The search button always looks it up.
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            EXPECT_FALSE(p.Query->Locate(Q("Código"), 140005));   // clients are not offered
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 140002));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_fornecedor).Ok());
        // The code is the same as before, yet the typed name has given way to the registered one:
        // the button does not take the shortcut that the exit takes for an unchanged code.
        EXPECT_EQ(Fornecedor(), Q("140002|Importadora Montevidéu S.A.|EX|40000000000202"));
        // The button also records the code it picked, apart from the row.
        EXPECT_EQ(d.codigo_fornecedor_pesquisa_lupa, 140002);
        EXPECT_EQ(Campo("ID_ENTIDADE")->AsInteger(), 140002);
        // An empty code clears the CNPJ, an empty CNPJ the code.
        Campo("CODIGO_FORNECEDOR")->Clear();
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Fornecedor(), Q("<nulo>|<nulo>|<nulo>|<nulo>"));
        // Both empty and the focus elsewhere: the placeholders lie over them.
        ASSERT_TRUE(d.DBEdtCNPJPessoa->Focused());
        EXPECT_FALSE(d.edtCodTransparente->Visible());
        // Any edit outside the party pair would do. While the CNPJ edit had the focus the
        // placeholders had to stay hidden, or they would cover the edit being typed in.
        d.DBEdit31->SetFocus();
        EXPECT_TRUE(d.edtCodTransparente->Visible());
        EXPECT_TRUE(d.edtCNPJTransparente->Visible());
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(140003);
        d.DBEdit1Exit(d.DBEdit1);
        // A filled code is enough to hide the placeholder again, although the focus has not gone
        // back to the party edits.
        EXPECT_FALSE(d.edtCodTransparente->Visible());
        Campo("CGC_FORNECEDOR")->Clear();
        d.DBEdtCNPJPessoaExit(d.DBEdtCNPJPessoa);
        EXPECT_EQ(Fornecedor(), Q("<nulo>|<nulo>|<nulo>|<nulo>"));
        // An inactive supplier is refused and left out.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(140004);
        ui.ExpectMessage(mtError, kInativoFornecedor);
        // EAbort stops the exit without a message of its own, so the only text the user sees is
        // the one queued above.
        EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
        // The party is cleared before the exception leaves the handler. The refused code 140004
        // therefore does not stay in the row.
        EXPECT_EQ(Fornecedor(), Q("<nulo>|<nulo>|<nulo>|<nulo>"));
        // The remembered value is emptied too. If it kept 140004, typing that code again would
        // pass for unchanged and skip the check.
        EXPECT_EQ(d.vCGCFornecedorold, QString());
    });
}

TEST_F(CabecalhoNota, TheSupplierDecidesPlateMaskNumberMaskAndRuralProperty) {
    Mostra();
    Nova([&](Detalhe& d) {
        // Brazil: the plate mask and the company's number mask.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(140003);
        d.DBEdit1Exit(d.DBEdit1);
        // In a VCL mask L demands a letter, 0 a digit and A a letter or a digit, so both ABC 1234
        // and ABC 1D23 fit.
        EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask(), Q("LLL 0A00"));
        EXPECT_EQ(Campo("NOTA_ENTRADA")->EditMask(), Q("000000"));
        // The supplier's rural property, its name and the state of its city.
        EXPECT_TRUE(d.panel_propriedade->Visible());
        EXPECT_TRUE(d.b_propriedade->Enabled());
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            // The choice is limited to the rural properties of the current supplier, here a single
            // one.
            EXPECT_EQ(p.Query->RecordCount(), 1);
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 140001));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_propriedade).Ok());
        EXPECT_EQ(Texto("DESC_PROPRIEDADE_RURAL"), Q("Fazenda Boa Vista"));
        // A wrong state is planted so that the lookup has something to correct; the expected MG
        // comes from the property's city.
        Campo("UF_CLIENTE_FORNECEDOR")->SetAsString(Q("SP"));
        // The code in the row is still 140003. Setting the remembered value to something else
        // makes the exit treat the code as changed; otherwise it could skip the lookup, as it does
        // for a code held on entry.
        d.vCGCFornecedorold = Q("0");
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Texto("UF_CLIENTE_FORNECEDOR"), Q("MG"));
        // An unknown property changes nothing; an empty one clears the name.
        Campo("ID_PROPRIEDADE_RURAL")->SetAsInteger(999999);
        d.DBEdit32Exit(d.DBEdit32);
        // The name of the last valid property stays beside the unknown number 999999; the exit
        // neither clears it nor raises an error.
        EXPECT_EQ(Texto("DESC_PROPRIEDADE_RURAL"), Q("Fazenda Boa Vista"));
        Campo("ID_PROPRIEDADE_RURAL")->Clear();
        d.DBEdit32Exit(d.DBEdit32);
        EXPECT_EQ(Texto("DESC_PROPRIEDADE_RURAL"), Q("<nulo>"));
        // A supplier abroad, foreign entity, without property: no masks, and
        // the property typed before is cleared and its field hidden.
        Campo("ID_PROPRIEDADE_RURAL")->SetAsInteger(140001);
        Campo("DESC_PROPRIEDADE_RURAL")->SetAsString(Q("Fazenda Boa Vista"));
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(140002);
        // One exit has to undo all that supplier 140003 had set: both masks, the property with its
        // name, the panel, the button and the edit.
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask(), QString());
        EXPECT_EQ(Campo("NOTA_ENTRADA")->EditMask(), QString());
        EXPECT_TRUE(Campo("ID_PROPRIEDADE_RURAL")->IsNull());
        EXPECT_TRUE(Campo("DESC_PROPRIEDADE_RURAL")->IsNull());
        EXPECT_FALSE(d.panel_propriedade->Visible());
        EXPECT_FALSE(d.b_propriedade->Enabled());
        EXPECT_TRUE(d.DBEdit32->ReadOnly());
    });
}

TEST_F(CabecalhoNota, AClientOfAReturnIsLookedUpOnlyAfterTheShowAndAnInactiveOneIsRefused) {
    Mostra();
    Nova([&](Detalhe& d) {
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(136005);   // a customer's return
        d.DBEdit28Exit(d.DBEdit28);
        // The category has bound the same edit to CODIGO_CLIENTE. The rest of the test calls
        // DBEdit1Exit expecting the client to be looked up, so it stops here if the binding did
        // not change.
        ASSERT_EQ(d.DBEdit1->DataField(), Q("CODIGO_CLIENTE"));
        Campo("CODIGO_CLIENTE")->SetAsInteger(136002);
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Q("%1|%2|%3").arg(Texto("CODIGO_CLIENTE"), Texto("RAZAO_SOCIAL_CLIENTE"), Texto("CGC_CLIENTE")),
                  Q("136002|Mercado Central S/A|98765432000198"));
        EXPECT_EQ(Texto("NOME_CLIENTE_FORNECEDOR"), Q("Mercado Central S/A"));
        // While the screen is being shown nothing is looked up.
        d.V_Carrega_CPF_CNPJ = false;
        Campo("CODIGO_CLIENTE")->SetAsInteger(140005);
        d.DBEdit1Exit(d.DBEdit1);
        EXPECT_EQ(Texto("CODIGO_CLIENTE"), Q("140005"));
        EXPECT_EQ(Texto("RAZAO_SOCIAL_CLIENTE"), Q("Mercado Central S/A"));
        // The code has not been typed again; only the flag changed, and the same exit now looks
        // 140005 up and refuses it.
        d.V_Carrega_CPF_CNPJ = true;
        ui.ExpectMessage(mtError, kInativoCliente);
        EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
        EXPECT_EQ(Q("%1|%2|%3").arg(Texto("CODIGO_CLIENTE"), Texto("RAZAO_SOCIAL_CLIENTE"), Texto("CGC_CLIENTE")),
                  Q("<nulo>|<nulo>|<nulo>"));
        // By CNPJ.
        Campo("CGC_CLIENTE")->SetAsString(Q("98765432000198"));
        d.DBEdtCNPJPessoaExit(d.DBEdtCNPJPessoa);
        // The CNPJ path follows the category as well: the code lands in the client's column, not
        // in the supplier's.
        EXPECT_EQ(Texto("CODIGO_CLIENTE"), Q("136002"));
    });
}

TEST_F(CabecalhoNota, ASearchedPartyOtherThanTheTypedOneDropsTheOriginInvoiceAndAChangedCodeItsClosings) {
    Mostra();
    Nova([&](Detalhe& d) {
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(139008);   // a return with origin invoice
        d.DBEdit28Exit(d.DBEdit28);
        ASSERT_TRUE(d.dbNFOrigem->Visible());
        Campo("CODIGO_CLIENTE")->SetAsInteger(136002);
        d.DBEdit1Exit(d.DBEdit1);
        // An origin invoice is typed in by hand so that there is something to drop when the client
        // changes from 136002 to 140006.
        Campo("NOTA_COMPLEMENTO")->SetAsInteger(57);
        Campo("SERIE_COMPLEMENTO")->SetAsString(Q("2"));
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            EXPECT_FALSE(p.Query->Locate(Q("Código"), 140003));   // suppliers are not offered
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 140006));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        // Queued after the choice because the warning comes once a different client has been
        // picked there.
        ui.ExpectMessage(mtWarning, Q("A Nota Fiscal de origem informada não pertence a esse fornecedor!"));
        EXPECT_TRUE(ui.robot.Click(d.b_fornecedor).Ok());
        EXPECT_EQ(Q("%1|%2|%3").arg(Texto("CODIGO_CLIENTE"), Texto("RAZAO_SOCIAL_CLIENTE"), Texto("ID_ENTIDADE")),
                  Q("140006|Açougue Central Ltda|140006"));
        // Number and series are cleared together, so no series is left behind without its invoice.
        EXPECT_TRUE(Campo("NOTA_COMPLEMENTO")->IsNull());
        EXPECT_TRUE(Campo("SERIE_COMPLEMENTO")->IsNull());
        // The same client again: no warning, the origin invoice stays.
        Campo("NOTA_COMPLEMENTO")->SetAsInteger(57);
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 140006));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        // No warning is queued for this click: the client picked, 140006, equals the one in the
        // row, so the origin invoice has no reason to go.
        EXPECT_TRUE(ui.robot.Click(d.b_fornecedor).Ok());
        EXPECT_EQ(Texto("NOTA_COMPLEMENTO"), Q("57"));
        // A commission category: changing the code while it has the focus
        // drops the chosen closing.
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(139007);
        d.DBEdit28Exit(d.DBEdit28);
        // Both closing columns are filled so that the test can tell which of them the category
        // lets the handler clear.
        Campo("ID_CONTA_CORRENTE_AGENTE")->SetAsInteger(9);
        Campo("ID_CONTA_CORRENTE_ENTIDADE")->SetAsInteger(8);
        // The Change handler checks the focus itself, so a code written by the program, for
        // instance by a lookup, does not drop the closing.
        d.DBEdit1Change(d.DBEdit1);   // not focused: kept
        EXPECT_EQ(Texto("ID_CONTA_CORRENTE_AGENTE"), Q("9"));
        d.DBEdit1->SetFocus();
        d.DBEdit1Change(d.DBEdit1);
        EXPECT_TRUE(Campo("ID_CONTA_CORRENTE_AGENTE")->IsNull());
        EXPECT_EQ(Texto("ID_CONTA_CORRENTE_ENTIDADE"), Q("8"));   // no purchase closing on this category
    });
}

TEST_F(CabecalhoNota, ACompanyMustBePermittedAndFillsNameStateAndCountry) {
    Mostra();
    Nova([&](Detalhe& d) {
        Campo("CODIGO_EMPRESA")->SetAsInteger(1401);
        ui.ExpectMessage(mtError, Q("Empresa não permitida ou não cadastrada!"));
        EXPECT_THROW(d.DBEdit5Exit(d.DBEdit5), EAbort);
        // The refused company code is cleared before the abort, as with an inactive party.
        EXPECT_TRUE(Campo("CODIGO_EMPRESA")->IsNull());
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            // The choice applies the same permission rule as the exit, so the button offers no way
            // round it.
            EXPECT_FALSE(p.Query->Locate(Q("Código Empresa"), 1401));
            ASSERT_TRUE(p.Query->Locate(Q("Código Empresa"), 1400));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_empresa).Ok());
        // Only the code is picked in the choice; name, state and country are filled from the
        // company's record.
        EXPECT_EQ(Q("%1|%2|%3|%4").arg(Texto("CODIGO_EMPRESA"), Texto("RAZAO_SOCIAL_EMPRESA"), Texto("UF_EMPRESA"), Texto("CODIGO_PAIS")),
                  Q("1400|Frigorífico Demonstração Cabeçalho|MG|55"));
        // The currency: its name, none for an unknown index.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 140002));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_moeda).Ok());
        EXPECT_EQ(Texto("DESCRICAO_INDICE"), Q("Euro"));
        // Unlike an unknown company, an unknown currency index raises neither a message nor an
        // exception; only the name is cleared.
        Campo("CODIGO_INDICE")->SetAsInteger(999);
        d.DBEdit31Exit(d.DBEdit31);
        EXPECT_EQ(Texto("DESCRICAO_INDICE"), Q("<nulo>"));
    });
}

TEST_F(CabecalhoNota, TheModelDecidesTheTransportTabAndTheSeriesTakesTheModelsFormat) {
    Mostra();
    Nova([&](Detalhe& d) {
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("99"));
        ui.ExpectMessage(mtWarning, Q("Modelo do Documento inválido ou não cadastrado!"));
        // Description and model id must both be empty after the abort, so no earlier model's data
        // stays with the unknown code.
        EXPECT_THROW(d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento), EAbort);
        EXPECT_EQ(Texto("DESCRICAO_MODELO_DOCUMENTO"), Q("<nulo>"));
        EXPECT_TRUE(Campo("ID_MODELO_DOCUMENTO_EFD")->IsNull());
        // "57" shows the transport tab; "55" hides it and clears the freight columns.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("57"));
        d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.tbsTransporte->TabVisible());
        EXPECT_TRUE(d.pnlPageControl2->Visible());
        EXPECT_EQ(d.v_codigo_modelo_documento_old, Q("57"));
        // The freight columns are filled while the tab is visible, so that the change to model 55
        // has values to clear. Left in the row, they would be saved from a tab the user can no
        // longer see.
        Campo("TIPO_FRETE")->SetAsString(Q("F"));
        Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetAsInteger(1);
        Campo("DESCRICAO_MODALIDADE_TRANSP")->SetAsString(Q("Rodoviário"));
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("55"));
        d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento);
        EXPECT_FALSE(d.tbsTransporte->TabVisible());
        EXPECT_EQ(Q("%1|%2|%3").arg(Texto("TIPO_FRETE"), Texto("CODIGO_MODALIDADE_TRANSPORTE"), Texto("DESCRICAO_MODALIDADE_TRANSP")),
                  Q("<nulo>|<nulo>|<nulo>"));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, Q("N"));
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("67"));
        d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.tbsTransporte->TabVisible());
        // Besides the tab, the exit resolves the model code to its id: code 67 gives 140067.
        EXPECT_EQ(Texto("ID_MODELO_DOCUMENTO_EFD"), Q("140067"));
        // An empty model clears its description.
        Campo("CODIGO_MODELO_DOCUMENTO")->Clear();
        d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento);
        EXPECT_TRUE(Campo("DESCRICAO_MODELO_DOCUMENTO")->IsNull());
        // Series "1" on the model of format "000"; letters are refused by the database.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("04"));
        // The model's exit is not called here, so the species and series data must be reopened by
        // hand. Without this the series exit would still work with the data of the earlier model.
        d.ReabreEspecieSerie();
        Campo("SERIE")->SetAsString(Q("1"));
        d.DBEdit3Exit(d.DBEdit3);
        // Format "000" pads to three digits, so 1 becomes 001. Row and edit are both checked
        // because the edit has to show the reformatted value too.
        EXPECT_EQ(Texto("SERIE"), Q("001"));
        EXPECT_EQ(d.DBEdit3->Text(), Q("001"));
        Campo("SERIE")->SetAsString(Q("A"));
        // Any exception type is accepted here, as the refusal comes from the database and not from
        // a check with its own message.
        EXPECT_ANY_THROW(d.DBEdit3Exit(d.DBEdit3));
        // A model without format keeps the series as typed.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("55"));
        d.ReabreEspecieSerie();
        Campo("SERIE")->SetAsString(Q("1"));
        d.DBEdit3Exit(d.DBEdit3);
        EXPECT_EQ(Texto("SERIE"), Q("1"));
    });
}

TEST_F(CabecalhoNota, TheNumberEditsFollowTheTwoConfigurationValues) {
    Mostra();
    // One row for each combination of the two values. The first value only decides whether
    // DBEdit30 is visible. The second shows DBEdit25 and also swaps the places: with 0, DBEdit30
    // stands at 240 with tab order 3 and DBEdit25 at 316 with 4; with 1 it is the other way round.
    // Label29 needs both values at 1.
    struct Caso {
        const char *complemento, *documento;
        bool doc, comp, a;
        int esquerdaDoc, esquerdaComp, ordemDoc, ordemComp;
    } casos[] = {
        {"0", "0", false, false, false, 316, 240, 4, 3},
        {"1", "0", false, true, false, 316, 240, 4, 3},
        {"0", "1", true, false, false, 240, 316, 3, 4},
        {"1", "1", true, true, true, 240, 316, 3, 4},
    };
    // The layout is checked on the form's global instance, without opening the dialog, so
    // visibility here means the controls' own setting.
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    ASSERT_NE(d, nullptr);
    for (const Caso& c : casos) {
        // Adds the pair of values, such as 1/0, to each failure message, since the same checks run
        // for every case.
        SCOPED_TRACE(Q("%1/%2").arg(Q(c.complemento), Q(c.documento)).toStdString());
        Run(Q("UPDATE kaldo.config_kaldo SET visualiza_numero_complemento = %1, documento_nota_entrada = %2")
                .arg(Q(c.complemento), Q(c.documento)));
        // Called after the update so that it works from the new values. Each case also has to undo
        // the layout of the one before it.
        d->LayoutNumeroDocumento();
        EXPECT_EQ(d->DBEdit25->Visible(), c.doc);
        EXPECT_EQ(d->DBEdit30->Visible(), c.comp);
        EXPECT_EQ(d->Label29->Visible(), c.a);
        EXPECT_TRUE(d->DBEdit4->Visible());
        EXPECT_EQ(d->DBEdit25->Left(), c.esquerdaDoc);
        EXPECT_EQ(d->DBEdit30->Left(), c.esquerdaComp);
        EXPECT_EQ(d->DBEdit25->TabOrder(), c.ordemDoc);
        EXPECT_EQ(d->DBEdit30->TabOrder(), c.ordemComp);
    }
}

TEST_F(CabecalhoNota, TheTotalFollowsTheValuesUnlessCat108AndTheItemSumsAreSaved) {
    Mostra();
    Altera(140001, [&](Detalhe& d) {
        EXPECT_TRUE(d.panel_propriedade->Visible());
        Campo("TOTAL_PRODUTOS")->SetAsFloat(1200);
        Campo("DESCONTOS")->SetAsFloat(100);
        Campo("FRETE")->SetAsFloat(30);
        Campo("DESPESAS_ACESSORIAS")->SetAsFloat(20);
        Campo("VALOR_IPI")->SetAsFloat(50);
        Campo("SUBSTITUICAO_ICMS")->SetAsFloat(5.5);
        Campo("VALOR_SERVICO")->Clear();   // empty counts as 0
        d.DBEdit27Exit(d.DBEdit27);
        // 1200 products - 100 discount + 30 freight + 20 expenses + 50 IPI + 5.50 ICMS-ST + 0
        // service = 1205.50.
        EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL")->AsFloat(), 1205.5);
        // Under CAT 108 the total stays.
        d.v_nf_importacao_cat108 = true;
        Campo("VALOR_SERVICO")->SetAsFloat(300);
        // Neither leaving the service value nor entering the total may add the 300 while the flag
        // is set.
        d.DBEdit29Exit(d.DBEdit29);
        d.DBEdit10Enter(d.DBEdit10);
        EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL")->AsFloat(), 1205.5);
        d.v_nf_importacao_cat108 = false;
        d.DBEdit10Enter(d.DBEdit10);
        // With the flag off, entering the total computes it again: 1205.50 + 300 of service =
        // 1505.50.
        EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL")->AsFloat(), 1505.5);
        // A discount of the note closes the items' discount edits.
        d.new_total_produtos = d.old_total_produtos = 1200;
        d.old_descontos = 100;
        d.DBEdit8Exit(d.DBEdit8);
        EXPECT_FALSE(F_Nota_Entrada_Detalhe_Item_Novo->DBEdit12->Enabled());
        EXPECT_FALSE(F_Nota_Entrada_Detalhe_Item_Novo->DBEdit17->Enabled());
        Campo("DESCONTOS")->SetAsFloat(0);
        // The old value is moved to 0 together with the field, again so that the exit sees no
        // change in the discount.
        d.old_descontos = 0;
        d.DBEdit8Exit(d.DBEdit8);
        EXPECT_TRUE(F_Nota_Entrada_Detalhe_Item_Novo->DBEdit12->Enabled());
        // The items' ICMS-ST, freight and import tax into the header, saved.
        d.AtualizaValorNota();
        EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        // Reads the table itself, which proves the sums were saved and not merely put into the
        // row. The casts fix two decimals, so 45.4 comes back as 45.40.
        EXPECT_EQ(Valor(Q("SELECT concat_ws('|', substituicao_icms::numeric(12,2), frete::numeric(12,2), "
                          "valor_imposto_importacao::numeric(12,2)) FROM kaldo_mat.nota_entrada "
                          "WHERE sequencial_nota_entrada = 140001")),
                  Q("19.75|45.40|4.10"));
        ui.robot.Click(d.B_Sair);
    });
    // The save is real, so the demo note has to be put back for the tests that open 140001 later.
    // The total is 1200 products + 50 IPI = 1250; the products were not changed and are left
    // alone.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET substituicao_icms = 0, frete = 0, valor_imposto_importacao = 0, descontos = 0, "
          "despesas_acessorias = 0, valor_ipi = 50, valor_servico = 0, valor_total = 1250 WHERE sequencial_nota_entrada = 140001"));
}

TEST_F(CabecalhoNota, AnOccurrenceReportCategoryAsksTheProductTotalAgainWhileNoReportIsLinked) {
    Mostra();
    Nova([&](Detalhe& d) {
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(139001);
        d.DBEdit28Exit(d.DBEdit28);
        Campo("TOTAL_PRODUTOS")->SetAsFloat(500);
        d.DBEdit7Enter(d.DBEdit7);
        // Entering the edit keeps the 500 as the old total before the field is set to 0, so the
        // later exit can still compare with it.
        EXPECT_EQ(d.old_total_produtos, 500);
        EXPECT_EQ(Campo("TOTAL_PRODUTOS")->AsFloat(), 0);
        // Without occurrence reports the value stays.
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(139002);
        d.DBEdit28Exit(d.DBEdit28);
        Campo("TOTAL_PRODUTOS")->SetAsFloat(500);
        d.DBEdit7Enter(d.DBEdit7);
        EXPECT_EQ(Campo("TOTAL_PRODUTOS")->AsFloat(), 500);
        // The entry date shows the financial rule from the configured start.
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(139001);
        d.DBEdit28Exit(d.DBEdit28);
        // The start lies at midnight yesterday. An entry date of today falls after it and shows
        // the rule; two days less is the day before yesterday, which falls before it and hides the
        // rule.
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'"));
        d.DBDateEdit1Exit(d.DBDateEdit1);
        EXPECT_TRUE(d.GRB_RegraFinanceira->Visible());
        Campo("DATA_ENTRADA")->SetAsDateTime(Campo("DATA_ENTRADA")->AsDateTime() - 2);
        // Picking a date in the calendar runs the same check as leaving the edit, so the group is
        // right before the focus moves on.
        d.DBDateEdit1PropertiesCloseUp(d.DBDateEdit1);
        EXPECT_FALSE(d.GRB_RegraFinanceira->Visible());
        // TearDown does not reset this column, so the test has to do it itself.
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = NULL"));
        // Without a linked report the dates stay open.
        d.DBDateEdit1Enter(d.DBDateEdit1);
        EXPECT_FALSE(d.DBDateEdit1->ReadOnly());
    });
}

TEST_F(CabecalhoNota, TheSharingOfDiscountAndExpensesIsGuarded) {
    Mostra();
    // Expenses without products are refused.
    Nova([&](Detalhe& d) {
        Campo("DESPESAS_ACESSORIAS")->SetAsFloat(10);
        Campo("TOTAL_PRODUTOS")->SetAsFloat(0);
        ui.ExpectMessage(mtError, Q("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"));
        // The guard sees expenses of 10 against products of 0 and aborts before anything is
        // shared.
        EXPECT_THROW(d.DBEdit9Exit(d.DBEdit9), EAbort);
        // With a service value they are not; a note without items stops there.
        Campo("VALOR_SERVICO")->SetAsFloat(100);
        EXPECT_NO_THROW(d.DBEdit9Exit(d.DBEdit9));
    });
    // Adds up the discount shares saved in the items. It is run again after each step, so it shows
    // whether a sharing reached the database and not just the screen.
    const QString descontoItens =
        Q("SELECT round(sum(desconto_nota), 2)::text FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 140001");
    Altera(140001, [&](Detalhe& d) {
        // Nothing changed, or only the products without discount or expenses.
        EXPECT_NO_THROW(d.DBEdit7Exit(d.DBEdit7));
        Campo("TOTAL_PRODUTOS")->SetAsFloat(1300);
        EXPECT_NO_THROW(d.DBEdit7Exit(d.DBEdit7));
        // No sharing ran, so the old total stays at 1200 although the field already says 1300. The
        // old values move only when a sharing succeeds, which makes them the state the items were
        // last worked out from.
        EXPECT_EQ(d.old_total_produtos, 1200);
        // A discount shares again: the items take the note's discount and the
        // header's values become the old ones.
        Campo("DESCONTOS")->SetAsFloat(30);
        EXPECT_NO_THROW(d.DBEdit8Exit(d.DBEdit8));
        // The shares must add up to exactly the note's 30.00, however they are split over the
        // items.
        EXPECT_EQ(Valor(descontoItens), Q("30.00"));
        EXPECT_EQ(d.old_total_produtos, 1300);
        EXPECT_EQ(d.old_descontos, 30);
        // A tax typed by hand asks first; No puts the header values back and
        // leaves the items.
        Run(Q("UPDATE kaldo_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 140002"));
        Campo("TOTAL_PRODUTOS")->SetAsFloat(1400);
        Campo("DESCONTOS")->SetAsFloat(50);
        ui.ExpectMessage(mtWarning, Q("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações "
                                      "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?"))
            .WithButtons(TMsgDlgButtons() << mbYes << mbNo)
            .Answer(mrNo);
        d.DBEdit8Exit(d.DBEdit8);
        // The values return to those of the last sharing, 1300 and 30, not to the 1200 and 0 the
        // note had when it was opened. Otherwise header and items would disagree.
        EXPECT_EQ(Campo("TOTAL_PRODUTOS")->AsFloat(), 1300);
        EXPECT_EQ(Campo("DESCONTOS")->AsFloat(), 30);
        EXPECT_EQ(d.new_total_produtos, 1300);
        EXPECT_EQ(d.new_descontos, 30);
        EXPECT_EQ(Valor(descontoItens), Q("30.00"));
        // Not saving the header does not undo the shares already written to the items, which is
        // why the end of the test repairs them by hand.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
    // Items whose taxes were never typed or derived count none.
    Run(Q("UPDATE kaldo_mat.item_entrada SET tributacao_alterada_manual = NULL WHERE sequencial_nota_entrada = 140001"));
    Altera(140001, [&](Detalhe& d) {
        Campo("DESCONTOS")->SetAsFloat(30);
        EXPECT_NO_THROW(d.DBEdit8Exit(d.DBEdit8));
        EXPECT_EQ(d.old_descontos, 0);   // a sharing would have advanced it
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
    // The demo's items and no tax lines again.
    Run(Q("UPDATE kaldo_mat.item_entrada SET tributacao_alterada_manual = CASE sequencial_item_entrada WHEN 140001 THEN 0 END, "
          "desconto_nota = NULL, acrescimo_nota = NULL, despesas_acessorias = NULL, valor_unitario = valor_total / quantidade "
          "WHERE sequencial_nota_entrada = 140001"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 140001"));
}

TEST_F(CabecalhoNota, ScreenshotOfTheHeaderWithSupplierPropertyAndTotals) {
    Mostra();
    // The checks on property and currency run in either case; only the picture depends on this
    // variable.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Altera(140001, [&](Detalhe& d) {
        EXPECT_EQ(Texto("DESC_PROPRIEDADE_RURAL"), Q("Fazenda Boa Vista"));
        EXPECT_EQ(Texto("DESCRICAO_INDICE"), Q("Dólar Americano"));
        if (!dir.isEmpty()) {
            // Creates missing parent directories as well and succeeds if the path exists; saving
            // an image does not create directories itself.
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // The window leaves any maximised state before its size is set, so the picture comes
            // out with a client area of 1180 by 720.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_cabecalho.png")));
        }
        // Nothing was changed in this note, so no question about saving is queued.
        ui.robot.Click(d.B_Sair);
    });
    // Stands last because GTEST_SKIP returns from the test. A check that failed earlier still
    // counts as a failure, not as a skip.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-cabecalho)";
}

} // namespace
