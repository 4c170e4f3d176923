// The invoiced-notes screen over rows of its own: companies of each line of
// business, load lists with notes in every situation, orders, titles and
// items. The invoicing screen is created (it creates F_Nota_Faturada); its
// load-list and company datasets are pointed at the load list a test opens.
#pragma once

#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <QStringList>

#include <vector>

namespace kaldo::test {

// Companies and load lists of the fixture.
constexpr int kFrig = 32001, kOutr = 32002, kAgri = 32003, kSoap = 32004, kTran = 32005;
constexpr int kRomaneioFrig = 32001, kRomaneioOutr = 32002, kRomaneioAgri = 32003, kRomaneioVazio = 32004,
              kRomaneioSoap = 32005;
// Notes of the FRIG load list: numbers 900 (G), 901 (I), 902 (C), 903 (R), a
// stand-alone "M" note, and 905 (G).
constexpr int kNotaGerada = 32011, kNotaImpressa = 32012, kNotaCancelada = 32013, kNotaDenegada = 32014,
              kNotaAvulsa = 32015, kNotaGerada2 = 32016;
constexpr int kNotaOutr1 = 32021, kNotaOutr2 = 32022;

// What a layout found when the dispatch called it.
struct ChamadaLayout {
    QString rotina;
    const void* endereco = nullptr;
    QStringList chave0, chave1;
    QString clausula_in;
    double nota_corrente = 0;
    double numero_nota_inicial = 0;
    double controla_formulario = 0;
    bool verificou = true;
};
extern std::vector<ChamadaLayout> chamadasLayout;
// The recording layouts, as "ex_teste_nota" and "ex_teste_dup".
const TTabelaExportacoes& TabelaDeTeste();

class NotaFaturada : public ScreenTest<TF_Faturamento> {
protected:
    void InsertRows() override;
    void TearDown() override;
    // Opens the list of a load list as "&Detalhes" does; marchant > 0 marks carcass distribution.
    TF_Nota_Faturada* Abre(int romaneio, int empresa, double marchant = 0);
    void Config(const QString& coluna, const QString& valor);
    void ParametroVen(int empresa, const QString& coluna, const QString& valor);
    // Moves to the note of that key; with `seleciona` marks it in the grid.
    void VaiPara(int chave, bool seleciona = false);
    QString Um(const QString& sql);
    QStringList Coluna(const QString& sql);

    TF_Nota_Faturada* n = nullptr;
};

} // namespace kaldo::test
