// The item editor's "Patrimônio" and "Lote Validade" tabs on the demo notes
// of company 1364 (empresa_1364_patrimonio_lote_item_entrada.sql): 137201 an
// acquisition ("A") of three scales with CIAP, 137202 a transfer ("T"),
// 137203 the return ("R") of asset 37210, 137204 soy seed in batches.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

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

// Sai expects this exact question when the editor closes with located units that do not add up to
// the purchase quantity. A change of wording in the editor has to be repeated here.
const char* const kLocalizacao = "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                                 "quantidade Compra do Item da Nota! Deseja continuar?";

// Each editor test runs its body inside NoItem, where the typed values are discarded at the end.
// What a handler or a plain SQL statement has already stored outlives the editor, so the tests
// that store rows write the demo values back themselves.
class PatrimonioItem : public ListaNotas {
protected:
    // The base rows go in first, then the two demo scripts. After that the session's user is
    // permitted to company 1364 and the session is switched to it.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1364_editor_item_entrada.sql");
        CarregaDemo("empresa_1364_patrimonio_lote_item_entrada.sql");
        // The permission is keyed by the upper-cased name of the connection's login, so the same
        // fixture works under whichever user runs the tests.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // Mirrors InsertRows: the permission is removed and the session is put back to company 1360
    // before the base class cleans up, so its teardown does not run under company 1364.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // The editor on the note's only item; the script leaves it open, the helper closes it discarding what was typed.
    void NoItem(int nota, std::function<void(Detalhe&, Editor&)> script) {
        // The script runs deep inside two clicks: B_Altera opens the note modally, and
        // b_modifica_item inside it opens the editor modally. Each expectation must therefore be
        // registered before the click that opens its window, because the click returns only after
        // the window has closed.
        Mostra();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // statements after NoItem. Clean-up written there still runs.
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            d.Estoque = 1;
            ui.ExpectModal<Editor>([&](Editor& e) {
                script(d, e);
                // A script may have closed the editor itself, so it is left here only while it is
                // still showing.
                if (e.Showing()) Sai(e);
            });
            d.Q_Item_Entrada->First();
            EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok()) << ui.Failures().join(u'\n').toStdString();
            // Closing the editor can leave the note's own dataset changed. The save question is
            // announced under that condition and answered with No, so the note is not stored
            // either.
            if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Leaves the editor without saving (the CIAP check off: a test may leave the instalments half made).
    void Sai(Editor& e) {
        e.validaBaseCiap = false;
        // The two questions are announced in the order they are answered: first the located
        // quantity against the purchase quantity, then the unsaved data. With locations of 2 + 1
        // against a purchase of 3 the first one is not expected; with 4 against 3 it is, and Yes
        // lets the close go on.
        if (e.TabSheet9->TabVisible() && e.qtde_objeto != F(e, "QUANTIDADE_CONVERSAO")->AsFloat())
            ui.ExpectConfirm(Q(kLocalizacao), mrYes);
        // An open edit or pending cached updates both count as unsaved. No discards them.
        if (e.MainTable->State() != dsBrowse || e.MainTable->UpdatesPending())
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    }
    // Several statements, one at a time.
    void Runs(const QString& sql) {
        // The split is at every semicolon, with no regard to quotes, so a statement passed here
        // must not hold one inside a text literal. Empty parts are skipped, which makes a trailing
        // semicolon harmless.
        for (const QString& c : sql.split(u';', Qt::SkipEmptyParts)) Run(c);
    }
    // Gives a field of the item row being edited. A value set through it stays in the dataset's
    // buffer until the row is posted, so SQL reads do not see it before then.
    static TField* F(Editor& e, const char* c) { return e.MainTable->FieldByName(Q(c)); }
    QString Valor(const QString& sql) { return ListaNotas::Valor(sql); }
    // Plays another workstation: a fresh connection runs the SQL and is closed again. Gives the
    // first value of a result, "ok" for a command and "<error>" for the rest, a query without rows
    // included. With several statements PQexec returns the last result, so "BEGIN; LOCK ..."
    // reports on the lock. Closing the connection rolls back an open transaction and frees that
    // lock.
    static std::string Outra(const std::string& sql) {
        PGconn* c = Connect();
        PGresult* r = PQexec(c, sql.c_str());
        const ExecStatusType s = PQresultStatus(r);
        // The value is copied into the string before PQclear, which frees the memory PQgetvalue
        // points into.
        std::string out = s == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : s == PGRES_COMMAND_OK ? "ok" : "<error>";
        PQclear(r);
        PQfinish(c);
        return out;
    }
};

