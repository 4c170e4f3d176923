// The compact certificate and guide page that the CipoLux, Yantreloc, Kzmorla
// and Trelmanovics forms share: product rows, "OBS: " remarks lines filled
// out with asterisks, asterisk filler lines to the end of the area and a
// page-end block at fixed places, all driven by one record per member.
#pragma once

#include <QString>

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// A place of the page-end block; line 0: the member prints no such item.
struct TLugar {
    int Linha = 0, Coluna = 0;
};

struct TBlocoAsteriscos {
    TLugar Notas, Serie, Peso, Quantidade, Temperatura, Embarque, Remetente, Marca, Consignatario, Sif, Embarcador,
        Transporte, Destino, HoraLacre, Lacre, Vias, Cidade, Dia, Mes, Ano;
};

// The block's places in the order of the members' tables: note numbers,
// series, weight, quantity, temperature, loading point, sender, brand,
// consignee, SIF line, shipper, transport, destination, seal time, seal
// number, copies, town, day, month, year.
TBlocoAsteriscos BlocoAsteriscos(const TLugar (&lugares)[20]);
// Every printed place of the block moved by `linhas`.
void DeslocaBloco(TBlocoAsteriscos& b, int linhas);

struct TMembroAsteriscos {
    bool Guia = false;
    QString PrimeiraLinhaSql;      // first line of the edible query; empty: none
    int S = 12, R = 10;            // first product line, rows a page
    int Descricao = 4, Peso = 72, Quantidade = 92, Volume = 109;   // also the remarks column
    int W = 132;                   // remarks and filler width
    int Continua = 124;            // column of "CONTINUA..." (product and remarks breaks)
    int ContinuaObservacaoLinha = 25;   // certificates: line of "CONTINUA..." at a remarks break
    int ContinuaAntesObservacao = 124;  // guides: column of "CONTINUA..." before the remarks
    int CorteConsignatario = 0;    // first consignee cut to this many characters; 0: whole
    QString SifMarca;              // settings name of the plant's SIF text for an empty brand; empty: MARCA unchanged
    int LarguraCidadeCertificado = 30;   // certificates: CIDADE and "," right-aligned to this, comp17
    TBlocoAsteriscos Bloco;
};

// Runs the member's edible query (when it has one) and returns its flag; the
// message and a silent abort when the invoice has no product.
int ComestivelAsteriscos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroAsteriscos& m);

void ImprimeLeiauteAsteriscos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroAsteriscos& m);

// The transport text of the page-end block.
QString TransporteAsteriscos(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, bool dados);

} // namespace kaldo
