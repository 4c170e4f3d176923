// The documents an incoming note refers to, on the detail screen's tab and
// the referenced-documents dialog, on the demo of company 1510: the type
// lock and rule, the grid's rows, the incoming and outgoing pages with their
// look-ups, the checks before a relation is stored and the modify command.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Fixture on top of ListaNotas for the tests of an incoming note's related documents. InsertRows
// puts the relations in a known state, Abre runs a script inside the open detail screen, and two
// readers compare results: Relacoes reads what the database stores, Linhas what the screen's
// dataset shows. Tests use both because the dialog stores relations at once, outside the screen's
// own save, so the two can be checked separately.
class DocumentosRelacionados : public ListaNotas {
protected:
    // The base rows and the two demo scripts come first because the statements after them change
    // rows by fixed keys. An UPDATE on a key that is not there changes nothing and reports no
    // error, so a wrong order would show up only later, as odd expectations in the tests.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1510_documentos_relacionados.sql");
        CarregaDemo("empresa_1510_notas_produtor_cte.sql");
        // Every test starts from the demo's relations.
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada BETWEEN 151001 AND 151099"));
        // Covers three kinds: outgoing notes ('S'), incoming notes with shares ('E') and a
        // document that was not found ('I'). Note 151004 gets shares of 600 and 400, together its
        // full value of 1000. The 'I' row points to no note at all, so its model, series, number
        // and key stand in the relation itself. Notes 151003 and 151006 get no relation, which the
        // tests of a free type rely on.
        Run(Q(R"(INSERT INTO kaldo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,
                   nota_entrada_relacionada, nota_saida_relacionada, valor_rateio, sequencial_romaneio, modelo, serie,
                   numero_documento, data_emissao, chave_acesso)
                 VALUES (151001, 151002, 'S', NULL, 151001, 0, 151001, NULL, NULL, NULL, NULL, NULL),
                        (151002, 151001, 'S', NULL, 151002, 0, 151001, NULL, NULL, NULL, NULL, NULL),
                        (151003, 151001, 'S', NULL, 151003, 0, 151001, NULL, NULL, NULL, NULL, NULL),
                        (151004, 151004, 'E', 151005, NULL, 600.00, NULL, NULL, NULL, NULL, NULL, NULL),
                        (151005, 151004, 'E', 151006, NULL, 400.00, NULL, NULL, NULL, NULL, NULL, NULL),
                        (151006, 151007, 'I', NULL, NULL, 0, NULL, 'NFE', '3', 4471, NULL,
                         '41261299999999000199550030000044711000044719'))"));
        // CT-e 151003 is held by note 151005 from the start. That is why the CT-e search on note
        // 151013 is expected to offer only 151001 and 151002, and why typing 151003 there changes
        // nothing.
        Run(Q("INSERT INTO kaldo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, id_cte,"
              " valor_rateio) VALUES (151010, 151005, 'C', 151003, 0)"));
        // The first CASE branch that matches decides: 151002 gives 'NS', 151011 'RG', 151012 'NP',
        // 151013 'CT', and the rest, such as 151004 and 151007, 'NE'. The type selects the page
        // the dialog opens on, so a test chooses its page by choosing its note. Only 151004 is
        // apportioned by hand.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET rateio_manual = CASE WHEN sequencial_nota_entrada = 151004 THEN 1 ELSE 0 END,"
              " tipo_documentos_relacionados = CASE WHEN sequencial_nota_entrada <= 151003 THEN 'NS'"
              " WHEN sequencial_nota_entrada = 151011 THEN 'RG' WHEN sequencial_nota_entrada = 151012 THEN 'NP'"
              " WHEN sequencial_nota_entrada = 151013 THEN 'CT' ELSE 'NE' END"
              " WHERE sequencial_nota_entrada BETWEEN 151001 AND 151099"));
        // Set again before every test because the test of the freight column switches it to 0 in
        // one of its cases. The freight column of 'NS' notes is shown only while this is 1.
        Run(Q("UPDATE kaldo_ven.parametros SET fechamento_frete_faturamento = 1 WHERE codigo_empresa = 1510"));
        // The permission row is written for the database user of this session, in upper case, and
        // the call after it makes 1510 the current company. Both are undone in TearDown.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1510)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1510)"));
    }
    // Undoes this class's own set-up before the base's. The current company belongs to the session
    // and not to a row, so deleting rows would not bring it back: it has to be set to 1360 by a
    // call. The DELETE goes by company alone and so removes the permission rows of 1510 for any
    // user.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1510"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // A header field of the note that is open. The detail screen works on the list form's dataset,
    // so a value set here is what the screen's rules read, and a value the screen sets can be read
    // here before anything is saved.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // An existing note with its related-documents tab selected; the screen
    // is left without saving.
    void Abre(int chave, std::function<void(Detalhe&)> script) {
        // The list has to be shown first, since its dataset is searched next and the change button
        // acts on the row that is current then. A failed ASSERT leaves only Abre, not the test
        // that called it, so the lines after the call still run.
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // The script is registered before the click because the click does not return until the
        // modal screen closes; the script runs during it. The same holds for the dialogs, messages
        // and questions the tests announce before a click.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            EXPECT_TRUE(d.tsDocumentosRelacionados->TabVisible());
            d.PageControl1->SetActivePage(d.tsDocumentosRelacionados);
            // The handler is called directly, so the rules tied to selecting the tab have run
            // before the script starts, whether or not setting the page from code raises the
            // event.
            d.PageControl1Change(&d);
            script(d);
            // Whatever the script changed on the header is not kept.
            TDataSet* n = form->Q_Nota_Entrada;
            if (n->State() == dsEdit || n->State() == dsInsert) n->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The stored relations of a note: type, incoming, outgoing, load list, apportioned.
    QString Relacoes(int nota) {
        // concat_ws drops nulls, so the COALESCE calls keep five parts in place: an incoming
        // relation reads 'E|151005|-|-|600.00'. Nulls sort last, which puts the 'I' row of 151007
        // behind an 'E' row. A null share prints as 0.00 and cannot be told from a stored 0. With
        // no rows string_agg gives NULL, which the tests compare with an empty QString.
        return Valor(Q("SELECT string_agg(concat_ws('|', COALESCE(tipo, '-'), COALESCE(nota_entrada_relacionada::text, '-'),"
                       " COALESCE(nota_saida_relacionada::text, '-'), COALESCE(sequencial_romaneio::text, '-'),"
                       " to_char(COALESCE(valor_rateio, 0), 'FM9990.00')), ';' ORDER BY nota_saida_relacionada,"
                       " nota_entrada_relacionada, id_nota_entrada_documentos) FROM kaldo_mat.nota_entrada_documentos"
                       " WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
    // The grid's rows: tipo, especie, serie, numero, cliente, valor, frete, romaneio, rateio.
    static QString Linhas(TDataSet* ds) {
        // Reads the rows in the dataset's own order, one line for each, through AsString: a null
        // becomes an empty part and decimals use the comma, as in '45,5'. The loop leaves the
        // cursor at the end, so a script that needs a certain row must locate it afterwards.
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList c;
            for (const char* nome : {"TIPO", "ESPECIE", "SERIE", "NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "VALOR_TOTAL",
                                     "VALOR_FRETE", "SEQUENCIAL_ROMANEIO", "VALOR_RATEIO"})
                c << ds->FieldByName(Q(nome))->AsString();
            r << c.join(u'|');
        }
        return r.join(u'\n');
    }
    // A field of the relation being edited. The dialog's MainTable is the detail screen's
    // q_DocumentosRelacionados itself, so writing here changes the row that the detail's
    // BeforePost handler will check.
    static TField* Linha(Dialogo& g, const char* nome) { return g.MainTable->FieldByName(Q(nome)); }
    // A day counted from today, as the screens print it. Expected dates are written this way, for
    // example Dia(-5) for the entry date of note 9105, so the tests do not depend on the day they
    // run.
    static QString Dia(int dias) { return QDate::currentDate().addDays(dias).toString(Q("dd/MM/yyyy")); }
};

// Follows three kinds of relation into the grid. For outgoing and incoming ones the columns come
// from the related note; for the 'I' kind there is none, and client, value and freight stay empty
// or 0. The stored load list of 8103 is 151001, yet its row shows 151002.
TEST_F(DocumentosRelacionados, TheGridShowsEachKindFromItsDocumentAndNothingIsTypedIntoIt) {
    struct Caso {
        int nota;
        const char* linhas;
    } casos[] = {
        // The load list's notes with their orders' freight; the child's note under the master load list.
        {151001, "Saída|NFE|1|8102|Mercado Central Ltda|2200|80|151001|0\n"
                 "Saída|NFE|1|8103|Mercado Central Ltda|1800|45,5|151002|0"},
        {151004, "Entrada|NFE|1|9105|Madeiras Sul Ltda|600|0|<>|600\n"
                 "Entrada|NFE|1|9106|Madeiras Sul Ltda|400|0|<>|400"},
        {151007, "Inconsistência|NFE|3|4471||0|0|<>|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre(c.nota, [&](Detalhe& d) {
            // The marker '<>' stands for an empty column and is taken out before comparing, so
            // '0|<>|600' becomes '0||600': freight 0, no load list, share 600.
            EXPECT_EQ(Linhas(d.q_DocumentosRelacionados), Q(c.linhas).replace(Q("<>"), QString()));
            EXPECT_FALSE(d.view_DocRelacionados->OptionsData()->Editing());
            EXPECT_FALSE(d.view_DocRelacionadosVALOR_FRETE->Options()->Editing());
            EXPECT_TRUE(d.PossuiDocumentosRelacionados());
        });
    }
    // The XML's document names its own model and key.
    Abre(151007, [&](Detalhe& d) {
        // The key asserted here is the one InsertRows wrote into the relation. It can only come
        // from there, as this row refers to no stored note; the supplier column carries a fixed
        // text saying so.
        EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName(Q("CHAVE_ACESSO"))->AsString(),
                  Q("41261299999999000199550030000044711000044719"));
        EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName(Q("DESCRICAO_FORNECEDOR"))->AsString(), Q("nfe não encontrada"));
    });
}

