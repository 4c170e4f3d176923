/*
 * Prints a return form whose positions come in as data: FormaDorphane builds them, and
 * ImprimeDorphane looks up the company, hands 4 and 5 over and prints for the others. Rows are
 * printed while the query is read, with corpo holding the current line and the row count, and
 * continuacao breaking to a new form when one is full. Each row is counted first, checked for a
 * break second and printed third. Totals, transport and referenced notes follow once, after the
 * last row.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Dorphane.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace devolucao {

TFormaDorphane FormaDorphane() {
    TFormaDorphane f;
    f.inicio = 27;
    f.limite = 24;
    TPosicoesCabecalho& c = f.cab;
    c.marca = {3, 112};
    c.numero = {1, 147};
    c.natureza = {9, 2};
    c.estiloNatureza = comp20;
    c.cfop = {9, 48};
    c.cliente = {13, 3};
    c.documento = {13, 104};
    c.emissao = {13, 150};
    c.entrada = {16, 150};
    c.endereco = {16, 3};
    c.bairro = {16, 90};
    c.cep = {16, 119};
    c.cidade = {19, 3};
    c.fone = {19, 66};
    c.uf = {19, 95};
    c.inscricao = {19, 103};
    c.hora = {19, 150};
    f.numeroRodape = {81, 147};
    f.codigo = 1;
    f.descricao = 10;
    f.quantidade = 53;
    f.classificacao = 64;
    f.situacao = 70;
    f.unidade = 75;
    // Ten characters from column 79 end on 88, where unitario begins, so these cells depend on put
    // dropping the leading blanks.
    f.peso = 79;
    f.unitario = 88;
    f.total = 110;
    f.aliquota = 132;
    f.descricaoDesconto = 10;
    f.colunaCorpo = 10;
    const char* oito = "********";
    for (int coluna : {18, 45, 80, 110, 145}) f.asteriscos.push_back({53, coluna, oito});
    for (int coluna : {19, 45, 80, 110, 145}) f.asteriscos.push_back({56, coluna, oito});
    for (int coluna : {2, 98, 133}) f.asteriscos.push_back({60, coluna, oito});
    f.asteriscos.push_back({60, 92, "*"});
    for (int coluna : {3, 80, 133}) f.asteriscos.push_back({62, coluna, oito});
    f.asteriscos.push_back({62, 119, "**"});
    for (int coluna : {5, 23, 117, 145}) f.asteriscos.push_back({65, coluna, oito});
    f.totais1 = 53;
    f.totais2 = 56;
    const int c1[5] = {18, 45, 80, 110, 145}, c2[5] = {19, 45, 80, 110, 145};
    for (int i = 0; i < 5; ++i) {
        f.colunas1[i] = c1[i];
        f.colunas2[i] = c2[i];
    }
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {60, 3};
    t.tipoFrete = {60, 92};
    t.placa = {60, 98};
    t.cgc = {60, 133};
    t.endereco = {62, 3};
    t.cidade = {62, 80};
    t.uf = {62, 119};
    t.inscricao = {62, 133};
    t.volumes = {65, 11};
    t.especie = {65, 23};
    t.pesoBruto = {65, 117};
    t.pesoLiquido = {65, 145};
    f.notas = {68, 3};
    f.maximoNotas = 9;
    return f;
}

void ImprimeDorphane(TComponent* Owner, TRDprint* RD, const TFormaDorphane& f) {
    // Filled by position, so reordering the fields of TOpcoesConsultas changes what these values
    // switch.
    static const TOpcoesConsultas sql{QStringLiteral("/*PRG #7956*/"), false, false, true};
    // A look-up that fails warns and prints here, without hand-over.
    double empresa = 0;
    try {
        empresa = EmpresaDaDevolucao(SqlEmpresaMarcada(), DevolucaoCorrente());
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
    }
    // After a failed look-up empresa is still 0, which matches neither pair.
    Despacha(empresa, Owner, RD,
             {{4, &Impressao_Nota_Devolucao_Nastrel_Zaferu}, {5, &Impressao_Nota_Devolucao_Nastrel_Quelmo}});

    ExecutaDevolucao(Owner, RD, {88, 165}, sql, [&](TDocumento& d) {
        TRDprint& rd = d.rd;
        TDataSet* c = d.cabecalho;
        leiaute::TCorpo corpo;
        // Used for the first form and, through continuacao, after a break. The reset of line and
        // counter belongs here: with the old row count kept, a new form would count as full at
        // once.
        auto ImprimeCabecalhoForma = [&] {
            ImprimeCabecalho(d, f.cab);
            ImprimeNumero(d, f.numeroRodape);
            corpo.linha = f.inicio;
            corpo.contador = 0;
        };

        leiaute::TContinuacao continuacao;
        continuacao.rd = &rd;
        continuacao.limite = f.limite;
        continuacao.coluna = 10;
        for (const TAsteriscoDevolucao& a : f.asteriscos)
            continuacao.asteriscos.push_back({a.linha, a.coluna, QString::fromLatin1(a.texto)});
        continuacao.cabecalho = [&](leiaute::TCorpo&) { ImprimeCabecalhoForma(); };

        ImprimeCabecalhoForma();
        const QString observacoes = JuntaLinhas(Txt(c, "OBSERVACOES")).trimmed();
        // Rounds up to whole lines of 141: 0 characters give 0, 141 give 1 and 142 give 2.
        const int linhasCorpo = static_cast<int>((observacoes.size() + 140) / 141);

        TQuery* it = d.itens;
        // The last row is the query's last: the further lines of a remark
        // row add to the form's lines but do not make a later row the last.
        int indice = 0;
        bool ultima = false;
        // A 300-character body remark takes 3 lines: the last row can stay as row 21, since 21 + 3
        // = 24, but as row 22 it moves to a new form. Other rows break at a count of 25.
        auto VerificaQuebraPagina = [&] {
            // The last row goes with the body remarks.
            if (corpo.contador > f.limite || (ultima && corpo.contador + linhasCorpo > f.limite))
                continuacao.Quebra(corpo);
        };
        for (it->First(); !it->Eof(); it->Next()) {
            ++corpo.linha;
            ++corpo.contador;
            ++indice;
            ultima = indice == static_cast<int>(Num(it, "QTD_ITENS"));
            VerificaQuebraPagina();
            // Read after the check, as a break moves corpo.linha.
            const int linha = corpo.linha;
            if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
                // Right-aligned columns go by their digits: a padding would wipe out the end of
                // the field before it (the weight's last digit under the unit value in Dorphane).
                auto put = [&](int coluna, const QString& texto) {
                    // Stops before the last character, so blank text still prints one blank and
                    // empty text is left alone. "    123" at column 1 becomes "123" at column 5,
                    // with the same right edge at 7.
                    qsizetype brancos = 0;
                    while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
                    rd.Imp(linha, coluna + static_cast<int>(brancos), texto.mid(brancos));
                };
                put(f.codigo, AlinhaDireita(FormatFloat(QStringLiteral("#######"), Num(it, "CODIGO_PRODUTO")), 7));
                put(f.descricao, Txt(it, "DESCRICAO_PRODUTO").left(40));
                put(f.quantidade, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 8));
                put(f.classificacao, Txt(it, "CLASSIFICACAO_FISCAL").left(5));
                put(f.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
                put(f.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
                put(f.peso, AlinhaDireita(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 10));
                put(f.unitario, AlinhaDireita(Moeda(Num(it, "VALOR_UNITARIO")), 10));
                put(f.total, AlinhaDireita(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 10));
                put(f.aliquota, FormatFloat(QStringLiteral("#0.0"), Num(it, "ALIQUOTA_ICMS")));
                // Added after the break check, so a row that opens a new form is not in the total
                // carried from the closed one. Only product rows are added.
                continuacao.Soma(Num(it, "VALOR_TOTAL_PRODUTO"));
            } else if (it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
                rd.Imp(linha, f.descricaoDesconto, Txt(it, "DESCRICAO_PRODUTO").left(40));
                const double valor = Num(it, "VALOR_DESCONTO");
                if (valor > 0) rd.Imp(linha, 135, PreencheEsquerda(FormatFloat(QStringLiteral("#,0.00;0"), valor), 10));
            } else {
                // A break may fall between two lines of the remark.
                ImprimeLinhasTexto(rd, 8, Txt(it, "OBSERVACAO"), corpo.linha, [&](int& l) {
                    // l works both ways: corpo takes the remark's line before the check, and the
                    // remark resumes on whatever line a break leaves. On the last row ultima is
                    // still set, so each further line also keeps room for the body remarks.
                    corpo.linha = l;
                    ++corpo.contador;
                    VerificaQuebraPagina();
                    l = corpo.linha;
                });
            }
            if (ultima) {
                // There is no break check in this loop: VerificaQuebraPagina has already kept
                // linhasCorpo lines free.
                for (QString resto = observacoes; !resto.trimmed().isEmpty(); resto = resto.mid(141))
                    rd.Imp(++corpo.linha, f.colunaCorpo, resto.left(141));
            }
        }

        ImprimeTotais(d, f.totais1, f.totais2, f.colunas1, f.colunas2);
        ImprimeTransporte(d, f.tr);
        // An optional further number on the last form, printed only where the form gives it a line
        // above zero; FormaDorphane sets none.
        if (f.numeroUltima.linha > 0)
            rd.Imp(f.numeroUltima.linha, f.numeroUltima.coluna, FormatFloat(QStringLiteral("000000"), d.numero));
        ImprimeNotasReferenciadas(d, f.notas, f.maximoNotas);
    });
}

} // namespace devolucao

void Impressao_Nota_Devolucao_Nastrel_Dorphane(TComponent* Owner, TRDprint* RD) {
    devolucao::ImprimeDorphane(Owner, RD, devolucao::FormaDorphane());
}

} // namespace kaldo
