// The layouts of the outgoing-invoice family over the invoiced-notes
// fixture: the FRIG note 32011 with two products, two titles, the driver and
// the tax row, the printer's bytes captured, the set-up answered per note,
// and the golden files.
#pragma once

#include "tests/invoiced_notes/NotaFaturadaFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <vector>

namespace vcl {
class TRDprint;
struct TRDTrabalho;
}

namespace kaldo::test {

QString Golden(const QString& nome);
// Compares with the golden file (KALDO_UPDATE_GOLDEN rewrites it).
void ComparaGolden(const QString& nome, const QString& obtido);
void ComparaGoldenBytes(const QString& nome, const QByteArray& obtido);

// Everything placed at a line and column of a page (from 1), joined by '|';
// "<nada>" for nothing.
QString Em(const vcl::TRDTrabalho& job, int pagina, int linha, int coluna);
// The last text placed there; "<nada>" for nothing, "<sem página>" for a page
// the job does not have.
QString Ultimo(const vcl::TRDTrabalho& job, int pagina, int linha, int coluna);
// The last text placed at a line and column of the job's first page.
inline QString Em(const vcl::TRDTrabalho& job, int linha, int coluna) { return Ultimo(job, 1, linha, coluna); }
// What a line of a page prints, later items covering earlier ones: each
// surviving run as "column:text", left to right, joined by '|'; "<nada>" for
// nothing.
QString Impressa(const vcl::TRDTrabalho& job, int pagina, int linha);
// "line:text" of every item of a page whose text starts with `inicio`.
QStringList Comeca(const vcl::TRDTrabalho& job, int pagina, const QString& inicio);
// The rendering with the exit time (the server's clock) printed at `onde`
// ("L014 C086 12cpp") as "hh:mm" or "hh:mm:ss"; the time must be there.
QString SemHora(QString obtido, const QString& onde, bool segundos);
// With KALDO_SCREENSHOT_DIR set: the document's pages as NOME.png (NOME_pN.png
// for more than one) and the whole as NOME.pdf.
void Fotografa(const vcl::TRDprint& rd, const QString& nome, int paginas = 1);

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
    // Note 32011 with body remarks, remarks and carrier 32001.
    void ObservacoesETransportadora();
    // Customer 32001's entity with an address of its own (Várzea Grande).
    void EntidadeDoCliente();
    // The numbers of note 32011's two titles.
    QStringList Titulos();
    // The screen open on the FRIG load list at the generated note, its print
    // button bound to the export `exportacao` by the configured name.
    TF_Nota_Faturada* AbrePelaTela(const QString& exportacao);

    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
};

} // namespace kaldo::test
