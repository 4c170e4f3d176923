/*
 * Holds the Desquallin return form as data and the routine that prints it. FormaDesquallin builds
 * the positions and ImprimeDesquallin runs them through ExecutaDevolucao. The two are separate so
 * that another form can change the positions and reuse the routine, as Siblo does.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Desquallin.h"

#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;

namespace devolucao {

// Returned by value, so each caller may alter its own copy. A change here also moves Siblo's form
// wherever Siblo does not set the field itself, as with limite or valorDesconto.
TFormaDesquallin FormaDesquallin() {
    TFormaDesquallin f;
    TAreaItens& a = f.area;
    a.linhaInicial = 28;
    a.codigo = 12;
    a.descricao = 22;
    a.quantidade = 73;
    a.situacao = 85;
    a.unidade = 91;
    a.peso = 96;
    a.unitario = 109;
    a.total = 133;
    a.aliquota = 147;
    a.observacao = 8;
    a.descricaoDesconto = 22;
    a.valorDesconto = 133;
    a.larguraCorpo = 133;
    a.colunaCorpo = 22;
    a.limite = 20;
    TPosicoesCabecalho& c = f.cab;
    c.numero = {6, 113};
    c.natureza = {14, 12};
    c.cfop = {14, 56};
    c.cliente = {18, 12};
    c.documento = {18, 101};
    c.emissao = {18, 140};
    c.endereco = {20, 12};
    c.bairro = {20, 83};
    c.cep = {20, 112};
    c.entrada = {20, 140};
    c.cidade = {23, 12};
    c.fone = {23, 65};
    c.uf = {23, 91};
    c.inscricao = {23, 98};
    f.totais1 = 57;
    f.totais2 = 59;
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {63, 12};
    t.tipoFrete = {63, 93};
    t.placa = {63, 100};
    t.cgc = {63, 126};
    t.endereco = {65, 12};
    t.cidade = {65, 85};
    t.uf = {65, 118};
    t.inscricao = {65, 124};
    t.volumes = {68, 15};
    t.especie = {68, 38};
    t.pesoBruto = {68, 120};
    t.pesoLiquido = {68, 141};
    f.notas = {72, 12};
    f.maximoNotas = 6;
    return f;
}

void ImprimeDesquallin(TComponent* Owner, TRDprint* RD, const TFormaDesquallin& f) {
    static const TOpcoesConsultas sql{QString(), true, true};
    ExecutaDevolucao(Owner, RD, {86, 160}, sql, [&](TDocumento& d) {
        ImprimeCabecalho(d, f.cab);
        ImprimeAreaItens(d, f.area);
        // Both totals rows share the same five columns, and these are not part of
        // TFormaDesquallin: only the lines can vary by form.
        ImprimeTotais(d, f.totais1, f.totais2, {23, 52, 83, 111, 141}, {23, 52, 83, 111, 141});
        ImprimeTransporte(d, f.tr);
        ImprimeNotasReferenciadas(d, f.notas, f.maximoNotas);
    });
}

} // namespace devolucao

void Impressao_Nota_Devolucao_Desquallin(TComponent* Owner, TRDprint* RD) {
    // The temporary form lives until this call ends, which covers the callback's use of it by
    // reference.
    devolucao::ImprimeDesquallin(Owner, RD, devolucao::FormaDesquallin());
}

} // namespace kaldo
