// The entry category on the incoming-invoice detail screen, on the demo's
// categories of company 1390: what each category shows and hides, the party
// kind, the numbering of notes the company issues, the asset-credit lock,
// the key-check panel and key field, the energy and transport tabs, and the
// search over the categories the user may use.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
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

// Opens the detail screen on a new note of company 1390 and drives its category edit. A test calls
// Mostra, then hands Nova a script that runs while the modal screen is open; inside it Categoria
// changes the category and the checks read both the screen's controls and the list's dataset.
// TearDown resets only the configuration columns, the permission row and the current company, so a
// test that changes parameters, categories or notes has to put those rows back itself.
class CategoriaNota : public ListaNotas {
protected:
    // The base rows come first and the company's demo is added to them. With
    // utiliza_objeto_custo_entrada at 1 the accounting tab shows, which is why the expected lines
    // below carry contabil=1.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1390_categorias_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1390)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1390)"));
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_objeto_custo_entrada = 1"));
    }
    // Clears inicio_nova_dev_financeira for every test, although a single one sets it, so a date
    // left by a test that stopped halfway does not reach the next. The current company goes back
    // to 1360 before the base class cleans up.
    void TearDown() override {
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_objeto_custo_entrada = NULL, inicio_nova_dev_financeira = NULL"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1390"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // The field belongs to the list's query, not to a dataset of the detail screen. The detail
    // edits that same record, so a value set here is what its rules see, and what they write can
    // be read back here.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // A new note of company 1390, left without saving.
    void Nova(std::function<void(Detalhe&)> script) {
        // The handler is registered before the click on B_Novo because that click opens the modal
        // screen. A failed ASSERT inside script leaves only script, so the question and the click
        // on B_Sair still follow and the screen closes.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            ASSERT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1390);
            script(d);
            // The answer mrNo drops the note. The question is expected each time, so a script has
            // to leave the note changed; a call to Categoria does that, since it writes the
            // category field.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The user leaves the category edit with the category typed.
    void Categoria(Detalhe& d, int categoria) {
        // Calls the exit handler directly, without moving the focus. It therefore runs even when
        // the category is the same as before, and the tests use this to make the screen read
        // changed configuration again.
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria);
        d.DBEdit28Exit(d.DBEdit28);
    }
};

// What the category shows of the screen, in one line.
QString Tela(Detalhe& d) {
    // The result is compared as one string, so a part added here has to be added to each expected
    // line of the category table too.
    QStringList caixas;
    const std::pair<TControl*, const char*> grupos[] = {
        {d.GroupBox6, "BO"}, {d.GroupBox1, "OC"}, {d.gbOrdemAbastecimento, "OA"},
        {d.grbContratoDespesas, "CD"}, {d.groupOrdemCompraAnimais, "GADO"}};
    // Names are collected in the order of the table above: were GroupBox6 and GroupBox1 both
    // visible, the text would be "BO,OC". A single name in the expected line thus also proves that
    // the other boxes are hidden.
    for (const auto& [c, nome] : grupos)
        if (c->Visible()) caixas << Q(nome);
    // The current-account panel wins over the entity panel, whose label caption tells purchase
    // commission from freight commission. With neither visible the dash stays.
    QString comissao = Q("-");
    if (d.PnlContaCorrente->Visible()) comissao = Q("CC");
    else if (d.Pnl_FechamentoComissaEntidade->Visible()) comissao = d.Lb_ComissaoEntidade->Caption();
    auto b = [](bool v) { return v ? Q("1") : Q("0"); };
    // Two templates, each numbered from %1: the arg call binds before the plus, so each fills only
    // its own markers. The groups inside the tax tab are reported apart from the tab: category
    // 139005 gives impostos=0/1/0, the tab hidden while GrIcmsIpi itself still counts as visible.
    return Q("impostos=%1/%2/%3 bem=%4 invoices=%5 docs=%6 contabil=%7 transporte=%8 energia=%9 ")
               .arg(b(d.TabSheetImpostos->TabVisible()), b(d.GrIcmsIpi->Visible()), b(d.GrOutrosImpostos->Visible()),
                    b(d.TabSheetEquipamento->TabVisible()), b(d.TabInvoice->TabVisible()),
                    b(d.tsDocumentosRelacionados->TabVisible()), b(d.tbsContabil->TabVisible()),
                    b(d.tbsTransporte->TabVisible()), b(d.tbsEnergia->TabVisible())) +
           Q("caixas=%1 altura=%2 parte=%3:%4 recepcao=%5 origem=%6 uf=%7 comissao=%8")
               .arg(caixas.join(u','), QString::number(d.Panel1->Height()), d.Label1->Caption(), d.DBEdit1->DataField(),
                    b(d.PnRecepcao->Visible()), b(d.dbNFOrigem->Visible() && d.LblSerieComplemento->Visible()),
                    b(d.DBLookupComboBox1->Visible()), comissao);
}

