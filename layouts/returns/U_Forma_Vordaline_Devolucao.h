// The Vordaline firm's return forms (Vordaline and VordalineNovo): 68 lines
// at 8 lines an inch, the rural property of the invoice joined in the
// header. Each return is numbered before it is laid out: one not yet printed
// (not 'I') takes its company's next note number under the sequence lock (six
// zeros skipped) and is marked in the same transaction; one printed, or whose
// incoming invoice is printed or cancelled, prints its stored number. Rows
// continue over forms of 19, then 18, counted lines with the carried total.
#pragma once

#include "layouts/returns/U_Leiaute_Devolucao.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vcl {
class TComponent;
class TDataSet;
class TRDprint;
}

namespace kaldo::devolucao {

struct TFormaVordalineDevolucao {
    TOpcoesConsultas sql;                // the item query's options
    // The columns and texts of a product row.
    std::function<std::vector<std::pair<int, QString>>(vcl::TDataSet* item)> produto;
};

QString SqlCabecalhoVordaline();

void ImprimeDevolucaoVordaline(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaVordalineDevolucao& f);

} // namespace kaldo::devolucao