// Two notes show the two sides. 151004 has relations and a manual apportionment, so type and check
// box are both locked. 151002 has one relation, and deleting it must free the type and also run
// the rule that a type other than 'NE' has no manual apportionment.
TEST_F(DocumentosRelacionados, RelationsLockTheTypeAndDeletingTheLastFreesItAndRunsTheTypeRule) {
    // Apportioned by hand with relations: both locked, the apportionment shown.
    Abre(151004, [&](Detalhe& d) {
        EXPECT_FALSE(d.dbcomboTipo->Enabled());
        EXPECT_FALSE(d.checkRateioManual->Enabled());
        EXPECT_TRUE(d.view_DocRelacionadosVALOR_RATEIO->Visible());
        EXPECT_FALSE(d.view_DocRelacionadosVALOR_FRETE->Visible());
        EXPECT_TRUE(d.view_DocRelacionadosDataEntrada->Visible());
        EXPECT_FALSE(d.view_DocRelacionadosDataEmissao->Visible());
    });
    // A freight note of type "NS" with one relation, once marked apportioned.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET rateio_manual = 1 WHERE sequencial_nota_entrada = 151002"));
    Abre(151002, [&](Detalhe& d) {
        EXPECT_FALSE(d.dbcomboTipo->Enabled());
        EXPECT_TRUE(d.view_DocRelacionadosVALOR_FRETE->Visible());
        // "No" keeps it.
        ui.ExpectConfirm(Q("Confirma exclusão do registro?"), mrNo);
        ui.robot.Click(d.b_delDocumentosRelacionados);
        EXPECT_EQ(Relacoes(151002), Q("S|-|151001|151001|0.00"));
        ui.ExpectConfirm(Q("Confirma exclusão do registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_delDocumentosRelacionados).Ok());
        // Gone at once, outside the screen's save.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151002")),
                  Q("0"));
        EXPECT_TRUE(d.q_DocumentosRelacionados->IsEmpty());
        EXPECT_TRUE(d.dbcomboTipo->Enabled());
        EXPECT_FALSE(d.checkRateioManual->Visible());
        // Read from the open header row, where the rule changed 1 to 0. Abre cancels that edit
        // afterwards, so unlike the deletion this change does not reach the database.
        EXPECT_EQ(Campo("RATEIO_MANUAL")->AsInteger(), 0);
        EXPECT_FALSE(d.PossuiDocumentosRelacionados());
    });
}

TEST_F(DocumentosRelacionados, TheCategoryDecidesWhetherRelationsAreTypedByHand) {
    struct Caso {
        const char* manual;
        bool livre;
    };
    // Null is tried beside '0' because both must lock: only '1' allows typing. All three buttons
    // are expected to follow the category alike, though 151004 has relations that could be changed
    // or deleted.
    for (const Caso& k : {Caso{"1", true}, Caso{"0", false}, Caso{nullptr, false}}) {
        SCOPED_TRACE(k.manual ? k.manual : "null");
        // The quotes are part of the argument and not of the statement. So '1' goes in as a text
        // and a null pointer as the bare word NULL; quoting it in the statement would store the
        // four letters instead.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET permitir_digitacao_manual = %1 WHERE sequencial_categoria_entrada = 151002")
                .arg(k.manual ? Q("'%1'").arg(Q(k.manual)) : Q("NULL")));
        Abre(151004, [&](Detalhe& d) {
            EXPECT_EQ(d.b_addDocumentosRelacionados->Enabled(), k.livre);
            EXPECT_EQ(d.B_modificaRef->Enabled(), k.livre);
            EXPECT_EQ(d.b_delDocumentosRelacionados->Enabled(), k.livre);
        });
    }
    // The last case leaves the category at NULL, which locks the buttons. It is put back to '1',
    // since the tests that add relations need buttons that can be clicked.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET permitir_digitacao_manual = '1' WHERE sequencial_categoria_entrada = 151002"));
}

