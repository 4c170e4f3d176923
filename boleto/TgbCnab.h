// Fixed-width records of the CNAB files: a builder that checks every field
// lands at the positions of the layout tables, and readers that refuse a
// field that is not a number or a date with the line and the field's name.
#pragma once

#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace kaldo {

class TgbCobranca;

class TgbRegistroCnab {
public:
    // A record of one title names it when one of its amounts does not fit.
    explicit TgbRegistroCnab(int Tamanho, const TgbTitulo* Titulo = nullptr) : FTamanho(Tamanho), FTitulo(Titulo) {
        FTexto.reserve(Tamanho);
    }

    // Positions are 1-based and inclusive; each field must start right
    // after the previous one.
    void N(int ini, int fim, const QString& valor);
    void N(int ini, int fim, long long valor) { N(ini, fim, QString::number(valor)); }
    void A(int ini, int fim, const QString& valor);
    void A0(int ini, int fim, const QString& valor);
    void AR(int ini, int fim, const QString& valor);
    void Fixo(int ini, int fim, const QString& literal);
    void Brancos(int ini, int fim) { A(ini, fim, QString()); }
    void Zeros(int ini, int fim) { N(ini, fim, QString()); }
    // "DDMMAA", "DDMMAAAA" or "HHMMSS".
    void Data(int ini, int fim, vcl::TDateTime data, const char* formato);
    // An amount below zero or wider than the field refuses the title,
    // rather than reach the bank with a sign or cut to its last digits.
    void Centavos(int ini, int fim, const Currency& valor, const char* NomeCampo);

    QString Texto() const;

private:
    void Colocar(int ini, int fim, const QString& campo);
    int FTamanho;
    const TgbTitulo* FTitulo;
    QString FTexto;
};

// One line of a return file; `Linha` is its 0-based index in the file and
// `Tamanho` the length of its layout's records. A field the line does not
// reach refuses the file, so a cut record is never read as zeros or blanks.
class TgbLeitorCnab {
public:
    TgbLeitorCnab(const QString& Texto, int Linha, int Tamanho) : FTexto(Texto), FLinha(Linha), FTamanho(Tamanho) {}

    QString Campo(int ini, int fim, const char* NomeCampo = nullptr) const;
    // The digits as a number of cents; a blank or other text refuses the file.
    Currency Centavos(int ini, int fim, const char* NomeCampo, bool Aparar = false) const;
    int Inteiro(int ini, int fim, const char* NomeCampo, bool Aparar = false) const;
    // "000000" and "00000000" read as no date (0).
    vcl::TDateTime DataDDMMAA(int ini, int fim, const char* NomeCampo) const;
    vcl::TDateTime DataDDMMAAAA(int ini, int fim, const char* NomeCampo) const;

private:
    [[noreturn]] void Recusar(const char* NomeCampo, const QString& valor, const char* oQue) const;
    QString FTexto;
    int FLinha;
    int FTamanho;
};

QString FormatarDataCnab(vcl::TDateTime data, const char* formato);
// The instruction lines as one text, each line ended by CR LF.
QString TextoInstrucoes(const QStringList& linhas);
// Whole days from `de` to `ate` (Delphi's DaysBetween, for ate > de).
int DiasEntre(vcl::TDateTime de, vcl::TDateTime ate);

[[noreturn]] void OcorrenciaInvalida(const TgbTitulo& t);

// The CNAB 400 inscription code: "01" person, "02" company, "03" other.
QString CodigoInscricao400(TTipoInscricao t);
// An inscription code read from a file: `pf` and `pj` are the layout's codes
// for a person and a company; anything else is tiOutro.
TTipoInscricao InscricaoLida(const QString& codigo, const char* pf, const char* pj);

// A CNAB 400 return layout: where its header keeps the file number, how its
// header refusal reads, and the detail fields in the order they are read.
// The walk, the field reading and the refusals are the same for every
// layout (LerRetornoCNAB400).
enum class TgbLeitura {
    Texto,              // the positions as they are
    Inteiro,            // decimal digits
    InteiroOuBranco,    // decimal digits after trimming; a blank field gives -1
    Centavos,           // digits, in cents
    CentavosAparados,   // digits after trimming, in cents
    DataDDMMAA,
    Nenhuma             // no positions: the field is set the same on every record
};

struct TgbValorLido {
    QString Texto;
    int Inteiro = 0;
    Currency Valor;
    vcl::TDateTime Data = 0;
};

struct TgbCampoRetorno {
    int Ini;
    int Fim;
    const char* Nome;
    TgbLeitura Leitura;
    void (*Aplicar)(TgbTitulo& t, const TgbValorLido& v);
};

struct TgbLayoutRetorno400 {
    // A header not 400 characters long refuses the file (with laOutro);
    // otherwise the layout is set to laCNAB400.
    bool ConferirTamanho;
    // Follows the file name when the header is not a collection return.
    const char* NaoRetornoCobranca;
    int NumeroArquivoIni;
    int NumeroArquivoFim;
    std::vector<TgbCampoRetorno> Campos;
};

// Reads a CNAB 400 return of bank `Codigo` (`Nome` in its messages): the
// header, then every line from the second to the last but one that starts
// with "1", into one working title added to the file once per record. Each
// record also gets the bank code and the header's beneficiary name.
bool LerRetornoCNAB400(const TgbLayoutRetorno400& Layout, const QString& Codigo, const QString& Nome,
                       TgbCobranca& ACobranca, QStringList& Retorno);

// The CNAB 400 files shared by banks 341 and 653, with the running bank's
// code and name.
bool GerarRemessaCNAB400Padrao(const QString& Codigo, const QString& Nome, TgbCobranca& ACobranca,
                             QStringList& Remessa);
bool LerRetornoCNAB400Padrao(const QString& Codigo, const QString& Nome, TgbCobranca& ACobranca,
                           QStringList& Retorno);

// A rule set whose files are those CNAB 400 files, under its own code.
class TgbRegraCNAB400Padrao : public TgbRegraBanco {
public:
    explicit TgbRegraCNAB400Padrao(QString Codigo) : FCodigo(std::move(Codigo)) {}
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override {
        return GerarRemessaCNAB400Padrao(FCodigo, GetNomeBanco(), ACobranca, Remessa);
    }
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override {
        return LerRetornoCNAB400Padrao(FCodigo, GetNomeBanco(), ACobranca, Retorno);
    }

private:
    QString FCodigo;
};

} // namespace kaldo
