/*
 * Prints the item rows, tax line, carrier document and classification list of invoice forms whose
 * column positions come from the caller. ImprimeItensPlemarok puts the item query's text into the
 * shared Q_Item_Nota, turns the form's settings and callbacks into a TContinuacaoSegundaFamilia,
 * and leaves the page breaks and the running total to ImprimeItensContinuados, which calls back
 * into LinhaItem for the rows. The line counter is the caller's variable, set back after each new
 * header. The tax line and the classification list run queries of their own by the invoice's
 * sequence number.
 */
#include "layouts/outgoing/U_Leiaute_Plemarok.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <utility>

namespace kaldo::leiaute {

using namespace vcl;

namespace {

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

void ImpEm(TRDprint& rd, int linha, int coluna, const QString& texto, unsigned estilo) {
    Imp(rd, {linha, coluna}, texto, estilo);
}

// A right-aligned amount whose column starts before its neighbour's end
// (`fimVizinho`, one past its last column): its padding only moves it, or its
// blanks would wipe out the neighbour's last characters. The padding is in the
// text's pitch and the column in the page's: only as many blanks give way as
// make whole columns, so the amount still ends where its field ends.
void ImpDepois(TRDprint& rd, int linha, int coluna, const QString& texto, unsigned estilo, int fimVizinho) {
    // Stays 0 when the neighbour ends at or before this column, and the text then keeps all its
    // padding. The count stops short of the last character, so a text of blanks is not emptied.
    qsizetype brancos = 0;
    if (fimVizinho > coluna)
        while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
    // The text's pitch. A style with none of these bits takes the page's pitch, and unexpanded
    // blanks then match columns one to one.
    int cpp = 0;
    for (const auto& [bit, c] : {std::pair{normal, 10}, {comp12, 12}, {comp15, 15}, {comp17, 17}, {comp20, 20}})
        if (estilo & bit) cpp = c;
    const int grade = CppDe(rd.FonteTamanhoPadrao());
    if (cpp == 0) cpp = grade;
    const int largura = (estilo & expandido) ? 2 : 1;
    while (brancos > 0 && (brancos * largura * grade) % cpp != 0) --brancos;
    // Seven leading blanks at 15 cpp on a 10 cpp page: 70 is no multiple of 15 but 60 is, so six
    // blanks go, the column moves by 6 * 10 / 15 = 4, and the seventh blank stays in the text.
    // Expanded text counts each blank as two.
    ImpEm(rd, linha, coluna + static_cast<int>(brancos * largura * grade / cpp), texto.mid(brancos), estilo);
}

bool Nulo(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->IsNull(); }

// Takes the first kind that fits: a product code makes a product row, else a body remark makes a
// remark row, and what is left is a seal or a discount. The order matters, as a product row that
// also has a remark prints as a product. It prints on line l alone and leaves the line counter to
// ImprimeItensContinuados.
void LinhaItem(TNotaSegundaFamilia& n, TDataSet* item, const TColunasItemPlemarok& c, bool suframa, int l) {
    TRDprint& rd = n.rd;
    TF_Nota_Faturada& f = n.f;
    const unsigned e = c.estilo;
    const auto valor = [&](int coluna, double v) { ImpEm(rd, l, coluna, f.RetRec(Moeda(v), 10), e); };
    if (!Nulo(item, "CODIGO_PRODUTO")) {
        const QString unidade = Txt(item, "CODIGO_UNIDADE_MEDIDA");
        const bool kg = c.regraKg && unidade == QLatin1String("KG");
        ImpEm(rd, l, c.codigo, f.RetRec(Picture("#####", Num(item, "CODIGO_PRODUTO")), 5), e);
        ImpEm(rd, l, c.descricao,
              kg ? Txt(item, "DESCRICAO").left(20) + QStringLiteral(" - ") + Picture("00#.###", Num(item, "QUANTIDADE"))
                 : Txt(item, "DESCRICAO").left(27),
              e);
        // Column 0 means that the form has no such field; natureza here and peso below are tested
        // for it.
        if (c.natureza) ImpEm(rd, l, c.natureza, Txt(item, "CODIGO_NATUREZA_OPERACAO").left(25), e);
        ImpEm(rd, l, c.classificacao, Txt(item, "CODIGO_CLASSIFICACAO").left(4), e);
        ImpEm(rd, l, c.situacao, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"), e);
        ImpEm(rd, l, c.unidade, unidade.left(3), e);
        if (c.peso) ImpEm(rd, l, c.peso, f.RetRec(Picture("##,###.000", Num(item, "PESO_LIQUIDO")), 12), e);
        // The unit is cut to three characters, so its field ends at c.unidade + 3. The quantity
        // field is twelve wide, which gives the unit price its limit on the next call.
        ImpDepois(rd, l, c.quantidade, f.RetRec(Picture("##,###.000", Num(item, kg ? "PESO_LIQUIDO" : "QUANTIDADE")), 12),
                  e, c.unidade + 3);
        ImpDepois(rd, l, c.unitario, f.RetRec(Moeda(Num(item, "VALOR_UNITARIO")), 9), e, c.quantidade + 12);
        valor(c.total, Num(item, "TOTAL_ITEM"));
        if (!suframa) ImpEm(rd, l, c.aliquota, f.RetRec(Picture("#0", Num(item, "ALIQUOTA_ICMS")), 2), e);
        return;
    }
    if (!Nulo(item, "OBSERVACAO_CORPO")) {
        ImpEm(rd, l, c.observacao, JuntaLinhas(Txt(item, "OBSERVACAO_CORPO")), c.estiloObservacao);
        if (Num(item, "DESCONTO_SUFRAMA") != 0) valor(c.valorTexto, Num(item, "DESCONTO_SUFRAMA"));
        return;
    }
    const bool lacre = Num(item, "TIPO") == 3;
    // The seal goes with the load list's first order only; elsewhere its line stays empty.
    if (lacre && Num(n.nota, "ORDEM_CARREGAMENTO") != Num(n.nota, "MENOR_ORDEM_CARREGAMENTO")) return;
    ImpEm(rd, l, lacre ? c.lacre : c.desconto, Txt(item, "DESCRICAO").left(40), e);
    // A zero or negative total leaves the description without an amount.
    if (Num(item, "TOTAL_ITEM") > 0) valor(c.valorTexto, Num(item, "TOTAL_ITEM"));
}

} // namespace

TMembroSegundaFamilia MembroPlemarok(TPaginaMembro pagina, bool portaPorFaturamento) {
    // pagina is a copy, so forcing the preview does not change the caller's record.
    pagina.preview = true;
    return {
        .dialogo = TDialogoMembro::SetupPorTrabalho,
        .pagina = pagina,
        .trabalho = TTrabalhoMembro::PorNota,
        .numero = TNumeroMembro::Proprio,
        .atualizacao = TAtualizacaoMembro::PropriaGuardada,
        .portaPorFaturamento = portaPorFaturamento,
    };
}

QString Folha2(int n) { return FormatFloat(QStringLiteral("00"), n); }

TItensPlemarok ImprimeItensPlemarok(TNotaSegundaFamilia& n, TQuery* fonte, const TFormaPlemarok& forma, bool suframa,
                                    int& linha, const std::function<void()>& cabecalho,
                                    const std::function<void()>& rodape, const std::function<void()>& canhoto) {
    TF_Nota_Faturada& f = n.f;
    TRDprint& rd = n.rd;
    TQuery* item = f.Q_Item_Nota;
    // Only the SQL text of fonte is used, and it must name the parameter sequencial_nota_saida.
    // Q_Item_Nota is shared with the screen, loses its former text here and is still open, past
    // its last row, on return.
    item->Close();
    item->SQL().Clear();
    item->SQL().SetText(fonte->SQL().Text());
    item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();

    const QString pontos = ReplicaCaracter(u'.', 43);
    TContinuacaoSegundaFamilia c;
    c.n = forma.n;
    // Without the allowance the brought-forward line takes no row's place: with n 11, 25 rows
    // print as 11, 11 and 3.
    c.tolerancia = false;
    c.folha = forma.folha;
    c.asteriscos = forma.asteriscos;
    c.rodape = rodape;
    c.aposFolha = canhoto;
    c.cabecalho = [&] {
        cabecalho();
        // Set after the header is printed, so a value that cabecalho leaves in linha does not
        // count.
        linha = forma.antesDoPrimeiro;
    };
    c.deTransporte = [&](int l, double total) {
        rd.ImpF(l, 8, QStringLiteral("DE TRANSPORTE") + pontos, comp12);
        rd.ImpF(l, 65, f.RetRec(Moeda(total), 10), comp12);
    };
    c.aTransportar = [&](int l, double total) {
        rd.ImpF(l, 8, QStringLiteral("A TRANSPORTAR") + pontos, comp12);
        rd.ImpF(l, 66, f.RetRec(Picture("##,###,##0.00", total), 9), comp12);
    };
    if (!forma.folhaComPalavras)
        c.textoFolha = [](int pagina, int folhas) { return Folha2(pagina) + QStringLiteral(" / ") + Folha2(folhas); };
    linha = forma.antesDoPrimeiro;
    TItensPlemarok r;
    r.paginas = ImprimeItensContinuados(rd, item, linha, c, [&](int l) {
        LinhaItem(n, item, forma.itens, suframa, l);
        // Overwritten on each row, so the last one decides; with no rows it stays empty.
        r.tipoFrete = Txt(item, "tipo_frete");
    });
    return r;
}

void ImprimeLinhaImposto(TRDprint& rd, TDataSet* nota, int linha) {
    const double seq = Num(nota, "SEQUENCIAL_NOTA_SAIDA");
    if (Num(nota, "VENDA_ORGAO_PUBLICO") != 0) {
        // Each item's base is lowered by the reduction and then taxed, with rounding at both
        // steps: a base of 1000 with REDUCAO 30 and ALIQUOTA 18 gives 1000 - 300 = 700 and a tax
        // of 126.00. The group row is found by the order's category, the product's ICMS group and
        // the region of the customer's state.
        auto q = Consulta(QStringLiteral(
            "SELECT /*PRG#4492*/ SUM(ROUND((I.BASE_CALCULO - ROUND(I.BASE_CALCULO * (G.REDUCAO / 100), 2))\n"
            "                              * (G.ALIQUOTA / 100), 2)) VALOR_ICMS\n"
            "  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I, KALDO_MAT.NOTA_SAIDA N, KALDO_VEN.PEDIDO PE, KALDO_VEN.PRODUTO P,\n"
            "       KALDO_FIN.CLIENTE C, KALDO_MAT.ESTADO E, KALDO_VEN.ITEM_GRUPO_ICMS G\n"
            " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
            "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
            "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
            "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
            "   AND E.UF = C.UF\n"
            "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
            "   AND G.DESTINO = E.CODIGO_REGIAO_UF\n"
            "   AND G.ALIQUOTA > 0"));
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(seq);
        q->Open();
        // A SUM without GROUP BY returns a row even when no item matches, so the test above zero
        // is what keeps an empty amount off the form.
        if (!q->IsEmpty() && Num(q.get(), "VALOR_ICMS") > 0)
            rd.ImpF(linha, 2, QStringLiteral("Valor do ICMS descontado R$ ") + MoedaFrase(Num(q.get(), "VALOR_ICMS")),
                    comp12);
        return;
    }
    // The tax rows are joined to the items by invoice alone and would be summed once per matching
    // item; DISTINCT removes those repeats before the outer SUM. The label drops trailing zeros
    // and takes a decimal comma: a rate of 8.50 reads "Base C.Reduz.8,5%.R$".
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#4492*/ concat('Base C.Reduz.', replace(trim_scale(X.ALIQUOTA)::text, '.', ','), '%.R$') OBSERVACAO,\n"
        "       SUM(X.BASE_CALCULO) BASE_CALCULO\n"
        "  FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO\n"
        "          FROM KALDO_FIS.TRIBUTACAO_SAIDA T, KALDO_VEN.ITEM_SAIDA_PRODUTO I, KALDO_MAT.NOTA_SAIDA N,\n"
        "               KALDO_VEN.PEDIDO PE, KALDO_VEN.PRODUTO P, KALDO_FIN.CLIENTE C, KALDO_MAT.ESTADO E,\n"
        "               KALDO_VEN.ITEM_GRUPO_ICMS G\n"
        "         WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "           AND NULLIF(TRIM(T.OBSERVACOES), '') IS NOT NULL\n"
        "           AND T.ALIQUOTA > 0\n"
        "           AND I.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
        "           AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "           AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "           AND E.UF = C.UF\n"
        "           AND G.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "           AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "           AND G.DESTINO = E.CODIGO_REGIAO_UF\n"
        "           AND G.REDUCAO > 0) X\n"
        " GROUP BY X.ALIQUOTA\n"
        " ORDER BY X.ALIQUOTA"));
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(seq);
    q->Open();
    int deslocamento = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        // The first rate prints at columns 2 and 15, the second at 27 and 40.
        rd.ImpF(linha, 2 + deslocamento, Txt(q.get(), "observacao"), comp17);
        rd.ImpF(linha, 15 + deslocamento, AlinhaDireita(Moeda(Num(q.get(), "base_calculo")), 10), comp17);
        deslocamento = 25;   // a third rate prints over the second, as the form has two places
    }
}

