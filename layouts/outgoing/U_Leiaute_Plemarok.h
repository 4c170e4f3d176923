// What the Plemarok and Torvanic forms share on the second family's
// continued pages: the item query of typed rows (products, discounts, the
// seal number, remarks, SUFRAMA lines) with a break after N rows on every
// page, the dotted carry lines, the reduced-base or public-body tax line, the
// carrier document, the classification list and the preview's update. Each
// form gives its columns and its header, footer and stub.
#pragma once

#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vcl {
class TQuery;
}

namespace kaldo::leiaute {

// The run both forms make: preview forced on, a job per invoice, the stored
// number, the own block unless the invoice is already printed.
TMembroSegundaFamilia MembroPlemarok(TPaginaMembro pagina, bool portaPorFaturamento);

struct TColunasItemPlemarok {
    unsigned estilo = 0;                 // product rows, amounts and discount/seal texts
    int codigo = 0, descricao = 0, natureza = 0, classificacao = 0, situacao = 0, unidade = 0;
    int peso = 0;                        // 0: none (the weight goes in the quantity column for "KG")
    int quantidade = 0, unitario = 0, total = 0, aliquota = 0;
    bool regraKg = false;                // "KG": short description with the quantity, the weight as quantity
    int observacao = 2;
    unsigned estiloObservacao = 0;
    int valorTexto = 65;                 // the SUFRAMA discount, the seal's and discounts' values
    int lacre = 0, desconto = 0;         // description columns of the seal and discount rows
};

struct TFormaPlemarok {
    int n = 11;
    int antesDoPrimeiro = 24;            // the line counter before the first row of a page
    TColunasItemPlemarok itens;
    std::vector<TCampoAsterisco> asteriscos;
    TPosicao folha;                      // the sheet text of a page that continues
    bool folhaComPalavras = true;        // "Folha nn / nn - Continua..." or "nn / nn"
};

struct TItensPlemarok {
    int paginas = 1;                     // sheets printed
    QString tipoFrete;                   // of the last row
};

// The rows of `fonte`'s text for the invoice, on continued pages. `cabecalho`
// prints the header of a new page; `rodape` the fixed texts before the
// asterisks and `canhoto` the stub after the sheet text of a page that continues.
TItensPlemarok ImprimeItensPlemarok(TNotaSegundaFamilia& n, vcl::TQuery* fonte, const TFormaPlemarok& forma,
                                    bool suframa, int& linha, const std::function<void()>& cabecalho,
                                    const std::function<void()>& rodape, const std::function<void()>& canhoto);

// The tax line at `linha`: the ICMS of the reduced base for a sale to a public
// body, else "Base C.Reduz." per rate at offsets 0 and 25.
void ImprimeLinhaImposto(vcl::TRDprint& rd, vcl::TDataSet* nota, int linha);

// The carrier's document: as stored when ".", CNPJ for "J", CPF for "F".
QString DocumentoTransportadora(vcl::TDataSet* nota);

// "code-NCM" of the distinct classifications of the invoice's products.
QStringList ClassificacoesPlemarok(vcl::TDataSet* nota);

// "Folha nn / nn" numbers in "00".
QString Folha2(int n);

} // namespace kaldo::leiaute
