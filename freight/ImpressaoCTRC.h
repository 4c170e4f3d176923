// The built-in layout of a freight bill on the pre-printed dot-matrix form
// (48 lines by 100 columns) and the remarks text it prints.
#pragma once

#include <QString>

namespace vcl {
class TDataSet;
class TRDprint;
}

namespace kaldo {

// The bill's remarks with its insurance data, one line, trimmed.
QString ObservacaoCTRC(vcl::TDataSet* frete);
// The page settings of the freight bill form.
void ConfiguraRDprintCTRC(vcl::TRDprint& rd);
// One bill on the open job's current page: the register's row, the company's
// city, and the rural property rows (Q_PropriedadeRural's columns) of the
// sender and the recipient, null when not rural.
void ImprimeCTRC(vcl::TRDprint& rd, vcl::TDataSet* frete, const QString& cidadeEmpresa, vcl::TDataSet* propRemetente,
                 vcl::TDataSet* propDestinatario);

} // namespace kaldo
