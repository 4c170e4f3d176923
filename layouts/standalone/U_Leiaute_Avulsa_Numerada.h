// The stand-alone forms that number a note at print time (Calmquin,
// Fendrowalkery, Saltremond): after the print gate, a note not yet printed
// takes its company's next number under the sequence lock (with
// controla_formulario 0), is composed with that number on every form it
// takes, and the after-print block stores the number in the note, its titles
// and the sequence inside the same reservation, whose confirmation is the
// block's commit. A note's item rows continue over forms with the carried
// amount, the star fillers and the repeated header.
//
// One routine composes them; each form gives its places and styles as data.
#pragma once

#include "layouts/outgoing/U_Leiaute_Ajudas.h"

#include <QString>

#include <functional>
#include <vector>

namespace vcl {
class TComponent;
class TDatabase;
class TDataSet;
class TRDprint;
}

namespace kaldo::avulsa {

using leiaute::TPosicao;

struct TFormaNumerada {
    struct TTexto {
        TPosicao onde;
        const char* texto;
    };
    int colunas = 0;
    bool saltaZeros = false;             // a number whose last six digits are zeros goes on to the next
    bool ultimosSeisDigitos = false;     // a longer number prints its last six; "000000" otherwise
    unsigned estilo = 0;                 // header, totals, carrier; 0: Imp in the default pitch
    unsigned estiloItens = 0;
    unsigned estiloObservacoes = 0;      // the additional remarks
    bool enderecoDaPropriedade = false;  // address and district from the note's rural property

    // Header block, on every form of a note.
    TPosicao marca, numero, natureza, cfop;
    bool naturezaComCodigo = false;      // "code-description" cut to 25, else the description cut to 28
    TPosicao cliente, documento, emissao, endereco, bairro, cep, saida;
    TPosicao cidade, fone, uf, inscricao;
    TPosicao hora;                       // line 0: no time on the form

    // Item area: rows a form holds and the line of its first row.
    int capacidade = 0;
    int linhaItens = 0;
    int codigo = 1, descricao = 7, situacao = 0, unidade = 0, quantidade = 0, peso = 0, unitario = 72, total = 83,
        icms = 94;
    const char* mascaraPeso = "#####.00";

    int linhaCorpo = 0;                  // the body remark, four pieces of 90 at column 7
    int linhaTotais1 = 0, linhaTotais2 = 0;
    int colunasTotais[5] = {};
    TPosicao transportadora, tipoFrete, placa, cgc;
    TPosicao enderecoTransportadora, cidadeTransportadora, ufTransportadora, inscricaoTransportadora;
    TPosicao volumes, especie, pesoBruto, pesoLiquido;
    int larguraCidadeTransportadora = 0; // 0: whole
    TPosicao observacoes;                // the additional remarks, four pieces of 42 from here
    TPosicao rodape;                     // the number at the foot of every form
    std::vector<TTexto> asteriscos;      // the totals and carrier fields of a form the note continues
};

// The run: the gate (refused: nothing read, nothing touched), the page
// (66 lines, the form's columns, 12 cpi, Abrir; the lines an inch and Setup
// left alone), the header query, each note, Fechar.
void ImprimeAvulsaNumerada(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaNumerada& forma);

// The number as a form prints it.
QString NumeroDaForma(const TFormaNumerada& forma, double numero);

// The customer's state registration of a header row as the database formats it.
QString InscricaoDoCliente(vcl::TDataSet* cabecalho);

// The forms that number a note before composing it: the company's next number
// under the sequence lock (one whose last six digits are zeros skipped), the
// note printed with it and with its state (UF_CLIENTE; empty or "." keeps the
// customer's), its titles renumbered and the sequence stored, committed at
// once (a transaction the caller had open is committed with it).
long long NumeraAntesDeImprimir(vcl::TDatabase& db, vcl::TDataSet* cabecalho);

// The note of a header row marked printed by the package, committed at once;
// `marca` is the tag some forms put before the call.
void SituacaoImpressa(vcl::TDataSet* cabecalho, const QString& marca = {});

struct TOpcoesConsultas;

// The forms of 66 x 166 at 12 cpi behind the printer's set-up (refused: the
// job goes and the run aborts silently) that number a note before composing
// it: per header row its pages, an unprinted note numbered first (always, or
// only with controla_formulario 0) and marked printed after; a failing note's
// pages go and the notes before it are sent. `compoe` gets the number, the
// stored one for a note printed before, 0 when none is taken.
struct TNumeracaoAntes {
    bool sempre = true;
    QString marca;   // the tag before the printed mark's call
};
void ImprimeNumerandoAntes(vcl::TRDprint& rd, const TOpcoesConsultas& sql, const TNumeracaoAntes& numeracao,
                           const std::function<void(vcl::TDataSet*, long long)>& compoe);

} // namespace kaldo::avulsa
