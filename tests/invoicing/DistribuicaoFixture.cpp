#include "tests/invoicing/DistribuicaoFixture.h"

#include <QFile>

namespace kaldo::test {

void Distribuicao::SetUp() {
    Faturar::SetUp();
    Reinicia28();
    empresaSessao_ = Valor(QStringLiteral("SELECT COALESCE(kaldo_pkg_kaldo.get_empresa()::text, 'NULL')"));
    Valor(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(28)"));
}

void Distribuicao::TearDown() {
    Valor(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(%1)").arg(empresaSessao_));
    Faturar::TearDown();
    Reinicia28();
}

void Distribuicao::Reinicia28() {
    QFile demo(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/428_demo_distribuicao.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    Exec(demo.readAll().toStdString());
}

void Distribuicao::AbreEmpresa28() {
    Abre();
    EscolheEmpresa(28);
    PesquisaTudo();
}

} // namespace kaldo::test
