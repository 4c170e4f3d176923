// The centre against this binary's database and the fake document server:
// one company whose settings point at the fake, a form created per test.
#pragma once

#include "edoc/U_eDoc.h"
#include "core/U_KALDO.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/TestDatabase.h"

#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Settings.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace kaldo::test {

// No visible button of the centre lies on another (a covered one cannot be
// clicked), nor on any other visible control of the button panel (check box,
// printer list, boxes) nor below the panel's bottom, and "Atualiza" stays
// inside the server box's frame.
inline void ExpectButtonsApart(TF_eDoc& f, const char* estado) {
    // The trace puts the caller's label on each failure reported below, so a test that checks
    // several screen states can tell which one broke.
    SCOPED_TRACE(estado);
    QWidget* janela = f.Widget();
    struct Controle {
        QWidget* w;
        QString nome;
        QRect r;
    };
    std::vector<Controle> botoes;
    auto junta = [&](QWidget* w, const QString& texto) {
        // Controls come from different parents, so their corners are mapped into the window's
        // coordinates; raw geometry() values would not be comparable with each other.
        botoes.push_back({w, w->objectName() + " \"" + texto + "\"", QRect(w->mapTo(janela, QPoint()), w->size())});
    };
    // isVisibleTo asks whether the button would show if the window did, so the check also works on
    // a form that has not been shown. Checkable buttons are left out here and are picked up by the
    // second loop when they sit directly on the panel.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(janela) && !b->isCheckable()) junta(b, b->text());   // push buttons anywhere
    QWidget* painel = f.Panel1->Widget();
    for (QWidget* w : painel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(janela) || qobject_cast<QLabel*>(w)) continue;   // a caption may sit on a box's edge
        // A control below the panel's bottom is cut off by the grid beneath.
        EXPECT_LE(w->geometry().bottom(), painel->rect().bottom()) << w->objectName().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->isCheckable()) continue;   // taken above
        auto* caixa = qobject_cast<QGroupBox*>(w);
        junta(w, caixa ? caixa->title() : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                                                : QString());
    }
    // Guards against an empty pass: with no controls or a single one, the pair loop below would
    // compare nothing and succeed. At least four entries are required.
    EXPECT_GT(botoes.size(), 3u);
    // Starting j at i + 1 visits each pair once and does not compare a control with itself.
    // QRect::intersects needs a shared pixel, so controls that merely touch edge to edge pass.
    for (size_t i = 0; i < botoes.size(); ++i)
        for (size_t j = i + 1; j < botoes.size(); ++j)
            if (!botoes[i].w->isAncestorOf(botoes[j].w) && !botoes[j].w->isAncestorOf(botoes[i].w)) {   // a box holds its own
                EXPECT_FALSE(botoes[i].r.intersects(botoes[j].r))
                    << botoes[i].nome.toStdString() << " and " << botoes[j].nome.toStdString();
            }
    auto* caixa = qobject_cast<QGroupBox*>(f.GroupBoxEdoc->Widget());
    if (caixa && f.btnAtualizaStatus->Visible()) {
        QStyleOptionGroupBox opt;
        // initFrom copies the widget's general state, such as its rectangle, font metrics and
        // palette, but not what is specific to a group box. The title and sub-controls are set by
        // hand because the style uses them to work out how much room the caption and frame take.
        opt.initFrom(caixa);
        opt.text = caixa->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.lineWidth = 1;
        // The contents rectangle is in the group box's own coordinates, and the button's
        // geometry() is relative to its parent. The two can be compared as long as the button is a
        // direct child of the box.
        const QRect dentro = caixa->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, caixa);
        EXPECT_TRUE(dentro.contains(f.btnAtualizaStatus->Widget()->geometry()))
            << "inside " << dentro.y() << ".." << dentro.bottom() << ", button at " << f.btnAtualizaStatus->Top();
    }
}

// Contains characters that act as separators in query strings and form data, so a sender that does
// not escape it would deliver a different value. The fake server and the client setting both take
// it from here and so agree.
inline const QString kSenha = QStringLiteral("s3cr&t;=pw");

