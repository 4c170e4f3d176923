/*
 * Runs company 28's demo script before each test and again after it, and opens the invoicing
 * screen on that company with its load lists searched.
 */
#include "tests/invoicing/DistribuicaoFixture.h"

#include <QFile>

namespace kaldo::test {

void Distribuicao::SetUp() {
    Faturar::SetUp();
    Reinicia28();
}

void Distribuicao::TearDown() {
    Faturar::TearDown();
    // Comes after the base teardown, so that its undo statements cannot change the reloaded rows.
    Reinicia28();
}

void Distribuicao::Reinicia28() {
    QFile demo(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_28_distribuicao_marchant.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    Exec(demo.readAll().toStdString());
}

void Distribuicao::AbreEmpresa28() {
    Abre();
    EscolheEmpresa(28);
    PesquisaTudo();
}

} // namespace kaldo::test
