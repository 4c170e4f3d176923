// The reference A4 slip layout: delivery receipt, payer's receipt,
// registration slip and compensation slip, on the band engine in pixels of
// the 96-dpi design grid. TgbTitulo fills it (PreencherLayoutPadrao); the
// variant layouts of banks 104 and 021 and of bank 399 without registration
// derive from it and change what differs.
#pragma once

#include "platform/print/Report.h"

#include <QImage>
#include <map>

namespace kaldo {

class TBoleto : public vcl::TReport {
    VCL_CLASS(TBoleto, vcl::TReport)
public:
    explicit TBoleto(vcl::TComponent* AOwner = nullptr);

    vcl::TReportBand* QRBandComprovanteEntrega;
    vcl::TReportBand* QRSubDetail1;
    vcl::TReportBand* QRFichaRegistro;
    vcl::TReportBand* bandDetalhe;
    // The barcode "picture": filled bars drawn from the element string that
    // SetCodigoBarras keeps, when the compensation slip prints.
    vcl::TReportRegion* imgCodigoBarras3;

    void bandDetalheBeforePrint(vcl::TReportBand* Sender, bool& PrintBand);

    // The element of that name; EComponentError when this layout has none.
    vcl::TReportElement* Elemento(const QString& Nome) const;
    vcl::TReportLabel* Rotulo(const QString& Nome) const;
    vcl::TReportMemo* Memo(const QString& Nome) const;
    vcl::TReportImage* Imagem(const QString& Nome) const;
    bool Possui(const QString& Nome) const { return FElementos.count(Nome) != 0; }

    // The element string of the barcode ("1" wide, "0" narrow, bars first);
    // empty: no barcode.
    void SetCodigoBarras(const QString& Elementos) { FElementosBarras = Elementos; }
    const QString& CodigoBarras() const { return FElementosBarras; }
    // The design-time picture of a logo image (what the fill puts back).
    QImage LogoDesenho(const QString& Nome) const;

    // The neutral picture of a bank's logo: its code and short name in a
    // frame. One image per bank for the process, so a PDF stores it once.
    static QImage LogoBanco(const QString& CodigoBanco);

protected:
    vcl::TReportLabel* Label(vcl::TReportContainer* Banda, const QString& Nome, double x, double y, double w,
                             double h, int px, bool negrito, vcl::TTextAlign al, const QString& Texto = QString());
    vcl::TReportMemo* NovoMemo(vcl::TReportContainer* Banda, const QString& Nome, double x, double y, double w,
                               double h, int px, vcl::TTextAlign al);
    vcl::TReportImage* Logo(vcl::TReportContainer* Banda, const QString& Nome, const QString& Banco, double x,
                            double y, double w, double h);
    void Regua(vcl::TReportContainer* Banda, double x, double y, double w, double h);
    void Pontilhado(vcl::TReportContainer* Banda, double x, double y);
    void Remover(const QString& Nome);
    // Moves every element and rule of a band whose top is at or below `y`.
    void Deslocar(vcl::TReportBand* Banda, double y, double dy);
    void Registrar(vcl::TReportElement* e);
    // Removes every logo image except those named.
    void RemoverLogos(const QStringList& Manter = {});
    // The unnamed rule or line of a band at that design position.
    vcl::TReportShape* Forma(vcl::TReportBand* Banda, double x, double y) const;
    // The unnamed caption of a band with that text.
    vcl::TReportLabel* Legenda(vcl::TReportBand* Banda, const QString& Texto) const;

    vcl::TReportLabel* FCheque3[2] = {nullptr, nullptr};   // last cheque line: payer's receipt

private:
    void CriarComprovanteEntrega();
    void CriarParte(vcl::TReportBand* Banda, int Parte);
    void CriarLogos(vcl::TReportBand* Banda, int Parte);

    std::map<QString, vcl::TReportElement*> FElementos;
    std::map<QString, QImage> FLogos;
    QString FElementosBarras;
};

// The parts of a slip, by the digit their element names end with.
QString SufixoParte(int Parte);   // 1: "", 2: "2", 3: "3"

} // namespace kaldo
