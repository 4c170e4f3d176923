// The Kelvor forms (Kelvor, Ombrelix and Kelvor's chemical company): one
// composition whose positions, texts and small rules are a map per form.
// Header, item rows on continued pages, the "NCM: " line, the remarks, the
// lower part, the ICMS summary with the fiscal list prices or the export
// block, the page number, the classification grid and the page footer.
#pragma once

#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"

#include <vector>

namespace kaldo::leiaute {

struct TParteObservacao {
    int inicio = 0;    // from 0
    int tamanho = 0;
    int coluna = 0;
};

struct TMapaKelvor {
    // Header; selo line 0: the form has no fiscal-stamp line.
    TPosicao xx, numero, natureza, cfop, nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, selo;
    // Item rows: N a page, the line counter before the first row.
    int n = 14;
    int antesDoPrimeiro = 19;
    bool ignoraLacreVazio = false;
    struct {
        int codigo, descricao, peso, classificacao, situacao, unidade, quantidade, unitario, total, aliquota;
        const char* formatoAliquota;
        int aliquotaIpi, valorIpi;   // 0: none
        int texto, totalTexto, corpo;
    } itens{};
    std::vector<TCampoAsterisco> asteriscos;
    TPosicao folha;                       // "Folha nn / nn - Continua..."
    TPosicao emissaoAutorizadaContinua;   // line 0: none
    TPosicao emissaoAutorizada;           // on the last page when P > 1; line 0: none
    // Remarks: the tax remarks from `linhaObservacao`, the order's body remark from `linhaCorpoPedido`.
    bool observacaoPropria = false;   // the chemical form's statements (customer of the invoice or of the order)
    bool observacaoSoComBaseDiferente = false;
    int linhaObservacao = 0;
    int linhaCorpoPedido = 0;
    int larguraCorpoPedido = 0;
    TParteObservacao partes[3];
    // Lower part.
    TPosicao observacoes;
    int linhaTotais1 = 0, linhaTotais2 = 0;
    TPosicao transportadora, tipoFrete, placa, cgc, enderecoTransp, cidadeTransp, ufTransp, inscricaoTransp;
    TPosicao volumes, especie, marca, pesoBruto, pesoLiquido, pedido;
    // Summary, fiscal list prices, due dates.
    TPosicao resumo;                      // heading; the rows follow
    int linhaPauta = 0;                   // H: one more when the counter stands on it
    int ultimaPautaUmaPagina = 0, ultimaPautaMaisPaginas = 0;
    bool linhasNovaInscricao = false;     // Ombrelix: "NS"/99 prints three fixed lines, no list prices
    bool vencimentos = false;
    // Export block.
    TPosicao contrato;
    int linhaObsExportacao = 0, linhasObsExportacao = 0;
    TPosicao cotacao;
    // The last page's "Folha P / P" and the first grid line, domestic and export.
    TPosicao folhaNacional, folhaExportacao;
    int gradeNacional = 0, gradeExportacao = 0;
    int grade[4] = {};
    // Page footer.
    TPosicao cliente;
    int larguraCliente = 60;
    TPosicao valorTotal;
    const char* textoTotalUltima = "Valor Total: ";
    TPosicao local, numeroRodape;
};

void ComponeNotaKelvor(TNotaSegundaFamilia& n, const TMapaKelvor& m);

} // namespace kaldo::leiaute
