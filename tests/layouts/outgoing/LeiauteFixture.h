// The layouts of the outgoing-invoice family over the invoiced-notes
// fixture: the FRIG note 32011 with two products, two titles, the driver and
// the tax row, the printer's bytes captured, the set-up answered per note,
// and the golden files.
#pragma once

#include "tests/invoiced_notes/NotaFaturadaFixture.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <vector>

namespace kaldo::test {

QString Golden(const QString& nome);
// Compares with the golden file (KALDO_UPDATE_GOLDEN rewrites it).
void ComparaGolden(const QString& nome, const QString& obtido);
void ComparaGoldenBytes(const QString& nome, const QByteArray& obtido);

class LeiauteNota : public NotaFaturada {
protected:
    void SetUp() override;
    void TearDown() override;
    void InsertRows() override;
    // The screen open on the FRIG load list with the notes under key 0.
    TF_Nota_Faturada* Prepara(std::initializer_list<int> notas);
    // The set-up of one note answered OK (with or without preview).
    void EsperaSetup(bool preview = false, bool aceita = true);
    // "situacao nota_saida" of a note.
    QString Nota(int chave);
    // The FRIG company's sequence row.
    QString Sequencia();

    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
};

} // namespace kaldo::test