// The cases run one after another on the same open note, so each also proves that the one before
// left nothing behind: 139004 shows the cattle box and a commission panel, and 139005 right after
// it must show neither.
TEST_F(CategoriaNota, EachCategoryShapesTabsBoxesPartyAndPanels) {
    Mostra();
    // The order of the rows matters little to the rules but decides which leftovers are tested;
    // 139003 comes last and is the only row with the taller panel, 320 instead of 220.
    struct Caso {
        int categoria;
        const char* tela;
    } casos[] = {
        {139001, "impostos=1/1/0 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=BO altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=1 origem=0 uf=0 comissao=-"},
        {139002, "impostos=1/1/1 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=OA altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 comissao=-"},
        {139004, "impostos=1/1/0 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=GADO altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 "
                 "comissao=Fechamento Comissão Compra"},
        {139005, "impostos=0/1/0 bem=1 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=OC altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 comissao=-"},
        {139006, "impostos=1/1/0 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=OC altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=1 "
                 "comissao=Fechamento Frete Compra"},
        {139007, "impostos=1/1/1 bem=0 invoices=1 docs=1 contabil=1 transporte=1 energia=0 "
                 "caixas=OC altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 comissao=CC"},
        {139008, "impostos=1/1/0 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=OC altura=220 parte=Cliente:CODIGO_CLIENTE recepcao=0 origem=1 uf=0 comissao=-"},
        {139011, "impostos=1/1/0 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=1 "
                 "caixas=OC altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 comissao=-"},
        {139014, "impostos=1/1/0 bem=0 invoices=0 docs=0 contabil=1 transporte=1 energia=0 "
                 "caixas=OC altura=220 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 comissao=-"},
        {139003, "impostos=1/0/1 bem=0 invoices=0 docs=0 contabil=1 transporte=0 energia=0 "
                 "caixas=CD altura=320 parte=Fornecedor:CODIGO_FORNECEDOR recepcao=0 origem=0 uf=0 comissao=-"},
    };
    Nova([&](Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.categoria);
            // What a hidden control would keep.
            Campo("NOTA_COMPLEMENTO")->SetAsInteger(123);
            // The values are written again before each category, because the previous one may have
            // emptied them. Without that a null field would prove nothing about the current
            // category.
            Campo("SERIE_COMPLEMENTO")->SetAsString(Q("1"));
            Campo("UF_DESTINO")->SetAsString(Q("SP"));
            Campo("CODIGO_FORNECEDOR")->SetAsInteger(136001);
            Campo("CODIGO_CLIENTE")->SetAsInteger(136002);
            Categoria(d, c.categoria);
            EXPECT_EQ(Tela(d).toStdString(), c.tela);
            EXPECT_FALSE(d.TabSheetFrete->TabVisible());
            // A field must be null exactly when its control is hidden. For 139008 the origin edits
            // show, so 123 and "1" survive, and the party is a client: 136002 stays while supplier
            // 136001 is emptied. For 139006 only the state combo shows, so "SP" survives and the
            // two complement fields are null.
            const bool origem = d.dbNFOrigem->Visible();
            EXPECT_EQ(Campo("NOTA_COMPLEMENTO")->IsNull(), !origem);
            EXPECT_EQ(Campo("SERIE_COMPLEMENTO")->IsNull(), !origem);
            EXPECT_EQ(Campo("UF_DESTINO")->IsNull(), !d.DBLookupComboBox1->Visible());
            const bool cliente = d.Label1->Caption() == Q("Cliente");
            EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->IsNull(), cliente);
            EXPECT_EQ(Campo("CODIGO_CLIENTE")->IsNull(), !cliente);
        }
        // Without the cost objects' configuration the accounting tab goes.
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_objeto_custo_entrada = 0"));
        // The changed configuration reaches the screen only when the category rules run again. The
        // same category 139001 gave contabil=1 in the table, so the setting alone makes the
        // difference.
        Categoria(d, 139001);
        EXPECT_FALSE(d.tbsContabil->TabVisible());
    });
}