// The situation and the category decide first: a closed or cancelled note,
// or one whose category forbids typing relations, keeps the type and the
// apportionment locked with and without relations (151004 has two, 151006
// none), by the show's rules and when the tab is selected; an open note
// without relations frees both. (The list lists neither closed nor
// cancelled notes for change: the row's situation is set on the open screen.)
TEST_F(DocumentosRelacionados, TheSituationAndTheCategoryLockTheTypeWhateverTheRelations) {
    // Four situations, tried on a note with relations and on one without. The pair matters: on
    // 151004 the relations alone would lock the type, so only 151006 shows that situation or
    // category locks it too. Just one case of the eight ends up free.
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* manual;
        int nota;
        bool livre;
    } casos[] = {{"closed", "F", "1", 151004, false},     {"closed", "F", "1", 151006, false},
                 {"cancelled", "C", "1", 151004, false},  {"cancelled", "C", "1", 151006, false},
                 {"forbidding", "A", "0", 151004, false}, {"forbidding", "A", "0", 151006, false},
                 {"open", "A", "1", 151004, false},       {"open", "A", "1", 151006, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nome << " " << c.nota);
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET permitir_digitacao_manual = '%1' WHERE sequencial_categoria_entrada = 151002")
                .arg(Q(c.manual)));
        Abre(c.nota, [&](Detalhe& d) {
            TDataSet* n = form->Q_Nota_Entrada;
            // A field can only be written while its dataset is in edit or insert, so Edit is
            // called unless the screen has already done so. The new situation stays in the open
            // row and Abre cancels it.
            if (n->State() != dsEdit) n->Edit();
            Campo("SITUACAO")->SetAsString(Q(c.situacao));
            // The screen applied its rules on opening, while the note still had its old situation.
            // They are run again by hand so that they see the one just set.
            d.AplicaRegrasDocumentosRelacionados();
            EXPECT_EQ(d.dbcomboTipo->Enabled(), c.livre);
            // In this table the only free case is 151006, so combo and check box give the same
            // answer. The extra condition matters once a free case on another note is added: its
            // check box would still be expected to be locked.
            EXPECT_EQ(d.checkRateioManual->Enabled(), c.livre && c.nota == 151006);
            // Selected again: the tab only ever locks.
            d.PageControl1Change(&d);
            // The same expectations hold after the second selection. A locked control must not be
            // opened by it, and the one free case must stay free.
            EXPECT_EQ(d.dbcomboTipo->Enabled(), c.livre);
            EXPECT_EQ(d.checkRateioManual->Enabled(), c.livre && c.nota == 151006);
        });
    }
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET permitir_digitacao_manual = '1' WHERE sequencial_categoria_entrada = 151002"));
}

// A type other than "NE" sets the apportionment to 0, also when it was empty.
TEST_F(DocumentosRelacionados, ATypeOtherThanIncomingNotesSetsAnEmptyApportionmentToZero) {
    // Note 151006 is used because it has no relations: its type is open to change, and without
    // that the close-up of the combo could not be reached by a user.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET rateio_manual = NULL WHERE sequencial_nota_entrada = 151006"));
    Abre(151006, [&](Detalhe& d) {
        ASSERT_TRUE(d.dbcomboTipo->Enabled());
        TDataSet* n = form->Q_Nota_Entrada;
        if (n->State() != dsEdit) n->Edit();
        Campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString(Q("NS"));
        // Makes sure that the flag is still null before the handler runs. Otherwise setting the
        // type could already have filled it, and the 0 found afterwards would prove nothing about
        // the close-up.
        ASSERT_TRUE(Campo("RATEIO_MANUAL")->IsNull());
        // Setting the field does not operate the combo, so its close-up handler is called
        // directly. The check after it looks at IsNull first, since AsInteger reads a null as 0 as
        // well.
        d.dbcomboTipoCloseUp(d.dbcomboTipo);
        EXPECT_FALSE(Campo("RATEIO_MANUAL")->IsNull());
        EXPECT_EQ(Campo("RATEIO_MANUAL")->AsInteger(), 0);
        EXPECT_FALSE(d.checkRateioManual->Visible());
    });
    // The NULL was written to the database, while the 0 set by the screen was only in the
    // cancelled edit, so the stored value has to be put back here.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET rateio_manual = 0 WHERE sequencial_nota_entrada = 151006"));
}

// The freight column needs three things together: type 'NS', a freight note and a company with the
// parameter at 1. The first case has them all, and the next three take away one each: the
// parameter, the kind of note, the type. The issue date replaces the entry date for 'CT' only, so
// just one of the two date columns is visible at a time.
TEST_F(DocumentosRelacionados, TheFreightAndDateColumnsFollowTheTypeTheNoteAndTheCompany) {
    struct Caso {
        const char* tipo;
        int nota, fechaFrete;
        bool frete, emissao;
    } casos[] = {
        {"NS", 151003, 1, true, false},   // a freight note of a company closing freight at invoicing
        {"NS", 151003, 0, false, false},  // the company does not
        {"NS", 151006, 1, false, false},  // a goods note
        {"NE", 151003, 1, false, false},
        {"CT", 151003, 1, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.nota) + " " + std::to_string(c.fechaFrete));
        // Written before the screen opens, so that the rules find it already in place. The last
        // case uses 1, which leaves the parameter as InsertRows set it.
        Run(Q("UPDATE kaldo_ven.parametros SET fechamento_frete_faturamento = %1 WHERE codigo_empresa = 1510").arg(c.fechaFrete));
        Abre(c.nota, [&](Detalhe& d) {
            // The type as the combo's close-up leaves it.
            Campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString(Q(c.tipo));
            d.dbcomboTipoCloseUp(d.dbcomboTipo);
            // Both notes in the table are without relations, so the type must still be free after
            // the close-up, whatever type was chosen.
            EXPECT_TRUE(d.dbcomboTipo->Enabled());
            EXPECT_EQ(d.view_DocRelacionadosVALOR_FRETE->Visible(), c.frete);
            EXPECT_EQ(d.view_DocRelacionadosDataEmissao->Visible(), c.emissao);
            EXPECT_EQ(d.view_DocRelacionadosDataEntrada->Visible(), !c.emissao);
            EXPECT_EQ(d.checkRateioManual->Visible(), Q(c.tipo) == Q("NE"));
        });
    }
}

// The note is worth 1000 and its first relation takes 600. A second share of 400 leaves 0 and one
// of 150 leaves 250; a null share counts as 0 and leaves 400. With 700 the sum is 1300, and the
// result is 0 instead of -300.
TEST_F(DocumentosRelacionados, ThePendingValueIsTheNotesValueLessItsApportionmentsNeverBelowZero) {
    struct Caso {
        const char* rateio;   // the second relation's apportioned value
        double pendente;
    } casos[] = {{"400", 0}, {"150", 250}, {"NULL", 400}, {"700", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rateio);
        // The value is put in as bare SQL, so 'NULL' in the table becomes a real null. Nothing is
        // put back afterwards because InsertRows deletes and rebuilds these relations.
        Run(Q("UPDATE kaldo_mat.nota_entrada_documentos SET valor_rateio = %1 WHERE id_nota_entrada_documentos = 151005")
                .arg(Q(c.rateio)));
        Abre(151004, [&](Detalhe& d) { EXPECT_DOUBLE_EQ(d.retornaValorPendenteRel(), c.pendente); });
    }
}

