// The dot-matrix printing component (RDprint stand-in). A job is a list of
// pages, each a grid of lines by columns of the default pitch holding the
// texts placed on it; at the end the job goes to its target as ESC/P bytes
// or as graphic pages, or is shown in the preview window.
#pragma once

#include "platform/print/DisplayList.h"
#include "platform/sys/Classes.h"
#include "platform/ui/Controls.h"

#include <cstdint>
#include <functional>
#include <vector>

class QPrinter;

namespace vcl {

enum TFonteTamanho { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
enum TTamanhoLPP { Seis, Oito };
// Style set members (or them together: negrito | expandido).
enum TEstiloFonte : unsigned {
    negrito = 1, italico = 2, sublinhado = 4, expandido = 8, normal = 16,
    comp12 = 32, comp17 = 64, comp20 = 128, comp15 = 256
};
using TFonte = unsigned;
enum TBotaoImprimir { Ativo, Inativo, Invisivel };
enum TAcentuacao { Transliterate, SemTransliteracao };
enum TTipoImpressora { Epson };
enum TFonteGrafica { sCourierNew };
enum TOrientacao { poPortrait, poLandscape };

constexpr std::int32_t kRDCorPadrao = 0x1FFFFFFF;   // clNone: the preview's letter colour

// Characters per inch of a default pitch.
int CppDe(TFonteTamanho f);

struct TOpcoesPreview {
    bool Preview = false;
    TBotaoImprimir BotaoImprimir = Ativo;
    bool MostrarSETUP = true;
    QString CaptionPreview = QStringLiteral("Rdprint Preview");
    // A percentage to open at; 0 opens at the page's width (the zoom box
    // offers the page width, the whole page and 100 % beside percentages).
    int Zoom = 0;
};

// One text placed on a page, as called (control characters already blanks).
struct TRDItem {
    int Linha = 0;
    int Coluna = 0;
    QString Texto;
    TFonte Fonte = 0;
    int CppGrade = 10;     // the default pitch when placed: columns count in it
    int Cpp = 10;          // pitch the text prints in (5 prints as 10 expanded)
    bool Expandido = false;
    int Ordem = 0;         // call order within the job
    std::int32_t Cor = kRDCorPadrao;

    // Horizontal place in 1/60 inch from the left edge of the form.
    double Inicio() const { return (Coluna - 1) * 60.0 / CppGrade; }
    double LarguraCaractere() const { return 60.0 / Cpp * (Expandido ? 2 : 1); }
    double Fim() const { return Inicio() + Texto.size() * LarguraCaractere(); }
};

struct TRDPagina {
    int Numero = 0;
    int Linhas = 66;
    int Colunas = 80;
    TTamanhoLPP LPP = Seis;
    TFonteTamanho Padrao = S10cpp;
    std::vector<TRDItem> Itens;   // call order

    int LinhasPorPolegada() const { return LPP == Seis ? 6 : 8; }
};

struct TRDAnomalia {
    enum TTipo { Recusado, AlemDasColunas, AlemDasLinhas, Sobreposicao };
    TTipo Tipo = Recusado;
    int Pagina = 0;
    int Linha = 0;
    int Coluna = 0;
    QString Texto;
    QString Detalhe;
};

// A run of characters of one item that survives the overlaps of its line:
// later items win their span.
struct TRDTrecho {
    const TRDItem* Item = nullptr;
    int Primeiro = 0;   // first character of the item's text
    int Quantos = 0;
    double Inicio = 0;  // 1/60 inch
    QString Texto() const { return Item->Texto.mid(Primeiro, Quantos); }
};

struct TRDTrabalho {
    std::vector<TRDPagina> Paginas;
    std::vector<TRDAnomalia> Anomalias;
    int Itens = 0;   // items placed (the call counter)

    bool Vazio() const;   // no item on any page
    // The surviving runs of a page's line, left to right.
    static std::vector<TRDTrecho> Trechos(const TRDPagina& page, int linha);
    // Settings, items by line, column and call order, then the anomalies.
    QString Renderizacao() const;
};

// The page model as graphic pages of the form's size (Courier New, to scale,
// the margins in mm around the grid); with ReduzParaCaber the content shrinks to
// take in items past the columns or lines.
struct TRDGeometria {
    double MargemEsquerda = 10, MargemSuperior = 10, MargemDireita = 10, MargemInferior = 10;
    bool ReduzParaCaber = true;
};
TReportDocument RDprintDocumento(const TRDTrabalho& job, const TRDGeometria& g, const QString& titulo);
// Prints graphic pages onto the printer's paper, each shrunk to fit when the
// form is larger than the paper. EInOutError when the printer cannot open.
void ImprimeFormularios(const TReportDocument& doc, QPrinter& printer);

// ESC/P bytes of a job: ESC @ once, then per page the line spacing and page
// length, each line's runs at their 1/60-inch place in their pitch and
// styles, CR LF per line and FF per page. Items past the last line are left
// out (they would shift the next form).
QByteArray RDprintEscP(const TRDTrabalho& job, TAcentuacao acentuacao);
// Accented letters to their base letter, º ª to o a, any other character
// outside ASCII to a blank.
QString TransliteraRDprint(const QString& text);

class TRDprint : public TComponent {
    VCL_CLASS(TRDprint, TComponent)
public:
    explicit TRDprint(TComponent* owner = nullptr);
    ~TRDprint() override;

