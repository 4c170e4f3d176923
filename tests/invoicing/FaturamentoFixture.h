// The invoicing screen on this binary's database with the demo rows: the
// scripted UI, "Data_Base" bound to the test database (whose session company
// is the demo's, 1), and the screen created, shown and freed.
#pragma once

#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QImage>
#include <QSet>

#include <memory>
#include <string>

namespace kaldo::test {

// Loads database/demo into this binary's database, once.
void CarregaDemo();

// Runs one statement on "Data_Base" and returns the first column of its first row as text.
QString Valor(const QString& sql);
void Executa(const QString& sql);

// The server's day (time cut off), as the screen reads it.
vcl::TDateTime HojeServidor();

// Writes a picture when KALDO_SCREENSHOT_DIR names a folder.
void SalvaImagem(const QImage& img, const QString& nome);

// The shared screen fixture with the demo rows; the screen is created and
// shown by Abre, so each test chooses the parameters it opens with.
class Faturamento : public ScreenTest<TF_Faturamento> {
protected:
    static void SetUpTestSuite() { CarregaDemo(); }
    TF_Faturamento* CreateScreen() override { return nullptr; }
    void TearDown() override;

    // Creates and shows the screen (FormCreate, FormShow).
    TF_Faturamento* Abre();
    // Chooses a company in the combo as the user does (its close-up runs).
    void EscolheEmpresa(int codigo);
    // Every class box ticked, custom period from the day before yesterday to today.
    void PesquisaTudo();
    // The load lists Q_Romaneio lists, as key -> TIPO_ROMANEIO.
    std::map<int, QString> Listados() const;
    // A company parameter changed for one test and put back after it.
    void Parametro(int empresa, const QString& coluna, const QString& valor);

    TF_Faturamento*& f = form;
    std::vector<QString> restaura_;
};

} // namespace kaldo::test
