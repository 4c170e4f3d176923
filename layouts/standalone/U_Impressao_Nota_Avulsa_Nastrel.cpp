/*
 * Prints stand-alone invoices on a form whose geometry is written here as line and column pairs.
 * Despacha first receives the query options together with two other form functions, keyed 4 and 5;
 * ExecutaAvulsa then gets the page settings, the item area and a lambda that lays out a note from
 * its TNotaAvulsa, which carries the printer, the header query and the current line. Two positions
 * float: the amount in words decides where the instalments begin, and the tax table decides where
 * the remarks begin.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel.h"

#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Quelmo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Zaferu.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

void Impressao_Nota_Avulsa_Nastrel(TComponent* Owner, TRDprint* RD) {
    const TOpcoesConsultas sql;
    Despacha(Owner, RD, sql, {{4, &Impressao_Nota_Avulsa_Nastrel_Zaferu}, {5, &Impressao_Nota_Avulsa_Nastrel_Quelmo}});

    // The same object goes to ExecutaAvulsa and to ImprimeAreaItens, so both work from one set of
    // item columns.
    TAreaItens area;
    area.linhaInicial = 32;
    area.codigo = 1;
    area.descricao = 11;
    area.quantidade = 60;
    area.classificacao = 70;
    area.situacao = 76;
    area.unidade = 84;
    area.peso = 97;
    area.unitario = 113;
    area.total = 135;
    area.icms = 149;
    area.ipi = 155;
    area.pedacosCorpo = 2;
    area.larguraCorpo = 150;
    area.colunaCorpo = 11;
    area.pedacosIcms = 3;
    area.larguraIcms = 143;
    area.colunaIcms = area.colunaIcmsSeguinte = 11;
    area.colunaFrete = 11;

    TPosicoesCabecalho cab;
    cab.numero = {4, 98};
    cab.marca = {6, 98};
    cab.natureza = {12, 1};
    cab.cfop = {12, 52};
    cab.cliente = {16, 1};
    cab.documento = {16, 96};
    cab.emissao = {16, 140};
    cab.endereco = {19, 1};
    cab.bairro = {19, 83};
    cab.cep = {19, 112};
    cab.saida = {19, 140};
    cab.cidade = {21, 1};
    cab.fone = {21, 61};
    cab.uf = {21, 89};
    cab.inscricao = {21, 96};
    cab.hora = {21, 140};

    TPosicoesTransporte tr;
    tr.transportadora = {63, 2};
    tr.tipoFrete = {63, 95};
    tr.placa = {63, 100};
    tr.cgc = {63, 126};
    tr.endereco = {65, 2};
    tr.cidade = {65, 90};
    tr.uf = {65, 120};
    tr.inscricao = {65, 126};
    tr.volumes = {68, 11};
    tr.especie = {68, 20};
    tr.pesoBruto = {68, 120};
    tr.pesoLiquido = {68, 146};

    ExecutaAvulsa(Owner, RD, {86, 160, true, S20cpp}, sql, area, [&](TNotaAvulsa& n) {
        TRDprint& rd = n.rd;
        TDataSet* c = n.cabecalho;
        ImprimeCabecalho(n, cab);

        // The total in words, in pieces of 80 from line 25; the first slot on its last line.
        QString extenso;
        {
            auto e = std::make_unique<TExtenso>();
            e->SetValue(Num(c, "VALOR_TOTAL"));
            extenso = e->Text().toUpper();
        }
        // After the loop linha is the last line of words and also the first instalment line. A
        // text of 170 characters fills 25, 26 and 27, so five instalments take 27 to 31, just
        // above the items on 32. Text past 240 characters is cut.
        int linha = 25;
        for (int p = 0; p < 3; ++p) {
            const QString pedaco = extenso.mid(p * 80, 80);
            if (p > 0 && pedaco.isEmpty()) break;
            if (p > 0) ++linha;
            rd.Imp(linha, 14, RemoveAcentosImpressao(pedaco));
        }
        auto parcelas = AbreParcelas(n);
        for (int slot = 0; slot < 5 && !parcelas->Eof(); ++slot, parcelas->Next())
            ImprimeParcela(n, parcelas.get(), linha + slot, {101, 123, 145});

        ImprimeAreaItens(n, area);

        ImprimeTotais(n, 56, 59, {19, 50, 85, 115, 145});
        ImprimeTransporte(n, tr);
        if (Num(c, "CODIGO_EMPRESA") != 15) {
            const QString sif = LinhaSif(n);
            if (!sif.isEmpty()) rd.Imp(71, 2, sif);
        }
        // ImprimePedacos takes no line argument and works from n.linha, so the line returned by
        // the tax table must be stored and stepped before the remarks.
        n.linha = ImprimeTributacao(n, 71, {81, 90, 103, 128, 145});
        ++n.linha;
        if (!c->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            ImprimePedacos(n, Txt(c, "OBSERVACOES_ADICIONAIS"), 70, 2, 2);
        ImprimeClassificacoes(n, 77, {84, 100, 116, 132});
        // The cut counts the label too: "Cliente: " uses 9 of the 60 characters, which leaves 51
        // for the name and ends the text on column 95, before the total on 104.
        rd.Imp(86, 36, (QStringLiteral("Cliente: ") + Txt(c, "NOME_CLIENTE")).left(60));
        rd.Imp(86, 104, QStringLiteral("Valor Total: ") + Moeda(Num(c, "VALOR_TOTAL")));
    });
}

} // namespace kaldo