// One note passes through the categories in sequence, so the steps are not independent: form
// settings such as utiliza_nfe, and flags such as vNFE_Produtor_Rural, carry over into the later
// ones.
TEST_F(CategoriaNota, TheFlagsTheOtherTabsReadFollowTheCategory) {
    Mostra();
    Nova([&](Detalhe& d) {
        // Occurrence reports with cattle orders: the cattle box wins.
        Categoria(d, 139004);
        // The field holds what remains after the boxes are decided, while the method still answers
        // 1 for the same category. Code that needs the outcome on the screen cannot use one in
        // place of the other.
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 0);
        EXPECT_EQ(d.solicitarBoletimOcorrencia(), 1);
        EXPECT_TRUE(d.grpRecepcaoFisica->Visible());
        Categoria(d, 139002);
        EXPECT_FALSE(d.grpRecepcaoFisica->Visible());
        // Switching this one column on the demo row is enough to bring the reception group up for
        // 139002, which hid it a moment before.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET possui_recepcao_material = 1 WHERE sequencial_categoria_entrada = 139002"));
        Categoria(d, 139002);
        EXPECT_TRUE(d.grpRecepcaoFisica->Visible());
        // Restores the demo row. The screen keeps showing the group until the next category exit.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET possui_recepcao_material = 0 WHERE sequencial_categoria_entrada = 139002"));
        Categoria(d, 139004);
        // Closed under the cattle category and open again under 139001 below, so the rule has to
        // set the button both ways.
        EXPECT_FALSE(d.SpeedButton8->Enabled());
        EXPECT_TRUE(d.valida_comissao_compra);
        Categoria(d, 139001);
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 1);
        EXPECT_TRUE(d.SpeedButton8->Enabled());
        EXPECT_TRUE(d.SpeedButton9->Enabled());
        EXPECT_FALSE(d.GRB_RegraFinanceira->Visible());
        EXPECT_EQ(d.obriga_ordem_compra, 0);
        EXPECT_TRUE(d.grpRecepcaoFisica->Visible());
        // Model "55" on a new note: species "NFe".
        EXPECT_EQ(Campo("CODIGO_MODELO_DOCUMENTO")->AsString(), Q("55"));
        EXPECT_EQ(Campo("ESPECIE")->AsString(), Q("NFe"));
        EXPECT_EQ(Campo("NOME_CATEGORIA")->AsString(), Q("Compra com Boletim de Ocorrência"));
        EXPECT_EQ(Campo("IMPRIME_NOTA")->AsInteger(), 0);
        EXPECT_TRUE(d.v_atualiza_boletim);
        // The new financial return from its configured start.
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = date_trunc('day', LOCALTIMESTAMP(0))"));
        // With no start configured the group was hidden above. A start at today's midnight is
        // already reached, so it shows; tomorrow's midnight hides it again. The starting day
        // itself therefore counts.
        Categoria(d, 139001);
        EXPECT_TRUE(d.GRB_RegraFinanceira->Visible());
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day'"));
        Categoria(d, 139001);
        EXPECT_FALSE(d.GRB_RegraFinanceira->Visible());
        // Import under CAT 108 keeps its total; the other flags.
        Categoria(d, 139007);
        EXPECT_TRUE(d.v_nf_importacao_cat108);
        EXPECT_TRUE(d.valida_comissao);
        EXPECT_TRUE(d.PnlQuantVol->Visible());
        // The mask sits on the field of the list's dataset, which outlives the category. 139006
        // comes right after 139007 and must find it cleared.
        EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask(), Q("LLL 0A00"));
        Categoria(d, 139006);
        EXPECT_FALSE(d.v_nf_importacao_cat108);
        EXPECT_EQ(d.vNF_Frete, 1);
        EXPECT_EQ(Campo("EH_FRETE")->AsInteger(), 1);
        EXPECT_EQ(Campo("PLACA_VEICULO")->EditMask(), QString());
        // The destination states with an empty entry first.
        ASSERT_TRUE(d.Q_UF->Active());
        // The empty entry has to be a row of the query itself, and the first one; the search for
        // "MG" then shows that the real states are still behind it.
        d.Q_UF->First();
        EXPECT_EQ(d.Q_UF->FieldByName(Q("UF"))->AsString(), QString());
        EXPECT_TRUE(d.Q_UF->Locate(Q("UF"), Q("MG")));
        // The auxiliary stock quantity only under the "METODO_M" billing.
        form->vCalculoFaturamento = Q("METODO_M");
        // Billing method and category must both fit: "METODO_M" with 139002 gives 1, "METODO_M"
        // with 139001 gives 0, and "METODO_C" with 139002 gives 0.
        Categoria(d, 139002);
        EXPECT_EQ(d.vInformarQtdeAuxMovEstoque, 1);
        Categoria(d, 139001);
        EXPECT_EQ(d.vInformarQtdeAuxMovEstoque, 0);
        form->vCalculoFaturamento = Q("METODO_C");
        Categoria(d, 139002);
        EXPECT_EQ(d.vInformarQtdeAuxMovEstoque, 0);
        // The rural producer's species and series; the producer notes are
        // numbered by the company ("NEP").
        form->utiliza_nfe = 0;
        // This category also prepares the loop below, which expects vNFE_Produtor_Rural to be
        // still 1 after each refused category.
        Categoria(d, 139010);
        EXPECT_EQ(d.vNFE_Produtor_Rural, 1);
        EXPECT_EQ(Campo("ESPECIE")->AsString(), Q("NFP"));
        EXPECT_EQ(Campo("SERIE")->AsString(), Q("920"));
        // An unknown, inactive or forbidden category: no name, no complement
        // flag, the screen as it was, and no message.
        for (int outra : {999999, 139013, 139012}) {
            // In order: a category that does not exist, an inactive one and one restricted to
            // listed users. The screen is compared with itself before and after, so a refused
            // category must neither apply its own rules nor reset those of the last accepted one.
            SCOPED_TRACE(outra);
            const QString antes = Tela(d);
            Categoria(d, outra);
            EXPECT_EQ(Campo("NOME_CATEGORIA")->AsString(), QString());
            EXPECT_TRUE(Campo("CATEGORIA_NOTA_COMPLEMENTO")->IsNull());
            EXPECT_EQ(Tela(d).toStdString(), antes.toStdString());
            EXPECT_EQ(d.vNFE_Produtor_Rural, 1);
        }
        // A user listed for the restricted category may use it.
        Run(Q("INSERT INTO kaldo_mat.categoria_entrada_usuario (sequencial_categoria_entrada, usuario) "
              "VALUES (139012, upper(session_user))"));
        // The same number was refused in the loop; only the row for the session's user has been
        // added since.
        Categoria(d, 139012);
        EXPECT_EQ(Campo("NOME_CATEGORIA")->AsString(), Q("Compra Restrita ao Comprador"));
        // Deletes by user alone, so any other category listed for the session's user would go too.
        Run(Q("DELETE FROM kaldo_mat.categoria_entrada_usuario WHERE usuario = upper(session_user)"));
    });
}

