// The item editor's financial distribution on the first item of demo note
// 136301 (company 1364): the checks a line passes before it is stored, the
// buttons, the line dialog "Detalhes da Distribuição Financeira", the
// prorating table and the trip expenses a removed line releases.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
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

// Commitment 137998 of group 137901 whose ledger account of the note's company is charged under group 137902.
const QString kContaDeOutroGrupo = Q(
    "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)"
    " VALUES (137998, 'De outro grupo', 137901, 1, 1);"
    "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo,"
    " codigo_grupo_empenho) VALUES (137998, 1364, '137998', 'De outro grupo', 0, 137902);");

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Editor = TF_Nota_Entrada_Detalhe_Item_Novo;
using Linha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

// Fixture for the financial distribution tests. InsertRows loads the demo, keeps copies of the
// rows the tests change and then sets them up; TearDown writes the copies back. In between, a test
// goes through two nested dialogs: NaNota opens the note from the list, NoEditor opens the item
// editor inside it, and the test's script runs while both are open. Grava and Dialogo let a test
// put a stored line or a dialog state in place without going through the screens.
class DistribuicaoItem : public ListaNotas {
protected:
    // The order matters: the demo must be loaded before the copies are read, and the copies must
    // be read before the updates further down, or TearDown would write the tests' own settings
    // back as if they were the demo's.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1364_distribuicao_item_entrada.sql");
        // The editor saves the note's items and header; the tests after these read them as the demo has them.
        itens_ = Valor(Q("SELECT json_agg(i)::text FROM kaldo_mat.item_entrada i WHERE sequencial_nota_entrada = 136301"));
        // Kept as JSON text, so the row survives whatever the editor saves and can be rebuilt with
        // its column types by json_populate_recordset in TearDown. The table is not listed column
        // by column anywhere, so a new column needs no change here.
        nota_ = Valor(Q("SELECT json_agg(n)::text FROM kaldo_mat.nota_entrada n WHERE sequencial_nota_entrada = 136301"));
        // One object from row_to_json, not an array as for the items and the note, because
        // TearDown reads it with json_populate_record, which takes a single row. It is read before
        // the category's distribution flag is set below.
        categoria_ = Valor(Q("SELECT row_to_json(c)::text FROM kaldo_mat.categoria_nota_entrada c, kaldo_mat.nota_entrada n"
                             " WHERE n.sequencial_nota_entrada = 136301 AND c.sequencial_categoria_entrada = n.sequencial_categoria_entrada"));
        // The text is later pasted unquoted into an UPDATE, so a null setting has to arrive as the
        // word NULL: a stored 0 gives "= 0" and a null gives "= NULL". Without the COALESCE a null
        // value would not make a valid statement.
        unificado_ = Valor(Q("SELECT COALESCE(plano_contas_unificado::text, 'NULL') FROM kaldo.config_kaldo LIMIT 1"));
        // The two materials that the account-mode test moves to family 137901; TearDown takes
        // their family and group back from this copy.
        materiais_ = Valor(Q("SELECT json_agg(m)::text FROM kaldo_mat.material m WHERE codigo_material IN (136302, 136303)"));
        // Has to be read before the employee is inserted below. Afterwards the count would be 1 in
        // either case, and TearDown could no longer tell a row made here from one that was there
        // before.
        funcionarioNovo_ = Valor(Q("SELECT count(*) FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user)")) == Q("0");
        // The session's user gets a permission row for company 1364, and the next statement
        // switches the session to that company. TearDown undoes both, the row first and the
        // session's company near its end.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
        // The session's user may use the demo's three cost objects.
        Runs(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome) SELECT upper(session_user), 137990, 'Teste'"
              " WHERE NOT EXISTS (SELECT 1 FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user));"
              "UPDATE kaldo_rh.funcionario SET codigo_funcionario = COALESCE(codigo_funcionario, 137990)"
              " WHERE upper(username) = upper(session_user);"
              "INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)"
              " SELECT v.o, f.codigo_funcionario FROM kaldo_rh.funcionario f, (VALUES (137901), (137902), (137903)) v(o)"
              " WHERE upper(f.username) = upper(session_user)"
              " AND NOT EXISTS (SELECT 1 FROM kaldo_ger.objeto_custo_funcionario x WHERE x.codigo_objeto_custo = v.o"
              " AND x.codigo_funcionario = f.codigo_funcionario)"));
        // The unified chart of accounts is the starting point of the tests. Those that need the
        // separate chart set 0 after this has run; the old value is already held in unificado_.
        Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 1"));
        // The note's category distributes its items.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE sequencial_categoria_entrada ="
              " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
    }
    // Removes what the tests may have added and puts back what they changed, before the base class
    // cleans up its own rows. The deletes go by fixed ids, so they do nothing for rows a test did
    // not insert; a test that adds rows with new ids needs a delete here too.
    void TearDown() override {
        // Dependent rows go before the rows they name: the note's purchase link before the order,
        // an account before its commitment, a reception's item before the reception. The rights to
        // the cost objects are deleted through the employee's code, so this has to run before the
        // employee row itself may be removed below.
        Runs(Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301;"
              "UPDATE kaldo_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL;"
              "UPDATE kaldo_fis.bem SET codigo_empresa = 1364 WHERE id_bem = 137903;"
              "DELETE FROM kaldo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 136301 AND numero_ordem_compra = 137901;"
              "DELETE FROM kaldo_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 137901;"
              "DELETE FROM kaldo_mat.processo_compra WHERE ano_processo = 2026 AND numero_processo = 137901;"
              "DELETE FROM kaldo_mat.solicitacao_compra WHERE id_solicitacao_compra = 137901;"
              "DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil = 137999;"
              "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 137999;"
              "DELETE FROM kaldo_ger.objeto_custo_funcionario WHERE codigo_objeto_custo BETWEEN 137901 AND 137903"
              " AND codigo_funcionario IN (SELECT codigo_funcionario FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user));"
              "DELETE FROM kaldo_fis.filial WHERE codigo_empresa = 137960;"
              "DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil = 137998;"
              "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 137998;"
              "DELETE FROM kaldo_ven.item_recepcao_produto WHERE id_item_recepcao_produto = 137901;"
              "DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 137901;"
              "DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 136301;"
              "DELETE FROM kaldo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 137901;"
              "DELETE FROM kaldo_mat.grupo_conta_contabil WHERE codigo_familia = 137901;"
              "DELETE FROM kaldo_mat.grupo WHERE codigo_familia = 137901;"
              "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        // Turns the kept JSON into an SQL literal by doubling its single quotes: a name such as
        // D'Oeste inside the text becomes D''Oeste, and the whole is wrapped in one more pair.
        // Without the doubling the first apostrophe in a description would end the literal.
        auto json = [](QString t) { return Q("'") + t.replace(u'\'', Q("''")) + Q("'"); };
        Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301"));
        // json_populate_recordset returns the rows in the table's own column order, which is what
        // lets SELECT * feed the INSERT. These statements go through Run and not Runs, since a
        // semicolon inside the kept text would otherwise cut the statement in two.
        Run(Q("INSERT INTO kaldo_mat.item_entrada SELECT * FROM json_populate_recordset(NULL::kaldo_mat.item_entrada, %1)").arg(json(itens_)));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
        // The note is deleted and inserted again as a whole because saving from the editor may
        // have touched its header; the item rows just above are replaced for the same reason.
        Run(Q("INSERT INTO kaldo_mat.nota_entrada SELECT * FROM json_populate_recordset(NULL::kaldo_mat.nota_entrada, %1)").arg(json(nota_)));
        // The category is not deleted and rebuilt like the note: just the four columns that the
        // tests switch are copied back onto the existing row. A test that changes another column
        // of the category has to add it to this list.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada c SET objeto_custo_item_nota_entrada = r.objeto_custo_item_nota_entrada,"
              " informar_equipamento_item = r.informar_equipamento_item, exige_os_mnt_aplicacao_direta = r.exige_os_mnt_aplicacao_direta,"
              " tipo_os_aplicacao_direta = r.tipo_os_aplicacao_direta FROM json_populate_record(NULL::kaldo_mat.categoria_nota_entrada, %1) r"
              " WHERE c.sequencial_categoria_entrada = r.sequencial_categoria_entrada")
                .arg(json(categoria_)));
        // Copies back the family and group of both materials, matched by code. Their other columns
        // are left as they are.
        Run(Q("UPDATE kaldo_mat.material m SET codigo_familia = r.codigo_familia, codigo_grupo = r.codigo_grupo"
              " FROM json_populate_recordset(NULL::kaldo_mat.material, %1) r WHERE m.codigo_material = r.codigo_material")
                .arg(json(materiais_)));
        Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = %1").arg(unificado_));
        // An employee who existed before the test keeps the row. The rights to the demo's cost
        // objects were deleted earlier, while the employee's code could still be looked up from
        // it.
        if (funcionarioNovo_) Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user)"));
        // The session leaves company 1364 before the base class tears down, so its cleanup does
        // not run under the company these tests chose.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Copies taken by InsertRows and read by TearDown: the first three and the last hold JSON
    // text, unificado_ a bare SQL value.
    QString itens_, nota_, categoria_, unificado_, materiais_;
    // True when InsertRows had to create the employee of the session's user, which makes TearDown
    // delete it.
    bool funcionarioNovo_ = false;
    // Opens note 136301 from the list and runs the script while its detail form is open. The
    // modal's script is registered before the button is clicked, because the click does not come
    // back until the form has closed. ASSERT macros inside return from this function or from the
    // lambda they stand in, not from the test.
    void NaNota(std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136301));
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            d.Estoque = 1;
            script(d);
            // An item left in edit is dropped first, so that the question expected below depends
            // on the note's header and not on a half-edited item.
            if (Editando(d.Q_Item_Entrada)) d.Q_Item_Entrada->Cancel();
            // The form asks about saving when the header has pending or unsaved changes. The
            // answer is therefore registered under the same condition: an answer registered for a
            // question that does not come would stay unused, and an unannounced question would
            // have no answer. No is chosen, so the header's changes are not stored here.
            if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        // Checked after the form has closed, so that an expected dialog or message that did not
        // appear fails the test here, with the collected failures as text.
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The editor on the note's first item (or the item of `material`), its value 1000.00 with nothing else added.
    void NoEditor(std::function<void(Editor&)> script, int material = 0) {
        // Nests the item editor inside NaNota: the note's script registers the editor's modal,
        // moves to the wanted item and clicks the modify button, and the caller's script then runs
        // inside the editor. On the way out the edits are cancelled, so what remains in the
        // database is what the script itself caused to be saved.
        NaNota([&](Detalhe& d) {
            ui.ExpectModal<Editor>([&](Editor& e) {
                // The additional amounts and the discount are zeroed, which makes merchandise
                // value and total both 1000.00. The amounts in the tests, such as 600.00 beside
                // 400.00, count on that round base.
                for (const char* c : {"DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_FRETE", "VALOR_ICMS_ST", "VALOR_DESCONTO_ITEM"})
                    F(e, c)->SetAsFloat(0);
                F(e, "VALOR_MERCADORIA")->SetAsFloat(1000);
                F(e, "VALOR_TOTAL")->SetAsFloat(1000);
                EXPECT_TRUE(e.TabSheet2->TabVisible());
                // The distribution tab is brought to the front before the script runs, because the
                // tests click buttons on it; the line above first makes sure that the tab is
                // offered for this note's category.
                e.PageControl1->SetActivePage(e.TabSheet2);
                script(e);
                // The line is cancelled before the item it belongs to. With neither dataset left
                // in edit, the exit button below can close the editor without a question about
                // saving, for which no answer is registered here.
                if (Editando(e.Q_Objeto_Custo_Empenho)) e.Q_Objeto_Custo_Empenho->Cancel();
                if (Editando(e.MainTable)) e.MainTable->Cancel();
                ui.robot.Click(e.B_Sair);
            });
            d.Q_Item_Entrada->First();
            // 0 stands for "stay on the first item". A material that the note does not have stops
            // here, so the script cannot run on the wrong item by accident.
            if (material) {
                ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("CODIGO_MATERIAL"), material));
            }
            EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
        });
    }
    // Several statements, one at a time.
    void Runs(const QString& sql) {
        // The split looks for semicolons and knows nothing of SQL quoting, so no literal in the
        // text may contain one. Empty parts are skipped: "A;B;" runs two statements, which is why
        // kContaDeOutroGrupo can end in a semicolon and still be joined to further statements.
        for (const QString& c : sql.split(u';', Qt::SkipEmptyParts)) Run(c);
    }
    // Both states count: a line opened by Append is in dsInsert, one opened for change in dsEdit,
    // and either has to be cancelled before the form closes.
    static bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }
    static TField* F(Editor& e, const char* c) { return e.MainTable->FieldByName(Q(c)); }
    // Field of the current distribution line, so its meaning moves with the dataset's cursor; the
    // loop that reads the rebuilt lines relies on this.
    static TField* L(Editor& e, const char* c) { return e.Q_Objeto_Custo_Empenho->FieldByName(Q(c)); }
    // A stored line of the item.
    void Grava(Editor& e, int id, int empenho, double valor) {
        // Writes straight to the table and so goes round the checks made when a line is posted; a
        // test can set up its starting point without showing the dialog. Material and warehouse
        // come from the editor's current item, since together with the note they tie the line to
        // it. The format 'f' with two decimals gives 205.40 for 205.4, with a point as SQL needs
        // it.
        Run(QStringLiteral("INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
                           " codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (%1, 136301, %2, %3, %4, %5)")
                .arg(id)
                .arg(F(e, "CODIGO_MATERIAL")->AsInteger())
                .arg(F(e, "CODIGO_ALMOXARIFADO")->AsInteger())
                .arg(empenho)
                .arg(valor, 0, 'f', 2));
        // The dataset was opened before the row existed, so it is closed and opened again to load
        // it. Without this the line would be missing from the balance that the editor works out.
        e.Q_Objeto_Custo_Empenho->Close();
        e.Q_Objeto_Custo_Empenho->Open();
    }
    // The dialog's rows as the editor's show leaves them, without showing it.
    static Linha& Dialogo(bool bem, bool frotas, bool os, int unificado) {
        // The check before a line is posted takes its mode from this shared dialog: which rows are
        // visible and whether the chart is unified. Setting these here chooses the checks without
        // showing the form. The state stays until someone sets it again, so a test that uses it
        // sets it before posting.
        Linha& g = *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
        g.DBEdit4->SetVisible(bem);
        g.gpbFrotas->SetVisible(frotas);
        g.grpManutencaoIndustrial->SetVisible(os);
        g.plano_contas_unificado = unificado;
        // Cleared so that no dataset from an earlier dialog stays attached. Tests that need the
        // dialog bound to the lines assign it on the returned reference, after this call.
        g.MainTable = nullptr;
        return g;
    }
    QString Valor(const QString& sql) { return ListaNotas::Valor(sql); }
};