TEST_F(PatrimonioItem, AssetsFollowTheOperationTheAssetDataAndTheFirstCodeUnderOneLock) {
    // Joins both counts with a slash, as in "4/3", so one comparison shows that neither assets nor
    // units were added or lost.
    const QString contagem = Q("SELECT (SELECT count(*) FROM kaldo_fis.bem) || '/' || (SELECT count(*) FROM kaldo_mat.item_entrada_bem)");
    NoItem(137201, [&](Detalhe&, Editor& e) {
        EXPECT_EQ(e.vOperacaoControlePatrimonial, Q("A"));
        const QString antes = Valor(contagem);
        // The item already has assets for three units. Asking for five leaves two to create, so
        // the calls below that create nothing are stopped by the operation or the empty data and
        // not by a lack of work.
        F(e, "QUANTIDADE_UND")->SetAsFloat(5);
        // "R" never creates; "A" without the four texts and CIAP neither.
        e.vOperacaoControlePatrimonial = Q("R");
        EXPECT_TRUE(e.GerarBem());
        e.vOperacaoControlePatrimonial = Q("A");
        for (const char* c : {"DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"}) F(e, c)->Clear();
        e.cbGerarCIAP->SetTag(0);   // the box follows the field without acting, as on show
        F(e, "GERAR_CIAP_BEM")->SetAsInteger(0);
        EXPECT_FALSE(e.cbGerarCIAP->Checked());
        EXPECT_TRUE(e.GerarBem());
        EXPECT_EQ(Valor(contagem), antes);
        // A call with nothing to create must not leave a transaction open, since that would hold
        // locks while the user goes on typing.
        EXPECT_FALSE(db->InTransaction());
        // A first code another item holds: the next free code, and the item follows it.
        F(e, "DESCRICAO_BEM")->SetAsString(Q("BALANÇA RODOVIÁRIA 80 T"));
        e.codBemNew = Q("37210");
        // Read before the call, which itself raises the highest code.
        const int proximo = Valor(Q("SELECT max(codigo_bem) + 1 FROM kaldo_fis.bem")).toInt();
        EXPECT_TRUE(e.GerarBem());
        EXPECT_EQ(F(e, "CODIGO_BEM_INICIAL")->AsInteger(), proximo);
        // Five units less the three that have an asset make two new ones. The old codes 37211 to
        // 37213 stay as they are and the new ones follow each other from the first free code.
        EXPECT_EQ(Valor(Q("SELECT string_agg(b.codigo_bem::text, ',' ORDER BY b.codigo_bem) FROM kaldo_mat.item_entrada_bem u "
                          "JOIN kaldo_fis.bem b ON b.id_bem = u.id_bem WHERE u.sequencial_item_entrada = 137201")),
                  Q("37211,37212,37213,%1,%2").arg(proximo).arg(proximo + 1));
        EXPECT_EQ(e.Q_SeriePlaca->RecordCount(), 5);
        // The lock is held to the commit: another workstation can neither code nor store meanwhile.
        EXPECT_TRUE(db->InTransaction());
        // NOWAIT makes the second connection fail at once. Without it the statement would wait for
        // a lock that this same thread holds, and the test would hang.
        EXPECT_EQ(Outra("BEGIN; LOCK TABLE kaldo_fis.bem IN EXCLUSIVE MODE NOWAIT"), "<error>");
        // Ends the transaction GerarBem left open, which frees the table lock and drops the two
        // new assets together. The counts return to their starting value.
        db->Rollback();
        EXPECT_EQ(Outra("BEGIN; LOCK TABLE kaldo_fis.bem IN EXCLUSIVE MODE NOWAIT"), "ok");
        EXPECT_EQ(Valor(contagem), antes);
        // One code per company, whoever stores it.
        EXPECT_EQ(Outra("INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, codigo_empresa) VALUES (137249, 37211, 1364)"), "<error>");
        EXPECT_EQ(Outra("INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, codigo_empresa) VALUES (137249, 37211, 1365)"), "ok");
        // The second insert was committed by its own connection, so no rollback here reaches it
        // and the row has to be deleted by hand.
        Run(Q("DELETE FROM kaldo_fis.bem WHERE id_bem = 137249"));
    });
}

// No editor is opened here. Plain updates of the item row are enough to create and remove the
// assets, so this work is done in the database and also applies to rows changed outside the form.
TEST_F(PatrimonioItem, AStoredItemWithAssetDataGetsOneAssetPerUnitCodedUpwardsFromAFreeFirstCode) {
    // The item starts with a quantity of 3 and no asset data, so storing it must not create assets
    // yet.
    Run(Q("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
          "quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario_item, valor_unitario, "
          "valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, "
          "situacao_tributaria_pis, situacao_tributaria_cofins) VALUES (137211, 137201, 136303, 136601, 3, 3, 3, 'UN', 100, 100, "
          "300, 300, 1102, '000', '49', '70', '70')"));
    // Lists the assets linked to this item as code:description in code order. Asset 502 carries no
    // item number and stays out of the list. With no assets string_agg gives NULL, which reads as
    // an empty string.
    const QString codigos = Q("SELECT string_agg(b.codigo_bem::text || ':' || b.descricao, ',' ORDER BY b.codigo_bem) FROM kaldo_fis.bem b "
                              "WHERE b.sequencial_item_entrada = 137211");
    EXPECT_EQ(Valor(codigos), QString());   // no asset data yet
    // Another workstation's asset 502 stands in the way: it is skipped.
    Run(Q("INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, codigo_empresa) VALUES (137248, 502, 1364)"));
    // Three units are coded upwards from 500. 500 and 501 are free, 502 is taken in this company,
    // so the third unit gets 503.
    Run(Q("UPDATE kaldo_mat.item_entrada SET descricao_bem = 'TRATOR', codigo_bem_inicial = '500' WHERE sequencial_item_entrada = 137211"));
    EXPECT_EQ(Valor(codigos), Q("500:TRATOR,501:TRATOR,503:TRATOR"));
    // Each of the three unit rows must point at an asset, not merely exist.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada_bem WHERE sequencial_item_entrada = 137211 AND id_bem IS NOT NULL")),
              Q("3"));
    // Fewer units: the last unit and its asset go.
    Run(Q("UPDATE kaldo_mat.item_entrada SET quantidade_und = 2 WHERE sequencial_item_entrada = 137211"));
    EXPECT_EQ(Valor(codigos), Q("500:TRATOR,501:TRATOR"));
    // The item is deleted after the assets and units that carry its number. Asset 137248 is named
    // by its own id because it belongs to no item.
    Runs(Q("DELETE FROM kaldo_fis.bem WHERE sequencial_item_entrada = 137211 OR id_bem = 137248;"
           "DELETE FROM kaldo_mat.item_entrada_bem WHERE sequencial_item_entrada = 137211;"
           "DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 137211"));
}