// Checks the lock in both directions: 139005 closes the edits, buttons and menu items, and 139001
// has to open them on the same note.
TEST_F(CategoriaNota, AnAssetCreditCategoryZeroesAndLocksTheTotalsAndTheTitleButtons) {
    Mostra();
    const char* colunas[] = {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"};
    Nova([&](Detalhe& d) {
        TDBEdit* edits[] = {d.DBEdit7, d.DBEdit8, d.DBEdit9, d.DBEdit29, d.DBEdit10};
        // A value other than zero goes into each total first. On a new note the zeroes checked
        // below could otherwise have been there from the start.
        for (const char* c : colunas) Campo(c)->SetAsFloat(150);
        Categoria(d, 139005);
        EXPECT_EQ(d.v_credito_icms_ativo_permanente, 1);
        for (const char* c : colunas) EXPECT_EQ(Campo(c)->AsFloat(), 0) << c;
        // The locked state has two parts, Enabled and the colour, and both are checked here and
        // again after the unlock.
        for (TDBEdit* e : edits) {
            EXPECT_FALSE(e->Enabled()) << e->Name().toStdString();
            EXPECT_EQ(e->Color(), clMenu);
        }
        // The casts give the braced list one element type. The popup menu entries repeat the same
        // commands but are not controls, so they need their own loop; leaving them enabled would
        // open a way round the closed buttons.
        for (TControl* b : {static_cast<TControl*>(d.b_add_vencimento), static_cast<TControl*>(d.b_modifica_vencimento),
                            static_cast<TControl*>(d.b_exclui_vencimento)})
            EXPECT_FALSE(b->Enabled());
        for (TMenuItem* m : {d.Adiciona2, d.Modifica2, d.Exclui2}) EXPECT_FALSE(m->Enabled());
        // Only the commands on the titles are closed; the grid that shows them stays usable.
        EXPECT_TRUE(d.grd_Titulo_Pagar->Enabled());
        // Another category opens them again.
        Categoria(d, 139001);
        // Only the lock is checked here; the 150 zeroed above is not expected back.
        for (TDBEdit* e : edits) {
            EXPECT_TRUE(e->Enabled());
            EXPECT_EQ(e->Color(), clWindow);
        }
        EXPECT_TRUE(d.b_add_vencimento->Enabled());
        EXPECT_TRUE(d.Exclui2->Enabled());
    });
}

// With utiliza_nfe at 0 the number comes from the notes already stored for the series and species,
// and the user may still overwrite it.
TEST_F(CategoriaNota, AReturnNumberedByTheCompanyTakesOneMoreThanItsOwnNotesAndATypedNumberStays) {
    Mostra();
    form->utiliza_nfe = 0;
    Nova([&](Detalhe& d) {
        // Outgoing 41 and the own-issued return 57 of species "NFE", series
        // "2"; the manual note 75 and the outgoing 900 of series "9" do not count.
        Categoria(d, 139008);
        EXPECT_EQ(Campo("SERIE")->AsString(), Q("2"));
        EXPECT_EQ(Campo("ESPECIE")->AsString(), Q("NFE"));
        // The higher of 41 and 57, plus one, gives 58. Had the manual note counted the result
        // would be 76, and with the other series 901.
        EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 58);
        EXPECT_EQ(Campo("ORIGEM")->AsString(), Q("M"));
        EXPECT_TRUE(d.DBEdit4->Enabled());
        // The category is left again with a number already typed. The rule fills the number only
        // when the field is empty on this path, so 777 must survive.
        Campo("NOTA_ENTRADA")->SetAsInteger(777);
        Categoria(d, 139008);
        EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 777);
        // A series without notes starts at 1.
        Run(Q("UPDATE kaldo_ven.parametros SET serie_materia_prima = '7' WHERE codigo_empresa = 1390"));
        // Without this the typed 777 would stay and the first number of series "7" could not
        // appear.
        Campo("NOTA_ENTRADA")->Clear();
        Categoria(d, 139008);
        EXPECT_EQ(Campo("SERIE")->AsString(), Q("7"));
        EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 1);
        // TearDown does not touch this parameter row, and later tests count on series "2".
        Run(Q("UPDATE kaldo_ven.parametros SET serie_materia_prima = '2' WHERE codigo_empresa = 1390"));
    });
}

