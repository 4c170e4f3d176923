// What the outgoing-invoice layouts of the first family share: the text
// routines of their page maps and the run over the selected notes, one print
// job per note, with the note's number reserved from its reservation to its
// write-back.
#pragma once

#include "platform/sys/Currency.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vcl {
class TDataSet;
class TQuery;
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
// companies 2 and 6, and for 9 where the layout has a third name (the
// company's name when not set), the company's name otherwise.
QString NomeProdutor(double codigoEmpresa, const QString& razaoSocial, bool terceiroNome = false);
// A field of a row as text and as a number.
QString Texto(vcl::TDataSet* ds, const char* campo);
double Valor(vcl::TDataSet* ds, const char* campo);
// Money as the page maps print it: "###,###,##0.00".
QString Dinheiro(double valor);
// A query of the layout's own on the library's database.
std::unique_ptr<vcl::TQuery> NovaConsulta(const QString& sql);
inline const QString kChaveLeiautes = QStringLiteral("Software\\Kaldo\\Leiautes\\NotaSaida");

struct TContinuacao;

// The current line of a note's body and its body-line count (of the page, on
// the multi-page layouts).
struct TCorpo {
    int linha = 0;
    int contador = 0;
    TContinuacao* continuacao = nullptr;   // multi-page layouts only

    // The next body line: the line and the count go up, then the page break
    // of a multi-page layout, so that what follows prints where it belongs.
    void Avanca();
};

// A footer field filled on a page that continues.
struct TCampoAsterisco {
    int linha = 0;
    int coluna = 0;
    QString texto;
};

// The continuation of the multi-page layouts, with each layout's constants:
// past the page's limit, the carry line with the running total at the
// current line, the footer fields in asterisks, the next page with the
// heading again (the layout's `cabecalho`, which sets the body start and the
// count 0), the brought-forward line on the next line and the pending body
// line after it (the page's count then 2). The foot, the amounts and the
// write-back stay the layout's, once, on the last page.
struct TContinuacao {
    vcl::TRDprint* rd = nullptr;
    int limite = 25;
    int coluna = 10;
    QString transportar = QStringLiteral("A TRANSPORTAR....           ");
    QString transporte = QStringLiteral("DE TRANSPORTE....           ");
    std::vector<TCampoAsterisco> asteriscos;
    std::function<void(TCorpo&)> cabecalho;
    // The sum of the body rows printed so far, in exact money.
    vcl::Currency transportado;
    int paginas = 1;

    void Soma(double valor) { transportado += vcl::Currency(valor); }
    // Before a body line, its line and count already up.
    void VerificaQuebraPagina(TCorpo& corpo);
    // The break itself, whatever the count.
    void Quebra(TCorpo& corpo);
};
// A remark joined into one line, in up to three pieces of `largura` at `coluna`.
void ImprimeObservacao(vcl::TRDprint& rd, TCorpo& corpo, const QString& texto, int largura, int coluna);
// A body remark line by line at `coluna`, accents removed; each further line
// advances the body (and may open the next page).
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
    // `setupSemEfeito`: a refused set-up changes nothing and the note prints.
    TExecucaoNotas(TF_Nota_Faturada& form, vcl::TRDprint& rd, bool setupSemEfeito = false);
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
    bool setupSemEfeito_ = false;
};

} // namespace leiaute
} // namespace kaldo
