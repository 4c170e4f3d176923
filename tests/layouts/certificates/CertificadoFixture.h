// The certificate and guide screen over a stand-alone note of its own: a
// plant (company 913) with SIF, town and establishment, two customers, a
// note builder (n items, edible flags, brand, customers), the configured
// export names, the printer's bytes captured and the page model back.
#pragma once

#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/print/RDprint.h"
#include "tests/support/ScreenFixture.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace kaldo::test {

inline constexpr int kEmpresaPlanta = 913;
inline constexpr int kNotaPlanta = 91300;        // its key
inline constexpr int kNumeroNotaPlanta = 4471;   // its printed number

QString GoldenCertificado(const QString& nome);
// Compares with the golden file (KALDO_UPDATE_GOLDEN rewrites it).
void ComparaGoldenCertificado(const QString& nome, const QString& obtido);
// The last text placed at a line and column of a page (from 1); "<nada>".
QString Texto(const vcl::TRDTrabalho& job, int pagina, int linha, int coluna);

class Certificado : public ScreenTest<TF_Rel_Nota_Avulsa_Certificado_Inspecao> {
protected:
    void SetUp() override;
    void TearDown() override;
    void InsertRows() override;
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* CreateScreen() override;

    // The note: `itens` products (CORTE 01, CORTE 02 ...), each edible when
    // its flag says so (cycled; empty: no flag), for the first customer.
    void Nota(int itens, std::vector<int> comestiveis = {}, const QString& situacao = QStringLiteral("I"));
    // The configuration's export names and profile.
    void Configura(const QString& guia, const QString& certificado, const QString& calculo = QString());
    // The company's print parameters (null: the column left null; no row when `linha` is false).
    void Parametros(bool linha, const vcl::Variant& informarSif = vcl::Variant(), const vcl::Variant& imprimeDados = 0);
    // FormShow and the user's typing of the fixed values.
    void Mostra();
    // A click on "&Imprime" (or "&Visualiza") of a document type (0 guide, 1 certificate).
    void Clica(int tipo, bool visualiza = false);
    const vcl::TRDTrabalho& Job() { return form->RDprint1->Trabalho(); }

    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
};

} // namespace kaldo::test