// Series and species of a new note from the category's model: the model's
// series always (step 10), then, for a return that prints its number
// without own numbering, the model's defaults as they are (step 24), then
// the defaults that are set (step 26).
TEST_F(CategoriaNota, ANewNoteTakesSeriesAndSpeciesFromTheModelByTheStepsOfItsCategory) {
    Run(Q("INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, serie_padrao, formato_serie, "
          "especie_padrao) VALUES (139091, '91', 'Série formatada e espécie', '1', '000', 'NFA'), "
          "(139092, '92', 'Só espécie', NULL, NULL, 'NFB'), (139093, '93', 'Só formato', NULL, '000', NULL), "
          "(139094, '94', 'Só série', '7', NULL, NULL)"));
    // Per model a purchase (1390n1) and a return that prints its number (1390n2).
    Run(Q("INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, ativa, "
          "utiliza_permissao_usuario, devolucao, imprime_nota_devolucao) "
          "SELECT m * 10 + t, 'Modelo ' || m || ' tipo ' || t, m, 1, 0, t - 1, t - 1 "
          "FROM generate_series(139091, 139094) m, generate_series(1, 2) t"));
    // Turns the company's own numbering off, the condition for a return to take the model's
    // defaults as they are. It is set back to 1 at the end of the test.
    Run(Q("UPDATE kaldo_ven.parametros SET controla_numeracao_nota = 0 WHERE codigo_empresa = 1390"));
    // The numbers come from m * 10 + t: model 139091 with t = 1 gives 1390911, with t = 2 gives
    // 1390912. As devolucao and imprime_nota_devolucao are both t - 1, a last digit of 1 is a
    // purchase and 2 is a return that prints its number.
    struct Caso {
        int categoria;
        const char *serie, *especie;
    } const casos[] = {
        {1390911, "001", "NFA"},
        {1390912, "001", "NFA"},
        {1390921, "", "NFB"},   // no default series: the series empties
        {1390922, "", "NFB"},
        {1390931, "", "YY"},    // a format without a series gives no series
        {1390932, "", ""},      // the return takes the model's empty species
        {1390941, "7", "YY"},
        {1390942, "7", ""},
    };
    Mostra();
    form->utiliza_nfe = 0;
    Nova([&](Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.categoria);
            // Marker values show what was written and what was left alone. "X" must vanish in
            // every case, because the series is always replaced. "YY" stays for purchases whose
            // model has no species, as in 1390931 and 1390941, while their returns 1390932 and
            // 1390942 end with an empty one.
            Campo("SERIE")->SetAsString(Q("X"));
            Campo("ESPECIE")->SetAsString(Q("YY"));
            Categoria(d, c.categoria);
            // Model 91 shows the format at work: series "1" under "000" becomes "001". Model 94
            // has no format, so its "7" stays as it is.
            EXPECT_EQ(Campo("SERIE")->AsString(), Q(c.serie));
            EXPECT_EQ(Campo("ESPECIE")->AsString(), Q(c.especie));
        }
    });
    Run(Q("UPDATE kaldo_ven.parametros SET controla_numeracao_nota = 1 WHERE codigo_empresa = 1390"));
    // The categories go before the models they refer to. The range covers both kinds of all four
    // models.
    Run(Q("DELETE FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada BETWEEN 1390911 AND 1390942"));
    Run(Q("DELETE FROM kaldo_fis.modelo_documento_efd WHERE id_modelo_documento_efd BETWEEN 139091 AND 139094"));
}