// Goes through the incoming page as a user would: tax number, note number, save. The look-ups run
// when a field is left, so the order of typing and focusing decides when the other fields are
// filled.
TEST_F(DocumentosRelacionados, TheIncomingPageFillsTheNoteFromItsPartysCnpjAndNumberAndStoresIt) {
    Abre(151007, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_EQ(g.Caption(), Q("Detalhes Documentos Relacionados"));
            EXPECT_EQ(g.ClientWidth(), 567);
            // The dialog has no row of its own: it edits the grid's dataset, already in insert
            // when it opens. Saving posts that row through the detail screen's BeforePost, and
            // leaving without saving has to drop it.
            EXPECT_EQ(g.MainTable, d.q_DocumentosRelacionados);
            EXPECT_EQ(g.MainTable->State(), dsInsert);
            // Type "NE" leaves its one page; no manual apportionment, no value.
            EXPECT_TRUE(g.ts_nota_entrada->TabVisible());
            EXPECT_FALSE(g.ts_nota_saida->TabVisible());
            EXPECT_FALSE(g.TabNFP->TabVisible());
            EXPECT_FALSE(g.DBEditValorRateio->Visible());
            EXPECT_EQ(g.edtEmpresaNE->Text(), Q("Frigorífico Demonstração Relacionados"));
            ui.robot.Type(g.edt_fornecedor_cliente_ne, Q("51000000000202"));
            // Typing here takes the focus from the party field, whose look-up then fills the name.
            // The number is looked up only when its own field is left, which is why the focus goes
            // back to the party before series, species and key are checked.
            ui.robot.Type(g.edt_numero_nota_ne, Q("9105"));
            EXPECT_EQ(Linha(g, "CLIENTE_FORNECEDOR")->AsString(), Q("Madeiras Sul Ltda"));
            ui.robot.Focus(g.edt_fornecedor_cliente_ne);
            EXPECT_EQ(Linha(g, "SERIE")->AsString(), Q("1"));
            EXPECT_EQ(Linha(g, "ESPECIE")->AsString(), Q("NFE"));
            EXPECT_EQ(Linha(g, "CHAVE_ACESSO")->AsString(), Q("41261251000000000202550010000091051000091057"));
            EXPECT_EQ(DateTimeToQDate(Linha(g, "DATA_ENTRADA")->AsDateTime()).toString(Q("dd/MM/yyyy")), Dia(-5));
            // The related note's key is kept in a variant of the dialog, apart from the number on
            // the screen: number 9105 stands for key 151005.
            EXPECT_EQ(g.nota_entrada_relacionada.toDouble(), 151005);
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
        // Read while the detail screen is still open: the dialog's save has stored the relation
        // without waiting for the note to be saved.
        EXPECT_EQ(Relacoes(151007), Q("E|151005|-|-|0.00;I|-|-|-|0.00"));
        // The relation locks the type.
        EXPECT_FALSE(d.dbcomboTipo->Enabled());
    });
}

// The search returns the key of the chosen note, but the field shows its number. So picking 151006
// must leave 9106 in the field and 151006 in the dialog's variant, and a save must store the key.
// The dialog is opened here through the other insert command, which has to lead to the same one.
TEST_F(DocumentosRelacionados, TheNumberSearchPutsTheChosenNotesNumberInPlaceOfItsKey) {
    Abre(151007, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            ui.robot.Type(g.edt_fornecedor_cliente_ne, Q("51000000000202"));
            // The party's open notes other than this one: the cancelled 9108 is not there.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // The numbers are sorted so that the order of the search does not matter. Note
                // 9107 is absent because it is the note being edited, and 9108 because it is
                // cancelled. The loop ends behind the last row, so the choice is located after it.
                QStringList notas;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                    notas << p.Query->FieldByName(Q("Número Documento"))->AsString();
                notas.sort();
                EXPECT_EQ(notas.join(u','), Q("9104,9105,9106"));
                ASSERT_TRUE(p.Query->Locate(Q("Sequencial"), 151006));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.Click(g.b_numero_nota_ne);
            EXPECT_EQ(Linha(g, "NUMERO_DOCUMENTO")->AsString(), Q("9106"));
            EXPECT_EQ(Linha(g, "ESPECIE")->AsString(), Q("NFE"));
            EXPECT_EQ(g.nota_entrada_relacionada.toDouble(), 151006);
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.B_InsereDocRef);
        EXPECT_EQ(Relacoes(151007), Q("E|151006|-|-|0.00;I|-|-|-|0.00"));
    });
}

TEST_F(DocumentosRelacionados, AnIncomingNoteFoundByNumberMustBeOneOpenOtherNoteNotYetRelated) {
    // A second 9106 of series 1, of another party.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,"
          " data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, valor_total)"
          " VALUES (151090, 1510, 9106, '1', 'NFE', LOCALTIMESTAMP(0), 151001, 151002, 'A', 10)"));
    struct Caso {
        const char* cgc;
        const char* numero;
        const char* mensagem;
    } casos[] = {
        {"51000000000202", "", "Operação não permitida! Uma nota de entrada deve ser informada!"},
        {"51000000000202", "9999", "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
        {"", "9106", "Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, localize a nota "
                     "desejada pelo botão de pesquisa!"},
        {"51000000000202", "9107", "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela "
                                   "mesma!"},
        {"51000000000202", "9108", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        // Related on the note before: found, then refused as a duplicate.
        {"51000000000202", "9105", "Documento já relacionado!"},
        {"51000000000202", "9106", nullptr},
    };
    // The duplicate needs a relation that is already stored when the dialog opens. This row and
    // the 'I' row are also all that may be left at the end, because the dialog is closed without
    // saving.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada, valor_rateio)"
          " VALUES (151007, 'E', 151005, 0)"));
    Abre(151007, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.numero);
                // The row as the page's look-ups leave it, without a picked note.
                g.nota_entrada_relacionada = Null();
                Linha(g, "CODIGO_FORNECEDOR")->SetAsString(Q(c.cgc));
                Linha(g, "NUMERO_DOCUMENTO")->SetAsString(Q(c.numero));
                Linha(g, "SERIE")->SetAsString(Q("1"));
                Linha(g, "ESPECIE")->SetAsString(Q("NFE"));
                if (c.mensagem) {
                    ui.ExpectMessage(mtInformation, QString::fromUtf8(c.mensagem));
                    // The handler shows its message and then raises EAbort, which is what stops a
                    // post. Calling it directly and not through the save button keeps the dialog
                    // open and the row in insert, so the next case can use the same row.
                    EXPECT_THROW(d.q_DocumentosRelacionadosBeforePost(g.MainTable), EAbort);
                } else {
                    d.q_DocumentosRelacionadosBeforePost(g.MainTable);
                    // A passing check also completes the row: type 'E' and the key found for
                    // number 9106. AsInteger gives 0 for a null too, so the outgoing side may be
                    // either null or 0.
                    EXPECT_EQ(Linha(g, "TIPO")->AsString(), Q("E"));
                    EXPECT_EQ(Linha(g, "NOTA_ENTRADA_RELACIONADA")->AsInteger(), 151006);
                    EXPECT_EQ(Linha(g, "NOTA_SAIDA_RELACIONADA")->AsInteger(), 0);
                }
                // Asked after every case, so that a message that did not come is reported under
                // the case it belongs to.
                EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            }
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
    EXPECT_EQ(Relacoes(151007), Q("E|151005|-|-|0.00;I|-|-|-|0.00"));
}

TEST_F(DocumentosRelacionados, ManualApportionmentNeedsAValueAndTheSharesMayReachButNotPassTheNotesValue) {
    // 9106's share removed: 400,00 of the 1.000,00 are pending.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = 151005"));
    // A share of 0 is refused as not filled in. 400.01 brings the sum to 1000.01, one cent above
    // the note's value, and is refused; 400 brings it to exactly 1000 and passes. The accepted
    // case has to come last, since its value is the one the save button stores afterwards.
    struct Caso {
        double rateio;
        const char* mensagem;
        TMsgDlgType tipo;
    } casos[] = {
        {0, "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher "
            "o Valor de Rateio!",
         mtError},
        {400.01, "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 1000,01 ultrapassou o valor da nota "
                 "Fiscal R$ 1000! Por Favor Verifique!",
         mtError},
        {400, nullptr, mtInformation},
    };
    Abre(151004, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_TRUE(g.DBEditValorRateio->Visible());
            EXPECT_TRUE(g.lblValorRateio->Visible());
            // A new relation starts with the pending value.
            EXPECT_DOUBLE_EQ(Linha(g, "VALOR_RATEIO")->AsFloat(), 400);
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.rateio);
                // The note is given by its key, so the look-up by number plays no part and only
                // the rules for the share decide.
                g.nota_entrada_relacionada = 151006;
                Linha(g, "VALOR_RATEIO")->SetAsFloat(c.rateio);
                if (c.mensagem) {
                    ui.ExpectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                    EXPECT_THROW(d.q_DocumentosRelacionadosBeforePost(g.MainTable), EAbort);
                } else {
                    d.q_DocumentosRelacionadosBeforePost(g.MainTable);
                }
                EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            }
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
    EXPECT_EQ(Relacoes(151004), Q("E|151005|-|-|600.00;E|151006|-|-|400.00"));
}

