// The duplicatas of the electronic-document centre's "Documentos" through the
// library's duplicata layouts. The layouts are written against the
// invoiced-notes screen (its duplicata queries, key 0 of KALDO.CLAUSULA_IN,
// its words and print components): the centre's call reaches them through a
// screen of that kind made for the run, filled from the centre.
#pragma once

#include <QString>

namespace kaldo {

class TF_eDoc;

// The export of that name (an "EX_EDOC_" name: the duplicata layout of the
// same name without "EDOC_") called for the notes of the centre's key 8, with
// the duplicata source the centre chose. False when no live duplicata export
// has that name.
bool DespachaDuplicataDoCentro(const QString& nome, TF_eDoc** centro);

// Puts the dispatch in TF_eDoc::DespachoDuplicata unless a test put its own.
void InstalaDuplicatasDoCentro();

} // namespace kaldo
