// The certificate page that the Calmquin, Fendrowalkery and Kelvor forms
// share: product rows, a separator line of asterisks, up to three remarks
// lines of 126 characters and a page-end block on every page, "CONTINUA..."
// on every page but the last. One record per member gives its rows, columns
// and the places of its block; the Saltremond form prints the same block.
#pragma once

#include "layouts/certificates/U_Certificado_Asteriscos.h"

#include <QString>

#include <functional>

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The places of the block's items, in the order they print (line 0: the
// member has no such item).
struct TBlocoSeparador {
    TLugar Notas, Serie, Peso, Quantidade, Temperatura, Remetente, Marca, Consignatario, Embarcador, Transporte,
        Placa, Destino, HoraLacre, Lacre, Vias, Cidade, Dia, Mes, Ano;
    QString PrefixoTemperatura;   // printed before the degrees
};

// What one block prints besides the screen's edits and the report's current row.
struct TConteudoBloco {
    QString Notas;
    QString Remetente, Embarcador;
    double Peso = 0, Quantidade = 0;   // the page's sums
    bool Marca = false;                // the brand belongs to this block
};

void ImprimeBlocoSeparador(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TBlocoSeparador& b,
                           const TConteudoBloco& c);

// The block of the Calmquin certificate, also the Saltremond one's.
TBlocoSeparador BlocoCalmquin();

struct TMembroSeparador {
    int Primeira = 11, Linhas = 12;
    int Descricao = 9, Peso = 76, Quantidade = 97, Volume = 110;   // Descricao: also separator and remarks
    TBlocoSeparador Bloco;
    // Run once after the first row is kept: the sender and shipper of every
    // block. Without it: RemetenteFixo (empty: the current row's REMETENTE)
    // and the current row's EMBARCADOR.
    std::function<void(QString& remetente, QString& embarcador)> Remetentes;
    QString RemetenteFixo;
};

void ImprimeLeiauteSeparador(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroSeparador& m);

} // namespace kaldo
