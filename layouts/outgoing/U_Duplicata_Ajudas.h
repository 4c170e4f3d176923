// What the duplicata layouts share: the title list of the text-file members,
// the amount in words in lines of 90 or of 43, the marking of a printed
// title, the customer document, and the block of 36 lines that goes to the
// raw printer target configured for "PRN".
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace vcl {
class TDataSet;
}

namespace kaldo {

class TF_Nota_Faturada;

namespace duplicata {

// The list of Saltremond and Quenida: sql_impressao_duplicata + key 0; empty
// with marchant orders on the load list: Q_DuplicataSemTitulo's text (kept).
void AbreListaTexto(TF_Nota_Faturada& f);

// The list's key-0 filter and order, as the members append them.
extern const char* const kFiltroChave0;
extern const char* const kOrdemNota;

// Upper case of the ASCII letters only (accented letters keep theirs).
QString MaiusculasAscii(const QString& texto);

// Extenso1's words of `valor` into extenso and texto1..3 of 90 characters.
void Extenso90(TF_Nota_Faturada& f, double valor);
// The words, a blank and 135 "*", trimmed, in texto1..3 of 43 characters.
void Extenso43(TF_Nota_Faturada& f, double valor);
// A word line as the RDprint members print it.
QString LinhaExtenso43(const QString& texto);

// G to I of a title; a row without the title key (an instalment of a note
// without titles) is not marked.
void MarcaDuplicata(vcl::TDataSet* lista);

// CNPJ "99.999.999/9999-99" for "J", else CPF "999.999.999-99", from the
// digits; a document without any digit as stored.
QString DocumentoCliente(const QString& cgc, const QString& tipoPessoa);

// A text field that may be missing from the list (the fallback rows).
QString TxtSeHouver(vcl::TDataSet* ds, const char* campo);
double NumSeHouver(vcl::TDataSet* ds, const char* campo);

// The text file of the text-file members, built in memory.
class TArquivoDuplicata {
public:
    // One block of 36 lines: ESC SI on line 1, `linhas` by line number.
    void Bloco(const std::map<int, QString>& linhas);
    // The ESC DC2 line, then the bytes unchanged to the raw target of "PRN".
    void Envia();
    const QByteArray& Bytes() const { return bytes_; }

private:
    void Linha(const QString& texto);
    QByteArray bytes_;
};

} // namespace duplicata
} // namespace kaldo