TEST_F(PatrimonioItem, TheFirstCodeIsRefusedOnlyWhenTheItemsCompanyHasItAndTheAssetRowTakesTheItemsData) {
    NoItem(137201, [&](Detalhe&, Editor& e) {
        // Calls the exit handler directly but under the robot, so an abort comes back as a result
        // to check instead of flying out of the script. It can be repeated without moving the
        // focus.
        auto sai = [&] { return ui.robot.Run(e.DBEdit34, [&] { e.DBEdit34Exit(e.DBEdit34); }); };
        e.DBEdit34->SetEnabled(true);   // as for an item without a first code
        // Entering it empty proposes the next free code (only a proposal).
        F(e, "CODIGO_BEM_INICIAL")->Clear();
        e.DBEdit34Enter(e.DBEdit34);
        // The proposal is the highest code plus one, and codBemNew must hold the same value, since
        // GerarBem works from it.
        EXPECT_EQ(F(e, "CODIGO_BEM_INICIAL")->AsString(), Valor(Q("SELECT max(codigo_bem) + 1 FROM kaldo_fis.bem")));
        EXPECT_EQ(e.codBemNew, F(e, "CODIGO_BEM_INICIAL")->AsString());
        // 37210 is held by asset 137201 in the item's own company, so leaving the edit gives the
        // message and aborts.
        F(e, "CODIGO_BEM_INICIAL")->SetAsString(Q("37210"));
        ui.ExpectMessage(mtInformation, Q("O Código do Bem informado já existe! Por favor verifique"));
        EXPECT_TRUE(sai().Aborted());
        // The same code in another company: taken, and the item is stored at once.
        Run(Q("UPDATE kaldo_fis.bem SET codigo_empresa = 1365 WHERE id_bem = 137201"));
        EXPECT_TRUE(sai().Ok()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(Valor(Q("SELECT codigo_bem_inicial FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 137201")), Q("37210"));
        // Storing the item must leave the row in edit again, otherwise the fields set further down
        // could not be written.
        EXPECT_EQ(e.MainTable->State(), dsEdit);
        // The asset returns to company 1364 at once, because this update is stored and closing the
        // editor would not undo it.
        Run(Q("UPDATE kaldo_fis.bem SET codigo_empresa = 1364 WHERE id_bem = 137201"));
        // The asset of the first code gets the item's data.
        F(e, "CODIGO_BEM_INICIAL")->SetAsString(Q("37211"));
        F(e, "DESCRICAO_BEM")->SetAsString(Q("BALANÇA AFERIDA"));
        F(e, "VIDA_UTIL_BEM")->SetAsFloat(12);
        e.atualizaDadosBemPatrimonio();
        // 12 is the typed life, 3000 the unit value and 360 the CIAP credit of the item. They are
        // read back from the asset row in the database.
        EXPECT_EQ(Valor(Q("SELECT descricao || '|' || vida_util || '|' || valor_aquisicao || '|' || valor_base_ciap FROM kaldo_fis.bem "
                          "WHERE codigo_bem = 37211")),
                  Q("BALANÇA AFERIDA|12|3000|360"));
        // The item's other assets are left alone: just the one carrying the first code takes the
        // new description.
        EXPECT_EQ(Valor(Q("SELECT descricao FROM kaldo_fis.bem WHERE codigo_bem = 37212")), Q("BALANÇA RODOVIÁRIA 80 T"));
        // An unknown code gives 0 instead of an exception, so callers can test for it.
        EXPECT_DOUBLE_EQ(e.buscaIdBem(99999, 1364), 0);
    });
    // The exit handler stored 37210 in the item and the update changed asset 37211, so both get
    // their demo values back once the editor is closed.
    Run(Q("UPDATE kaldo_mat.item_entrada SET codigo_bem_inicial = '37211' WHERE sequencial_item_entrada = 137201"));
    Run(Q("UPDATE kaldo_fis.bem SET descricao = 'BALANÇA RODOVIÁRIA 80 T', vida_util = 10 WHERE codigo_bem = 37211"));
}

// The life in years is 100 divided by the yearly rate. It is worked out both when the category
// brings the rate and when the rate is typed.
TEST_F(PatrimonioItem, TheCategoryRateGivesTheLifeAndLocksItAndATypedRateGivesItToo) {
    NoItem(137201, [&](Detalhe&, Editor& e) {
        // Both categories carry a rate of 10, which gives a life of 100 / 10 = 10. They differ in
        // the lock: the first disables the edit and greys it, the second leaves it open.
        struct Caso {
            int categoria;
            double taxa, vida;
            bool travados;
        } casos[] = {{137201, 10, 10, true}, {137202, 10, 10, false}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.categoria);
            F(e, "ID_CATEGORIA_BEM")->SetAsInteger(c.categoria);
            e.DBEdit22Exit(e.DBEdit22);
            EXPECT_TRUE(e.TabSheet4->TabVisible());
            EXPECT_DOUBLE_EQ(F(e, "TAXA_DEPRECIACAO_BEM")->AsFloat(), c.taxa);
            EXPECT_DOUBLE_EQ(F(e, "VIDA_UTIL_BEM")->AsFloat(), c.vida);
            EXPECT_EQ(e.DBEdit27->Enabled(), !c.travados);
            EXPECT_EQ(e.DBEdit31->Color(), c.travados ? clMenu : clWindow);
        }
        // The loop ended on category 137202, so this is its name; the check depends on the order
        // of the cases.
        EXPECT_EQ(F(e, "DESC_CATEGORIA")->AsString(), Q("Terrenos"));
        // A rate of 20 gives 100 / 20 = 5 years. A rate of 0 gives a life of 0 and must not end in
        // a division by zero.
        for (auto [taxa, vida] : {std::pair{20.0, 5.0}, std::pair{0.0, 0.0}}) {
            F(e, "TAXA_DEPRECIACAO_BEM")->SetAsFloat(taxa);
            e.DBEdit31Exit(e.DBEdit31);
            EXPECT_DOUBLE_EQ(F(e, "VIDA_UTIL_BEM")->AsFloat(), vida) << taxa;
        }
        // A category that does not depreciate hides the tab.
        F(e, "ID_CATEGORIA_BEM")->SetAsInteger(137203);
        e.DBEdit22Exit(e.DBEdit22);
        EXPECT_FALSE(e.TabSheet4->TabVisible());
    });
}