// Typing a load list without an outgoing note asks for all of its notes that are still available.
// One save then stores two relations, for 151002 and 151003, although the dialog edits a single
// row.
TEST_F(DocumentosRelacionados, ALoadListAloneRelatesItsAvailableNotesAndTheChildsUnderTheMaster) {
    // Freight note 151001's relations go: of the load list's notes, 8101 is
    // billed by freight note 151002 and 8104 is cancelled.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151001"));
    Abre(151003, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_TRUE(g.ts_nota_saida->TabVisible());
            EXPECT_FALSE(g.ts_nota_entrada->TabVisible());
            ui.robot.Type(g.edt_romaneio_ns, Q("151001"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
        // Both rows carry 151001, the load list that was typed, although the first test shows 8103
        // under load list 151002. The record count then shows that the grid has been read again
        // with the stored rows.
        EXPECT_EQ(Relacoes(151003), Q("S|-|151002|151001|0.00;S|-|151003|151001|0.00"));
        EXPECT_EQ(d.q_DocumentosRelacionados->RecordCount(), 2);
        // Nothing is left of that load list.
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            ui.robot.Type(g.edt_romaneio_ns, Q("151001"));
            ui.ExpectMessage(mtInformation, Q("Não existem notas disponíveis para o romaneio informado!"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Aborted());
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
        EXPECT_EQ(Relacoes(151003), Q("S|-|151002|151001|0.00;S|-|151003|151001|0.00"));
    });
}

// Relations from a load list are written before the share is checked, so a refusal at that point
// comes too late to prevent them. They have to be rolled back together, and the note must end with
// no relation at all, not with some of the load list's notes.
TEST_F(DocumentosRelacionados, ALaterRefusalRollsTheLoadListsRelationsBack) {
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151001"));
    // A goods note of type "NS" apportioned by hand: the load list's rows go in, the empty share refuses the save.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET tipo_documentos_relacionados = 'NS', rateio_manual = 1"
          " WHERE sequencial_nota_entrada = 151007"));
    // Removes the 'I' relation as well, so that an empty result at the end can only mean that
    // nothing was kept.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151007"));
    // Holds for this test only: the statement after Abre gives supplier 151002 its entity 151002
    // again. The two belong together and must be changed together.
    Run(Q("UPDATE kaldo_mat.fornecedor SET id_entidade = 151003 WHERE codigo_fornecedor = 151002"));
    Abre(151007, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            // A new row may start with the pending value as its share. It is set to 0 here so that
            // the rule for an empty share is sure to be reached.
            Linha(g, "VALOR_RATEIO")->SetAsFloat(0);
            ui.robot.Type(g.edt_romaneio_ns, Q("151001"));
            ui.ExpectMessage(mtError, Q("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos "
                                        "referenciados é obrigatório preencher o Valor de Rateio!"));
            // The checks had told the dialog to close: it asks about the row left in insert.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            // One click answers both expectations in the order given, first the message, then the
            // question about the row. The dialog is closed by the refusal itself, so there is no
            // click on its exit button in this script.
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Aborted());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
    Run(Q("UPDATE kaldo_mat.fornecedor SET id_entidade = 151002 WHERE codigo_fornecedor = 151002"));
    // No rows make string_agg return NULL, which reads as an empty string.
    EXPECT_EQ(Relacoes(151007), QString());
}

TEST_F(DocumentosRelacionados, AnOutgoingNoteIsBilledByOneFreightNoteAndAnUnrelatedLoadListIsRefusedOnExit) {
    // With these relations in place 8102 would already be billed by freight note 151001, and the
    // last step, which expects it to be free, would be refused. Note 8101 stays taken, because its
    // relation belongs to 151002.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151001"));
    Abre(151003, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            // Load list 151003 went with another carrier to another client.
            ui.robot.Type(g.edt_romaneio_ns, Q("151003"));
            ui.ExpectMessage(mtError, Q("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não "
                                        "possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"));
            // The load list is checked when its field is left. The refusal aborts the change of
            // focus, empties the field and keeps the cursor in it, so the user can correct it on
            // the spot.
            EXPECT_TRUE(ui.robot.Focus(g.edt_numero_nota_ns).Aborted());
            EXPECT_TRUE(Linha(g, "SEQUENCIAL_ROMANEIO")->IsNull());
            EXPECT_EQ(g.ActiveControl(), g.edt_romaneio_ns);
            // 8101, carried by the supplier, is billed by freight note 9102.
            ui.robot.Type(g.edt_numero_nota_ns, Q("8101"));
            ui.robot.Focus(g.edt_romaneio_ns);
            EXPECT_EQ(g.nota_saida_relacionada.toDouble(), 151001);
            EXPECT_EQ(g.txt_numero_documento_ns->Text(), Q("Mercado Central Ltda"));
            EXPECT_EQ(Linha(g, "SEQUENCIAL_ROMANEIO")->AsInteger(), 151001);
            EXPECT_EQ(Linha(g, "CHAVE_ACESSO")->AsString(), Q("35261215100000000150550010000081011000081019"));
            ui.ExpectMessage(mtInformation, Q("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está "
                                              "sendo referenciada no documento CTE-9102-1 do dia %1!")
                                                .arg(Dia(-1)));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Aborted());
            // 8102 is free.
            ui.robot.TypeOver(g.edt_numero_nota_ns, Q("8102"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
    EXPECT_EQ(Relacoes(151003), Q("S|-|151002|151001|0.00"));
}

TEST_F(DocumentosRelacionados, ModifyingOpensTheRelationsPageOnlyAnApportionmentChangesAndAnImportedMissingOneIsRefused) {
    // An outgoing relation is only looked at.
    Abre(151001, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            // Opened in edit and not in insert, on the current row of the grid. For an outgoing
            // relation nothing can be saved: the save button and the load list's field are off,
            // and the note number has the colour of a disabled field.
            EXPECT_EQ(g.MainTable->State(), dsEdit);
            EXPECT_EQ(g.pc_Notas->ActivePage(), g.ts_nota_saida);
            EXPECT_FALSE(g.B_Grava->Enabled());
            EXPECT_FALSE(g.B_Novo->Enabled());
            EXPECT_FALSE(g.edt_romaneio_ns->Enabled());
            EXPECT_EQ(g.edt_numero_nota_ns->Color(), clMenu);
            EXPECT_FALSE(g.b_numero_nota_ns->Enabled());
            ui.robot.Click(g.B_Sair);
        });
        // The pop-up's "Modifica" modifies.
        ui.robot.Click(d.B_ModificaDocRef);
    });
    // An incoming relation: only the apportioned value.
    Abre(151004, [&](Detalhe& d) {
        // The dialog takes the grid's current row, so the relation to change has to be located
        // first.
        ASSERT_TRUE(d.q_DocumentosRelacionados->Locate(Q("NOTA_ENTRADA_RELACIONADA"), 151006));
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_EQ(g.pc_Notas->ActivePage(), g.ts_nota_entrada);
            EXPECT_TRUE(g.B_Grava->Enabled());
            EXPECT_FALSE(g.B_Novo->Enabled());
            EXPECT_FALSE(g.edt_fornecedor_cliente_ne->Enabled());
            EXPECT_FALSE(g.edt_numero_nota_ne->Enabled());
            EXPECT_FALSE(g.b_numero_nota_ne->Enabled());
            EXPECT_TRUE(g.DBEditValorRateio->Enabled());
            // 600 and 350 make 950, below the note's 1000. The row's former share of 400 must not
            // be counted beside the new one: with it the sum would be 1350 and the save would be
            // refused.
            ui.robot.TypeOver(g.DBEditValorRateio, Q("350"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.B_modificaRef);
    });
    EXPECT_EQ(Relacoes(151004), Q("E|151005|-|-|600.00;E|151006|-|-|350.00"));
    // The XML's missing document, while the note is in edit.
    Abre(151007, [&](Detalhe& d) {
        // The row names no stored document that the dialog could show. The click counts as done
        // and not as aborted: the warning is given and no dialog opens.
        ui.ExpectMessage(mtWarning, Q("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no "
                                      "sistema após a importação!Por favor, exclua e lance-o novamente!"));
        EXPECT_TRUE(ui.robot.Click(d.B_modificaRef).Ok());
    });
}

