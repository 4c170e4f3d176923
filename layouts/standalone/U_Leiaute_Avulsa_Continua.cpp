/*
 * Prints a whole invoice from a map of positions and switches, turning to further pages when the
 * item area fills up. ExecutaAvulsa hands the note to a lambda that prints the header, the amount
 * in words and the instalments, then sends items, remarks and the freight clause through one line
 * cursor, corpo. Its linked continuacao holds the row limit, the star fillers, the running item
 * total and the header callback for a new page. Totals, carrier and footer come after the last
 * cursor row, so they land on the last page.
 */
#include "layouts/standalone/U_Leiaute_Avulsa_Continua.h"

#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Quelmo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Zaferu.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo::avulsa {

using namespace vcl;
using leiaute::Moeda;
using leiaute::MoedaFrase;
using leiaute::Num;
using leiaute::Txt;

namespace {

// Pieces of `largura` while what remains is not blank.
std::vector<QString> Pedacos(const QString& texto, int largura) {
    std::vector<QString> r;
    // 100 characters at 45 give pieces of 45, 45 and 10. Blank text gives no piece, so an empty
    // remark takes no row, and trailing blanks add none. The width must be above 0 or the loop
    // would not end.
    for (QString resto = texto; !resto.trimmed().isEmpty(); resto = resto.mid(largura)) r.push_back(resto.left(largura));
    return r;
}

} // namespace