// The limit for a line is the item's value less what the other lines hold. The test tries one cent
// above the limit and then the limit itself, once for a line being edited and once for a new one.
TEST_F(DistribuicaoItem, TheBalanceIsCheckedToTheCentAndAnEditedLineLeavesItsOldValueOut) {
    NoEditor([&](Editor& e) {
        Dialogo(false, false, false, 0);
        // Leaves 600.00 of the 1000.00 free for further lines. If the edited line's old value were
        // counted against it, changing this line to 1000.00 would be refused.
        Grava(e, 137991, 137903, 400);
        TQuery* l = e.Q_Objeto_Custo_Empenho;
        ASSERT_EQ(l->RecordCount(), 1);
        // The stored 400.00 is this line's own: the whole 1000.00 fits, a cent more does not.
        l->Edit();
        L(e, "VALOR")->SetAsFloat(1000.01);
        ui.ExpectMessage(mtWarning, Q("Valor maior que saldo a ser Distribuído!!!"));
        EXPECT_THROW(l->Post(), EAbort);
        // A refused post leaves the line in edit, so the user can correct the value and post the
        // same line again, as the next two steps do.
        EXPECT_EQ(l->State(), dsEdit);
        L(e, "VALOR")->SetAsFloat(1000.00);
        EXPECT_NO_THROW(l->Post());
        // Takes back the posted but not yet applied change, so the line is at its stored 400.00
        // again. The next part needs this: with 1000.00 on this line nothing would be left for a
        // new one.
        l->CancelUpdates();
        // A new line: 600.00 beside the 400.00 fits, 600.01 does not.
        l->Append();
        L(e, "CODIGO_EMPENHO")->SetAsInteger(137903);
        // The other line holds 400.00, so the limit is 1000.00 - 400.00 = 600.00 and this is one
        // cent over it. Comparing in whole reais, or with a tolerance of a cent, would let it
        // through.
        L(e, "VALOR")->SetAsFloat(600.01);
        ui.ExpectMessage(mtWarning, Q("Valor maior que saldo a ser Distribuído!!!"));
        EXPECT_THROW(l->Post(), EAbort);
        L(e, "VALOR")->SetAsFloat(600.00);
        EXPECT_NO_THROW(l->Post());
        EXPECT_DOUBLE_EQ(e.ValorUnitarioAntigo, F(e, "VALOR_UNITARIO")->AsFloat());
        l->CancelUpdates();
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
}

// Runs a table of cases through the check before posting. The first four members after the name
// choose the dialog's rows and the chart, the rest fill the line, and the last two say which
// message, if one, must stop it. The amount is kept at 100.00 of 1000.00 so that the balance check
// has no part in the result.
TEST_F(DistribuicaoItem, TheChecksBeforeALineIsStoredFollowTheDialogsRowsInOrder) {
    NoEditor([&](Editor& e) {
        TQuery* l = e.Q_Objeto_Custo_Empenho;
        struct Caso {
            const char* nome;
            bool bem, frotas, os;
            // Goes into the dialog's plano_contas_unificado: 1 turns on the checks of the account
            // and of the object allowed for it, 0 leaves them out. The case with account 137999 is
            // accepted with 0 and refused with 1.
            int unificado;
            int empenho;
            int objeto;   // 0: none
            int codigoBem;   // 0: none
            // Unlike the two codes above, these are written to the line even when they are 0. The
            // cases with 0 therefore show that a zero is treated as not given, which a test with
            // an empty field would not prove.
            double combustivel, km, ordem, quantidade;
            TMsgDlgType tipo;
            const char* mensagem;   // nullptr: stored
        } casos[] = {
            {"asset row hidden: no asset needed", false, false, false, 0, 137903, 0, 0, 0, 0, 0, 0, mtWarning, nullptr},
            {"asset row shown, no asset", true, false, false, 0, 137903, 0, 0, 0, 0, 0, 0, mtWarning,
             "É obrigatório a escolha um patrimônio.!"},
            {"asset written off", true, false, false, 0, 137903, 0, 137904, 0, 0, 0, 0, mtError,
             "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."},
            {"cost object of a written-off asset", true, false, false, 0, 137903, 137902, 137901, 0, 0, 0, 0, mtError,
             "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor verifique."},
            {"unified: object allowed", false, false, false, 1, 137902, 137902, 0, 0, 0, 0, 0, mtWarning, nullptr},
            {"unified: object not allowed", false, false, false, 1, 137902, 137903, 0, 0, 0, 0, 0, mtError,
             "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
            {"unified: account of another company", false, false, false, 1, 137999, 0, 0, 0, 0, 0, 0, mtError,
             "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
             "cadastro de Plano de Contas! "},
            {"unified: ledger account of another commitment group", false, false, false, 1, 137998, 0, 0, 0, 0, 0, 0, mtError,
             "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
             "cadastro de Plano de Contas! "},
            {"not unified: the account is not checked here", false, false, false, 0, 137999, 0, 0, 0, 0, 0, 0, mtWarning, nullptr},
            {"fuel quantity 0", false, true, false, 0, 137903, 0, 0, 0, 120000, 0, 0, mtWarning,
             "O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"},
            {"odometer 0", false, true, false, 0, 137903, 0, 0, 50, 0, 0, 0, mtWarning,
             "O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"},
            {"fuel data given", false, true, false, 0, 137903, 0, 0, 50, 120000, 0, 0, mtWarning, nullptr},
            {"no service order", false, false, true, 0, 137903, 0, 0, 0, 0, 0, 5, mtWarning,
             "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"},
            {"no executed quantity", false, false, true, 0, 137903, 0, 0, 0, 0, 137901, 0, mtWarning,
             "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição financeira do "
             "item!"},
            {"order not of the note's purchases", false, false, true, 0, 137903, 0, 0, 0, 0, 137902, 5, mtWarning,
             "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja "
             "relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"},
            {"order of the note's purchases", false, false, true, 0, 137903, 0, 0, 0, 0, 137901, 5, mtWarning, nullptr},
        };
        // An account of another group, one of another company, and the note's purchase order naming industrial order 137901.
        Runs(kContaDeOutroGrupo);
        // Builds the path from the note to an industrial order: the note received purchase order
        // 2026/137901, that order belongs to purchase process 2026/137901, and a request of the
        // same process names order 137901. Order 137902 is on no such path, which is why the same
        // line is stored with the one and refused with the other. Account 137999 belongs to
        // company 1, not to the note's 1364.
        Runs(Q("INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (137999, 'De outra empresa', 137901);"
              "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (137999, 1, '137999', 'X');"
              "INSERT INTO kaldo_mat.processo_compra (ano_processo, numero_processo) VALUES (2026, 137901);"
              "INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo) VALUES (2026, 137901, 2026, 137901);"
              "INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (136301, 2026, 137901);"
              "INSERT INTO kaldo_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo, sequencial_ordem_servico)"
              " VALUES (137901, 2026, 137901, 137901)"));
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Dialogo clears MainTable on each call, so the lines have to be attached again for
            // every case; the assignment acts on the shared dialog through the returned reference.
            Dialogo(c.bem, c.frotas, c.os, c.unificado).MainTable = l;
            l->Append();
            L(e, "CODIGO_EMPENHO")->SetAsInteger(c.empenho);
            L(e, "VALOR")->SetAsFloat(100);
            // 0 leaves the field empty instead of writing a 0. The dialog treats the two
            // differently, as the asset test shows, where a cost object of 0 is refused.
            if (c.objeto) L(e, "CODIGO_OBJETO_CUSTO")->SetAsInteger(c.objeto);
            if (c.codigoBem) L(e, "CODIGO_BEM")->SetAsInteger(c.codigoBem);
            // Written for every case, also where the fleet or order rows are hidden. Cases with
            // hidden rows then show that the zeros do not matter as long as the row is not on
            // screen.
            L(e, "QUANTIDADE_COMBUSTIVEL")->SetAsFloat(c.combustivel);
            L(e, "KM_ATUAL")->SetAsFloat(c.km);
            L(e, "NUM_OS_MANUTENCAO_INDUSTRIAL")->SetAsFloat(c.ordem);
            L(e, "QUANTIDADE_OS_MANUTENCAO")->SetAsFloat(c.quantidade);
            if (c.mensagem) {
                ui.ExpectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                EXPECT_THROW(l->Post(), EAbort);
                // The refused line was not posted and is still being inserted, so Cancel is enough
                // to drop it. An accepted one is already among the pending updates and needs
                // CancelUpdates, as in the other branch. Either way the next case starts with no
                // lines.
                l->Cancel();
            } else {
                EXPECT_NO_THROW(l->Post());
                l->CancelUpdates();
            }
            // Checked inside the loop, so that a message that failed to appear is reported under
            // the name of its own case and does not spill over into the next.
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        }
        // Without a cost centre the object goes; on a closed note the order checks are skipped.
        Dialogo(false, false, false, 1).MainTable = l;
        l->Append();
        L(e, "CODIGO_EMPENHO")->SetAsInteger(137903);
        L(e, "VALOR")->SetAsFloat(100);
        L(e, "CODIGO_OBJETO_CUSTO")->SetAsInteger(137903);
        EXPECT_NO_THROW(l->Post());
        EXPECT_TRUE(L(e, "CODIGO_OBJETO_CUSTO")->IsNull());
        l->CancelUpdates();
        // The status is changed in the header's dataset and cancelled further down, so the stored
        // note keeps its own. With F the line below is accepted though the order row is shown and
        // neither an order nor an executed quantity is given, which the table above has refused
        // for an open note.
        e.Cabecalho->Edit();
        e.Cabecalho->FieldByName(Q("SITUACAO"))->SetAsString(Q("F"));
        Dialogo(false, false, true, 0).MainTable = l;
        l->Append();
        L(e, "CODIGO_EMPENHO")->SetAsInteger(137903);
        L(e, "VALOR")->SetAsFloat(100);
        EXPECT_NO_THROW(l->Post());
        l->CancelUpdates();
        e.Cabecalho->Cancel();
        // Leaves the shared dialog with its rows hidden and no dataset, so the state of the last
        // case is not carried over.
        Dialogo(false, false, false, 0);
    });
}

// Follows one line from the button to the database. The dialog starts with the whole 1000.00, the
// account decides which cost objects can be used, and once the line is saved the balance is 0, so
// a second line is refused both from the editor and from the dialog.
TEST_F(DistribuicaoItem, AddOpensTheLineWithWhatIsLeftAndRefusesWhenNothingIs) {
    NoEditor([&](Editor& e) {
        Linha& g = *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
        // Nothing distributed yet: the line opens with the whole value.
        ui.ExpectModal<Linha>([&](Linha& d) {
            EXPECT_EQ(d.MainTable, e.Q_Objeto_Custo_Empenho);
            EXPECT_EQ(d.MainTable->State(), dsInsert);
            EXPECT_DOUBLE_EQ(d.MainTable->FieldByName(Q("VALOR"))->AsFloat(), 1000.00);
            EXPECT_EQ(d.Caption(), Q("Detalhes da Distribuição Financeira"));
            // The unified chart: an account with a cost centre and one object fills and locks it.
            d.MainTable->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(137901);
            // Setting the field by code does not move the focus, so the edit's exit handler is
            // called by hand. That handler looks up the account and fills or frees the cost
            // object.
            d.DBEdit2Exit(d.DBEdit2);
            EXPECT_EQ(d.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsInteger(), 137901);
            EXPECT_EQ(d.MainTable->FieldByName(Q("DESCRICAO_OBJETO_CUSTO"))->AsString(), Q("Frota Pesada"));
            EXPECT_TRUE(d.DBEdit1->ReadOnly());
            EXPECT_FALSE(d.b_objeto_custo->Enabled());
            // Several objects: the search offers only the account's.
            d.MainTable->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(137902);
            // The account changes from one with a single object to one with several. The edit that
            // the first account had locked must be free again, so the handler has to undo the lock
            // and not just set it.
            d.DBEdit2Exit(d.DBEdit2);
            EXPECT_FALSE(d.DBEdit1->ReadOnly());
            // Registered before the search button is clicked further down. The two objects of
            // account 137902 must be found and 137903 must not, although the user has the right to
            // all three: here the restriction comes from the account.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // The search looks for the typed text anywhere in the column.
                EXPECT_EQ(p.ComboBox2->Text(), Q("Contendo"));
                EXPECT_TRUE(p.Query->Locate(Q("Código"), 137901));
                EXPECT_TRUE(p.Query->Locate(Q("Código"), 137902));
                EXPECT_FALSE(p.Query->Locate(Q("Código"), 137903));
                ui.robot.Click(p.B_Cancela);
            });
            d.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->Clear();
            EXPECT_TRUE(ui.robot.Click(d.b_objeto_custo).Ok());
            // A cancelled search changes nothing.
            EXPECT_TRUE(d.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->IsNull());
            d.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsInteger(137903);
            ui.ExpectMessage(mtWarning, Q("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"));
            // Typing an object goes through the same restriction as the search: 137903 is not one
            // of account 137902's, so leaving the edit is aborted. The next line puts in 137902,
            // which is allowed, so the line can be saved.
            EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
            d.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsInteger(137902);
            ui.robot.Click(d.B_Grava);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
        // Read from the database and not from the dataset, which shows that the dialog's save has
        // reached the table. The sum equals the item's value, so the balance from here on is 0.
        EXPECT_DOUBLE_EQ(Valor(Q("SELECT sum(valor) FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301")).toDouble(),
                         1000.00);
        // Everything distributed: "Adiciona" and the dialog's "Novo" refuse.
        ui.ExpectMessage(mtWarning, Q("Não há mais Saldo a ser Distribuído!!!"));
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Aborted());
        // The dialog is closed at this point, so the lines are attached by hand before its button
        // handler is called directly.
        g.MainTable = e.Q_Objeto_Custo_Empenho;
        ui.ExpectMessage(mtWarning, Q("Não há mais Saldo a ser Distribuído!!!"));
        EXPECT_THROW(g.B_NovoClick(g.B_Novo), EAbort);
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
}

// Nothing distributed and nothing to distribute: "Adiciona" still opens the line, at 0.
TEST_F(DistribuicaoItem, AnItemOfZeroWithNothingDistributedOpensTheLineAtZero) {
    NoEditor([&](Editor& e) {
        // Replaces the 1000.00 that NoEditor has just set. A balance of 0 alone is therefore no
        // reason to refuse: with an item of 1000.00 fully distributed the button refuses, with 0
        // and no lines it opens.
        F(e, "VALOR_MERCADORIA")->SetAsFloat(0);
        F(e, "VALOR_TOTAL")->SetAsFloat(0);
        ui.ExpectModal<Linha>([&](Linha& g) {
            EXPECT_EQ(g.MainTable->State(), dsInsert);
            // Compared as text, because a number would not tell a stored 0 from an empty field:
            // AsFloat gives 0 for both, while an empty field reads as an empty string.
            EXPECT_EQ(g.MainTable->FieldByName(Q("VALOR"))->AsString(), Q("0"));
            // The line at 0 is discarded before leaving, so the exit button has no open line to
            // ask about and nothing is stored.
            g.MainTable->Cancel();
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
    });
}

// Drives the dialog's exit handlers one after the other on a single open line. Each block leaves
// its values behind, so the clearing of fields between them is part of the test: a code left over
// from one block would change what the next one checks.
TEST_F(DistribuicaoItem, TheAssetCheckTakesTheNotesCompanyGroupAndRefusesAnInactiveTruck) {
    // 1364 is a branch of 137960, which also has the branch 137962; the category asks for the asset.
    Runs(Q("INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (137960, 1364), (137960, 137962);"
           "UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0;"
           "UPDATE kaldo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE sequencial_categoria_entrada ="
           " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
    NoEditor([&](Editor& e) {
        ui.ExpectModal<Linha>([&](Linha& g) {
            TDataSet* l = g.MainTable;
            EXPECT_TRUE(g.DBEdit4->Visible());
            EXPECT_EQ(g.GroupBox1->Height(), 110);
            // The row is "Conta Contábil" whatever the chart of accounts.
            EXPECT_EQ(g.LabelEmpenho->Caption(), Q("Conta Contábil"));
            g.DBEdit1->SetReadOnly(false);
            // The handlers run here by hand; the focus moves of the refusals must not run them again.
            const TNotifyEvent saidaBem = g.DBEdit4->OnExit, saidaObjeto = g.DBEdit1->OnExit;
            g.DBEdit4->OnExit = nullptr;
            g.DBEdit1->OnExit = nullptr;
            // Types an asset code and leaves the edit. The handler looks up the asset, copies its
            // description and cost object to the line and then checks that object, and it aborts
            // at the first thing it refuses.
            auto bem = [&](int codigo) {
                l->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(codigo);
                g.DBEdit4Exit(g.DBEdit4);
            };
            ui.ExpectMessage(mtError, Q("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"));
            EXPECT_THROW(bem(137902), EAbort);
            // The sister branch's asset is found; its object is not one the line's commitment takes.
            ui.ExpectMessage(mtWarning, Q("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"));
            EXPECT_THROW(bem(137905), EAbort);
            // The call above ended in an abort, yet the description is filled: the asset was found
            // first and its object refused afterwards. This is what separates a sister branch's
            // asset from one outside the group, which ends in "não foi localizado".
            EXPECT_EQ(l->FieldByName(Q("DESCRICAO_BEM"))->AsString(), Q("Empilhadeira Elétrica"));
            l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->Clear();
            // An asset without a cost object sets 0, which is refused.
            ui.ExpectMessage(mtWarning, Q("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"));
            EXPECT_THROW(bem(137906), EAbort);
            EXPECT_EQ(l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsInteger(), 0);
            l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->Clear();
            // The head company's asset with the commitment that takes its object.
            l->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(137903);
            // The asset is moved to head company 137960 directly in the table while the dialog is
            // open; the handler queries again on each exit and so sees it. TearDown puts it back
            // to 1364.
            Run(Q("UPDATE kaldo_fis.bem SET codigo_empresa = 137960 WHERE id_bem = 137903"));
            EXPECT_NO_THROW(bem(137903));
            EXPECT_EQ(l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsInteger(), 137903);
            // An asset of a company outside the group.
            Run(Q("UPDATE kaldo_fis.bem SET codigo_empresa = 1 WHERE id_bem = 137903"));
            // Same asset, same commitment and same line as the accepted call just before; the
            // company is the one difference, so the refusal can come from nothing else.
            ui.ExpectMessage(mtError, Q("ATENÇÃO: O Bem não foi localizado !"));
            EXPECT_THROW(bem(137903), EAbort);
            // An unknown industrial order is cleared without a message; a closed one is still described.
            l->FieldByName(Q("NUM_OS_MANUTENCAO_INDUSTRIAL"))->SetAsInteger(999999);
            g.DBEditNROSExit(g.DBEditNROS);
            EXPECT_TRUE(l->FieldByName(Q("NUM_OS_MANUTENCAO_INDUSTRIAL"))->IsNull());
            l->FieldByName(Q("NUM_OS_MANUTENCAO_INDUSTRIAL"))->SetAsInteger(137902);
            g.DBEditNROSExit(g.DBEditNROS);
            EXPECT_EQ(l->FieldByName(Q("DESC_ORDEM_SERVICO"))->AsString(), Q("Troca da válvula de segurança"));
            // Fleet order 0 is not looked up; a closed one is refused and cleared; an open one gives its date.
            l->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(137901);
            // The fleet order is looked up for the asset set just above, so the asset has to be in
            // place first. 0 counts as "no order" and passes without a message, where an unknown
            // or closed number is refused.
            l->FieldByName(Q("NUM_OS_FROTAS"))->SetAsInteger(0);
            EXPECT_NO_THROW(g.DBEdit6Exit(g.DBEdit6));
            l->FieldByName(Q("NUM_OS_FROTAS"))->SetAsInteger(137902);
            ui.ExpectMessage(mtWarning, Q("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."));
            EXPECT_THROW(g.DBEdit6Exit(g.DBEdit6), EAbort);
            EXPECT_TRUE(l->FieldByName(Q("NUM_OS_FROTAS"))->IsNull());
            l->FieldByName(Q("NUM_OS_FROTAS"))->SetAsInteger(137901);
            g.DBEdit6Exit(g.DBEdit6);
            // The same description field serves both kinds of order: a moment ago it held the text
            // of the industrial order, now it holds the date of the fleet order.
            EXPECT_EQ(l->FieldByName(Q("DESC_ORDEM_SERVICO"))->AsString(), Q("01/12/2026"));
            // The exits taken off at the start go back on before the dialog closes, so that later
            // use of the form finds its usual handlers.
            g.DBEdit4->OnExit = saidaBem;
            g.DBEdit1->OnExit = saidaObjeto;
            l->FieldByName(Q("CODIGO_BEM"))->Clear();
            l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->Clear();
            // The line is still being inserted and holds values, so leaving asks about saving. No
            // discards it, and the editor's button then counts as having finished normally.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
}

// The prorating button has two paths. With no table id it just saves the item; with one it asks,
// saves, writes a line for each share of the table and commits.
TEST_F(DistribuicaoItem, TheProratingTableSplitsWhatIsLeftAndCommitsAndAnEmptyIdOnlySaves) {
    NoEditor([&](Editor& e) {
        // An empty id saves the item without asking.
        EXPECT_TRUE(e.Panel5->Visible());
        e.Edit2->SetText(QString());
        { auto r = ui.robot.Click(e.SpeedButton2); EXPECT_TRUE(r.Ok()) << r.Describe().toStdString() << ui.Failures().join(u'\n').toStdString(); }
        // The amount is read back from the item's own row. NoEditor had set 1000.00 in the dataset
        // alone, so finding it in the table proves that the save took place.
        EXPECT_DOUBLE_EQ(Valor(Q("SELECT valor_total::text FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = ") +
                               e.MainTable->FieldByName(Q("SEQUENCIAL_ITEM_ENTRADA"))->AsString())
                             .toDouble(),
                         1000.00);
        e.Edit2->SetText(Q("137901"));
        // Leaving the edit looks up the table's name, which the label shows and the question below
        // quotes. Called by hand, since SetText does not move the focus.
        e.Edit2Exit(e.Edit2);
        EXPECT_EQ(e.Label29->Caption(), Q("Frota e Oficina"));
        ui.ExpectConfirm(Q("Deseja incluir a Distribuição Financeira com base na Tabela Frota e Oficina?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.SpeedButton2).Ok()) << ui.Failures().join(u'\n').toStdString();
        // An open transaction here would mean that the lines can be seen by this connection but
        // are not yet permanent.
        EXPECT_FALSE(db->InTransaction());
        // The whole 1000.00 is free, so the two lines are 600.00 and 400.00 and add up to the
        // item's value. Ordering by id also fixes the order in which they were written.
        EXPECT_EQ(Valor(Q("SELECT string_agg(codigo_objeto_custo || '=' || valor, ' ' ORDER BY id_objeto_custo_item_entrada)"
                          " FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301")),
                  Q("137901=600.00 137902=400.00"));
        // The editor's own dataset shows the new lines as well, so the user sees them without
        // reopening the item.
        EXPECT_EQ(e.Q_Objeto_Custo_Empenho->RecordCount(), 2);
    });
}

// A line can stand for several trip expenses, which point to it by its id. Deleting the line has
// to clear the id on both, or they would stay bound to a line that no longer exists and could not
// be distributed again.
TEST_F(DistribuicaoItem, RemovingALineMadeFromTwoTripExpensesReleasesBoth) {
    NoEditor([&](Editor& e) {
        Dialogo(false, false, false, 0);
        Grava(e, 137992, 137903, 205.40);
        // Goes by the trip and not by the expense, so both expenses of trip 137901 get the line's
        // id at once. The locked-line test links a single one by id_cte_viagem_despesa instead.
        Run(Q("UPDATE kaldo_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = 137992 WHERE id_cte_viagem = 137901"));
        // Grava has already reopened the lines, but before the expenses were linked. Opening them
        // once more loads the expenses of the line, which the count of 2 confirms.
        e.Q_Objeto_Custo_Empenho->Close();
        e.Q_Objeto_Custo_Empenho->Open();
        EXPECT_EQ(e.Q_Viagem_Despesa->RecordCount(), 2);
        // The button is enabled by hand, so the test does not depend on when the editor itself
        // enables it.
        e.b_exc_obj_custo_empenho->SetEnabled(true);
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.b_exc_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
        // Counts over the whole table, not just this trip: no expense may still name a line,
        // whichever it is.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NOT NULL")), Q("0"));
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 137992")), Q("0"));
    });
}

// Makes three pictures: the tab with prorated lines, a line opened for change, and a line with the
// fleet order row. It needs two runs of the editor, because the category's settings have to be
// changed between them.
TEST_F(DistribuicaoItem, ScreenshotsOfTheTabTheLineAndTheFleetLine) {
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    // Without the target folder the body ends here, before anything is opened. The fixture's
    // TearDown still runs after a skip, so the rows from InsertRows are removed as usual.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada-distribuicao)";
    QDir().mkpath(dir);
    NoEditor([&](Editor& e) {
        e.Edit2->SetText(Q("137901"));
        e.Edit2Exit(e.Edit2);
        ui.ExpectConfirm(Q("Deseja incluir a Distribuição Financeira com base na Tabela Frota e Oficina?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.SpeedButton2).Ok());
        EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + Q("/item_entrada_distribuicao.png")));
        ui.ExpectModal<Linha>([&](Linha& g) {
            EXPECT_TRUE(g.Widget()->grab().toImage().save(dir + Q("/distribuicao_detalhe.png")));
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_modify_obj_custo_empenho).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
    // The prorating in the first run was committed and used up the whole value. Without this
    // delete the add button in the second run would refuse for lack of balance and the line dialog
    // would not open.
    Run(Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301"));
    // With F as the type of order the dialog shows the fleet order group; the locked-line test
    // uses M, for which the industrial group is shown.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET informar_equipamento_item = 1, exige_os_mnt_aplicacao_direta = 1,"
          " tipo_os_aplicacao_direta = 'F' WHERE sequencial_categoria_entrada ="
          " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
    NoEditor([&](Editor& e) {
        ui.ExpectModal<Linha>([&](Linha& g) {
            EXPECT_TRUE(g.gpOrdemServicoFrotas->Visible());
            TDataSet* l = g.MainTable;
            // Codes and descriptions are written side by side, because the exit handlers that
            // would look up the descriptions do not run when fields are set by code.
            l->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(137901);
            l->FieldByName(Q("DESCRICAO_EMPENHO"))->SetAsString(Q("Manutenção de Frota"));
            l->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(137901);
            l->FieldByName(Q("DESCRICAO_BEM"))->SetAsString(Q("Caminhão VW 24.280"));
            l->FieldByName(Q("NUM_OS_FROTAS"))->SetAsInteger(137901);
            l->FieldByName(Q("DESC_ORDEM_SERVICO"))->SetAsString(Q("01/12/2026"));
            EXPECT_TRUE(g.Widget()->grab().toImage().save(dir + Q("/distribuicao_detalhe_frotas.png")));
            // The picture is taken from an unsaved line. It is discarded on leaving, so the second
            // run adds nothing to the table.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET informar_equipamento_item = 0, exige_os_mnt_aplicacao_direta = 0,"
          " tipo_os_aplicacao_direta = NULL WHERE sequencial_categoria_entrada ="
          " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
}

// A line that comes from a trip expense has its amount, account, asset, cost object and fuel data
// fixed by that expense. The maintenance order is not part of the expense, so it must stay open
// for the user to fill in.
TEST_F(DistribuicaoItem, ALineFromATripExpenseOpensLockedWithTheOrderGroupsEditable) {
    Runs(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0;"
           "UPDATE kaldo_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'M'"
           " WHERE sequencial_categoria_entrada ="
           " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
    NoEditor([&](Editor& e) {
        Grava(e, 137993, 137903, 85.40);
        // Linking one expense is enough to make the line count as coming from a trip. The lines
        // are then reopened, as Grava loaded them before the link existed.
        Run(Q("UPDATE kaldo_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = 137993 WHERE id_cte_viagem_despesa = 137901"));
        e.Q_Objeto_Custo_Empenho->Close();
        e.Q_Objeto_Custo_Empenho->Open();
        ui.ExpectModal<Linha>([&](Linha& g) {
            // The modify button puts the existing line in edit even though its main fields are
            // locked; otherwise the order could not be entered.
            EXPECT_EQ(g.MainTable->State(), dsEdit);
            for (TWinControl* c : std::initializer_list<TWinControl*>{g.DBEdit3, g.DBEdit2, g.DBEdit4, g.DBEdit1, g.edtQuantidadeComb,
                                                                      g.edtKMAtual})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            EXPECT_TRUE(g.DBEdit3->Font()->Style().Contains(fsBold));
            EXPECT_EQ(g.DBEdit3->Font()->Color(), clNavy);
            for (TSpeedButton* b : {g.b_empenho, g.b_equipamento, g.b_objeto_custo}) EXPECT_FALSE(b->Enabled());
            EXPECT_TRUE(g.grpManutencaoIndustrial->Visible());
            EXPECT_TRUE(g.DBEditNROS->Enabled());
            EXPECT_TRUE(g.b_pesquisaOrdemServicoFrotas->Enabled());
            // Nothing was changed, so leaving raises no question and none is registered.
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_modify_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
}

// The item's stored warehouse is the note's reception's; the editor moves it
// to another warehouse the material has, and "Adiciona" refuses before the
// item is saved with it.
TEST_F(DistribuicaoItem, AddRefusesAWarehouseThatDiffersFromTheNotesReceptionAndSavesNothing) {
    // The reception has no link to the note's id. It carries the note's company, number and
    // series, which are copied here from the note so that the two can be matched.
    Run(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie)"
          " SELECT 137901, codigo_empresa, nota_entrada, serie FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_almoxarifado)"
          " VALUES (137901, 137901, 136602)"));
    const QString guardado = Q("SELECT codigo_almoxarifado FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301"
                               " AND codigo_material = 136302");
    // Makes sure that the stored warehouse is the reception's before the test starts; otherwise
    // the accepted first click and the final comparison would prove nothing.
    ASSERT_EQ(Valor(guardado), Q("136602"));
    NoEditor(
        [&](Editor& e) {
            // The reception's own warehouse passes and the line opens.
            ui.ExpectModal<Linha>([&](Linha& g) {
                // The first click is there to show that the check lets an equal warehouse pass.
                // Its line is cancelled, so the second click starts with the full balance and can
                // be refused for the warehouse alone.
                g.MainTable->Cancel();
                ui.robot.Click(g.B_Sair);
            });
            EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
            F(e, "CODIGO_ALMOXARIFADO")->SetAsInteger(136601);
            // The name is set along with the code because the message quotes both, and setting the
            // code by itself does not look the name up.
            F(e, "NOME_ALMOXARIFADO")->SetAsString(Q("Almoxarifado Central"));
            TDataSet* n = e.Cabecalho;
            ui.ExpectMessage(mtError, Q("O Almoxarifado: 136601 - Almoxarifado Central está Divergente do Almoxarifado 136602 - "
                                        "Almoxarifado de Embalagens Informado nos Itens da Nota: %1 Série: %2 Emitida Dia: %3 Por "
                                        "Favor, Verifique o Almoxarifado!")
                                          .arg(n->FieldByName(Q("NOTA_ENTRADA"))->AsString(), n->FieldByName(Q("SERIE"))->AsString(),
                                               n->FieldByName(Q("DATA_EMISSAO"))->AsString()));
            EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Aborted());
            // The refusal has to come before the item is saved. If the order were the other way
            // round, the table would hold 136601 here although the user was told that the
            // warehouse is wrong.
            EXPECT_EQ(Valor(guardado), Q("136602"));
            // The aborted click must leave the item's BeforePost handler in place; an item without
            // it would be posted later without the work that handler does.
            EXPECT_TRUE(e.MainTable->BeforePost != nullptr);
        },
        136302);
}

// Account check and search of the line dialog by mode and related notes,
// and the same account through the line's before-post check (unified chart).
TEST_F(DistribuicaoItem, TheAccountModesAndTheRelatedNoteRestrictionOfTheDialogAndTheLine) {
    // Item material 136302 is of group 137901/1, whose own account is 137901; the
    // note's other material 136303 is of group 137901/2.
    Runs(kContaDeOutroGrupo +
         Q("INSERT INTO kaldo_mat.grupo (codigo_familia, codigo_grupo, descricao, codigo_empenho) VALUES"
           " (137901, 1, 'Embalagens', 137901), (137901, 2, 'Fitas', NULL);"
           "UPDATE kaldo_mat.material SET codigo_familia = 137901, codigo_grupo = 1 WHERE codigo_material = 136302;"
           "UPDATE kaldo_mat.material SET codigo_familia = 137901, codigo_grupo = 2 WHERE codigo_material = 136303"));
    // Refusal of the dialog when the item is marked as direct application, where the account has
    // to be the one of the material's group.
    const char* const kModoA = "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
                               "material! Verifique o cadastro de Conta Contábil!";
    // Refusal of the dialog in the other mode, where the account must be visible to the finance
    // module and, with a related note, one that this note leads to.
    const char* const kModoB = "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
                               "módulo financeiro! Verifique o cadastro de Conta Contábil!";
    // Refusal by the check before posting. It is an error, while the dialog's two are warnings,
    // and it is given by the line itself, whichever way the account got there.
    const char* const kLinha = "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                               "configurá-la no cadastro de Plano de Contas! ";
    // Related notes: 1 with an incoming note whose cost went to 137902; 2 with an
    // outgoing note, the stock expense accounts 137901 of the item's group and
    // 137902 of the other material's.
    const char* const kRelacionadaEntrada =
        "INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) VALUES (136301, 'NE', 136601);"
        "INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_conta_contabil, valor)"
        " VALUES (137901, 136601, 137902, 137902, 10)";
    // Account 137902 is the stock expense account of group 137901/2, the group of the note's other
    // material. It is there to show that the item's own group decides: for material 136302 just
    // 137901 is accepted.
    const char* const kRelacionadaSaida =
        "INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_saida_relacionada) VALUES (136301, 'NS', 136601);"
        "INSERT INTO kaldo_mat.grupo_conta_contabil (codigo_familia, codigo_grupo, codigo_empresa, conta_despesa_estoque) VALUES"
        " (137901, 1, 1364, '137901'), (137901, 2, 1364, '137902')";
    // Each case is tried twice, in the dialog and directly on the line, and the two results may
    // differ: with direct application account 137902 is refused by the dialog but accepted by the
    // line's check, which does not look at the material's group.
    const struct Caso {
        const char* nome;
        bool aplicacaoDireta;
        const char* relacao;   // "": none
        int conta;
        const char* dialogo;   // the dialog's refusal; nullptr: accepted
        bool linhaAceita;      // the line's check (unified chart, no asset)
        const char* pesquisa;  // which of 137901, 137902 and 137998 the search offers; nullptr: not searched
    } casos[] = {
        {"direct application: the group's own account", true, "", 137901, nullptr, true, "137901"},
        {"direct application: an account outside the group", true, "", 137902, kModoA, true, nullptr},
        {"unified: an account of another group", false, "", 137998, kModoB, false, "137901 137902"},
        {"no related note: any account", false, "", 137902, nullptr, true, nullptr},
        {"related incoming note: its account", false, kRelacionadaEntrada, 137902, nullptr, true, "137902"},
        {"related incoming note: another account", false, kRelacionadaEntrada, 137901, kModoB, false, nullptr},
        {"related outgoing note: the group's stock account", false, kRelacionadaSaida, 137901, nullptr, true, "137901"},
        {"related outgoing note: another material's stock account", false, kRelacionadaSaida, 137902, kModoB, false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Takes away the relation set up by the case before. Without it the next insert would meet
        // a row with the same id, and the cases with no relation would still be restricted.
        Runs(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 136301;"
               "DELETE FROM kaldo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 137901;"
               "DELETE FROM kaldo_mat.grupo_conta_contabil WHERE codigo_familia = 137901"));
        if (*c.relacao) Runs(Q(c.relacao));
        NoEditor(
            [&](Editor& e) {
                // The item's own flag chooses the mode of the account check, so it must be set
                // before the line is opened. The checkbox that follows it is compared next, as a
                // sign that the editor has taken the value.
                F(e, "APLICACAO_DIRETA")->SetAsInteger(c.aplicacaoDireta ? 1 : 0);
                ASSERT_EQ(e.cbTipoAplicacao->Checked(), c.aplicacaoDireta);
                ui.ExpectModal<Linha>([&](Linha& g) {
                    if (c.pesquisa) {
                        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                            QStringList achadas;
                            // The accounts are tried in a fixed order, so the joined text can be
                            // compared with the expected one. For the unified case it is "137901
                            // 137902", which means that 137998 was not offered.
                            for (int conta : {137901, 137902, 137998})
                                if (p.Query->Locate(Q("Conta Contábil"), conta)) achadas << QString::number(conta);
                            EXPECT_EQ(achadas.join(u' '), Q(c.pesquisa));
                            ui.robot.Click(p.B_Cancela);
                        });
                        EXPECT_TRUE(ui.robot.Click(g.b_empenho).Ok());
                    }
                    g.MainTable->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(c.conta);
                    if (c.dialogo) {
                        ui.ExpectMessage(mtWarning, Q(c.dialogo));
                        EXPECT_THROW(g.DBEdit2Exit(g.DBEdit2), EAbort);
                    } else {
                        EXPECT_NO_THROW(g.DBEdit2Exit(g.DBEdit2));
                    }
                    // The dialog's line is dropped whatever the outcome, so the second half of the
                    // case has the whole balance and its result depends on the account alone.
                    g.MainTable->Cancel();
                    ui.robot.Click(g.B_Sair);
                });
                EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
                TQuery* l = e.Q_Objeto_Custo_Empenho;
                // Showing the dialog has left its rows as this category needs them. They are set
                // again here, with no asset, fuel or order row, so that the account is the one
                // thing left to check on the line.
                Dialogo(false, false, false, 1).MainTable = l;
                l->Append();
                L(e, "CODIGO_EMPENHO")->SetAsInteger(c.conta);
                L(e, "VALOR")->SetAsFloat(100);
                // An object each account allows (137998 has no cost centre).
                if (c.conta != 137998) L(e, "CODIGO_OBJETO_CUSTO")->SetAsInteger(c.conta);
                if (c.linhaAceita) {
                    EXPECT_NO_THROW(l->Post());
                } else {
                    ui.ExpectMessage(mtError, Q(kLinha));
                    EXPECT_THROW(l->Post(), EAbort);
                }
                // Serves both outcomes: it drops a line that was posted and one whose post was
                // refused.
                l->CancelUpdates();
                Dialogo(false, false, false, 0);
                ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            },
            136302);
    }
}

// Follows the written-off check through the save button, where the table of cases posts the line
// directly. The asset is set without its exit handler, so the refusal has to come from the check
// made on saving.
TEST_F(DistribuicaoItem, AWrittenOffAssetChosenInTheDialogIsRefusedOnSave) {
    Runs(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0;"
           "UPDATE kaldo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE sequencial_categoria_entrada ="
           " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
    NoEditor([&](Editor& e) {
        ui.ExpectModal<Linha>([&](Linha& g) {
            ASSERT_TRUE(g.DBEdit4->Visible());
            TDataSet* l = g.MainTable;
            l->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(137903);
            l->FieldByName(Q("VALOR"))->SetAsFloat(100);
            // The compressor, an industrial object written off on 30/06/2025.
            l->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(137904);
            ui.ExpectMessage(mtError, Q("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Aborted());
            // The line stays open in the dialog after the refusal, so another asset can be chosen;
            // it has to be cancelled before leaving.
            EXPECT_EQ(l->State(), dsInsert);
            l->Cancel();
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
        // Counts the stored lines after the dialog has closed, so that a line saved in spite of
        // the message would be noticed.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301")), Q("0"));
    });
}

// 600.00 and 400.00 on an item of 1000.00 follow a new value in proportion,
// the rest on the last line, committed with the item.
TEST_F(DistribuicaoItem, RebuildingTheDistributionMovesTheLinesWithTheItemsValueAndCommits) {
    // The first line takes 600/1000 of the new value, rounded to the cent, and the last takes what
    // remains. For 1500 that is 900.00 and 600.00. For 1000.01 the first share is 600.006, rounded
    // to 600.01, which leaves 400.00; rounding each line by itself could miss the total by a cent.
    const struct {
        double valor;
        const char* linhas;
    } casos[] = {{1500, "900.00 600.00"}, {800, "480.00 320.00"}, {1000.01, "600.01 400.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::number(c.valor, 'f', 2).toStdString());
        // The lines of the case before were committed with their new amounts and use the same two
        // ids, so they have to go before Grava inserts them again.
        Run(Q("DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301"));
        NoEditor([&](Editor& e) {
            Grava(e, 137994, 137903, 600);
            Grava(e, 137995, 137903, 400);
            F(e, "VALOR_MERCADORIA")->SetAsFloat(c.valor);
            F(e, "VALOR_TOTAL")->SetAsFloat(c.valor);
            e.AtualizarDistribuicaoFinanceira();
            EXPECT_FALSE(db->InTransaction());
            EXPECT_EQ(Valor(Q("SELECT string_agg(valor::text, ' ' ORDER BY id_objeto_custo_item_entrada)"
                              " FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301")),
                      Q(c.linhas));
            // The item is saved in the same step as its lines. Were it not, the lines would add up
            // to a value that the item's row does not have.
            EXPECT_DOUBLE_EQ(Valor(Q("SELECT valor_total::text FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = ") +
                                   F(e, "SEQUENCIAL_ITEM_ENTRADA")->AsString())
                                 .toDouble(),
                             c.valor);
            TDataSet* l = e.Q_Objeto_Custo_Empenho;
            QStringList lidas;
            // Reads the amounts from the open dataset, which must show the new ones without the
            // item being reopened; otherwise a later save from this editor could bring the old
            // amounts back.
            for (l->First(); !l->Eof(); l->Next()) lidas << QString::number(L(e, "VALOR")->AsFloat(), 'f', 2);
            EXPECT_EQ(lidas.join(u' '), Q(c.linhas));
            // The item is back in edit after the commit, so the user can go on working in the same
            // editor.
            EXPECT_EQ(e.MainTable->State(), dsEdit);
        });
    }
}

// F3 in each code edit runs its search; in the cost-object edit only while its button is enabled.
TEST_F(DistribuicaoItem, F3RunsTheSearchOfItsEdit) {
    Runs(Q("UPDATE kaldo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE sequencial_categoria_entrada ="
           " (SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301)"));
    NoEditor([&](Editor& e) {
        // The editor's prorating table.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            EXPECT_TRUE(p.Query->Locate(Q("Tabela"), 137901));
            ui.robot.Click(p.B_Cancela);
        });
        // The handlers take the key by reference, so a variable is needed and the constant cannot
        // be passed directly.
        Word f3 = VK_F3;
        // Run executes the call as if it were a click and reports how it ended, so a search opened
        // from the handler is met by the script registered above.
        EXPECT_TRUE(ui.robot.Run(e.Edit2, [&] { e.Edit2KeyDown(e.Edit2, f3, TShiftState()); }).Ok());
        ui.ExpectModal<Linha>([&](Linha& g) {
            using H = void (Linha::*)(TObject*, Word&, TShiftState);
            const struct {
                const char* nome;
                TWinControl* edit;
                // A pointer to the handler lets one loop call a different method for each edit;
                // the edit itself is passed as the sender.
                H tecla;
                bool pesquisa;   // false: no search opens
            } casos[] = {
                {"account", g.DBEdit2, &Linha::DBEdit2KeyDown, true},
                {"asset", g.DBEdit4, &Linha::DBEdit4KeyDown, true},
                {"cost object, button enabled", g.DBEdit1, &Linha::DBEdit1KeyDown, true},
                {"industrial order", g.DBEditNROS, &Linha::DBEditNROSKeyDown, true},
            };
            for (const auto& c : casos) {
                SCOPED_TRACE(c.nome);
                if (c.pesquisa) ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) { ui.robot.Click(p.B_Cancela); });
                // A fresh variable for each call, since a handler that has dealt with a key may
                // change it through the reference.
                Word k = VK_F3;
                EXPECT_TRUE(ui.robot.Run(g.DBEdit3, [&] { (g.*c.tecla)(c.edit, k, TShiftState()); }).Ok());
                // The same handler with another key. No search is registered for it, so one that
                // opened here would be unexpected and fail the test.
                Word outra = VK_F2;
                EXPECT_TRUE(ui.robot.Run(g.DBEdit3, [&] { (g.*c.tecla)(c.edit, outra, TShiftState()); }).Ok());
                ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            }
            // The cost-object search is not offered while its button is disabled.
            g.b_objeto_custo->SetEnabled(false);
            Word k = VK_F3;
            EXPECT_TRUE(ui.robot.Run(g.DBEdit3, [&] { g.DBEdit1KeyDown(g.DBEdit1, k, TShiftState()); }).Ok());
            // The fleet order needs the asset first.
            ui.ExpectMessage(mtWarning, Q("É Necessário Infromar o Bem!"));
            // No asset has been set on this line, so the handler gives its message and aborts
            // before a search can open; that is why no modal is registered.
            EXPECT_TRUE(ui.robot.Run(g.DBEdit3, [&] { g.DBEdit6KeyDown(g.DBEdit6, k, TShiftState()); }).Aborted());
            // The button was disabled by the test, not by the form, so it is enabled again before
            // the dialog closes.
            g.b_objeto_custo->SetEnabled(true);
            g.MainTable->Cancel();
            ui.robot.Click(g.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.b_add_obj_custo_empenho).Ok()) << ui.Failures().join(u'\n').toStdString();
    });
}

} // namespace
