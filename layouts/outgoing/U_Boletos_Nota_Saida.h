// The boletos of the caller's dataset on the pre-printed forms of Banco do
// Brasil, Bradesco, Credinosp and Real (exports
// ex_imprime_boletos_nota_saida_*), and the run they share with the Quenida
// form: one job, a running number from numero_primeiro_boleto, each title
// numbered, marked "I" and committed after its page.
#pragma once

#include <QString>

#include <functional>

namespace vcl {
class TDataSet;
class TQuery;
class TRDprint;
}

namespace kaldo {

void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint);
void Imprime_Boletos_Nota_Saida_Bradesco(vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint);
void Imprime_Boletos_Nota_Saida_Credinosp(vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint);
void Imprime_Boletos_Nota_Saida_Real(vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint);

namespace boleto {

// Page of the member: linhas 0 keeps the caller's page.
struct TPaginaBoleto {
    int linhas = 0;
    bool oitoLinhas = false;
};
using TComposicaoBoleto = std::function<void(vcl::TRDprint& rd, vcl::TDataSet* d, double numero)>;
void ExecutaBoletos(vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint, TPaginaBoleto pagina,
                    const TComposicaoBoleto& compoe);

// `texto` so that its last character is in column `coluna`.
void ImpAte(vcl::TRDprint& rd, int linha, int coluna, const QString& texto, unsigned estilo = 0);
// "1.234,56", "1.234" and "R$ 1,23".
QString Numero(double v);
QString NumeroSemDecimais(double v);
QString MoedaBoleto(double v);

} // namespace boleto
} // namespace kaldo