// Runs its checks in any case and writes pictures only when the directory is set in the
// environment. The skip stands at the very end, so by then the checks have been made, and the
// report says why there are no pictures.
TEST_F(DocumentosRelacionados, ScreenshotOfALoadListsRelationsAndTheDialog) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Abre(151001, [&](Detalhe& d) {
        EXPECT_EQ(d.q_DocumentosRelacionados->RecordCount(), 2);
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // The window is taken out of any maximised state before its size is set, so that the
            // picture has 1180 by 720 for its client area on any screen.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_documentos.png")));
        }
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_EQ(g.pc_Notas->ActivePage(), g.ts_nota_saida);
            if (!dir.isEmpty()) {
                EXPECT_TRUE(g.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_documentos_dialogo.png")));
            }
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.B_modificaRef);
    });
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-documentos)";
}

// ---- the producer, cattle-receipt and CT-e pages

constexpr const char* kChaveProdutor = "35240112345678000195550010000001231000000011";

TEST_F(DocumentosRelacionados, EachModelSetsItsSpeciesAndOnlyTheElectronicOneKeepsTheKey) {
    // Five models against their species: only '5' is electronic and keeps the access key, while
    // '1' and '4' share the species 'NFP'. The new row starts with model 4 and a disabled key, so
    // beginning with '5' also shows that the field is enabled again.
    struct Caso {
        const char* modelo;
        const char* especie;
        bool chave;
    } casos[] = {{"5", "NFe", true}, {"6", "NF", false}, {"7", "GTA", false}, {"1", "NFP", false}, {"4", "NFP", false}};
    Abre(151012, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            // A new producer's note: the server's day, model 4, no key.
            EXPECT_EQ(g.pc_Notas->ActivePage(), g.TabNP);
            EXPECT_FALSE(g.TabNFP->TabVisible());
            EXPECT_EQ(Linha(g, "NP_MODELO_DOCUMENTO_FISCAL")->AsString(), Q("4"));
            EXPECT_EQ(Linha(g, "ESPECIE")->AsString(), Q("NFP"));
            EXPECT_EQ(Linha(g, "TIPO")->AsString(), Q("P"));
            EXPECT_EQ(DateTimeToQDate(Linha(g, "DATA_EMISSAO")->AsDateTime()), QDate::currentDate());
            EXPECT_FALSE(g.DBEdit10ChaveAcesso->Enabled());
            // The note's own supplier and property as the producer.
            EXPECT_EQ(Linha(g, "CODIGO_ENTIDADE")->AsInteger(), 151003);
            EXPECT_EQ(Linha(g, "NP_ID_PROPRIEDADE_RURAL")->AsInteger(), 151001);
            EXPECT_EQ(Linha(g, "CLIENTE_FORNECEDOR")->AsString(), Q("José Prado"));
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.modelo);
                // The key is written anew for every model, because the one before may have cleared
                // it. A key that is null afterwards was therefore cleared by the close-up handler
                // and not simply left empty.
                Linha(g, "CHAVE_ACESSO")->SetAsString(Q(kChaveProdutor));
                Linha(g, "NP_MODELO_DOCUMENTO_FISCAL")->SetAsString(Q(c.modelo));
                g.DBLookupComboBox1CloseUp(g.DBLookupComboBox1);
                EXPECT_EQ(Linha(g, "ESPECIE")->AsString(), Q(c.especie));
                EXPECT_EQ(g.DBEdit10ChaveAcesso->Enabled(), c.chave);
                EXPECT_EQ(g.DBEdit10ChaveAcesso->Color(), c.chave ? clWindow : clMenu);
                EXPECT_EQ(Linha(g, "CHAVE_ACESSO")->IsNull(), !c.chave);
            }
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
}