TEST_F(CategoriaNota, NFeNumberingShowsTheNextNumberOfItsTypeLocksTheEditsAndTakesNone) {
    // Each type counts on its own: 'NFD' in series 3 stands at 10 and 'NFP' in series 920 at 30,
    // so the next numbers are 11 and 31.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) "
          "VALUES (139003, 1390, 10, 'NFD', '3'), (139004, 1390, 30, 'NFP', '920')"));
    Mostra();
    form->utiliza_nfe = 1;
    Nova([&](Detalhe& d) {
        // Leaving the category repeatedly must show 11 each time. If showing the number also took
        // it, the rounds would give 11, 12 and 13.
        for (int vez = 0; vez < 3; ++vez) {
            SCOPED_TRACE(vez);
            Categoria(d, 139009);
            EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 11);
            EXPECT_EQ(Campo("ORIGEM")->AsString(), Q("D"));
            EXPECT_EQ(Campo("SERIE")->AsString(), Q("3"));
        }
        EXPECT_EQ(Campo("ESPECIE")->AsString(), Q("NFe"));   // model "55"
        // Number and series come from the numbering here, so the edits close and ORIGEM is "D". In
        // the tests with utiliza_nfe at 0 the edit stays open and ORIGEM is "M".
        for (TWinControl* e : {static_cast<TWinControl*>(d.DBEdit2), static_cast<TWinControl*>(d.DBEdit3),
                               static_cast<TWinControl*>(d.DBEdit4), static_cast<TWinControl*>(d.DBEdit25),
                               static_cast<TWinControl*>(d.DBEdit30)})
            EXPECT_FALSE(e->Enabled()) << e->Name().toStdString();
        // A rural producer's note asks for the producer type.
        Categoria(d, 139010);
        // The field already held 11 and still becomes 31. On this path the number is worked out
        // again for each category, unlike the typed 777 that stays when utiliza_nfe is 0.
        EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 31);
        EXPECT_EQ(Campo("ORIGEM")->AsString(), Q("D"));
        // A category the company does not number frees the edits again.
        Categoria(d, 139001);
        EXPECT_TRUE(d.DBEdit4->Enabled());
        EXPECT_EQ(Campo("ORIGEM")->AsString(), Q("M"));
    });
    // Asked after the screen has closed without saving: 11 is still the next number, so showing it
    // three times used up none.
    EXPECT_EQ(Valor(Q("SELECT kaldo_mat.gerar_numero_nfe(1390, 'DS')::text")), Q("11"));
    Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida IN (139003, 139004)"));
}

