// The language inputs of the library, read on their text alone: the session's
// "LANGUAGE" parameter and the grid texts' translation file
// ("traducaodevexpress.ini", one section per language).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kaldo {

// The language number from the session's "LANGUAGE" parameter: 1 when it is
// missing or not an integer that fits in 32 bits.
int IdiomaDosParametros(const QStringList& params);

// A translation file: the languages in the file's own order, each with its
// texts by id (the first line of an id wins).
struct TTraducoes {
    QStringList idiomas;
    QList<QHash<QString, QString>> textos;
};
// UTF-8, or Windows-1252 when the bytes are not valid UTF-8; a BOM, blank
// lines, ";" comments, lines without "=" and ids before the first section
// are passed over, as the control does.
TTraducoes LeTraducoes(const QByteArray& bytes);

} // namespace kaldo
