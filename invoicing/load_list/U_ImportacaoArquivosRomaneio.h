// What the load-list detail screen does with the files it reads, without the
// screen: the weight files of a load list's orders become boxes of their
// items, and a warehouse return file is stored, checked by the database and
// staged. Both run on "Data_Base".
#pragma once

#include "invoicing/load_list/U_ArquivosRomaneio.h"

#include <QString>
#include <functional>
#include <vector>

namespace kaldo {

// Imports the weight files of the load list's orders in situation 'A' found
// in `pasta`, each order in its own transaction: every file is checked
// before any is read (a missing one shows its message and aborts); a line
// goes to its own order's item of its product (codes compared as numbers,
// "0045" finding "45"); a line
// whose product or order item is not found refuses its order and stops, the
// orders before it staying imported; of the lines of one item and lot code,
// as many as were stored before this run are skipped. Answers the boxes
// stored. `progresso` receives the texts of the progress label.
int ImportaArquivosPesos(double sequencialRomaneio, const QString& pasta,
                         const std::function<void(const QString&)>& progresso = {});

// The fields of the return-file layout of the load list's export warehouse,
// by start position; empty when it has none.
std::vector<CampoLayoutRetorno> LayoutRetornoArmazem(double sequencialRomaneio);

// Stores the file in ARQUIVO_IMPORTADO, checks and stages every line, then
// checks the totals of each product of each order (in the caller's
// transaction, which must be open).
void ProcessaArquivoRetornoArmazem(double sequencialRomaneio, const QByteArray& arquivo,
                                   const std::vector<CampoLayoutRetorno>& layout, const QString& codificacao);

} // namespace kaldo
