/*
 * Turns a configured export name into a call of the matching layout procedure.
 * TabelaExportacoes.inc is expanded three times with different definitions of EXPORTACAO: for
 * declarations, for C exports and for the rows of the table. The free ExecutaImpressaoConfigurada
 * functions pass to the single static table, whose Executa overloads each ask Resolve for an entry
 * of their own argument kind and then cast its stored pointer back to the matching type. Resolve
 * is the gate that makes those casts valid.
 */
#include "library/TabelaExportacoes.h"

#include "library/GeracaoExportacoes.h"
#include "library/Kaldo.h"
#include "platform/ui/Forms.h"


// The families' argument kinds, as the generation macros paste them.
#define KALDO_CONFERE_FAMILIA(f)                                                                   \
    static_assert(kaldo::ArgumentosDaFamilia(kaldo::TFamiliaExportacao::f) ==                     \
                  kaldo::TArgumentosExportacao::KALDO_ARGUMENTOS_DA_##f);
// The build stops if a family's kind in ArgumentosDaFamilia and the one pasted by the macros drift
// apart. A new family is checked only once it has its own line here.
KALDO_CONFERE_FAMILIA(NotaSaida)
KALDO_CONFERE_FAMILIA(NotaServico)
KALDO_CONFERE_FAMILIA(Duplicata)
KALDO_CONFERE_FAMILIA(Boleto)
KALDO_CONFERE_FAMILIA(NotaAvulsa)
KALDO_CONFERE_FAMILIA(NotaDevolucao)
KALDO_CONFERE_FAMILIA(CertificadoSanitario)
KALDO_CONFERE_FAMILIA(GuiaTransito)
#undef KALDO_CONFERE_FAMILIA

#define EXPORTACAO(ordinal, nome, familia, procedimento, estado) \
    KALDO_EXPORTACAO_DECLARA_##estado(familia, procedimento)
#include "library/TabelaExportacoes.inc"
#undef EXPORTACAO

#define EXPORTACAO(ordinal, nome, familia, procedimento, estado) \
    KALDO_EXPORTACAO_C_##estado(nome, familia, procedimento)
#include "library/TabelaExportacoes.inc"
#undef EXPORTACAO

namespace kaldo {
namespace {

// Delphi's Trim: blanks and control characters at both ends.
QString AparaNome(const QString& s) {
    // j is one past the last character kept. For "  AB" plus a line feed, i stops at 2 and j at 4,
    // so mid(2, 2) gives "AB"; a text of blanks alone ends with i equal to j and gives an empty
    // string.
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

} // namespace

// A linear search that returns the first match. The pointer refers to the table's own entry, so it
// stays valid as long as the array behind the span.
const TExportacao* TTabelaExportacoes::Procura(const QString& nome) const {
    for (const TExportacao& e : entradas_) {
        if (nome == QLatin1String(e.Nome)) return &e;
    }
    return nullptr;
}

const TExportacao& TTabelaExportacoes::Resolve(const vcl::Variant& nomeConfigurado,
                                               TArgumentosExportacao argumentos) const {
    const QString nome = AparaNome(vcl::VarToStr(nomeConfigurado));
    // A setting that is empty or only blanks is refused before the search, with the same exception
    // as an unknown name.
    if (nome.isEmpty()) throw ErroCarregandoDll();
    const TExportacao* e = Procura(nome);
    // An export of another kind would read the caller's arguments as something
    // they are not: it is no routine this caller can call.
    if (!e || !e->Ativa() || e->Argumentos != argumentos) throw ErroCarregandoDll();
    return *e;
}

void TTabelaExportacoes::Executa(const vcl::Variant& nomeConfigurado, TF_Nota_Faturada** F_Nota_Faturada) const {
    const TExportacao& e = Resolve(nomeConfigurado, TArgumentosExportacao::EnderecoNotaFaturada);
    // Rotina is stored without its real signature, and calling it through another type is
    // undefined behaviour. The kind passed to Resolve must therefore be the one that belongs to
    // the cast; change them together.
    reinterpret_cast<TRotinaNotaFaturada>(e.Rotina)(F_Nota_Faturada);
}

void TTabelaExportacoes::Executa(const vcl::Variant& nomeConfigurado, vcl::TQuery** Q_Impressao_Boleto,
                                 vcl::TRDprint** RDprint) const {
    const TExportacao& e = Resolve(nomeConfigurado, TArgumentosExportacao::EnderecosBoleto);
    reinterpret_cast<TRotinaBoleto>(e.Rotina)(Q_Impressao_Boleto, RDprint);
}

void TTabelaExportacoes::Executa(const vcl::Variant& nomeConfigurado, vcl::TComponent* Owner,
                                 vcl::TRDprint* RD) const {
    const TExportacao& e = Resolve(nomeConfigurado, TArgumentosExportacao::DonoEImpressora);
    reinterpret_cast<TRotinaDonoEImpressora>(e.Rotina)(Owner, RD);
}

void TTabelaExportacoes::Executa(const vcl::Variant& nomeConfigurado,
                                 TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) const {
    const TExportacao& e = Resolve(nomeConfigurado, TArgumentosExportacao::EnderecoCertificadoInspecao);
    reinterpret_cast<TRotinaCertificadoInspecao>(e.Rotina)(F);
}

const TTabelaExportacoes& TabelaExportacoes() {
    // The table holds only a span over this array, so the array must be static too: a local one
    // would leave the span dangling after the first call.
    static const TExportacao entradas[] = {
#define EXPORTACAO(ordinal, nome, familia, procedimento, estado) \
    KALDO_EXPORTACAO_ENTRADA(ordinal, nome, familia, procedimento, estado),
#include "library/TabelaExportacoes.inc"
#undef EXPORTACAO
    };
    static const TTabelaExportacoes tabela(entradas);
    return tabela;
}

void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, TF_Nota_Faturada** F_Nota_Faturada) {
    TabelaExportacoes().Executa(nomeConfigurado, F_Nota_Faturada);
}

void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, vcl::TQuery** Q_Impressao_Boleto,
                                 vcl::TRDprint** RDprint) {
    TabelaExportacoes().Executa(nomeConfigurado, Q_Impressao_Boleto, RDprint);
}

void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, vcl::TComponent* Owner, vcl::TRDprint* RD) {
    TabelaExportacoes().Executa(nomeConfigurado, Owner, RD);
}

void ExecutaImpressaoConfigurada(const vcl::Variant& nomeConfigurado, TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TabelaExportacoes().Executa(nomeConfigurado, F);
}

// The callback and its context are passed on as given; the context must stay alive until this call
// returns.
void ExecutaChamadaDoHospedeiro(const char* exportacao, void (*chamada)(void*), void* contexto) {
    NaFronteira(exportacao, [chamada, contexto] { chamada(contexto); });
}

} // namespace kaldo