    // Page settings.
    int TamanhoQteLinhas() const { return linhas_; }
    void SetTamanhoQteLinhas(int v) { linhas_ = v; AplicaPagina(); }
    int TamanhoQteColunas() const { return colunas_; }
    void SetTamanhoQteColunas(int v) { colunas_ = v; AplicaPagina(); }
    TTamanhoLPP TamanhoQteLPP() const { return lpp_; }
    void SetTamanhoQteLPP(TTamanhoLPP v) { lpp_ = v; AplicaPagina(); }
    TFonteTamanho FonteTamanhoPadrao() const { return padrao_; }
    void SetFonteTamanhoPadrao(TFonteTamanho v) { padrao_ = v; AplicaPagina(); }
    TFonte FonteEstiloPadrao() const { return estiloPadrao_; }
    void SetFonteEstiloPadrao(TFonte v) { estiloPadrao_ = v; }

    // Target and the rest of the design values.
    bool UsaGerenciadorImpr() const { return spooler_; }
    void SetUsaGerenciadorImpr(bool v) { spooler_ = v; }
    const QString& PortaComunicacao() const { return porta_; }
    void SetPortaComunicacao(const QString& v) { porta_ = v; }
    TTipoImpressora Impressora() const { return Epson; }
    TAcentuacao Acentuacao() const { return acentuacao_; }
    void SetAcentuacao(TAcentuacao v) { acentuacao_ = v; }
    int MargemEsquerda() const { return margens_[0]; }
    int MargemSuperior() const { return margens_[1]; }
    int MargemDireita() const { return margens_[2]; }
    int MargemInferior() const { return margens_[3]; }
    void SetMargens(int esquerda, int superior, int direita, int inferior);
    bool ReduzParaCaber() const { return reduz_; }
    void SetReduzParaCaber(bool v) { reduz_ = v; }
    bool MostrarProgresso() const { return progresso_; }
    void SetMostrarProgresso(bool v) { progresso_ = v; }
    TFonteGrafica FonteGrafica() const { return sCourierNew; }
    TOrientacao Orientacao() const { return orientacao_; }
    void SetOrientacao(TOrientacao v) { orientacao_ = v; }
    int Copias() const { return copias_; }
    void SetCopias(int v) { copias_ = v < 1 ? 1 : v; }
    const QString& Titulo() const { return titulo_; }
    void SetTitulo(const QString& v) { titulo_ = v; }
    TOpcoesPreview OpcoesPreview;

    // The user cancelled in the component's windows (the forms' handler
    // raises the silent abort). Nothing in this stand-in cancels on its own.
    TNotifyEvent OnCancel;

    // Operations.
    void Abrir();   // a job still open is discarded first
    // The set-up dialog "Configuração da Impressora" (printer, copies,
    // preview); true when confirmed. It changes nothing when cancelled.
    bool Setup();
    void Imp(int Linha, int Coluna, const QString& texto, std::int32_t Cor = kRDCorPadrao);
    void ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte, std::int32_t Cor = kRDCorPadrao);
    void Novapagina();
    // Prints the job or shows the preview; a job without items sends and shows nothing.
    void Fechar();

    // Jobs of several notes: a mark before each note, and on failure only the
    // pages placed since the mark go.
    void MarcaTrabalho();
    void DescartaDesdeMarca();
    // Drops the open job unprinted.
    void Descarta();

    bool Aberto() const { return aberto_; }
    const TRDTrabalho& Trabalho() const { return job_; }
    TRDGeometria Geometria() const;
    // The ESC/P bytes and the graphic pages of the open (or last) job.
    QByteArray EscP() const;
    TReportDocument Documento() const;
    // Sends the job to the target of PortaComunicacao (used by Fechar and the
    // preview's print button). EInOutError when the target fails.
    void Envia();

private:
    void AplicaPagina();   // settings reach the current page while it is empty
    TRDPagina NovaPagina() const;
    void Coloca(int linha, int coluna, const QString& texto, TFonte fonte, std::int32_t cor);

    int linhas_ = 66, colunas_ = 80;
    TTamanhoLPP lpp_ = Seis;
    TFonteTamanho padrao_ = S10cpp;
    TFonte estiloPadrao_ = 0;
    bool spooler_ = true;
    QString porta_ = QStringLiteral("LPT1");
    TAcentuacao acentuacao_ = Transliterate;
    int margens_[4] = {10, 10, 10, 10};
    bool reduz_ = true;
    bool progresso_ = true;
    TOrientacao orientacao_ = poPortrait;
    int copias_ = 1;
    QString titulo_ = QStringLiteral("Gerado por RDprint");

    bool aberto_ = false;
    TRDTrabalho job_;
    struct Marca {
        bool valida = false;
        size_t paginas = 0, itens = 0, anomalias = 0;
        int contador = 0;
    } marca_;
};

} // namespace vcl
