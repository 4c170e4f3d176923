// The toll-voucher editor on a Q_CteValePedagio prepared as the detail screen
// prepares it, and the rules of the sanitary-certificate rows.
#include "invoicing/load_list/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace Qt::StringLiterals;

namespace {

using Dialogo = TF_Faturamento_Detalhe_RomaneioValePedagio;

// Builds the voucher query outside the detail screen, hooks the shared rule functions to its
// events, and hands it to the editor form through a data source. A test drives the form or a query
// of its own, then reads the tables back with Valor. The event handlers write each posted row to
// the database at once, so what Valor sees is what the last Post stored. Load list 27201 is the
// parent in both tests, and the rows are cleared before and after each one.
class ValePedagio : public kaldo::test::ScreenTest<Dialogo> {
protected:
    void InsertRows() override {
        // Rows left by an interrupted run would collide with the insert of 27201, so the range is
        // emptied first.
        Limpa(*db);
        Insert(u"kaldo_ven.romaneio"_s, {{u"sequencial_romaneio"_s, 27201}});
    }
    Dialogo* CreateScreen() override {
        Q_CteValePedagio = Make<TQuery>(&dono, u"Q_CteValePedagio"_s);
        auto* upd = Make<TUpdateSQL>(&dono, u"UPD_CteValePedagio"_s);
        PreparaCteValePedagio(Q_CteValePedagio, upd);
        // The handlers are assigned before Open because AfterOpen fires inside it; assigned later,
        // the first opening would go without the CNPJ mask.
        Q_CteValePedagio->AfterOpen = [](TDataSet* ds) { FormataCteValePedagio(ds, u"99.999.999/9999-99;0;_"_s); };
        Q_CteValePedagio->AfterInsert = [](TDataSet* ds) { NovoCteValePedagio(ds, 27201); };
        Q_CteValePedagio->BeforePost = [](TDataSet* ds) { ValidaCteValePedagio(ds); };
        // The query caches its updates: ApplyUpdates sends the row to the database and
        // CommitUpdates then clears the cache, so the order matters.
        Q_CteValePedagio->AfterPost = [](TDataSet* ds) {
            static_cast<TQuery*>(ds)->ApplyUpdates();
            static_cast<TQuery*>(ds)->CommitUpdates();
        };
        Q_CteValePedagio->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(27201);
        Q_CteValePedagio->Open();
        DS_CteValePedagio = Make<TDataSource>(&dono, u"DS_CteValePedagio"_s);
        DS_CteValePedagio->SetDataSet(Q_CteValePedagio);
        return CreateForm<Dialogo>(Application, DS_CteValePedagio);
    }
    void TearDown() override {
        ScreenTest<Dialogo>::TearDown();
        kaldo::test::Session s;
        Limpa(*s.db);
    }
    // Child rows go before their load list. Test keys must stay within 27000 to 27999, or they
    // outlive the run.
    static void Limpa(TDatabase& d) {
        d.Execute(u"delete from kaldo_fis.romaneio_vale_pedagio where sequencial_romaneio between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_ven.romaneio_certificado where sequencial_romaneio between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_ven.romaneio where sequencial_romaneio between 27000 and 27999"_s);
    }
    // Returns the first column of the first row as text, or an empty string when the query finds
    // no row.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(u"Data_Base"_s);
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    TComponent dono;
    TQuery* Q_CteValePedagio = nullptr;
    TDataSource* DS_CteValePedagio = nullptr;
};

} // namespace

TEST_F(ValePedagio, AVoucherWithoutTypeIsStoredAndOneWithoutValueKeepsTheEditorOpen) {
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        EXPECT_EQ(f.ActiveControl(), f.DBEFornecedorCNPJ);
        EXPECT_EQ(f.DBLK_Tipo->ListCount(), 3);
        EXPECT_TRUE(ui.robot.Type(f.DBEFornecedorCNPJ, u"11222333000181"_s).Ok());
        EXPECT_TRUE(ui.robot.Type(f.DBENumComprovante, u"778899"_s).Ok());
        EXPECT_TRUE(ui.robot.Type(f.DBEResponsavelCNPJ, u"11222333000181"_s).Ok());
        // The value is still empty here, so the save is refused; the expectation has to be queued
        // before the click that raises it.
        ui.ExpectMessage(mtError, u"Todos os campos são de preenchimento obrigatório"_s);
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
        EXPECT_TRUE(f.Visible());
        // The refused save keeps the record in edit with what was typed, so adding the value is
        // enough for the second click.
        EXPECT_EQ(Q_CteValePedagio->FieldByName(u"NUM_COMPROVANTE"_s)->AsString(), u"778899"_s);
        EXPECT_TRUE(ui.robot.Type(f.DBEValor, u"12,5"_s).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    form->NovoRegistro(Q_CteValePedagio);
    // A null type would vanish inside concat, so coalesce shows it as '-'. The typed "12,5"
    // arrives as 12.5.
    EXPECT_EQ(Valor(u"select concat(fornecedor_cnpj, '/', valor, '/', coalesce(tipo, '-'), '/', sequencial_romaneio)"
                    " from kaldo_fis.romaneio_vale_pedagio where sequencial_romaneio = 27201"_s),
              u"11222333000181/12.5/-/27201"_s);
    // Reopening reads the stored digits and runs AfterOpen again: 11222333000181 is displayed as
    // 11.222.333/0001-81.
    Q_CteValePedagio->Close();
    Q_CteValePedagio->Open();
    EXPECT_EQ(Q_CteValePedagio->FieldByName(u"FORNECEDOR_CNPJ"_s)->DisplayText(), u"11.222.333/0001-81"_s);
}

TEST_F(ValePedagio, ACertificateRowWithoutNumberIsNeverStored) {
    TComponent d;
    auto* q = Make<TQuery>(&d, u"Q_Certificado"_s);
    auto* upd = Make<TUpdateSQL>(&d, u"UpdateSQLCertificado"_s);
    PreparaCertificado(q, upd);
    q->AfterInsert = [](TDataSet* ds) { NovoCertificado(ds, 27201); };
    q->BeforePost = [](TDataSet* ds) { CertificadoAntesDeGravar(ds); };
    q->AfterPost = [](TDataSet* ds) {
        static_cast<TQuery*>(ds)->ApplyUpdates();
        static_cast<TQuery*>(ds)->CommitUpdates();
    };
    q->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(27201);
    q->Open();
    q->Append();
    // Three blanks count as no number. The aborted Post also discards the new row, which is why
    // the state is browse and not insert.
    q->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->SetAsString(u"   "_s);
    EXPECT_THROW(q->Post(), EAbort);
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_TRUE(q->IsEmpty());
    q->Append();
    q->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->SetAsString(u"CSN-001"_s);
    q->Post();
    EXPECT_EQ(Valor(u"select string_agg(certificado_sanitario_nacional, ',') from kaldo_ven.romaneio_certificado"
                    " where sequencial_romaneio = 27201"_s),
              u"CSN-001"_s);
    // Delete does not fire AfterPost, so the cached deletion has to be applied and committed by
    // hand.
    q->Delete();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Valor(u"select count(*) from kaldo_ven.romaneio_certificado where sequencial_romaneio = 27201"_s), u"0"_s);
}