void ImprimeAvulsaContinua(TComponent* Owner, TRDprint* RD, const TMapaAvulsaContinua& mapa) {
    TOpcoesConsultas sql;
    sql.comentario = mapa.comentario;
    if (mapa.despacha) {
        // The dispatch query carries no comment.
        Despacha(Owner, RD, TOpcoesConsultas{},
                 {{4, &Impressao_Nota_Avulsa_Nastrel_Zaferu}, {5, &Impressao_Nota_Avulsa_Nastrel_Quelmo}});
    }

    TPaginaAvulsa pagina{88, 165, true, S20cpp, true, 0};
    ExecutaAvulsa(Owner, RD, pagina, sql, TAreaItens{}, [&](TNotaAvulsa& n) {
        TRDprint& rd = n.rd;
        TDataSet* c = n.cabecalho;
        // Shared by the first page and the continuation callback, so both get the same header
        // block.
        auto cabecalho = [&] {
            ImprimeCabecalho(n, mapa.cabecalho);
            if (mapa.numeroCanhoto.linha > 0) ImprimeNumero(n, mapa.numeroCanhoto);
        };

        leiaute::TContinuacao continuacao;
        continuacao.rd = &rd;
        continuacao.limite = mapa.limite;
        for (const auto& a : mapa.asteriscos) continuacao.asteriscos.push_back({a.linha, a.coluna, a.texto});
        // The callback puts the cursor back to the top of the area and its row count to 0 for the
        // new page. It refers to locals of this lambda, so continuacao must not be used after the
        // note is done.
        continuacao.cabecalho = [&](leiaute::TCorpo& corpo) {
            cabecalho();
            corpo.linha = mapa.inicioCorpo;
            corpo.contador = 0;
        };

        cabecalho();

        if (mapa.linhaExtenso > 0) {
            QString extenso;
            {
                auto e = std::make_unique<TExtenso>();
                e->SetValue(Num(c, "VALOR_TOTAL"));
                extenso = e->Text().toUpper();
            }
            int linha = mapa.linhaExtenso;
            for (const QString& pedaco : Pedacos(extenso, 80))
                rd.Imp(++linha, mapa.colunaExtenso, RemoveAcentosImpressao(pedaco));
        }
        auto parcelas = AbreParcelas(n);
        for (int slot = 0; slot < mapa.parcelas && !parcelas->Eof(); ++slot, parcelas->Next())
            ImprimeParcela(n, parcelas.get(), mapa.primeiraParcela + slot, mapa.colunasParcela);

        leiaute::TCorpo corpo;
        corpo.linha = mapa.inicioCorpo;
        corpo.continuacao = &continuacao;
        // Reads corpo.linha at the time of the call, so a row must be taken with Avanca before its
        // columns are put. A column of 0 skips the value.
        auto put = [&rd, &corpo](int coluna, const QString& texto) {
            if (coluna > 0) rd.Imp(corpo.linha, coluna, texto);
        };
        TQuery* it = n.itens;
        for (it->First(); !it->Eof(); it->Next()) {
            corpo.Avanca();
            put(mapa.codigo, CompletaEsquerda(Txt(it, "CODIGO_PRODUTO"), 8));
            put(mapa.quantidade, AlinhaDireita(FormatFloat(mapa.mascaraQuantidade, Num(it, "QUANTIDADE")), 8));
            put(mapa.classificacao, Txt(it, "Codigo_Classificacao").left(5));
            put(mapa.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
            put(mapa.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
            put(mapa.peso, AlinhaDireita(FormatFloat(QStringLiteral("#####.00"), Num(it, "PESO")), 10));
            const QString unitario =
                AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.0000"), Num(it, "VALOR_UNITARIO")), 10);
            // This branch goes around the check for column 0 in put, so a map that sets the flag
            // must also give a real column.
            if (mapa.unitarioSemBrancos)
                leiaute::ImpSemBrancos(rd, corpo.linha, mapa.unitario, unitario);
            else
                put(mapa.unitario, unitario);
            put(mapa.total, AlinhaDireita(Moeda(Num(it, "VALOR_TOTAL")), 10));
            put(mapa.icms, FormatFloat(QStringLiteral("#0.0"), Num(it, "ICMS")));
            put(mapa.ipi, FormatFloat(QStringLiteral("#0.0"), Num(it, "IPI")));
            // Added after the item's own row is taken and before its description wraps. A page
            // change at that first row thus carries just the earlier items, while one inside the
            // description includes this item.
            continuacao.Soma(Num(it, "VALOR_TOTAL"));
            const auto descricao = Pedacos(JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO"))), 45);
            for (std::size_t p = 0; p < descricao.size(); ++p) {
                // The first piece shares the row of the values. A description of 100 characters
                // takes three rows in all, and an empty one still leaves the row with the values.
                if (p > 0) corpo.Avanca();
                put(mapa.descricao, descricao[p]);
            }
        }
        // Remarks use the same cursor as the items, so each piece counts as a row of the area and
        // a long text can run on to another page.
        for (const QString& pedaco : Pedacos(JuntaLinhas(Txt(c, "OBSERVACOES_CORPO")), 150)) {
            corpo.Avanca();
            put(mapa.colunaCorpo, pedaco);
        }
        {
            auto obs = leiaute::Consulta(SqlObservacoesIcms(n.sql));
            // The statement is used here with its own parameter name; SqlBensAreas renames it for
            // its union.
            obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
            obs->Open();
            for (; !obs->Eof(); obs->Next())
                for (const QString& pedaco : Pedacos(JuntaLinhas(Txt(obs.get(), "OBSERVACAO")), 145)) {
                    corpo.Avanca();
                    put(mapa.colunaIcms, pedaco);
                }
        }
        if (mapa.clausulaFrete && Txt(c, "TIPO_FRETE") == QLatin1String("1") && Num(c, "FRETE") > 0) {
            corpo.Avanca();
            put(11, QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                        MoedaFrase(Num(c, "FRETE")));
        }

        // The note's last page.
        ImprimeTotais(n, mapa.linhaImpostos, mapa.colunasImpostos, mapa.linhaTotais, mapa.colunasTotais);
        // From here on the lines come from the map and no longer from the cursor, so these blocks
        // must stay after the last Avanca.
        ImprimeTransporte(n, mapa.transporte);
        // With sifSempre the line prints even when SIF is null, under the stored company name.
        // Otherwise it needs a SIF and a company other than 15, and NomeProdutor chooses the name.
        if (mapa.sifSempre) {
            rd.Imp(mapa.linhaSif, 3,
                   QStringLiteral("MERCADORIA PRODUZIDA POR ") + Txt(c, "RAZAO_SOCIAL_EMPRESA") + QStringLiteral(" SIF ") +
                       Txt(c, "SIF"));
        } else if (Num(c, "CODIGO_EMPRESA") != 15 && !c->FieldByName(QStringLiteral("SIF"))->IsNull()) {
            rd.Imp(mapa.linhaSif, 3,
                   QStringLiteral("MERCADORIA PRODUZIDA POR ") +
                       leiaute::NomeProdutor(Num(c, "CODIGO_EMPRESA"), Txt(c, "RAZAO_SOCIAL_EMPRESA"),
                                             mapa.terceiroProdutor) +
                       QStringLiteral(" SIF ") + Txt(c, "SIF"));
        }
        if (!c->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            const QString obs = JuntaLinhas(Txt(c, "OBSERVACOES_ADICIONAIS"));
            // Two lines of 70 are the limit: 100 characters print as 70 and 30, and whatever lies
            // past 140 is not printed.
            rd.Imp(mapa.linhaObservacao, 3, obs.left(70));
            if (obs.size() > 70) rd.Imp(mapa.linhaObservacao + 1, 3, obs.mid(70, 70));
        }
        // The amounts by their digits: the base's padding would wipe out the CFOP's last digit in column 93.
        if (mapa.linhaTributacao > 0) ImprimeTributacao(n, mapa.linhaTributacao - 1, mapa.colunasTributacao, true);
        if (mapa.classificacoes.linha > 0) {
            auto q = leiaute::Consulta(SqlClassificacoes(n.sql));
            q->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
            q->Open();
            int linha = mapa.classificacoes.linha, coluna = mapa.classificacoes.coluna;
            for (; !q->Eof(); q->Next()) {
                // Checked before printing, so a code may still start exactly at the last column.
                // Starting at 10 with a step of 20 and a last column of 60, codes go to 10, 30 and
                // 50; the next would be at 70 and moves to column 10 of the following line.
                if (mapa.passoClassificacao > 0 && coluna > mapa.ultimaColunaClassificacao) {
                    ++linha;
                    coluna = mapa.classificacoes.coluna;
                }
                rd.Imp(linha, coluna, Txt(q.get(), "Codigo_Classificacao") + u'-' + Txt(q.get(), "Classificacao_Fiscal"));
                if (mapa.passoClassificacao > 0)
                    coluna += mapa.passoClassificacao;
                else
                    ++linha;
            }
        }
        // The cut includes the label's 9 characters, which leaves 51 for the name.
        Imp(rd, mapa.canhotoCliente, (QStringLiteral("Cliente: ") + Txt(c, "NOME_CLIENTE")).left(60));
        Imp(rd, mapa.canhotoValor, QStringLiteral("Valor Total: ") + Moeda(Num(c, "VALOR_TOTAL")));
        if (mapa.numeroRodape.linha > 0)
            rd.Imp(mapa.numeroRodape.linha, mapa.numeroRodape.coluna, FormatFloat(QStringLiteral("000000"), n.numero));
    });
}

} // namespace kaldo::avulsa
