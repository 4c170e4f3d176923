#include "layouts/standalone/U_Impressao_Nota_Avulsa_Desquallin.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Umbrax.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using leiaute::Txt;

namespace avulsa {

void ImprimeDesquallin(TComponent* Owner, TRDprint* RD, const TFormaDesquallin& f) {
    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.unidadePropria = true;
    sql.baseSoComIcms = f.baseSoComIcms;
    sql.transportadoraEmBranco = f.transportadoraEmBranco;
    Despacha(Owner, RD, sql, {{3, &Impressao_Nota_Avulsa_Umbrax}});

    TAreaItens area;
    area.linhaInicial = f.linhaItens;
    area.codigo = 11;
    area.descricao = 20;
    area.larguraDescricao = 45;
    area.quantidade = 79;
    area.situacao = 91;
    area.unidade = 99;
    area.peso = 109;
    area.unitario = 124;
    area.larguraUnitario = 10;
    area.total = 145;
    area.icms = 157;
    area.pedacosCorpo = 2;
    area.larguraCorpo = 133;
    area.colunaCorpo = 20;
    area.pedacosIcms = 3;
    area.larguraIcms = 133;
    area.colunaIcms = area.colunaIcmsSeguinte = 20;
    area.linhaEmBranco = 0;
    area.clausulaFrete = false;

    TPosicoesCabecalho cab;
    cab.numero = {f.linhaNumero, f.colunaNumero};
    if (f.numeroExpandido) cab.estiloNumero = expandido;
    if (f.marca) cab.marca = {f.linhaNumero + 2, f.colunaNumero + 2};
    cab.natureza = {f.natureza, 12};
    cab.cfop = {f.natureza, 58};
    cab.cliente = {f.cliente, 12};
    cab.documento = {f.cliente, 110};
    cab.emissao = {f.cliente, 149};
    cab.saida = {f.saida, 149};
    cab.endereco = {f.endereco, 12};
    cab.bairro = {f.endereco, 86};
    cab.cep = {f.endereco, 120};
    cab.cidade = {f.cidade, 12};
    cab.fone = {f.cidade, 66};
    cab.uf = {f.cidade, 97};
    cab.inscricao = {f.cidade, 104};

    TPosicoesTransporte tr;
    tr.transportadora = {f.transporte1, 12};
    tr.tipoFrete = {f.transporte1, f.colunaTipoFrete};
    tr.placa = {f.transporte1, f.colunaPlaca};
    tr.cgc = {f.transporte1, 133};
    tr.endereco = {f.transporte2, 12};
    tr.cidade = {f.transporte2, 87};
    tr.uf = {f.transporte2, 127};
    tr.inscricao = {f.transporte2, 133};
    tr.volumes = {f.volumes, 15};
    tr.especie = {f.volumes, f.colunaEspecie};
    tr.pesoBruto = {f.volumes, 120};
    tr.pesoLiquido = {f.volumes, 141};
    tr.mascaraPeso = QStringLiteral("###.000");

    ExecutaAvulsa(Owner, RD, {100, 165, true, S20cpp}, sql, area, [&](TNotaAvulsa& n) {
        TRDprint& rd = n.rd;
        TDataSet* c = n.cabecalho;
        ImprimeCabecalho(n, cab);
        ImprimeParcelasEmColunas(n, f.parcelas, {59, 85, 113, 139});
        ImprimeAreaItens(n, area);
        ImprimeTotaisSemSubstituicao(n, f.totais1, f.totais2, {23, 52, 83, 111, 141});
        ImprimeTransporte(n, tr);
        if (!c->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            n.linha = f.adicionais;
            ImprimePedacos(n, Txt(c, "OBSERVACOES_ADICIONAIS"), 70, 6, 12);
        }
        // The caption stands on the same line for every row: printed once.
        if (f.tributacao > 0 && ImprimeTributacao(n, f.tributacao, {98, 104, 117, 135, 152}, true) > f.tributacao)
            rd.Imp(f.tributacao, 97, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
        if (f.classificacoes > 0) ImprimeClassificacoes(n, f.classificacoes, {91, 107, 123, 139});
    });
}

} // namespace avulsa

void Impressao_Nota_Avulsa_Desquallin(TComponent* Owner, TRDprint* RD) {
    avulsa::ImprimeDesquallin(Owner, RD, avulsa::TFormaDesquallin{});
}

} // namespace kaldo
