/*
 * Fills a TFormaZaferu with this form's positions and lets ImprimeZaferu print it, so the drawing
 * order is shared with the Zaferu form.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Quelmo.h"

#include "layouts/standalone/U_Forma_Zaferu.h"

namespace kaldo {

void Impressao_Nota_Avulsa_Nastrel_Quelmo(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    avulsa::TFormaZaferu f;
    f.sql.comentario = QStringLiteral("/*PRG#7919*/");
    f.area = avulsa::AreaZaferu(20, {6, 16, 72, 83, 87, 91, 100, 118});
    // The eight columns passed to AreaZaferu do not include the ICMS rate. It has to be set after
    // the call, because the assignment above replaces the whole area.
    f.area.icms = 133;
    f.cab.marca = {2, 85};
    f.cab.numero = {2, 120};
    f.cab.natureza = {7, 5};
    f.cab.cfop = {7, 47};
    f.cab.cliente = {10, 5};
    f.cab.documento = {11, 88};
    f.cab.emissao = {11, 123};
    f.cab.endereco = {12, 5};
    f.cab.bairro = {13, 81};
    f.cab.cep = {13, 103};
    f.cab.saida = {13, 123};
    f.cab.cidade = {14, 5};
    f.cab.fone = {15, 61};
    f.cab.uf = {15, 81};
    f.cab.inscricao = {15, 92};
    f.cab.hora = {15, 123};
    f.totais1 = 39;
    f.totais2 = 41;
    f.tr.transportadora = {44, 5};
    f.tr.tipoFrete = {45, 89};
    f.tr.placa = {45, 91};
    f.tr.cgc = {45, 120};
    f.tr.endereco = {46, 5};
    f.tr.cidade = {47, 74};
    f.tr.uf = {47, 102};
    f.tr.inscricao = {47, 120};
    f.tr.volumes = {48, 11};
    f.tr.especie = {48, 32};
    f.tr.pesoBruto = {49, 100};
    f.tr.pesoLiquido = {49, 120};
    f.parcelas = 4;
    f.linhaSif = 51;
    f.linhaTributacao = 51;
    f.linhaClassificacoes = 59;
    f.linhaCanhoto = 64;
    f.segundaLista = false;
    avulsa::ImprimeZaferu(Owner, RD, f);
}

} // namespace kaldo
