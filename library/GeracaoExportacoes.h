// The macros that turn the lines of an export list into declarations, C
// exports and table entries. Included only by the files that expand a list:
//
//   #define EXPORTACAO(o, n, f, p, e) KALDO_EXPORTACAO_DECLARA_##e(f, p)
//   #include "library/TabelaExportacoes.inc"      // declares the built layouts
//   #undef EXPORTACAO
//   #define EXPORTACAO(o, n, f, p, e) KALDO_EXPORTACAO_C_##e(n, f, p)
//   ...                                           // their C exports
//   #define EXPORTACAO(o, n, f, p, e) KALDO_EXPORTACAO_ENTRADA(o, n, f, p, e),
//   ...                                           // the table's entries
//
// A layout procedure is declared here from its family's parameters; a layout
// declared otherwise leaves this declaration undefined and the link fails.
#pragma once

#include "library/TabelaExportacoes.h"

#define KALDO_PARAMETROS_EnderecoNotaFaturada kaldo::TF_Nota_Faturada** F_Nota_Faturada
#define KALDO_ARGUMENTOS_EnderecoNotaFaturada F_Nota_Faturada
#define KALDO_PARAMETROS_EnderecosBoleto vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint
#define KALDO_ARGUMENTOS_EnderecosBoleto Q_Impressao_Boleto, RDprint
#define KALDO_PARAMETROS_DonoEImpressora vcl::TComponent* Owner, vcl::TRDprint* RD
#define KALDO_ARGUMENTOS_DonoEImpressora Owner, RD
#define KALDO_PARAMETROS_EnderecoCertificadoInspecao kaldo::TF_Rel_Nota_Avulsa_Certificado_Inspecao** F
#define KALDO_ARGUMENTOS_EnderecoCertificadoInspecao F

// Family -> argument kind (ArgumentosDaFamilia must agree: TabelaExportacoes.cpp checks).
#define KALDO_ARGUMENTOS_DA_NotaSaida EnderecoNotaFaturada
#define KALDO_ARGUMENTOS_DA_Duplicata EnderecoNotaFaturada
#define KALDO_ARGUMENTOS_DA_Boleto EnderecosBoleto
#define KALDO_ARGUMENTOS_DA_NotaServico DonoEImpressora
#define KALDO_ARGUMENTOS_DA_NotaAvulsa DonoEImpressora
#define KALDO_ARGUMENTOS_DA_NotaDevolucao DonoEImpressora
#define KALDO_ARGUMENTOS_DA_CertificadoSanitario EnderecoCertificadoInspecao
#define KALDO_ARGUMENTOS_DA_GuiaTransito EnderecoCertificadoInspecao

#define KALDO_EXPORTACAO_CAT_(a, b) a##b
#define KALDO_EXPORTACAO_CAT(a, b) KALDO_EXPORTACAO_CAT_(a, b)
#define KALDO_PARAMETROS_DA(familia) KALDO_EXPORTACAO_CAT(KALDO_PARAMETROS_, KALDO_ARGUMENTOS_DA_##familia)
#define KALDO_ARGUMENTOS_DA(familia) KALDO_EXPORTACAO_CAT(KALDO_ARGUMENTOS_, KALDO_ARGUMENTOS_DA_##familia)

// Declarations of the built layout procedures (at namespace scope).
#define KALDO_EXPORTACAO_DECLARA_PENDENTE(familia, procedimento)
#define KALDO_EXPORTACAO_DECLARA_ATIVA(familia, procedimento) \
    namespace kaldo {                                          \
    void procedimento(KALDO_PARAMETROS_DA(familia));           \
    }

// The C export of a built layout: a thin entry for the host that passes its
// arguments unchanged to the layout procedure.
#define KALDO_EXPORTACAO_C_PENDENTE(nome, familia, procedimento)
#define KALDO_EXPORTACAO_C_ATIVA(nome, familia, procedimento)                                        \
    extern "C" __attribute__((visibility("default"))) void nome(KALDO_PARAMETROS_DA(familia)) {      \
        auto chamada = [&] { kaldo::procedimento(KALDO_ARGUMENTOS_DA(familia)); };                   \
        kaldo::ExecutaChamadaDoHospedeiro(                                                           \
            #nome, [](void* c) { (*static_cast<decltype(chamada)*>(c))(); }, &chamada);               \
    }

#define KALDO_EXPORTACAO_ROTINA_PENDENTE(procedimento) nullptr
#define KALDO_EXPORTACAO_ROTINA_ATIVA(procedimento) reinterpret_cast<kaldo::TRotinaExportada>(&kaldo::procedimento)

#define KALDO_EXPORTACAO_ENTRADA(ordinal, nome, familia, procedimento, estado)                     \
    kaldo::TExportacao {                                                                            \
        ordinal, #nome, kaldo::TFamiliaExportacao::familia,                                         \
            kaldo::TArgumentosExportacao::KALDO_ARGUMENTOS_DA_##familia, #procedimento,             \
            KALDO_EXPORTACAO_ROTINA_##estado(procedimento)                                          \
    }
