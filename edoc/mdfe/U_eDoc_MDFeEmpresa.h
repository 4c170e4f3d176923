// The company and model of a manifest, which the look-up of the date a
// technical note applies from needs.
#pragma once

#include <QString>

namespace kaldo {

// codigo_empresa and modelo_codigo_documento ("58" when it has none) of the
// manifest; false when it does not exist.
bool buscarEmpresaModeloMDFe(double id_mdfe, double& codigo_empresa, QString& modelo);

} // namespace kaldo