QString DocumentoTransportadora(TDataSet* nota) {
    QString cgc = Txt(nota, "cgc_transportadora");
    const QString tipo = Txt(nota, "tipo_pessoa_transp");
    bool digitos = false;
    for (QChar ch : cgc) digitos = digitos || ch.isDigit();
    // No digit to mask (no carrier, or a blank one): as stored, not a conversion error.
    if (cgc == QLatin1String(".") || !digitos) return cgc;
    QString r;
    if (tipo == QLatin1String("J")) {
        FormataCNPJ(cgc, r);
        return r;
    }
    if (tipo == QLatin1String("F")) {
        FormataCPF(cgc, r);
        return r;
    }
    // Another type, a blank one included, keeps the stored text unmasked even when it has digits.
    return cgc;
}

// DISTINCT works on the pair, so a code with two NCMs gives two entries, ordered by code and then
// by NCM. A product without a classification adds no entry, because the joins are inner ones.
QStringList ClassificacoesPlemarok(TDataSet* nota) {
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#4492*/ DISTINCT CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal\n"
        "  FROM KALDO_FIS.CLASSIFICACAO_FISCAL CF, KALDO_VEN.PRODUTO P, KALDO_VEN.ITEM_SAIDA_PRODUTO I\n"
        " WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY 1, 2"));
    q->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    QStringList r;
    for (q->First(); !q->Eof(); q->Next())
        r << Txt(q.get(), "Codigo_Classificacao") + u'-' + Txt(q.get(), "Classificacao_Fiscal");
    return r;
}

} // namespace kaldo::leiaute