// Tries a code that is no producer, a producer without a property and a complete one, in that
// order. The row keeps its values between the steps, so the checks for null show that a failed
// look-up also clears what the one before had filled in.
TEST_F(DocumentosRelacionados, TheProducerMustBeOfTheProducerTypeAndANewRowTakesItsFirstProperty) {
    Abre(151012, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            // Madeiras Sul's entity is no producer; the row is new, so its property is looked up too.
            ui.robot.TypeOver(g.DBEdit2, Q("151002"));
            ui.ExpectMessage(mtInformation, Q("O Código selecionado não é um pecuarista válido! "));
            ui.ExpectMessage(mtInformation, Q("Não existe Propriedade Rural cadastrada para o Pecuarista! "));
            // Moving the focus away from the code field runs its look-up. Both messages are
            // announced before this step because one exit shows them one after the other: first
            // for the producer, then for the property.
            ui.robot.Focus(g.DBEdit1);
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_TRUE(Linha(g, "CLIENTE_FORNECEDOR")->IsNull());
            EXPECT_TRUE(Linha(g, "NP_ID_PROPRIEDADE_RURAL")->IsNull());
            // A producer without a property.
            ui.robot.TypeOver(g.DBEdit2, Q("151012"));
            ui.ExpectMessage(mtInformation, Q("Não existe Propriedade Rural cadastrada para o Pecuarista! "));
            ui.robot.Focus(g.DBEdit1);
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            EXPECT_TRUE(Linha(g, "CLIENTE_FORNECEDOR")->IsNull());
            EXPECT_TRUE(Linha(g, "DESC_PROPRIEDADE_RURAL")->IsNull());
            // José Prado: his name, his entity and his first property.
            ui.robot.TypeOver(g.DBEdit2, Q("151003"));
            ui.robot.Focus(g.DBEdit1);
            EXPECT_EQ(Linha(g, "CLIENTE_FORNECEDOR")->AsString(), Q("José Prado"));
            // The code that was typed and the entity that is stored are different numbers: 151003
            // leads to entity 151010. Mixing them up would relate the wrong producer.
            EXPECT_EQ(Linha(g, "NP_ID_ENTIDADE")->AsInteger(), 151010);
            EXPECT_EQ(Linha(g, "NP_ID_PROPRIEDADE_RURAL")->AsInteger(), 151001);
            EXPECT_EQ(Linha(g, "DESC_PROPRIEDADE_RURAL")->AsString(), Q("Fazenda Boa Vista"));
            // Another producer's property is not described; his own second one is.
            for (const auto& [propriedade, descricao] : {std::pair{151003, ""}, std::pair{151002, "Sítio Três Irmãos"}}) {
                Linha(g, "NP_ID_PROPRIEDADE_RURAL")->SetAsInteger(propriedade);
                g.DBEdit3Exit(g.DBEdit3);
                EXPECT_EQ(Linha(g, "DESC_PROPRIEDADE_RURAL")->AsString(), QString::fromUtf8(descricao)) << propriedade;
            }
            // Through the search: only the producers.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                QStringList nomes;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) nomes << p.Query->FieldByName(Q("Nome"))->AsString();
                nomes.sort();
                EXPECT_EQ(nomes.join(u','), Q("Antônio Reis,Carlos Nunes,José Prado"));
                ASSERT_TRUE(p.Query->Locate(Q("Entidade"), 151011));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.Click(g.SpeedButton3);
            EXPECT_EQ(Linha(g, "CLIENTE_FORNECEDOR")->AsString(), Q("Antônio Reis"));
            EXPECT_EQ(Linha(g, "DESC_PROPRIEDADE_RURAL")->AsString(), Q("Fazenda Rio Claro"));
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
}

TEST_F(DocumentosRelacionados, AProducersNoteIsCheckedInOrderAndAnElectronicOneAgainstTheOwnersDocument) {
    // A case changes the row and names the refusal expected after that. The changes add up: a case
    // mends what the one before was refused for and leaves the next gap, so the table follows the
    // order of the checks and its entries cannot be rearranged.
    struct Caso {
        const char* nome;
        std::function<void(Dialogo&)> muda;
        const char* mensagem;
        TMsgDlgType tipo;
    };
    // Makes a step that sets one field to one value. A null QVariant clears the field, so the same
    // helper serves for the gaps and for the values that fill them.
    auto campo = [](const char* nome, QVariant v) {
        return [nome, v](Dialogo& g) {
            if (v.isNull()) Linha(g, nome)->Clear();
            else Linha(g, nome)->SetValue(v);
        };
    };
    // Replaces 14 characters from position 6, the issuer's tax number within the key:
    // 12345678000195 becomes 99999999000199. The check compares it with the number registered for
    // the property or the entity.
    const QString outra = Q(kChaveProdutor).replace(6, 14, Q("99999999000199"));
    // Keeps the first 43 digits and ends in 2 in place of 1. The issuer still agrees, so only the
    // check digit can be the reason for the refusal.
    const QString digito = Q(kChaveProdutor).left(43) + u'2';
    const std::vector<Caso> casos = {
        {"sem pecuarista", campo("CODIGO_ENTIDADE", QVariant()), "Propriedade Rural inválida para o Pecuarista informado ! ",
         mtInformation},
        {"propriedade de outro",
         [](Dialogo& g) {
             Linha(g, "CODIGO_ENTIDADE")->SetAsInteger(151003);
             Linha(g, "NP_ID_PROPRIEDADE_RURAL")->SetAsInteger(151003);
         },
         "Propriedade Rural inválida para o Pecuarista informado ! ", mtInformation},
        {"sem modelo",
         [](Dialogo& g) {
             Linha(g, "NP_ID_PROPRIEDADE_RURAL")->SetAsInteger(151001);
             Linha(g, "NP_MODELO_DOCUMENTO_FISCAL")->Clear();
         },
         "O modelo do documento fiscal deve ser informado ! ", mtInformation},
        {"sem espécie",
         [](Dialogo& g) {
             Linha(g, "NP_MODELO_DOCUMENTO_FISCAL")->SetAsString(Q("5"));
             Linha(g, "ESPECIE")->SetAsString(QString());
         },
         "A Espécie deve ser informada ! ", mtInformation},
        {"sem número", campo("ESPECIE", Q("NFe")), "O número do documento fiscal deve ser informado ! ", mtInformation},
        {"sem série", campo("NUMERO_DOCUMENTO", 123), "A Série deve ser informada ! ", mtInformation},
        {"sem data",
         [](Dialogo& g) {
             Linha(g, "SERIE")->SetAsString(Q("1"));
             Linha(g, "DATA_EMISSAO")->Clear();
         },
         "A Data de Emissão deve ser informada ! ", mtInformation},
        {"sem chave", campo("DATA_EMISSAO", QDateTime(QDate(2024, 1, 15), QTime(0, 0))),
         "A chave de acesso deve ser informada quando espécie for NFe! ", mtInformation},
        {"outro emitente", campo("CHAVE_ACESSO", outra),
         "O CNPJ 99999999000199 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade "
         "12345678000195 !",
         mtError},
        {"dígito", campo("CHAVE_ACESSO", digito), "Chave de Acesso Inválida!\r\n", mtError},
        {"completa", campo("CHAVE_ACESSO", Q(kChaveProdutor)), nullptr, mtInformation},
    };
    Abre(151012, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            // Fills producer, entity and property through the look-up before the first case. The
            // cases then begin with a complete producer and take away or change one thing after
            // another.
            ui.robot.TypeOver(g.DBEdit2, Q("151003"));
            ui.robot.Focus(g.DBEdit1);
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nome);
                c.muda(g);
                if (c.mensagem) {
                    ui.ExpectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                    EXPECT_THROW(d.q_DocumentosRelacionadosBeforePost(g.MainTable), EAbort);
                } else {
                    d.q_DocumentosRelacionadosBeforePost(g.MainTable);
                }
                ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
            }
            // The last case left the row complete and accepted, so the real save stores it. The
            // checks run once more on the way, this time without a message.
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
        EXPECT_EQ(Linhas(d.q_DocumentosRelacionados), Q("Nota Fiscal Produtor|NFe|1|123|José Prado|0|0||0"));
    });
    // The producer's data is stored in columns of the relation itself, and nothing refers to an
    // incoming note. Entity 151010 and not code 151003 is what is kept.
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', tipo, np_modelo_documento_fiscal, np_especie, np_chave_acesso,"
                      " np_numero_nota_fiscal_produtor, np_serie, np_id_propriedade_rural, np_id_entidade,"
                      " to_char(np_data_emissao, 'DD/MM/YYYY'), COALESCE(nota_entrada_relacionada::text, '-'))"
                      " FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151012")),
              Q("P|5|NFe|%1|123|1|151001|151010|15/01/2024|-").arg(Q(kChaveProdutor)));
}

