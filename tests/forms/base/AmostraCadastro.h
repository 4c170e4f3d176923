// A small record editor and browse over a stand-in table, used only by the
// tests of the editor and browse protocols: what a screen of a later
// subsystem writes on top of the bases, and nothing more.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid2.h"
#include "forms/base/C_EntryGrid5.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace amostra {

using namespace vcl;
using namespace kaldo;

// Has no ORDER BY because its users build on it: the newer browse puts it in parentheses as a
// subquery, and Chamador adds its own order at the end.
inline const QString kSelect = QStringLiteral("select codigo, nome, valor, cadastro, ativo, obs from amostra_cadastro");

// The cached-update statements of the sample table.
inline void PreparaUpdate(TUpdateSQL* u) {
    // Parameters carry the names of the dataset's fields, and the OLD_ prefix gives the value as
    // it was read. If code 2 is changed to 7, the update sets codigo = 7 where codigo = 2, so a
    // changed key still finds its row.
    u->InsertSQL().SetText(QStringLiteral(
        "insert into amostra_cadastro (codigo, nome, valor, cadastro, ativo, obs) "
        "values (:CODIGO, :NOME, :VALOR, :CADASTRO, :ATIVO, :OBS)"));
    u->ModifySQL().SetText(QStringLiteral(
        "update amostra_cadastro set codigo = :CODIGO, nome = :NOME, valor = :VALOR, cadastro = :CADASTRO, "
        "ativo = :ATIVO, obs = :OBS where codigo = :OLD_CODIGO"));
    u->DeleteSQL().SetText(QStringLiteral("delete from amostra_cadastro where codigo = :OLD_CODIGO"));
}

// The editor, on either base: its controls on the caller's data source, a
// history grid of its own, and a show handler that counts its runs.
template <class Base>
class TAmostraDetalhe : public Base {
public:
    // The data source comes from the caller, so what is typed here goes straight into the caller's
    // dataset; the editor keeps no copy of the record.
    TAmostraDetalhe(TComponent* owner, TDataSource* ds) : Base(owner) {
        // Base is a template parameter, so inherited members are found only through "this->".
        this->SetName(QStringLiteral("F_AmostraDetalhe"));
        this->SetCaption(QStringLiteral("Detalhes da Amostra"));
        this->SetClientWidth(520);
        this->SetClientHeight(330);
        // The label starts three pixels below the top of its control and is 16 high, which keeps
        // it within the control's 21.
        auto rotulo = [this](const char* texto, int top) {
            auto* l = new TLabel(this);
            l->SetParent(this);
            l->SetCaption(QString::fromUtf8(texto));
            l->SetBounds(12, top + 3, 80, 16);
        };
        // Places and binds a control of whichever type it is given, and returns it with that type,
        // so the result can be assigned to the member directly.
        auto campo = [this, ds](auto* c, const char* nome, const char* campo, int top, int width) {
            c->SetName(QString::fromLatin1(nome));
            c->SetParent(this);
            c->SetBounds(100, top, width, 21);
            c->SetTabStop(true);
            c->SetDataSource(ds);
            c->SetDataField(QString::fromLatin1(campo));
            return c;
        };
        rotulo("Código", 50);
        edtCodigo = campo(new TDBEdit(this), "edtCodigo", "CODIGO", 50, 80);
        rotulo("Nome", 78);
        edtNome = campo(new TDBEdit(this), "edtNome", "NOME", 78, 300);
        rotulo("Valor", 106);
        edtValor = campo(new TcxDBCurrencyEdit(this), "edtValor", "VALOR", 106, 120);
        rotulo("Cadastro", 134);
        edtCadastro = campo(new TcxDBDateEdit(this), "edtCadastro", "CADASTRO", 134, 100);
        chkAtivo = campo(new TcxDBCheckBox(this), "chkAtivo", "ATIVO", 162, 120);
        chkAtivo->SetCaption(QStringLiteral("Ativo"));
        rotulo("Observação", 190);
        memObs = campo(new TcxDBMemo(this), "memObs", "OBS", 190, 300);
        // The helper makes every control 21 high, so the memo is enlarged afterwards. It then ends
        // at 240, just above the history grid at 248.
        memObs->SetHeight(50);

        // The history has a query of its own that is not tied to the caller's record. It is left
        // closed here and opened when the editor is first shown.
        Q_Historico = new TQuery(this);
        Q_Historico->SetName(QStringLiteral("Q_Historico"));
        Q_Historico->SetDatabaseName(QStringLiteral("Data_Base"));
        Q_Historico->SQL().SetText(QStringLiteral("select codigo, texto from amostra_historico order by texto"));
        DS_Historico = new TDataSource(this);
        DS_Historico->SetDataSet(Q_Historico);
        grdHistorico = new TDBGrid(this);
        grdHistorico->SetName(QStringLiteral("grdHistorico"));
        grdHistorico->SetParent(this);
        grdHistorico->SetBounds(100, 248, 300, 70);
        grdHistorico->SetDataSource(DS_Historico);

        this->FirstTabField = edtNome;
        // Setting OnShow replaces the base's handler, so the base's FormShow has to be called from
        // here, and before the rest. The history is opened only if it is closed, so showing the
        // editor again keeps the rows already read, while the counter goes up each time.
        this->OnShow = [this](TObject* s) {
            this->Base::FormShow(s);
            if (!Q_Historico->Active()) Q_Historico->Open();
            ++mostrado;
        };
    }