TEST_F(CategoriaNota, ModelsDecideTheTransportAndEnergyTabsAndTheFreightModalities) {
    Mostra();
    Nova([&](Detalhe& d) {
        // A CT-e category without transport flags.
        Categoria(d, 139014);
        // Model "57" alone brings up the transport tab. The volume panel stays hidden, unlike for
        // 139007, so the tab and its panels follow separate rules.
        EXPECT_EQ(Campo("CODIGO_MODELO_DOCUMENTO")->AsString(), Q("57"));
        EXPECT_TRUE(d.tbsTransporte->TabVisible());
        EXPECT_FALSE(d.PnlQuantVol->Visible());
        EXPECT_TRUE(d.pnlPageControl2->Visible());
        // Layout version "4.00": every modality; "C" and "F" for 0 and 1.
        Run(Q("INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (5, 'Outra')"));
        // The category is left again so that the list includes the modality just inserted.
        Categoria(d, 139014);
        QStringList codigos;
        for (d.Q_ModalidadeFrete->First(); !d.Q_ModalidadeFrete->Eof(); d.Q_ModalidadeFrete->Next())
            codigos << d.Q_ModalidadeFrete->FieldByName(Q("CODIGO"))->AsString();
        // The letters replace the codes 0 and 1 but keep their places, so the order follows the
        // numeric code and not the text shown.
        EXPECT_EQ(codigos.join(u','), Q("C,F,2,3,4,5,9"));
        Run(Q("UPDATE kaldo_ven.parametros SET versao_xml_nfe = NULL WHERE codigo_empresa = 1390"));
        // Both queries still hold rows read before the update. Closing the parameters drops the
        // old layout version, and reopening the modalities builds the list again: 5 disappears
        // while 9 stays.
        d.Q_Parametros->Close();
        d.Q_ModalidadeFrete->Close();
        d.Q_ModalidadeFrete->Open();
        EXPECT_FALSE(d.Q_ModalidadeFrete->Locate(Q("CODIGO"), Q("5")));
        EXPECT_TRUE(d.Q_ModalidadeFrete->Locate(Q("CODIGO"), Q("9")));
        Run(Q("UPDATE kaldo_ven.parametros SET versao_xml_nfe = '4.00' WHERE codigo_empresa = 1390"));
        Run(Q("DELETE FROM kaldo_fis.modalidade_frete_nfe WHERE codigo_modalidade_frete = 5"));
        // An energy bill takes the company's connection type and voltage group.
        Categoria(d, 139011);
        EXPECT_TRUE(d.tbsEnergia->TabVisible());
        EXPECT_FALSE(d.tbsTransporte->TabVisible());
        // 139001 is here the code of the company's connection type and voltage group; that a
        // category has the same number means nothing.
        EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO")->AsInteger(), 139001);
        EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO")->AsInteger(), 139001);
        // Any other model hides the tab and zeroes both.
        Categoria(d, 139001);
        EXPECT_FALSE(d.tbsEnergia->TabVisible());
        // Read as text on purpose: a null field gives 0 through AsInteger, so only the string
        // tells a stored zero from an empty code.
        EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO")->AsString(), Q("0"));
        EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO")->AsString(), Q("0"));
    });
}

// Starts from a note for which the panel shows, then breaks one condition at a time and expects it
// hidden. A step that changes data puts it back before the next, otherwise an earlier cause would
// hide the panel and the new condition would go untested.
TEST_F(CategoriaNota, TheKeyCheckPanelShowsOnlyForANewUnimportedNFeWithAnOpenKeyOfACheckingCompany) {
    Mostra();
    Nova([&](Detalhe& d) {
        // Model "55" of another party's issue, the company checks keys.
        Categoria(d, 139001);
        EXPECT_TRUE(d.DBEdit_ChaveAcessoNFe->Enabled());
        EXPECT_EQ(d.DBEdit_ChaveAcessoNFe->Color(), clWindow);
        EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
        // Timer and panel go together: both are on here and both off once the note counts as
        // imported.
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        EXPECT_FALSE(d.LblResultadoSefaz->Visible());
        // Imported.
        Campo("IMPORTADA")->SetAsInteger(1);
        // Only the imported mark changed, so the panel's rule is called on its own instead of
        // leaving the category again.
        d.AtualizaConsultaChaveAcesso();
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        EXPECT_FALSE(d.TimerSefaz->Enabled());
        // Left at 1, this would hide the panel in each of the following steps.
        Campo("IMPORTADA")->SetAsInteger(0);
        // A note the company issues itself: the key is closed.
        Categoria(d, 139009);
        EXPECT_FALSE(d.DBEdit_ChaveAcessoNFe->Enabled());
        EXPECT_EQ(d.DBEdit_ChaveAcessoNFe->Color(), clMenu);
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        // A model that is not electronic: the key is closed.
        Categoria(d, 139004);
        EXPECT_FALSE(d.DBEdit_ChaveAcessoNFe->Enabled());
        // An electronic model other than "55": the key open, no check.
        Categoria(d, 139014);
        // Two separate rules: the key field opens for an electronic model, but the panel also
        // needs model "55". Model "57" of this category meets only the first.
        EXPECT_TRUE(d.DBEdit_ChaveAcessoNFe->Enabled());
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        // A company that does not check keys.
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = NULL WHERE codigo_empresa = 1390"));
        Categoria(d, 139001);
        // An empty parameter counts as not checking keys.
        EXPECT_FALSE(d.UtilizaConsultaChaveSefaz());
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1390"));
        Categoria(d, 139001);
        // The panel's return proves that the parameter had hidden it, and gives the last step a
        // visible panel to start from.
        EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
        // An existing note.
        d.auxT = 1;
        // An auxT of 1 makes the screen treat the note as an existing one. It is not set back, so
        // this step has to stay the last.
        d.AtualizaConsultaChaveAcesso();
        EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
    });
}