// Relates a cattle receipt through its producer's note. The supplier only narrows the search, the
// note chosen there fills value, freight and receipt, and without such a note the save is refused.
TEST_F(DocumentosRelacionados, ACattleReceiptsProducerNoteFillsValueAndFreightAndOneIsRequired) {
    Abre(151011, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_EQ(g.pc_Notas->ActivePage(), g.TabNFP);
            EXPECT_EQ(g.ActiveControl(), g.edtforn);
            // A supplier limits the producer notes to his; a cancelled search clears the note.
            Linha(g, "CODIGO_FORNECEDOR")->SetAsString(Q("151004"));
            g.edtfornExit(g.edtforn);
            EXPECT_EQ(Linha(g, "DESCRICAO_FORNECEDOR")->AsString(), Q("Antônio Reis"));
            // Collects the numbers a search offers, sorted so that its order does not matter. It
            // leaves the cursor behind the last row, so a caller that wants to choose one has to
            // locate it afterwards.
            auto notas = [&](TF_PesquisaGlobal2& p) {
                QStringList r;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) r << p.Query->FieldByName(Q("Número"))->AsString();
                r.sort();
                return r.join(u',');
            };
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_EQ(notas(p), Q("5502"));
                ui.robot.Click(p.B_Cancela);
            });
            ui.robot.Click(g.BT_NFP);
            EXPECT_TRUE(Linha(g, "ID_NOTA_FISCAL_PRODUTOR")->IsNull());
            // "<Todos>" is code 0: every producer note with a receipt (5503 has none).
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 0));
                EXPECT_EQ(p.Query->FieldByName(Q("Razão Social"))->AsString(), Q("<Todos>"));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.Click(g.B_FORN);
            EXPECT_EQ(Linha(g, "CODIGO_FORNECEDOR")->AsString(), Q("0"));
            EXPECT_EQ(Linha(g, "DESCRICAO_FORNECEDOR")->AsString(), Q("<Todos>"));
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // Code 0 lifts the limit to one supplier, so 5501 appears beside 5502. The choice
                // is then located by the note's code, 151001, not by its number.
                EXPECT_EQ(notas(p), Q("5501,5502"));
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 151001));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.Click(g.BT_NFP);
            EXPECT_EQ(Linha(g, "DESCRICAO_NOTA")->AsString(), Q("5501 - %1").arg(Dia(-6)));
            EXPECT_EQ(Linha(g, "SERIE")->AsString(), Q("1"));
            // In the dialog value and freight both hold 850, and the user cannot change the value.
            // Once stored, the grid reads the row afresh and shows 45000 as its value and 850 as
            // its freight.
            EXPECT_DOUBLE_EQ(Linha(g, "VALOR_TOTAL")->AsFloat(), 850);
            EXPECT_DOUBLE_EQ(Linha(g, "VALOR_FRETE")->AsFloat(), 850);
            EXPECT_EQ(Linha(g, "ID_RECEBIMENTO_GADO")->AsInteger(), 151001);
            EXPECT_FALSE(g.b_recebimento->Enabled());
            EXPECT_FALSE(g.Editvalor->Enabled());
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
        EXPECT_EQ(Linhas(d.q_DocumentosRelacionados), Q("Recebimento|NFP|1|5501|José Prado|45000|850||0"));
        // Without a producer note nothing is stored.
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            ui.ExpectMessage(mtInformation, Q("Operação não permitida! Uma nota fiscal de produtor deve ser informada!"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Aborted());
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
    EXPECT_EQ(Valor(Q("SELECT string_agg(concat_ws('|', tipo, id_nota_fiscal_produtor, id_recebimento_gado,"
                      " COALESCE(nota_entrada_relacionada::text, '-'), COALESCE(nota_saida_relacionada::text, '-')), ';')"
                      " FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151011")),
              Q("R|151001|151001|-|-"));
}

TEST_F(DocumentosRelacionados, TheCteOfTheNotesPartyIsFoundBySearchOrKeyAndAnEmptyOneIsRefused) {
    Abre(151013, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            EXPECT_EQ(g.pc_Notas->ActivePage(), g.TabCTe);
            // Authorised, of the carrier in any role, held by no other note.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                QStringList r;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) r << p.Query->FieldByName(Q("CTE"))->AsString();
                r.sort();
                EXPECT_EQ(r.join(u','), Q("151001,151002"));
                ASSERT_TRUE(p.Query->Locate(Q("CTE"), 151002));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.Click(g.spbBuscaCTe);
            // Joins the seven fields a CT-e fills into one text, so that a look-up that changes
            // only some of them is noticed. The values go into a single arg call, which replaces
            // all places in one pass and leaves a '%1' inside a value alone.
            auto cte = [&] {
                return Q("%1|%2|%3|%4|%5|%6|%7")
                    .arg(Linha(g, "NUMERO_DOCUMENTO")->AsString(), Linha(g, "SERIE")->AsString(), Linha(g, "ESPECIE")->AsString(),
                         Linha(g, "CHAVE_ACESSO")->AsString(), Linha(g, "DATA_EMISSAO")->AsString(), Linha(g, "TIPO")->AsString(),
                         Linha(g, "CLIENTE_FORNECEDOR")->AsString());
            };
            EXPECT_EQ(cte(), Q("7002|1|CTE|35261299999999000199570010000070021000070029|%1|C|Transportes Serra").arg(Dia(-2)));
            // Typed: 7003 is another note's and 7004 cancelled, so nothing changes; 7001 is taken.
            for (const char* chave : {"151003", "151004"}) {
                // A CT-e that may not be used is passed over without a message: the document's
                // fields still show 7002 from the search. The test therefore checks the number of
                // the document and not the key that was typed.
                ui.robot.TypeOver(g.edtNumeroCTe, Q(chave));
                ui.robot.Focus(g.edtDataEmissaoCTe);
                EXPECT_EQ(Linha(g, "NUMERO_DOCUMENTO")->AsString(), Q("7002")) << chave;
            }
            // Typed, a CT-e entered as this very note passes though another note relates it.
            Run(Q("UPDATE kaldo_fis.cte SET sequencial_nota_entrada = 151013 WHERE id_cte = 151003"));
            ui.robot.TypeOver(g.edtNumeroCTe, Q("151003"));
            ui.robot.Focus(g.edtDataEmissaoCTe);
            Run(Q("UPDATE kaldo_fis.cte SET sequencial_nota_entrada = 151005 WHERE id_cte = 151003"));
            EXPECT_EQ(Linha(g, "NUMERO_DOCUMENTO")->AsString(), Q("7003"));
            ui.robot.TypeOver(g.edtNumeroCTe, Q("151001"));
            ui.robot.Focus(g.edtDataEmissaoCTe);
            EXPECT_EQ(cte(), Q("7001|1|CTE|35261251000000000101570010000070011000070014|%1|C|Transportes Serra").arg(Dia(-2)));
            // Cleared: its data and the type go.
            ui.robot.Focus(g.edtNumeroCTe);
            Linha(g, "ID_CTE")->Clear();
            ui.robot.Focus(g.edtDataEmissaoCTe);
            for (const char* nome : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
                EXPECT_TRUE(Linha(g, nome)->IsNull()) << nome;
            ui.ExpectMessage(mtInformation, Q("Operação não permitida! CTe não informado!"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Aborted());
            // The save is clicked without leaving the field first: the click does that, and the
            // look-up fills the row again before the checks. Without it the type would still be
            // null from the clearing.
            ui.robot.TypeOver(g.edtNumeroCTe, Q("151001"));
            EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
        EXPECT_EQ(Linhas(d.q_DocumentosRelacionados), Q("CT-e|CTE|1|7001|Transportes Serra Ltda|600|0||0"));
        EXPECT_TRUE(d.view_DocRelacionadosDataEmissao->Visible());
    });
    // The relation stores only the type and the CT-e's key. Number, series, value and party in the
    // grid are read from the CT-e itself.
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', tipo, id_cte) FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 151013")),
              Q("C|151001"));
}

TEST_F(DocumentosRelacionados, ScreenshotOfAProducersNotePage) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Abre(151012, [&](Detalhe& d) {
        ui.ExpectModal<Dialogo>([&](Dialogo& g) {
            ui.robot.TypeOver(g.DBEdit2, Q("151003"));
            ui.robot.Focus(g.DBEdit1);
            // The model is set and its handler run before the key is written: a new row starts
            // with model 4, for which the key field is disabled and a key would be cleared.
            Linha(g, "NP_MODELO_DOCUMENTO_FISCAL")->SetAsString(Q("5"));
            g.DBLookupComboBox1CloseUp(g.DBLookupComboBox1);
            Linha(g, "CHAVE_ACESSO")->SetAsString(Q(kChaveProdutor));
            Linha(g, "NUMERO_DOCUMENTO")->SetAsInteger(123);
            Linha(g, "SERIE")->SetAsString(Q("1"));
            EXPECT_EQ(Linha(g, "DESC_PROPRIEDADE_RURAL")->AsString(), Q("Fazenda Boa Vista"));
            if (!dir.isEmpty()) {
                QDir().mkpath(QString::fromLocal8Bit(dir));
                EXPECT_TRUE(g.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_documento_produtor.png")));
            }
            // The producer's row is only filled in for the picture. It is dropped on leaving, so
            // this test stores no relation.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(g.B_Sair);
        });
        ui.robot.Click(d.b_addDocumentosRelacionados);
    });
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-documento-produtor)";
}

} // namespace