TEST_F(PatrimonioItem, TheSearchesWriteTheChosenCodeAndRunTheEditsExit) {
    NoItem(137201, [&](Detalhe&, Editor& e) {
        // The brand search: the chosen brand's code, then its key and name from the exit.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Marca"), Q("Filizola")));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(e.B_Marca).Ok()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(F(e, "CODIGO_MARCA_BEM")->AsString() + u'|' + F(e, "ID_MARCA_BEM")->AsString() + u'|' + F(e, "DESC_MARCA_BEM")->AsString(),
                  Q("20|137202|Filizola"));
        // The models offered are the brand's; F3 in the edit opens the search.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The brand chosen above limits this list, so the model search depends on the brand
            // step having run first.
            EXPECT_EQ(p.Query->RecordCount(), 1);
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.PressKey(e.DBEdit24, 114).Ok());
        EXPECT_EQ(F(e, "DESC_MODELO_BEM")->AsString(), Q("Balança Comercial"));
        // The location search, while the cost object edit is off, offers those of the item's history or of none.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            QStringList locais;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) locais << p.Query->FieldByName(Q("Local"))->AsString();
            // The names are sorted here because the check is about which locations are offered,
            // not about their order in the query.
            locais.sort();
            EXPECT_EQ(locais.join(u','), Q("Armazém Central,Doca de Expedição,Pátio 1"));
            EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
        });
        // The location button is reached through two tabs, opened in this order before the click.
        for (TTabSheet* t : {e.TabSheet5, e.TabSheet8}) EXPECT_TRUE(ui.robot.SelectTab(t).Ok());
        EXPECT_TRUE(ui.robot.Click(e.SpeedButton5).Ok()) << ui.Failures().join(u'\n').toStdString();
    });
}

TEST_F(PatrimonioItem, AReturnedAssetCopiesItsDataAndAnUnknownCodeChangesNothing) {
    NoItem(137203, [&](Detalhe&, Editor& e) {
        EXPECT_EQ(e.vOperacaoControlePatrimonial, Q("R"));
        // A return asks for the code of an existing asset, so that edit is shown and the one for
        // the first new code is hidden.
        EXPECT_TRUE(e.DBEdit29->Visible());
        EXPECT_FALSE(e.DBEdit34->Visible());
        // The fields are emptied first, so that what they hold later can only come from the exit
        // handler. The unknown code is tried while they are empty, which shows that it fills
        // nothing.
        for (const char* c : {"DESCRICAO_BEM", "DESC_MARCA_BEM", "DESC_MODELO_BEM", "ID_BEM"}) F(e, c)->Clear();
        F(e, "CODIGO_BEM")->SetAsInteger(99999);
        e.DBEdit29Exit(e.DBEdit29);   // no message either
        EXPECT_TRUE(F(e, "DESCRICAO_BEM")->IsNull());
        F(e, "CODIGO_BEM")->SetAsInteger(37210);
        e.DBEdit29Exit(e.DBEdit29);
        QStringList copia;
        for (const char* c : {"DESCRICAO_BEM", "ID_BEM", "NUMERO_SERIE_BEM", "DESC_CATEGORIA", "CODIGO_MARCA_BEM", "DESC_MARCA_BEM",
                              "CODIGO_MODELO_BEM", "DESC_MODELO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "DESC_OBJETO_CUSTO", "DESC_LOCAL",
                              "RESPONSAVEL_BEM"})
            copia << F(e, c)->AsString();
        // The values stand in the order of the names in the loop above. The 137201 here is the id
        // of the asset, not the item of the same number.
        EXPECT_EQ(copia.join(u'|'), Q("BALANÇA PLATAFORMA 3 T|137201|TL-3000-778|Máquinas e Equipamentos|10|Toledo|102|Plataforma 3 t|"
                                      "1700|Expedição de Grãos|Doca de Expedição|Bruno Lima"));
    });
}

