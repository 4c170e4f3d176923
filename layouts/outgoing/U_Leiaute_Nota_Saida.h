// What the outgoing-invoice layouts of the first family share: the text
// routines of their page maps and the run over the selected notes, one print
// job per note, with the note's number reserved from its reservation to its
// write-back.
#pragma once

#include <QString>

#include <functional>

namespace vcl {
class TDataSet;
class TRDprint;
}

namespace kaldo {

class TF_Nota_Faturada;

namespace leiaute {

// (tamanho − length) blanks, then the text; a longer text unchanged.
QString EspacosEsquerda(const QString& texto, int tamanho);
// The customer's tax number as printed: CNPJ for "J", CPF otherwise,
// "00.000.000/0000-00" for a foreign customer ("E").
QString NumeroFiscal(const QString& cgc, const QString& tipoPessoa);
// The CFOP as printed: the first character, a point, characters 2 to 16.
QString Cfop(const QString& codigo);
// A date field as printed (dd/mm/yyyy), empty when null.
QString Data(vcl::TDataSet* ds, const char* campo);
// The note is a valid SUFRAMA note (exempt, registered, within its validity).
bool SuframaValida(vcl::TDataSet* nota);
// The producer's name of the origin line: an installation setting for
// companies 2 and 6 (the company's name when not set), the company's name otherwise.
QString NomeProdutor(double codigoEmpresa, const QString& razaoSocial);
inline const QString kChaveLeiautes = QStringLiteral("Software\\Kaldo\\Leiautes\\NotaSaida");

// The current line of a note's body and its body-line count.
struct TCorpo {
    int linha = 0;
    int contador = 0;
};
// A remark joined into one line, in up to three pieces of `largura` at `coluna`.
void ImprimeObservacao(vcl::TRDprint& rd, TCorpo& corpo, const QString& texto, int largura, int coluna);
// A body remark line by line at `coluna`, accents removed.
void ImprimeObservacaoCorpo(vcl::TRDprint& rd, TCorpo& corpo, const QString& texto, int coluna);

// One run of a layout over the notes of Q_Imprime_Nota (the screen's key-0
// selection), one job per note:
//   Abrir, Setup (refused: the run ends silently before any number), the
//   number (mode 0: reserved under the sequence lock; a reprint keeps its
//   stored number), the layout's composition, the write-back, the commit or
//   the roll-back (preview), and only then Fechar.
// A note refused by the layout (Recusa) or an error rolls its work back and
// drops its job; the notes before it stay printed and written back.
class TExecucaoNotas {
public:
    TExecucaoNotas(TF_Nota_Faturada& form, vcl::TRDprint& rd);
    ~TExecucaoNotas();
    TExecucaoNotas(const TExecucaoNotas&) = delete;
    TExecucaoNotas& operator=(const TExecucaoNotas&) = delete;

    // Step 3: Q_Imprime_Nota rebuilt from sql_impressao over key 0, by note number.
    void SelecionaChaveZero();
    // Runs `compoe` for every selected note with the number it prints.
    void Executa(const std::function<void(double numero)>& compoe);

    // Step 10: the note's titles take its number (not for a reprint in mode 0).
    void RenumeraTitulos(double numero);
    // The body-line limit: the note's work goes back, then the message and the silent abort.
    [[noreturn]] void Recusa(const QString& mensagem);

    bool Reimpressao() const { return reimpressao_; }

private:
    struct Nota;
    TF_Nota_Faturada& f_;
    vcl::TRDprint& rd_;
    Nota* nota_ = nullptr;
    bool reimpressao_ = false;
};

} // namespace leiaute
} // namespace kaldo
