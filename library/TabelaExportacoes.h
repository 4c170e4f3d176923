// The library's print exports and the print dispatch by configured name.
//
// One list (TabelaExportacoes.inc) gives the 111 print exports with their
// ordinals, families and layout procedures; the C exports of libkaldo.so, the
// linker's version script and the table below all come from it. An entry is
// live once its layout procedure is built; until then its name resolves in the
// table but the dispatch refuses it exactly as an unknown name.
//
// Screens never call a layout directly: they read the export name from the
// configuration (or the bank's boleto routine), hand it with their arguments
// to ExecutaImpressaoConfigurada and catch ErroCarregandoDll to show their
// own message. Exceptions of the layout propagate to the screen.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <span>

namespace vcl {
class TComponent;
class TQuery;
class TRDprint;
} // namespace vcl

namespace kaldo {

class TF_Nota_Faturada;
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The configured print routine cannot be called: empty name, no such export,
// layout not built, or an export that takes other arguments than the caller's.
class ErroCarregandoDll : public vcl::Exception {
public:
    ErroCarregandoDll() : vcl::Exception(QStringLiteral("erro tratado")) {}
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};

enum class TFamiliaExportacao {
    NotaSaida,             // outgoing invoice
    NotaServico,           // service invoice
    Duplicata,
    Boleto,
    NotaAvulsa,            // stand-alone invoice
    NotaDevolucao,         // return invoice
    CertificadoSanitario,
    GuiaTransito,
};

// What an export receives. A layout procedure of a family is declared with
// exactly these parameters (in namespace kaldo, returning void):
//   EnderecoNotaFaturada        (TF_Nota_Faturada** F_Nota_Faturada)
//   EnderecosBoleto             (vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint)
//   DonoEImpressora             (vcl::TComponent* Owner, vcl::TRDprint* RD)
//   EnderecoCertificadoInspecao (TF_Rel_Nota_Avulsa_Certificado_Inspecao** F)
enum class TArgumentosExportacao {
    EnderecoNotaFaturada,
    EnderecosBoleto,
    DonoEImpressora,
    EnderecoCertificadoInspecao,
};

constexpr TArgumentosExportacao ArgumentosDaFamilia(TFamiliaExportacao f) {
    switch (f) {
    case TFamiliaExportacao::NotaSaida:
    case TFamiliaExportacao::Duplicata:
        return TArgumentosExportacao::EnderecoNotaFaturada;
    case TFamiliaExportacao::Boleto:
        return TArgumentosExportacao::EnderecosBoleto;
    case TFamiliaExportacao::NotaServico:
    case TFamiliaExportacao::NotaAvulsa:
    case TFamiliaExportacao::NotaDevolucao:
        return TArgumentosExportacao::DonoEImpressora;
    case TFamiliaExportacao::CertificadoSanitario:
    case TFamiliaExportacao::GuiaTransito:
        return TArgumentosExportacao::EnderecoCertificadoInspecao;
    }
    return TArgumentosExportacao::EnderecoNotaFaturada;
}

using TRotinaNotaFaturada = void (*)(TF_Nota_Faturada**);
using TRotinaBoleto = void (*)(vcl::TQuery**, vcl::TRDprint**);
using TRotinaDonoEImpressora = void (*)(vcl::TComponent*, vcl::TRDprint*);
using TRotinaCertificadoInspecao = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);
// Stored type-erased; called only through the type of its Argumentos.
using TRotinaExportada = void (*)();

struct TExportacao {
    int Ordinal;
    const char* Nome;
    TFamiliaExportacao Familia;
    TArgumentosExportacao Argumentos;
    const char* Procedimento;   // the layout procedure's name
    TRotinaExportada Rotina;    // the layout procedure; nullptr until it is built
    bool Ativa() const { return Rotina != nullptr; }
};

class TTabelaExportacoes {
public:
    explicit TTabelaExportacoes(std::span<const TExportacao> entradas) : entradas_(entradas) {}
    std::span<const TExportacao> Entradas() const { return entradas_; }

    // The entry of exactly that name (case-sensitive), live or not; nullptr when none.
    const TExportacao* Procura(const QString& nome) const;

    // The dispatch: the configured value as text, trimmed of blanks and control
    // characters, names a live export that takes the caller's arguments;
    // otherwise ErroCarregandoDll.
    const TExportacao& Resolve(const vcl::Variant& nomeConfigurado, TArgumentosExportacao argumentos) const;

    void Executa(const vcl::Variant& nomeConfigurado, TF_Nota_Faturada** F_Nota_Faturada) const;
    void Executa(const vcl::Variant& nomeConfigurado, vcl::TQuery** Q_Impressao_Boleto,
                 vcl::TRDprint** RDprint) const;
    void Executa(const vcl::Variant& nomeConfigurado, vcl::TComponent* Owner, vcl::TRDprint* RD) const;
    void Executa(const vcl::Variant& nomeConfigurado, TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) const;

private:
    std::span<const TExportacao> entradas_;
};

// The library's own export table, from TabelaExportacoes.inc.
const TTabelaExportacoes& TabelaExportacoes();

// The print dispatch on the library's own table (see TTabelaExportacoes::Resolve).
void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, TF_Nota_Faturada** F_Nota_Faturada);
void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, vcl::TQuery** Q_Impressao_Boleto,
                                 vcl::TRDprint** RDprint);
void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, vcl::TComponent* Owner, vcl::TRDprint* RD);
void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);
// A caller whose own form no export takes (the document centre, the freight
// bills): whatever the configuration names cannot be called with that form.
template <class Forma>
void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, Forma** forma);

// Runs a print export called by the host: the library is initialised first,
// and nothing crosses the C boundary (the silent abort ends quietly, any other
// exception goes to the application's handler).
void ExecutaChamadaDoHospedeiro(const char* exportacao, void (*chamada)(void*), void* contexto);

template <class Forma>
void ExecutaImpressaoConfigurada(const vcl::Variant&, Forma**) {
    throw ErroCarregandoDll();
}

} // namespace kaldo