TEST_F(PatrimonioItem, TheSerialGridKeepsItsRowsAndTheLocationTotalPassingThePurchaseQuantityErrs) {
    NoItem(137201, [&](Detalhe&, Editor& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet1).Ok());
        e.pcPatrimonio->SetActivePage(e.tsSeriePlaca);
        // Setting the active page in code does not raise the change event, so its handler is
        // called by hand.
        e.pcPatrimonioChange(e.pcPatrimonio);
        TQuery* s = e.Q_SeriePlaca;
        ASSERT_EQ(s->RecordCount(), 3);
        EXPECT_EQ(s->FieldByName(Q("SEQ"))->AsInteger(), 1);
        EXPECT_EQ(s->FieldByName(Q("CODIGO_BEM"))->AsString(), Q("37211"));
        // The grid holds one row for each unit, so rows can be edited but neither added nor
        // removed; both attempts end in EAbort.
        EXPECT_THROW(s->Insert(), EAbort);
        EXPECT_THROW(s->Delete(), EAbort);
        s->Edit();
        s->FieldByName(Q("NUMERO_SERIE"))->SetAsString(Q("TL-80-NOVA"));
        s->Post();
        // Read by SQL to show that the post wrote the serial to the table straight away, without
        // the item being saved.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada_bem WHERE sequencial_item_entrada = 137201 AND "
                          "numero_serie = 'TL-80-NOVA'")),
                  Q("1"));
        EXPECT_EQ(s->RecordCount(), 3);
        // Locations: 2 + 1 against a purchase of 3 pass; one more unit errs at every redraw.
        TcxDataSummary* soma = e.cxGrid1DBTableView1->DataController()->Summary();
        EXPECT_EQ(soma->FooterSummaryTexts(0), Q("3"));
        // The form's own total must agree with the footer, because Sai compares it with the
        // purchase quantity on closing.
        EXPECT_DOUBLE_EQ(e.qtde_objeto, 3);
        TQuery* l = e.Q_Localizacao_Bem;
        l->Edit();
        // The current row goes from 2 to 3, so the total becomes 3 + 1 = 4 against a purchase of
        // 3. The post itself is accepted and stored; the error comes from the footer.
        l->FieldByName(Q("QUANTIDADE"))->SetAsFloat(3);
        l->Post();
        EXPECT_EQ(Valor(Q("SELECT sum(quantidade) FROM kaldo_fis.localizacao_bem WHERE sequencial_item_entrada = 137201")), Q("4"));
        // Reading the footer text works out the sum, and that raises the message. It is expected
        // before each of the two reads, which shows that the error returns at every redraw and not
        // just once.
        for (int redesenho = 0; redesenho < 2; ++redesenho) {
            ui.ExpectMessage(mtError, Q("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "));
            EXPECT_EQ(soma->FooterSummaryTexts(0), Q("4"));
        }
        l->Edit();
        // Back to 2, so the total is 3 again. This restores the stored row and spares the close
        // the question about the located quantity.
        l->FieldByName(Q("QUANTIDADE"))->SetAsFloat(2);
        l->Post();
        EXPECT_EQ(soma->FooterSummaryTexts(0), Q("3"));
    });
    // The changed serial was stored at once, so the serials are written again from each unit's own
    // id.
    Run(Q("UPDATE kaldo_mat.item_entrada_bem SET numero_serie = 'TL-80-' || id_item_entrada_bem WHERE sequencial_item_entrada = 137201"));
}

TEST_F(PatrimonioItem, TickingCiapSetsTheCountByOperationAndUntickingByHandDeletesTheInstalments) {
    const QString parcelas = Q("SELECT count(*) FROM kaldo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = %1");
    NoItem(137202, [&](Detalhe&, Editor& e) {
        // Shown ticked: nothing deleted, the count (a transfer's) visible.
        EXPECT_EQ(Valor(parcelas.arg(137202)), Q("10"));
        EXPECT_TRUE(e.cbNumeroParcela->Visible());
        // A tag of 1 means that a click on the box acts. With 0 the box merely follows the field,
        // as while the form is being shown.
        EXPECT_EQ(e.cbGerarCIAP->Tag(), 1);
        struct Caso {
            const char* operacao;
            bool contagem;
            const char* parcelas;
        } casos[] = {{"A", false, "48"}, {"T", true, ""}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.operacao);
            e.vOperacaoControlePatrimonial = Q(c.operacao);
            F(e, "GERAR_CIAP_BEM")->SetAsInteger(1);
            e.cbGerarCIAPClick(e.cbGerarCIAP);
            EXPECT_EQ(e.cbNumeroParcela->Visible(), c.contagem);
            EXPECT_EQ(e.edtValorParcela->Visible(), c.contagem);
            EXPECT_TRUE(e.DBValorCredito->Visible());
            EXPECT_EQ(F(e, "NUMERO_PARCELA_CIAP_BEM")->AsString(), Q(c.parcelas));
        }
        // Ticking the box changes the item's fields but leaves the stored instalments alone;
        // unticking is what deletes them.
        EXPECT_EQ(Valor(parcelas.arg(137202)), Q("10"));
        // Unticked by the user: zeroed, stored and the instalments deleted.
        EXPECT_TRUE(ui.robot.Check(e.cbGerarCIAP, false).Ok()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(Valor(parcelas.arg(137202)), Q("0"));
        EXPECT_EQ(Valor(Q("SELECT gerar_ciap_bem || '|' || valor_base_ciap_bem || '|' || numero_parcela_ciap_bem FROM kaldo_mat.item_entrada "
                          "WHERE sequencial_item_entrada = 137202")),
                  Q("0|0|0"));
        EXPECT_FALSE(e.DBValorCredito->Visible());
        EXPECT_FALSE(e.cxgCiap->Enabled());
    });
    // Committed at once: leaving the editor without saving does not bring them back.
    EXPECT_EQ(Valor(parcelas.arg(137202)), Q("0"));
    // Rebuilds the demo state: the item's fields first, then ten instalments of 48.00, which make
    // up the credit of 480.00.
    Runs(Q("UPDATE kaldo_mat.item_entrada SET gerar_ciap_bem = 1, valor_base_ciap_bem = 480, numero_parcela_ciap_bem = 10 "
           "WHERE sequencial_item_entrada = 137202;"
           "SELECT kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(137202, 10, 480.00, 48.00)"));
}

