// The continuous forms of the Vaskomerlin firm's stand-alone invoices: a
// note's items continue over as many forms as they need. The note's lines are
// counted first (pages foreseen), each item line is checked against the
// form's capacity, a full form ends with "A TRANSPORTAR" and the running
// total, and the next opens with "DE TRANSPORTE" once some amount was
// carried. Each form gives its capacity, lines and columns as data and its
// own header, item columns, fillers and closing blocks.
#pragma once

#include "platform/sys/Currency.h"

#include <QString>

namespace vcl {
class TDataSet;
class TRDprint;
}

namespace kaldo::avulsa {

struct TFormaTransportada {
    int capacidade = 13;                 // item-area lines of a form (one less after a carry-in line)
    int linhaItens = 22;                 // the counter's first item line
    int deslocamento = 0;                // printed line = counter - deslocamento
    int colunaTransportar = 28, colunaTransporte = 1;
    int larguraDescricao = 36, colunaDescricao = 7, colunaObservacao = 7;
    bool observacaoSemAcentos = false;
    QString comentario;                  // the item query's tag, empty for none
};

// The item query of these forms (products, materials, lines).
QString SqlItensTransportada(const QString& comentario);

class TNotaTransportada {
public:
    TNotaTransportada(const TFormaTransportada& forma, vcl::TRDprint& rd, vcl::TDataSet* cabecalho);
    virtual ~TNotaTransportada();
    TNotaTransportada(const TNotaTransportada&) = delete;
    TNotaTransportada& operator=(const TNotaTransportada&) = delete;

    // Count, first form, items with their form changes, closing blocks.
    void Compoe();

protected:
    virtual void Cabecalho() = 0;                                    // the first form's header
    virtual void ColunasItem(vcl::TDataSet* item, int linha) = 0;    // all but the description, printed line
    virtual void DeixaPagina() = 0;                                  // fillers of the form being left
    virtual void AbrePagina() = 0;                                   // header of the next form
    virtual void Fechamento() = 0;                                   // remarks, totals, carrier

    void Imp(int linha, int coluna, const QString& texto);
    bool Lote() const { return lote_; }
    const QString& Documento() const { return documento_; }

    vcl::TRDprint& rd_;
    vcl::TDataSet* c_;

private:
    void Item(vcl::TDataSet* it);
    void Verifica(bool seguem);
    int Impressa(int linha) const { return linha - forma_.deslocamento; }

    const TFormaTransportada& forma_;
    QString documento_;
    int linhasDaNota_ = 0;
    int paginasRestantes_ = 0;
    int linhaItem_ = 0;
    int linhasNaPagina_ = 0;
    int trazido_ = 0;                    // 1 once a form of the note opened with the carry-in line
    bool transporte_ = false;            // a carry-out line waits for its carry-in line
    bool lote_ = false;                  // a lot-controlled product with a remark
    vcl::Currency total_;
};

} // namespace kaldo::avulsa
