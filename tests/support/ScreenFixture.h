// A screen under test: the scripted UI installed, the library's "Data_Base"
// (TDataModule_Library's Database1) on a connection of this binary's
// database, and the form created before each test and freed after it.
//
//   class FaturamentoTest : public kaldo::test::ScreenTest<TF_Faturamento> {
//       void InsertRows() override { Insert("kaldo_fis.empresa", {{"codigo_empresa", 1}}); }
//   };
//   TEST_F(FaturamentoTest, ...) { ui.ExpectMessageBox(...); ui.robot.Click(form->b_faturar); }
//
// Link the suite with `library`.
#pragma once

#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TestUi.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace kaldo::test {

template <class F>
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library's objects as its first entry makes them, unless a
        // test of this binary already has them.
        ownsLibrary_ = !BibliotecaInicializada();
        InicializaBiblioteca();
        conn = ConnectAsUser();
        db = DataModule_Library->Database1;
        db->SetHandle(conn);
        InsertRows();
        form = CreateScreen();
    }
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        db->CloseDataSets();
        db->SetHandle(nullptr);
        PQfinish(conn);
        conn = nullptr;
        if (ownsLibrary_) FinalizaBiblioteca();
    }
    // Rows the form reads when it is created; runs before CreateScreen.
    virtual void InsertRows() {}
    // The form under test (a test may create it otherwise, or return null
    // and create it itself).
    virtual F* CreateScreen() { return vcl::CreateForm<F>(vcl::Application); }

    // Inserts one row through "Data_Base", values bound; committed at once
    // unless the test started a transaction.
    void Insert(const QString& table, std::initializer_list<Column> columns) { test::Insert(*db, table, columns); }
    // As the builder role: the fixture's rows (see ComoConstrutor).
    void Run(const QString& sql) {
        ComoConstrutor construtor(*db);
        db->Execute(sql);
    }

    vcl::test::TestUi ui;   // before the form, so it outlives it
    PGconn* conn = nullptr;
    vcl::TDatabase* db = nullptr;
    F* form = nullptr;

private:
    bool ownsLibrary_ = false;
};

} // namespace kaldo::test