TEST_F(PatrimonioItem, GeneratingInstalmentsSplitsTheCreditAndTheCheckComparesAtFourDecimals) {
    // Gives count, smallest, largest and total instalment in one text, so a difference left to the
    // last instalment shows up.
    const QString parcelas = Q("SELECT count(*) || '|' || min(valor) || '|' || max(valor) || '|' || sum(valor) FROM "
                               "kaldo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = %1");
    NoItem(137201, [&](Detalhe&, Editor& e) {
        // An acquisition: 1,000.00 over 48, the package gets 20.8333...
        F(e, "VALOR_BASE_CIAP_BEM")->SetAsFloat(1000);
        // An instalment value of 0 means it is to be worked out as credit divided by count. A
        // value other than 0 is used as typed.
        e.SetValorParcela(0);
        EXPECT_TRUE(ui.robot.Click(e.bGerarParcelas).Ok()) << ui.Failures().join(u'\n').toStdString();
        // 1000 / 48 is cut to 20.8333. 47 of these make 979.1651, and the last instalment takes
        // the remaining 20.8349, so the total is exactly the credit.
        EXPECT_EQ(Valor(parcelas.arg(137201)), Q("48|20.8333|20.8349|1000.0000"));
        EXPECT_EQ(e.Q_CiapBem->RecordCount(), 48);
        EXPECT_EQ(e.Q_CiapBem->FieldByName(Q("MES"))->AsString().size(), 2);
        // Switches the check on for the calls below; Sai switches it off again before closing.
        e.validaBaseCiap = true;
        EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
        // Sums compared at 4 decimals.
        struct Caso {
            double credito;
            bool passa;
        } casos[] = {{1000.00001, true}, {1000.0001, false}};
        // 1000.00001 rounds to 1000.0000 and matches the sum, while 1000.0001 differs in the
        // fourth decimal and is refused. The message prints two decimals, so it shows the same
        // amount on both sides.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.credito);
            F(e, "VALOR_BASE_CIAP_BEM")->SetAsFloat(c.credito);
            if (!c.passa)
                ui.ExpectMessage(mtInformation, Q("A Soma das parcelas do CIAP (R$ 1.000,00) não confere com o valor do Crédito (R$ "
                                                  "1.000,00). \rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"));
            EXPECT_EQ(e.validaSomaParcelaCIAPBem(), c.passa);
        }
        // "R" and items without asset control always pass.
        e.vOperacaoControlePatrimonial = Q("R");
        // The credit is still the 1000.0001 that was just refused, so passing here is due to the
        // operation, and further down to the item having no asset control.
        EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
        e.vOperacaoControlePatrimonial = Q("A");
        e.controle_patrimonial = 0;
        EXPECT_TRUE(e.validaSomaParcelaCIAPBem());
        e.controle_patrimonial = 1;
        // A credit not below the unit value is refused before anything is stored.
        F(e, "VALOR_BASE_CIAP_BEM")->SetAsFloat(3000);
        ui.ExpectMessage(mtError, Q("ATENÇÃO! O valor ICMS unitário do CIAP 3.000,00 (Aba Patrimônio) deve ser menor que o valor unitário "
                                    "do item 3.000,00"));
        EXPECT_TRUE(ui.robot.Click(e.bGerarParcelas).Aborted());
        EXPECT_EQ(Valor(parcelas.arg(137201)), Q("48|20.8333|20.8349|1000.0000"));
    });
    NoItem(137202, [&](Detalhe&, Editor& e) {
        // A transfer with 48 chosen shows 20.833; a typed value is kept, 0 becomes credit / count.
        F(e, "VALOR_BASE_CIAP_BEM")->SetAsFloat(1000);
        EXPECT_TRUE(ui.robot.Select(e.cbNumeroParcela, 48).Ok());
        // 1000 / 48 = 20.8333, shown with three decimals and a decimal comma.
        EXPECT_EQ(e.edtValorParcela->Text(), Q("20,833"));
        EXPECT_TRUE(ui.robot.Select(e.cbNumeroParcela, 10).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(e.edtValorParcela, Q("90")).Ok());
        EXPECT_TRUE(ui.robot.Click(e.bGerarParcelas).Ok()) << ui.Failures().join(u'\n').toStdString();
        // The typed 90 is used for nine instalments, 810 in all. The last one takes the remaining
        // 190, so the total is still 1000.
        EXPECT_EQ(Valor(parcelas.arg(137202)), Q("10|90.0000|190.0000|1000.0000"));
        e.SetValorParcela(0);
        EXPECT_TRUE(ui.robot.Click(e.bGerarParcelas).Ok());
        EXPECT_EQ(Valor(parcelas.arg(137202)), Q("10|100.0000|100.0000|1000.0000"));
        EXPECT_EQ(e.edtValorParcela->Text(), Q("100,000"));   // the edit shows the value it replaced
        // The item was stored with its post events parked; they are back, the row in edit.
        EXPECT_TRUE(static_cast<bool>(e.MainTable->BeforePost));
        EXPECT_EQ(e.MainTable->State(), dsEdit);
        // A posted instalment value is written at once.
        ASSERT_EQ(e.Q_CiapBem->State(), dsEdit);
        e.Q_CiapBem->FieldByName(Q("VALOR"))->SetAsFloat(150);
        e.Q_CiapBem->Post();
        // Nine instalments of 100 and one of 150 make 1050. The post does not compare this with
        // the credit of 1000; that is left to validaSomaParcelaCIAPBem. The 150 prints without
        // decimals because the database keeps the scale it was written with.
        EXPECT_EQ(Valor(parcelas.arg(137202)), Q("10|100.0000|150|1050.0000"));
        // Missing count or credit.
        EXPECT_TRUE(ui.robot.Select(e.cbNumeroParcela, 0).Ok());
        ui.ExpectMessage(mtError, Q("O número de parcelas do CIAP deve ser informado. Por favor verifique!"));
        EXPECT_TRUE(ui.robot.Click(e.bGerarParcelas).Aborted());
        // The count is valid again, so the next refusal can only come from the credit of 0.
        EXPECT_TRUE(ui.robot.Select(e.cbNumeroParcela, 10).Ok());
        F(e, "VALOR_BASE_CIAP_BEM")->SetAsFloat(0);
        ui.ExpectMessage(mtError, Q("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"));
        EXPECT_TRUE(ui.robot.Click(e.bGerarParcelas).Aborted());
        // The instalment values: editable on a transfer, not on a closed note.
        e.pcPatrimonio->SetActivePage(e.tsCiap);
        e.pcPatrimonioChange(e.pcPatrimonio);
        EXPECT_TRUE(e.cxgCiapDBTv1VALOR->Options()->Editing());
        e.Cabecalho->FieldByName(Q("SITUACAO"))->SetAsString(Q("F"));
        e.pcPatrimonioChange(e.pcPatrimonio);
        EXPECT_FALSE(e.cxgCiapDBTv1VALOR->Options()->Editing());
        // The status was changed in the open note's dataset to play a closed note. It is set back
        // so that the rest of the close sees an open one.
        e.Cabecalho->FieldByName(Q("SITUACAO"))->SetAsString(Q("A"));
    });
    // Both items get their demo credit and count back, and their instalments are made again: 48 of
    // 7.50 are 360.00 and 10 of 48.00 are 480.00.
    Runs(Q("UPDATE kaldo_mat.item_entrada SET valor_base_ciap_bem = 360, numero_parcela_ciap_bem = 48 WHERE sequencial_item_entrada = 137201;"
           "UPDATE kaldo_mat.item_entrada SET valor_base_ciap_bem = 480, numero_parcela_ciap_bem = 10 WHERE sequencial_item_entrada = 137202;"
           "SELECT kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(137201, 48, 360.00, 7.5);"
           "SELECT kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(137202, 10, 480.00, 48.00)"));
}

} // namespace