TEST_F(CategoriaNota, TheSearchOffersTheUsableCategoriesAndF3OpensIt) {
    Mostra();
    Nova([&](Detalhe& d) {
        // Gives the field a value so that the check below can see the chosen category empty it.
        Campo("CODIGO_FUNCIONARIO")->SetAsInteger(5);
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            // These are the restricted and the inactive category, the same two that typing the
            // number refuses.
            EXPECT_FALSE(p.Query->Locate(Q("Código"), 139012));
            EXPECT_FALSE(p.Query->Locate(Q("Código"), 139013));
            // Locate also moves the cursor to the row, and B_OK then takes that row. It is an
            // ASSERT so that nothing is confirmed on another one.
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 139006));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        // The handler takes the key by reference, as key handlers of the VCL do, so it needs a
        // variable and not the constant.
        Word f3 = VK_F3;
        d.DBEdit28KeyDown(d.DBEdit28, f3, TShiftState());
        EXPECT_EQ(Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsInteger(), 139006);
        EXPECT_EQ(Campo("NOME_CATEGORIA")->AsString(), Q("Frete sobre Compras"));
        EXPECT_TRUE(Campo("CODIGO_FUNCIONARIO")->IsNull());
        // A category picked in the search goes through the same rules as a typed one: the freight
        // category shows the destination state.
        EXPECT_TRUE(d.DBLookupComboBox1->Visible());
        // Cancelled: the category stays.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) { EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok()); });
        EXPECT_TRUE(ui.robot.Click(d.b_categoria).Ok());
        EXPECT_EQ(Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsInteger(), 139006);
    });
}

// Here the category is not typed: the rules run while the screen opens on a stored note, and must
// not alter the note's own number or create a change without cause.
TEST_F(CategoriaNota, AnExistingNoteFollowsItsCategoryAtTheShowAndOnlyEmptyEnergyCodesChange) {
    // The energy codes as this screen saves them for a non-energy model (0)
    // leave the note unchanged; empty ones are zeroed by the show, a change.
    Mostra();
    form->CkbFechadas->SetChecked(true);
    for (const char* codigos : {"0", "NULL"}) {
        SCOPED_TRACE(codigos);
        // The text goes into the statement as it is, and arg fills both %1 markers, so the two
        // codes are 0 in the first round and NULL in the second.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET codigo_tipo_ligacao = %1, codigo_grupo_tensao = %1 "
              "WHERE sequencial_nota_entrada = 139001").arg(Q(codigos)));
        // Searches again in each round, since the list's dataset would otherwise still hold the
        // codes from before the update.
        form->btnLocalizaClick(form);
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 139001));
        const bool vazios = QByteArray(codigos) == "NULL";
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            EXPECT_EQ(d.Label1->Caption(), Q("Cliente"));
            EXPECT_TRUE(d.dbNFOrigem->Visible());
            // A new note of this category would get 58. The stored one keeps its 57, so opening it
            // must not number it again.
            EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 57);
            EXPECT_EQ(Campo("SERIE")->AsString(), Q("2"));
            EXPECT_FALSE(d.PnConsultaChaveAcesso->Visible());
            // The category found at opening is kept apart from the field.
            EXPECT_EQ(d.v_sequencial_categoria_entrada_old, 139008);
            // Both rounds end at "0", but only in the first was it stored; in the second the
            // screen wrote it while opening, which is why closing then asks.
            EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO")->AsString(), Q("0"));
            EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO")->AsString(), Q("0"));
            // Nothing changed: no question; zeroed codes ask.
            if (vazios) ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
}

// The checks on the caption and the state combo run with or without the picture directory; only
// the saving depends on it.
TEST_F(CategoriaNota, ScreenshotsOfNewReturnAndFreightNotes) {
    Mostra();
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    auto foto = [&](Detalhe& d, const char* arquivo) {
        if (dir.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        // The window goes to its normal state before the client size is set, so that each picture
        // comes out at 1180 by 720.
        d.SetWindowState(wsNormal);
        d.SetClientWidth(1180);
        d.SetClientHeight(720);
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + Q(arquivo)));
    };
    form->utiliza_nfe = 1;
    Nova([&](Detalhe& d) {
        Categoria(d, 139009);
        EXPECT_EQ(d.Label1->Caption(), Q("Cliente"));
        foto(d, "nota_entrada_categoria_devolucao.png");
    });
    // A second new note, so nothing the return category left on the screen gets into the freight
    // picture.
    Nova([&](Detalhe& d) {
        Categoria(d, 139006);
        EXPECT_TRUE(d.DBLookupComboBox1->Visible());
        foto(d, "nota_entrada_categoria_frete.png");
    });
    // Stands at the end so that both notes have been checked before the test is marked as skipped.
    // A check that failed earlier still counts as a failure.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-categorias)";
}

} // namespace