    // The controls and the history objects are created with the form as owner, which frees them;
    // these pointers only refer to them.
    TDBEdit* edtCodigo = nullptr;
    TDBEdit* edtNome = nullptr;
    TcxDBCurrencyEdit* edtValor = nullptr;
    TcxDBDateEdit* edtCadastro = nullptr;
    TcxDBCheckBox* chkAtivo = nullptr;
    TcxDBMemo* memObs = nullptr;
    TQuery* Q_Historico = nullptr;
    TDataSource* DS_Historico = nullptr;
    TDBGrid* grdHistorico = nullptr;
    int mostrado = 0;
};

using TF_AmostraDetalhe2 = TAmostraDetalhe<TF_DetailGrid2>;
using TF_AmostraDetalhe5 = TAmostraDetalhe<TF_DetailGrid5>;

// The older browse: its own query and grid, the editor on B_Novo, B_Altera
// and B_Exclui. A test may stand in for the filter dialog (`filtro`); the
// listings are recorded, and also shown with `listagemReal`.
class TF_AmostraBrowse2 : public TF_EntryGrid2 {
public:
    // The order matters: query and update object first, then the data source and grid on top of
    // them, then the base's MainTable and Grid, and last the editor, which needs the data source.
    explicit TF_AmostraBrowse2(TComponent* owner) : TF_EntryGrid2(owner) {
        SetName(QStringLiteral("F_AmostraBrowse2"));
        SetCaption(QStringLiteral("Amostras"));
        Q_Amostra = new TQuery(this);
        Q_Amostra->SetName(QStringLiteral("Q_Amostra"));
        Q_Amostra->SetDatabaseName(QStringLiteral("Data_Base"));
        Q_Amostra->SQL().SetText(kSelect);
        // Changes stay in the dataset until they are applied, and the statements of UPD_Amostra
        // then write them to the table.
        Q_Amostra->SetCachedUpdates(true);
        UPD_Amostra = new TUpdateSQL(this);
        PreparaUpdate(UPD_Amostra);
        Q_Amostra->SetUpdateObject(UPD_Amostra);
        // Counts the openings, so a test can tell a query that was opened again from one that was
        // only moved or refreshed.
        Q_Amostra->AfterOpen = [this](TDataSet*) { ++aberturas; };
        DS_Amostra = new TDataSource(this);
        DS_Amostra->SetDataSet(Q_Amostra);
        DBGrid1 = new TDBGrid(this);
        DBGrid1->SetName(QStringLiteral("DBGrid1"));
        DBGrid1->SetParent(this);
        DBGrid1->SetAlign(alClient);
        DBGrid1->SetDataSource(DS_Amostra);
        DBGrid1->SetTabStop(true);
        // The handler is a member of the base class, so the object is cast to that class to match
        // it.
        DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid2*>(this), &TF_EntryGrid2::OnCliqueTitulo);
        // This base does not bring a query, so it is told here which dataset and grid to work on.
        MainTable = Q_Amostra;
        Grid = DBGrid1;
        B_Print->SetEnabled(true);
        // The editor is made on the browse's own data source, so a record changed there changes in
        // the grid too. It belongs to the browse and is used again for each operation.
        Detalhe = CreateForm<TF_AmostraDetalhe2>(this, DS_Amostra);
        // The three buttons pass the same query to the editor, which carries out the insertion,
        // change or deletion on it.
        B_Novo->OnClick = [this](TObject*) { Detalhe->NovoRegistro(Q_Amostra); };
        B_Altera->OnClick = [this](TObject*) { Detalhe->AlteraRegistro(Q_Amostra); };
        B_Exclui->OnClick = [this](TObject*) { Detalhe->ExcluiRegistro(Q_Amostra); };
    }

    TQuery* Q_Amostra = nullptr;
    TUpdateSQL* UPD_Amostra = nullptr;
    TDataSource* DS_Amostra = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TF_AmostraDetalhe2* Detalhe = nullptr;
    int aberturas = 0;
    // When set, it is called instead of the base's filter dialog and may change the call it
    // receives. Left empty, the base's own dialog runs.
    std::function<void(TChamadaFiltro&)> filtro;
    std::vector<std::pair<TFonteListagem, QString>> listagens;