namespace {

// The seed note's batches: its own of 5 bags and 2 bags moved from the stock note.
TEST_F(PatrimonioItem, BatchesAreAddedUncheckedCheckedAfterModifyAndTotalledInStockUnits) {
    // Lists the item's own batches as product:quantity:maker's batch in the order they were added.
    // A NULL in the concatenation would drop the whole entry from string_agg, so a missing
    // quantity reads 0 and a missing batch "-". The batch moved from the stock note belongs to
    // another item and does not appear here.
    const QString lotes = Q("SELECT string_agg(sequencial_produto || ':' || COALESCE(quantidade, 0) || ':' || "
                            "COALESCE(numero_lote_fabrica, '-'), ',' ORDER BY id_lote_validade) FROM kaldo_mat.lote_validade "
                            "WHERE sequencial_item_entrada = 137204");
    NoItem(137204, [&](Detalhe&, Editor& e) {
        // The server's clock, fixed for the session (once the list has read its dates).
        Run(Q("SELECT set_config('kaldo.data_hora_servidor', '2026-06-10 10:00:00', false)"));
        TQuery* l = e.Q_LoteValidade;
        EXPECT_TRUE(e.TabLoteValidade->TabVisible());
        QStringList linhas;
        for (l->First(); !l->Eof(); l->Next())
            linhas << l->FieldByName(Q("ID_LOTE_VALIDADE"))->AsString() + u':' + l->FieldByName(Q("QUANTIDADE"))->AsString();
        EXPECT_EQ(linhas.join(u','), Q("137201:5,137202:2"));   // the moved batch with the moved quantity
        // 5 bags and 2 moved bags are 7; at 40 stock units a bag they make 280.
        EXPECT_EQ(e.Q_TotalLote->FieldByName(Q("QUANTIDADE"))->AsFloat(), 280);
        EXPECT_EQ(e.Q_TotalLote->FieldByName(Q("QUANTIDADE"))->DisplayText(), Q("280,000"));
        // No insert while the tag is 0.
        l->SetTag(0);
        // Rows are meant to come in through "Adiciona", which sets the tag; an insert started from
        // the grid itself ends in EAbort.
        EXPECT_THROW(l->Insert(), EAbort);
        // "Adiciona": a kilo product in the material's unit and a bag: only the bag is offered.
        EXPECT_DOUBLE_EQ(e.contaProdutosUnidadeMaterial(), 2);
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            QStringList oferta;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) oferta << p.Query->Fields()[0]->AsString();
            EXPECT_EQ(oferta, QStringList{Q("137202")});
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(e.b_AdicionaLote).Ok()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(l->Tag(), 1);
        // The new row is already stored before anything is typed in it, with its product but
        // neither quantity nor maker's batch.
        EXPECT_EQ(Valor(lotes), Q("137202:5:SJ-2026-114,137202:0:-"));
        EXPECT_EQ(e.DBGrid2->SelectedIndex(), 4);
        // Right after "Adiciona" the row posts without the checks.
        ASSERT_TRUE(l->Locate(Q("QUANTIDADE"), 0));
        if (l->State() != dsEdit) l->Edit();
        l->FieldByName(Q("QUANTIDADE"))->SetAsFloat(1);
        l->Post();
        EXPECT_EQ(Valor(lotes), Q("137202:5:SJ-2026-114,137202:1:-"));
        // After "Modifica" it is checked: a validity of today is refused, tomorrow taken.
        EXPECT_TRUE(ui.robot.Click(e.b_ModificaLote).Ok());
        l->FieldByName(Q("NUMERO_LOTE_FABRICA"))->SetAsString(Q("SJ-2026-200"));
        l->FieldByName(Q("DATA_VALIDADE"))->SetAsDateTime(EncodeDate(2026, 6, 10));
        ui.ExpectMessage(mtError, Q("Data de Validade tem que ser maior que a Data Atual !"));
        // The abort keeps the row in edit, so the date can be corrected and posted again below.
        EXPECT_THROW(l->Post(), EAbort);
        EXPECT_EQ(e.DBGrid2->SelectedIndex(), 5);
        l->FieldByName(Q("DATA_VALIDADE"))->SetAsDateTime(EncodeDate(2026, 6, 11));
        l->Post();
        EXPECT_EQ(Valor(lotes), Q("137202:5:SJ-2026-114,137202:1:SJ-2026-200"));
        // A total over the item's quantity errs, and the batch stays stored.
        l->Edit();
        // 5 + 2 + 4 = 11 bags at 40 make 440, which is more than the note has.
        l->FieldByName(Q("QUANTIDADE"))->SetAsFloat(4);
        ui.ExpectMessage(mtError, Q("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"));
        EXPECT_THROW(l->Post(), EAbort);
        // The total is checked after the row has been written, so EAbort here does not mean that
        // nothing was stored. The total of 440 includes the refused quantity.
        EXPECT_EQ(Valor(lotes), Q("137202:5:SJ-2026-114,137202:4:SJ-2026-200"));
        EXPECT_EQ(e.Q_TotalLote->FieldByName(Q("QUANTIDADE"))->AsFloat(), 440);
        // A row without product leaves when its maker's batch column is left.
        l->Append();
        // The grid is placed on column 6 first, so that the move to 7 counts as leaving it. That
        // move aborts and removes the empty row, which leaves three: the item's own batch, the
        // moved one and the added one.
        e.DBGrid2->SetSelectedIndex(6);
        EXPECT_TRUE(ui.robot.Run(e.DBGrid2, [&] { e.DBGrid2->SetSelectedIndex(7); }).Aborted());
        EXPECT_EQ(l->RecordCount(), 3);
        // Deleted on confirmation; the total follows.
        ASSERT_TRUE(l->Locate(Q("NUMERO_LOTE_FABRICA"), Q("SJ-2026-200")));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.b_ExcluiLote).Ok());
        EXPECT_EQ(Valor(lotes), Q("137202:5:SJ-2026-114"));
        EXPECT_EQ(e.Q_TotalLote->FieldByName(Q("QUANTIDADE"))->AsFloat(), 280);
        F(e, "QUANTIDADE_UND")->SetAsFloat(280);   // the close wants the total
        // The fixed clock was set for the whole session, not for one transaction, so it has to be
        // cleared here or later statements would still see that date.
        Run(Q("SELECT set_config('kaldo.data_hora_servidor', '', false)"));
    });
}

} // namespace

namespace {

TEST_F(PatrimonioItem, ScreenshotsOfTheAssetCiapAndBatchTabs) {
    // An unset variable reads as an empty text, and the test is skipped before any window is
    // opened.
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada-patrimonio-bem)";
    QDir().mkpath(dir);
    // Takes the picture of the editor as it stands, so the wanted tab must be selected before each
    // call. A file that cannot be written fails the test.
    auto foto = [&](Editor& e, const char* arquivo) { EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + u'/' + Q(arquivo))); };
    NoItem(137201, [&](Detalhe&, Editor& e) {
        // The outer tab comes first: the serial and CIAP pages lie inside it.
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet1).Ok());
        EXPECT_TRUE(ui.robot.SelectTab(e.tsSeriePlaca).Ok());
        foto(e, "item_entrada_patrimonio_bem.png");
        EXPECT_TRUE(ui.robot.SelectTab(e.tsCiap).Ok());
        foto(e, "item_entrada_ciap.png");
    });
    NoItem(137204, [&](Detalhe&, Editor& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.TabLoteValidade).Ok());
        foto(e, "item_entrada_lote.png");
        F(e, "QUANTIDADE_UND")->SetAsFloat(280);   // the close wants the total
    });
}

} // namespace