// Runs one statement on a connection of its own, so it sees committed data but not what another
// session has pending. An SQL NULL, an empty result and a failed statement all return an empty
// string; the failure is also recorded against the test.
inline std::string Sql1(const std::string& sql) {
    PGconn* c = Connect();
    PGresult* r = PQexec(c, sql.c_str());
    std::string v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) v = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
        ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
    // PQgetvalue points into the result's memory, so the text had to be copied into v before this
    // call frees it.
    PQclear(r);
    PQfinish(c);
    return v;
}

// Base of the other fixtures. A derived SetUp calls this one first, because it opens the
// connection and starts the server that the derived inserts rely on.
class EdocTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Points settings at a file in the temporary directory before SenhaEDoc writes the
        // password further down.
        vcl::SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        conn = Connect();
        db = std::make_unique<vcl::TDatabase>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The handle is lent to the database object: the fixture opened it and closes it itself in
        // TearDown. Queries reach this session through the name "Data_Base".
        db->SetHandle(conn);
        // There is no CASCADE here, so PostgreSQL refuses the whole statement if a table outside
        // the list has a foreign key to one inside it. A new referencing table has to be added to
        // the list.
        Exec("TRUNCATE kaldo_nfe.parametros, kaldo_nfe.nota_fiscal, kaldo_mat.nota_saida, kaldo_ven.parametros, "
             "kaldo_fis.empresa, kaldo_fin.parametros, kaldo.config_kaldo, kaldo_ven.controle_reentrega, "
             "kaldo.usuario_preferencias, kaldo_rh.funcionario, kaldo_pec.acerto, kaldo_pec.acerto_nota_fiscal, "
             "kaldo_pec.acerto_nota_cancelada, kaldo_pec.lote_abate, kaldo_pec.acerto_lote, "
             "kaldo_pcp.sigsif_apuracao_abate, kaldo_pcp.sigsif_apuracao_abate_lote, "
             "kaldo_pec.parametro_ordem_compra_gado, kaldo_pec.ordem_compra_guia_rec_icms, kaldo_ven.item_pedido");
        Exec("DELETE FROM kaldo.clausula_in_dados");
        Exec("INSERT INTO kaldo.config_kaldo (codigo_pais_empresa) VALUES (1058)");
        Exec("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, tipo_pessoa) VALUES "
             "(1, 'Empresa Um', '11.222.333/0001-81', 'SP', 'São Paulo', 'J'), "
             "(2, 'Empresa Dois', '22.333.444/0001-90', 'MT', 'Cuiabá', 'J')");
        // Company 1 has the flag on and company 2 has it off; company 2 also gets no row in
        // kaldo_nfe.parametros, which gives tests an unconfigured company.
        Exec("INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1), (2, 0)");
        fake.AddEmpresa(Empresa());
        // The server has to be running before the next insert, which stores its port in
        // edoc_porta.
        ASSERT_TRUE(fake.Start());
        // Split at the semicolons, the contingency reasons give three pieces: one padded with
        // spaces, one blank and one plain. Readers of the column therefore meet both padding and a
        // blank entry.
        Exec("INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_delimitador, edoc_motivos_contingencia, impressoras_edoc) VALUES (1, '127.0.0.1', '" +
             std::to_string(fake.Port()) + "', 'G1', 'ana', '|', ' Falha SEFAZ ; ;Queda de energia', "
             "'Expedição;Faturamento')");
        // The server's password is an installation setting, not a column.
        SenhaEDoc(1, kSenha);
        // The employee is keyed by the upper-cased database login, so the row matches whichever
        // role runs the tests.
        Exec("INSERT INTO kaldo_rh.funcionario (username, id_entidade) VALUES (upper(session_user), 77)");
    }
    // Teardown runs from user to used: the form goes while its database still exists, and the
    // database object goes before the connection it borrowed is closed.
    void TearDown() override {
        delete form;
        form = nullptr;
        fake.Stop();
        db.reset();
        PQfinish(conn);
        vcl::SetSettingsFileName(QString());
    }
    // The same identity as company 1 in the tables: the tax number here is the stored cgc without
    // punctuation, and the group and user repeat the kaldo_nfe.parametros row. Changing one side
    // alone makes them disagree.
    static FakeEdocEmpresa Empresa() {
        FakeEdocEmpresa e;
        e.cnpj = QStringLiteral("11222333000181");
        e.grupo = QStringLiteral("G1");
        e.usuario = QStringLiteral("ana");
        e.senha = kSenha;
        return e;
    }
    // Creates the form on first use and returns the same one afterwards, so a test can insert rows
    // before the form exists. The global F_eDoc is set to the same object, which TearDown deletes.
    TF_eDoc* Form() {
        if (!form) {
            form = vcl::CreateForm<TF_eDoc>(nullptr);
            F_eDoc = form;
        }
        return form;
    }
    // n notes of load list `romaneio` of company `empresa`, ids from `primeiro`.
    void Notas(int romaneio, int empresa, int primeiro, int n, const std::string& situacao = "D") {
        // The id also serves as the document number. The range includes both ends: primeiro 1 and
        // n 3 give notes 1, 2 and 3, while n 0 gives an empty series and inserts nothing.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie, "
             "numero_documento, situacao, forma_emissao, valor_total, peso_bruto, data_criacao) "
             "SELECT g, " + std::to_string(empresa) + ", 1, 'F', 'NFE', '1', g, '" + situacao +
             "', 1, 100, 10, TIMESTAMP '2026-12-01 10:00:00' FROM generate_series(" + std::to_string(primeiro) + ", " +
             std::to_string(primeiro + n - 1) + ") g");
        // Related ids are derived from the note's id: note 2 gets outgoing note 100002 and order
        // 200002. Other fixtures compute order numbers from the same offsets.
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, "
             "sequencial_pedido, codigo_empresa) SELECT g + 100000, g, " + std::to_string(romaneio) + ", g + 200000, " +
             std::to_string(empresa) + " FROM generate_series(" + std::to_string(primeiro) + ", " +
             std::to_string(primeiro + n - 1) + ") g");
    }
    // Selection lists are the session's own: written on the form's connection.
    void Lista(int chave, int numero) { InsereClausulaIn(chave, numero); }
    // Counts through the form's connection. Sql1 would open another session and miss the list
    // written by Lista.
    int ContaLista(int chave) {
        vcl::TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("SELECT count(*) n FROM kaldo.clausula_in WHERE chave = :c"));
        q.ParamByName(QStringLiteral("c")).SetAsInteger(chave);
        q.Open();
        return static_cast<int>(q.FieldByName(QStringLiteral("n"))->AsInteger());
    }
    // The Romaneio tab open on load list 1001 without showing the form.
    void AbreRomaneio(int n = 3) {
        // Inserts ids 1..n, so a second call in the same test would insert the same ids again. The
        // notes and the list entry must be in place before Q_Romaneio is opened at the end.
        Notas(1001, 1, 1, n);
        Lista(14, 1001);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        f->Q_Romaneio->Open();
    }
    // Settings loaded for company 1 through the Romaneio tab.
    void Configura() {
        AbreRomaneio();
        Form()->configurarParametrosEDoc(vcl::Variant());
        // A fatal assertion leaves this helper but not the test that called it; the caller carries
        // on unless it checks for the failure itself.
        ASSERT_FALSE(Form()->ServerURL.isEmpty());
    }
    void Setting(const QString& nome, const QString& valor) {
        vcl::WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc"), nome, valor);
    }
    static void SenhaEDoc(int empresa, const QString& senha) {
        // One value per company: company 1 is stored under the name "Empresa1".
        vcl::WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa%1").arg(empresa), senha);
    }

    QTemporaryDir dir;
    PGconn* conn = nullptr;
    std::unique_ptr<vcl::TDatabase> db;
    FakeEdocServer fake;
    vcl::test::TestUi ui;
    // Owned here as a raw pointer; a test that deletes the form early must also null this, or
    // TearDown deletes it twice.
    TF_eDoc* form = nullptr;
};

} // namespace kaldo::test