protected:
    void ExecutaFiltro(TChamadaFiltro& c) override {
        if (filtro) filtro(c);
        else TF_EntryGrid2::ExecutaFiltro(c);
    }
    // The call is recorded before the base runs, so it is in the list even if the real listing
    // fails.
    void ExecutaListagem(const TFonteListagem& fonte, const QString& titulo) override {
        listagens.emplace_back(fonte, titulo);
        if (listagemReal) TF_EntryGrid2::ExecutaListagem(fonte, titulo);
    }

public:
    // Off by default, so a test that only checks what would be listed opens no report.
    bool listagemReal = false;
};

// The newer browse over its base's own MainTable.
class TF_AmostraBrowse5 : public TF_EntryGrid5 {
public:
    explicit TF_AmostraBrowse5(TComponent* owner) : TF_EntryGrid5(owner) {
        SetName(QStringLiteral("F_AmostraBrowse5"));
        SetCaption(QStringLiteral("Amostras"));
        // The sample select is wrapped as a subquery, so a condition at the WHERE marker can use
        // the result's columns by name. PostgreSQL wants an alias for it, here x. Each marker
        // stands on its own line, and the order by code comes after both.
        MainTable->SQL().SetLines({QStringLiteral("select * from ("), kSelect, QStringLiteral(") x"),
                                   QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                   QStringLiteral("order by codigo")});
        // The query, the update object and the data source come from the base; only the statements
        // and the grid are added here.
        PreparaUpdate(UPD_MainTable);
        DBGrid1 = new TDBGrid(this);
        DBGrid1->SetName(QStringLiteral("DBGrid1"));
        DBGrid1->SetParent(this);
        DBGrid1->SetAlign(alClient);
        DBGrid1->SetDataSource(DS_MainTable);
        DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid5*>(this), &TF_EntryGrid5::CliqueTitulo);
        Grid = DBGrid1;
    }
    TDBGrid* DBGrid1 = nullptr;
    std::vector<std::pair<TFonteListagem, QString>> listagens;

protected:
    // Works as in the older browse: the call is always recorded, and the base shows the listing
    // only on request.
    void ExecutaListagem(const TFonteListagem& fonte, const QString& titulo) override {
        listagens.emplace_back(fonte, titulo);
        if (listagemReal) TF_EntryGrid5::ExecutaListagem(fonte, titulo);
    }

public:
    bool listagemReal = false;
};

