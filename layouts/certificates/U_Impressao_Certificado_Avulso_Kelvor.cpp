/*
 * Sets all row columns and block positions of this form itself and prints them through
 * ImprimeLeiauteSeparador.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Kelvor.h"

#include "layouts/certificates/U_Certificado_Separador.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Kelvor(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroSeparador m;
    m.Primeira = 14;
    m.Linhas = 10;
    m.Descricao = 6;
    m.Peso = 70;
    m.Quantidade = 83;
    m.Volume = 102;
    // A reference: what is set on b lands in m.Bloco. Places not named here keep their defaults.
    TBlocoSeparador& b = m.Bloco;
    b.Notas = {24, 22};
    b.Serie = {24, 52};
    b.Temperatura = {24, 110};
    b.PrefixoTemperatura = QStringLiteral("Temp.: ");
    b.Remetente = {26, 90};
    b.Marca = {27, 35};
    b.Consignatario = {27, 90};
    b.Embarcador = {28, 90};
    b.Placa = {29, 50};
    b.Destino = {29, 90};
    b.HoraLacre = {30, 35};
    b.Lacre = {30, 90};
    b.Cidade = {34, 55};
    b.Dia = {34, 88};
    b.Mes = {34, 102};
    b.Ano = {34, 129};
    ImprimeLeiauteSeparador(**F, m);
}

} // namespace kaldo
