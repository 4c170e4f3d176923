// The remittance and return file of the boleto engine: a list of titles with
// the attributes of one bank file. The layouts belong to the bank rule sets;
// this object picks the bank and hands over.
#pragma once

#include "boleto/TgbTitulo.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace kaldo {

enum TLayoutArquivo : unsigned char { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento : unsigned char { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

class TgbCobranca : public vcl::TComponent {
    VCL_CLASS(TgbCobranca, vcl::TComponent)

public:
    explicit TgbCobranca(vcl::TComponent* AOwner = nullptr);
    ~TgbCobranca() override;

    const QString& NomeArquivo() const { return FNomeArquivo; }
    void SetNomeArquivo(const QString& v) { FNomeArquivo = v; }
    int NumeroArquivo() const { return FNumeroArquivo; }
    void SetNumeroArquivo(int v) { FNumeroArquivo = v; }
    vcl::TDateTime DataArquivo() const { return FDataArquivo; }
    void SetDataArquivo(vcl::TDateTime v) { FDataArquivo = v; }
    TLayoutArquivo LayoutArquivo() const { return FLayoutArquivo; }
    void SetLayoutArquivo(TLayoutArquivo v) { FLayoutArquivo = v; }
    TTipoMovimento TipoMovimento() const { return FTipoMovimento; }
    void SetTipoMovimento(TTipoMovimento v) { FTipoMovimento = v; }

    TgbTituloList& Titulos() { return *FTitulos; }
    const TgbTituloList& Titulos() const { return *FTitulos; }
    // Replaces the list; the one held before is freed.
    void SetTitulos(std::unique_ptr<TgbTituloList> ATitulos);

    // Writes NomeArquivo in the layout of the first title's bank (CR LF
    // lines, Windows-1252). Returns the bank routine's result; no file is
    // written when it returns False or fails.
    bool GerarRemessa();
    // Reads NomeArquivo back into Titulos and the file attributes.
    bool LerRetorno();
    // LerRetorno on a file already in memory (its bytes as read from disk).
    bool LerRetornoDe(const QByteArray& Conteudo);

    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }

private:
    QString FNomeArquivo;
    int FNumeroArquivo = 0;
    vcl::TDateTime FDataArquivo = 0;
    TLayoutArquivo FLayoutArquivo = laCNAB400;
    TTipoMovimento FTipoMovimento = tmRetorno;
    std::unique_ptr<TgbTituloList> FTitulos;
};

// The lines of a text file: a byte-order mark picks the encoding, else
// Windows-1252; CR, LF or CR LF ends a line.
QStringList CarregarLinhas(const QByteArray& Conteudo);

} // namespace kaldo