// The stand-in tables on the library's "Data_Base" and the rights of the
// session (each test starts with every right granted); the forms are made
// by the tests themselves.
class CadastroTest : public kaldo::test::ScreenTest<TForm> {
protected:
    // Runs once for the whole suite, and drops the tables first in case an earlier run left them.
    static void SetUpTestSuite() {
        kaldo::test::Exec("DROP TABLE IF EXISTS amostra_cadastro, amostra_historico");
        // The table has rules the server itself enforces, so tests can provoke real database
        // errors: a repeated code, a missing name, or a negative value, whose constraint has a
        // name of its own. Zero and NULL both pass the check on valor.
        kaldo::test::Exec(
            "CREATE TABLE amostra_cadastro (codigo numeric PRIMARY KEY, nome varchar(60) NOT NULL, "
            "valor numeric(15,2) CONSTRAINT amostra_valor_positivo CHECK (valor >= 0), cadastro timestamp(0), "
            "ativo numeric(1), obs text)");
        kaldo::test::Exec("CREATE TABLE amostra_historico (codigo numeric, texto varchar(60))");
    }
    void InsertRows() override {
        // Restores the same three rows whatever was there. Between them they have an empty and a
        // filled note, a missing date, and both states of ativo.
        Run(QStringLiteral("TRUNCATE amostra_cadastro, amostra_historico"));
        Run(QStringLiteral("INSERT INTO amostra_cadastro VALUES (1, 'AÇOUGUE CENTRAL', 10.5, '2024-03-01', 1, NULL), "
                           "(2, 'BOI GORDO', 20, '2024-03-02', 0, 'cliente antigo'), "
                           "(3, 'CASA DE CARNES', 5.25, NULL, 1, NULL)"));
    }
    // There is no single screen for these tests, so the fixture is given none; each test makes its
    // own with Tela or CreateForm.
    TForm* CreateScreen() override { return nullptr; }
    // The flags are negative, so 0 leaves a right granted: Direitos(0, 1, 0) sets only
    // kaldo.no_update. The false in set_config makes the setting last for the session and not just
    // the transaction, so it goes through db, whose session it has to affect.
    void Direitos(int noInsert, int noUpdate, int noDelete) {
        db->Execute(QStringLiteral("select set_config('kaldo.no_insert', '%1', false), "
                                   "set_config('kaldo.no_update', '%2', false), "
                                   "set_config('kaldo.no_delete', '%3', false)")
                        .arg(noInsert)
                        .arg(noUpdate)
                        .arg(noDelete));
    }
    // A column of the table, in the table's key order.
    static QStringList Coluna(const char* coluna, const char* tabela = "amostra_cadastro",
                              const char* ordem = "codigo") {
        // Reads through a connection of its own, so it sees only what was committed; changes still
        // cached in a dataset or in an open transaction do not appear. NULL comes back as an empty
        // text, and a value of 10.5 as "10.50" because of the column's two decimals.
        PGconn* c = kaldo::test::Connect();
        const std::string sql = std::string("select coalesce(") + coluna + "::text, '') from " + tabela +
                                " order by " + ordem;
        PGresult* r = PQexec(c, sql.c_str());
        QStringList l;
        // A query that fails has no rows, so it gives an empty list here rather than an error.
        for (int i = 0; i < PQntuples(r); ++i) l << QString::fromUtf8(PQgetvalue(r, i, 0));
        PQclear(r);
        PQfinish(c);
        return l;
    }
    // The dataset's column, in its order.
    static QStringList Valores(TDataSet* q, const char* campo = "CODIGO") {
        QStringList l;
        // Walks the dataset itself, so changes not yet applied are included, unlike in Coluna. The
        // controls are off so that the grid does not follow the walk, and the bookmark puts the
        // cursor back; it is tested first because it may no longer be valid.
        q->DisableControls();
        const TBookmark b = q->GetBookmark();
        for (q->First(); !q->Eof(); q->Next()) l << q->FieldByName(QString::fromLatin1(campo))->AsString();
        if (q->BookmarkValid(b)) q->GotoBookmark(b);
        q->EnableControls();
        return l;
    }
    // The caller's query and data source an editor works on, open.
    struct Chamador {
        // Plays the part of a browse for tests that need only the editor. The query is opened
        // last, once its text and update object are in place.
        explicit Chamador(TComponent* owner) {
            Q = new TQuery(owner);
            Q->SetDatabaseName(QStringLiteral("Data_Base"));
            Q->SQL().SetText(kSelect + QStringLiteral(" order by codigo"));
            Q->SetCachedUpdates(true);
            U = new TUpdateSQL(owner);
            PreparaUpdate(U);
            Q->SetUpdateObject(U);
            DS = new TDataSource(owner);
            DS->SetDataSet(Q);
            Q->Open();
        }
        // The three objects belong to the owner given to the constructor, so they outlive this
        // struct if it goes out of scope first.
        TQuery* Q;
        TUpdateSQL* U;
        TDataSource* DS;
    };
};

// Gives the test a form that is freed through TFormFree when the pointer goes out of scope. The
// form's constructor must take the owner alone, which suits the two browses; the editor also needs
// a data source and is made with CreateForm.
template <class F>
std::unique_ptr<F, TFormFree> Tela(TComponent* owner = Application) {
    return std::unique_ptr<F, TFormFree>(CreateForm<F>(owner));
}

} // namespace amostra
